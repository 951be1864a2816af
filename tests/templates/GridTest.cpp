/*
 * Runs the tap templates (four-option grid, ten-option grid, row and column, and the comparison of
 * two values) from question to completion. TapQuestion builds the question, the path helpers find
 * the buttons, and the rig taps them and logs the events. Most timings are taken relative to a
 * tap: Now notes the moment after it and Since gives the distance to the completion. Layout checks
 * read the buttons and, in the four-option grid, the placeholders they move towards.
 */
#include "TemplateRig.h"

#include "services/uikit/utility/TweenButton.h"
#include "templates/tap/FourOptionGridPanel.h"
#include "templates/tap/GreateLessButtonTemplate.h"
#include "templates/tap/RowColumnButtonTemplate.h"

#include "engine/core/Assets.h"
#include "engine/ui/RectTransform.h"

#include "engine/ui/CanvasGroup.h"

using namespace engine;
using Tovana::Tween::Utility::TweenButton;

namespace {

// Option i shows the text 10 + i and is right when i is in the list: count 4 with {3} gives 10 to
// 13, of which 13 is right. An index in the list beyond the count marks nothing.
QuestionDataJson TapQuestion(const std::string& id, int count, std::vector<int> right) {
    QuestionDataJson q;
    q.QuestionID = "grid-test";
    q.SdkTemplateIndentifier = id;
    q.SdkSubTemplateIndentifier = "Type1";
    q.IsButtonImageVisible = true;
    for (int i = 0; i < count; ++i)
        q.OptionData.push_back({std::to_string(10 + i), "", "", std::find(right.begin(), right.end(), i) != right.end(), i});
    return q;
}

// The row, column and comparison templates keep their buttons under the same path, so their tests
// use this helper too.
std::string Grid4(int i) { return "LowerPanel/BottomPanel/Option" + std::to_string(i); }
// The option number runs on across the two grids: 4 is Grid1/Option4 and 7 is Grid2/Option7.
std::string Grid10(int i) { return "LowerPanel/BottomPanel/Grid" + std::to_string(i < 5 ? 1 : 2) + "/Option" + std::to_string(i); }
// The placeholder is the target a button moves towards, so it shows the new layout before the
// button has arrived.
Vector3 Placeholder(TemplateRig& rig, int i) {
    return rig.Find("LowerPanel/BottomPanel/ButtonPanel/Placeholder" + std::to_string(i))->GetTransform()->GetLocalPosition();
}
// Needs a completion in the log, so callers assert its count first. The given time must come from
// Now, which counts from the same set-up as the events.
float Since(TemplateRig& rig, float at) { return rig.First("complete").at - at; }
float Now(TemplateRig& rig) { return Time::GetTime() - rig.setupAt; }

// One wrong tap on a four-option grid. The field extra is the lowest wrong index other than the
// tapped one: with 3 right and 0 tapped it is 1, with 1 right and 2 tapped it is 0.
struct CollapseCase {
    const char* name;
    int right, tapped, extra;
    bool middleRow;  // the two left move to y = 0 (else to x = 0)
};

class GridCollapse : public ::testing::TestWithParam<CollapseCase> {};

// A wrong tap takes the tapped and the first other wrong option; the two left line up in the middle.
TEST_P(GridCollapse, TwoGoAndTwoLineUp) {
    const CollapseCase& c = GetParam();
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(TapQuestion("4_Button_Grid", 4, {c.right})));
    rig.rt.Step(2.5f);
    rig.Tap(Grid4(c.tapped));
    // Long enough for both options to be taken away and for the placeholders to have their new
    // places; the buttons get another 3 s below to follow them.
    rig.rt.Step(2.0f);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool gone = i == c.tapped || i == c.extra;
        EXPECT_EQ(rig.Find(Grid4(i))->IsActiveSelf(), !gone);
        if (gone) continue;
        const Vector3 home = FourOptionGridPanel::kGrid[i];
        const Vector3 p = Placeholder(rig, i);
        // One coordinate goes to zero and the other stays as in the full grid. When 0 and 1 go, 2
        // and 3 keep their x and meet at y = 0. When 0 and 3 go, 1 and 2 keep their y, so they end
        // up one above the other instead of on a diagonal.
        EXPECT_FLOAT_EQ(p.x, c.middleRow ? home.x : 0.0f);
        EXPECT_FLOAT_EQ(p.y, c.middleRow ? 0.0f : home.y);
    }
    EXPECT_EQ(rig.object->GetComponent<FourOptionGridPanel>()->optionOnScreen, 2);
    rig.rt.Step(3.0f);
    for (int i = 0; i < 4; ++i) {
        if (i == c.tapped || i == c.extra) continue;
        const Vector3 at = rig.Find(Grid4(i))->GetTransform()->GetLocalPosition();
        EXPECT_NEAR(at.x, Placeholder(rig, i).x, 1.0f) << i << " followed its placeholder";
        EXPECT_NEAR(at.y, Placeholder(rig, i).y, 1.0f) << i;
    }
    EXPECT_EQ(rig.Count("hint"), 0);
    EXPECT_EQ(rig.First("wrong").arg, 1);
}

// The five cases cover a row, both columns and both diagonals. Only the row case leaves the
// remaining pair side by side.
INSTANTIATE_TEST_SUITE_P(Templates, GridCollapse,
                         ::testing::Values(CollapseCase{"TopRowGoes", 3, 0, 1, true},
                                           CollapseCase{"RightColumnGoes", 0, 3, 1, false},
                                           CollapseCase{"LeftColumnGoes", 1, 2, 0, false},
                                           CollapseCase{"DiagonalGoes", 2, 3, 0, false},
                                           CollapseCase{"OtherDiagonalGoes", 0, 2, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the collapse the next wrong tap centres the right option and, at the limit 2, starts the hint: the
// voice-over 0.5 + 4 s and the completion 0.5 + 7.5 s after it, with no onCorrectAnswer.
TEST(FourOptionGrid, CollapsedGridCentresAndHints) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(TapQuestion("4_Button_Grid", 4, {3})));
    rig.rt.Step(2.5f);
    rig.Tap(Grid4(0));  // 0 and 1 go
    rig.rt.Step(1.2f);
    // Option 2 is the one wrong option left beside the right option 3.
    rig.Tap(Grid4(2));
    const float second = Now(rig);
    // Read straight after the tap with no step between: the placeholder is already centred, while
    // the button still has to travel.
    EXPECT_FLOAT_EQ(Placeholder(rig, 3).x, 0.0f);
    EXPECT_FLOAT_EQ(Placeholder(rig, 3).y, 0.0f);
    EXPECT_EQ(rig.Count("hint"), 1);
    rig.rt.Step(1.6f);
    EXPECT_TRUE(rig.Find(Grid4(3) + "/Particle Effect Hint")->IsActiveSelf());
    rig.rt.Step(12.0f);
    EXPECT_NEAR(rig.First("voiceover").at - second, 4.5f, 0.05f) << rig.Timeline();
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_NEAR(Since(rig, second), 8.0f, 0.05f) << rig.Timeline();
    EXPECT_EQ(rig.Count("right"), 0);
}

// With two options a single wrong tap leaves just the right one, so the hint cannot wait for a
// second.
TEST(FourOptionGrid, TwoOptionsHintAtTheFirstWrongTap) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(TapQuestion("4_Button_Grid", 2, {1})));
    rig.rt.Step(2.5f);
    rig.Tap(Grid4(0));
    EXPECT_EQ(rig.Count("hint"), 1) << rig.Timeline();
    rig.rt.Step(12.0f);
    EXPECT_EQ(rig.Count("complete"), 1);
}

// The right tap: the others shrink and close, the answer area narrows and fades 4 x 0.5 + 1 s on.
TEST(FourOptionGrid, RightTapClosesTheArea) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(TapQuestion("4_Button_Grid", 4, {1})));
    rig.rt.Step(2.5f);
    rig.Tap(Grid4(1));
    const float tap = Now(rig);
    // 3.1 s lies between the start of the narrowing at 3 s and the completion at 3.3 s, so the
    // area is caught while it shrinks.
    rig.rt.Step(3.1f);
    EXPECT_LT(rig.Find("LowerPanel")->GetTransform()->GetLocalScale().x, 1.0f);
    rig.rt.Step(3.0f);
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_NEAR(Since(rig, tap), 3.3f, 0.05f) << rig.Timeline();
    EXPECT_EQ(rig.Count("right"), 1);
}

// Layout names are matched with their case: "type1" is not "Type1". The question is still accepted
// by Ask, then ends at once with complete(0), so a lesson is not left waiting on it.
TEST(FourOptionGrid, SubLayoutThatIsNoNameIsUnfit) {
    TemplateRig rig;
    QuestionDataJson q = TapQuestion("4_Button_Grid", 4, {1});
    q.SdkSubTemplateIndentifier = "type1";
    ASSERT_TRUE(rig.Ask(q));
    rig.rt.Step(2.0f);
    EXPECT_EQ(rig.Timeline(), "0 total(1) 0.02 complete(0) ");
}

// Five options fit the first grid, so the second is switched off; the sixth option needs it.
TEST(TenOption, FiveOptionsUseOneGrid) {
    for (int count : {5, 6, 10}) {
        TemplateRig rig;
        ASSERT_TRUE(rig.Ask(TapQuestion("5-10ButtonGrid", count, {0})));
        rig.rt.Step(0.5f);
        EXPECT_EQ(rig.Find("LowerPanel/BottomPanel/Grid2")->IsActiveSelf(), count != 5) << count;
        EXPECT_EQ(rig.Find(Grid10(count - 1))->IsActiveSelf(), true) << count;
        // Ten options fill every slot, so there is no spare one to look up.
        if (count < 10) {
            EXPECT_FALSE(rig.Find(Grid10(count))->IsActiveSelf()) << count;
        }
    }
}

// Taps count only from 4.5 s; the first wrong tap dims, the second starts the hint: with ten slots the
// voice-over 4.5 s and the completion 7.5 s after it; at 5.3 s every button stops answering.
TEST(TenOption, WrongTapsDimThenHint) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(TapQuestion("5-10ButtonGrid", 10, {4})));
    rig.rt.Step(4.0f);
    rig.Tap(Grid10(0));
    EXPECT_EQ(rig.Count("wrong"), 0) << "the buttons are not answering yet";
    // Brings the clock just past 4.5 s, so the same tap that was ignored before now counts.
    rig.rt.Step(0.6f);
    rig.Tap(Grid10(0));
    // Outlasts the 1 s pause that follows a tap in this template; a shorter step would lose the
    // next tap.
    rig.rt.Step(1.2f);
    EXPECT_EQ(rig.Count("hint"), 0);
    EXPECT_TRUE(rig.Find(Grid10(0))->IsActiveSelf()) << "dimmed, not taken away";
    EXPECT_FLOAT_EQ(rig.Find(Grid10(0))->GetComponent<CanvasGroup>()->GetAlpha(), 0.5f);
    EXPECT_FALSE(rig.Find(Grid10(0))->GetComponent<Button>()->IsInteractable());
    rig.Tap(Grid10(7));
    const float second = Now(rig);
    EXPECT_EQ(rig.Count("hint"), 1);
    // Lands just after the buttons are switched off at 5.3 s and before the completion at 7.5 s.
    // The right option is the one checked, as a tap on it could otherwise still count.
    rig.rt.Step(5.4f);
    EXPECT_FALSE(rig.Find(Grid10(4))->GetComponent<Button>()->IsInteractable());
    rig.rt.Step(5.0f);
    EXPECT_NEAR(rig.First("voiceover").at - second, 4.5f, 0.05f) << rig.Timeline();
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_NEAR(Since(rig, second), 7.5f, 0.05f) << rig.Timeline();
    EXPECT_EQ(rig.Count("right"), 0);
    std::vector<int> counts;
    for (const TemplateEvent& e : rig.events)
        if (e.name == "wrong") counts.push_back(e.arg);
    // The argument of onWrongAnswer is a running count, and the early tap at 4 s must not have
    // raised it.
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
}

// Both right options: one onCorrectAnswer each, the completion 10 x 0.3 + 0.8 s after the last.
TEST(TenOption, RightTapsComplete) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(TapQuestion("5-10ButtonGrid", 10, {2, 8})));
    rig.rt.Step(4.6f);
    rig.Tap(Grid10(2));
    rig.Tap(Grid10(8));
    EXPECT_EQ(rig.Count("right"), 1) << "paused for 1 s after a tap";
    rig.rt.Step(1.1f);
    // The pause is over here, so this tap is ignored because option 2 has already been counted,
    // not because of the timing.
    rig.Tap(Grid10(2));
    EXPECT_EQ(rig.Count("right"), 1) << "a right option counts once";
    rig.Tap(Grid10(8));
    const float last = Now(rig);
    rig.rt.Step(6.0f);
    EXPECT_EQ(rig.Count("right"), 2) << rig.Timeline();
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    // 10 x 0.3 + 0.8 = 3.8 s, counted from the tap on the last right option still open.
    EXPECT_NEAR(Since(rig, last), 3.8f, 0.05f) << rig.Timeline();
}

// The row and the column: buttons sized and pictured by the option count; four options with one right lose
// two at the first wrong tap and hint at the second, completing 1 x 0.5 + 7.5 s later without onCorrectAnswer.
TEST(RowColumn, SizedByCountAndHintAtTheSecondWrongTap) {
    // Both templates are held to the same sizes rule, the same taps and the same times.
    for (const char* id : {"2-4RowTemplate", "2-4ColumnTemplate"}) {
        SCOPED_TRACE(id);
        TemplateRig rig;
        ASSERT_TRUE(rig.Ask(TapQuestion(id, 3, {1})));
        auto* t = rig.object->GetComponent<RowColumnButtonTemplate>();
        rig.rt.Step(1.0f);
        const Vector2 size = rig.Find(Grid4(0))->GetComponent<RectTransform>()->GetSizeDelta();
        // The lists are indexed by the option count less one, so three options use entry 2, for
        // the size and for the sprite.
        EXPECT_FLOAT_EQ(size.x, t->buttonSizesAccordingToTotalButton[2].x);
        EXPECT_FLOAT_EQ(size.y, t->buttonSizesAccordingToTotalButton[2].y);
        EXPECT_EQ(rig.Find(Grid4(0))->GetComponent<Image>()->GetSprite(), t->buttonSprite[2]);
        EXPECT_FALSE(rig.Find(Grid4(3))->IsActiveSelf()) << "the spare slot";

        // A second question on the same rig, now with four options: the slot hidden for three
        // options has to come back, since it is tapped below.
        ASSERT_TRUE(rig.Ask(TapQuestion(id, 4, {2})));
        rig.rt.Step(2.5f);
        rig.Tap(Grid4(0));
        rig.rt.Step(1.2f);
        EXPECT_FALSE(rig.Find(Grid4(0))->IsActiveSelf());
        EXPECT_FALSE(rig.Find(Grid4(1))->IsActiveSelf()) << "the first other wrong option goes too";
        EXPECT_EQ(rig.Count("hint"), 0);
        // With 2 right and 0 and 1 gone, option 3 is the last wrong one.
        rig.Tap(Grid4(3));
        const float second = Now(rig);
        EXPECT_EQ(rig.Count("hint"), 1);
        rig.rt.Step(12.0f);
        EXPECT_NEAR(rig.First("voiceover").at - second, 4.5f, 0.05f) << rig.Timeline();
        ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
        EXPECT_NEAR(Since(rig, second), 8.0f, 0.05f) << rig.Timeline();
        EXPECT_EQ(rig.Count("right"), 0);
    }
}

// A fitting comparison: 3 + 4 is less than 8, so option 1, the "<" button, is right. Tests that
// need an unfit question start from this and change it.
QuestionDataJson Compare(const std::string& sub = "Type1") {
    QuestionDataJson q = TapQuestion("SBS", 3, {1});
    q.SdkSubTemplateIndentifier = sub;
    q.QuestionData.push_back({"3 + 4", "8"});
    return q;
}

TEST(GreaterOrLess, RightTapFliesAndCompletes) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(Compare()));
    EXPECT_EQ(rig.Find("LowerPanel/Values/LeftValue")->GetComponent<Text>()->GetText(), "3 + 4");
    // TapQuestion gives option 1 the text 11, so seeing "<" shows that the option texts are not
    // written onto the symbol buttons.
    EXPECT_EQ(rig.Find(Grid4(1) + "/Text")->GetComponent<Text>()->GetText(), "<") << "the symbols stay";
    rig.rt.Step(3.0f);
    rig.Tap(Grid4(1));
    const float tap = Now(rig);
    rig.rt.Step(2.0f);
    // onCorrectAnswer comes 1.5 s after the tap rather than with it, and the completion another
    // 2.2 s later.
    EXPECT_NEAR(rig.First("right").at - tap, 1.5f, 0.05f) << rig.Timeline();
    rig.rt.Step(4.0f);
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_NEAR(Since(rig, tap), 3.7f, 0.05f) << rig.Timeline();
    const Vector3 at = rig.Find(Grid4(1))->GetTransform()->GetPosition();
    const Vector3 spot = rig.Find("LowerPanel/Values/SymbolSpot")->GetTransform()->GetPosition();
    EXPECT_NEAR(at.x, spot.x, 1.0f);
}

// The second wrong tap starts the hint: completion 7.2 s later with the voice-over at 5 s; a right tap
// before the voice-over takes over with one completion.
TEST(GreaterOrLess, HintRoadAndARightTapDuringIt) {
    for (bool tapsRight : {false, true}) {
        SCOPED_TRACE(tapsRight);
        TemplateRig rig;
        ASSERT_TRUE(rig.Ask(Compare()));
        rig.rt.Step(3.0f);
        rig.Tap(Grid4(0));
        // Follows the first wrong tap without a step. The ten-option grid would drop this tap, but
        // here both count.
        rig.Tap(Grid4(2));
        const float second = Now(rig);
        EXPECT_EQ(rig.Count("hint"), 1) << "no pause after a tap";
        if (tapsRight) {
            // Well before the voice-over at 5 s, so the right tap can still cancel it.
            rig.rt.Step(3.0f);
            rig.Tap(Grid4(1));
        }
        rig.rt.Step(12.0f);
        ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
        EXPECT_EQ(rig.Count("right"), tapsRight ? 1 : 0) << rig.Timeline();
        EXPECT_EQ(rig.Count("voiceover"), tapsRight ? 0 : 1) << rig.Timeline();
        // Both roads are measured from the second wrong tap. With the right tap that is 3 s of
        // waiting plus its usual 3.7 s, 6.7 s in all, which is earlier than the 7.2 s of the hint
        // road.
        EXPECT_NEAR(Since(rig, second), tapsRight ? 3.0f + 3.7f : 7.2f, 0.05f) << rig.Timeline();
    }
}

TEST(GreaterOrLess, TypeOneAlignsTheValuesAtTheTop) {
    for (auto [sub, align] : {std::pair{"Type1", TextAnchor::UpperCenter}, {"Type2", TextAnchor::MiddleCenter}}) {
        TemplateRig rig;
        ASSERT_TRUE(rig.Ask(Compare(sub)));
        EXPECT_EQ(rig.Find("LowerPanel/Values/RightValue")->GetComponent<Text>()->GetAlignment(), align) << sub;
    }
}

// Each change spoils one thing in an otherwise fitting question. The outcome must be the same, an
// immediate complete(0), so only the logged error tells the reasons apart.
TEST(GreaterOrLess, UnfitQuestions) {
    struct Bad {
        const char* reason;
        std::function<void(QuestionDataJson&)> change;
    };
    // The fourth option has index 3, but the template has symbol buttons for 0 to 2 only.
    for (const Bad& b : {Bad{"is no symbol button", [](QuestionDataJson& q) { q.OptionData.push_back({"?", "", "", true, 3}); }},
                         Bad{"no QuestionData row", [](QuestionDataJson& q) { q.QuestionData.clear(); }},
                         Bad{"is no layout name", [](QuestionDataJson& q) { q.SdkSubTemplateIndentifier = "1"; }}}) {
        TemplateRig rig;
        // Built anew in each round, so one change does not carry over into the next.
        QuestionDataJson q = Compare();
        b.change(q);
        ASSERT_TRUE(rig.Ask(q));
        rig.rt.Step(2.0f);
        EXPECT_EQ(rig.Timeline(), "0 total(1) 0.02 complete(0) ") << b.reason;
        EXPECT_TRUE(rig.rt.HasLog(b.reason, LogSeverity::Error)) << rig.rt.LogText();
    }
}

}  // namespace
