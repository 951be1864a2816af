/*
 * Plays tap questions through TemplateRig and checks which events come out and when. Expression()
 * fixes the right line, StepTo moves the clock to a time counted from the set-up, and taps reach
 * the lines through LinePath. The rig records the events with their times, which the tests compare
 * with expected timelines before looking at what is left on screen. Times within a test must rise,
 * because the clock cannot go back.
 */
#include "TemplateRig.h"

#include "questions/hints/TovanaHoverHandHandler.h"

#include "engine/input/TouchScript.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

std::string LinePath(int i) { return "LowerPanel/Holder" + std::to_string(i) + "/Line(Clone)"; }

// The bank's first question gets its answer overwritten, so line index 1 is right whatever the
// bank says. The bank must hold at least one such question, since front() on an empty vector is
// undefined.
QuestionDataJson Expression() {
    QuestionDataJson q = BankQuestions("ExpressionTap").front();
    q.CorrectAnswer = "1";
    return q;
}

// Steps to `at` seconds after the set-up.
void StepTo(TemplateRig& rig, float at) {
    // A time already passed steps nothing. Taps and touches may use up frames themselves, so the
    // rest is worked out afresh from the clock.
    const float now = Time::GetTime() - rig.setupAt;
    if (at > now) rig.rt.Step(at - now);
}

TEST(ExpressionTap, LinesGrowInOneByOneAndTapsCountFromTheLast) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(Expression()));
    auto scale = [&](int i) { return rig.Find(LinePath(i))->GetTransform()->GetLocalScale().x; };
    StepTo(rig, 0.45f);
    EXPECT_LT(scale(0), 0.05f);
    StepTo(rig, 0.75f);
    EXPECT_NEAR(scale(0), 1.0f, 1e-3);
    EXPECT_LT(scale(1), 0.05f);
    StepTo(rig, 1.25f);
    EXPECT_NEAR(scale(1), 1.0f, 1e-3);
    EXPECT_LT(scale(2), 0.05f);
    StepTo(rig, 1.9f);
    EXPECT_NEAR(scale(2), 1.0f, 1e-3);
    EXPECT_EQ(rig.Find(LinePath(1) + "/Text")->GetComponent<Text>()->GetText(), Expression().QuestionData[1].Text1);
    rig.Tap(LinePath(1));  // before 2 s nothing is judged
    EXPECT_EQ(rig.Timeline(), "0 total(1) ");
}

// One row of the table: the taps to make and the full list of events they must cause, in order,
// with seconds after the set-up.
struct TapCase {
    const char* name;
    std::vector<std::pair<float, int>> taps;  // (seconds after set-up, line); the right line is 1
    std::vector<std::pair<std::string, float>> expected;
};

// In the second row the tap at 2.5 s comes 0.4 s after a wrong one and leaves no event, while the
// tap at 2.9 s counts as the second wrong and brings the hint. With no right tap, completion
// follows 3 s later, at 5.9 s.
const TapCase kTaps[] = {
    {"RightTap", {{2.1f, 1}}, {{"total", 0}, {"right", 2.1f}, {"complete", 3.1f}}},
    {"FirstWrongBlocksForAMoment",
     {{2.1f, 0}, {2.5f, 2}, {2.9f, 2}},
     {{"total", 0}, {"wrong", 2.1f}, {"wrong", 2.9f}, {"hint", 2.9f}, {"complete", 5.9f}}},
    {"RightTapWithinTheHint",
     {{2.1f, 0}, {3.0f, 2}, {4.0f, 1}},
     {{"total", 0}, {"wrong", 2.1f}, {"wrong", 3.0f}, {"hint", 3.0f}, {"right", 4.0f}, {"complete", 5.0f}}},
    {"ThirdWrongPlaysTheSolution",
     {{2.1f, 0}, {3.0f, 2}, {4.0f, 0}, {4.8f, 1}},
     {{"total", 0}, {"wrong", 2.1f}, {"wrong", 3.0f}, {"hint", 3.0f}, {"wrong", 4.0f}, {"voiceover", 4.0f}, {"complete", 6.0f}}},
    // The hint road ends with the lines still enabled by the last wrong tap: they must not answer any more.
    {"NoTapAfterTheHintCompletes",
     {{2.1f, 0}, {3.0f, 2}, {6.5f, 1}, {6.6f, 0}},
     {{"total", 0}, {"wrong", 2.1f}, {"wrong", 3.0f}, {"hint", 3.0f}, {"complete", 6.0f}}},
};

class ExpressionTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(ExpressionTaps, Timeline) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(Expression()));
    for (const auto& [at, line] : GetParam().taps) {
        StepTo(rig, at);
        rig.Tap(LinePath(line));
    }
    // Longer than the longest wait in the table, so a late or doubled event would show up in the
    // size check.
    rig.rt.Step(8.0f);
    const auto& want = GetParam().expected;
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(rig.events.size(), want.size()) << rig.Timeline();
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(rig.events[i].name, want[i].first) << rig.Timeline();
        EXPECT_NEAR(rig.events[i].at, want[i].second, 0.05f) << rig.Timeline();
    }
    // The two effects are judged apart: a right tap within the hint leaves both of them on.
    const bool hint = rig.Count("hint") > 0;
    EXPECT_EQ(rig.Find(LinePath(1) + "/Particle Effect Hint")->IsActiveSelf(), hint);
    EXPECT_EQ(rig.Find(LinePath(1) + "/Particle Effect")->IsActiveSelf(), rig.Count("right") > 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(rig.Find(LinePath(i))->GetComponent<Button>()->IsInteractable());
}

INSTANTIATE_TEST_SUITE_P(ExpressionTap, ExpressionTaps, ::testing::ValuesIn(kTaps),
                         [](const auto& info) { return std::string(info.param.name); });

// The hand taps the right line 5 s after the lines are judged, or 5 s after the last touch ends; a new
// touch stops it.
TEST(ExpressionTap, HandShowsAfterFiveQuietSeconds) {
    for (bool touched : {false, true}) {
        SCOPED_TRACE(touched ? "touched at 4 s" : "untouched");
        TemplateRig rig;
        ASSERT_TRUE(rig.Ask(Expression()));
        GameObject* hand = rig.Find("HoverHand");
        if (touched) {
            StepTo(rig, 4.0f);
            engine::testing::TouchScript s;
            s.Tap(0, {20.0f, 20.0f});
            s.Run([&] { rig.rt.Frame(); });
        }
        // Untouched: judging starts at 2 s, plus 5 s. Touched: 4 s, plus about 0.05 s for the tap
        // itself, plus 5 s.
        const float shows = touched ? 9.05f : 7.0f;
        StepTo(rig, shows - 0.1f);
        EXPECT_FALSE(hand->IsActiveSelf());
        StepTo(rig, shows + 0.1f);
        ASSERT_TRUE(hand->IsActiveSelf());
        const Vector3 at = hand->GetTransform()->GetPosition();
        const Vector3 line = rig.Find(LinePath(1))->GetTransform()->GetPosition();
        EXPECT_NEAR(at.x, line.x, 1.0f);
        EXPECT_NEAR(at.y, line.y, 1.0f);
        auto* h = hand->GetComponent<TovanaHoverHandHandler>();
        EXPECT_EQ(h->loopCount, -1);
        engine::testing::TouchScript s;
        // The finger goes down and is not lifted, so it is the start of a touch that has to end
        // the looping.
        s.Frame().Down(0, {20.0f, 20.0f});
        s.Run([&] { rig.rt.Frame(); });
        EXPECT_EQ(h->loopCount, 0);
    }
}

}  // namespace
