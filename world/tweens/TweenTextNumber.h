#pragma once

#include "world/tweens/UITweener.h"

#include <string>

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

// Counts a number shown by its object's interface text and text mesh (clamped lerp), written as a whole
// number followed by m_Postfix.
class TweenTextNumber : public UITweener {
public:
    float from = 0;
    float to = 0;
    std::string m_Postfix;
    engine::Ref<engine::Text> mText;
    engine::Ref<engine::TextMesh> mTextMesh;
    float currentNumber = 0;

    static void Reflect(engine::Reflector<TweenTextNumber>& r);

    float Number() const { return currentNumber; }
    // Stores the value and writes it to the text and the text mesh, each when present.
    void Number(float value);
    void OnUpdate(float factor, bool isFinished) override;

    // Whole number, halves away from zero ("-0" never appears).
    static std::string Format(float value);
    // The target comes first; jumps when duration <= 0.
    static TweenTextNumber* Begin(engine::GameObject* go, float duration, float to, float from);
};
