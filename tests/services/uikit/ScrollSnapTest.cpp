/*
 * Tests the snapping of the age wheel, the records that hold page texts per language, and the
 * helper that clones and destroys scene objects. The wheel tests share a fixture: Build makes the
 * bar, the entries and the controller, Hold plays a drag and a release, and stepping the runtime
 * then lets the wheel ease. The record test parses JSON without a runtime.
 */
#include "UiKitFixture.h"

#include "engine/core/Instantiate.h"
#include "engine/input/TouchScript.h"
#include "engine/ui/Scrollbar.h"
#include "tests/platform_client/account/RecordingSetupController.h"
#include "services/uikit/LangTranslationOnBoarding.h"
#include "services/uikit/PageData.h"
#include "services/uikit/TovanaInstantiateObject.h"
#include "services/uikit/TovanaScrollSnap.h"

#include <cmath>
#include <map>
#include <vector>

using namespace engine;

namespace {

// The root controller as far as the wheel reads it: the layout flag.
class LayoutController : public MonoBehaviour, public account_test::RecordingSetupController {
public:
    std::shared_ptr<TovanaSettings> GetTovanaSettings() override { return nullptr; }
    std::string GetOrientation() const override { return IsPortraitMode ? "portrait" : "landscape"; }
};

// An age wheel of `n` entries for the ages 4, 5, 6, ...; the onboarding's hooks are recorders.
class Wheel : public UiKitTest {
protected:
    void Build(int n) {
        // The bar exists before the snap because the configure callback hands it over.
        GameObject* barObject = GameObject::Create("Scrollbar");
        bar = barObject->AddComponent<Scrollbar>();
        snap = Panel<TovanaScrollSnap>("Wheel", [&](TovanaScrollSnap& s) { s.scrollbar = barObject; });
        for (int i = 0; i < n; ++i) {
            GameObject* entry = GameObject::Create("Age" + std::to_string(4 + i), snap->GetTransform());
            ages[entry] = 4 + i;
        }
        // The static hooks capture this fixture, so they are valid only while it lives. An unknown
        // object yields nullopt.
        TovanaScrollSnap::AgeOfEntry = [this](GameObject* g) -> std::optional<int> {
            auto it = ages.find(g);
            return it == ages.end() ? std::nullopt : std::optional<int>(it->second);
        };
        controller = GameObject::Create("Controller")->AddComponent<LayoutController>();
        ITovanaSetupController::SetInstance(controller);
        TovanaScrollSnap::OnBoardingEvents = [this](const std::string& e) { events.push_back(e); };
    }
    // A finger held on the screen for `frames` frames while the bar is dragged to `value`.
    void Hold(float value, int frames = 3) {
        engine::testing::TouchScript s;
        // Press and release are separate scripts, so the finger stays down for the whole first
        // run. The value is set once, after the first frame has seen the touch, so that it counts
        // as a drag.
        s.Frame().Down(0, {10, 10}).Wait(frames);
        bool first = true;
        s.Run([&] {
            rt.Frame();
            if (first) bar->SetValue(value);
            first = false;
        });
        engine::testing::TouchScript up;
        up.Frame().Up(0);
        up.Run([&] { rt.Frame(); });
    }

    // This runs before the base class gives up the runtime, so the static instance pointer is
    // cleared while the runtime is still there.
    ~Wheel() override { ITovanaSetupController::SetInstance(nullptr); }

    Scrollbar* bar = nullptr;
    TovanaScrollSnap* snap = nullptr;
    LayoutController* controller = nullptr;
    std::map<GameObject*, int> ages;
    std::vector<std::string> events;
};

// Five entries sit 1 / (5 - 1) = 0.25 apart, with the first at 1.0. Age 6 has index 2 and lands on
// 1 - 2 x 0.25 = 0.5. An unknown age gives 1.0, and its first row follows one that leaves the
// wheel at 0, so the fallback must really move it.
TEST_F(Wheel, DefaultAgePlacesTheWheelOnItsEntry) {
    Build(5);
    struct Row {
        const char* name;
        bool portrait;
        int age;
        float value;
    };
    for (const Row& row : {Row{"ThirdEntry", true, 6, 0.5f}, Row{"FirstEntry", true, 4, 1.0f},
                           Row{"LastEntry", true, 8, 0.0f}, Row{"NoSuchAge", true, 12, 1.0f},
                           Row{"LandscapeAsWell", false, 7, 0.25f}, Row{"LandscapeNoSuchAge", false, 12, 1.0f}}) {
        SCOPED_TRACE(row.name);
        controller->IsPortraitMode = row.portrait;
        snap->setDefaultAge(row.age);
        EXPECT_EQ(snap->pos, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
        EXPECT_FLOAT_EQ(snap->scroll_pos, row.value);
        EXPECT_FLOAT_EQ(bar->GetValue(), row.value);
    }
    ITovanaSetupController::SetInstance(nullptr);  // no root controller: its default, portrait
    snap->setDefaultAge(6);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
}

TEST_F(Wheel, AReleaseEasesTowardsTheNearestEntryAndAMidpointStays) {
    Build(5);
    snap->setDefaultAge(6);
    // 0.6 lies between the midpoints 0.375 and 0.625, so 0.5 is the nearest entry.
    Hold(0.6f);
    EXPECT_FLOAT_EQ(snap->scroll_pos, 0.6f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.6f);
    rt.Frame();  // the first fixed step without a finger
    const float first = bar->GetValue();
    EXPECT_LT(first, 0.6f);
    // The distance is 0.1, so one step moves 0.01. A second step would make it 0.019, outside the
    // tolerance.
    EXPECT_NEAR(0.6f - first, 0.01f, 0.0021f);  // a tenth of the way per fixed step
    rt.Step(2.0f);
    EXPECT_NEAR(bar->GetValue(), 0.5f, 1e-4f);

    // 0.625 is exactly halfway between 0.5 and 0.75, so neither entry is nearer.
    Hold(0.625f);
    rt.Step(1.0f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.625f);
}

TEST_F(Wheel, TheFirstScrollIsReportedOncePerEnabling) {
    Build(5);
    snap->setDefaultAge(5);
    EXPECT_TRUE(events.empty());  // placing the wheel is no scroll
    // The second drag and the easing after it add no event. Disabling and enabling the object arms
    // the report again, which makes the total two.
    Hold(0.3f);
    Hold(0.9f);
    rt.Step(1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"AgeScreen_AgeScrolled"});
    EXPECT_TRUE(rt.HasLog("Scroll value chnaged"));

    snap->GetGameObject()->SetActive(false);
    snap->GetGameObject()->SetActive(true);
    Hold(0.1f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Wheel, FewerThanTwoEntriesAreSafe) {
    // A spacing of 1 / (n - 1) has no finite value for one entry, hence the check for a finite
    // result.
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        Build(n);
        bar->SetValue(0.3f);
        snap->setDefaultAge(4);
        EXPECT_EQ(snap->pos.size(), size_t(n));
        Hold(0.7f);
        rt.Step(0.5f);
        EXPECT_TRUE(std::isfinite(bar->GetValue()));
        EXPECT_FLOAT_EQ(bar->GetValue(), 0.7f);  // nothing to snap to
        Destroy(snap->GetGameObject());
        Destroy(bar->GetGameObject());
        rt.Frame();
    }
}

// ---- page records and the clone helper

TEST(PageRecords, ReadByMemberNameAndPickedByDeviceLanguage) {
    // The keys mix upper and lower case just as the member names do.
    const PageData page = RecordJson::ReadExact<PageData>(R"({"Data": [
        {"languages": {"en_us": {"imageurl": "https://x/en.png", "text": "Hello"},
                       "sv": {"imageurl": "https://x/sv.png", "text": "Hej"}},
         "interestid": 3, "subjectId": 2, "Planid": 1}]})");
    ASSERT_EQ(page.Data.size(), 1u);
    const PanelScreen& screen = page.Data[0];
    EXPECT_EQ(screen.interestid, 3);
    EXPECT_EQ(screen.subjectId, 2);
    EXPECT_EQ(screen.Planid, 1);
    EXPECT_EQ(screen.languages.ForLanguage(DeviceLanguage::SV).text, "Hej");
    EXPECT_EQ(screen.languages.ForLanguage(DeviceLanguage::DA).text, "");  // no da member: nothing for a Danish device
    EXPECT_EQ(screen.languages.ForLanguage(DeviceLanguage::DA).imageurl, "");
    // Ukrainian has no entry in this data and gets the English text, unlike Danish above, which
    // gets empty strings.
    EXPECT_EQ(screen.languages.ForLanguage(DeviceLanguage::UK_UA).text, "Hello");
    EXPECT_EQ(screen.languages.ForLanguage(DeviceLanguage::EN_US).imageurl, "https://x/en.png");

    const LangTranslationOnBoarding screens = RecordJson::ReadExact<LangTranslationOnBoarding>(
        R"({"nb": {"videourl": "v", "imageurl": "i", "headertext": "h", "bodytext": ["a", "b"]}})");
    EXPECT_EQ(screens.ForLanguage(DeviceLanguage::NB).bodytext, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(screens.ForLanguage(DeviceLanguage::ES).bodytext.empty());
}

using CloneHelper = UiKitTest;

TEST_F(CloneHelper, ClonesSceneObjectsActiveAndDestroysLists) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* source = GameObject::Create("Tile");
    source->SetActive(false);
    GameObject* copy = TovanaInstantiateObject::Clone(source, parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsActiveSelf());
    EXPECT_EQ(copy->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_FALSE(source->IsActiveSelf());
    EXPECT_EQ(TovanaInstantiateObject::Clone(source->GetTransform(), parent->GetTransform()), nullptr);

    // The list holds Ref handles, so it can still contain a clone that was destroyed earlier.
    // DestroyClonesObject has to cope with that one and still remove the other.
    std::vector<Ref<GameObject>> clones{copy, TovanaInstantiateObject::Clone(source, parent->GetTransform())};
    Destroy(clones[0].Get());
    rt.Frame();
    TovanaInstantiateObject::DestroyClonesObject(clones);  // one already gone
    rt.Frame();
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 0);

    auto* helper = parent->AddComponent<TovanaInstantiateObject>();
    EXPECT_EQ(helper->GetInstance(), helper);
}

}  // namespace
