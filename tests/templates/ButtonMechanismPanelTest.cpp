/*
 * Drives the button-tap template through whole questions and checks what it shows, what it reports
 * and when. Tap builds a question, rig.Ask sets it up, and rt.Step or rt.Frame moves time on
 * between taps. The rig records named events with times counted from setupAt, so tap times are
 * taken from the same zero. Tests that tap a Type1 question first wait 3 s, because its options
 * appear one after another.
 */
#include "TemplateRig.h"

#include "templates/tap/ButtonMechanismPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <set>

using namespace engine;

namespace {

std::string Slot(int i) { return "LowerPanel/BottomPanel/Option" + std::to_string(i); }

// A ButtonTap question with `n` options ("10", "11", ...), the ones in `right` right.
QuestionDataJson Tap(int n, std::set<int> right, const std::string& layout = "Type1") {
    QuestionDataJson q;
    q.QuestionID = "tap-test";
    q.SdkTemplateIndentifier = "ButtonTap";
    q.SdkSubTemplateIndentifier = layout;
    q.IsButtonImageVisible = true;
    q.QuestionData = {{"2 + 8 = ?", ""}};
    // The label is 10 + i, so slot 2 reads "12", and an index found in `right` marks that option
    // as right.
    for (int i = 0; i < n; ++i) q.OptionData.push_back({std::to_string(10 + i), "", "", right.count(i) > 0, i});
    return q;
}

float ScaleOf(TemplateRig& rig, const std::string& path) { return rig.Find(path)->GetTransform()->GetLocalScale().x; }

// Seconds after set-up at which each path first grows above scale 0, sampled every frame for `seconds`.
std::vector<float> GrowthTimes(TemplateRig& rig, const std::vector<std::string>& paths, float seconds) {
    // -1 marks a path that has not grown yet. One that never grows keeps it and fails the caller's
    // time check.
    std::vector<float> at(paths.size(), -1.0f);
    while (Time::GetTime() - rig.setupAt < seconds) {
        // Paths are sampled after the frame, so a reading can come a frame late, which the
        // callers' tolerance of 0.041 s allows for.
        rig.rt.Frame();
        for (size_t i = 0; i < paths.size(); ++i)
            if (at[i] < 0 && rig.Find(paths[i])->IsActiveInHierarchy() && ScaleOf(rig, paths[i]) > 0.0f)
                at[i] = Time::GetTime() - rig.setupAt;
    }
    return at;
}

TEST(ButtonMechanismPanel, Layout1ShowsThePanelAt1Point5AndOptionIAt1Point8PlusStagger) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(Tap(4, {0})));
    EXPECT_EQ(rig.Find("QuestionArea/Type1Panel/Question")->GetComponent<Text>()->GetText(), "2 + 8 = ?");
    // The panel is first in the list, then option i at 1.8 + 0.3 x i. The last one starts at 2.7
    // s, inside the 3.5 s window.
    std::vector<float> at = GrowthTimes(rig, {"LowerPanel/BottomPanel", Slot(0), Slot(1), Slot(2), Slot(3)}, 3.5f);
    const float expected[] = {1.5f, 1.8f, 2.1f, 2.4f, 2.7f};
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], expected[i], 0.041f) << i;
    rig.rt.Step(1.0f);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(ScaleOf(rig, Slot(i)), 1.0f);
    EXPECT_EQ(rig.Find(Slot(2) + "/Text")->GetComponent<Text>()->GetText(), "12");
}

struct RemovalCase {
    const char* name;
    int options;
    std::set<int> right;
    std::vector<int> taps;      // 1.2 s apart
    std::set<int> removed;      // slots closed once the taps settled
    int hints;
};

class Removal : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(Removal, WrongTapsRemoveOptionsAndStartTheHint) {
    const RemovalCase& c = GetParam();
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(Tap(c.options, c.right)));
    rig.rt.Step(3.0f);
    for (int t : c.taps) {
        rig.Tap(Slot(t));
        // The 1.2 s gap outlasts the 1 s pause in which taps count nothing, so the next tap is
        // judged.
        rig.rt.Step(1.2f);
    }
    std::set<int> removed;
    for (int i = 0; i < c.options; ++i)
        if (!rig.Find(Slot(i))->IsActiveSelf()) removed.insert(i);
    EXPECT_EQ(removed, c.removed) << rig.Timeline();
    EXPECT_EQ(rig.Count("hint"), c.hints) << rig.Timeline();
    EXPECT_EQ(rig.Count("wrong"), int(c.taps.size())) << rig.Timeline();
    if (!c.taps.empty()) {
        EXPECT_EQ(rig.First("wrong").arg, 1);
    }
}

// With four options and one right, the first wrong tap also closes the first other wrong slot:
// right {0} and tap 1 close 1 and 2, right {3} and tap 2 close 2 and 0. Two right answers or three
// options bring no such extra. The hint starts at the second wrong tap, or at the first when there
// are two options. In the fourth case tap 0 closes 0 and 1, then tap 2 closes 2.
INSTANTIATE_TEST_SUITE_P(
    ButtonMechanismPanel, Removal,
    ::testing::Values(RemovalCase{"OneRightTapsAlsoRemoveTheFirstOtherWrong", 4, {0}, {1}, {1, 2}, 0},
                      RemovalCase{"OneRightFirstOtherWrongComesBeforeTheTap", 4, {3}, {2}, {0, 2}, 0},
                      RemovalCase{"TwoRightOnlyTheTappedGoes", 4, {1, 2}, {0}, {0}, 0},
                      RemovalCase{"SecondWrongStartsTheHint", 4, {3}, {0, 2}, {0, 1, 2}, 1},
                      RemovalCase{"TwoOptionsHintAtTheFirstWrong", 2, {0}, {1}, {1}, 1},
                      RemovalCase{"ThreeOptionsNoExtraRemoval", 3, {0}, {1}, {1}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonMechanismPanel, RightRoadCompletesAfterTheClosing) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(Tap(4, {0})));
    rig.rt.Step(3.0f);
    rig.Tap(Slot(0));
    const float tapped = Time::GetTime() - rig.setupAt;
    rig.rt.Step(5.0f);
    ASSERT_EQ(rig.Count("right"), 1) << rig.Timeline();
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    // Four open slots: the area closes 4 x 0.5 + 1 s after the tap and fades for 0.3 s.
    EXPECT_NEAR(rig.First("complete").at - tapped, 3.3f, 0.041f) << rig.Timeline();
}

TEST(ButtonMechanismPanel, TapsDuringThePauseAndOnAFoundOptionCountNothing) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(Tap(4, {0, 1})));
    rig.rt.Step(3.0f);
    rig.Tap(Slot(0));
    rig.rt.Step(0.5f);
    rig.Tap(Slot(1));  // inside the 1 s pause
    rig.Tap(Slot(2));
    // This makes 0.5 + 0.7 = 1.2 s since the first tap, so the pause is over and the next tap is
    // dropped because its slot is already found.
    rig.rt.Step(0.7f);
    rig.Tap(Slot(0));  // already found
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("wrong"), 0) << rig.Timeline();
    rig.rt.Step(1.2f);
    rig.Tap(Slot(1));
    rig.rt.Step(5.0f);
    EXPECT_EQ(rig.Count("right"), 2) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
}

TEST(ButtonMechanismPanel, HintRoadTimeline) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(Tap(2, {0})));
    rig.rt.Step(3.0f);
    // One of the two options is wrong, so this first wrong tap starts the hint at the same moment.
    rig.Tap(Slot(1));
    const float tapped = Time::GetTime() - rig.setupAt;
    rig.rt.Step(1.8f);
    EXPECT_TRUE(rig.Find(Slot(0) + "/Particle Effect Hint")->IsActiveSelf()) << "the hint sparkle at 1.7 s";
    rig.rt.Step(10.0f);
    ASSERT_EQ(rig.Count("hint"), 1) << rig.Timeline();
    EXPECT_NEAR(rig.First("hint").at, tapped, 0.001f);
    // One right slot left open (k = 1): the voice-over at 0.5 + 3.5 s, completion 0.5 + 3.8 s after that.
    EXPECT_NEAR(rig.First("voiceover").at - tapped, 4.0f, 0.041f) << rig.Timeline();
    EXPECT_NEAR(rig.First("complete").at - tapped, 8.3f, 0.041f) << rig.Timeline();
    // The hint completes the question by itself, and that does not count as a right answer.
    EXPECT_EQ(rig.Count("right"), 0);
    EXPECT_EQ(rig.Count("complete"), 1);
}

TEST(ButtonMechanismPanel, RightTapDuringTheHintFinishesNormally) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(Tap(2, {0})));
    rig.rt.Step(3.0f);
    rig.Tap(Slot(1));
    // The right tap comes 1.5 s into the hint, before the voice-over due at 4.0 s. The 12 s after
    // it run past the hint's own completion at 8.3 s, so a hint left running would show as a
    // voiceover or a second complete.
    rig.rt.Step(1.5f);
    rig.Tap(Slot(0));
    rig.rt.Step(12.0f);
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("voiceover"), 0) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
}

TEST(ButtonMechanismPanel, Layout4FillsItsSevenTexts) {
    TemplateRig rig;
    QuestionDataJson q = Tap(4, {0}, "Type4");
    // The first pair holds the question, and the next three fill an image text and a value text
    // each: 1 + 3 x 2 = 7.
    q.QuestionData = {{"How many?", ""}, {"apples", "3"}, {"pears", "2"}, {"plums", "5"}};
    ASSERT_TRUE(rig.Ask(q));
    auto text = [&](const std::string& p) { return rig.Find("QuestionArea/Type4Panel/" + p)->GetComponent<Text>()->GetText(); };
    EXPECT_TRUE(rig.Find("QuestionArea/Type4Panel")->IsActiveSelf());
    EXPECT_FALSE(rig.Find("QuestionArea/Type1Panel")->IsActiveSelf());
    EXPECT_EQ(text("Question"), "How many?");
    EXPECT_EQ(text("FieldImg1") + text("FieldValue1") + text("FieldImg2") + text("FieldValue2") + text("FieldImg3") +
                  text("FieldValue3"),
              "apples3pears2plums5");
    // The bottom panel waits 5 s in this layout.
    std::vector<float> at = GrowthTimes(rig, {"LowerPanel/BottomPanel"}, 6.0f);
    EXPECT_NEAR(at[0], 5.0f, 0.041f);
}

TEST(ButtonMechanismPanel, Layout5HighlightsTheCommonFactorsThenShowsTheOptionsOneByOne) {
    TemplateRig rig;
    QuestionDataJson q = Tap(4, {1}, "Type5");
    // The second pair is split at the spaces into one tile per number. The third gives the
    // indexes, from 0, of the tiles to highlight on each side, so "0 1" marks the tiles showing 1
    // and 2.
    q.QuestionData = {{"Factors of 6", "Factors of 8"}, {"1 2 3 6", "1 2 4 8"}, {"0 1", "0 1"}};
    ASSERT_TRUE(rig.Ask(q));
    auto* panel = rig.object->GetComponent<ButtonMechanismPanel>();
    std::vector<float> shown(4, -1.0f);
    while (Time::GetTime() - rig.setupAt < 12.0f) {
        // Tapping the right option during the first 5 s must do nothing: the count of right
        // answers is still 0 after the loop.
        if (Time::GetTime() - rig.setupAt < 5.0f) rig.Tap(Slot(1));  // nothing to tap yet
        rig.rt.Frame();
        for (int i = 0; i < 4; ++i)
            if (shown[size_t(i)] < 0 && rig.Find(Slot(i))->IsActiveInHierarchy()) shown[size_t(i)] = Time::GetTime();
    }
    EXPECT_EQ(rig.Count("right"), 0);
    ASSERT_EQ(panel->leftFactors.size(), 4u);
    ASSERT_EQ(panel->rightFactors.size(), 4u);
    const std::pair<std::vector<Ref<GameObject>>*, std::string> sides[] = {{&panel->leftFactors, "1236"},
                                                                            {&panel->rightFactors, "1248"}};
    for (const auto& [tiles, digits] : sides)
        for (size_t i = 0; i < 4; ++i) {
            GameObject* tile = (*tiles)[i].Get();
            const bool highlighted = i < 2;  // the tiles showing 1 and 2
            // Comparing with the flag also checks that the other tiles are not pink.
            EXPECT_EQ(tile->GetComponent<Image>()->GetColor() == panel->pinkColor, highlighted) << i;
            EXPECT_EQ(tile->GetComponentInChildren<Text>(true)->GetText(), std::string(1, digits[i]));
            EXPECT_FLOAT_EQ(tile->GetTransform()->GetLocalScale().x, 1.0f);
        }
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(shown[size_t(i)] - shown[size_t(i - 1)], 0.5f, 0.041f) << i;
    rig.Tap(Slot(1));
    rig.rt.Step(5.0f);
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    // The next question starts without the old tiles.
    rig.templ->ResetTemplate();
    // The frame lets the destruction of the tiles take effect before the children are counted.
    rig.rt.Frame();
    EXPECT_TRUE(panel->leftFactors.empty());
    EXPECT_EQ(rig.Find("QuestionArea/Type5Panel/LeftFactors")->GetTransform()->GetChildCount(), 0);
}

}  // namespace
