/*
 * Tests the clock template, from the conversion of hand angles to whole questions with right,
 * wrong and malformed answers. ClockQuestion builds the question, Release turns a hand and lets it
 * go, and the rig's event list shows how the template judged it. Steps between releases give each
 * judgement time to finish.
 */
#include "TemplateRig.h"

#include "templates/clock/TovanaClockHandler.h"
#include "templates/clock/TovanaClockTemplate.h"

#include "engine/core/Quaternion.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;

namespace {

QuestionDataJson ClockQuestion(std::string ah, std::string am, std::string sh, std::string sm) {
    QuestionDataJson q;
    q.QuestionID = "clock-test";
    q.SdkTemplateIndentifier = "Clock";
    q.SdkSubTemplateIndentifier = "Type1";
    // The order matters: the first entry is the answer, the second the time the clock starts from.
    q.OptionData = {{ah, am, "", true, 0}, {sh, sm, "", false, 1}};
    return q;
}

// Adding 360 and taking the remainder makes a snapped 360 read as 0 before the angle is cut to a
// whole number.
int MinuteAt(float angle) { return TovanaClockHandler::AngleToMinute(int(std::fmod(TovanaClockHandler::SnapAngle(angle) + 360.0f, 360.0f))); }
int HourAt(float angle) { return TovanaClockHandler::AngleToHour(int(std::fmod(TovanaClockHandler::SnapAngle(angle) + 360.0f, 360.0f))); }

TEST(ClockFace, ReadingAndSnapTable) {
    struct Row {
        float angle;
        int minute, hour;
    };
    // Angles grow anticlockwise from 12, so a mark at angle a is minute (360 - a) / 6 and hour
    // (360 - a) / 30. Halfway goes up: 135 snaps to 150, which is minute 35 and hour 7, while
    // 104.9 falls to 90. The rows from 345 to 359.9 still read as the mark at 330.
    const Row rows[] = {{350, 5, 1}, {345, 5, 1}, {359.9f, 5, 1}, {10, 0, 12}, {0, 0, 12}, {14.9f, 0, 12}, {15, 55, 11},
                        {120, 40, 8}, {104.9f, 45, 9}, {135, 35, 7}, {315, 5, 1}, {314.9f, 10, 2}};
    for (const Row& r : rows) {
        EXPECT_EQ(MinuteAt(r.angle), r.minute) << r.angle;
        EXPECT_EQ(HourAt(r.angle), r.hour) << r.angle;
    }
    // Without snapping, whole steps count: an hour covers 30 degrees, so 29 is still 12, and a
    // minute covers 6, so 6 already reads 59.
    EXPECT_EQ(TovanaClockHandler::AngleToHour(29), 12);
    EXPECT_EQ(TovanaClockHandler::AngleToHour(330), 1);
    EXPECT_EQ(TovanaClockHandler::AngleToHour(359), 1);
    EXPECT_EQ(TovanaClockHandler::AngleToMinute(5), 0);
    EXPECT_EQ(TovanaClockHandler::AngleToMinute(6), 59);
    EXPECT_EQ(TovanaClockHandler::AngleToMinute(330), 5);
    EXPECT_EQ(TovanaClockHandler::TimeText(3, 5), "03:05");
}

TovanaClockHandler* Face(TemplateRig& rig) { return rig.object->GetComponentInChildren<TovanaClockHandler>(true); }

// Lets go of a hand turned to `angle`.
void Release(TemplateRig& rig, bool hourHand, float angle) {
    TovanaClockHandler* c = Face(rig);
    GameObject* hand = hourHand ? c->GetHourHandPivot() : c->GetMinuteHandPivot();
    // The release acts on hoverObject and the hand's rotation, so both are set before OnPointerUp.
    // The event itself keeps its defaults.
    c->hoverObject = hand;
    hand->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, angle));
    PointerEventData e;
    c->OnPointerUp(e);
}

TEST(ClockFace, SettingEightFortySnapsToTheMarks) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(ClockQuestion("8", "40", "12", "0")));
    rig.rt.Step(0.1f);
    Face(rig)->SetCurrentTime(8, 40);
    rig.rt.Step(1.5f);
    // The marks are (60 - 40) x 6 = 120 and (12 - 8) x 30 = 120, and both hands rest one degree
    // past them. The hour hand does not creep towards 9.
    EXPECT_NEAR(Face(rig)->GetMinuteHandPivot()->GetTransform()->GetLocalEulerAngles().z, 121.0f, 0.01f);
    EXPECT_NEAR(Face(rig)->GetHourHandPivot()->GetTransform()->GetLocalEulerAngles().z, 121.0f, 0.01f);
    EXPECT_EQ(Face(rig)->GetCurrentHour(), 8);
    EXPECT_EQ(Face(rig)->GetCurrentMinute(), 40);
    EXPECT_EQ(Face(rig)->timeText->GetText(), "08:40");
}

// Answer 3:15 from 3:00: the first release earns the hour whichever hand moved; every right hand is one
// right answer, and the template announces two.
TEST(Clock, FirstReleaseEarnsTheHourThenTheMinute) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(ClockQuestion("3", "15", "3", "0")));
    rig.rt.Step(2.0f);
    EXPECT_EQ(rig.First("total").arg, 2);
    // 200 snaps to 210, which is minute 25, yet the release counts as right because the hour is
    // already 3. The next one, at 270, gives (360 - 270) / 6 = 15.
    Release(rig, false, 200.0f);
    rig.rt.Step(1.5f);
    EXPECT_EQ(rig.Count("right"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("wrong"), 0) << rig.Timeline();
    Release(rig, false, 360.0f - 90.0f);
    const float second = Time::GetTime() - rig.setupAt;
    rig.rt.Step(4.0f);
    EXPECT_EQ(rig.Count("right"), 2) << rig.Timeline();
    ASSERT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    // 0.2 s judgement, 0.3 s bounce, 0.5 s wait, 1.5 s delay, 0.3 s fade; each chained tween starts a frame on.
    EXPECT_NEAR(rig.First("complete").at - second, 2.8f, 0.12f) << rig.Timeline();
}

TEST(Clock, TwoWrongsShowTheHintThenTheAnswerIsSet) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(ClockQuestion("7", "0", "12", "45")));
    rig.rt.Step(2.0f);
    // Hour h sits at 360 - 30 x h, so the two releases set 5 and then 4 where 7 is asked.
    Release(rig, true, 360.0f - 30.0f * 5);
    rig.rt.Step(2.5f);
    Release(rig, true, 360.0f - 30.0f * 4);
    rig.rt.Step(2.0f);
    EXPECT_EQ(rig.Count("hint"), 1) << rig.Timeline();
    EXPECT_TRUE(Face(rig)->hintCanvasGroup->IsActiveSelf());
    rig.rt.Step(8.0f);
    std::vector<int> wrongs;
    for (const auto& e : rig.events)
        if (e.name == "wrong") wrongs.push_back(e.arg);
    EXPECT_EQ(wrongs, (std::vector<int>{1, 2})) << rig.Timeline();
    EXPECT_NEAR(rig.First("voiceover").at - rig.First("hint").at, 3.0f, 0.06f) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
    EXPECT_EQ(rig.Count("right"), 0);
    EXPECT_EQ(Face(rig)->GetCurrentHour(), 7);
    EXPECT_EQ(Face(rig)->GetCurrentMinute(), 0);
}

TEST(Clock, ThirdWrongSetsTheAnswerWithoutTheVoiceOver) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(ClockQuestion("7", "0", "12", "45")));
    rig.rt.Step(2.0f);
    for (int n = 0; n < 3; ++n) {
        // Hours 4, 5 and 6 are wrong in turn. The third comes 2 s after the second, before the
        // voice-over that follows the hint by 3 s.
        Release(rig, true, 360.0f - 30.0f * float(4 + n));
        rig.rt.Step(2.0f);
    }
    rig.rt.Step(8.0f);
    EXPECT_EQ(rig.Count("wrong"), 3) << rig.Timeline();
    EXPECT_EQ(rig.Count("voiceover"), 0) << rig.Timeline();
    EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
}

TEST(Clock, IdlePointingHandComesAfterTwelveSeconds) {
    TemplateRig rig;
    ASSERT_TRUE(rig.Ask(ClockQuestion("7", "0", "12", "45")));
    GameObject* hand = rig.Find("HoverHand");
    rig.rt.Step(11.5f);
    EXPECT_FALSE(hand->IsActiveSelf());
    rig.rt.Step(1.0f);
    EXPECT_TRUE(hand->IsActiveSelf());
}

struct BadClock {
    const char* name;
    std::vector<std::pair<std::string, std::string>> times;
    const char* reason;
};

class MalformedClock : public ::testing::TestWithParam<BadClock> {};

TEST_P(MalformedClock, CompletesOnceAsNotAnswered) {
    TemplateRig rig;
    QuestionDataJson q = ClockQuestion("1", "0", "2", "0");
    q.QuestionID = "bad-question";
    q.OptionData.clear();
    for (auto& [h, m] : GetParam().times) q.OptionData.push_back({h, m, "", false, 0});
    ASSERT_TRUE(rig.Ask(q));
    rig.rt.Step(15.0f);
    // The whole timeline is compared, so no other event may follow in the 15 s, and complete
    // carries 0.
    EXPECT_EQ(rig.Timeline(), "0 total(1) 0.02 complete(0) ");
    EXPECT_TRUE(rig.rt.HasLog(GetParam().reason, LogSeverity::Error)) << rig.rt.LogText();
}

// Time 0 is the answer and time 1 the start, so the reason points at the bad entry. A single time
// is refused even when it is valid.
INSTANTIATE_TEST_SUITE_P(Clock, MalformedClock,
                         ::testing::Values(BadClock{"OneTime", {{"3", "0"}}, "the answer and the start"},
                                           BadClock{"HourNotANumber", {{"three", "0"}, {"12", "0"}}, "time 0"},
                                           BadClock{"MinuteOutOfRange", {{"3", "0"}, {"12", "75"}}, "time 1"},
                                           BadClock{"EmptyMinute", {{"3", ""}, {"12", "0"}}, "time 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
