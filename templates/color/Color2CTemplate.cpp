/*
 * Runs a question in which particular options must be coloured with the chosen pen. RightAnswer
 * keeps the colour and counts the option, while WrongAnswer shows it briefly and restores the
 * text. Colouring the last right option closes the question; otherwise the second wrong answer
 * starts timers that end in CallAutoAnswer. Both endings clear can_Click, set
 * isQuestionAnsweredCorrectly and leave completion to ShrinkAnswerArea.
 */
#include "templates/color/Color2CTemplate.h"

#include "templates/color/ColourText.h"

#include "engine/core/Debug.h"

using namespace engine;
using Tovana::Tween::Utility::TweenButton;
using Tovana::Tween::Utility::TweenPanel;

namespace {
constexpr float kHintSparkSeconds = 1.5f;
constexpr float kVoiceOverSeconds = 5.0f;
constexpr float kAutoAnswerSeconds = 7.0f;
}  // namespace

void Color2CTemplate::Reflect(Reflector<Color2CTemplate>& r) {
    r.Base<ColourPenTemplate>();
    r.Method("CallAutoAnswer", &Color2CTemplate::CallAutoAnswer);
}

std::string Color2CTemplate::Coloured(const std::string& plain, const std::string& code) const {
    return ColourText::PickColoured(plain, code);
}

void Color2CTemplate::SetupQuestion(QuestionDataJson dataJson) {
    // Checked before FillPens, which reads one pen entry per pen without testing the range.
    if (const std::string why = PensUnfit(dataJson); !why.empty()) {
        session_.Unfit(this, *this, dataJson, why);
        return;
    }
    if (!FillOptions(dataJson)) return;
    FillPens(dataJson);
    // Sized by slots, not by right options, because RightAnswer indexes it with the slot number.
    coloured_.assign(options.size(), false);
    BindListeners();
    if (GameObject* l = lowerPanel.Get()) l->SetActive(true);
    session_.After(this, 1.0f, [self = Ref<Color2CTemplate>(this)] {
        if (Color2CTemplate* t = self.Get()) t->CloseButtonPanel();
    });
    can_Click = true;
    totalCorrectOptions.Invoke(int(rightIndex.size()));
}

void Color2CTemplate::ResetTemplate() {
    ResetCommon();
    ResetPens();
    can_Click = true;
    coloured_.assign(options.size(), false);
    lastWrong_ = -1;
    ButtonText.clear();
    // Forgets the ids without cancelling anything, so that WrongAnswer and RightAnswer do not act
    // on tweens of an earlier question.
    for (std::optional<tween::TweenId>* id : {&tweenId1, &tweenId2, &tweenId3}) id->reset();
}

// `index` is a position in rightIndex, whereas WrongAnswer takes a slot number. With rightIndex
// {1, 3}, index 1 colours slot 3.
void Color2CTemplate::RightAnswer(int index) {
    if (!can_Click || selectedColorIndex < 0 || session_.IsComplete()) return;
    if (index < 0 || index >= int(rightIndex.size())) return;
    const int s = rightIndex[size_t(index)];
    if (coloured_[size_t(s)]) return;  // a right option counts once
    TemplateSession::Analytics("QuestionScreen_Coloring_End");
    ColourSlot(s);
    coloured_[size_t(s)] = true;
    OptionData& slot = options[size_t(s)];
    slot.m_tweenPanel->ScaleUp(true);
    slot.m_tweenButton->HintSpark(false);
    ++totalcorrectAnswered;
    if (totalcorrectAnswered == int(rightIndex.size())) {
        can_Click = false;
        isQuestionAnsweredCorrectly = true;
        session_.After(this, 0.3f, [self = Ref<Color2CTemplate>(this)] {
            if (Color2CTemplate* t = self.Get())
                for (int r : t->rightIndex) t->options[size_t(r)].m_tweenButton->Spark();
        });
        // The closing count restarts here, and the delay below is read from it after slots and
        // pens have added to it. Four open slots and two pens give 6 * 0.5 + 1 = 4 s.
        closebutton = 0;
        for (int i = 0; i < int(options.size()); ++i)
            if (!IsRightIndex(i)) options[size_t(i)].m_tweenPanel->ScaleDown(false, 0.0f);
        CloseSlots(1.0f);
        ClosePens(0.5f);
        // Stops the pending automatic answer and voice-over. tweenId2 is left out, so a shake
        // still running can finish and give the wrong option its plain text back.
        for (std::optional<tween::TweenId>* id : {&tweenId1, &tweenId3})
            if (*id) tween::Tween::Cancel(**id);
        ShrinkAnswerArea(float(closebutton) * 0.5f + 1.0f);
    }
    // Fires for each right option newly coloured, not just for the one that ends the question.
    onCorrectAnswer.Invoke();
}

void Color2CTemplate::WrongAnswer(int index) {
    if (!can_Click || selectedColorIndex < 0 || session_.IsComplete()) return;
    if (index < 0 || index >= totalOptions || index >= int(options.size()) || IsRightIndex(index)) return;
    OptionData& slot = options[size_t(index)];
    GameObject* g = slot.m_buttonObject.Get();
    if (animateLayout) {
        Ref<TweenPanel> panel = slot.m_tweenPanel;
        session_.After(this, 0.5f, [panel] {
            if (TweenPanel* p = panel.Get()) p->CloseDisable();
        });
        for (int j = 0; j < int(options.size()); ++j)
            if (j != index) options[size_t(j)].m_tweenButton->Follow(0);
    } else {
        session_.Keep(tween::Tween::Scale(g, {1.0f, 1.0f, 1.0f}, 0.5f).SetDelay(0.5f).SetEase(tween::Ease::InOutBack));
    }
    // A shake still running belongs to the previous wrong option: it gets its own text back now.
    if (tweenId2 && tween::Tween::IsTweening(*tweenId2)) {
        tween::Tween::Cancel(*tweenId2);
        // Needed because the cancelled tween's completion would have restored the text. It must
        // come before lastWrong_ is overwritten, or the earlier option would keep its colour.
        UncolourSlot(lastWrong_);
    }
    ButtonText = PlainText(index);
    lastWrong_ = index;
    ColourSlot(index);
    Ref<Color2CTemplate> self(this);
    tweenId2 = session_.Keep(tween::Tween::Scale(g, {0.9f, 0.9f, 0.9f}, 0.3f)
                                 .SetEase(tween::Ease::InOutBack)
                                 .SetOnComplete([self, index] {
                                     if (Color2CTemplate* t = self.Get()) t->UncolourSlot(index);
                                 }));
    ++totalWrongAnswered;
    // Tests for exactly 2, so further wrong taps do not start the timers again. can_Click stays
    // true meanwhile, and the player can still finish before the automatic answer at 7 s.
    if (totalWrongAnswered == 2) {
        onHintShow.Invoke();
        for (int r : rightIndex) {
            Ref<TweenButton> b = options[size_t(r)].m_tweenButton;
            session_.After(this, kHintSparkSeconds, [b] {
                if (TweenButton* x = b.Get()) x->HintSpark(true);
            });
        }
        tweenId3 = session_.After(this, kVoiceOverSeconds, [self] {
            if (Color2CTemplate* t = self.Get()) t->PlayCorrectAnswerHIntVO();
        });
        tweenId1 = session_.After(this, kAutoAnswerSeconds, [self] {
            if (Color2CTemplate* t = self.Get()) t->CallAutoAnswer();
        });
    }
    onWrongAnswer.Invoke(totalWrongAnswered);
}

void Color2CTemplate::CallAutoAnswer() {
    // Does nothing once the question has ended through RightAnswer or an earlier call, so the
    // closing sequence is not started twice.
    if (isQuestionAnsweredCorrectly || session_.IsComplete()) return;
    // Ends the question without colouring the remaining right options or invoking onCorrectAnswer.
    can_Click = false;
    isQuestionAnsweredCorrectly = true;
    closebutton = 0;
    CloseSlots(1.0f);
    ClosePens(0.5f);
    ShrinkAnswerArea(float(closebutton) * 0.5f + 1.0f);
}

void Color2CTemplate::Reward() { Debug::LogError("Color2CTemplate: Reward is not implemented"); }
