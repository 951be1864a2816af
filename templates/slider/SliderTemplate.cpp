/*
 * Runs a question answered by releasing a slider over a row of number labels. SetupQuestion
 * validates the data, fills the chosen layout and creates a label object for each option, so
 * m_options and m_textobj match by index. A release is judged by the label under the handle: a
 * right one closes the question, an early wrong one sends the handle back and thins the row, and
 * the last one slides to the answer and closes. m_canClick gates the input handlers, and session_
 * keeps the tweens and timers. ResetTemplate must run before the next setup, because labels are
 * appended.
 */
#include "templates/slider/SliderTemplate.h"

#include "engine/core/Instantiate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using Tovana::Tween::Utility::TweenPanel;

namespace {
constexpr float kFade = 0.3f;
void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* x = t.Get()) x->SetText(s);
}
// Undoes what closing and fading leave behind, a scale and an alpha of zero, so that the object
// can be shown again.
void Restore(GameObject* g) {
    if (!g) return;
    g->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (CanvasGroup* cg = g->GetComponent<CanvasGroup>()) cg->SetAlpha(1.0f);
}
// Changes the width alone and writes the present height back.
void SetWidth(RectTransform* r, float w) {
    if (r) r->SetSizeDelta({w, r->GetSizeDelta().y});
}
}  // namespace

void SliderTemplate::Reflect(Reflector<SliderTemplate>& r) {
    r.Base<MonoBehaviour>();
    r.Field("lowerPanel", &SliderTemplate::lowerPanel);
    r.Field("bottomPanel", &SliderTemplate::bottomPanel);
    r.Field("sliderPanelRect", &SliderTemplate::sliderPanelRect);
    r.Field("m_sliderRect", &SliderTemplate::m_sliderRect);
    r.Field("m_slider", &SliderTemplate::m_slider);
    r.Field("m_sliderHandlePopup", &SliderTemplate::m_sliderHandlePopup);
    r.Field("m_sliderValueText", &SliderTemplate::m_sliderValueText);
    r.Field("m_sliderParticle", &SliderTemplate::m_sliderParticle);
    r.Field("m_textParent", &SliderTemplate::m_textParent);
    r.Field("m_textPrefab", &SliderTemplate::m_textPrefab);
    r.Field("sliderRectOriginal", &SliderTemplate::sliderRectOriginal);
    r.Field("bottomPanelRectOriginal", &SliderTemplate::bottomPanelRectOriginal);
    r.Field("type1Panel", &SliderTemplate::type1Panel);
    r.Field("type2Panel", &SliderTemplate::type2Panel);
    r.Field("type3Panel", &SliderTemplate::type3Panel);
    r.Field("type4Panel", &SliderTemplate::type4Panel);
    r.Field("type5Panel", &SliderTemplate::type5Panel);
    r.Field("type1Question", &SliderTemplate::type1Question);
    r.Field("type2TopText", &SliderTemplate::type2TopText);
    r.Field("type2LeftText", &SliderTemplate::type2LeftText);
    r.Field("type2RightText", &SliderTemplate::type2RightText);
    r.Field("type3LeftText", &SliderTemplate::type3LeftText);
    r.Field("type3RightText", &SliderTemplate::type3RightText);
    r.Field("type4Question", &SliderTemplate::type4Question);
    r.Field("type4FieldImg1", &SliderTemplate::type4FieldImg1);
    r.Field("type4FieldValue1", &SliderTemplate::type4FieldValue1);
    r.Field("type4FieldImg2", &SliderTemplate::type4FieldImg2);
    r.Field("type4FieldValue2", &SliderTemplate::type4FieldValue2);
    r.Field("type4FieldImg3", &SliderTemplate::type4FieldImg3);
    r.Field("type4FieldValue3", &SliderTemplate::type4FieldValue3);
    r.Field("type5leftHeading", &SliderTemplate::type5leftHeading);
    r.Field("type5rightHeading", &SliderTemplate::type5rightHeading);
    r.Field("maxWrongAttempt", &SliderTemplate::maxWrongAttempt);
    r.Method("OnSliderPointerDown", &SliderTemplate::OnSliderPointerDown);
    r.Method("OnSliderPointerUp", &SliderTemplate::OnSliderPointerUp);
    r.Method("OnSliderValueChange", &SliderTemplate::OnSliderValueChange);
    r.Method("SetSliderWholeNo", &SliderTemplate::SetSliderWholeNo);
    r.Method("SetSliderDataInvoke", &SliderTemplate::SetSliderDataInvoke);
    // Setup and the slider handlers dereference most of these without a null test. The layout
    // panels, their texts and the particle are left out because the code tests them before use.
    r.RequireField("lowerPanel", &SliderTemplate::lowerPanel);
    r.RequireField("bottomPanel", &SliderTemplate::bottomPanel);
    r.RequireField("m_slider", &SliderTemplate::m_slider);
    r.RequireField("m_sliderRect", &SliderTemplate::m_sliderRect);
    r.RequireField("sliderPanelRect", &SliderTemplate::sliderPanelRect);
    r.RequireField("m_textParent", &SliderTemplate::m_textParent);
    r.RequireField("m_textPrefab", &SliderTemplate::m_textPrefab);
    r.RequireField("m_sliderHandlePopup", &SliderTemplate::m_sliderHandlePopup);
    r.RequireField("m_sliderValueText", &SliderTemplate::m_sliderValueText);
}

void SliderTemplate::Awake() {
    // The listeners hold a reference instead of a bare this, so a slider that outlives the
    // template finds it gone and does nothing.
    Ref<SliderTemplate> self(this);
    if (Slider* s = m_slider.Get()) {
        s->GetOnValueChanged().AddListener([self](float) {
            if (SliderTemplate* t = self.Get()) t->OnSliderValueChange();
        });
        EventTrigger* trigger = s->GetGameObject()->GetComponent<EventTrigger>();
        // The trigger component is added when the slider's object does not carry one, since press
        // and release reach the template through it.
        if (!trigger) trigger = s->GetGameObject()->AddComponent<EventTrigger>();
        trigger->AddEntry(EventTriggerType::PointerDown, [self] {
            if (SliderTemplate* t = self.Get()) t->OnSliderPointerDown();
        });
        trigger->AddEntry(EventTriggerType::PointerUp, [self] {
            if (SliderTemplate* t = self.Get()) t->OnSliderPointerUp();
        });
    }
}

void SliderTemplate::OnDestroy() { session_.CancelAll(); }

// The layout's enum value is the array index, so the order here has to follow the enum. Type5
// yields null, and callers test for that.
GameObject* SliderTemplate::QuestionPanel() const {
    const Ref<GameObject>* panels[] = {&type1Panel, &type2Panel, &type3Panel, &type4Panel, nullptr};
    const Ref<GameObject>* p = panels[int(m_templateType)];
    return p ? p->Get() : nullptr;
}

// Rounds down to a label index. Whole numbers are switched off while the slider glides, so a value
// of 2.7 can occur and counts as label 2.
int SliderTemplate::HandlePosition() const { return int(std::floor(m_slider->GetValue())); }

void SliderTemplate::ShowBubble(bool shown) {
    GameObject* b = m_sliderHandlePopup.Get();
    if (!shown) {
        b->SetActive(false);
        return;
    }
    // A fade from a wrong answer may still be running and would hide the bubble when it ends.
    // Cancelling it first and then restoring scale and alpha makes the bubble fully visible.
    tween::Tween::Cancel(b);
    Restore(b);
    b->SetActive(true);
}

// An index outside the labels, or a label that is no whole number, counts as wrong.
bool SliderTemplate::IsRightValue(int index) const {
    if (index < 0 || index >= int(m_options.size())) return false;
    std::optional<int> v = TemplateSession::ParseInt(m_options[size_t(index)]);
    return v && *v == correctValue;
}

// Removes up to k wrong labels and keeps the first one, the handle's resting place. After an erase
// the next label moves into the gap and is stepped over, so the removals are spread out. With 0 1
// 2 3 4, answer 3 and k = 2, it drops 1, passes 2 and 3, then drops 4, leaving 0 2 3. It can
// remove fewer than k: 0 1 2 3 with answer 1 loses just the 2.
std::vector<std::string> SliderTemplate::Thin(std::vector<std::string> labels, int answer, int k) {
    int removed = 0;
    for (size_t pos = 1; pos < labels.size(); ++pos) {
        std::optional<int> v = TemplateSession::ParseInt(labels[pos]);
        if ((v && *v == answer) || removed >= k) continue;
        labels.erase(labels.begin() + long(pos));
        ++removed;
    }
    return labels;
}

void SliderTemplate::SetupQuestion(QuestionDataJson question) {
    // Panels are hidden before the checks, so an unfit question leaves no layout on screen.
    for (const Ref<GameObject>* p : {&type1Panel, &type2Panel, &type3Panel, &type4Panel, &type5Panel})
        if (GameObject* g = p->Get()) g->SetActive(false);
    if (GameObject* fx = m_sliderParticle.Get()) fx->SetActive(false);
    std::optional<TemplateType> type = ParseTemplateType(question.SdkSubTemplateIndentifier);
    if (!type) return session_.Unfit(this, *this, question, "sub-layout \"" + question.SdkSubTemplateIndentifier + "\" is no layout name");
    m_templateType = *type;
    // The least number of rows for each layout, in enum order. It protects the fixed indexes in
    // the switch below: Type4 reads up to q[3] and so needs four, while Type5 reads none.
    static constexpr size_t kRows[5] = {1, 2, 1, 4, 0};
    if (question.QuestionData.size() < kRows[int(m_templateType)])
        return session_.Unfit(this, *this, question, "too few QuestionData rows for " + question.SdkSubTemplateIndentifier);
    if (question.OptionData.empty()) return session_.Unfit(this, *this, question, "no options");
    std::vector<std::string> labels = TemplateSession::Split(question.OptionData.front().Text1);
    // The first label is the resting place, so an answer needs a second one. Two labels also keep
    // the spacing in SetSliderData from dividing by zero.
    if (labels.size() < 2) return session_.Unfit(this, *this, question, "fewer than two labels");
    std::optional<int> answer = TemplateSession::ParseInt(question.CorrectAnswer);
    if (!answer) return session_.Unfit(this, *this, question, "CorrectAnswer \"" + question.CorrectAnswer + "\" is no whole number");
    // Stored only after the last check, so a refused question leaves the option list as it was.
    m_options = std::move(labels);

    const std::vector<::QuestionData>& q = question.QuestionData;
    float delay = 0.0f;
    switch (m_templateType) {
        case TemplateType::Type1: SetText(type1Question, q[0].Text1); delay = 1.5f; break;
        case TemplateType::Type2:
            SetText(type2TopText, q[0].Text1);
            SetText(type2LeftText, q[1].Text1);
            SetText(type2RightText, q[1].Text2);
            delay = 3.0f;
            break;
        case TemplateType::Type3:
            SetText(type3LeftText, q[0].Text1);
            SetText(type3RightText, q[0].Text2);
            delay = 3.0f;
            break;
        case TemplateType::Type4:
            SetText(type4Question, q[0].Text1);
            SetText(type4FieldImg1, q[1].Text1);
            SetText(type4FieldValue1, q[1].Text2);
            SetText(type4FieldImg2, q[2].Text1);
            SetText(type4FieldValue2, q[2].Text2);
            SetText(type4FieldImg3, q[3].Text1);
            SetText(type4FieldValue3, q[3].Text2);
            delay = 5.0f;
            break;
        case TemplateType::Type5: break;
    }
    if (GameObject* panel = QuestionPanel()) {
        Restore(panel);
        panel->SetActive(true);
    }
    Restore(bottomPanel->GetGameObject());
    // The answer row waits longer for layouts with more text, from 1.5 seconds for Type1 to 5 for
    // Type4.
    bottomPanel->showDelay = delay;
    correctValue = *answer;
    wrongAttempts = 0;
    // Labels are appended, so the list must be empty here for index i to name both the option and
    // its object.
    for (size_t i = 0; i < m_options.size(); ++i) {
        GameObject* label = Instantiate(m_textPrefab.Get(), m_textParent.Get());
        label->SetName("Label" + std::to_string(i));
        label->SetActive(true);
        m_textobj.push_back(label);
    }
    // Position 0 is where the handle rests and is not judged as an answer, so its label is made
    // fully transparent but keeps its place in the row.
    if (Text* first = m_textobj.front()->GetComponent<Text>()) first->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    SetSliderWholeNo();
    SetSliderData(m_options);
    // Until this point the handlers ignore the slider, so changes to its range during setup cannot
    // open the bubble.
    m_canClick = true;
    lowerPanel->SetActive(true);
    totalCorrectOptions.Invoke(totalCorrectoptions);
    isPointerUp = false;
}

// Spreads the labels evenly and centres them on zero. With a width of 800 and five labels the step
// is 200, which gives -400, -200, 0, 200 and 400. The slider runs from 0 to 4, so its value is the
// label index.
void SliderTemplate::SetSliderData(const std::vector<std::string>& list) {
    const int n = int(list.size());
    if (n < 2) return;
    const float w = m_sliderRect->GetSizeDelta().x;
    m_slider->SetMinValue(0.0f);
    m_slider->SetMaxValue(float(n - 1));
    for (int i = 0; i < int(m_textobj.size()); ++i) {
        GameObject* label = m_textobj[size_t(i)].Get();
        if (!label) continue;
        if (i < n) {
            if (Text* t = label->GetComponent<Text>()) t->SetText(list[size_t(i)]);
            label->GetTransform()->SetLocalPosition({w / float(n - 1) * float(i) - w / 2.0f, 10.0f, 0.0f});
        } else {
            // After thinning there are more label objects than options; the surplus is hidden here
            // and destroyed in ResetTemplate.
            label->SetActive(false);
        }
    }
}

// Makes the handle snap to labels again after a glide, for which the setting has to be off.
void SliderTemplate::SetSliderWholeNo() { m_slider->SetWholeNumbers(true); }

void SliderTemplate::OnSliderPointerDown() {
    // Reported before the gate, so presses made while the slider is closed to answers are recorded
    // too.
    TemplateSession::Analytics("QuestionScreen_Slide_Start");
    // A press at the resting place shows no bubble; it appears once the value changes.
    if (!m_canClick || HandlePosition() == 0) return;
    isPointerUp = false;
    ShowBubble(true);
    const int pos = HandlePosition();
    if (pos < int(m_options.size())) SetText(m_sliderValueText, m_options[size_t(pos)]);
}

void SliderTemplate::OnSliderValueChange() {
    if (!m_canClick) return;
    const int pos = HandlePosition();
    // Tweens that move the slider come through here as well. After a release isPointerUp is set,
    // which keeps the bubble from reopening while the handle glides back.
    if (!m_sliderHandlePopup->IsActiveSelf() && !isPointerUp) ShowBubble(true);
    if (pos == 0) {
        ShowBubble(false);
        // Arriving at 0 ends the glide back, so the flag is cleared and the next drag may show the
        // bubble again.
        isPointerUp = false;
    }
    if (pos < int(m_options.size())) SetText(m_sliderValueText, m_options[size_t(pos)]);
}

void SliderTemplate::OnSliderPointerUp() {
    TemplateSession::Analytics("QuestionScreen_Slide_End");
    if (!m_canClick) return;
    const int pos = HandlePosition();
    // While a thinned row is laid out again the slider may still reach past the labels: that is a release
    // at 0.
    if (m_slider->GetValue() == m_slider->GetMinValue() || pos >= int(m_options.size())) {
        ShowBubble(false);
        return;
    }
    // Set before judging, because a wrong answer starts the glide that OnSliderValueChange must
    // tell apart from a drag.
    isPointerUp = true;
    if (IsRightValue(pos)) {
        RightAnswer(pos);
    } else {
        WrongAnswer(pos);
    }
}

// Shrinks and fades the layout panel and the answer row together after the delay, then completes
// the session. With a delay of 2 seconds completion comes at 2.3. When ids is given it is filled
// in the order panel scale, panel fade, row scale, row fade.
void SliderTemplate::CloseAfter(float delay, std::optional<tween::TweenId>* ids[4]) {
    GameObject* panel = QuestionPanel();
    GameObject* bottom = bottomPanel->GetGameObject();
    Ref<SliderTemplate> self(this);
    int slot = 0;
    for (GameObject* g : {panel, bottom}) {
        if (!g) {
            // A layout without a panel still uses up its two slots, so the row's tweens land in
            // slots 2 and 3 either way.
            slot += 2;
            continue;
        }
        tween::TweenId s = session_.Keep(tween::Tween::Scale(g, {0.0f, 0.0f, 0.0f}, kFade).SetDelay(delay));
        if (ids) *ids[slot] = s;
        ++slot;
        CanvasGroup* cg = g->GetComponent<CanvasGroup>();
        // An object without a canvas group gets an empty call that ends at the same moment, so
        // there is still something to carry the completion.
        tween::TweenHandle fade = cg ? tween::Tween::Alpha(cg, 0.0f, kFade).SetDelay(delay)
                                     : tween::Tween::DelayedCall(g, delay + kFade, [] {});
        // Completion hangs on the answer row because the layout panel may be missing, and hanging
        // it on both would complete the session twice.
        if (g == bottom)
            fade.SetOnComplete([self] {
                if (SliderTemplate* t = self.Get()) t->session_.Complete(*t);
            });
        tween::TweenId f = session_.Keep(fade);
        if (ids) *ids[slot] = f;
        ++slot;
    }
}

void SliderTemplate::RightAnswer(int) {
    if (!m_canClick || session_.IsComplete()) return;
    session_.Keep(tween::Tween::Scale(m_sliderHandlePopup.Get(), {1.2f, 1.2f, 1.2f}, 0.1f));
    if (GameObject* fx = m_sliderParticle.Get()) fx->SetActive(true);
    // Closes the input, so a further release during the two seconds before closing is not judged.
    m_canClick = false;
    for (auto* id : {&tweenId1, &tweenId2, &tweenId3, &tweenId4, &tweenId5})
        if (*id) tween::Tween::Cancel(**id);
    CloseAfter(2.0f, nullptr);
    onCorrectAnswer.Invoke();
}

// Handles a wrong release in one of two ways. Below maxWrongAttempt the handle goes home and the
// row is thinned for another try; from that count on the answer is shown and the question closes.
void SliderTemplate::WrongAnswer(int) {
    if (!m_canClick || session_.IsComplete()) return;
    ++wrongAttempts;
    Ref<SliderTemplate> self(this);
    GameObject* bubble = m_sliderHandlePopup.Get();
    Slider* slider = m_slider.Get();
    if (wrongAttempts < maxWrongAttempt) {
        const int n = int(m_options.size());
        // Never below two labels: the resting place and one to answer with.
        const int k = std::min(n / 2, n - 2);
        const float w = m_sliderRect->GetSizeDelta().x;
        const float p = sliderPanelRect->GetSizeDelta().x;
        session_.Keep(tween::Tween::Scale(bubble, {1.1f, 1.1f, 1.1f}, 0.3f));
        if (CanvasGroup* cg = bubble->GetComponent<CanvasGroup>()) {
            // The fade starts from full alpha, and the bubble is hidden at its end so that
            // OnSliderValueChange can see it as closed.
            cg->SetAlpha(1.0f);
            Ref<GameObject> b(bubble);
            session_.Keep(tween::Tween::Alpha(cg, 0.0f, 0.3f).SetOnComplete([b] {
                if (GameObject* g = b.Get()) g->SetActive(false);
            }));
        }
        // With whole numbers on, the handle would jump from label to label instead of gliding.
        slider->SetWholeNumbers(false);
        Ref<Slider> s(slider);
        // Runs from 0.5 to 0.8 seconds, so the handle is home well before the row starts to change
        // at 2.0.
        session_.Keep(tween::Tween::Value(this, slider->GetValue(), 0.0f, 0.3f, [s](float v) {
                          if (Slider* x = s.Get()) x->SetValue(v);
                      }).SetDelay(0.5f).SetEase(tween::Ease::OutBack));
        if (k > 0) {
            // The track shrinks to k/n of its width: 800 with n = 5 and k = 2 becomes 320. The
            // panel around it shrinks by the same share plus a fixed 150, so 900 becomes 510.
            const float w2 = w * float(k) / float(n);
            Ref<RectTransform> sr = m_sliderRect, pr = sliderPanelRect;
            session_.Keep(tween::Tween::Value(this, w, w2, 0.5f, [sr](float v) { SetWidth(sr.Get(), v); })
                              .SetDelay(2.0f).SetEase(tween::Ease::OutBack));
            session_.Keep(tween::Tween::Value(this, p, p * float(k) / float(n) + 150.0f, 0.5f, [pr](float v) {
                              SetWidth(pr.Get(), v);
                          }).SetDelay(2.0f).SetEase(tween::Ease::OutBack));
            // The options shrink at once, while the slider keeps its old range until SetSliderData
            // runs at 2.5 seconds. In between a position can lie past the last label, so the
            // handlers check it against m_options.
            m_options = Thin(m_options, correctValue, k);
            const int m = int(m_options.size());
            for (int b = 0; b < int(m_textobj.size()); ++b) {
                GameObject* label = m_textobj[size_t(b)].Get();
                if (!label || !label->IsActiveSelf()) continue;
                Text* t = label->GetComponent<Text>();
                if (b < m) {
                    if (t) t->SetText(m_options[size_t(b)]);
                    const Vector3 at = label->GetTransform()->GetLocalPosition();
                    // Same spacing as in SetSliderData, for the new width: 320 with three labels
                    // gives -160, 0 and 160. At least two labels remain, so the divisor is not
                    // zero.
                    const float x = w2 / float(m - 1) * float(b) - w2 / 2.0f;
                    Ref<GameObject> l(label);
                    session_.Keep(tween::Tween::Value(this, at.x, x, 0.5f, [l](float v) {
                                      if (GameObject* g = l.Get()) g->GetTransform()->SetLocalPosition({v, 10.0f, 0.0f});
                                  }).SetDelay(2.0f).SetEase(tween::Ease::OutBack));
                } else if (t) {
                    // Surplus labels fade out from 1.0 to 1.5 seconds, before the remaining ones
                    // start to move.
                    t->SetColor(Color::white());
                    session_.Keep(tween::Tween::Alpha(t, 0.0f, 0.5f).SetDelay(1.0f).SetEase(tween::Ease::OutBack));
                }
            }
        }
        // Timed for the end of the half-second layout tweens that start at 2.0. It sets the new
        // slider range, the final label positions and hides the faded labels.
        session_.After(this, 2.5f, [self] {
            if (SliderTemplate* t = self.Get()) t->SetSliderDataInvoke();
        });
        // Snapping returns a moment after the new range is in place.
        session_.After(this, 2.6f, [self] {
            if (SliderTemplate* t = self.Get()) t->SetSliderWholeNo();
        });
    } else {
        onHintShow.Invoke();
        // Stays -1 when no label equals the answer; the slide is then left out, but the question
        // still closes. If several labels equal it, the last one is shown.
        int r = -1;
        for (int b = 0; b < int(m_options.size()); ++b) {
            if (IsRightValue(b)) {
                r = b;
            } else if (b < int(m_textobj.size())) {
                if (GameObject* l = m_textobj[size_t(b)].Get()) l->SetActive(false);
            }
        }
        if (r >= 0) {
            slider->SetWholeNumbers(false);
            Ref<Slider> s(slider);
            // Glides to the right label between 1.0 and 1.5 seconds.
            tweenId1 = session_.Keep(tween::Tween::Value(this, slider->GetValue(), float(r), 0.5f, [s](float v) {
                                         if (Slider* x = s.Get()) x->SetValue(v);
                                     })
                                         .SetDelay(1.0f)
                                         .SetEase(tween::Ease::OutBack)
                                         .SetOnComplete([self] {
                                             SliderTemplate* t = self.Get();
                                             if (!t) return;
                                             // Input is closed by now, so OnSliderValueChange does
                                             // nothing during the glide. The bubble and its text
                                             // therefore have to be set here.
                                             t->ShowBubble(true);
                                             const int pos = t->HandlePosition();
                                             if (pos >= 0 && pos < int(t->m_options.size()))
                                                 SetText(t->m_sliderValueText, t->m_options[size_t(pos)]);
                                         }));
        }
        m_canClick = false;
        std::optional<tween::TweenId>* ids[4] = {&tweenId2, &tweenId3, &tweenId4, &tweenId5};
        // Closing begins at 4 seconds, which leaves about 2.5 to look at the answer after the
        // handle arrives.
        CloseAfter(4.0f, ids);
        session_.Keep(tween::Tween::Scale(bubble, {1.1f, 1.1f, 1.1f}, 0.1f));
        correctAnswerHintVO.Invoke();
    }
    // Raised on both paths, with a count that includes this attempt.
    onWrongAnswer.Invoke(wrongAttempts);
}

void SliderTemplate::ResetTemplate() {
    session_.Begin();
    m_canClick = false;
    if (GameObject* b = m_sliderHandlePopup.Get()) {
        // A pulse or fade still running would act on the bubble after it has been hidden and
        // reused.
        tween::Tween::Cancel(b);
        b->SetActive(false);
    }
    for (const Ref<GameObject>* p : {&type1Panel, &type2Panel, &type3Panel, &type4Panel, &type5Panel})
        if (GameObject* g = p->Get()) g->SetActive(false);
    for (const Ref<Text>* h : {&type5leftHeading, &type5rightHeading})
        if (Text* t = h->Get()) t->GetGameObject()->SetActive(false);
    m_options.clear();
    // The label objects are created anew for each question, so the old ones are destroyed before
    // the list lets go of them.
    for (const Ref<GameObject>& l : m_textobj)
        if (GameObject* g = l.Get()) Destroy(g);
    m_textobj.clear();
    for (auto* id : {&tweenId1, &tweenId2, &tweenId3, &tweenId4, &tweenId5}) id->reset();
    // Moves the handle home without calling OnSliderValueChange.
    if (Slider* s = m_slider.Get()) s->SetValueWithoutNotify(0.0f);
    // Thinning narrows both widths, so they return to the stored originals; otherwise each
    // question would start from the last one's narrowed row.
    SetWidth(m_sliderRect.Get(), sliderRectOriginal.x);
    SetWidth(sliderPanelRect.Get(), bottomPanelRectOriginal.x);
    if (GameObject* l = lowerPanel.Get()) {
        Restore(l);
        l->SetActive(false);
    }
    // Stops closing tweens that may still run on the answer row and the last layout panel. Their
    // scale and alpha are restored in SetupQuestion, when they are shown again.
    if (TweenPanel* b = bottomPanel.Get()) tween::Tween::Cancel(b->GetGameObject());
    if (GameObject* panel = QuestionPanel()) tween::Tween::Cancel(panel);
}
