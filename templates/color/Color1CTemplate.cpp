/*
 * Runs a question in which the player must colour a given number of items, whichever they are.
 * SetupQuestion validates the data, stores the wanted count as the sole entry of rightIndex and
 * wires each used slot to TapButtons. A tap colours a slot and raises totalcorrectAnswered;
 * FixedUpdate passes a matching count to RightAnswer after a pause, while a count that is too high
 * goes straight from the tap to WrongAnswer. can_Click is the shared gate: both judgements clear
 * it, and Reset opens it again for a second try.
 */
#include "templates/color/Color1CTemplate.h"

#include "templates/color/ColourText.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <cmath>

using namespace engine;
using Tovana::Tween::Utility::TweenButton;
using Tovana::Tween::Utility::TweenPanel;

namespace {
constexpr float kIdleHintSeconds = 10.0f;
constexpr float kHintAfterWrongSeconds = 1.0f;
constexpr float kAutoColourSeconds = 2.0f;
constexpr float kHintVoiceOverSeconds = 2.5f;
}  // namespace

void Color1CTemplate::Reflect(Reflector<Color1CTemplate>& r) {
    r.Base<ColourPenTemplate>();
    r.Field("timeIntervalToCheckCorrectAnswer", &Color1CTemplate::timeIntervalToCheckCorrectAnswer);
    r.Method("TapButtons", &Color1CTemplate::TapButtons);
    r.Method("CallCorrectAnswer", &Color1CTemplate::CallCorrectAnswer);
}

std::string Color1CTemplate::Coloured(const std::string& plain, const std::string& code) const {
    return ColourText::CountColoured(plain, code);
}

// Reads isCorrect as "this slot is coloured at present", not as "this slot is a right answer". An
// index outside the slots counts as uncoloured.
bool Color1CTemplate::Coloured(int i) const {
    return i >= 0 && i < int(options.size()) && options[size_t(i)].m_tweenButton->isCorrect;
}

// The delay lets two calls in a row form a pulse: TapButtons grows the item to 1.1 during the
// first 0.3 s, then a second tween delayed by 0.3 s brings it back to 1.0.
void Color1CTemplate::ScaleItem(int i, float to, float seconds, float delay, std::function<void()> done) {
    GameObject* g = options[size_t(i)].m_buttonObject.Get();
    tween::TweenHandle h = tween::Tween::Scale(g, {to, to, to}, seconds).SetDelay(delay).SetEase(tween::Ease::InOutBack);
    if (done) h.SetOnComplete(std::move(done));
    session_.Keep(h);
}

void Color1CTemplate::SetupQuestion(QuestionDataJson dataJson) {
    isQuestionAnsweredCorrectly = false;
    std::string why;
    const std::optional<int> count = TemplateSession::ParseInt(dataJson.CorrectAnswer);
    if (dataJson.OptionData.empty() || dataJson.OptionData.size() > options.size())
        why = std::to_string(dataJson.OptionData.size()) + " items for " + std::to_string(options.size()) + " slots";
    // The first reason found is kept. The count check comes last and also covers a missing number,
    // so `*count` can be read further down. With 4 items, "4" passes and "5" is unfit.
    if (why.empty()) why = PensUnfit(dataJson);
    if (why.empty() && (!count || *count < 1 || *count > int(dataJson.OptionData.size())))
        why = "count to colour \"" + dataJson.CorrectAnswer + "\" is no whole number from 1 to " +
              std::to_string(dataJson.OptionData.size());
    if (!why.empty()) {
        session_.Unfit(this, *this, dataJson, why);
        return;
    }
    FillPens(dataJson);
    // Holds the count to colour, not a slot index; CountToColour reads it back from the front.
    rightIndex = {*count};
    totalOptions = int(dataJson.OptionData.size());
    Ref<Color1CTemplate> self(this);
    for (int i = 0; i < int(options.size()); ++i) {
        OptionData& o = options[size_t(i)];
        if (i < totalOptions) {
            o.m_buttonText->SetText(dataJson.OptionData[size_t(i)].Text1);
            o.m_button->GetOnClick().AddListener([self, i] {
                if (Color1CTemplate* t = self.Get()) t->TapButtons(i);
            });
        } else {
            o.m_tweenButton->DisableButton();
            o.m_buttonObject->SetActive(false);
        }
    }
    if (GameObject* l = lowerPanel.Get()) l->SetActive(true);
    session_.After(this, 1.0f, [self] {
        if (Color1CTemplate* t = self.Get()) t->CloseButtonPanel();
    });
    can_Click = true;
    thresholdTimeforHint = kIdleHintSeconds;
    // One right answer is announced whatever the count, because the colouring is judged as a
    // whole.
    totalCorrectOptions.Invoke(1);
}

// Restarts the attempt, not the question: totalWrongAnswered and canChooseColor stay as they are,
// so after a first wrong answer the pen remains locked and the next mistake counts as the second.
void Color1CTemplate::Reset() {
    for (OptionData& o : options)
        if (TweenButton* b = o.m_tweenButton.Get()) b->isCorrect = false;
    totalcorrectAnswered = 0;
    hintTime = hintTimeSec = 0.0f;
    startTimer = true;
    showHint = false;
    can_Click = true;
}

void Color1CTemplate::ResetTemplate() {
    Reset();
    canChooseColor = true;
    totalWrongAnswered = 0;
    isQuestionAnsweredCorrectly = false;
    ResetCommon();
    ResetPens();
    for (std::optional<tween::TweenId>* id : {&tweenId1, &tweenId2, &tweenId3, &tweenId4}) id->reset();
    closebutton = 0;
    for (OptionData& o : options) {
        if (o.m_tweenButton->deactivated) continue;
        // Staggers the slots still in use by half a second: 0.2, 0.7, 1.2 and so on.
        o.m_tweenPanel->showDelay = float(closebutton) * 0.5f + 0.2f;
        ++closebutton;
    }
}

void Color1CTemplate::FixedUpdate() {
    const float dt = Time::GetFixedDeltaTime();
    if (startTimer) {
        hintTime += dt;
        // Wraps every minute, so a hint threshold of 60 or more would never be reached.
        hintTimeSec = std::fmod(hintTime, 60.0f);
    }
    if (hintTimeSec >= thresholdTimeforHint && !showHint) ShowHint();
    if (!rightIndex.empty()) {
        tappedTime += dt;
        // tappedTime also runs before the first tap, but the count is then 0 and the wanted count
        // is at least 1, so nothing is judged. The pause leaves the player time to colour one item
        // too many.
        if (totalcorrectAnswered == CountToColour() && can_Click && tappedTime > timeIntervalToCheckCorrectAnswer)
            RightAnswer(0);
    }
}

void Color1CTemplate::ShowHint() {
    // Leaves showHint false when it returns here, so FixedUpdate tries again on a later step while
    // the idle time is still past the threshold.
    if (rightIndex.empty() || !can_Click) return;
    showHint = true;
    // Sparkles as many uncoloured slots as are still needed, in slot order. With 3 wanted and slot
    // 0 coloured, n is 2 and slots 1 and 2 sparkle.
    int n = CountToColour() - totalcorrectAnswered;
    for (int i = 0; i < totalOptions && i < int(options.size()) && n > 0; ++i) {
        if (Coloured(i)) continue;
        options[size_t(i)].m_tweenButton->HintSpark(true);
        --n;
    }
}

void Color1CTemplate::TapButtons(int index) {
    // Once the count is judged, taps colour nothing more.
    if (!can_Click || session_.IsComplete()) return;
    if (index < 0 || index >= totalOptions || index >= int(options.size())) return;
    if (Coloured(index) || selectedColorIndex < 0) return;
    TemplateSession::Analytics("QuestionScreen_Coloring_End");
    canChooseColor = false;
    ColourSlot(index);
    OptionData& o = options[size_t(index)];
    o.m_tweenButton->isCorrect = true;
    ScaleItem(index, 1.1f, 0.3f, 0.0f);
    ScaleItem(index, 1.0f, 0.3f, 0.3f);
    ++totalcorrectAnswered;
    if (showHint) o.m_tweenButton->HintSpark(false);
    if (totalcorrectAnswered > CountToColour()) WrongAnswer(0);
    // Only an accepted tap restarts the quiet time; a tap on a coloured item returns earlier and
    // does not postpone the judgement.
    tappedTime = 0.0f;
}

void Color1CTemplate::RightAnswer(int) {
    if (!can_Click || selectedColorIndex < 0 || session_.IsComplete()) return;
    can_Click = false;
    isQuestionAnsweredCorrectly = true;
    startTimer = false;
    totalcorrectAnswered = 0;
    for (OptionData& o : options) {
        o.m_tweenButton->HintSpark(false);
        if (!o.m_tweenButton->isCorrect) continue;
        o.m_tweenPanel->ScaleUp(false);
        o.m_tweenButton->Spark();
    }
    // CloseSlots and ClosePens both advance closebutton, so it must start at 0 and be read after
    // them. Four open slots and three pens make 7, and the answer area starts to shrink after 7 *
    // 0.5 + 1 = 4.5 s.
    closebutton = 0;
    CloseSlots(1.0f);
    ClosePens(0.5f);
    for (std::optional<tween::TweenId>* id : {&tweenId1, &tweenId2, &tweenId3, &tweenId4})
        if (*id) tween::Tween::Cancel(**id);
    ShrinkAnswerArea(float(closebutton) * 0.5f + 1.0f);
    showHint = false;
    onCorrectAnswer.Invoke();
}

void Color1CTemplate::WrongAnswer(int) {
    if (!can_Click || session_.IsComplete()) return;
    can_Click = false;
    Ref<Color1CTemplate> self(this);
    // Must run before Reset below, which clears the isCorrect flags that tell which slots to shake
    // and uncolour.
    for (int i = 0; i < int(options.size()); ++i) {
        if (!Coloured(i)) continue;
        ScaleItem(i, 0.9f, 0.3f, 0.0f, [self, i] {
            if (Color1CTemplate* t = self.Get()) t->UncolourSlot(i);
        });
        ScaleItem(i, 1.0f, 0.3f, 0.3f);
    }
    ++totalWrongAnswered;
    if (totalWrongAnswered == 1) {
        Reset();
        session_.After(this, kHintAfterWrongSeconds, [self] {
            if (Color1CTemplate* t = self.Get()) t->ShowHint();
        });
    } else if (totalWrongAnswered == 2) {
        onHintShow.Invoke();
        totalcorrectAnswered = 0;
        // can_Click stays false on this path, so FixedUpdate does not judge the colours set here.
        // The 2 s wait puts them after the shake above, whose end at 0.3 s restores the plain
        // text.
        for (int i = 0; i < CountToColour() && i < int(options.size()); ++i) {
            options[size_t(i)].m_tweenButton->isCorrect = true;
            tweenId1 = session_.After(this, kAutoColourSeconds, [self, i] {
                Color1CTemplate* t = self.Get();
                if (!t) return;
                t->ColourSlot(i);
                t->ScaleItem(i, 1.2f, 0.5f, 0.0f);
            });
        }
        closebutton = 0;
        CloseSlots(4.0f);
        ClosePens(2.5f);
        showHint = false;
        ShrinkAnswerArea(float(closebutton) * 0.5f + 2.5f, &tweenId2, &tweenId3);
        tweenId4 = session_.After(this, kHintVoiceOverSeconds, [self] {
            if (Color1CTemplate* t = self.Get()) t->correctAnswerHintVO.Invoke();
        });
    }
    onWrongAnswer.Invoke(totalWrongAnswered);
}

void Color1CTemplate::Reward() { Debug::LogError("Color1CTemplate: Reward is not implemented"); }
