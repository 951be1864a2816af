// The title's grown-ups dialog: how far it slides for the screen's shape, where it ends, and the back key
// closing it.
#include "services/RegisterServicesComponents.h"
#include "services/audio/MusicEnable.h"
#include "world/RegisterWorldComponents.h"
#include "world/core/GrownUps.h"
#include "world/tweens/TweenAnchorPosition.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>

namespace {

// Checks the grown-ups dialog in a scene built by hand, with the object paths the dialog is given
// to work on. The slide test runs once per screen shape: it opens the dialog, lets the tween
// finish, closes it with the back key and compares the panel's position at each end. The music
// test starts from a stored switch that was changed behind the dialog's back and toggles it twice.
// Each test has its own runtime, because the screen size must be set before the runtime is made.
struct Shape {
    const char* name;
    int width, height;
    // The distance in the panel's anchored units, not in screen pixels: 1400 for a screen 2160
    // wide.
    float slide;
};

class GrownUpsSlide : public ::testing::TestWithParam<Shape> {};

// Opening starts the panel at the slide distance and ends it at 0. Closing takes the same way back
// and then switches the panel off.
TEST_P(GrownUpsSlide, SlidesInFromTheRightEdgeAndTheBackKeyClosesIt) {
    engine::RuntimeSettings settings = engine::testing::TestRuntime::Defaults();
    settings.screenWidth = GetParam().width;
    settings.screenHeight = GetParam().height;
    engine::testing::TestRuntime rt(settings);
    engine::RegisterUiComponents(rt.GetRuntime().Types());
    RegisterWorldComponents(rt.GetRuntime().Types());
    auto s = rt.Scene();
    // The parts of the dialog need a RectTransform, as the panel is moved by its anchored position
    // and the cast below depends on it.
    for (const char* path : {"Dialog", "Dialog/UI", "Dialog/UI/Panel", "Dialog/UI/Panel/Scroll View",
                             "Dialog/UI/Panel/Scroll View/SlideContent", "Dialog/UI/Panel/Back"})
        s.Object(path)->AddComponent<engine::RectTransform>();
    s.Add<engine::Button>("Dialog/UI/Panel/Back");
    auto* tween = s.Add<TweenAnchorPosition>("Dialog/UI/Panel", [](TweenAnchorPosition& t) { t.duration = 0.3f; });
    // Kept off so that the tween does not run in the first frame, before the dialog has set where
    // it starts.
    tween->SetEnabled(false);
    auto* panel = dynamic_cast<engine::RectTransform*>(s.Object("Dialog/UI/Panel")->GetTransform());
    auto* dialog = s.Add<GrownUps>("Dialog");
    rt.Frame();

    dialog->ShowDialog(true);
    // The start is worked out when the dialog opens, and is read here before time moves on.
    EXPECT_NEAR(tween->from.x, GetParam().slide, 0.5f);
    // Longer than the tween's 0.3 s, so the movement is over when the position is read.
    rt.Step(0.5f);
    EXPECT_NEAR(panel->GetAnchoredPosition().x, 0.0f, 0.01f);
    EXPECT_TRUE(dialog->m_Opened);

    engine::Input::Device().FeedKey(engine::KeyCode::Escape, true);
    rt.Frame();
    // Released only after the frame, so that the dialog gets to see the key down during its
    // update.
    engine::Input::Device().FeedKey(engine::KeyCode::Escape, false);
    // The dialog counts as closed at once, while the panel still has its way out ahead.
    EXPECT_FALSE(dialog->m_Opened);
    rt.Step(0.5f);
    EXPECT_NEAR(panel->GetAnchoredPosition().x, GetParam().slide, 0.5f);
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(GrownUps, GrownUpsSlide,
                         ::testing::Values(Shape{"TwoToOne", 2160, 1080, 1400.0f}, Shape{"FourToThree", 1440, 1080, 933.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The music switch goes through the platform's music switch, which also shows or hides the intro music.
TEST(GrownUpsMusic, TheSwitchStoresTheStateAndTogglesTheIntroMusic) {
    engine::testing::TestRuntime rt;
    engine::RegisterUiComponents(rt.GetRuntime().Types());
    RegisterWorldComponents(rt.GetRuntime().Types());
    RegisterServicesComponents(rt.GetRuntime().Types());
    auto s = rt.Scene();
    s.Object("IntroMusic");
    s.Add<MusicEnable>("Music", [&](MusicEnable& m) { m.m_MusicIntro = engine::Ref<engine::GameObject>(s.Object("IntroMusic")); });
    for (const char* path : {"Dialog", "Dialog/UI", "Dialog/UI/Panel", "Dialog/UI/Panel/Scroll View",
                             "Dialog/UI/Panel/Scroll View/SlideContent", "Dialog/UI/Panel/Scroll View/SlideContent/Settings",
                             "Dialog/UI/Panel/Scroll View/SlideContent/Settings/ButtonMusicToggle"})
        s.Object(path)->AddComponent<engine::RectTransform>();
    s.Object("Dialog/UI/Panel")->SetActive(false);
    auto* dialog = s.Add<GrownUps>("Dialog");
    rt.Frame();

    EXPECT_TRUE(s.Object("IntroMusic")->IsActiveSelf());  // no stored switch: on
    // The stored value now says off while the intro music is still on. The first toggle has to
    // start from the stored value and so ends at 1; going by the visible music would give 0.
    engine::PlayerPrefs::SetInt(MusicEnable::kMusicEnabledKey, 0);  // changed elsewhere
    dialog->ShowDialog(true);
    dialog->ToggleMusic();
    // The default of -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MusicEnable::kMusicEnabledKey, -1), 1);
    EXPECT_TRUE(s.Object("IntroMusic")->IsActiveSelf());
    dialog->ToggleMusic();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MusicEnable::kMusicEnabledKey, -1), 0);
    EXPECT_FALSE(s.Object("IntroMusic")->IsActiveSelf());
    // Static state would otherwise be carried into later tests of the same process.
    GrownUps::ResetStatics();
    MusicEnable::ResetStatics();
}

}  // namespace
