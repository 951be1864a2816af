#include "TemplateRig.h"

#include "templates/linematch/TovanaLineDragHandler.h"
#include "templates/linematch/TovanaMatchLineTemplate.h"

#include "platform_client/account/IAnalyticsHandler.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// The analytics hub: event name and its outcome, if any.
class Hub : public MonoBehaviour, public IAnalyticsHandler {
public:
    std::vector<std::string> seen;
    void LogTovanaEvent(const std::string& n, AnalyticsValueMap* m) override {
        const engine::device::SdkValue* v = m ? m->Find("matching_end_outcome") : nullptr;
        seen.push_back(v ? n + ":" + std::get<std::string>(*v) : n);
    }
    void LogOnBoardingTovanaEvent(const std::string&, AnalyticsValueMap*) override {}
    void TovanaLogInEvent(AnalyticsTextMap&) override {}
    void TovanaLogInEvent(bool) override {}
};

struct Line {
    std::string text;
    int index;
};

QuestionDataJson LineQuestion(std::vector<Line> questions, std::vector<Line> targets) {
    QuestionDataJson q;
    q.QuestionID = "line-test";
    q.SdkTemplateIndentifier = "MatchLine";
    q.SdkSubTemplateIndentifier = "Type1";
    for (const Line& l : questions) q.OptionData.push_back({l.text, "", "", true, l.index});
    for (const Line& l : targets) q.MatchingData.push_back({l.text, "", "", true, l.index});
    return q;
}

// Three sums; targets 0-2 answer them in another order, target 3 answers none.
QuestionDataJson ThreeSums() {
    return LineQuestion({{"1 + 2", 0}, {"2 + 2", 1}, {"4 + 1", 2}}, {{"5", 2}, {"3", 0}, {"4", 1}, {"9", 7}});
}

std::string Q(int i) { return "LowerPanel/Questions/Question" + std::to_string(i); }
std::string T(int i) { return "LowerPanel/Targets/Target" + std::to_string(i); }

// The knob rests at its home on the item's edge, where its line starts.
Vector3 Knob(TemplateRig& rig, int i) { return rig.Find(Q(i) + "/KnobHome/Knob")->GetTransform()->GetPosition(); }
Vector3 DropPoint(TemplateRig& rig, int i) { return rig.Find(T(i) + "/DropPoint")->GetTransform()->GetPosition(); }
bool Near(Vector3 a, Vector3 b) { return std::abs(a.x - b.x) < 1.0f && std::abs(a.y - b.y) < 1.0f; }

void Ready(TemplateRig& rig, const QuestionDataJson& q) {
    ASSERT_TRUE(rig.Ask(q)) << rig.rt.LogText();
    rig.rt.Step(4.5f);
}

// Right lines stay and count across a wrong one; the question completes 1.7 s after the last right line.
// The pointer-up "reset" comes before each line's outcome.
TEST(LineMatch, ThreeRightLinesCompleteOnce) {
    TemplateRig rig;
    Hub* hub = GameObject::Create("Hub")->AddComponent<Hub>();
    IAnalyticsHandler::SetCurrent(hub);
    Ready(rig, ThreeSums());
    ASSERT_EQ(rig.Count("total"), 1) << rig.Timeline();
    EXPECT_EQ(rig.First("total").arg, 3);
    rig.Drag(Q(0), T(1));
    rig.rt.Step(1.0f);
    EXPECT_EQ(hub->seen, (std::vector<std::string>{"QuestionScreen_Matching_start", "QuestionScreen_Matching_End:reset",
                                                   "QuestionScreen_Matching_End:right"}));
    EXPECT_TRUE(rig.Find(T(1) + "/Particle Effect")->IsActiveSelf());
    rig.Drag(Q(1), T(3));  // "9": wrong
    rig.rt.Step(2.0f);
    EXPECT_TRUE(Near(Knob(rig, 0), DropPoint(rig, 1))) << "the right line stays";
    EXPECT_FALSE(Near(Knob(rig, 1), DropPoint(rig, 3))) << "the wrong line sprang back";
    // The line always reaches from its item to the knob, 10 thick.
    const Vector3 start = rig.Find(Q(0) + "/LinePanel/Start")->GetTransform()->GetPosition();
    const Vector2 size = rig.Find(Q(0) + "/LinePanel/Line")->GetComponent<RectTransform>()->GetSizeDelta();
    EXPECT_NEAR(size.x, (DropPoint(rig, 1) - start).magnitude(), 1.0f);
    EXPECT_FLOAT_EQ(size.y, 10.0f);
    rig.Drag(Q(1), T(2));
    rig.rt.Step(1.0f);
    rig.Drag(Q(2), T(0));
    const float last = Time::GetTime() - rig.setupAt;
    rig.rt.Step(4.0f);
    EXPECT_EQ(rig.Count("right"), 3) << rig.Timeline();
    EXPECT_EQ(rig.Count("wrong"), 1) << rig.Timeline();
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_NEAR(rig.First("complete").at - last, 1.7f, 0.1f) << rig.Timeline();
    IAnalyticsHandler::SetCurrent(nullptr);
}

// Wrong lines: 1, 2, 3 on onWrongAnswer; the second draws every hint line, the third draws every line
// itself, one a second, and completes c + 2.7 s after the line is home, with no onCorrectAnswer.
TEST(LineMatch, WrongLinesHintThenSolve) {
    TemplateRig rig;
    Ready(rig, ThreeSums());
    for (int n = 1; n <= 3; ++n) {
        rig.Drag(Q(2), T(3));
        if (n < 3) rig.rt.Step(2.0f);
        if (n == 2) {
            EXPECT_EQ(rig.Count("hint"), 1) << rig.Timeline();
            rig.rt.Step(0.6f);  // the hint lines grow
            for (int i = 0; i < 3; ++i)
                EXPECT_FLOAT_EQ(rig.Find(Q(i) + "/HintPanel")->GetComponent<CanvasGroup>()->GetAlpha(), 1.0f) << i;
            const Vector3 start = rig.Find(Q(0) + "/LinePanel/Start")->GetTransform()->GetPosition();
            EXPECT_NEAR(rig.Find(Q(0) + "/HintPanel/HintLine")->GetComponent<RectTransform>()->GetSizeDelta().x,
                        (DropPoint(rig, 1) - start).magnitude(), 1.0f);
        }
    }
    const float third = Time::GetTime() - rig.setupAt;
    rig.rt.Step(12.0f);
    std::vector<int> counts;
    for (const TemplateEvent& e : rig.events)
        if (e.name == "wrong") counts.push_back(e.arg);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3})) << rig.Timeline();
    EXPECT_EQ(rig.Count("right"), 0) << rig.Timeline();
    EXPECT_EQ(rig.Count("hint"), 1) << rig.Timeline();
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_NEAR(rig.First("complete").at - third, 1.5f + 3.0f + 2.7f, 0.1f) << rig.Timeline();
    EXPECT_TRUE(Near(Knob(rig, 0), DropPoint(rig, 1)));
    EXPECT_TRUE(Near(Knob(rig, 1), DropPoint(rig, 2)));
    EXPECT_TRUE(Near(Knob(rig, 2), DropPoint(rig, 0)));
    rig.templ->ResetTemplate();
    EXPECT_EQ(tween::Tween::Count(), 0);
}

// A target that took its line takes no other; a line let go away from a target, or with a second finger
// down, springs back unjudged; a right line pressed again is not judged twice.
TEST(LineMatch, OnlyOneFingerOnAFreeTargetIsJudged) {
    TemplateRig rig;
    Ready(rig, ThreeSums());
    const Vector3 home = Knob(rig, 1);
    rig.Drag(Q(0), T(1));
    rig.rt.Step(2.5f);
    rig.Drag(Q(1), T(1));  // taken
    rig.rt.Step(0.6f);
    EXPECT_TRUE(Near(Knob(rig, 1), home));
    rig.DragTo(Q(1), {1200, 100});  // empty space
    rig.rt.Step(0.6f);
    EXPECT_TRUE(Near(Knob(rig, 1), home));
    engine::testing::TouchScript two;
    const Vector2 from = TemplateRig::Screen(rig.Find(Q(1)));
    const Vector2 to = TemplateRig::Screen(rig.Find(T(2)));
    two.Frame().Down(0, from).Frame().Down(1, {100, 100});
    for (int i = 1; i <= 8; ++i) two.Frame().Move(0, from + (to - from) * (float(i) / 8.0f));
    two.Frame().Up(0).Frame().Up(1);
    two.Run([&] { rig.rt.Frame(); });
    rig.rt.Step(0.6f);
    EXPECT_TRUE(Near(Knob(rig, 1), home));
    rig.Drag(Q(0), T(1));  // the right line again
    rig.rt.Step(2.5f);
    EXPECT_EQ(rig.Timeline().find("wrong"), std::string::npos) << rig.Timeline();
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    // Still answerable.
    rig.Drag(Q(1), T(2));
    rig.rt.Step(1.0f);
    EXPECT_EQ(rig.Count("right"), 2) << rig.Timeline();
}

// The hand comes 6 s after the set-up and after a release, pointing from the first item without its line to
// its target; a press stops it after its running cycle.
TEST(LineMatch, HandPointsAtTheFirstOpenItem) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(ThreeSums()));
    GameObject* hand = rig.Find("HoverHand");
    rig.rt.Step(5.9f);
    EXPECT_FALSE(hand->IsActiveSelf());
    rig.rt.Step(0.2f);
    ASSERT_TRUE(hand->IsActiveSelf());
    auto* h = hand->GetComponent<TovanaHoverHandHandler>();
    EXPECT_TRUE(Near(h->startPos, Knob(rig, 0)));
    EXPECT_TRUE(Near(h->endPos, DropPoint(rig, 1)));
    EXPECT_EQ(h->loopCount, -1);
    rig.Drag(Q(0), T(1));
    EXPECT_EQ(h->loopCount, 0) << "a press stops the loop";
    rig.rt.Step(6.2f);
    EXPECT_EQ(h->loopCount, -1);
    EXPECT_TRUE(Near(h->startPos, Knob(rig, 1)));
    EXPECT_TRUE(Near(h->endPos, DropPoint(rig, 2)));
}

struct BadLines {
    const char* name;
    QuestionDataJson q;
    const char* reason;
};

class MalformedLines : public ::testing::TestWithParam<BadLines> {};

TEST_P(MalformedLines, CompletesOnceAsNotAnswered) {
    TemplateRig rig;
    QuestionDataJson q = GetParam().q;
    q.QuestionID = "bad-question";
    ASSERT_TRUE(rig.Ask(q)) << rig.rt.LogText();
    rig.rt.Step(10.0f);
    EXPECT_EQ(rig.Timeline(), "0 total(1) 0.02 complete(0) ");
    EXPECT_TRUE(rig.rt.HasLog("\"bad-question\"", LogSeverity::Error)) << rig.rt.LogText();
    EXPECT_TRUE(rig.rt.HasLog(GetParam().reason, LogSeverity::Error)) << rig.rt.LogText();
}

INSTANTIATE_TEST_SUITE_P(
    LineMatch, MalformedLines,
    ::testing::Values(BadLines{"NoQuestions", LineQuestion({}, {{"3", 0}}), "no question or no target entries"},
                      BadLines{"NoTargets", LineQuestion({{"1 + 2", 0}}, {}), "no question or no target entries"},
                      BadLines{"MoreQuestionsThanItems",
                               LineQuestion({{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}}, {{"3", 0}}),
                               "5 question entries for 4 items"},
                      BadLines{"MoreTargetsThanItems",
                               LineQuestion({{"a", 0}}, {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}}),
                               "5 target entries for 4 items"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
