#include "TemplateRig.h"

#include "templates/color/Color1CTemplate.h"
#include "templates/color/Color2CTemplate.h"
#include "templates/color/ColourText.h"

#include "platform_client/account/IAnalyticsHandler.h"
#include "services/uikit/utility/TweenButton.h"

#include "engine/ui/Text.h"

using namespace engine;
using Tovana::Tween::Utility::TweenButton;

namespace {

std::string Item(int i) { return "LowerPanel/BottomPanel/Option" + std::to_string(i); }
std::string Pen(int k) { return "LowerPanel/Pens/Pen" + std::to_string(k); }
std::string TextOf(TemplateRig& rig, int i) { return rig.Find(Item(i) + "/Text")->GetComponent<Text>()->GetText(); }
bool HintOn(TemplateRig& rig, int i) { return rig.Find(Item(i) + "/Particle Effect Hint")->IsActiveSelf(); }
float Now(TemplateRig& rig) { return Time::GetTime() - rig.setupAt; }

class Hub : public MonoBehaviour, public IAnalyticsHandler {
public:
    std::vector<std::string> seen;
    void LogTovanaEvent(const std::string& n, AnalyticsValueMap*) override { seen.push_back(n); }
    void LogOnBoardingTovanaEvent(const std::string&, AnalyticsValueMap*) override {}
    void TovanaLogInEvent(AnalyticsTextMap&) override {}
    void TovanaLogInEvent(bool) override {}
};

QuestionDataJson CountQuestion() { return BankQuestions("Color_1C").front(); }  // 9 apples, colour 7

TEST(ColourText, ColouredFormsFromTheUncolouredText) {
    struct Case {
        std::string plain, code, count, pick;
    };
    for (const Case& c : {Case{"<sprite name=apple>", "#E53935", "<sprite name=apple color=#E53935>",
                               "<sprite name=apple color=#E53935>"},
                          Case{"<sprite name=a><br><sprite name=b>", "#1E88E5", "<sprite name=a><br><sprite name=b color=#1E88E5>",
                               "<sprite name=a color=#1E88E5><br><sprite name=b color=#1E88E5>"},
                          Case{"7", "#43A047", " color=#43A047>", "7"}}) {
        EXPECT_EQ(ColourText::CountColoured(c.plain, c.code), c.count) << c.plain;
        EXPECT_EQ(ColourText::PickColoured(c.plain, c.code), c.pick) << c.plain;
    }
    EXPECT_EQ(ColourText::ToRGBHex({1.0f, 0.5f, 0.0f, 0.3f}), "#FF7F00");
    EXPECT_EQ(ColourText::ToRGBHex({2.0f, -1.0f, 0.2f, 1.0f}), "#FF0033");
}

// Colouring one item too many is wrong: every item gets the seed's own text back, whatever the colour code
// looks like, and the items still needed sparkle a second later.
TEST(ColourCount, OneTooManyGivesEveryItemItsTextBack) {
    for (const std::string code : {"#E53935", "#FFF", "red"}) {
        SCOPED_TRACE(code);
        TemplateRig rig;
        QuestionDataJson q = CountQuestion();
        q.MatchingData[0].ColorCode = code;
        ASSERT_TRUE(rig.Ask(q));
        rig.rt.Step(1.5f);
        rig.Tap(Pen(0));
        for (int i = 0; i < 7; ++i) rig.Tap(Item(i));
        EXPECT_EQ(TextOf(rig, 0), "<sprite name=apple color=" + code + ">");
        rig.Tap(Item(7));
        EXPECT_EQ(rig.Count("wrong"), 1) << rig.Timeline();
        EXPECT_EQ(rig.First("wrong").arg, 1);
        rig.rt.Step(0.5f);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(TextOf(rig, i), "<sprite name=apple>") << i;
        rig.rt.Step(0.6f);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(HintOn(rig, i), i < 7) << i;
        EXPECT_EQ(rig.Count("hint"), 0) << "the first wrong answer shows sparkles, not the hint";
    }
}

// The count is judged after 1.5 s without a tap, on the fixed step, however long the frames are.
TEST(ColourCount, CountJudgedAfterQuietTimeOnTheFixedStep) {
    for (float frame : {0.02f, 0.1f}) {
        SCOPED_TRACE(frame);
        TemplateRig rig;
        rig.rt.SetFrameTime(frame);
        ASSERT_TRUE(rig.Ask(CountQuestion()));
        rig.rt.Step(1.5f);
        rig.Tap(Pen(0));
        for (int i = 0; i < 7; ++i) {
            rig.Tap(Item(i));
            rig.rt.Step(0.4f);
        }
        const float last = Now(rig) - 0.4f;
        rig.rt.Step(1.0f);
        EXPECT_EQ(rig.Count("right"), 0) << rig.Timeline();
        rig.rt.Step(0.3f);
        ASSERT_EQ(rig.Count("right"), 1) << rig.Timeline();
        EXPECT_NEAR(rig.First("right").at - last, 1.5f, frame + 0.02f) << rig.Timeline();
        rig.rt.Step(10.0f);
        EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
        EXPECT_EQ(rig.Count("wrong"), 0) << rig.Timeline();
    }
}

// No pen, no colour; the pen is locked from the first coloured item on; an item colours once.
TEST(ColourCount, PensAndRepeatedTaps) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(CountQuestion()));
    auto* t = rig.object->GetComponent<Color1CTemplate>();
    rig.rt.Step(1.5f);
    rig.Tap(Item(0));
    EXPECT_EQ(TextOf(rig, 0), "<sprite name=apple>");
    rig.Tap(Pen(2));
    rig.Tap(Pen(1));
    rig.Tap(Item(0));
    rig.Tap(Item(0));
    EXPECT_EQ(t->totalcorrectAnswered, 1);
    rig.Tap(Pen(0));
    EXPECT_EQ(t->selectedColorIndex, 1);
    EXPECT_EQ(TextOf(rig, 0), "<sprite name=apple color=#1E88E5>");
    rig.rt.Step(0.5f);
    EXPECT_NEAR(rig.Find(Pen(1))->GetTransform()->GetLocalScale().x, 1.2f, 0.01f);
    EXPECT_NEAR(rig.Find(Pen(2))->GetTransform()->GetLocalScale().x, 1.0f, 0.01f);
}

// The second wrong answer: the hint, the template colours the asked number itself, the voice-over 2.5 s
// later and one completion; no further tap counts.
TEST(ColourCount, SecondWrongAnswerSolvesIt) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(CountQuestion()));
    rig.rt.Step(1.5f);
    rig.Tap(Pen(0));
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 8; ++i) rig.Tap(Item(i));
        rig.rt.Step(1.5f);
    }
    const float second = rig.First("hint").at;
    EXPECT_NEAR(rig.Find(Item(0))->GetTransform()->GetLocalScale().x, 1.0f, 0.05f);
    rig.rt.Step(1.5f);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(TextOf(rig, i), i < 7 ? "<sprite name=apple color=#E53935>" : "<sprite name=apple>") << i;
    rig.Tap(Item(8));
    rig.rt.Step(12.0f);
    EXPECT_EQ(TextOf(rig, 8), "<sprite name=apple>");
    EXPECT_NEAR(rig.First("voiceover").at - second, 2.5f, 0.05f) << rig.Timeline();
    // 12 item slots and 3 pens close one after another before the answer area goes.
    EXPECT_NEAR(rig.First("complete").at - second, 15 * 0.5f + 2.5f + 0.3f, 0.05f) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1);
    EXPECT_EQ(rig.Count("wrong"), 2);
    EXPECT_EQ(rig.Count("right"), 0);
}

// The idle sparkles come 10 s after the reset, on the items still needed.
TEST(ColourCount, IdleSparklesTenSecondsAfterTheReset) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(CountQuestion()));
    rig.rt.Step(1.5f);
    rig.Tap(Pen(0));
    rig.Tap(Item(0));
    rig.Tap(Item(1));
    rig.rt.Step(5.4f);  // 9.9 s after the reset
    EXPECT_FALSE(HintOn(rig, 2));
    rig.rt.Step(0.2f);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(HintOn(rig, i), i >= 2 && i < 7) << i;
}

// The next question on the same object starts with the pens at rest, and a pen tap is one pen choice.
TEST(ColourCount, NextQuestionOnTheSameObjectStartsWithPensAtRest) {
    TemplateRig rig;
    Hub* hub = GameObject::Create("Hub")->AddComponent<Hub>();
    IAnalyticsHandler::SetCurrent(hub);
    ASSERT_TRUE(rig.Ask(CountQuestion()));
    rig.rt.Step(1.5f);
    rig.Tap(Pen(1));
    for (int i = 0; i < 7; ++i) rig.Tap(Item(i));
    rig.rt.Step(12.0f);
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    const QuestionDataJson next = BankQuestions("Color_1C")[1];  // 11 apples, colour 9
    ASSERT_TRUE(rig.Ask(next));
    rig.rt.Step(0.1f);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(rig.Find(Pen(k))->IsActiveInHierarchy()) << k;
        EXPECT_NEAR(rig.Find(Pen(k))->GetTransform()->GetLocalScale().x, 1.0f, 0.01f) << k;
    }
    hub->seen.clear();
    rig.Tap(Pen(0));
    EXPECT_EQ(hub->seen, std::vector<std::string>{"QuestionScreen_ColorPen_Selected"});
    rig.Tap(Item(10));
    EXPECT_EQ(TextOf(rig, 10), "<sprite name=apple color=#E53935>");
    EXPECT_EQ(TextOf(rig, 0), "<sprite name=apple>");
    IAnalyticsHandler::SetCurrent(nullptr);
}

QuestionDataJson PickQuestion() {
    QuestionDataJson q = BankQuestions("Color_3C").front();  // option 0 right, 1 and 2 wrong
    q.OptionData[0].Text1 = "<sprite name=seven><br><sprite name=dot>";
    q.OptionData[1].Text1 = "<sprite name=eight>";
    q.OptionData[2].Text1 = "<sprite name=nine>";
    return q;
}

// A wrong option shows the pen's colour for a moment and then its own text, also when the next wrong tap
// comes before the first one's shake ends.
TEST(ColourPick, EveryOptionKeepsItsOwnText) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(PickQuestion()));
    rig.rt.Step(2.5f);
    rig.Tap(Pen(1));
    rig.Tap(Item(1));
    EXPECT_EQ(TextOf(rig, 1), "<sprite name=eight color=#1E88E5>");
    rig.rt.Step(0.1f);
    rig.Tap(Item(2));
    EXPECT_EQ(TextOf(rig, 1), "<sprite name=eight>");
    EXPECT_EQ(TextOf(rig, 2), "<sprite name=nine color=#1E88E5>");
    rig.rt.Step(0.4f);
    EXPECT_EQ(TextOf(rig, 1), "<sprite name=eight>");
    EXPECT_EQ(TextOf(rig, 2), "<sprite name=nine>");
    EXPECT_EQ(rig.Count("wrong"), 2) << rig.Timeline();
    EXPECT_EQ(rig.Count("hint"), 1) << rig.Timeline();
}

// A right option colours once, the line break stays plain; the last one finishes the question.
TEST(ColourPick, RightOptionsColourOnce) {
    TemplateRig rig;
    QuestionDataJson q = PickQuestion();
    q.OptionData[2].IsTrue = true;
    ASSERT_TRUE(rig.Ask(q));
    EXPECT_EQ(rig.First("total").arg, 2);
    rig.rt.Step(2.5f);
    rig.Tap(Item(0));
    EXPECT_EQ(rig.Count("right"), 0) << "no pen chosen";
    rig.Tap(Pen(0));
    rig.Tap(Item(0));
    rig.Tap(Item(0));
    EXPECT_EQ(TextOf(rig, 0), "<sprite name=seven color=#E53935><br><sprite name=dot color=#E53935>");
    rig.rt.Step(3.0f);
    EXPECT_EQ(rig.Count("right"), 1);
    EXPECT_EQ(rig.Count("complete"), 0);
    rig.Tap(Item(2));
    const float last = Now(rig);
    rig.rt.Step(10.0f);
    EXPECT_EQ(rig.Count("right"), 2);
    // 4 slots and 3 pens close before the answer area goes.
    EXPECT_NEAR(rig.First("complete").at - last, 7 * 0.5f + 1.0f + 0.3f, 0.05f) << rig.Timeline();
}

// After the second wrong tap: the voice-over at 5 s, the automatic answer at 7 s without colouring.
TEST(ColourPick, HintRoadAnswersItselfAtSevenSeconds) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(PickQuestion()));
    rig.rt.Step(2.5f);
    rig.Tap(Pen(0));
    rig.Tap(Item(1));
    rig.Tap(Item(2));
    const float second = Now(rig);
    rig.rt.Step(1.6f);
    EXPECT_TRUE(HintOn(rig, 0));
    rig.rt.Step(14.0f);
    EXPECT_NEAR(rig.First("voiceover").at - second, 5.0f, 0.05f) << rig.Timeline();
    EXPECT_NEAR(rig.First("complete").at - second, 7.0f + 7 * 0.5f + 1.0f + 0.3f, 0.05f) << rig.Timeline();
    EXPECT_EQ(TextOf(rig, 0), "<sprite name=seven><br><sprite name=dot>");
    EXPECT_EQ(rig.Count("complete"), 1);
}

// A colour-pattern question cannot be answered: it counts one answer, completes at once, says so.
TEST(ColourPattern, CompletesAtOnceAsNotAnswered) {
    for (const QuestionDataJson& q : BankQuestions("ColorPattern")) {
        TemplateRig rig;
        ASSERT_TRUE(rig.Ask(q));
        rig.rt.Step(1.0f);
        for (int i = 0; i < 4; ++i) rig.Tap(Item(i));
        rig.rt.Step(10.0f);
        EXPECT_EQ(rig.Timeline(), "0 total(1) 0.02 complete(0) ") << q.QuestionID;
        EXPECT_TRUE(rig.rt.HasLog("cannot be answered", LogSeverity::Error));
        EXPECT_FALSE(rig.Find("LowerPanel")->IsActiveSelf());
    }
}

}  // namespace
