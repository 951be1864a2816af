/*
 * Exercises the slider template, both through its static Thin function and through whole
 * questions. Releases are made by setting the slider value and calling the pointer handlers
 * directly, after which the visible labels, widths and events are read back. A wrong answer thins
 * the label row, so the same handle position can mean another number on the next try. Tests
 * therefore step about three seconds after a release, to let the row be laid out again.
 */
#include "TemplateRig.h"

#include "templates/slider/SliderTemplate.h"

using namespace engine;

namespace {

// All the labels travel in one space-separated string in the first option. There is a single
// QuestionData row, which is enough for Type1 but not for Type2.
QuestionDataJson SliderQuestion(const std::string& labels, const std::string& answer) {
    QuestionDataJson q;
    q.QuestionID = "slider-test";
    q.SdkTemplateIndentifier = "SliderTemplate";
    q.SdkSubTemplateIndentifier = "Type1";
    q.QuestionData = {{"? = 6", ""}};
    q.OptionData = {{labels, "", "", true, 0}};
    q.CorrectAnswer = answer;
    return q;
}

const char* kZeroToTen = "0 1 2 3 4 5 6 7 8 9 10";

// A finger lets the handle go at `position`.
void Release(TemplateRig& rig, int position) {
    // The position counts places in the current row, not the number printed there: in the row 0 2
    // 4 6 8 10, position 4 is "8".
    auto* t = rig.object->GetComponent<SliderTemplate>();
    t->m_slider->SetValue(float(position));
    t->OnSliderPointerDown();
    t->OnSliderPointerUp();
}

// Joins the labels still active, left to right; the result is empty when all are hidden.
std::string VisibleLabels(TemplateRig& rig) {
    auto* t = rig.object->GetComponent<SliderTemplate>();
    std::string out;
    for (const auto& l : t->m_textobj)
        if (l->IsActiveSelf()) out += (out.empty() ? "" : " ") + l->GetComponent<Text>()->GetText();
    return out;
}

// From 0 to 10 the first pass drops 1, 3, 5, 7 and 9. The second drops 2 and 8 but keeps 6, which
// is the answer.
TEST(Slider, ThinningWalk) {
    std::vector<std::string> labels = TemplateSession::Split(kZeroToTen);
    labels = SliderTemplate::Thin(labels, 6, 5);
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "2", "4", "6", "8", "10"}));
    labels = SliderTemplate::Thin(labels, 6, 3);
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "4", "6", "10"}));
    // The label that moves into a removed place is passed over, whatever it is.
    EXPECT_EQ(SliderTemplate::Thin({"0", "x", "", "6"}, 6, 2), (std::vector<std::string>{"0", "", "6"}));
}

// Labels 0-10, answer 6: two wrong answers thin the row and shrink the slider; the third reveals the answer
// and completes 4.3 s later.
TEST(Slider, WorkedExample) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(SliderQuestion(kZeroToTen, "6")));
    auto* t = rig.object->GetComponent<SliderTemplate>();
    // Both widths are noted before any answer, since the later checks compare against them.
    const float w = t->m_sliderRect->GetSizeDelta().x;
    const float p = t->sliderPanelRect->GetSizeDelta().x;
    rig.rt.Step(2.0f);
    EXPECT_EQ(rig.Timeline(), "0 total(1) ");
    Release(rig, 3);
    rig.rt.Step(3.0f);
    EXPECT_EQ(VisibleLabels(rig), "0 2 4 6 8 10");
    // Six labels occupy positions 0 to 5, hence a maximum of 5. The widths are scaled by that 5
    // over the 11 labels of the old row.
    EXPECT_FLOAT_EQ(t->m_slider->GetMaxValue(), 5.0f);
    EXPECT_NEAR(t->m_sliderRect->GetSizeDelta().x, w * 5.0f / 11.0f, 0.5f);
    EXPECT_NEAR(t->sliderPanelRect->GetSizeDelta().x, p * 5.0f / 11.0f + 150.0f, 0.5f);
    Release(rig, 4);  // "8"
    rig.rt.Step(3.0f);
    EXPECT_EQ(VisibleLabels(rig), "0 4 6 10");
    Release(rig, 1);  // "4"
    const float third = Time::GetTime() - rig.setupAt;
    rig.rt.Step(6.0f);
    // The seven events are the total, three wrong answers, the hint, the voice-over and the
    // completion. The size is asserted first because the lines below index into the list.
    ASSERT_EQ(rig.events.size(), 7u) << rig.Timeline();
    EXPECT_EQ(rig.events[3].name, "hint");
    EXPECT_EQ(rig.events[4].name, "voiceover");
    EXPECT_EQ(rig.events[5].name + std::to_string(rig.events[5].arg), "wrong3");
    EXPECT_EQ(rig.events[6].name, "complete");
    EXPECT_NEAR(rig.events[6].at - third, 4.3f, 0.041f);
    EXPECT_EQ(VisibleLabels(rig), "6");
    // In the last row, 0 4 6 10, the answer 6 is at position 2. Hiding the other labels doesn't
    // renumber the positions.
    EXPECT_NEAR(t->m_slider->GetValue(), 2.0f, 0.01f) << "the handle went to the answer";
    EXPECT_EQ(t->m_sliderValueText->GetText(), "6");
}

TEST(Slider, ReleasesAtZeroOrPastTheLabelsJudgeNothing) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(SliderQuestion(kZeroToTen, "6")));
    rig.rt.Step(2.0f);
    // Position 0 is where the handle rests, so letting go there is not an answer.
    Release(rig, 0);
    EXPECT_EQ(rig.Count("wrong"), 0);
    Release(rig, 3);
    rig.rt.Step(0.1f);
    // The row has six labels now; the slider still reaches 10 until it is laid out again.
    Release(rig, 9);
    rig.rt.Step(3.0f);
    EXPECT_EQ(rig.Count("wrong"), 1) << rig.Timeline();
    // After one thinning the row is 0 2 4 6 8 10, so position 3, wrong before, now carries the
    // answer.
    Release(rig, 3);  // "6"
    rig.rt.Step(3.0f);
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    EXPECT_NEAR(rig.First("complete").at - rig.First("right").at, 2.3f, 0.041f) << rig.Timeline();
}

// A row is never thinned below two labels, so a third wrong answer can always be given (an answer no label
// carries would otherwise leave only the resting place and the set could not go on).
TEST(Slider, AnswerNoLabelCarriesHidesEveryLabelAndLeavesTheHandle) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(SliderQuestion("0 1 2 3", "9")));
    rig.rt.Step(2.0f);
    // Position 1 can be released each time because at least two labels remain.
    for (int n = 0; n < 3; ++n) {
        Release(rig, 1);
        rig.rt.Step(3.0f);
    }
    // Together with the last step in the loop this gives six seconds, enough for the 4.3 s from
    // third wrong answer to completion.
    rig.rt.Step(3.0f);
    EXPECT_EQ(rig.Count("wrong"), 3) << rig.Timeline();
    EXPECT_EQ(VisibleLabels(rig), "");
    // With no label to move to, the handle stays where the last release put it.
    EXPECT_FLOAT_EQ(rig.object->GetComponent<SliderTemplate>()->m_slider->GetValue(), 1.0f);
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("hint"), 1);
}

// Here sub is the layout name, put in place of the fitting Type1.
struct BadSlider {
    const char* name;
    std::string labels, answer, sub;
    const char* reason;
};

class MalformedSlider : public ::testing::TestWithParam<BadSlider> {};

TEST_P(MalformedSlider, CompletesOnceAsNotAnswered) {
    TemplateRig rig;
    QuestionDataJson q = SliderQuestion(GetParam().labels, GetParam().answer);
    q.QuestionID = "bad-question";
    q.SdkSubTemplateIndentifier = GetParam().sub;
    ASSERT_TRUE(rig.Ask(q));
    rig.rt.Step(6.0f);
    // Released long after the question ended, on a position that would otherwise be judged.
    Release(rig, 1);
    rig.rt.Step(6.0f);
    EXPECT_EQ(rig.Timeline(), "0 total(1) 0.02 complete(0) ");
    EXPECT_TRUE(rig.rt.HasLog(GetParam().reason, LogSeverity::Error)) << rig.rt.LogText();
}

// One label is too few because position 0 is never judged, which would leave nothing to answer
// with. The Type2 row fails on the single QuestionData row that SliderQuestion supplies.
INSTANTIATE_TEST_SUITE_P(Slider, MalformedSlider,
                         ::testing::Values(BadSlider{"OneLabel", "0", "0", "Type1", "fewer than two labels"},
                                           BadSlider{"AnswerNotANumber", kZeroToTen, "six", "Type1", "no whole number"},
                                           BadSlider{"EmptyAnswer", kZeroToTen, "", "Type1", "no whole number"},
                                           BadSlider{"Layout2WithOneRow", kZeroToTen, "6", "Type2", "too few QuestionData"},
                                           BadSlider{"NoLayoutName", kZeroToTen, "6", "Slider", "no layout name"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
