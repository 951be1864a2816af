/*
 * Runs a question that shows two values and asks for a symbol button, with its own right-tap,
 * wrong-tap and hint steps in place of the base's. SetupQuestion takes the two texts from the
 * first QuestionData row and uses the options just to learn which buttons are right. During the
 * hint isQuestionAnsweredCorrectly is already true, so solved_ is the flag that tells whether the
 * player has really finished. Both endings go through CloseLowerPanel, whose ids a right tap
 * cancels before it starts its own closing. ResetTemplate has to run first to clear solved_ and
 * the old listeners.
 */
#include "templates/tap/GreateLessButtonTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;
using Tovana::Tween::Utility::TweenButton;
using Tovana::Tween::Utility::TweenPanel;

void GreateLessButtonTemplate::Reflect(Reflector<GreateLessButtonTemplate>& r) {
    r.Base<ButtonTemplate>();
    r.Field("m_bottomPanel", &GreateLessButtonTemplate::m_bottomPanel);
    r.Field("m_templateType", &GreateLessButtonTemplate::m_templateType);
    r.Field("questionTextLeft", &GreateLessButtonTemplate::questionTextLeft);
    r.Field("questionTextRight", &GreateLessButtonTemplate::questionTextRight);
    r.Field("buttonTargetPos", &GreateLessButtonTemplate::buttonTargetPos);
    r.Field("maxOptionsvalue", &GreateLessButtonTemplate::maxOptionsvalue);
    r.RequireField("buttonTargetPos", &GreateLessButtonTemplate::buttonTargetPos);
}

// Does not use FillOptions, so the buttons keep their texts and totalOptions keeps its set value
// instead of following the question. The first problem found is kept in why, and the later tests
// are skipped once it is filled.
void GreateLessButtonTemplate::SetupQuestion(QuestionDataJson dataJson) {
    isQuestionAnsweredCorrectly = false;
    rightIndex.clear();
    std::string why;
    for (size_t i = 0; i < dataJson.OptionData.size() && why.empty(); ++i) {
        if (!dataJson.OptionData[i].IsTrue) continue;
        // A right index must lie below both totalOptions and the slot count, because the tap code
        // later indexes options with it directly.
        if (int(i) >= totalOptions || i >= options.size())
            why = "right option " + std::to_string(i) + " is no symbol button";
        rightIndex.push_back(int(i));
    }
    std::optional<TemplateType> type = ParseTemplateType(dataJson.SdkSubTemplateIndentifier);
    if (why.empty() && rightIndex.empty()) why = "no right option";
    if (why.empty() && !type) why = "sub-layout \"" + dataJson.SdkSubTemplateIndentifier + "\" is no layout name";
    if (why.empty() && dataJson.QuestionData.empty()) why = "no QuestionData row with the two values";
    if (!why.empty()) {
        // The loop may have stored indexes before the problem was found, so they are dropped and a
        // refused question leaves no right slots behind.
        rightIndex.clear();
        session_.Unfit(this, *this, dataJson, why);
        return;
    }
    m_templateType = *type;
    const TextAnchor align = m_templateType == TemplateType::Type1 ? TextAnchor::UpperCenter : TextAnchor::MiddleCenter;
    for (const Ref<Text>* t : {&questionTextLeft, &questionTextRight})
        if (Text* x = t->Get()) x->SetAlignment(align);
    // Row 0 exists here, since an empty QuestionData was refused above.
    if (Text* l = questionTextLeft.Get()) l->SetText(dataJson.QuestionData[0].Text1);
    if (Text* r = questionTextRight.Get()) r->SetText(dataJson.QuestionData[0].Text2);
    BindListeners();
    if (GameObject* l = lowerPanel.Get()) l->SetActive(true);
    session_.After(this, 1.0f, [self = Ref<GreateLessButtonTemplate>(this)] {
        if (GreateLessButtonTemplate* t = self.Get()) t->CloseButtonPanel();
    });
    can_Click = true;
    totalCorrectOptions.Invoke(int(rightIndex.size()));
}

void GreateLessButtonTemplate::ResetTemplate() {
    ResetCommon();
    can_Click = false;
    solved_ = false;
    for (std::optional<tween::TweenId>* id : {&tweenId, &tweenId2, &tweenId3}) id->reset();
    if (TweenPanel* b = m_bottomPanel.Get()) {
        b->GetGameObject()->SetActive(true);
        // The bottom panel gets 2.0 and the buttons 2.3, 2.6, 2.9 and so on, so their delays all
        // come after the panel's.
        b->showDelay = 2.0f;
    }
    for (int i = 0; i < int(options.size()); ++i) {
        OptionData& o = options[size_t(i)];
        if (TweenPanel* p = o.m_tweenPanel.Get()) p->showDelay = 0.3f * float(i) + 2.3f;
        if (GameObject* g = o.m_buttonObject.Get())
            if (CanvasGroup* cg = g->GetComponent<CanvasGroup>()) cg->SetAlpha(1.0f);
    }
}

void GreateLessButtonTemplate::CloseLowerPanel(float delay) {
    GameObject* l = lowerPanel.Get();
    Ref<GreateLessButtonTemplate> self(this);
    auto complete = [self] {
        if (GreateLessButtonTemplate* t = self.Get()) t->session_.Complete(*t);
    };
    CanvasGroup* cg = l ? l->GetComponent<CanvasGroup>() : nullptr;
    if (!cg) {
        tweenId = session_.After(this, delay + 0.2f, complete);
        return;
    }
    tweenId2 = session_.Keep(tween::Tween::Scale(l, {0.0f, 0.0f, 0.0f}, 0.3f).SetDelay(delay).SetEase(tween::Ease::Linear));
    tweenId = session_.Keep(
        tween::Tween::Alpha(cg, 0.0f, 0.2f).SetDelay(delay).SetEase(tween::Ease::Linear).SetOnComplete(complete));
}

void GreateLessButtonTemplate::RightAnswer(int index) {
    // Tests solved_ and not isQuestionAnsweredCorrectly, because the hint sets the latter and a
    // right tap must still count until the voice-over step.
    if (!can_Click || solved_ || session_.IsComplete()) return;
    if (index < 0 || index >= int(rightIndex.size())) return;
    const int s = rightIndex[size_t(index)];
    OptionData& slot = options[size_t(s)];
    if (!slot.m_button->IsInteractableSelf()) return;  // a right option counts once
    slot.m_tweenButton->Click();
    slot.m_button->SetInteractable(false);
    slot.m_tweenPanel->ScaleUp(true);
    ++totalcorrectAnswered;
    Ref<GreateLessButtonTemplate> self(this);
    if (totalcorrectAnswered == int(rightIndex.size())) {
        can_Click = false;
        isQuestionAnsweredCorrectly = true;
        solved_ = true;
        // The button tapped last is the one that travels to the target, while the sparks 1.5
        // seconds later go to all right options.
        slot.m_tweenButton->FollowTarget(1500, buttonTargetPos.Get());
        session_.After(this, 1.5f, [self] {
            if (GreateLessButtonTemplate* t = self.Get())
                for (int r : t->rightIndex) t->options[size_t(r)].m_tweenButton->Spark();
        });
        closebutton = 0;
        // A right tap during the hint takes over from the hint's closing and voice-over.
        for (std::optional<tween::TweenId>* id : {&tweenId, &tweenId2, &tweenId3})
            if (*id) tween::Tween::Cancel(**id);
        // The cancelling has to finish before CloseLowerPanel, which stores its new tweens in
        // tweenId and tweenId2. Done afterwards, it would stop the new closing, and the question
        // would not complete.
        CancelHintSteps();
        CloseLowerPanel(3.5f);
    }
    // Sent for each accepted right tap, 1.5 seconds late. For the last one that is still ahead of
    // the completion at 3.7 seconds.
    session_.After(this, 1.5f, [self] {
        if (GreateLessButtonTemplate* t = self.Get()) t->onCorrectAnswer.Invoke();
    });
}

// No pause follows a wrong tap here, so can_Click stays true and the next tap is judged at once.
// With animateLayout on, the deactivated flag keeps a removed button from counting twice.
void GreateLessButtonTemplate::WrongAnswer(int index) {
    if (!can_Click || solved_ || session_.IsComplete()) return;
    if (index < 0 || index >= totalOptions || index >= int(options.size()) || IsRightIndex(index)) return;
    OptionData& tapped = options[size_t(index)];
    if (tapped.m_tweenButton->deactivated) return;
    tapped.m_tweenButton->Click();
    if (animateLayout) {
        for (int j = 0; j < int(options.size()); ++j)
            if (j != index) options[size_t(j)].m_tweenButton->Follow(0);
        tapped.m_tweenButton->deactivated = true;
        tapped.m_tweenPanel->ScaleDown(true, 0.0f);
        Ref<TweenPanel> panel = tapped.m_tweenPanel;
        session_.After(this, 0.5f, [panel] {
            if (TweenPanel* p = panel.Get()) p->CloseDisable();
        });
    }
    ++totalWrongAnswered;
    // Taps are still accepted during the hint, so the counter can pass the limit. Comparing for
    // equality keeps the hint from starting a second time.
    if (totalWrongAnswered == maximumWrongAllowed) {
        onHintShow.Invoke();
        isQuestionAnsweredCorrectly = true;
        // SetupQuestion refuses a question without a right option, so front() has an element. With
        // several right options the hint shows just the first.
        Ref<TweenButton> first = options[size_t(rightIndex.front())].m_tweenButton;
        hintIds_.push_back(session_.After(this, 2.0f, [first] {
            if (TweenButton* b = first.Get()) b->HintSpark(true);
        }));
        first->Follow(300);
        closebutton = 0;
        // The hint completes the question at 7.2 seconds unless a right tap comes before the
        // voice-over step at 5.0, which closes the question to taps.
        CloseLowerPanel(7.0f);
        Ref<GreateLessButtonTemplate> self(this);
        // Kept in tweenId3 and not in the base's voiceOverId_, so the cancel loop in RightAnswer
        // is what stops it.
        tweenId3 = session_.After(this, 5.0f, [self] {
            if (GreateLessButtonTemplate* t = self.Get()) t->PlayCorrectAnswerHIntVO();
        });
    }
    onWrongAnswer.Invoke(totalWrongAnswered);
}

// The base version would return at once, since the hint has already set
// isQuestionAnsweredCorrectly. This one tests solved_ instead and leaves the pending closing to
// complete the question.
void GreateLessButtonTemplate::PlayCorrectAnswerHIntVO() {
    if (solved_ || voiceOverDone_ || session_.IsComplete()) return;
    can_Click = false;
    voiceOverDone_ = true;
    correctAnswerHintVO.Invoke();
}
