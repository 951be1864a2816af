/*
 * Plays keypad questions in a TemplateRig and checks typed text, verdict events and their timing.
 * A question is built by KeypadQuestion, handed to Ask, given 2.5 to 3 seconds to settle, then
 * answered through Press. What the player sees is read back with Typed, while verdicts are read
 * from the events the rig records. Wrong keys need time to blink away before the next key, so the
 * steps between presses matter. The last suite feeds in unfit questions and expects them to end at
 * once.
 */
#include "TemplateRig.h"

#include "templates/keypad/TovanaKeyBoardMech.h"

using namespace engine;

namespace {

// Builds a question that fits the keypad as it stands; tests then spoil or vary one part. The
// cells argument sets the number of QuestionData rows, and Keypad_Type_2 needs three of them.
QuestionDataJson KeypadQuestion(const std::string& id, const std::string& answer, int cells = 1) {
    QuestionDataJson q;
    q.QuestionID = "keypad-test";
    q.SdkTemplateIndentifier = id;
    q.SdkSubTemplateIndentifier = "Type1";
    for (int i = 0; i < cells; ++i) q.QuestionData.push_back({"h" + std::to_string(i), "f" + std::to_string(i)});
    // Key i is labelled (i + 1) % 10, so Key0 reads 1, Key8 reads 9 and Key9 reads 0.
    for (int i = 0; i < 10; ++i) q.OptionData.push_back({std::to_string((i + 1) % 10), "", "", false, i});
    q.CorrectAnswer = answer;
    return q;
}

// Looks the key up by its displayed label, so callers name digits and not key positions: '7' ends
// up on Key6.
void Press(TemplateRig& rig, char digit) {
    for (int i = 0; i < 10; ++i) {
        const std::string path = "KeyBoard/Key" + std::to_string(i);
        if (rig.Find(path + "/Text")->GetComponent<Text>()->GetText() == std::string(1, digit)) {
            rig.Tap(path);
            rig.rt.Frame();
            return;
        }
    }
    // FAIL records a fatal failure but returns from this helper only; the calling test carries on.
    FAIL() << "no key " << digit;
}

std::string Typed(TemplateRig& rig) { return rig.Find("InputHolder/ValueText")->GetComponent<Text>()->GetText(); }

// One typing run. The event counts are taken right after the last key, before the five-second
// wait.
struct KeyCase {
    const char* name;
    const char* id;
    const char* answer;
    const char* keys;
    const char* typedAfter;  // the typed text right after the keys
    int rights, wrongs;
    const char* typedLater;  // 5 s later
};

class KeyRows : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyRows, KeysAreComparedAtOnce) {
    const KeyCase& c = GetParam();
    TemplateRig rig;
    // The id is wrapped in std::string so that the text is compared and not two pointers.
    ASSERT_TRUE(rig.Ask(KeypadQuestion(c.id, c.answer, c.id == std::string("Keypad_Type_2") ? 3 : 1)));
    rig.rt.Step(2.5f);
    for (const char* k = c.keys; *k; ++k) Press(rig, *k);
    // No time is stepped between the last key and these checks, so a verdict that came only after
    // a delay would fail here.
    EXPECT_EQ(Typed(rig), c.typedAfter);
    EXPECT_EQ(rig.Count("right"), c.rights) << rig.Timeline();
    EXPECT_EQ(rig.Count("wrong"), c.wrongs) << rig.Timeline();
    rig.rt.Step(5.0f);
    EXPECT_EQ(Typed(rig), c.typedLater);
}

// Right to left, the first key is held against the last character: for 47, key 7 then key 4 shows
// 47, while key 4 first is wrong. Left to right, a comma is typed along with the digit before it:
// for 3,5 key 3 shows "3," with no verdict yet, and a wrong 2 shows "2," until both characters
// vanish together.
INSTANTIATE_TEST_SUITE_P(
    Keypad, KeyRows,
    ::testing::Values(KeyCase{"RightToLeftLastDigitFirst", "Keypad", "47", "74", "47", 1, 0, "47"},
                      KeyCase{"RightToLeftFirstDigitFirstIsWrong", "Keypad", "47", "4", "4", 0, 1, ""},
                      KeyCase{"LeftToRightCommaFollows", "Keypad_Type_3", "3,5", "3", "3,", 0, 0, "3,"},
                      KeyCase{"LeftToRightWithComma", "Keypad_Type_3", "3,5", "35", "3,5", 1, 0, "3,5"},
                      KeyCase{"WrongDigitGoesWithItsComma", "Keypad_Type_3", "3,5", "2", "2,", 0, 1, ""},
                      KeyCase{"ThreeCellsRightToLeft", "Keypad_Type_2", "15", "51", "15", 1, 0, "15"}),
    [](const auto& info) { return std::string(info.param.name); });

// Three wrong keys: 1, 2, 3; the hint after the second; after the third the answer is filled in, the voice-over
// asked for, and the question completes 2 s later, with no right answer.
TEST(Keypad, ThreeWrongKeysFillTheAnswer) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(KeypadQuestion("Keypad", "47")));
    rig.rt.Step(2.5f);
    for (int n = 0; n < 3; ++n) {
        Press(rig, '1');
        // Two seconds outlast the 1.6 s blink, so the next key meets an empty input.
        rig.rt.Step(2.0f);
        if (n == 1) {
            EXPECT_TRUE(rig.Find("InputHolder/AnswerObj")->IsActiveSelf());
            EXPECT_EQ(rig.Find("InputHolder/AnswerObj/HintText")->GetComponent<Text>()->GetText(), "47");
        }
    }
    rig.rt.Step(3.0f);
    std::vector<int> wrongs;
    for (const auto& e : rig.events)
        if (e.name == "wrong") wrongs.push_back(e.arg);
    EXPECT_EQ(wrongs, (std::vector<int>{1, 2, 3})) << rig.Timeline();
    EXPECT_EQ(rig.Count("hint"), 1);
    EXPECT_EQ(Typed(rig), "47");
    // Measured from event to event, so the time spent in the loop above has no effect on it.
    EXPECT_NEAR(rig.First("complete").at - rig.First("voiceover").at, 2.0f, 0.041f) << rig.Timeline();
    EXPECT_EQ(rig.Count("right"), 0);
}

// Brackets the moment the wrong digit disappears. For 1.6 s it must still show after 1.5 s and be
// gone by 1.85 s; for 4 s the two checks fall at 3.9 s and 4.25 s. The digit 1 is wrong in either
// typing direction, since 47 begins with 4 and ends with 7.
TEST(Keypad, BlinkTakesOnePointSixOrFourSeconds) {
    for (auto [id, seconds] : {std::pair{"Keypad", 1.6f}, std::pair{"Keypad_Type_2", 4.0f}, std::pair{"Keypad_Type_3", 1.6f}}) {
        SCOPED_TRACE(id);
        TemplateRig rig;
        ASSERT_TRUE(rig.Ask(KeypadQuestion(id, "47", 3)));
        rig.rt.Step(3.0f);
        Press(rig, '1');
        rig.rt.Step(seconds - 0.1f);
        EXPECT_EQ(Typed(rig), "1");
        rig.rt.Step(0.35f);  // each of the eight blink waits ends on a frame
        EXPECT_EQ(Typed(rig), "");
    }
}

TEST(Keypad, AKeyHidesTheHintAndBadKeysAreRefused) {
    TemplateRig rig;
    QuestionDataJson q = KeypadQuestion("Keypad", "47");
    q.OptionData[1].Text1 = "10";  // a key label that is not one character
    ASSERT_TRUE(rig.Ask(q));
    rig.rt.Step(2.5f);
    // Tapped by path because Press matches single-character labels and would not find "10".
    rig.Tap("KeyBoard/Key1");
    rig.rt.Frame();
    EXPECT_EQ(rig.Count("wrong"), 0);
    EXPECT_EQ(Typed(rig), "");
    // Two wrong keys bring up the hint that the next key has to hide.
    for (int n = 0; n < 2; ++n) {
        Press(rig, '1');
        rig.rt.Step(2.0f);
    }
    ASSERT_TRUE(rig.Find("InputHolder/AnswerObj")->IsActiveSelf());
    Press(rig, '7');
    EXPECT_FALSE(rig.Find("InputHolder/AnswerObj")->IsActiveSelf());
    Press(rig, '4');
    rig.rt.Step(2.0f);
    // Two right digits give one right event, for the finished answer and not for each key.
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
}

// One way to spoil a fitting question: change edits it in place, and reason is a piece of the
// expected error log.
struct BadKeypad {
    const char* name;
    const char* id;
    std::function<void(QuestionDataJson&)> change;
    const char* reason;
};

class MalformedKeypad : public ::testing::TestWithParam<BadKeypad> {};

// The key is pressed when the question is already over. The exact timeline leaves no room for a
// verdict after complete(0).
TEST_P(MalformedKeypad, CompletesOnceAsNotAnswered) {
    TemplateRig rig;
    QuestionDataJson q = KeypadQuestion(GetParam().id, "47", 3);
    q.QuestionID = "bad-question";
    GetParam().change(q);
    ASSERT_TRUE(rig.Ask(q));
    rig.rt.Step(3.0f);
    Press(rig, '7');
    rig.rt.Step(3.0f);
    EXPECT_EQ(rig.Timeline(), "0 total(1) 0.02 complete(0) ");
    EXPECT_TRUE(rig.rt.HasLog(GetParam().reason, LogSeverity::Error)) << rig.rt.LogText();
}

// The counts are each missed by one: an eleventh label for ten keys, and two cells where three are
// needed.
INSTANTIATE_TEST_SUITE_P(
    Keypad, MalformedKeypad,
    ::testing::Values(BadKeypad{"EmptyAnswer", "Keypad", [](QuestionDataJson& q) { q.CorrectAnswer = ""; }, "empty CorrectAnswer"},
                      BadKeypad{"MoreLabelsThanKeys", "Keypad_Type_3", [](QuestionDataJson& q) { q.OptionData.push_back(q.OptionData[0]); },
                                "11 key labels for 10 keys"},
                      BadKeypad{"TwoCellsForThree", "Keypad_Type_2", [](QuestionDataJson& q) { q.QuestionData.pop_back(); },
                                "three QuestionData cells"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
