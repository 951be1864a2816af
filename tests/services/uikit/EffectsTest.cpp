/*
 * Checks small visual and device helpers by stepping simulated time and reading the result from
 * the component or from the engine's own records, such as drawn labels, logs, clipboard and screen
 * orientation. Several tests set the time scale to zero to tell helpers that run on real or
 * unscaled time from those that would stop with the game. Some helpers keep static state, such as
 * the mascot hook and the console's log text, so those tests clear or set it themselves.
 */
#include "UiKitFixture.h"

#include "engine/core/Debug.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/uikit/effects/BalloonInflation.h"
#include "services/uikit/effects/DebugConsole.h"
#include "services/uikit/effects/ImageBlinker.h"
#include "services/uikit/effects/ParticlePlayScript.h"
#include "services/uikit/effects/ResetAnimator.h"
#include "services/uikit/effects/RotatingBackground.h"
#include "services/uikit/effects/RotationScript.h"
#include "services/uikit/effects/ShowFPS.h"
#include "services/uikit/effects/TovanaRotateUtility.h"

#include <memory>
#include <vector>

using namespace engine;

namespace {

using Effects = UiKitTest;

// The tilt is an offset added to the angle the object had at the start, here 30 degrees. At 10
// degrees per second and 0.1 s frames each frame turns it by one degree, so the turning points
// fall on whole frames.
TEST_F(Effects, RotatingBackgroundWithFlipRocksBetweenPlusAndMinusMax) {
    auto* bg = rt.Scene().Add<Zib::RotatingBackground>("Background", [](Zib::RotatingBackground& b) {
        b.flip = true;
        b.maxAngleTilt = 20.0f;
        b.rotationSpeed = 10.0f;
    });
    bg->GetTransform()->SetEulerAngles({0, 0, 30});
    rt.SetFrameTime(0.1f);
    // (seconds, offset): rises to 20 over 2 s, drops by 20 and turns, falls to -20, rises by 20 and turns.
    const std::pair<float, float> rows[] = {{1.0f, 10.0f}, {2.0f, 0.0f}, {3.0f, -10.0f}, {4.0f, 0.0f}, {5.0f, 10.0f}};
    float t = 0.0f;
    for (const auto& [at, offset] : rows) {
        SCOPED_TRACE(at);
        // The rows hold absolute times, so each step covers just the gap since the previous row.
        rt.Step(at - t);
        t = at;
        EXPECT_NEAR(bg->angleTilt, offset, 1e-3f);
        EXPECT_NEAR(bg->GetTransform()->GetEulerAngles().z, 30.0f + offset, 1e-3f);
    }
    Time::SetTimeScale(0.0f);
    rt.Step(0.5f);
    EXPECT_NEAR(bg->angleTilt, 15.0f, 1e-3f);  // paused: still moving on unscaled time
}

// Without flip the angle grows in one direction: 370 frames of 0.1 s at the default 10 degrees per
// second. The tolerance is wider than in the test above because more float additions pile up.
TEST_F(Effects, RotatingBackgroundDefaultsTurnForever) {
    auto* bg = rt.Scene().Add<Zib::RotatingBackground>("Background");
    rt.SetFrameTime(0.1f);
    rt.Step(37.0f);
    EXPECT_NEAR(bg->angleTilt, 10.0f, 1e-2f);  // 370 degrees, wrapped at 360
}

// The index moves on before the sprite is set, so the first one shown is number 1 and the cycle
// runs 1, 2, 0, 1. With 0.5 s between changes, the 100 frames of 0.02 s hold the four changes
// needed.
TEST_F(Effects, ImageBlinkerCyclesOnRealTimeWhilePaused) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 3; ++i) sprites.push_back(std::make_shared<Sprite>());
    GameObject* go = GameObject::Create("Blinker");
    // The object stays inactive until the image and the sprite list are in place, so the blinker
    // finds both when it is enabled.
    go->SetActive(false);
    go->AddComponent<Image>();
    auto* blinker = go->AddComponent<ImageBlinker>();
    blinker->images = sprites;
    rt.AdvanceRealtime(1.0f);  // enabled a while after start: the first change comes at once
    go->SetActive(true);
    Time::SetTimeScale(0.0f);
    std::vector<int> shown;
    std::vector<float> at;
    std::shared_ptr<Sprite> last;
    for (int frame = 0; frame < 100; ++frame) {
        rt.Frame();
        std::shared_ptr<Sprite> now = blinker->Get();
        if (now != last) {
            shown.push_back(int(std::find(sprites.begin(), sprites.end(), now) - sprites.begin()));
            at.push_back(Time::GetRealtimeSinceStartup());
            last = now;
        }
    }
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 4), (std::vector<int>{1, 2, 0, 1}));
    // The gap is measured between the second and third change, because the first one comes at once
    // and says nothing about the interval.
    EXPECT_NEAR(at[2] - at[1], 0.5f, 0.021f);
}

// With neither an image nor a sprite renderer the component logs an error naming its object and
// switches itself off. With a renderer but no sprites it stays on, and for 2 s, several blink
// intervals, it must neither advance the count nor set a sprite.
TEST_F(Effects, ImageWithoutImageOrRendererLogsAndStaysOff) {
    auto* none = rt.Scene().Add<ZibImage>("Bare");
    EXPECT_TRUE(rt.HasLog("Bare must have image or sprite", LogSeverity::Error));
    EXPECT_FALSE(none->IsEnabled());

    GameObject* go = GameObject::Create("Empty");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    auto* blinker = go->AddComponent<ImageBlinker>();
    EXPECT_TRUE(blinker->IsEnabled());
    rt.Step(2.0f);
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    EXPECT_EQ(blinker->count, 0);
}

TEST_F(Effects, ShowFpsSettlesOnTheFrameRateAlsoWhilePaused) {
    rt.Scene().Add<ShowFPS>("Fps");
    // The 300 frames give the smoothed value 6 s to settle on the 20 ms frame time. A single label
    // after that many frames shows that earlier frames' labels do not pile up.
    rt.Frames(300);
    ASSERT_EQ(GUI::Labels().size(), 1u);
    EXPECT_EQ(GUI::Labels()[0].text, "20.0 ms (50 fps)");
    EXPECT_EQ(GUI::Labels()[0].color, Color::red());
    EXPECT_EQ(GUI::Labels()[0].rect.width, 100.0f);
    EXPECT_EQ(GUI::Labels()[0].rect.height, 30.0f);

    // A frame time taken from scaled time would read 0 ms when paused and 40 ms at double speed;
    // the label keeps its text in both cases.
    Time::SetTimeScale(0.0f);
    rt.Frames(5);
    EXPECT_EQ(GUI::Labels()[0].text, "20.0 ms (50 fps)");
    Time::SetTimeScale(2.0f);
    rt.Frames(5);
    EXPECT_EQ(GUI::Labels()[0].text, "20.0 ms (50 fps)");
}

TEST_F(Effects, RotateUtilityTurnsClockwise) {
    GameObject* target = GameObject::Create("Wheel");
    rt.Scene().Add<TovanaRotateUtility>("Turner", [&](TovanaRotateUtility& r) {
        r.target = target->GetTransform();
        r.Speed = 90.0f;
    });
    rt.Step(1.0f);
    // A quarter turn clockwise is -90 degrees, which the Euler angle reports as 270.
    EXPECT_NEAR(target->GetTransform()->GetEulerAngles().z, 270.0f, 0.5f);
}

// The rows are the turning points of the breath: full size 1.2 at odd seconds, back to 1.0 at even
// ones.
TEST_F(Effects, BalloonBreathesEveryTwoSeconds) {
    auto* balloon = rt.Scene().Add<BalloonInflation>("Balloon");
    const std::pair<float, float> rows[] = {{1.0f, 1.2f}, {2.0f, 1.0f}, {3.0f, 1.2f}, {4.0f, 1.0f}, {5.0f, 1.2f}};
    float t = 0.0f;
    for (const auto& [at, scale] : rows) {
        SCOPED_TRACE(at);
        rt.Step(at - t);
        t = at;
        EXPECT_NEAR(balloon->GetTransform()->GetLocalScale().x, scale, 0.03f);
    }
}

TEST_F(Effects, ParticlesPlaySixTenthsOfASecondAfterEachEnable) {
    GameObject* go = GameObject::Create("Sparkle");
    auto* ps = go->AddComponent<ParticleSystem>();
    // Stopped first, so that if the system plays later, the script must have started it. The
    // checks at 0.56 s and 0.62 s enclose the 0.6 s delay.
    ps->Stop();
    go->AddComponent<ParticlePlayScript>();
    rt.Step(0.56f);
    EXPECT_FALSE(ps->IsPlaying());
    rt.Step(0.06f);
    EXPECT_TRUE(ps->IsPlaying());
}

// What the question flow's mascot handler does on a reset: plays the mascot's idle state and logs its name.
struct MascotAnimationHandlerStandIn {
    // The hook is set to a static function that has no object to write to, so the record is static
    // too, and the test clears it before use.
    static inline std::string mascotName = "Bluebird";
    static inline std::vector<std::string> played;
    static void ResetAnimator() {
        played.push_back(mascotName + "_Idle");
        Debug::Log(mascotName);
    }
};

TEST_F(Effects, ResetAnimatorResetsTheMascotOnEveryEnable) {
    MascotAnimationHandlerStandIn::played.clear();
    ResetAnimator::MascotResetAnimator = &MascotAnimationHandlerStandIn::ResetAnimator;
    auto* reset = rt.Scene().Add<ResetAnimator>("Mascot");
    // Adding the component already counted as the first enable, so switching the object off and on
    // once makes two resets.
    reset->GetGameObject()->SetActive(false);
    reset->GetGameObject()->SetActive(true);
    EXPECT_EQ(MascotAnimationHandlerStandIn::played, (std::vector<std::string>{"Bluebird_Idle", "Bluebird_Idle"}));
    EXPECT_TRUE(rt.HasLog("Bluebird"));

    ResetAnimator::MascotResetAnimator = nullptr;  // no question flow: nothing happens
    reset->GetGameObject()->SetActive(false);
    reset->GetGameObject()->SetActive(true);
    EXPECT_EQ(MascotAnimationHandlerStandIn::played.size(), 2u);
}

// Adding the script changes nothing yet; the orientation is set when the next frame runs. The
// second script keeps its defaults, which means landscape.
TEST_F(Effects, RotationScriptFixesTheOrientationOnTheFirstFrame) {
    using engine::device::Screen;
    using engine::device::ScreenOrientation;
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);
    rt.Scene().Add<RotationScript>("Portrait", [](RotationScript& r) { r.isPortrait = true; });
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);
    rt.Frame();
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::Portrait);
    rt.Scene().Add<RotationScript>("Landscape");
    rt.Frame();
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(Effects, DebugConsoleRemovesItselfAndCollectsNothing) {
    GameObject* textObject = GameObject::Create("ConsoleText");
    auto* text = textObject->AddComponent<Text>();
    text->SetText("<color=red>a b</color>");
    auto* console = rt.Scene().Add<DebugConsole>("Console", [&](DebugConsole& c) { c.consoleText = text; });
    // The console destroys itself during the next frame, so the copy and mail calls come before
    // it, and this reference, not the raw pointer, tells afterwards whether it is gone.
    Ref<DebugConsole> ref(console);
    console->CopyText();
    // Each colour tag is replaced by one space, which gives the space at either end. The mail body
    // carries the same text with its spaces encoded as %20.
    EXPECT_EQ(engine::device::Clipboard::GetText(), " a b ");
    console->MailText();
    EXPECT_EQ(engine::device::UrlOpener::Opened().back(), "mailto:?subject=Log&body=%20a%20b%20");
    Debug::LogWarning("not collected");
    rt.Frame();
    EXPECT_FALSE(ref.IsValid());
    EXPECT_TRUE(DebugConsole::logStr.empty());
    Debug::LogError("after removal");
    EXPECT_TRUE(DebugConsole::logStr.empty());
}

TEST_F(Effects, DebugConsoleLogFormatForAConsoleInstance) {
    GameObject* go = GameObject::Create("Console");
    // Kept inactive, the console does not remove itself as in the test above, so the instance is
    // set by hand and HandleLog() is called directly.
    go->SetActive(false);
    auto* console = go->AddComponent<DebugConsole>();
    auto* text = GameObject::Create("ConsoleText")->AddComponent<Text>();
    console->consoleText = text;
    DebugConsole::instance = console;
    console->HandleLog("Oops", "at A\n", LogSeverity::Warning);
    console->HandleLog("Hi", "", LogSeverity::Log);
    // An entry is the message, a line break, the stack text, then the severity in brackets, all
    // inside one colour tag. The second entry has an empty stack, so its severity follows the
    // message line directly.
    EXPECT_EQ(DebugConsole::logStr, "<color=yellow>Oops\nat A\n(Warning)\n\n</color><color=white>Hi\n(Log)\n\n</color>");
    EXPECT_EQ(text->GetText(), DebugConsole::logStr);
    // A message as long as the limit passes it once the tags are added, and the whole log is
    // dropped, not just its oldest part.
    console->HandleLog(std::string(DebugConsole::kMaxLog, 'x'), "", LogSeverity::Error);
    EXPECT_TRUE(DebugConsole::logStr.empty());
    DebugConsole::Clear();
    EXPECT_EQ(text->GetText(), "");
}

}  // namespace
