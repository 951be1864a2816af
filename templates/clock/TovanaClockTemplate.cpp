/*
 * Runs a clock question from its two times: the first is the answer, the second the position the
 * hands start from. SetupQuestion checks and caches them, and SetUpTemplate shows the panel a
 * frame later and listens for released hands. A release leads to OnRight or OnWrong; two right
 * hands, or too many wrong tries, end in DisablelowerPanel, which completes the session.
 * TouchBlocker covers the waits in between, and session_ keeps the tweens so that they can be
 * cancelled together. ResetTemplate has to undo all of this before the next question.
 */
#include "templates/clock/TovanaClockTemplate.h"

#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {
CanvasGroup* GroupOf(const Ref<GameObject>& g) { return g.Get() ? g->GetComponent<CanvasGroup>() : nullptr; }
void Show(const Ref<GameObject>& g, bool b) {
    if (GameObject* o = g.Get()) o->SetActive(b);
}
}  // namespace

// HoverHand is registered because Invoke and CancelInvoke address it by name. tovanaHoverHand is
// optional, so its uses test for it.
void TovanaClockTemplate::Reflect(Reflector<TovanaClockTemplate>& r) {
    r.Base<MonoBehaviour>();
    r.Field("tovanaClock", &TovanaClockTemplate::tovanaClock);
    r.Field("tovanaHoverHand", &TovanaClockTemplate::tovanaHoverHand);
    r.Field("lowerPanel", &TovanaClockTemplate::lowerPanel);
    r.Field("TouchBlocker", &TovanaClockTemplate::TouchBlocker);
    r.Field("maximumWrongAllowed", &TovanaClockTemplate::maximumWrongAllowed);
    r.Method("HoverHand", &TovanaClockTemplate::HoverHand);
    r.RequireField("tovanaClock", &TovanaClockTemplate::tovanaClock);
    r.RequireField("lowerPanel", &TovanaClockTemplate::lowerPanel);
    r.RequireField("TouchBlocker", &TovanaClockTemplate::TouchBlocker);
}

// Both answer readers dereference without a test. They rely on SetupQuestion having parsed the
// same texts and must not be called once ResetTemplate has cleared the list.
int TovanaClockTemplate::AnswerHour() const { return *TemplateSession::ParseInt(timeTemplateClasses[0].hour); }
int TovanaClockTemplate::AnswerMinute() const { return *TemplateSession::ParseInt(timeTemplateClasses[0].minute); }

// The times stay as text because a release is judged by comparing text. Text1 is the hour and
// Text2 the minute.
void TovanaClockTemplate::cachedQuestion(const QuestionDataJson& question) {
    timeTemplateClasses.clear();
    for (const OptionJsonData& o : question.OptionData) timeTemplateClasses.push_back({o.Text1, o.Text2});
    QuestionsOptionsCached = true;
}

void TovanaClockTemplate::SetupQuestion(QuestionDataJson question) {
    if (question.OptionData.size() < 2) {
        Show(lowerPanel, false);
        return session_.Unfit(this, *this, question, "a clock needs the answer and the start time");
    }
    // The first two options are the ones used, so further options are not checked. Nothing is
    // cached until both times pass, which is what lets later code parse them again without
    // testing.
    for (size_t i = 0; i < 2; ++i) {
        std::optional<int> h = TemplateSession::ParseInt(question.OptionData[i].Text1);
        std::optional<int> m = TemplateSession::ParseInt(question.OptionData[i].Text2);
        if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) {
            Show(lowerPanel, false);
            return session_.Unfit(this, *this, question, "time " + std::to_string(i) + " is not an hour and a minute");
        }
    }
    cachedQuestion(question);
    StartCoroutine(SetUpTemplate());
}

Sequence TovanaClockTemplate::SetUpTemplate() {
    co_await NextFrame{};
    TovanaClockHandler* clock = tovanaClock.Get();
    defaulthour = *TemplateSession::ParseInt(timeTemplateClasses[1].hour);
    defaultMinute = *TemplateSession::ParseInt(timeTemplateClasses[1].minute);
    clock->GetGameObject()->SetActive(true);
    session_.Keep(tween::Tween::Scale(lowerPanel.Get(), {1.0f, 1.0f, 1.0f}, 1.0f));
    if (CanvasGroup* cg = GroupOf(lowerPanel)) session_.Keep(tween::Tween::Alpha(cg, 1.0f, 1.0f));
    // Removing before adding keeps a single subscription if the setup runs twice; a double one
    // would judge a release twice.
    clock->userActionEvent.Remove(this, &TovanaClockTemplate::TovanaClock_userActionEvent);
    clock->userActionEvent.Add(this, &TovanaClockTemplate::TovanaClock_userActionEvent);
    clock->SetCurrentTime(defaulthour, defaultMinute);
    if (TovanaHoverHandHandler* hand = tovanaHoverHand.Get()) {
        hand->EndHandAnimation();
        hand->GetGameObject()->SetActive(false);
    }
    lowerPanel->SetActive(true);
    Show(TouchBlocker, false);
    clock->candrag = true;
    // Cancelling first leaves one pending call, counted from now.
    CancelInvoke("HoverHand");
    Invoke("HoverHand", kFirstHoverSeconds);
    // From here on Update watches for presses and restarts the idle timer.
    setUp_ = true;
    totalCorrectOptions.Invoke(m_totalCorrect);
}

// Three tweens of 0.1 s follow one another: to full size, to the given scale, and back to full
// size, after which `then` runs. Callers pass 1.2 to swell a right hand and 0.8 to shrink a wrong
// one. If the hand disappears on the way, the chain stops and `then` is not called.
void TovanaClockTemplate::Bounce(GameObject* hand, float to, std::function<void()> then) {
    Ref<GameObject> h(hand);
    session_.Keep(tween::Tween::Scale(hand, {1.0f, 1.0f, 1.0f}, 0.1f).SetEase(tween::Ease::OutBounce).SetOnComplete([this, h, to, then] {
        GameObject* g = h.Get();
        if (!g) return;
        session_.Keep(tween::Tween::Scale(g, {to, to, to}, 0.1f).SetOnComplete([this, h, then] {
            if (GameObject* x = h.Get()) session_.Keep(tween::Tween::Scale(x, {1.0f, 1.0f, 1.0f}, 0.1f).SetOnComplete(then));
        }));
    }));
}

void TovanaClockTemplate::TovanaClock_userActionEvent() {
    if (session_.IsComplete() || totalCorrectAttemp >= 2) return;
    // A pending tweenId1 would soon show the answer by itself; the child has acted, so it is
    // called off.
    if (tweenId1) {
        tween::Tween::Cancel(*tweenId1);
        tweenId1.reset();
    }
    Show(TouchBlocker, true);
    TovanaClockHandler* clock = tovanaClock.Get();
    const std::string h = std::to_string(clock->GetCurrentHour());
    const std::string m = std::to_string(clock->GetCurrentMinute());
    Ref<TovanaClockTemplate> self(this);
    // The reading of the clock is judged, with the hour tested first whichever hand was let go.
    // The texts are compared, so an answer of "3" matches the reading 3.
    if (timeTemplateClasses[0].hour == h && !isHourHandCorrect) {
        isHourHandCorrect = true;  // at once, so a second release in the bounce is not judged twice
        Bounce(clock->GetHourHandPivot(), 1.2f, [self, h] {
            TovanaClockTemplate* t = self.Get();
            if (!t) return;
            // The accepted hour becomes part of the position that a wrong try returns to. With a
            // start of 12:00 and an answer of 3:15, a wrong minute afterwards sends the hands back
            // to 3:00, not 12:00.
            t->defaulthour = *TemplateSession::ParseInt(h);
            t->tovanaClock->isHourhandSet(true);
            t->OnRight();
        });
    } else if (timeTemplateClasses[0].minute == m && !isMinuteHandCorrect) {
        defaultMinute = *TemplateSession::ParseInt(m);
        clock->isMinutehandSet(true);
        isMinuteHandCorrect = true;
        Bounce(clock->GetMinuteHandPivot(), 1.2f, [self] {
            if (TovanaClockTemplate* t = self.Get()) t->OnRight();
        });
    } else {
        OnWrong();
    }
}

// The first right hand lifts the blocker for the other one; the second leaves it up and closes the
// panel after half a second.
void TovanaClockTemplate::OnRight() {
    ++totalCorrectAttemp;
    onCorrectAnswer.Invoke();
    if (totalCorrectAttemp == 2) {
        StartCoroutine(DisablelowerPanel(0.5f));
    } else {
        Show(TouchBlocker, false);
    }
}

// Turns the hands to the answer and then closes. onCorrectAnswer is not raised on this path, so
// listeners do not count a shown answer as a right one.
void TovanaClockTemplate::SetAnswer(float closingWait) {
    Ref<TovanaClockTemplate> self(this);
    tovanaClock->SetCurrentTime(AnswerHour(), AnswerMinute(), [self, closingWait] {
        if (TovanaClockTemplate* t = self.Get())
            if (!t->session_.IsComplete()) t->StartCoroutine(t->DisablelowerPanel(closingWait));
    });
}

// With maximumWrongAllowed at 2, the first wrong try sends the hands back, the second also shows
// the hint face and starts a 3 s timer, and the third sets the answer. A release that would count
// as a fourth is ignored.
void TovanaClockTemplate::OnWrong() {
    ++totalWrongAttemp;
    if (totalWrongAttemp > 3) {
        totalWrongAttemp = 3;
        return;
    }
    TovanaClockHandler* clock = tovanaClock.Get();
    Ref<TovanaClockTemplate> self(this);
    // Copied so that the listener is told the number of this try, even though it is called after
    // the bounce.
    const int count = totalWrongAttemp;
    if (GameObject* hand = clock->hoverObject.Get()) {
        Bounce(hand, 0.8f, [self, count] {
            if (TovanaClockTemplate* t = self.Get()) {
                t->onWrongAnswer.Invoke(count);
                t->tovanaClock->hoverObject = nullptr;
            }
        });
    } else {
        onWrongAnswer.Invoke(count);
    }
    // Half a second is longer than the 0.3 s bounce, so the hand has finished shrinking and
    // hoverObject is cleared before the hands turn back.
    session_.After(this, 0.5f, [self] {
        TovanaClockTemplate* t = self.Get();
        if (!t) return;
        t->tovanaClock->SetCurrentTime(t->defaulthour, t->defaultMinute, [self] {
            TovanaClockTemplate* u = self.Get();
            if (!u || u->session_.IsComplete()) return;
            if (u->totalWrongAttemp > u->maximumWrongAllowed) {
                u->tovanaClock->candrag = false;
                Show(u->TouchBlocker, true);
                u->SetAnswer(1.0f);
                return;
            }
            // Lifted only once the hands are back, so a drag cannot compete with the animation.
            Show(u->TouchBlocker, false);
            if (u->totalWrongAttemp != u->maximumWrongAllowed) return;
            u->tovanaClock->HintEnable(u->AnswerHour(), u->AnswerMinute(), true);
            u->onHintShow.Invoke();
            // The id is kept so that the next release can cancel the timer. When the timer does
            // fire, it clears the id first, since there is nothing left to cancel.
            u->tweenId1 = u->session_.After(u, 3.0f, [self] {
                TovanaClockTemplate* v = self.Get();
                if (!v) return;
                v->tweenId1.reset();
                v->tovanaClock->candrag = false;
                if (CanvasGroup* cg = GroupOf(v->lowerPanel)) cg->SetBlocksRaycasts(false);
                Show(v->TouchBlocker, true);
                v->correctAnswerHintVO.Invoke();
                v->SetAnswer(1.0f);
            });
        });
    });
}

// The panel starts to shrink 1.5 s after the wait and takes 0.3 s, so a wait of 0.5 completes the
// question after about 2.3 s. Completion hangs on the end of the alpha tween, which means
// lowerPanel must carry a CanvasGroup.
Sequence TovanaClockTemplate::DisablelowerPanel(float f) {
    Show(TouchBlocker, true);
    co_await WaitForSeconds{f};
    Ref<TovanaClockTemplate> self(this);
    session_.Keep(tween::Tween::Scale(lowerPanel.Get(), {0.0f, 0.0f, 0.0f}, 0.3f).SetDelay(1.5f).SetEase(tween::Ease::InBack));
    if (CanvasGroup* cg = GroupOf(lowerPanel)) {
        session_.Keep(tween::Tween::Alpha(cg, 0.0f, 0.3f).SetDelay(1.5f).SetEase(tween::Ease::InBack).SetOnComplete([self] {
            TovanaClockTemplate* t = self.Get();
            if (!t) return;
            if (CanvasGroup* g = GroupOf(t->lowerPanel)) g->SetBlocksRaycasts(true);
            t->lowerPanel->SetActive(false);
            // Both hover sources are stopped before Complete, so neither Update nor a pending call
            // brings the hand back over a closed panel.
            t->setUp_ = false;
            t->CancelInvoke("HoverHand");
            t->session_.Complete(*t);
        }));
    }
}

// Acts on changes, not on the held state: a new press hides the guiding hand and stops the timer,
// and letting go starts a fresh 6 s wait.
void TovanaClockTemplate::Update() {
    if (!setUp_ || session_.IsComplete()) return;
    const bool down = Input::GetTouchCount() > 0 || Input::GetMouseButton(0);
    if (down) {
        if (!ismouseButtonDown) {
            if (TovanaHoverHandHandler* hand = tovanaHoverHand.Get()) hand->EndHandAnimation();
            CancelInvoke("HoverHand");
        }
        ismouseButtonDown = true;
    } else if (ismouseButtonDown) {
        ismouseButtonDown = false;
        CancelInvoke("HoverHand");
        Invoke("HoverHand", kIdleHoverSeconds);
    }
}

void TovanaClockTemplate::HoverHand() {
    if (ismouseButtonDown || session_.IsComplete()) return;
    TovanaHoverHandHandler* hand = tovanaHoverHand.Get();
    if (!hand) return;
    hand->GetGameObject()->SetActive(true);
    if (totalCorrectAttemp > 1 || totalWrongAttemp > 1 || timeTemplateClasses.empty()) return;
    Ref<TovanaClockTemplate> self(this);
    // The hint face stays hidden, but its hands are turned to the answer because their tips supply
    // the end points of the path. The path can therefore be started only in the callback. The hour
    // hand is shown first, and the minute hand once the hour is right.
    tovanaClock->HintEnable(AnswerHour(), AnswerMinute(), false, [self] {
        TovanaClockTemplate* t = self.Get();
        if (!t || t->session_.IsComplete()) return;
        TovanaHoverHandHandler* h = t->tovanaHoverHand.Get();
        TovanaClockHandler* c = t->tovanaClock.Get();
        if (!t->isHourHandCorrect)
            h->StartHandPathMovement(c->GetHourHandPointStartPosition(), c->GetHourHandPointEndPosition(), -1);
        else if (!t->isMinuteHandCorrect)
            h->StartHandPathMovement(c->GetMinuteHandPointStartPosition(), c->GetMinuteHandPointEndPosition(), -1);
    });
}

// Pending work is stopped before the fields are cleared, because a coroutine or delayed call left
// running would read a question that is gone.
void TovanaClockTemplate::ResetTemplate() {
    session_.Begin();
    StopAllCoroutines();
    CancelInvoke();
    setUp_ = false;
    Show(TouchBlocker, false);
    QuestionsOptionsCached = false;
    ismouseButtonDown = false;
    if (TovanaClockHandler* c = tovanaClock.Get()) {
        c->candrag = true;
        c->hoverObject = nullptr;
        c->isHourhandSet(false);
        c->isMinutehandSet(false);
        c->userActionEvent.Remove(this, &TovanaClockTemplate::TovanaClock_userActionEvent);
        // The hint face is hidden: its hands go back to 12 at once rather than turning there.
        if (GameObject* g = c->hintCanvasGroup.Get()) g->SetActive(false);
        for (GameObject* h : {c->HintMinuteHandPivot.Get(), c->HintHourHandPivot.Get()})
            if (h) {
                // A tween still running would turn the hand away again, so it is cancelled before
                // the rotation is set.
                tween::Tween::Cancel(h);
                h->GetTransform()->SetLocalRotation(Quaternion::identity());
            }
        for (GameObject* h : {c->GetMinuteHandPivot(), c->GetHourHandPivot()})
            if (h) tween::Tween::Cancel(h);
    }
    isHourHandCorrect = isMinuteHandCorrect = false;
    timeTemplateClasses.clear();
    totalCorrectAttemp = totalWrongAttemp = 0;
    tweenId1.reset();
    if (TovanaHoverHandHandler* hand = tovanaHoverHand.Get()) {
        hand->EndHandAnimation();
        hand->GetGameObject()->SetActive(false);
    }
    defaulthour = defaultMinute = 0;
    if (GameObject* l = lowerPanel.Get()) {
        // The closing animation leaves the panel at scale 0 and alpha 0, so both are restored here
        // while it is being hidden for the next question.
        tween::Tween::Cancel(l);
        l->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (CanvasGroup* cg = GroupOf(lowerPanel)) {
            cg->SetAlpha(1.0f);
            cg->SetBlocksRaycasts(true);
        }
        l->SetActive(false);
    }
}

// SetUpTemplate adds the subscription again when a question is set up.
void TovanaClockTemplate::OnDisable() {
    if (TovanaClockHandler* c = tovanaClock.Get()) c->userActionEvent.Remove(this, &TovanaClockTemplate::TovanaClock_userActionEvent);
}

// Callbacks in Bounce hold a plain pointer to this object, so the kept tweens must not outlive it.
void TovanaClockTemplate::OnDestroy() { session_.CancelAll(); }
