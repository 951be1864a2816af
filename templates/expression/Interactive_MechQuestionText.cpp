/*
 * Drives one tappable answer line: it locks and unlocks the button, plays a squash on taps once
 * that is armed, and switches the text and sparkles. Delayed steps hold a Ref to the line and test
 * it when they run, while enable_ keeps the id of the one pending unlock. is_Right is stored here
 * but decides nothing in these methods.
 */
#include "templates/expression/Interactive_MechQuestionText.h"

using namespace engine;

void Interactive_MechQuestionText::Reflect(Reflector<Interactive_MechQuestionText>& r) {
    r.Base<MonoBehaviour>();
    r.Field("QuestionText", &Interactive_MechQuestionText::QuestionText);
    r.Field("clicker", &Interactive_MechQuestionText::clicker);
    r.Field("is_Right", &Interactive_MechQuestionText::is_Right);
    r.Field("Spark", &Interactive_MechQuestionText::Spark);
    r.Field("HintsSpark", &Interactive_MechQuestionText::HintsSpark);
    r.RequireField("clicker", &Interactive_MechQuestionText::clicker);
}

void Interactive_MechQuestionText::DisableBtn(bool val) {
    // Cancelling first means a second call with false starts the 0.7 s over, and a call with true
    // cannot be undone by an unlock still waiting.
    tween::Tween::Cancel(enable_);
    enable_ = 0;
    if (Button* b = clicker.Get()) b->SetInteractable(false);
    if (!val) {
        Ref<Interactive_MechQuestionText> self(this);
        enable_ = tween::Tween::DelayedCall(this, 0.7f, [self] {
                      if (Interactive_MechQuestionText* l = self.Get()) l->EnableBtn();
                  }).id;
    }
}

void Interactive_MechQuestionText::EnableBtn() {
    enable_ = 0;
    if (Button* b = clicker.Get()) b->SetInteractable(true);
}

void Interactive_MechQuestionText::SetWrongTween() {
    Ref<Interactive_MechQuestionText> self(this);
    tween::Tween::DelayedCall(this, 1.5f, [self] {
        if (Interactive_MechQuestionText* l = self.Get()) l->AddInvokeTween();
    });
}

void Interactive_MechQuestionText::AddInvokeTween() {
    if (Button* b = clicker.Get()) b->GetOnClick().AddListener(this, &Interactive_MechQuestionText::WrongTween);
}

void Interactive_MechQuestionText::WrongTween() {
    GameObject* g = GetGameObject();
    // Both tweens act on the same object and are kept apart by their delays: shrinking runs from
    // 0.1 to 0.3 s, growing back from 0.5 to 0.7 s.
    tween::Tween::Scale(g, {0.7f, 0.73f, 0.7f}, 0.2f).SetDelay(0.1f).SetEase(tween::Ease::InOutBack);
    tween::Tween::Scale(g, {1.0f, 1.0f, 1.0f}, 0.2f).SetDelay(0.5f).SetEase(tween::Ease::InOutBack);
}

void Interactive_MechQuestionText::SetQestiionText(const std::string& text) {
    if (Text* t = QuestionText.Get()) t->SetText(text);
}

void Interactive_MechQuestionText::setSpark(bool on) {
    if (GameObject* s = Spark.Get()) s->SetActive(on);
}

void Interactive_MechQuestionText::setHintsSpark(bool on) {
    if (GameObject* s = HintsSpark.Get()) s->SetActive(on);
}
