/*
 * Runs one question of a tap exercise from filling the option slots to closing the answer area.
 * FillOptions checks the question and records the right slots in rightIndex, and BindListeners
 * then routes taps to RightAnswer or WrongAnswer. Both are gated by can_Click, which Pause drops
 * for a second and StartOnClick raises again. The last right tap, or the hint started by the wrong
 * tap that reaches the limit, leads to the closing steps, which are timed through session_.
 * ResetCommon has to run between questions, since it removes the old listeners and forgets the old
 * ids.
 */
#include "templates/tap/ButtonTemplate.h"

#include "engine/core/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

using namespace engine;
using Tovana::Tween::Utility::TweenButton;
using Tovana::Tween::Utility::TweenPanel;

namespace {
constexpr float kPauseSeconds = 1.0f;
constexpr float kRemoveSeconds = 0.5f;
constexpr float kSparkSeconds = 0.3f;
constexpr float kSlotCloseSeconds = 1.0f;
constexpr float kHintCloseWrongSeconds = 1.0f;
constexpr float kHintCloseRightSeconds = 6.0f;
}  // namespace

void ButtonTemplate::Reflect(Reflector<ButtonTemplate>& r) {
    r.Base<MonoBehaviour>();
    r.Field("animateLayout", &ButtonTemplate::animateLayout);
    r.Field("totalOptions", &ButtonTemplate::totalOptions);
    r.Field("maximumWrongAllowed", &ButtonTemplate::maximumWrongAllowed);
    r.Field("upperPanel", &ButtonTemplate::upperPanel);
    r.Field("lowerPanel", &ButtonTemplate::lowerPanel);
    r.Field("buttonPanel", &ButtonTemplate::buttonPanel);
    r.Field("questionText", &ButtonTemplate::questionText);
    r.Field("options", &ButtonTemplate::options);
    r.Method("CloseButtonPanel", &ButtonTemplate::CloseButtonPanel);
    r.Method("StartOnClick", &ButtonTemplate::StartOnClick);
    r.Method("PlayCorrectAnswerHIntVO", &ButtonTemplate::PlayCorrectAnswerHIntVO);
    r.RequireField("lowerPanel", &ButtonTemplate::lowerPanel);
    r.RequireField("options", &ButtonTemplate::options);
    // The tap code dereferences these five references without testing them, so a slot lacking one
    // is reported here. The slot's image is left out because its users test it first.
    r.Check([](const ButtonTemplate& t) -> std::string {
        for (size_t i = 0; i < t.options.size(); ++i) {
            const OptionData& o = t.options[i];
            if (!o.m_buttonObject || !o.m_button || !o.m_tweenPanel || !o.m_tweenButton || !o.m_buttonText)
                return "option slot " + std::to_string(i) + " lacks its object, button, panel, follower or text";
        }
        return "";
    });
}

// The pointer leads into the options vector and goes stale if the vector is resized, so use it at
// once and do not keep it.
OptionData* ButtonTemplate::Slot(int i) { return i >= 0 && i < int(options.size()) ? &options[size_t(i)] : nullptr; }

void ButtonTemplate::SetSlotActive(int i, bool active) {
    if (OptionData* s = Slot(i))
        if (GameObject* o = s->m_buttonObject.Get()) o->SetActive(active);
}

bool ButtonTemplate::IsRightIndex(int index) const {
    return std::find(rightIndex.begin(), rightIndex.end(), index) != rightIndex.end();
}

void ButtonTemplate::CloseButtonPanel() {
    if (GameObject* p = buttonPanel.Get())
        if (LayoutGroup* g = p->GetComponent<LayoutGroup>()) g->SetEnabled(false);
}

// Equality, not "at least", makes this true for one value of the counter: with maximumWrongAllowed
// 2 the second wrong tap gives true and a third would give false. The counter must therefore be
// raised by one per tap and tested right after.
bool ButtonTemplate::HintCondition() const {
    return int(options.size()) == MaxOptions() && totalWrongAnswered == maximumWrongAllowed;
}

// Both refusals come before any slot text or colour is written, but the flags and totalOptions
// have already changed by then. Callers must stop on false, because rightIndex may be empty or
// still hold old values.
bool ButtonTemplate::FillOptions(const QuestionDataJson& q) {
    isQuestionAnsweredCorrectly = false;
    totalOptions = int(q.OptionData.size());
    isButtonImageVisible = q.IsButtonImageVisible;
    // Fewer options than slots is fine, and BindListeners hides the spare ones. With four slots,
    // three options pass and five are refused. Passing also proves that options is not empty,
    // which front() below relies on.
    if (q.OptionData.empty() || q.OptionData.size() > options.size()) {
        session_.Unfit(this, *this, q,
                       std::to_string(q.OptionData.size()) + " options for " + std::to_string(options.size()) +
                           " slots");
        return false;
    }
    // Slots are collected in ascending order, so the flags false, true, false, true give {1, 3}.
    // The position in this list, not the slot number, is what RightAnswer later receives.
    rightIndex.clear();
    for (size_t i = 0; i < q.OptionData.size(); ++i)
        if (q.OptionData[i].IsTrue) rightIndex.push_back(int(i));
    if (rightIndex.empty()) {
        session_.Unfit(this, *this, q, "no right option");
        return false;
    }
    for (size_t i = 0; i < q.OptionData.size(); ++i)
        if (Text* t = options[i].m_buttonText.Get()) t->SetText(q.OptionData[i].Text1);
    // The first slot's colour is given to the images of all slots, spare ones included, with alpha
    // 1 or 0. A slot with a tint of its own loses it here.
    Image* first = options.front().m_buttonImage.Get();
    Color c = first ? first->GetColor() : Color::white();
    c.a = isButtonImageVisible ? 1.0f : 0.0f;
    for (OptionData& o : options)
        if (Image* img = o.m_buttonImage.Get()) img->SetColor(c);
    return true;
}

// Right and wrong listeners carry different numbers. With rightIndex {1, 3}, tapping slot 3 calls
// RightAnswer(1), while tapping slot 0 calls WrongAnswer(0). Listeners are added on top of
// existing ones, so binding twice without a reset would make one tap count twice.
void ButtonTemplate::BindListeners() {
    Ref<ButtonTemplate> self(this);
    for (size_t k = 0; k < rightIndex.size(); ++k) {
        OptionData& s = options[size_t(rightIndex[k])];
        const int position = int(k);
        s.m_button->GetOnClick().AddListener([self, position] {
            if (ButtonTemplate* t = self.Get()) t->RightAnswer(position);
        });
        s.m_tweenButton->isCorrect = true;
    }
    for (int i = 0; i < int(options.size()); ++i) {
        OptionData& s = options[size_t(i)];
        if (i < totalOptions) {
            if (IsRightIndex(i)) continue;
            s.m_button->GetOnClick().AddListener([self, i] {
                if (ButtonTemplate* t = self.Get()) t->WrongAnswer(i);
            });
        } else {
            s.m_tweenButton->DisableButton();
            SetSlotActive(i, false);
        }
    }
}

// Taps are opened last, so a refused question leaves can_Click as it was. The layout group stays
// on for the first second to arrange the placeholders, and after that they hold their positions.
bool ButtonTemplate::SetupQuestion1(const QuestionDataJson& jsonData) {
    if (!FillOptions(jsonData)) return false;
    if (Text* t = questionText.Get()) t->SetText(jsonData.BubbleQuestionText);
    BindListeners();
    if (GameObject* l = lowerPanel.Get()) l->SetActive(true);
    session_.After(this, kPauseSeconds, [self = Ref<ButtonTemplate>(this)] {
        if (ButtonTemplate* t = self.Get()) t->CloseButtonPanel();
    });
    can_Click = true;
    return true;
}

// The id is handed back so that a finishing step can cancel the reopening: RightAnswer does so
// with rightPauseId_, the voice-over step with wrongPauseId_. When HasPause is false, can_Click
// stays true and the id is left alone.
void ButtonTemplate::Pause(std::optional<tween::TweenId>& id) {
    if (!HasPause()) return;
    can_Click = false;
    id = session_.After(this, kPauseSeconds, [self = Ref<ButtonTemplate>(this)] {
        if (ButtonTemplate* t = self.Get()) t->StartOnClick();
    });
}

void ButtonTemplate::StartOnClick() {
    // A pause that began before the finish can end after it, and without this test it would open
    // the question to taps again.
    if (isQuestionAnsweredCorrectly || voiceOverDone_ || session_.IsComplete()) return;
    can_Click = true;
}

// Takes a position in rightIndex. With two right options the first tap raises the counter to 1 and
// starts a pause, and the second raises it to 2, which equals the list size and starts the
// closing.
void ButtonTemplate::RightAnswer(int index) {
    if (!can_Click || isQuestionAnsweredCorrectly || session_.IsComplete()) return;
    if (index < 0 || index >= int(rightIndex.size())) return;
    const int s = rightIndex[size_t(index)];
    OptionData& slot = options[size_t(s)];
    if (!slot.m_button->IsInteractableSelf()) return;  // a right option counts once
    slot.m_tweenButton->Click();
    Pause(rightPauseId_);
    // The interactable test above reads this state, so another tap on the same option returns
    // before it reaches the counter.
    slot.m_button->SetInteractable(false);
    slot.m_tweenPanel->ScaleUp(true);
    ++totalcorrectAnswered;
    if (totalcorrectAnswered == int(rightIndex.size())) {
        if (rightPauseId_) tween::Tween::Cancel(*rightPauseId_);
        can_Click = false;
        isQuestionAnsweredCorrectly = true;
        Ref<ButtonTemplate> self(this);
        // Sparks go to the whole rightIndex list, not just the slot tapped last, and the list is
        // read when the delay ends.
        session_.After(this, kSparkSeconds, [self] {
            if (ButtonTemplate* t = self.Get())
                for (int r : t->rightIndex) t->options[size_t(r)].m_tweenButton->Spark();
        });
        closebutton = 0;
        for (int i = 0; i < int(options.size()); ++i) {
            OptionData& o = options[size_t(i)];
            if (!IsRightIndex(i)) o.m_tweenPanel->ScaleDown(false, 0.0f);
            // Slots already removed get no closing and do not raise closebutton, so the stagger
            // and the final delay depend on what is still open.
            if (o.m_tweenButton->deactivated) continue;
            // With the base stagger of 0.5 the open slots get 0.2, 0.7, 1.2 and so on. The value
            // is set now, ahead of the Close call one second later.
            o.m_tweenPanel->showDelay = float(closebutton) * ClosingStagger() + 0.2f;
            Ref<TweenPanel> panel = o.m_tweenPanel;
            session_.After(this, kSlotCloseSeconds, [panel] {
                if (TweenPanel* p = panel.Get()) p->Close();
            });
            ++closebutton;
        }
        // Must come before CloseAnswerArea. An override may cancel stored closing tweens here, and
        // in the other order it would cancel the closing just started. Three open slots give a
        // delay of 2.5 seconds.
        CancelHintSteps();
        CloseAnswerArea(float(closebutton) * 0.5f + 1.0f);
    }
    onCorrectAnswer.Invoke();
}

// Takes a slot index. With animateLayout on, a question that uses the full number of options and
// does not have exactly two right ones loses a second wrong option as well. For example, with four
// slots and slot 2 right, tapping 0 also removes 1, while 2 and 3 follow.
void ButtonTemplate::WrongAnswer(int index) {
    if (!can_Click || isQuestionAnsweredCorrectly || session_.IsComplete()) return;
    OptionData* tapped = Slot(index);
    if (!tapped || index >= totalOptions || IsRightIndex(index) || tapped->m_tweenButton->deactivated) return;
    tapped->m_tweenButton->Click();
    Pause(wrongPauseId_);
    if (animateLayout) {
        const bool mayTakeExtra = totalOptions == MaxOptions() && rightIndex.size() != 2;
        int extra = -1;
        for (int j = 0; j < int(options.size()); ++j) {
            if (j == index) continue;
            OptionData& o = options[size_t(j)];
            if (extra < 0 && mayTakeExtra && !IsRightIndex(j) && !o.m_tweenButton->deactivated) {
                extra = j;
                continue;
            }
            o.m_tweenButton->Follow(FollowSpeed());
        }
        // The flag is set at once although the panel closes half a second later, so the option
        // already counts as removed in between. The panel is copied into its own Ref for the
        // delayed call.
        auto remove = [this](OptionData& o) {
            o.m_tweenButton->deactivated = true;
            Ref<TweenPanel> panel = o.m_tweenPanel;
            session_.After(this, kRemoveSeconds, [panel] {
                if (TweenPanel* p = panel.Get()) p->CloseDisable();
            });
            o.m_tweenPanel->ScaleDown(true, 0.0f);
        };
        if (extra >= 0) {
            options[size_t(extra)].m_tweenButton->Click();
            remove(options[size_t(extra)]);
        }
        remove(*tapped);
    }
    // The counter goes up before HintCondition reads it and before the listeners receive it, so
    // both see the current tap included.
    ++totalWrongAnswered;
    if (HintCondition()) StartHint();
    onWrongAnswer.Invoke(totalWrongAnswered);
}

// Wrong slots close after 1 second, right ones spark and then close after 6. The pause of the tap
// that led here still ends normally, so a right tap can be accepted until the voice-over step, at
// 4.5 seconds when one right slot is open. The ids are kept so that such a tap can cancel what is
// pending.
void ButtonTemplate::StartHint() {
    onHintShow.Invoke();
    closebutton = 0;
    Ref<ButtonTemplate> self(this);
    for (int i = 0; i < int(options.size()); ++i) {
        OptionData& o = options[size_t(i)];
        Ref<TweenPanel> panel = o.m_tweenPanel;
        if (!IsRightIndex(i)) {
            o.m_tweenButton->deactivated = true;
            hintIds_.push_back(session_.After(this, kHintCloseWrongSeconds, [panel] {
                if (TweenPanel* p = panel.Get()) p->CloseDisable();
            }));
            continue;
        }
        Ref<TweenButton> button = o.m_tweenButton;
        hintIds_.push_back(session_.After(this, HintSparkSeconds(), [button] {
            if (TweenButton* b = button.Get()) b->HintSpark(true);
        }));
        if (o.m_tweenButton->deactivated) continue;
        o.m_tweenPanel->showDelay = float(closebutton) * 0.5f + 0.2f;
        hintIds_.push_back(session_.After(this, kHintCloseRightSeconds, [panel] {
            if (TweenPanel* p = panel.Get()) p->Close();
        }));
        ++closebutton;
    }
    const int k = closebutton;
    voiceOverId_ = session_.After(this, VoiceOverSeconds(k), [self] {
        if (ButtonTemplate* t = self.Get()) t->PlayCorrectAnswerHIntVO();
    });
    ScheduleHintCompletion(k);
}

// The ids are dropped after cancelling, so a second call finds nothing to do.
void ButtonTemplate::CancelHintSteps() {
    for (tween::TweenId id : hintIds_) tween::Tween::Cancel(id);
    hintIds_.clear();
    if (voiceOverId_) tween::Tween::Cancel(*voiceOverId_);
    voiceOverId_.reset();
}

void ButtonTemplate::PlayCorrectAnswerHIntVO() {
    if (isQuestionAnsweredCorrectly || voiceOverDone_ || session_.IsComplete()) return;
    // Without this the pause of the last wrong tap could still be waiting to call StartOnClick.
    // The voiceOverDone_ flag set below blocks the same reopening.
    if (wrongPauseId_) tween::Tween::Cancel(*wrongPauseId_);
    can_Click = false;
    voiceOverDone_ = true;
    correctAnswerHintVO.Invoke();
}

// Sets the shared state back but leaves can_Click alone, so each override of ResetTemplate has to
// clear it. The ids are forgotten here, not cancelled one by one.
void ButtonTemplate::ResetCommon() {
    session_.Begin();
    StopAllCoroutines();
    totalWrongAnswered = totalcorrectAnswered = 0;
    closebutton = 0;
    isQuestionAnsweredCorrectly = false;
    voiceOverDone_ = false;
    rightPauseId_.reset();
    wrongPauseId_.reset();
    voiceOverId_.reset();
    hintIds_.clear();
    rightIndex.clear();
    for (OptionData& o : options) {
        if (TweenButton* b = o.m_tweenButton.Get()) {
            if (Transform* d = b->dummy.Get()) d->GetGameObject()->SetActive(true);
            b->Reset();
        }
        if (GameObject* obj = o.m_buttonObject.Get()) {
            // Running tweens are stopped first, since one still scaling the object would overwrite
            // the size set two lines below.
            tween::Tween::Cancel(obj);
            obj->SetActive(true);
            obj->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        if (Button* b = o.m_button.Get()) {
            // Lets BindListeners start from an empty list. The next line undoes the lock that
            // RightAnswer puts on a counted option.
            b->GetOnClick().RemoveAllListeners();
            b->SetInteractable(true);
        }
        if (TweenPanel* p = o.m_tweenPanel.Get()) p->CancelTween();
    }
    // Undoes CloseButtonPanel, so the layout group can arrange the placeholders for the next
    // question.
    if (GameObject* p = buttonPanel.Get())
        if (LayoutGroup* g = p->GetComponent<LayoutGroup>()) g->SetEnabled(true);
    // Reverses the shrink and fade of a closing. The area then stays hidden until a setup call
    // shows it.
    if (GameObject* l = lowerPanel.Get()) {
        tween::Tween::Cancel(l);
        l->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (CanvasGroup* g = l->GetComponent<CanvasGroup>()) g->SetAlpha(1.0f);
        l->SetActive(false);
    }
}

void ButtonTemplate::OnDestroy() { session_.CancelAll(); }
