/*
 * Runs a tap question whose options stay in place and are locked one by one as they are used.
 * SetupQuestion fills the slots and queues the panel's appearance and the later unlocking of the
 * buttons. RightAnswer and WrongAnswer share the same gates, and each accepted tap clears
 * can_Click and queues StartOnClick one second later. The second wrong tap starts Hint, which
 * queues its own closing and completion; the last right tap cancels those steps and queues its own
 * instead.
 */
#include "templates/tap/TenOptionPanel.h"

#include "engine/ui/CanvasGroup.h"

using namespace engine;
using Tovana::Tween::Utility::TweenButton;
using Tovana::Tween::Utility::TweenPanel;

void TenOptionPanel::Reflect(Reflector<TenOptionPanel>& r) {
    r.Base<ButtonTemplate>();
    r.Field("grid1", &TenOptionPanel::grid1);
    r.Field("grid2", &TenOptionPanel::grid2);
    r.Field("TransitionWaitTime", &TenOptionPanel::TransitionWaitTime);
    r.Field("buttonCloseTime", &TenOptionPanel::buttonCloseTime);
    r.RequireField("grid1", &TenOptionPanel::grid1);
    r.RequireField("grid2", &TenOptionPanel::grid2);
}

void TenOptionPanel::SetButtonsInteractable(bool b) {
    for (OptionData& o : options)
        if (Button* button = o.m_button.Get()) button->SetInteractable(b);
}

void TenOptionPanel::SetupQuestion(QuestionDataJson JsonData) {
    if (!FillOptions(JsonData)) return;
    maximumWrongAllowed = totalOptions == 2 ? 1 : 2;
    grid1->SetActive(true);
    // Exactly five options leave the second grid hidden; any other count shows both.
    grid2->SetActive(totalOptions != 5);
    // can_Click is already true at the end of this method, so until the 4.5 s step it is the
    // locked buttons that make the tap handlers refuse.
    SetButtonsInteractable(false);
    BindListeners();
    Ref<TenOptionPanel> self(this);
    session_.After(this, 0.2f, [self] {
        TenOptionPanel* t = self.Get();
        GameObject* l = t ? t->lowerPanel.Get() : nullptr;
        if (!l) return;
        l->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (CanvasGroup* cg = l->GetComponent<CanvasGroup>()) cg->SetAlpha(1.0f);
        l->SetActive(true);
    });
    session_.After(this, 4.5f, [self] {
        if (TenOptionPanel* t = self.Get()) {
            t->CloseButtonPanel();
            t->SetButtonsInteractable(true);
        }
    });
    can_Click = true;
    totalCorrectOptions.Invoke(int(rightIndex.size()));
}

void TenOptionPanel::ResetTemplate() {
    ResetCommon();
    can_Click = false;
    for (std::optional<tween::TweenId>* id : {&tweenId, &tweenId1, &tweenId5, &tweenId6}) id->reset();
    for (int i = 0; i < int(options.size()); ++i) {
        OptionData& o = options[size_t(i)];
        if (TweenPanel* p = o.m_tweenPanel.Get()) p->showDelay = 0.5f * float(i) + 0.3f;
        // A dimmed option of the last question comes back whole.
        if (GameObject* g = o.m_buttonObject.Get())
            if (CanvasGroup* cg = g->GetComponent<CanvasGroup>()) cg->SetAlpha(1.0f);
    }
}

void TenOptionPanel::RightAnswer(int index) {
    if (!can_Click || isQuestionAnsweredCorrectly || session_.IsComplete() || voiceOverDone_) return;
    if (index < 0 || index >= int(rightIndex.size())) return;
    // The index is a position in rightIndex, not a slot: with rightIndex {2, 7}, index 1 means
    // slot 7. WrongAnswer takes the slot number itself.
    const int s = rightIndex[size_t(index)];
    OptionData& slot = options[size_t(s)];
    if (!slot.m_button->IsInteractableSelf()) return;  // a right option counts once
    slot.m_tweenButton->Click();
    can_Click = false;
    Ref<TenOptionPanel> self(this);
    tweenId6 = rightPauseId_ = session_.After(this, 1.0f, [self] {
        if (TenOptionPanel* t = self.Get()) t->StartOnClick();
    });
    slot.m_button->SetInteractable(false);
    ++totalcorrectAnswered;
    if (totalcorrectAnswered == int(rightIndex.size())) {
        // The pause queued just above would otherwise call StartOnClick on a question that is
        // already solved. The id was assigned in this same call, so it holds a value here.
        tween::Tween::Cancel(*tweenId6);
        can_Click = false;
        isQuestionAnsweredCorrectly = true;
        session_.After(this, 0.3f, [self] {
            if (TenOptionPanel* t = self.Get())
                for (int r : t->rightIndex) t->options[size_t(r)].m_tweenButton->Spark();
        });
        closebutton = 0;
        for (int i = 0; i < int(options.size()); ++i) {
            OptionData& o = options[size_t(i)];
            if (IsRightIndex(i)) o.m_tweenPanel->ScaleUp(false);
            // Deactivated options are skipped before closebutton grows, so the remaining ones get
            // evenly spaced delays without gaps. With five left, showDelay runs from 0.2 to 1.4 s
            // and the completion is queued for 2.3 s.
            if (o.m_tweenButton->deactivated) continue;
            o.m_tweenPanel->showDelay = float(closebutton) * 0.3f + 0.2f;
            Ref<TweenPanel> panel = o.m_tweenPanel;
            session_.After(this, 1.0f, [panel] {
                if (TweenPanel* p = panel.Get()) p->Close();
            });
            ++closebutton;
        }
        // A hint may be under way when the last right tap comes. Its voice-over (tweenId1) and its
        // completion (tweenId) are held apart from hintIds_, so they are cancelled separately;
        // otherwise the hint's completion would still be pending beside the one queued below.
        CancelHintSteps();
        for (std::optional<tween::TweenId>* id : {&tweenId, &tweenId1})
            if (*id) tween::Tween::Cancel(**id);
        session_.After(this, float(closebutton) * 0.3f + 0.8f, [self] {
            if (TenOptionPanel* t = self.Get()) t->session_.Complete(*t);
        });
    } else if (totalWrongAnswered != 2) {
        slot.m_tweenPanel->ScaleUp(true);
    }
    onCorrectAnswer.Invoke();
}

void TenOptionPanel::WrongAnswer(int index) {
    if (!can_Click || isQuestionAnsweredCorrectly || session_.IsComplete() || voiceOverDone_) return;
    if (index < 0 || index >= totalOptions || IsRightIndex(index)) return;
    OptionData& tapped = options[size_t(index)];
    if (!tapped.m_button->IsInteractableSelf()) return;  // dimmed: taken once
    can_Click = false;
    tapped.m_tweenButton->Click();
    Ref<TenOptionPanel> self(this);
    tweenId5 = wrongPauseId_ = session_.After(this, 1.0f, [self] {
        if (TenOptionPanel* t = self.Get()) t->StartOnClick();
    });
    tapped.m_tweenPanel->ScaleDown(false, 0.0f);
    tapped.m_tweenPanel->AlphaDown(false, 0.0f);
    tapped.m_button->SetInteractable(false);
    ++totalWrongAnswered;
    // The test is for exactly two, so a third wrong tap does not start the hint again. Listeners
    // get onHintShow before the onWrongAnswer of the same tap.
    if (totalWrongAnswered == 2) Hint();
    onWrongAnswer.Invoke(totalWrongAnswered);
}

void TenOptionPanel::Hint() {
    onHintShow.Invoke();
    closebutton = 0;
    Ref<TenOptionPanel> self(this);
    for (int i = 0; i < int(options.size()); ++i) {
        OptionData& o = options[size_t(i)];
        if (IsRightIndex(i)) {
            Ref<TweenButton> button = o.m_tweenButton;
            hintIds_.push_back(session_.After(this, 1.0f, [button] {
                if (TweenButton* b = button.Get()) b->HintSpark(true);
            }));
        }
        if (!o.m_tweenButton->deactivated) {
            // With three options still open the delays are 5.0, 5.2 and 5.4 s, the voice-over is
            // queued for 3.8 s and the completion for 6.1 s.
            o.m_tweenPanel->showDelay = float(closebutton) * 0.2f + 5.0f;
            Ref<TweenPanel> panel = o.m_tweenPanel;
            hintIds_.push_back(session_.After(this, 1.0f, [panel] {
                if (TweenPanel* p = panel.Get()) p->Close();
            }));
            ++closebutton;
        }
        // The buttons stay usable until 5.3 s, which leaves time for a right tap to win during the
        // hint.
        hintIds_.push_back(session_.After(this, 5.3f, [self] {
            if (TenOptionPanel* t = self.Get()) t->SetButtonsInteractable(false);
        }));
    }
    tweenId1 = voiceOverId_ = session_.After(this, float(closebutton) * 0.1f + 3.5f, [self] {
        if (TenOptionPanel* t = self.Get()) t->PlayCorrectAnswerHIntVO();
    });
    tweenId = session_.After(this, float(closebutton) * 0.2f + 5.5f, [self] {
        if (TenOptionPanel* t = self.Get()) t->session_.Complete(*t);
    });
}
