#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

// One line of an expression-tap question: its text, its button and its two sparkles. Every tween and delayed
// call it starts is owned by its object, so destroying the line drops them.
class Interactive_MechQuestionText : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> QuestionText;
    engine::Ref<engine::Button> clicker;
    bool is_Right = false;
    engine::Ref<engine::GameObject> Spark;
    engine::Ref<engine::GameObject> HintsSpark;

    static void Reflect(engine::Reflector<Interactive_MechQuestionText>& r);

    // Stops the button; with false it responds again 0.7 s later. Stopping for good drops a pending enable.
    void DisableBtn(bool val);
    void EnableBtn();
    // After 1.5 s, every tap on this line also squashes it.
    void SetWrongTween();
    void AddInvokeTween();
    void WrongTween();

    void SetQestiionText(const std::string& text);
    void setSpark(bool on);
    void setHintsSpark(bool on);
    bool GetIsRightanswer() const { return is_Right; }

private:
    engine::tween::TweenId enable_ = 0;
};
