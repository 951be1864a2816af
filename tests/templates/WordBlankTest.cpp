/*
 * Runs the drag-and-drop template DragDrop_6 through whole questions on simulated time and checks
 * which words appear, how drops are answered and when the question closes. Blanks builds a
 * question, Ready loads it through TemplateRig and steps until the first word can be dragged, then
 * each test drags tiles onto slots and reads the recorded events. Event times count from
 * SetupQuestion, so a drop time has rig.setupAt subtracted before the two are compared. Most
 * timing checks step to either side of a change, so the step lengths carry meaning.
 */
#include "TemplateRig.h"

#include "templates/dragdrop/TovanaDragDropObject.h"
#include "templates/dragdrop/TovanaDragDropType_6.h"

#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Blanks (slot text, answer), all taking a word; the words in the same order, then words fitting none.
QuestionDataJson Blanks(std::vector<std::pair<std::string, std::string>> blanks, std::vector<std::string> extra = {}) {
    QuestionDataJson q;
    q.QuestionID = "blank-test";
    q.SdkTemplateIndentifier = "DragDrop_6";
    q.SdkSubTemplateIndentifier = "Type1";
    // The last number ties a word to its blank: blank i and its word both carry i. Extra words
    // count up from 90, so they match no blank index as long as there are fewer than 90 blanks.
    for (size_t i = 0; i < blanks.size(); ++i) q.OptionData.push_back({blanks[i].first, blanks[i].second, "", true, int(i)});
    for (size_t i = 0; i < blanks.size(); ++i) q.MatchingData.push_back({blanks[i].second, "", "", true, int(i)});
    for (size_t k = 0; k < extra.size(); ++k) q.MatchingData.push_back({extra[k], "", "", false, 90 + int(k)});
    return q;
}

// The middle text is only five characters long, so this one question covers both blank lengths.
QuestionDataJson ThreeBlanks() { return Blanks({{"3 + 4 =", "7"}, {"2 + 2", "4"}, {"1 + 5 =", "6"}}); }

// Paths are relative to the template's root and numbered from 0. Tile numbers follow the order of
// MatchingData, slot numbers that of OptionData.
std::string Slot(int i) { return "LowerPanel/TopPanel/Slot" + std::to_string(i); }
std::string Tile(int i) { return "LowerPanel/BottomPanel/Tile" + std::to_string(i); }
// The path must exist, because the result of Find is used without a null check.
TovanaDragDropObject* ObjectAt(TemplateRig& rig, const std::string& path) {
    return rig.Find(path)->GetComponent<TovanaDragDropObject>();
}
std::string TextAt(TemplateRig& rig, const std::string& path) { return rig.Find(path)->GetComponent<Text>()->GetText(); }

// Set-up until the first word has grown in.
void Ready(TemplateRig& rig, const QuestionDataJson& q) {
    // The ASSERT macros return from the function they stand in, so this helper has to be void.
    ASSERT_TRUE(rig.Ask(q)) << rig.rt.LogText();
    // The wait grows with the number of blanks: three need 3 x 0.5 + 2.6 = 4.1 s, one needs 3.1 s.
    // By then the total must have been raised exactly once; the further 1.5 s let the word finish
    // growing.
    rig.rt.Step(float(q.OptionData.size()) * 0.5f + 2.6f);
    ASSERT_EQ(rig.Count("total"), 1) << rig.Timeline();
    rig.rt.Step(1.5f);
}

}  // namespace

TEST(WordBlanks, BlankLengthFollowsTheSlotText) {
    // Six characters or more give the 15-dash line, five or fewer the 58-dash line. "ä + ö" is
    // five characters but seven bytes in UTF-8, so it shows that characters are counted, not
    // bytes.
    const std::string shortLine(15, '-'), longLine(58, '-');
    for (auto [text, line] : {std::pair{"3 + 4 =", shortLine}, {"123456", shortLine}, {"12345", longLine}, {"", longLine},
                              {"ä + ö", longLine}})
        EXPECT_EQ(TovanaDragDropType_6::BlankFor(text), line) << text;
}

// Words come one at a time in their order, each right after the previous right drop; the last closes the
// question 1 s + 3 x 0.5 + 1.3 s later.
TEST(WordBlanks, WordsComeOneAtATimeAndTheLastRightDropCompletes) {
    TemplateRig rig;
    Ready(rig, ThreeBlanks());
    EXPECT_EQ(rig.First("total").arg, 3);
    EXPECT_EQ(TextAt(rig, Slot(0) + "/QuestionText"), "3 + 4 =");
    EXPECT_EQ(TextAt(rig, Slot(0) + "/OptionText"), std::string(15, '-'));
    EXPECT_EQ(TextAt(rig, Slot(1) + "/OptionText"), std::string(58, '-'));
    EXPECT_EQ(TextAt(rig, Slot(1) + "/OptionHint"), "4");
    EXPECT_FLOAT_EQ(ObjectAt(rig, Slot(1))->GetOptionHintAlpha(), 0.0f);
    EXPECT_EQ(TextAt(rig, Tile(0) + "/OptionText"), "7");
    EXPECT_TRUE(rig.Find(Tile(0))->IsActiveSelf());
    EXPECT_FALSE(rig.Find(Tile(1))->IsActiveSelf()) << "one word at a time";
    EXPECT_FALSE(rig.Find("LowerPanel/TouchBlocker")->IsActiveSelf());
    for (int i = 0; i < 3; ++i) {
        rig.Drag(Tile(i), Slot(i));
        // No pause follows the third drop, so that the time read after the loop is the moment of
        // the last drop.
        if (i < 2) {
            EXPECT_TRUE(rig.Find(Tile(i + 1))->IsActiveSelf()) << "the next word comes at once";
            rig.rt.Step(2.0f);
        }
    }
    // Converted to seconds since set-up, the scale the recorded events use.
    const float last = Time::GetTime() - rig.setupAt;
    rig.rt.Step(0.3f);
    EXPECT_TRUE(ObjectAt(rig, Slot(2))->ParticleEffectObject->IsActiveSelf());
    EXPECT_FLOAT_EQ(rig.Find(Slot(0))->GetTransform()->GetLocalScale().x, 1.0f);
    // Now 0.75 s after the last drop; the check at 0.3 s found the slots still at scale 1.
    rig.rt.Step(0.45f);
    EXPECT_FLOAT_EQ(rig.Find(Slot(0))->GetTransform()->GetLocalScale().x, 1.2f) << "the slots swell halfway";
    rig.rt.Step(6.0f);
    EXPECT_EQ(rig.Count("right"), 3) << rig.Timeline();
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_NEAR(rig.First("complete").at - last, 3.8f, 0.06f) << rig.Timeline();
    // Resetting must leave no tween running, or it would go on moving objects of a finished
    // question.
    rig.templ->ResetTemplate();
    EXPECT_EQ(tween::Tween::Count(), 0);
}

// Second wrong drop: every answer faint; third: the word shrinks away, every answer in full 1.45 s after the
// drop, completion without any onCorrectAnswer.
TEST(WordBlanks, WrongDropsShowTheAnswersFaintlyThenInFull) {
    TemplateRig rig;
    Ready(rig, ThreeBlanks());
    // Tile 0 holds "7" while slot 2 wants "6" and slot 1 wants "4", so each drop in this test is
    // wrong.
    rig.Drag(Tile(0), Slot(2));
    rig.rt.Step(1.6f);
    EXPECT_EQ(rig.Count("hint"), 0);
    EXPECT_FLOAT_EQ(rig.Find(Tile(0))->GetTransform()->GetLocalScale().x, 1.0f) << "home and whole again";
    rig.Drag(Tile(0), Slot(1));
    rig.rt.Step(1.6f);
    EXPECT_EQ(rig.Count("hint"), 1) << rig.Timeline();
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ObjectAt(rig, Slot(i))->GetOptionHintAlpha(), 0.125f) << i;
    EXPECT_FALSE(rig.Find("LowerPanel/TouchBlocker")->IsActiveSelf());
    rig.Drag(Tile(0), Slot(1));
    const float third = Time::GetTime() - rig.setupAt;
    // 1.4 s after the drop the answers are still faint and 1.5 s after it they are full, which
    // brackets the change at 1.45 s.
    rig.rt.Step(1.4f);
    EXPECT_FLOAT_EQ(ObjectAt(rig, Slot(0))->GetOptionHintAlpha(), 0.125f);
    rig.rt.Step(0.1f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ObjectAt(rig, Slot(i))->GetOptionHintAlpha(), 1.0f) << i;
    EXPECT_FLOAT_EQ(rig.Find(Tile(0))->GetTransform()->GetLocalScale().x, 0.0f);
    rig.rt.Step(8.0f);
    std::vector<int> counts;
    for (const TemplateEvent& e : rig.events)
        if (e.name == "wrong") counts.push_back(e.arg);
    // The event's argument is the running count of wrong drops, not a tile or slot number.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3})) << rig.Timeline();
    EXPECT_EQ(rig.Count("right"), 0) << rig.Timeline();
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    // The parts add up to 5.05 s after the third drop.
    EXPECT_NEAR(rig.First("complete").at - third, 1.0f + 0.25f + 1.0f + 2.8f, 0.08f) << rig.Timeline();
    EXPECT_FALSE(rig.Find(Tile(1))->IsActiveSelf()) << "no word after the end";
}

// One blank: a wrong word closes and the next word comes, so the child always has one to place; the second
// wrong closes the question once.
TEST(WordBlanks, OneBlankBringsTheNextWordAfterAWrongOne) {
    TemplateRig rig;
    // The wrong words come first.
    QuestionDataJson q = Blanks({{"3 + 4 =", "7"}}, {"5", "6"});
    // Blanks lists the right word first, giving 7, 5, 6; moving the first entry to the end gives
    // 5, 6, 7, so tiles 0 and 1 are both wrong.
    std::rotate(q.MatchingData.begin(), q.MatchingData.begin() + 1, q.MatchingData.end());
    Ready(rig, q);
    EXPECT_EQ(TextAt(rig, Tile(0) + "/OptionText"), "5");
    rig.Drag(Tile(0), Slot(0));
    rig.rt.Step(2.0f);
    EXPECT_FLOAT_EQ(rig.Find(Tile(0))->GetTransform()->GetLocalScale().x, 0.0f) << "the wrong word closed";
    EXPECT_TRUE(rig.Find(Tile(1))->IsActiveSelf()) << "the next word came";
    EXPECT_FALSE(rig.Find("LowerPanel/TouchBlocker")->IsActiveSelf());
    rig.rt.Step(1.0f);
    rig.Drag(Tile(1), Slot(0));
    rig.rt.Step(12.0f);
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("right"), 0);
}

TEST(WordBlanks, FewerWordsThanBlanksIsUnfit) {
    TemplateRig rig;
    QuestionDataJson q = ThreeBlanks();
    // Leaves two words for three blanks. Ask still returns true, since it reports only whether the
    // template could be loaded.
    q.MatchingData.pop_back();
    ASSERT_TRUE(rig.Ask(q));
    rig.rt.Step(5.0f);
    // An unfit question still raises a total and completes 0.02 s later, so whoever waits for
    // completion is not left hanging. The 0 in brackets is the recorder's default argument, and
    // each entry ends in a space.
    EXPECT_EQ(rig.Timeline(), "0 total(1) 0.02 complete(0) ");
    EXPECT_TRUE(rig.rt.HasLog("2 tiles for 3 blanks", LogSeverity::Error)) << rig.rt.LogText();
}
