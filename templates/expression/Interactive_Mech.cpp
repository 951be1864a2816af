/*
 * Builds a tap question by copying one line into each holder and wiring each copy's button to
 * RightCallback or WrongCallback. Taps count from CanClickFn on, after the lines have appeared,
 * while Update runs the idle timer for the pointing hand. A right tap ends the question through a
 * tween, repeated wrong taps through a timed Invoke, and both meet in CompleteTheTemplate. Setup
 * appends to lines_, so ResetTemplate must run before another question is set up.
 */
#include "templates/expression/Interactive_Mech.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

using namespace engine;

void Interactive_Mech::Reflect(Reflector<Interactive_Mech>& r) {
    r.Base<MonoBehaviour>();
    r.Field("interactive_MechQuestionText", &Interactive_Mech::interactive_MechQuestionText);
    r.Field("QuestionHolder", &Interactive_Mech::QuestionHolder);
    r.Field("tovanaHoverHandHandler", &Interactive_Mech::tovanaHoverHandHandler);
    // These four are started by name through Invoke, so the strings must match the ones used
    // there.
    r.Method("SetHand", &Interactive_Mech::SetHand);
    r.Method("PlaySpark", &Interactive_Mech::PlaySpark);
    r.Method("CompleteTheTemplate", &Interactive_Mech::CompleteTheTemplate);
    r.Method("CanClickFn", &Interactive_Mech::CanClickFn);
    r.RequireField("interactive_MechQuestionText", &Interactive_Mech::interactive_MechQuestionText);
    r.RequireField("QuestionHolder", &Interactive_Mech::QuestionHolder);
}

// Also gives null for a line that has been destroyed since it was stored.
Interactive_MechQuestionText* Interactive_Mech::Line(size_t i) const { return i < lines_.size() ? lines_[i].Get() : nullptr; }

// Returns the reason a question cannot be shown, or an empty string when it fits. Positions count
// from 0: with three lines "0" to "2" pass, while "3", "-1" and text that is not a number are
// refused.
std::string Interactive_Mech::CheckQuestion(const QuestionDataJson& q) const {
    if (q.QuestionData.size() != QuestionHolder.size())
        return std::to_string(q.QuestionData.size()) + " lines for " + std::to_string(QuestionHolder.size()) + " holders";
    for (size_t i = 0; i < QuestionHolder.size(); ++i)
        if (!QuestionHolder[i].Get()) return "holder " + std::to_string(i) + " is missing";
    std::optional<int> at = TemplateSession::ParseInt(q.CorrectAnswer);
    if (!at || *at < 0 || size_t(*at) >= q.QuestionData.size())
        return "CorrectAnswer \"" + q.CorrectAnswer + "\" is not a line position";
    return "";
}

void Interactive_Mech::SetupQuestion(QuestionDataJson question) {
    // Checked before anything is changed, so the indexing and the unguarded ParseInt result below
    // can rely on it.
    if (std::string why = CheckQuestion(question); !why.empty()) return session_.Unfit(this, *this, question, why);
    answerIndex = *TemplateSession::ParseInt(question.CorrectAnswer);
    questionDataJson = question;
    QuestionHeaderVal.clear();
    for (const ::QuestionData& d : question.QuestionData) QuestionHeaderVal.push_back(d.Text1);
    GameObject* original = interactive_MechQuestionText->GetGameObject();
    float d = 0.5f;
    for (size_t i = 0; i < QuestionHeaderVal.size(); ++i) {
        Transform* holder = QuestionHolder[i].Get();
        GameObject* copy = Instantiate(original, holder->GetPosition(), Quaternion::identity(), holder);
        copy->SetActive(true);
        auto* line = copy->GetComponent<Interactive_MechQuestionText>();
        lines_.push_back(line);
        line->SetQestiionText(QuestionHeaderVal[i]);
        if (Button* b = line->clicker.Get()) {
            // The copy may bring listeners along from the original's button, and those would
            // answer the tap as well.
            b->GetOnClick().RemoveAllListeners();
            b->SetInteractable(true);
            if (int(i) == answerIndex) {
                interactive_MechQuestionTextRight = line;
                b->GetOnClick().AddListener(this, &Interactive_Mech::RightCallback);
            } else {
                line->SetWrongTween();
                b->GetOnClick().AddListener(this, &Interactive_Mech::WrongCallback);
            }
        }
        // Lines start half a second apart: three of them begin at 0.5, 1.0 and 1.5 s, and d ends
        // at 2.0.
        session_.Keep(tween::Tween::Scale(copy, {1.0f, 1.0f, 1.0f}, 0.2f).SetDelay(d));
        d += 0.5f;
    }
    // For three lines taps open at 2.0 s, after the last line has finished growing at 1.7 s; the
    // hand follows at 7.0 s.
    Invoke("CanClickFn", d);
    Invoke("SetHand", d + kIdleHandSeconds);
    setUp_ = true;
    totalCorrectOptions.Invoke(m_totalCorrect);
}

void Interactive_Mech::Update() {
    if (!setUp_ || session_.IsComplete()) return;
    const bool down = Input::GetTouchCount() > 0 || Input::GetMouseButton(0);
    // Compares with the previous frame so that each press and each release is handled once, not on
    // every frame the finger stays down.
    if (down && !pressed_) {
        if (TovanaHoverHandHandler* h = tovanaHoverHandHandler.Get()) h->EndHandAnimation();
    } else if (!down && pressed_) {
        // Cancelled first so that a single timer is pending and the full wait counts from the
        // latest release.
        CancelInvoke("SetHand");
        Invoke("SetHand", kIdleHandSeconds);
    }
    pressed_ = down;
}

void Interactive_Mech::SetHand() {
    TovanaHoverHandHandler* hand = tovanaHoverHandHandler.Get();
    Interactive_MechQuestionText* right = interactive_MechQuestionTextRight.Get();
    // The timer can fire after the question has ended or the right line has gone, so everything is
    // checked again here.
    if (!hand || !right || session_.IsComplete()) return;
    hand->GetGameObject()->SetActive(true);
    hand->StartHandInPlace(right->GetTransform()->GetPosition(), -1);
}

void Interactive_Mech::EndHand() {
    if (TovanaHoverHandHandler* h = tovanaHoverHandHandler.Get()) h->EndHandAnimation();
}

void Interactive_Mech::DisableBtns(bool val) {
    for (const Ref<Interactive_MechQuestionText>& l : lines_)
        if (Interactive_MechQuestionText* line = l.Get()) line->DisableBtn(val);
}

void Interactive_Mech::RightCallback() {
    if (!CanClick || session_.IsComplete()) return;
    DisableBtns(true);
    // A second wrong tap may have left a completion pending, which would cut this animation short.
    CancelInvoke("CompleteTheTemplate");
    EndHand();
    Interactive_MechQuestionText* right = interactive_MechQuestionTextRight.Get();
    // Switched off and on again so that the effect restarts even if it is already showing.
    right->setSpark(false);
    right->setSpark(true);
    GameObject* g = right->GetGameObject();
    session_.Keep(tween::Tween::Scale(g, {1.3f, 1.3f, 1.3f}, 0.2f).SetDelay(0.1f).SetEase(tween::Ease::InOutBack));
    Ref<Interactive_Mech> self(this);
    // Starts at 0.8 s, after the swell has ended at 0.3 s, so the two tweens do not fight over the
    // scale. The question completes when it ends, 1.0 s after the tap.
    session_.Keep(tween::Tween::Scale(g, {1.0f, 1.0f, 1.0f}, 0.2f)
                      .SetDelay(0.8f)
                      .SetEase(tween::Ease::InOutBack)
                      .SetOnComplete([self] {
                          if (Interactive_Mech* t = self.Get()) t->CompleteTheTemplate();
                      }));
    onCorrectAnswer.Invoke();
}

void Interactive_Mech::WrongCallback() {
    WrongCount += 1;
    WrongAnswer(WrongCount);
}

// The first wrong tap just reports the count. The second gives the hint and schedules the end but
// leaves the lines open, so the child can still tap the right one in the meantime.
void Interactive_Mech::WrongAnswer(int n) {
    if (!CanClick || session_.IsComplete()) return;
    DisableBtns(false);
    onWrongAnswer.Invoke(n);
    if (n == 2) {
        Invoke("PlaySpark", 0.7f);
        Invoke("CompleteTheTemplate", 3.0f);
        onHintShow.Invoke();
    } else if (n > 2) {
        // Replaces the 3 s timer from the second tap, which could otherwise end the question
        // before the solution has had its 2 s.
        CancelInvoke("CompleteTheTemplate");
        EndHand();
        correctAnswerHintVO.Invoke();
        DisableBtns(true);
        Invoke("CompleteTheTemplate", 2.0f);
    }
}

void Interactive_Mech::PlaySpark() {
    if (Interactive_MechQuestionText* right = interactive_MechQuestionTextRight.Get()) {
        right->setHintsSpark(false);
        right->setHintsSpark(true);
    }
}

void Interactive_Mech::CompleteTheTemplate() {
    // Both the right-answer tween and a timer can lead here; the first to arrive completes the
    // question and later ones return.
    if (session_.IsComplete()) return;
    // Nothing answers after the question is complete, also on the hint road where the lines still respond.
    CanClick = false;
    DisableBtns(true);
    // Clears all timers of this object, so neither the hand nor the spark appears after the end.
    CancelInvoke();
    EndHand();
    session_.Complete(*this);
}

void Interactive_Mech::ResetTemplate() {
    session_.Begin();
    // Timers of the old question would otherwise open taps, show the hand or complete the new one.
    CancelInvoke();
    CanClick = false;
    setUp_ = false;
    pressed_ = false;
    if (TovanaHoverHandHandler* h = tovanaHoverHandHandler.Get()) {
        h->EndHandAnimation();
        // The hand has timers and tweens of its own, which have to stop before it is hidden or
        // they could go on into the next question.
        h->CancelInvoke();
        tween::Tween::Cancel(h->GetGameObject());
        if (GameObject* shown = h->HandOB.Get()) tween::Tween::Cancel(shown);
        h->GetGameObject()->SetActive(false);
    }
    QuestionHeaderVal.clear();
    WrongCount = 0;
    interactive_MechQuestionTextRight = nullptr;
    // The old lines go at once, with what they had pending, so the next question starts from nothing.
    for (const Ref<Interactive_MechQuestionText>& l : lines_)
        if (Interactive_MechQuestionText* line = l.Get()) {
            // Stops the tweens first so that none is left running on an object about to be
            // destroyed.
            tween::Tween::Cancel(line->GetGameObject());
            Destroy(line->GetGameObject());
        }
    lines_.clear();
}

void Interactive_Mech::OnDestroy() { session_.CancelAll(); }
