/*
 * Fits the option buttons to the number of options and moves the answer panel through timed steps.
 * SetupQuestion resets first, fills the slots through the base class, then queues the showing of
 * the panel at 0.4 s and CloseButtonPanel at 1.4 s on the shared session_. Both ways of closing,
 * after an answer and after a hint, go through ShrinkAnswerArea, which also reports the question
 * complete.
 */
#include "templates/tap/RowColumnButtonTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using Tovana::Tween::Utility::TweenPanel;

namespace {
void SlotAlpha(OptionData& o, float a) {
    if (GameObject* g = o.m_buttonObject.Get())
        if (CanvasGroup* cg = g->GetComponent<CanvasGroup>()) cg->SetAlpha(a);
}
}  // namespace

void RowColumnButtonTemplate::Reflect(Reflector<RowColumnButtonTemplate>& r) {
    r.Base<ButtonTemplate>();
    r.Field("overrideButtonSize", &RowColumnButtonTemplate::overrideButtonSize);
    r.Field("buttonSprite", &RowColumnButtonTemplate::buttonSprite);
    r.Field("buttonSizesAccordingToTotalButton", &RowColumnButtonTemplate::buttonSizesAccordingToTotalButton);
    r.Field("maxOptionsvalue", &RowColumnButtonTemplate::maxOptionsvalue);
}

void RowColumnButtonTemplate::SetupQuestion(QuestionDataJson JsonData) {
    ResetTemplate();
    if (!FillOptions(JsonData)) return;
    maximumWrongAllowed = totalOptions == 2 ? 1 : 2;
    if (overrideButtonSize) {
        // The lists are indexed by option count less one, so three options read entry 2. Each list
        // is checked by itself: one that is too short leaves that property of the button as it
        // was.
        const size_t n = size_t(totalOptions - 1);
        for (OptionData& o : options) {
            if (n < buttonSizesAccordingToTotalButton.size())
                if (RectTransform* rt = o.m_buttonObject->GetComponent<RectTransform>())
                    rt->SetSizeDelta(buttonSizesAccordingToTotalButton[n]);
            if (n < buttonSprite.size())
                if (Image* img = o.m_buttonImage.Get()) img->SetSprite(buttonSprite[n]);
        }
    }
    BindListeners();
    for (OptionData& o : options) SlotAlpha(o, 1.0f);
    Ref<RowColumnButtonTemplate> self(this);
    session_.After(this, 0.4f, [self] {
        RowColumnButtonTemplate* t = self.Get();
        GameObject* l = t ? t->lowerPanel.Get() : nullptr;
        if (!l) return;
        // ShrinkAnswerArea leaves the panel at width 0 and alpha 0, so both must be restored
        // before the panel is activated, or the next question would stay invisible.
        l->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (CanvasGroup* cg = l->GetComponent<CanvasGroup>()) cg->SetAlpha(1.0f);
        for (OptionData& o : t->options) SlotAlpha(o, 1.0f);
        l->SetActive(true);
    });
    session_.After(this, 1.4f, [self] {
        if (RowColumnButtonTemplate* t = self.Get()) t->CloseButtonPanel();
    });
    can_Click = true;
    totalCorrectOptions.Invoke(int(rightIndex.size()));
}

void RowColumnButtonTemplate::ResetTemplate() {
    ResetCommon();
    can_Click = false;
    for (std::optional<tween::TweenId>* id : {&tweenId1, &tweenId2, &tweenId3, &tweenId4, &tweenId5, &tweenId6}) id->reset();
    for (int i = 0; i < int(options.size()); ++i) {
        // The slots follow each other by half a second: 0.3, 0.8, 1.3 and 1.8 s for four slots.
        if (TweenPanel* p = options[size_t(i)].m_tweenPanel.Get()) p->showDelay = 0.5f * float(i) + 0.3f;
        SlotAlpha(options[size_t(i)], 1.0f);
    }
}

void RowColumnButtonTemplate::ShrinkAnswerArea(float delay, float seconds) {
    GameObject* l = lowerPanel.Get();
    Ref<RowColumnButtonTemplate> self(this);
    auto complete = [self] {
        if (RowColumnButtonTemplate* t = self.Get()) t->session_.Complete(*t);
    };
    CanvasGroup* cg = l ? l->GetComponent<CanvasGroup>() : nullptr;
    // Without a CanvasGroup there is no fade to carry the completion, so a plain timer of the same
    // total length reports it.
    if (!cg) {
        session_.After(this, delay + seconds, complete);
        return;
    }
    const Vector3 s = l->GetTransform()->GetLocalScale();
    // Only x goes to 0. The completion hangs on the fade alone, so the two parallel tweens report
    // it once.
    tweenId2 = session_.Keep(tween::Tween::Scale(l, {0.0f, s.y, s.z}, seconds).SetDelay(delay).SetEase(tween::Ease::Linear));
    tweenId3 = session_.Keep(tween::Tween::Alpha(cg, 0.0f, seconds).SetDelay(delay).SetOnComplete(complete));
}

void RowColumnButtonTemplate::CancelHintSteps() {
    ButtonTemplate::CancelHintSteps();
    for (std::optional<tween::TweenId>* id : {&tweenId1, &tweenId2, &tweenId3, &tweenId4})
        if (*id) tween::Tween::Cancel(**id);
}
