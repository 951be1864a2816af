// The onboarding's carousels and pickers: the get-started carousel's 5 s pages and their reports, the e-mail
// carousel's snap, the avatar dots, the age item's centre band and continue, the benefits screens, the strip
// that drifts until touched, and the avatar tiles of the settings record.
#include "tests/accounts/AccountsFixture.h"

#include "accounts/onboarding/DynamicOnBoardingManager.h"
#include "accounts/onboarding/EmailCarousel.h"
#include "accounts/onboarding/GetStartedScrollRect.h"
#include "accounts/onboarding/OnBoardingAvatarCreator.h"
#include "accounts/onboarding/OnBoardingTile.h"
#include "accounts/onboarding/PickAvatarScroll.h"
#include "accounts/onboarding/PositionFinder.h"
#include "accounts/onboarding/TovanaBenefitsSignup.h"
#include "accounts/onboarding/TovanaCarousel.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using namespace accounts_test;

class Pickers : public AccountsTest {
protected:
    std::vector<std::string> Reports(const std::string& name, const std::string& param) const {
        std::vector<std::string> out;
        for (const auto& e : hub->events)
            if (e.name == name)
                for (const auto& p : e.params)
                    if (p.rfind(param + "=", 0) == 0) out.push_back(p.substr(param.size() + 1));
        return out;
    }
};

TEST_F(Pickers, CarouselShowsEachScreenFiveSecondsAndStopsWhereItIs) {
    auto s = rt.Scene();
    std::vector<engine::GameObject*> screens;
    for (const char* n : {"A", "B", "C"}) screens.push_back(s.Object(std::string("Get/Screens/") + n));
    s.Add<engine::RectTransform>("Get/Counter");
    s.Add<engine::Image>("Get/Counter");
    s.Object("Get/Counter")->SetActive(false);
    auto* carousel = s.Add<TovanaCarousel>("Get", [&](TovanaCarousel& c) {
        for (auto* g : screens) c.screens.emplace_back(g);
        c.countersParent = engine::Ref<engine::GameObject>(s.Object("Get/Counters"));
        c.counterImgGO = engine::Ref<engine::GameObject>(s.Object("Get/Counter"));
    });
    rt.Frame();
    carousel->Startcorousel();
    rt.Frame();
    auto shown = [&] {
        std::string out;
        for (auto* g : screens) out += g->IsActiveSelf() ? "1" : "0";
        return out;
    };
    EXPECT_EQ(shown(), "100");
    EXPECT_EQ(s.Object("Get/Counters")->GetTransform()->GetChildCount(), 3) << "one counter per screen";
    // Each wait resumes on the frame after its 5 s.
    auto page = [&] { rt.Step(5.0f); rt.Frame(); };
    rt.Step(4.9f);
    EXPECT_EQ(shown(), "100");
    rt.Frames(12);
    EXPECT_EQ(shown(), "010");
    page();
    EXPECT_EQ(shown(), "001");
    page();
    EXPECT_EQ(shown(), "100") << "the first follows the last";
    EXPECT_EQ(Reports("GetStarted_Carousel_moves", "carousel_screen_index"), (std::vector<std::string>{"0", "1", "2", "0"}));
    carousel->Stopcorousel();
    rt.Step(12.0f);
    EXPECT_EQ(shown(), "100") << "stopped, the screen shown stays";
    EXPECT_EQ(hub->Count("GetStarted_Carousel_moves"), 4);
}

TEST_F(Pickers, EmailCarouselSettlesOnTheNearestPageAndReportsItOnce) {
    auto s = rt.Scene();
    for (int i = 0; i < 5; ++i) s.Object("Mail/Pages/P" + std::to_string(i));
    auto* bar = s.Add<engine::Scrollbar>("Mail/Bar");
    s.Add<EmailCarousel>("Mail/Pages", [&](EmailCarousel& c) {
        c.scrollbar = engine::Ref<engine::Scrollbar>(bar);
        c.countersParent = engine::Ref<engine::GameObject>(s.Object("Mail/Counters"));
    });
    rt.Frames(5);
    EXPECT_EQ(hub->Count("EnterEmail_CarouselScrolled"), 0) << "the first page is not reported at the start";
    engine::InputState& device = engine::Input::Device();
    device.FeedTouchDown(0, {100, 100});
    bar->SetValue(0.6f);
    rt.Frame();
    device.FeedTouchUp(0);
    rt.Frames(120);
    EXPECT_NEAR(bar->GetValue(), 0.5f, 0.01f) << "pages at 0, 0.25, 0.5, 0.75 and 1";
    EXPECT_EQ(Reports("EnterEmail_CarouselScrolled", "carousel_screen_index"), (std::vector<std::string>{"2"}));
}

TEST_F(Pickers, AvatarDotsFollowTheScrollBar) {
    auto s = rt.Scene();
    auto* bar = s.Add<engine::Scrollbar>("Avatars/Bar");
    std::vector<engine::Image*> dots;
    for (int i = 0; i < 3; ++i) {
        const std::string path = "Avatars/Dots/D" + std::to_string(i);
        s.Add<engine::RectTransform>(path);
        dots.push_back(s.Add<engine::Image>(path));
    }
    s.Add<PickAvatarScroll>("Avatars", [&](PickAvatarScroll& p) {
        p.horizontalscroll = engine::Ref<engine::Scrollbar>(bar);
        for (auto* d : dots) p.counters.emplace_back(d);
    });
    struct Row { float value; int dot; };
    for (Row row : {Row{0.0f, 0}, Row{0.35f, 0}, Row{0.36f, 1}, Row{0.8f, 1}, Row{0.81f, 2}, Row{1.0f, 2}}) {
        SCOPED_TRACE(row.value);
        bar->SetValue(row.value);
        rt.Frame();
        for (int i = 0; i < 3; ++i) {
            auto* rect = dynamic_cast<engine::RectTransform*>(dots[size_t(i)]->GetTransform());
            EXPECT_EQ(rect->GetSizeDelta().x, i == row.dot ? 28.0f : 14.0f) << i;
            EXPECT_NEAR(dots[size_t(i)]->GetColor().a, i == row.dot ? 1.0f : 0.55f, 1e-4f) << i;
        }
    }
}

// A strip left in its middle: landscape brings it to its left end on the first frame, and the bar and the
// dots follow; portrait leaves it where it is.
TEST_F(Pickers, AvatarStripStartsAtItsLeftEndInLandscapeOnly) {
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        controller->IsPortraitMode = portrait;
        auto s = rt.Scene();
        const std::string root = portrait ? "Portrait" : "Landscape";
        s.Add<engine::RectTransform>(root + "/Strip")->SetSizeDelta({1000, 260});
        auto* viewport = s.Add<engine::RectTransform>(root + "/Strip/Viewport");
        viewport->SetSizeDelta({1000, 260});
        auto* content = s.Add<engine::RectTransform>(root + "/Strip/Viewport/Content");
        content->SetSizeDelta({1700, 260});
        auto* bar = s.Add<engine::Scrollbar>(root + "/Bar");
        std::vector<engine::Image*> dots;
        for (int i = 0; i < 3; ++i) {
            const std::string path = root + "/Dots/D" + std::to_string(i);
            s.Add<engine::RectTransform>(path);
            dots.push_back(s.Add<engine::Image>(path));
        }
        auto* strip = s.Add<engine::ScrollRect>(root + "/Strip", [&](engine::ScrollRect& r) {
            r.SetContent(content);
            r.SetViewport(viewport);
            r.SetVertical(false);
            r.SetHorizontalScrollbar(bar);
        });
        strip->SetHorizontalNormalizedPosition(0.5f);
        s.Add<PickAvatarScroll>(root + "/Strip", [&](PickAvatarScroll& p) {
            p.horizontalscroll = engine::Ref<engine::Scrollbar>(bar);
            for (auto* d : dots) p.counters.emplace_back(d);
            p.horizontalRect = engine::Ref<engine::ScrollRect>(strip);
        });
        rt.Frame();
        const float expected = portrait ? 0.5f : 0.0f;
        EXPECT_NEAR(strip->GetHorizontalNormalizedPosition(), expected, 1e-3f);
        EXPECT_NEAR(bar->GetValue(), expected, 1e-3f);
        const int current = portrait ? 1 : 0;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dynamic_cast<engine::RectTransform*>(dots[size_t(i)]->GetTransform())->GetSizeDelta().x,
                      i == current ? 28.0f : 14.0f)
                << i;
    }
}

TEST_F(Pickers, AgeItemAnswersContinueOnlyWithinFortyOfTheCentre) {
    auto s = rt.Scene();
    for (auto [name, y] : {std::pair{"Wheel/Selector1", 100.0f}, {"Wheel/Selector2", 300.0f}, {"Wheel/Selector3", -100.0f}})
        s.Object(name)->GetTransform()->SetPosition({0, y, 0});
    auto* next = s.Add<engine::Button>("Wheel/Continue");
    auto* caption = s.Add<engine::Text>("Wheel/Caption");
    s.Add<DynamicOnBoardingManager>("Onboarding", [&](DynamicOnBoardingManager& m) {
        m.Selector1 = engine::Ref<engine::GameObject>(s.Object("Wheel/Selector1"));
        m.Selector2 = engine::Ref<engine::GameObject>(s.Object("Wheel/Selector2"));
        m.Selector3 = engine::Ref<engine::GameObject>(s.Object("Wheel/Selector3"));
        m.continueAge = engine::Ref<engine::Button>(next);
        m.ageContainer = engine::Ref<engine::Text>(caption);
    });
    rt.Frame();
    struct Row { const char* age; float y; bool answers; };
    for (Row row : {Row{"6", 140.0f, true}, Row{"7", 141.0f, false}, Row{"8", 60.0f, true}, Row{"9", 59.0f, false}}) {
        SCOPED_TRACE(row.age);
        engine::PlayerPrefs::DeleteKey("SELECTEAGE");
        engine::GameObject* item = s.Object(std::string("Wheel/Items/") + row.age);
        item->GetTransform()->SetPosition({0, row.y, 0});
        s.Add<engine::Text>(std::string("Wheel/Items/") + row.age + "/Label")->SetText(row.age);
        s.Add<PositionFinder>(std::string("Wheel/Items/") + row.age);
        rt.Step(0.1f);
        next->GetOnClick().Invoke();
        EXPECT_EQ(engine::PlayerPrefs::GetString("SELECTEAGE"), row.answers ? row.age : "");
        if (row.answers) {
            EXPECT_EQ(caption->GetText(), row.age);
        }
        item->SetActive(false);  // leaves the wheel: no longer a listener
        rt.Frame();
    }
}

TEST_F(Pickers, BenefitsScreensShowOneAtATime) {
    TovanaBenefitsSignup::ShowScreenOne();  // no instance: nothing
    auto s = rt.Scene();
    std::vector<engine::GameObject*> shots;
    for (int i = 1; i <= 3; ++i) shots.push_back(s.Object("Update/Benefits/BenefitsOfSignup/ScreenShot" + std::to_string(i)));
    s.Object("Update/Other");
    s.Add<TovanaBenefitsSignup>("Update/Benefits");
    s.Object("Update/Later");
    rt.Frame();
    auto shown = [&] {
        std::string out;
        for (auto* g : shots) out += g->IsActiveSelf() ? "1" : "0";
        return out;
    };
    TovanaBenefitsSignup::ShowScreenOne();
    EXPECT_EQ(shown(), "100");
    EXPECT_EQ(s.Object("Update/Benefits")->GetTransform()->GetSiblingIndex(), 2) << "brought to the front";
    TovanaBenefitsSignup::Instance->ShowScreenThree();
    EXPECT_EQ(shown(), "001");
    TovanaBenefitsSignup::Instance->HideScreens();
    EXPECT_EQ(shown(), "000");
}

TEST_F(Pickers, StripDriftsRightUntilTouched) {
    auto s = rt.Scene();
    s.Add<engine::RectTransform>("Strip")->SetSizeDelta({500, 200});
    s.Add<engine::RectTransform>("Strip/Viewport")->SetSizeDelta({500, 200});
    auto* content = s.Add<engine::RectTransform>("Strip/Viewport/Content");
    content->SetSizeDelta({3000, 200});
    auto* strip = s.Add<engine::ScrollRect>("Strip", [&](engine::ScrollRect& r) {
        r.SetContent(content);
        r.SetViewport(dynamic_cast<engine::RectTransform*>(s.Object("Strip/Viewport")->GetTransform()));
        r.SetHorizontal(true);
        r.SetVertical(false);
    });
    auto* drift = s.Add<GetStartedScrollRect>("Strip", [&](GetStartedScrollRect& g) { g.scrollRect = engine::Ref<engine::ScrollRect>(strip); });
    rt.Frame();
    const float start = strip->GetHorizontalNormalizedPosition();
    rt.Step(2.0f);
    const float moved = strip->GetHorizontalNormalizedPosition();
    EXPECT_GT(moved, start);
    EXPECT_NEAR(moved - start, 0.1f, 0.03f) << "0.05 of the strip per second";
    drift->BeginDrag();
    rt.Step(2.0f);
    EXPECT_EQ(strip->GetHorizontalNormalizedPosition(), moved);
}

TEST_F(Pickers, AvatarTilesFollowTheSettingsRecord) {
    auto s = rt.Scene();
    auto* group = s.Add<engine::ToggleGroup>("Avatars");
    s.Add<engine::Toggle>("Avatars/Tile");
    s.Add<engine::Text>("Avatars/Tile/Label");
    s.Add<engine::Image>("Avatars/Tile/Picture");
    s.Add<OnBoardingPageSpecific>("Avatars/Tile", [&](OnBoardingPageSpecific& t) {
        t.TileToggle = engine::Ref<engine::Toggle>(s.Object("Avatars/Tile")->GetComponent<engine::Toggle>());
        t.Title = engine::Ref<engine::Text>(s.Object("Avatars/Tile/Label")->GetComponent<engine::Text>());
        t.img = engine::Ref<engine::Image>(s.Object("Avatars/Tile/Picture")->GetComponent<engine::Image>());
    });
    s.Object("Avatars/Tile")->SetActive(false);
    controller->settings->Avatars.reset();
    s.Add<OnBoardingAvatarCreator>("Avatars/Row", [&](OnBoardingAvatarCreator& c) {
        c.PlayerAvatar = engine::Ref<engine::GameObject>(s.Object("Avatars/Tile"));
        c.AvatarToggleGroup = engine::Ref<engine::ToggleGroup>(group);
    });
    rt.Frame();
    EXPECT_EQ(s.Object("Avatars/Row")->GetTransform()->GetChildCount(), 0) << "no avatar list: no tiles";
    controller->settings->SetupAvatarLists();
    auto* second = s.Add<OnBoardingAvatarCreator>("Avatars/Row2", [&](OnBoardingAvatarCreator& c) {
        c.PlayerAvatar = engine::Ref<engine::GameObject>(s.Object("Avatars/Tile"));
        c.AvatarToggleGroup = engine::Ref<engine::ToggleGroup>(group);
    });
    rt.Frame();
    engine::Transform* row = second->GetTransform();
    ASSERT_EQ(row->GetChildCount(), int(controller->settings->Avatars->size()));
    EXPECT_TRUE(row->GetChild(0)->GetGameObject()->GetComponent<engine::Toggle>()->IsOn()) << "the first avatar is chosen";
    EXPECT_FALSE(row->GetChild(1)->GetGameObject()->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_EQ(row->GetChild(3)->GetGameObject()->GetComponentInChildren<engine::Text>(true)->GetText(), "3");
}

}  // namespace
