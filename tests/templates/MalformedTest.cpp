/*
 * Feeds unfit questions to several templates and checks that each ends cleanly instead of hanging
 * or being judged. A table row supplies a change, which is applied to a copy of the first bank
 * question for that template before the rig asks it. The expected outcome is one total event of 1,
 * one complete event of 0, and error log entries naming the question and the reason. Two of the
 * suites then ask a good question on the same rig, to show that the failed one left nothing
 * behind.
 */
#include "TemplateRig.h"

using namespace engine;

namespace {

// A bank tap question with one change applied.
QuestionDataJson TapQuestion(const std::function<void(QuestionDataJson&)>& change) {
    // Starting from a question that plays properly means the row's change is the one thing that
    // can make it unfit. The bank must hold at least one ButtonTap question, since front() on an
    // empty list is undefined.
    QuestionDataJson q = BankQuestions("ButtonTap").front();
    // Gives the log check a known id to search for, whatever id the bank question carried.
    q.QuestionID = "bad-question";
    change(q);
    return q;
}

// The name becomes part of the test's name, so it must be unique in its table and made of letters
// and digits.
struct BadCase {
    const char* name;
    std::function<void(QuestionDataJson&)> change;
    const char* reason;  // a piece of the log line
};

// Replaces the rows outright, so a layout case doesn't depend on how many rows the bank question
// has.
void SetRows(QuestionDataJson& q, std::vector<std::pair<std::string, std::string>> rows) {
    q.QuestionData.clear();
    for (auto& [a, b] : rows) q.QuestionData.push_back({a, b});
}

// Layout names must match exactly, so "type1" and "0" are both refused. An empty option list also
// lacks a right option, but its row looks for the slot count message.
const BadCase kBad[] = {
    {"SubLayoutInOtherCase", [](QuestionDataJson& q) { q.SdkSubTemplateIndentifier = "type1"; }, "no layout name"},
    {"SubLayoutAsNumber", [](QuestionDataJson& q) { q.SdkSubTemplateIndentifier = "0"; }, "no layout name"},
    {"NoRightOption", [](QuestionDataJson& q) { for (auto& o : q.OptionData) o.IsTrue = false; }, "no right option"},
    {"NoOptions", [](QuestionDataJson& q) { q.OptionData.clear(); }, "0 options for 4 slots"},
    {"MoreOptionsThanSlots", [](QuestionDataJson& q) { q.OptionData.push_back(q.OptionData.back()); }, "5 options"},
    {"NoQuestionRows", [](QuestionDataJson& q) { q.QuestionData.clear(); }, "needs 1 QuestionData rows"},
    {"Layout4WithThreeRows",
     [](QuestionDataJson& q) {
         // Type4 needs four rows; this is one short.
         q.SdkSubTemplateIndentifier = "Type4";
         SetRows(q, {{"a", ""}, {"b", "1"}, {"c", "2"}});
     },
     "needs 4 QuestionData rows"},
    {"Layout5HighlightPastTheTiles",
     [](QuestionDataJson& q) {
         // The third row holds positions into the factor lists of the second row, counted from 0.
         // Each list has four factors, so 3 is the last valid position and 4 is one past it.
         q.SdkSubTemplateIndentifier = "Type5";
         SetRows(q, {{"6", "8"}, {"1 2 3 6", "1 2 4 8"}, {"0 4", "0 1"}});
     },
     "outside the factor lists"},
    {"Layout5HighlightNotANumber",
     [](QuestionDataJson& q) {
         // A position that can't be read as a number is reported with the same message as one out
         // of range.
         q.SdkSubTemplateIndentifier = "Type5";
         SetRows(q, {{"6", "8"}, {"1 2 3 6", "1 2 4 8"}, {"0 x", "0 1"}});
     },
     "outside the factor lists"},
    {"Layout5NegativeHighlight",
     [](QuestionDataJson& q) {
         // Checks the lower bound: -1 lies before the first factor.
         q.SdkSubTemplateIndentifier = "Type5";
         SetRows(q, {{"6", "8"}, {"1 2 3 6", "1 2 4 8"}, {"-1", "0"}});
     },
     "outside the factor lists"},
    {"Layout5FewerRightPositions",
     [](QuestionDataJson& q) {
         // Every position here is in range; the fault is that the left side has two and the right
         // side one.
         q.SdkSubTemplateIndentifier = "Type5";
         SetRows(q, {{"6", "8"}, {"1 2 3 6", "1 2 4 8"}, {"0 1", "0"}});
     },
     "fewer right highlight positions"},
    {"UnknownId", [](QuestionDataJson& q) { q.SdkTemplateIndentifier = "SpinTheWheel"; }, "no template for id"},
    {"PathShapedId", [](QuestionDataJson& q) { q.SdkTemplateIndentifier = "../Portrait/ButtonTap"; }, "no template for id"},
};

class Malformed : public ::testing::TestWithParam<BadCase> {};

// An unfit question counts as one right answer to give, completes once, says why, and takes no taps.
TEST_P(Malformed, CompletesOnceAsNotAnswered) {
    TemplateRig rig;
    const QuestionDataJson q = TapQuestion(GetParam().change);
    // Ask succeeds even for an unknown template id: an unfit question is accepted and then ended,
    // not turned away.
    ASSERT_TRUE(rig.Ask(q)) << rig.rt.LogText();
    rig.rt.Frames(2);
    // Stops the test here if events are missing, because the lines below index the first two.
    ASSERT_GE(rig.events.size(), 2u) << rig.Timeline();
    EXPECT_EQ(rig.events[0].name, "total");
    EXPECT_EQ(rig.events[0].arg, 1);
    EXPECT_EQ(rig.events[1].name, "complete");
    // Taps whichever options exist; the lookup comes first because a question without a template
    // may have none.
    for (int i = 0; i < 4; ++i)
        if (rig.Find("LowerPanel/BottomPanel/Option" + std::to_string(i)))
            rig.Tap("LowerPanel/BottomPanel/Option" + std::to_string(i));
    // A long wait, so that neither the taps nor a late timer can add a third event unnoticed.
    rig.rt.Step(12.0f);
    EXPECT_EQ(rig.events.size(), 2u) << rig.Timeline();
    EXPECT_TRUE(rig.rt.HasLog("\"bad-question\"", LogSeverity::Error)) << rig.rt.LogText();
    EXPECT_TRUE(rig.rt.HasLog(GetParam().reason, LogSeverity::Error)) << rig.rt.LogText();
    if (GameObject* lower = rig.Find("LowerPanel")) {
        EXPECT_FALSE(lower->IsActiveSelf()) << "the answer area is closed";
    }
    // The same object then plays a good question.
    const QuestionDataJson good = BankQuestions("ButtonTap").front();
    // The rows that change the template id skip the replay, as it is meant for an object already
    // playing ButtonTap.
    if (q.SdkTemplateIndentifier == good.SdkTemplateIndentifier) {
        ASSERT_TRUE(rig.Ask(good));
        rig.rt.Step(3.0f);
        // Relies on Option0 being the right option of the first ButtonTap bank question.
        rig.Tap("LowerPanel/BottomPanel/Option0");
        rig.rt.Step(6.0f);
        EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
        // The failed run already recorded a complete event, so a count of one holds only because
        // Ask starts a fresh event list.
        EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    }
}

INSTANTIATE_TEST_SUITE_P(ButtonTap, Malformed, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Carries no template id: the kind of drag question comes from the other half of the test
// parameter.
struct BadDragCase {
    const char* name;
    std::function<void(QuestionDataJson&)> change;
    const char* reason;
};

// resize(6, ...) pads the list with copies up to one entry more than the five places on screen.
// For slots, IsTrue marks one that takes a tile, so clearing it everywhere leaves nothing to
// solve.
const BadDragCase kBadDrag[] = {
    {"MoreSlotEntriesThanSlots", [](QuestionDataJson& q) { q.OptionData.resize(6, q.OptionData.front()); }, "slot entries for 5 slots"},
    {"MoreTileEntriesThanTiles", [](QuestionDataJson& q) { q.MatchingData.resize(6, q.MatchingData.front()); }, "tile entries for 5 tiles"},
    {"NoSlotTakesATile", [](QuestionDataJson& q) { for (auto& o : q.OptionData) o.IsTrue = false; }, "no slot takes a tile"},
    {"NoTiles", [](QuestionDataJson& q) { q.MatchingData.clear(); }, "no tiles"},
};

class MalformedDrag : public ::testing::TestWithParam<std::tuple<int, BadDragCase>> {};

// Runs every row against kinds 1 to 6, 24 tests in all. Kind 3, for example, takes its question
// from the bank "DragDrop_3".
TEST_P(MalformedDrag, CompletesOnceAsNotAnswered) {
    const auto& [kind, c] = GetParam();
    TemplateRig rig;
    QuestionDataJson q = BankQuestions("DragDrop_" + std::to_string(kind)).front();
    q.QuestionID = "bad-question";
    c.change(q);
    ASSERT_TRUE(rig.Ask(q)) << rig.rt.LogText();
    rig.rt.Step(10.0f);
    // Comparing the whole timeline also rules out extra events during the ten seconds, such as a
    // hint or a second complete.
    EXPECT_EQ(rig.Timeline(), "0 total(1) 0.02 complete(0) ");
    EXPECT_TRUE(rig.rt.HasLog("\"bad-question\"", LogSeverity::Error)) << rig.rt.LogText();
    EXPECT_TRUE(rig.rt.HasLog(c.reason, LogSeverity::Error)) << rig.rt.LogText();
    EXPECT_FALSE(rig.Find("LowerPanel")->IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(DragDrop, MalformedDrag, ::testing::Combine(::testing::Values(1, 2, 3, 4, 5, 6), ::testing::ValuesIn(kBadDrag)),
                         [](const auto& info) {
                             // Each row occurs once per kind, so its name alone would repeat. Kind
                             // 3 with NoTiles becomes Type3NoTiles.
                             return "Type" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

}  // namespace

namespace {

// Holds the bank id as well, because the rows are split between two templates with different
// rules.
struct BadColourCase {
    const char* name;
    const char* id;
    std::function<void(QuestionDataJson&)> change;
    const char* reason;
};

// Color_1C takes a count as its answer, and 0 and 10 sit just outside the accepted 1 to 9.
// Color_3C takes marked options instead. The resize calls either cut a list short, to one pen
// entry for three pens, or pad it to one more than the slots: 13 for 12 and 5 for 4.
const BadColourCase kBadColour[] = {
    {"CountNotANumber", "Color_1C", [](QuestionDataJson& q) { q.CorrectAnswer = "seven"; }, "is no whole number from 1 to 9"},
    {"CountAboveTheItems", "Color_1C", [](QuestionDataJson& q) { q.CorrectAnswer = "10"; }, "is no whole number from 1 to 9"},
    {"CountZero", "Color_1C", [](QuestionDataJson& q) { q.CorrectAnswer = "0"; }, "is no whole number"},
    {"CountFewerPenEntriesThanPens", "Color_1C", [](QuestionDataJson& q) { q.MatchingData.resize(1); }, "1 pen entries for 3 pens"},
    {"CountMoreItemsThanSlots", "Color_1C", [](QuestionDataJson& q) { q.OptionData.resize(13, q.OptionData.front()); }, "13 items for 12 slots"},
    {"PickNoRightOption", "Color_3C", [](QuestionDataJson& q) { for (auto& o : q.OptionData) o.IsTrue = false; }, "no right option"},
    {"PickNoPenEntries", "Color_3C", [](QuestionDataJson& q) { q.MatchingData.clear(); }, "0 pen entries for 3 pens"},
    {"PickMoreOptionsThanSlots", "Color_3C", [](QuestionDataJson& q) { q.OptionData.resize(5, q.OptionData.back()); }, "5 options for 4 slots"},
};

class MalformedColour : public ::testing::TestWithParam<BadColourCase> {};

TEST_P(MalformedColour, CompletesOnceAsNotAnswered) {
    const BadColourCase& c = GetParam();
    TemplateRig rig;
    QuestionDataJson q = BankQuestions(c.id).front();
    q.QuestionID = "bad-question";
    c.change(q);
    ASSERT_TRUE(rig.Ask(q)) << rig.rt.LogText();
    // Taps a pen and then options straight after Ask, with no waiting step, so early input is
    // covered too. None of it may show up in the timeline.
    rig.Tap("LowerPanel/Pens/Pen0");
    for (int i = 0; i < 4; ++i) rig.Tap("LowerPanel/BottomPanel/Option" + std::to_string(i));
    rig.rt.Step(12.0f);
    EXPECT_EQ(rig.Timeline(), "0 total(1) 0.02 complete(0) ");
    EXPECT_TRUE(rig.rt.HasLog("\"bad-question\"", LogSeverity::Error)) << rig.rt.LogText();
    EXPECT_TRUE(rig.rt.HasLog(c.reason, LogSeverity::Error)) << rig.rt.LogText();
    EXPECT_FALSE(rig.Find("LowerPanel")->IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Colour, MalformedColour, ::testing::ValuesIn(kBadColour),
                         [](const auto& info) { return std::string(info.param.name); });

// Expression lines: a question needs one line per holder and a line position as its answer.
struct BadLineCase {
    const char* name;
    std::function<void(QuestionDataJson&)> change;
    const char* reason;
};

// With three lines the valid answers are 0, 1 and 2, so "3" is the first one past the end. "1x"
// shows that a leading digit isn't enough. The first two rows rely on the bank question having
// exactly three lines.
const BadLineCase kBadLines[] = {
    {"TwoLines", [](QuestionDataJson& q) { q.QuestionData.pop_back(); }, "2 lines for 3 holders"},
    {"FourLines", [](QuestionDataJson& q) { q.QuestionData.push_back({"1 + 1 = 2", ""}); }, "4 lines for 3 holders"},
    {"AnswerPastTheLines", [](QuestionDataJson& q) { q.CorrectAnswer = "3"; }, "not a line position"},
    {"NegativeAnswer", [](QuestionDataJson& q) { q.CorrectAnswer = "-1"; }, "not a line position"},
    {"AnswerNotANumber", [](QuestionDataJson& q) { q.CorrectAnswer = "1x"; }, "not a line position"},
    {"EmptyAnswer", [](QuestionDataJson& q) { q.CorrectAnswer = ""; }, "not a line position"},
};

class MalformedExpression : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(MalformedExpression, CompletesOnceWithNothingPlaced) {
    TemplateRig rig;
    QuestionDataJson q = BankQuestions("ExpressionTap").front();
    q.QuestionID = "bad-question";
    GetParam().change(q);
    ASSERT_TRUE(rig.Ask(q)) << rig.rt.LogText();
    rig.rt.Step(10.0f);
    EXPECT_EQ(rig.Timeline(), "0 total(1) 0.02 complete(0) ");
    // Lines appear as clones under their holders; finding none in the first holder shows that the
    // question was refused before anything was placed.
    EXPECT_EQ(rig.Find("LowerPanel/Holder0/Line(Clone)"), nullptr);
    EXPECT_TRUE(rig.rt.HasLog("\"bad-question\"", LogSeverity::Error)) << rig.rt.LogText();
    EXPECT_TRUE(rig.rt.HasLog(GetParam().reason, LogSeverity::Error)) << rig.rt.LogText();
    // The same object then plays a good question.
    const QuestionDataJson good = BankQuestions("ExpressionTap").front();
    ASSERT_TRUE(rig.Ask(good));
    rig.rt.Step(2.1f);
    // The answer is a line position and also the holder's number: an answer of "1" taps the line
    // in Holder1.
    rig.Tap("LowerPanel/Holder" + good.CorrectAnswer + "/Line(Clone)");
    rig.rt.Step(2.0f);
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
}

INSTANTIATE_TEST_SUITE_P(ExpressionTap, MalformedExpression, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
