/*
 * Runs one coin tier button from setup to tap. SetButtonValue stores the numbers and hooks the
 * tap, OnEnable puts the numbers on screen, and Clicked takes the tap, locks the button and its
 * row, and starts the delayed action. Storing new values does not redraw the labels, so
 * SetButtonValue has to come before the object is enabled for them to show.
 */
#include "questions/shop/TovanaShopButtonScript.h"

#include "questions/driver/FloatText.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using namespace engine;

void TovanaShopButtonScript::Reflect(Reflector<TovanaShopButtonScript>& r) {
    r.Base<MonoBehaviour>();
    r.Field("totalQuestions", &TovanaShopButtonScript::totalQuestions);
    r.Field("totalAttemptedQuestions", &TovanaShopButtonScript::totalAttemptedQuestions);
    r.Field("rewardValue", &TovanaShopButtonScript::rewardValue);
    r.Field("questionsLabel", &TovanaShopButtonScript::questionsLabel);
    r.Field("rewardText", &TovanaShopButtonScript::rewardText);
    r.Field("questionFillImage", &TovanaShopButtonScript::questionFillImage);
    r.Field("shopButton", &TovanaShopButtonScript::shopButton);
    r.Field("canvasGroup", &TovanaShopButtonScript::canvasGroup);
    r.Method("EnableEventSytem", &TovanaShopButtonScript::EnableEventSytem);
    r.RequireField("shopButton", &TovanaShopButtonScript::shopButton);
}

// With 5 attempted of 15 the fill is 5 / 15 = 0.33 and the label reads "5 of 15 Questions". Each
// part is optional and skipped when unset.
void TovanaShopButtonScript::OnEnable() {
    if (Text* t = rewardText.Get()) t->SetText(std::to_string(rewardValue));
    if (Image* fill = questionFillImage.Get())
        fill->SetFillAmount(ReturnPercentage(float(totalAttemptedQuestions), float(totalQuestions)));
    if (Text* t = questionsLabel.Get())
        t->SetText(std::to_string(totalAttemptedQuestions) + " of " + std::to_string(totalQuestions) + " Questions");
    if (CanvasGroup* g = canvasGroup.Get()) g->SetInteractable(true);
}

void TovanaShopButtonScript::SetButtonValue(int _totalQuestions, int _totalAttemptedQuestions, int _rewardValue,
                                            std::function<void()> action) {
    totalQuestions = _totalQuestions;
    totalAttemptedQuestions = _totalAttemptedQuestions;
    rewardValue = _rewardValue;
    Button* button = shopButton.Get();
    if (!button) return;
    // Without this, a second call would stack listeners and one tap would run both actions.
    button->GetOnClick().RemoveAllListeners();
    Ref<TovanaShopButtonScript> self(this);
    button->GetOnClick().AddListener([self, action] {
        if (TovanaShopButtonScript* s = self.Get()) s->Clicked(action);
    });
}

void TovanaShopButtonScript::Clicked(const std::function<void()>& action) {
    // A tap while the button or its row is still locked from the tap before does nothing.
    if (Button* b = shopButton.Get(); b && !b->IsInteractable()) return;
    CanvasGroup* group = canvasGroup.Get();
    if (group && !group->IsInteractable()) return;
    if (group) group->SetInteractable(false);
    // The action runs only through this coroutine, so on an inactive object it is skipped, while
    // the row lock is still set.
    if (GetGameObject()->IsActiveInHierarchy()) StartCoroutine(invokeShopButton(action));
    Invoke("EnableEventSytem", 2.0f);
}

Sequence TovanaShopButtonScript::invokeShopButton(std::function<void()> action) {
    if (Button* b = shopButton.Get()) b->SetInteractable(false);
    // The button unlocks at 1 s, just before the action, but the row stays locked until
    // EnableEventSytem at 2 s.
    co_await WaitForSeconds{1.0f};
    if (Button* b = shopButton.Get()) b->SetInteractable(true);
    if (action) action();
}

void TovanaShopButtonScript::EnableEventSytem() {
    if (CanvasGroup* g = canvasGroup.Get()) g->SetInteractable(true);
}

float TovanaShopButtonScript::ReturnPercentage(float first, float second) {
    const float p = first / second;
    Debug::Log("ReturnPercentage " + FloatText::Of(p));
    return p;
}
