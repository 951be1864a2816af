/*
 * Drives three examination props by calling their handlers and stepping time: a probe that makes
 * an echoscope beep, a plug that switches an eye chart, and a moving monitor line. The probe and
 * plug tests depend on timing, so their steps are chosen to land just after an expected beep or
 * switch. The line test sets the fields and calls Apply itself, so its result does not depend on
 * frames.
 */
#include "../../world/characters/CharacterFixture.h"

#include "props/diagnostics/BabyScanner.h"
#include "props/diagnostics/EchoscopeClicks.h"
#include "props/diagnostics/EyeBoardPowerPlug.h"
#include "props/diagnostics/EyeBoardToggle.h"
#include "props/diagnostics/ScanMonitorLines.h"

using namespace engine;

namespace {

class ExaminationTest : public CharacterTest {
protected:
    int Beeps() {
        int n = 0;
        // Sums all four clips, so the count does not depend on which of them a beep plays.
        for (int i = 1; i <= 4; ++i) n += OneShots("Beep" + std::to_string(i));
        return n;
    }
};

TEST_F(ExaminationTest, ProbeBeepsWhileHeldAndASecondFingerLeavesNoOrphanedBeeps) {
    GameObject* echoGo = Obj("World/Floor0/Echoscope");
    echoGo->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    auto* echo = rt.Scene().Add<EchoscopeClicks>("World/Floor0/Echoscope", [](EchoscopeClicks& e) {
        e.m_CanOrder = false;
        for (int i = 1; i <= 4; ++i) e.m_Sounds.push_back(fixture::Clip("Beep" + std::to_string(i), 0.2f));
    });
    GameObject* monitor = Obj("World/Floor0/Echoscope/Monitor");
    GameObject* lines = Obj("World/Floor0/Echoscope/Lines");
    lines->SetActive(false);
    Obj("World/Floor0/Echoscope/Probe")->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    auto* probe = rt.Scene().Add<BabyScanner>("World/Floor0/Echoscope/Probe", [&](BabyScanner& b) {
        b.m_CanOrder = false;
        b.m_Echoscope = echo;
        b.m_Monitor = monitor;
        b.m_MonitorLines = lines;
    });
    rt.Frame();

    probe->ActionDown({});
    EXPECT_TRUE(lines->IsActiveSelf());
    EXPECT_FALSE(monitor->IsActiveSelf());
    rt.Step(1.4f);
    EXPECT_EQ(Beeps(), 2);  // at the press and 1.3 s later
    probe->ActionDown({});  // a second finger
    // The first press beeps at 0 and 1.3 s, the second at 1.4 and 2.7 s, and this step ends at 2.8
    // s. If the first series were still running, it would add a beep at 2.6 s and the count would
    // be 5.
    rt.Step(1.4f);
    EXPECT_EQ(Beeps(), 4);
    // One release ends the beeping although there were two presses.
    probe->ActionUp({});
    EXPECT_FALSE(lines->IsActiveSelf());
    EXPECT_TRUE(monitor->IsActiveSelf());
    // 4 s would hold three more 1.3 s intervals, so a series left running would show up in the
    // count.
    rt.Step(4);
    EXPECT_EQ(Beeps(), 4);  // nothing beeps on after the release
}

TEST_F(ExaminationTest, EyeChartFollowsThePlugATenthOfASecondLater) {
    // The gap is the time after each tap. With 0.3 s the first switch has happened before the
    // second tap; with 0.05 s the second tap arrives while the first is still waiting out its 0.1
    // s, and the later state has to win.
    struct Case {
        const char* name;
        int taps;
        float gap;
        bool lit;
    };
    int n = 0;
    for (Case c : {Case{"FirstTapSwitchesOff", 1, 0, false}, Case{"SecondTapLights", 2, 0.3f, true},
                   Case{"TwoFastTapsEndInTheSecondsState", 2, 0.05f, true}}) {
        SCOPED_TRACE(c.name);
        const std::string path = "World/Floor0/Chart" + std::to_string(n++);
        GameObject* on = Obj(path + "/ON");
        auto* audio = Obj(path)->AddComponent<AudioSource>();
        audio->SetPlayOnAwake(false);
        // Chart and plug sit on the same object, and the chart is added first because the plug
        // requires an EyeBoardToggle there.
        auto* chart = rt.Scene().Add<EyeBoardToggle>(path, [](EyeBoardToggle& t) { t.m_CanOrder = false; });
        auto* plug = rt.Scene().Add<EyeBoardPowerPlug>(path, [](EyeBoardPowerPlug& p) {
            p.m_CanOrder = false;
            p.m_SoundOn = fixture::Clip("ChartOn");
            p.m_SoundOff = fixture::Clip("ChartOff");
        });
        rt.Frame();
        EXPECT_FALSE(on->IsActiveSelf());  // the chart starts dark although the plug thinks it is on
        engine::testing::AudioRecorder::Clear();
        for (int i = 0; i < c.taps; ++i) {
            plug->ActionDown({});
            plug->ActionUp({});
            rt.Step(c.gap);
        }
        // Covers the 0.1 s delay after the last tap, including the cases with a short or zero gap.
        rt.Step(0.2f);
        EXPECT_EQ(on->IsActiveSelf(), c.lit);
        EXPECT_EQ(chart->m_On, c.lit);
        // Just the first tap switches off, so the off sound plays once whether there are one or
        // two taps.
        EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::Play, "ChartOff"), 1);
    }
}

TEST_F(ExaminationTest, MonitorLineWrapsItsTravelAndTurn) {
    auto* line = rt.Scene().Add<ScanMonitorLines>("World/Floor0/Line", [](ScanMonitorLines& l) {
        l.m_MinPos = {0, 0, 0};
        l.m_MaxPos = {4, 2, 0};
        l.m_StartingValue = 0.25f;
        l.m_RotateStartingValue = -0.5f;
    });
    // The value is added to the starting value before wrapping: 0.25 + 1.0 = 1.25. No frame runs
    // between these assignments and Apply, so the line cannot move on by itself.
    line->m_Value = 1.0f;        // 1.25 wraps to a quarter
    line->m_RotateValue = 0.25f;  // -0.25 wraps to three quarters
    line->Apply();
    // A quarter of the way from (0, 0) to (4, 2) is (1, 0.5); the turn of three quarters is 0.75 *
    // 360 = 270 degrees.
    EXPECT_NEAR(line->GetTransform()->GetLocalPosition().x, 1, 1e-4f);
    EXPECT_NEAR(line->GetTransform()->GetLocalPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(line->GetTransform()->GetLocalEulerAngles().z, 270, 1e-3f);
}

}  // namespace
