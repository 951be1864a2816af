// The onboarding's carousels and pickers: the get-started carousel's 5 s pages and their reports, the e-mail
// carousel's snap, the avatar dots, the age items' centre band and continue, the landscape age page's wheel,
// the benefits screens, the strip that drifts until touched, and the avatar tiles of the settings record.
#include "tests/accounts/AccountsFixture.h"

#include "accounts/onboarding/DynamicOnBoardingManager.h"
#include "accounts/onboarding/DynamicOnBoardingPickGrade.h"
#include "accounts/onboarding/EmailCarousel.h"
#include "accounts/onboarding/GetStartedScrollRect.h"
#include "accounts/onboarding/OnBoardingAvatarCreator.h"
#include "accounts/onboarding/OnBoardingTile.h"
#include "accounts/onboarding/PickAvatarScroll.h"
#include "accounts/onboarding/PositionFinder.h"
#include "accounts/onboarding/PositionFinderLandscape.h"
#include "accounts/onboarding/TovanaBenefitsSignup.h"
#include "accounts/onboarding/TovanaCarousel.h"

#include "platform_client/entities/ConfigRecords.h"
#include "services/uikit/TovanaScrollSnap.h"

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

// Shared base for the picker tests. It adds a reader for the events that the fixture's hub
// records, so a test can compare a whole sequence of reported values in one expectation, which
// checks their order and their number together.
class Pickers : public AccountsTest {
protected:
    // Walks the hub's events in recorded order and, for those called name, keeps the text after
    // "param=". A parameter "carousel_screen_index=2" gives "2". An event without that parameter
    // adds nothing, so the result can be shorter than the event count; with no match it is empty.
    std::vector<std::string> Reports(const std::string& name, const std::string& param) const {
        std::vector<std::string> out;
        for (const auto& e : hub->events)
            if (e.name == name)
                for (const auto& p : e.params)
                    if (p.rfind(param + "=", 0) == 0) out.push_back(p.substr(param.size() + 1));
        return out;
    }
};

// Runs the carousel through a full cycle of three screens and back to the first, then stops it.
// The screens' active flags are read as a string such as "010", so one comparison shows both that
// the right screen is on and that the others are off.
TEST_F(Pickers, CarouselShowsEachScreenFiveSecondsAndStopsWhereItIs) {
    auto s = rt.Scene();
    std::vector<engine::GameObject*> screens;
    for (const char* n : {"A", "B", "C"}) screens.push_back(s.Object(std::string("Get/Screens/") + n));
    s.Add<engine::RectTransform>("Get/Counter");
    s.Add<engine::Image>("Get/Counter");
    // The counter image is a pattern to copy from, so it is switched off itself. It lies beside
    // Counters and not under it, which keeps it out of the child count checked below.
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
    // 4.9 s is just short of the page time, so the first screen must still be on. The twelve short
    // frames that follow carry the clock over 5 s and leave a frame for the wait to resume.
    rt.Step(4.9f);
    EXPECT_EQ(shown(), "100");
    rt.Frames(12);
    EXPECT_EQ(shown(), "010");
    page();
    EXPECT_EQ(shown(), "001");
    page();
    EXPECT_EQ(shown(), "100") << "the first follows the last";
    // Four reports for three page changes: the first screen is reported when the carousel starts,
    // and the return to it is reported again as 0.
    EXPECT_EQ(Reports("GetStarted_Carousel_moves", "carousel_screen_index"), (std::vector<std::string>{"0", "1", "2", "0"}));
    carousel->Stopcorousel();
    // 12 s would be enough for two more pages if the carousel were still running. Both the
    // unchanged screen and the unchanged count of 4 are needed, since a report could go on without
    // a visible change.
    rt.Step(12.0f);
    EXPECT_EQ(shown(), "100") << "stopped, the screen shown stays";
    EXPECT_EQ(hub->Count("GetStarted_Carousel_moves"), 4);
}

// Five pages spread over the bar's 0 to 1 range lie 1/4 apart. The bar is left at 0.6 when the
// finger lifts: page 2 at 0.5 is 0.1 away and page 3 at 0.75 is 0.15 away, so the carousel must
// settle on page 2.
TEST_F(Pickers, EmailCarouselSettlesOnTheNearestPageAndReportsItOnce) {
    auto s = rt.Scene();
    for (int i = 0; i < 5; ++i) s.Object("Mail/Pages/P" + std::to_string(i));
    auto* bar = s.Add<engine::Scrollbar>("Mail/Bar");
    s.Add<EmailCarousel>("Mail/Pages", [&](EmailCarousel& c) {
        c.scrollbar = engine::Ref<engine::Scrollbar>(bar);
        c.countersParent = engine::Ref<engine::GameObject>(s.Object("Mail/Counters"));
    });
    // These idle frames come before the touch so that a report made merely by opening the page
    // would show up in the count.
    rt.Frames(5);
    EXPECT_EQ(hub->Count("EnterEmail_CarouselScrolled"), 0) << "the first page is not reported at the start";
    engine::InputState& device = engine::Input::Device();
    // The bar is moved while the touch is down and a frame passes in that state, so the carousel
    // sees a drag in progress. The release comes afterwards and is what lets it settle.
    device.FeedTouchDown(0, {100, 100});
    bar->SetValue(0.6f);
    rt.Frame();
    device.FeedTouchUp(0);
    // The snap is spread over frames, so the test waits long enough for it to end and compares
    // with a tolerance. The long wait also proves the single report: one sent on each frame at
    // rest would make the list longer than one entry.
    rt.Frames(120);
    EXPECT_NEAR(bar->GetValue(), 0.5f, 0.01f) << "pages at 0, 0.25, 0.5, 0.75 and 1";
    EXPECT_EQ(Reports("EnterEmail_CarouselScrolled", "carousel_screen_index"), (std::vector<std::string>{"2"}));
}

// The dots react to the bar's value alone here, as no scroll rect is assigned. The current dot is
// 28 wide and opaque, the other two 14 wide with alpha 0.55, and the change must be complete after
// a single frame.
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
    // The values come in pairs on both sides of a switch: 0.35 still belongs to the first dot and
    // 0.36 to the second, 0.8 to the second and 0.81 to the third. The ranges are not equal
    // thirds, so deriving them from the number of dots would break these rows.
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
    // Each orientation builds its own strip under its own root name, so the second pass does not
    // pick up objects that the first one has already moved.
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        controller->IsPortraitMode = portrait;
        auto s = rt.Scene();
        const std::string root = portrait ? "Portrait" : "Landscape";
        s.Add<engine::RectTransform>(root + "/Strip")->SetSizeDelta({1000, 260});
        auto* viewport = s.Add<engine::RectTransform>(root + "/Strip/Viewport");
        viewport->SetSizeDelta({1000, 260});
        auto* content = s.Add<engine::RectTransform>(root + "/Strip/Viewport/Content");
        // The content must be wider than the viewport for a normalized position to mean anything:
        // 1700 in 1000 leaves 700 to scroll, so 0.5 is 350 units in.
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
        // The strip is moved to its middle before PickAvatarScroll is added, so the component
        // meets a strip that is already away from its left end. Set later, the value would
        // overwrite the very reset under test.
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
        // The dot follows from the bar: 0.5 lies in the second dot's range and 0 in the first
        // one's. This shows that the dots use the position after the landscape reset and not the
        // one before it.
        const int current = portrait ? 1 : 0;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dynamic_cast<engine::RectTransform*>(dots[size_t(i)]->GetTransform())->GetSizeDelta().x,
                      i == current ? 28.0f : 14.0f)
                << i;
    }
}

// Selector1 at y 100 is the centre mark, and the band reaches 40 to both sides with its edges
// included: 140 and 60 answer, 141 and 59 do not. The other two marks lie 200 above and below,
// well away from the tested heights.
TEST_F(Pickers, AgeItemAnswersContinueOnlyWithinFortyOfTheCentre) {
    auto s = rt.Scene();
    for (auto [name, y] : {std::pair{"Wheel/Selector1", 100.0f}, {"Wheel/Selector2", 300.0f}, {"Wheel/Selector3", -100.0f}})
        s.Object(name)->GetTransform()->SetPosition({0, y, 0});
    auto* next = s.Add<engine::Button>("Wheel/Continue");
    auto* caption = s.Add<engine::Text>("Wheel/Caption");
    // The marks, the button and the caption are assigned on the manager. The items below get a
    // bare PositionFinder with no references of their own, so what they use has to come from here.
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
        // The key is cleared for each row. Otherwise the age stored by the row before would still
        // be there, and a row that must not answer could not be told from one that did.
        engine::PlayerPrefs::DeleteKey("SELECTEAGE");
        engine::GameObject* item = s.Object(std::string("Wheel/Items/") + row.age);
        item->GetTransform()->SetPosition({0, row.y, 0});
        s.Add<engine::Text>(std::string("Wheel/Items/") + row.age + "/Label")->SetText(row.age);
        s.Add<PositionFinder>(std::string("Wheel/Items/") + row.age);
        // The item is placed and given its finder first, and time then passes so that the finder
        // can judge its height before the click. Clicking at once would test an item that has not
        // yet looked at its position.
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

// The landscape age page as shipped: entries cloned with the landscape item, the wheel placed on the default
// age, and a continue button that first lets the centred entry answer (through the wheel's own continue
// button) and then moves on, so the age stored and reported is the one on the wheel.
class AgePage : public Pickers {
protected:
    void SetUp() override {
        // The base set-up comes first, because the runtime, the controller and the facade it
        // prepares are used from here on.
        Pickers::SetUp();
        RegisterAccountsComponents(rt.GetRuntime().Types());  // the wheel's hooks, as the app wires them
        controller->IsPortraitMode = false;
        std::vector<GradeObject> grades;
        // The grades deliberately differ from the list positions: entry 1 has grade 0 and entry 2,
        // the default, has grade 1. Code that stored the position in place of the grade would fail
        // the tests.
        for (auto [age, grade, isDefault] : {std::tuple{"3-5", 100, false}, {"5-6", 0, false}, {"6-7", 1, true}, {"7-8", 2, false}}) {
            GradeObject g;
            g.AgeText = age;
            g.Grade = grade;
            g.Default = isDefault;
            grades.push_back(g);
        }
        facade->gradeObject = grades;
        auto s = rt.Scene();
        // The manager's static Instance is used further down before this function has run a frame,
        // so the component has to be added before that point and must set Instance as it is added.
        s.Add<DynamicOnBoardingManager>("Onboarding");
        // The centre mark is at y 500 with the others 100 above and below. Centre() relies on
        // these heights, so a change here has to be made there too.
        for (auto [name, y] : {std::pair{"Wheel/Selector1", 500.0f}, {"Wheel/Selector2", 600.0f}, {"Wheel/Selector3", 400.0f}})
            s.Object("Onboarding/PickGrade/Screen/" + std::string(name))->GetTransform()->SetPosition({0, y, 0});
        // Two buttons with different jobs: Answer is the one the centred entry listens to, while
        // its parent Continue is the one the user presses. They are joined by the persistent calls
        // set up below.
        answer = s.Add<engine::Button>("Onboarding/PickGrade/Screen/Continue/Answer");
        next = s.Add<engine::Button>("Onboarding/PickGrade/Screen/Continue");
        caption = s.Add<engine::Text>("Onboarding/PickGrade/Screen/DefaultAge");
        bar = s.Add<engine::Scrollbar>("Onboarding/PickGrade/Screen/Wheel/Bar");
        auto* wheel = s.Add<TovanaScrollSnap>("Onboarding/PickGrade/Screen/Wheel/Ages", [&](TovanaScrollSnap& w) {
            w.scrollbar = engine::Ref<engine::GameObject>(bar->GetGameObject());
        });
        // The tile that the wheel's entries are cloned from. Title and m_Text refer to the same
        // label, so the age written through one component is the text the other one reads.
        engine::GameObject* tile = s.Object("Onboarding/PickGrade/Templates/AgeTile");
        auto* label = s.Add<engine::Text>("Onboarding/PickGrade/Templates/AgeTile/Label");
        s.AddTo<OnBoardingPageSpecific>(tile, [&](OnBoardingPageSpecific& p) { p.Title = engine::Ref<engine::Text>(label); });
        s.AddTo<PositionFinderLandscape>(tile, [&](PositionFinderLandscape& f) {
            f.m_Text = engine::Ref<engine::Text>(label);
            f.Selector1 = engine::Ref<engine::GameObject>(s.Object("Onboarding/PickGrade/Screen/Wheel/Selector1"));
            f.Selector2 = engine::Ref<engine::GameObject>(s.Object("Onboarding/PickGrade/Screen/Wheel/Selector2"));
            f.Selector3 = engine::Ref<engine::GameObject>(s.Object("Onboarding/PickGrade/Screen/Wheel/Selector3"));
            f.continueAge = engine::Ref<engine::Button>(answer);
            f.ageContainer = engine::Ref<engine::Text>(caption);
        });
        // The template is hidden through its parent, so the tile's own active flag stays on. The
        // template itself is not meant to take part in the wheel; its clones are.
        s.Object("Onboarding/PickGrade/Templates")->SetActive(false);
        interest = s.Object("Onboarding/Interest/Screen");
        interest->SetActive(false);
        auto* interestPanel = s.Add<DynamicOnBoardingPanels>("Onboarding/Interest", [&](DynamicOnBoardingPanels& p) {
            p.panelName = "Interest";
            p.parentGO = engine::Ref<engine::GameObject>(interest);
        });
        panel = s.Add<DynamicOnBoardingPickGrade>("Onboarding/PickGrade", [&](DynamicOnBoardingPickGrade& p) {
            p.panelName = "PickGrade";
            p.parentGO = engine::Ref<engine::GameObject>(s.Object("Onboarding/PickGrade/Screen"));
            p.scrollView = engine::Ref<engine::GameObject>(wheel->GetGameObject());
            p.tileTemplate = engine::Ref<engine::GameObject>(tile);
            p.defaultAge = engine::Ref<engine::Text>(caption);
            p.tovanaScrollSnap = engine::Ref<TovanaScrollSnap>(wheel);
        });
        // The manager's list holds the two pages in the order they are passed through. Interest
        // follows PickGrade, which is why continue is expected to open the Interest screen.
        DynamicOnBoardingManager::Instance->dynamicOnBoardingPanels = {engine::Ref<DynamicOnBoardingPanels>(panel),
                                                                       engine::Ref<DynamicOnBoardingPanels>(interestPanel)};
        // The order of these calls matters. Press lets the centred entry store its age, and
        // OnClickContinue then reports and leaves the page; swapped, the page would move on before
        // the age was stored. The methods are bound by name as strings, so the compiler will not
        // notice if one is renamed.
        for (auto [target, method] : {std::pair<engine::Object*, const char*>{answer, "Press"}, {panel, "OnClickContinue"}}) {
            engine::PersistentCall c;
            c.m_Target = engine::Ref<engine::Object>(target);
            c.m_MethodName = method;
            next->GetOnClick().AddPersistentListener(c);
        }
        rt.Frame();
    }
    void TearDown() override {
        // The scroll snap keeps static state that would outlive this test and reach the next one,
        // so it is reset before the base takes the fixture down.
        TovanaScrollSnap::ResetStatics();
        Pickers::TearDown();
    }
    // The entries at their heights: `centred` on the centre mark, the others out of the bands.
    void Centre(int centred) {
        // With centred 1 the four entries stand at 900, 500, 1300 and 1500; the highest mark is
        // 600, so the others are far from it. The index is compared as an int so that -1 matches
        // no entry and leaves the centre empty.
        for (size_t i = 0; i < panel->instantiatedGO.size(); ++i)
            panel->instantiatedGO[i]->GetTransform()->SetPosition({0, int(i) == centred ? 500.0f : 900.0f + 200.0f * float(i), 0});
        // Moving the entries has no effect by itself; the finders need this time to notice their
        // new heights and to add or drop their listeners.
        rt.Step(0.1f);
    }
    // Reads the age through the clone's own finder, which also shows that the clone refers to its
    // own label and not to the template's. The index must be below the number of entries, as it is
    // not checked.
    std::string Label(size_t i) const {
        return panel->instantiatedGO[i]->GetComponent<PositionFinderLandscape>()->m_Text->GetText();
    }

    // Plain pointers into the scene, filled by SetUp and not owned by the fixture. answer is the
    // wheel's inner button and next the visible one, so tests of the full path press next.
    engine::Button *answer = nullptr, *next = nullptr;
    engine::Text* caption = nullptr;
    engine::Scrollbar* bar = nullptr;
    engine::GameObject* interest = nullptr;
    DynamicOnBoardingPickGrade* panel = nullptr;
};

// Opening the page places the wheel and fills the caption from the default entry, before the user
// has touched anything.
TEST_F(AgePage, TheWheelOpensOnTheDefaultAgeInLandscape) {
    panel->GradeDataFetch("");
    // Stops the test here if the entries were not created, since the lines below index into the
    // list.
    ASSERT_EQ(panel->instantiatedGO.size(), 4u);
    EXPECT_EQ(Label(0), "3-5");
    // For an age range the finder keeps its lower number: "6-7" gives 6.
    EXPECT_EQ(panel->instantiatedGO[2]->GetComponent<PositionFinderLandscape>()->currentAge, 6);
    EXPECT_EQ(caption->GetText(), "6-7");
    // Four entries divide the bar into thirds, and the first entry is at the value 1 end. The
    // default has index 2, so its place is 1 - 2/3 = 1/3; counting from the 0 end would give 2/3.
    EXPECT_NEAR(bar->GetValue(), 1.0f / 3.0f, 1e-5f) << "the third of four entries, not the first";
    // The grade of the default entry is stored as soon as the wheel opens, while the age stays
    // empty until continue is pressed. The two keys are therefore not in step before that.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SELECTEDGRADE"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("SELECTEAGE"), "") << "nothing chosen yet";
}

// Entry 3 is centred first and entry 1 after it, so the test also covers an entry leaving the
// centre. It must give up its listener on the answer button, or two entries would answer one
// press.
TEST_F(AgePage, ContinueStoresAndReportsTheCentredAge) {
    panel->GradeDataFetch("");
    panel->parentGO->SetActive(true);
    rt.Frame();
    Centre(3);
    EXPECT_EQ(caption->GetText(), "7-8") << "the age under the wheel follows its centre";
    Centre(1);
    EXPECT_EQ(caption->GetText(), "5-6");
    EXPECT_EQ(answer->GetOnClick().GetListenerCount(), 1) << "only the centred entry answers";
    EXPECT_EQ(engine::PlayerPrefs::GetString("SELECTEAGE"), "") << "centring stores nothing";
    // A single press runs the whole chain: the entry stores its age, the report is sent and the
    // panels change. No frame follows before the checks, so all of this has to happen within the
    // call.
    next->Press();
    EXPECT_EQ(engine::PlayerPrefs::GetString("SELECTEAGE"), "5-6");
    // The grade 0 of "5-6" replaces the 1 that opening the wheel stored for the default, so this
    // shows that the choice was written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SELECTEDGRADE"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("SelectedGrade"), "5-6") << "the age the plan names";
    EXPECT_EQ(Reports("AgeScreen_Continue_btn_clk", "selected_age"), (std::vector<std::string>{"5-6"}));
    EXPECT_TRUE(interest->IsActiveSelf());
    EXPECT_FALSE(panel->parentGO->IsActiveSelf());
}

// With no entry in the band the answer button has nobody to store an age, and continue falls back
// to fixed values. The fallback is "4" with grade 100, not the default entry "6-7" with grade 1,
// although the wheel was opened on that one.
TEST_F(AgePage, ContinueWithNoEntryCentredStoresFourAndGradeHundred) {
    panel->GradeDataFetch("");
    panel->parentGO->SetActive(true);
    rt.Frame();
    Centre(-1);
    next->Press();
    EXPECT_EQ(engine::PlayerPrefs::GetString("SELECTEAGE"), "4");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SELECTEDGRADE"), 100);
    EXPECT_EQ(Reports("AgeScreen_Continue_btn_clk", "selected_age"), (std::vector<std::string>{"4"}));
}

// Screens are read as a string of flags again. Going from the first straight to the third shows
// that a screen is shown by hiding the others, not by stepping through them.
TEST_F(Pickers, BenefitsScreensShowOneAtATime) {
    TovanaBenefitsSignup::ShowScreenOne();  // no instance: nothing
    auto s = rt.Scene();
    std::vector<engine::GameObject*> shots;
    for (int i = 1; i <= 3; ++i) shots.push_back(s.Object("Update/Benefits/BenefitsOfSignup/ScreenShot" + std::to_string(i)));
    // Benefits was created with its screenshots, so it is child 0 of Update, with Other and Later
    // added after it. Being brought to the front makes it the last of the three, index 2.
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

// The strip moves by itself at a fixed share of its scroll range: 2 s at 0.05 per second gives
// 0.1. With 3000 of content in a 500 viewport that is 250 of the 2500 units that can be scrolled.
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
    // The start is read after the first frame and the test compares the difference, so movement
    // during that frame does not count. The tolerance of 0.03 leaves room for the frames within
    // the step.
    const float start = strip->GetHorizontalNormalizedPosition();
    rt.Step(2.0f);
    const float moved = strip->GetHorizontalNormalizedPosition();
    EXPECT_GT(moved, start);
    EXPECT_NEAR(moved - start, 0.1f, 0.03f) << "0.05 of the strip per second";
    // A drag ends the drift for good and not just while the finger moves: after 2 s more the
    // position must be exactly the same, so no tolerance is used.
    drift->BeginDrag();
    rt.Step(2.0f);
    EXPECT_EQ(strip->GetHorizontalNormalizedPosition(), moved);
}

// Two rows are built from the same tile and toggle group, one while the settings have no avatar
// list and one after it is filled. The first must stay empty without failing, and so it puts no
// toggle into the shared group.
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
    // The list is filled only after the first row has had its frame. A second creator then shows
    // the filled case from its own start, independent of whether an existing row would refresh.
    controller->settings->SetupAvatarLists();
    auto* second = s.Add<OnBoardingAvatarCreator>("Avatars/Row2", [&](OnBoardingAvatarCreator& c) {
        c.PlayerAvatar = engine::Ref<engine::GameObject>(s.Object("Avatars/Tile"));
        c.AvatarToggleGroup = engine::Ref<engine::ToggleGroup>(group);
    });
    rt.Frame();
    engine::Transform* row = second->GetTransform();
    // The tile count must match the list before children are fetched by index. The checks below
    // reach child 3, so the list needs at least four avatars.
    ASSERT_EQ(row->GetChildCount(), int(controller->settings->Avatars->size()));
    EXPECT_TRUE(row->GetChild(0)->GetGameObject()->GetComponent<engine::Toggle>()->IsOn()) << "the first avatar is chosen";
    EXPECT_FALSE(row->GetChild(1)->GetGameObject()->GetComponent<engine::Toggle>()->IsOn());
    // Labels count from zero, so the fourth tile reads "3". The search includes inactive children,
    // which keeps the check independent of whether the label is shown.
    EXPECT_EQ(row->GetChild(3)->GetGameObject()->GetComponentInChildren<engine::Text>(true)->GetText(), "3");
}

}  // namespace
