#pragma once

#include "engine/render/TextAnchor.h"

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"  // AddComponent<T> needs LifecycleHooks

#include <string>

namespace engine {

enum class TextAlignment { Left, Center, Right };

// Text placed in the world (displays of machines, clocks). The text is kept as given, rich-text tags included.
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
    int fontSize = 0;            // 0: the font's own size
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    float offsetZ = 0.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    bool richText = true;

    static void Reflect(Reflector<TextMesh>& r);

    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }

protected:
    // In the draw list while active.
    void OnComponentEnable() override;
    void OnComponentDisable() override;
};

}  // namespace engine
