/*
 * Checks how finger touches become press, hold, release and click calls on interactable objects,
 * and how handlers registered on those objects fire. Most tests go the whole way: a script places
 * fingers at screen points worked out through the camera, the runtime steps frame by frame, and a
 * probe counts the calls that arrive. Tests of registered handlers leave the script out and call
 * the object directly, so no finger or camera takes part.
 */
#include "WorldFixture.h"

#include "engine/input/TouchScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "world/core/InputProcess.h"
#include "world/core/InteractableObject.h"

#include <stdexcept>

using namespace engine;
using engine::testing::TouchScript;

namespace {

// Counts what the touch dispatch delivers; can be told to fail on release.
class Probe : public InteractableObject {
public:
    int downs = 0, stays = 0, ups = 0, clicks = 0;
    bool throwOnUp = false;
    static void Reflect(Reflector<Probe>& r) { r.Base<InteractableObject>(); }
    void ActionDown(Vector3 p) override {
        InteractableObject::ActionDown(p);
        ++downs;
    }
    void ActionStay(Vector3 p) override {
        InteractableObject::ActionStay(p);
        ++stays;
    }
    // Counts before it may throw, so a failed release still shows in ups while the base class's
    // release work is skipped. The other overrides count after the base call has returned.
    void ActionUp(Vector3 p) override {
        ++ups;
        if (throwOnUp) throw std::runtime_error("probe failed on release");
        InteractableObject::ActionUp(p);
    }
    void ActionClick(Vector3 p) override {
        InteractableObject::ActionClick(p);
        ++clicks;
    }
};

class TouchTest : public WorldTest {
protected:
    TouchTest() {
        camera = AddMainCamera();
        input = rt.Scene().Add<InputProcess>("Input");
    }
    // A touchable 1x1 box at (x, y, z); no ordering at start.
    Probe* Box(const std::string& name, Vector3 pos) {
        GameObject* go = rt.Scene().Object(name);
        go->GetTransform()->SetPosition(pos);
        go->AddComponent<BoxCollider2D>();
        auto* p = go->AddComponent<Probe>();
        p->m_CanOrder = false;
        return p;
    }
    // Drops the depth. The camera is orthographic and looks along z, so objects at different
    // depths but the same x and y share one screen point.
    Vector2 Screen(Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Run(TouchScript& s) {
        s.Run([&] { rt.Frame(); });
    }
    Camera* camera = nullptr;
    InputProcess* input = nullptr;
};

TEST_F(TouchTest, NearerDepthWinsOverSceneOrder) {
    Probe* far = Box("Far", {0, 0, 2});
    Probe* near = Box("Near", {0.3f, 0, -1});
    TouchScript s;
    // Far covers x from -0.5 to 0.5 and Near from -0.2 to 0.8, so a tap at 0.1 lies over both.
    // With the camera at z = -10, Near is 9 away and Far 12, although Far was added first.
    s.Tap(0, Screen({0.1f, 0, 0}));
    Run(s);
    EXPECT_EQ(near->downs, 1);
    EXPECT_EQ(near->ups, 1);
    EXPECT_EQ(far->downs, 0);
}

TEST_F(TouchTest, ShortStillPressClicksLongOneDoesNot) {
    struct Case {
        const char* name;
        int holdFrames;  // frames of 0.05 s between down and up
        int clicks;
    };
    rt.SetFrameTime(0.05f);
    // Five frames of 0.05 s make 0.25 s and still click; six make 0.3 s and do not.
    const Case cases[] = {{"QuarterSecond", 5, 1}, {"ThreeTenths", 6, 0}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe* p = Box("P" + std::to_string(n), {float(n) * 3.0f, 0, 0});
        ++n;
        TouchScript s;
        // The Frame before Up counts towards the hold, hence one less in Wait: 5 becomes 4 + 1.
        s.Frame().Down(0, Screen(p->GetTransform()->GetPosition())).Wait(c.holdFrames - 1).Frame().Up(0);
        Run(s);
        EXPECT_EQ(p->ups, 1);
        EXPECT_EQ(p->clicks, c.clicks);
        EXPECT_FALSE(p->m_Pressed);
    }
}

TEST_F(TouchTest, UpPartnerIsTheNearestWithinItsDistance) {
    struct Case {
        const char* name;
        Vector3 first, second;  // partner positions; the prop is released at the origin
        int firstFires, secondFires;
    };
    // A reaches 1.5 and B 3. In the first row A is 2 away and drops out. In the third it is 1 away
    // in x and y, inside its reach, but about 5.1 in 3D, so B at 1.2 wins.
    const Case cases[] = {
        {"OnlySecondInRange", {2, 0, 0}, {0, 1, 0}, 0, 1},
        {"NearerFirstWins", {1, 0, 0}, {0, 1.2f, 0}, 1, 0},
        {"DistanceIsTwoDimensional", {1, 0, 5}, {0, 1.2f, 0}, 0, 1},  // 3D decides only among candidates
        {"TieKeepsTheEarlier", {1, 0, 0}, {0, 1, 0}, 1, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string k = std::to_string(n++);
        Probe* prop = Box("Prop" + k, {0, 0, 0});
        GameObject* a = rt.Scene().Object("A" + k);
        GameObject* b = rt.Scene().Object("B" + k);
        a->GetTransform()->SetPosition(c.first);
        b->GetTransform()->SetPosition(c.second);
        int fa = 0, fb = 0;
        prop->AddEvent(ActionType::Up, a, [&] { ++fa; }, 1.5f);
        prop->AddEvent(ActionType::Up, b, [&] { ++fb; }, 3.0f);
        prop->ActionDown({});
        prop->ActionUp({});
        EXPECT_EQ(fa, c.firstFires);
        EXPECT_EQ(fb, c.secondFires);
    }
}

TEST_F(TouchTest, FirstRegistrationStaysAndAllTablesEmpty) {
    Probe* prop = Box("Prop", {0, 0, 0});
    GameObject* holder = rt.Scene().Object("Holder");
    holder->GetTransform()->SetPosition({2, 0, 0});
    std::string fired;
    prop->AddEvent(ActionType::Down, holder, [&] { fired += "first "; }, 0.1f);
    // The same action and holder again: the later handler is dropped, not added or swapped in.
    // Holder stands 2 away, beyond the 0.1 of the first registration, which a press fires all the
    // same.
    prop->AddEvent(ActionType::Down, holder, [&] { fired += "second "; }, 10.0f);
    prop->AddEvent(ActionType::Hold, holder, [&] { fired += "hold "; }, 10.0f);
    prop->ActionDown({});  // Down ignores the distance
    prop->ActionStay({});
    EXPECT_EQ(fired, "first hold ");

    prop->RemoveAllEvents();
    for (ActionType t : {ActionType::Down, ActionType::Up, ActionType::Click, ActionType::Hold})
        EXPECT_FALSE(prop->IsKeyExists(t, holder));
    prop->ActionDown({});
    prop->ActionStay({});
    EXPECT_EQ(fired, "first hold ");
}

TEST_F(TouchTest, RegistrationsLiveOnTheFirstInteractable) {
    Probe* first = Box("Prop", {0, 0, 0});
    // Added after the Probe, so the Probe is the first interactable here and receives what is
    // registered through the second.
    auto* second = first->GetGameObject()->AddComponent<InteractableObject>();
    GameObject* holder = rt.Scene().Object("Holder");
    second->AddEvent(ActionType::Click, holder, [] {}, 1.0f);
    EXPECT_TRUE(first->IsKeyExists(ActionType::Click, holder));
    EXPECT_EQ(first->m_ExtraClickEvent.size(), 1u);
    EXPECT_TRUE(second->m_ExtraClickEvent.empty());
}

TEST_F(TouchTest, PlatformUiHoldsTouchesAndServesTheHeldFingerAfter) {
    Probe* p = Box("Prop", {0, 0, 0});
    Vector2 at = Screen({0, 0, 0});

    ui->Toggle(true);
    TouchScript blocked;
    blocked.Tap(0, at, 2);
    Run(blocked);
    EXPECT_EQ(p->downs, 0);
    EXPECT_FALSE(p->m_Pressed);

    ui->Toggle(false);
    TouchScript s;
    // The finger goes down and stays down: the same script goes on over three runs, with the
    // platform flag changed between them.
    s.Frame().Down(1, at).Wait(1);
    Run(s);
    ASSERT_EQ(p->downs, 1);
    int staysBefore = p->stays;
    ui->Toggle(true);
    s.Wait(3);
    Run(s);
    EXPECT_EQ(p->stays, staysBefore);
    ui->Toggle(false);
    s.Wait(1).Frame().Up(1);
    Run(s);
    EXPECT_GT(p->stays, staysBefore);
    EXPECT_EQ(p->ups, 1);
    EXPECT_FALSE(p->m_Pressed);
}

TEST_F(TouchTest, FingerWithoutSlotIsRefusedOthersServed) {
    Probe* p = Box("Prop", {0, 0, 0});
    TouchScript s;
    // Finger 15 comes first in the frame, so refusing it must not keep finger 0 from being served.
    // Had both been served, downs would be 2.
    s.Frame().Down(15, Screen({0, 0, 0})).Down(0, Screen({0, 0, 0})).Frame().Up(15).Up(0);
    Run(s);
    EXPECT_TRUE(rt.HasLog("finger 15 has no slot", LogSeverity::Error)) << rt.LogText();
    EXPECT_EQ(p->downs, 1);
    EXPECT_EQ(p->ups, 1);
}

TEST_F(TouchTest, FailingHandlerIsLoggedAndOtherFingersStillServed) {
    Probe* bad = Box("Bad", {-3, 0, 0});
    Probe* good = Box("Good", {3, 0, 0});
    bad->throwOnUp = true;
    TouchScript s;
    // Both fingers lift in one frame, the failing one first, so its error must be caught before it
    // can cost Good its release.
    s.Frame().Down(0, Screen({-3, 0, 0})).Down(1, Screen({3, 0, 0})).Frame().Up(0).Up(1);
    Run(s);
    EXPECT_TRUE(rt.HasLog("probe failed on release", LogSeverity::Error));
    EXPECT_EQ(good->ups, 1);
    EXPECT_FALSE(good->m_Pressed);
    // The failing finger's slot was released all the same: its next press is served.
    bad->throwOnUp = false;
    TouchScript again;
    again.Tap(0, Screen({-3, 0, 0}));
    Run(again);
    EXPECT_EQ(bad->downs, 2);
    EXPECT_EQ(bad->ups, 2);
}

TEST_F(TouchTest, TwoFingersOnOneObjectBothReachIt) {
    Probe* p = Box("Prop", {0, 0, 0});
    TouchScript s;
    // Both points lie inside the box, which spans -0.5 to 0.5, and the second finger lands while
    // the first still holds. Each finger brings its own press and release.
    s.Frame().Down(0, Screen({-0.2f, 0, 0})).Frame().Down(1, Screen({0.2f, 0, 0})).Frame().Up(0).Frame().Up(1);
    Run(s);
    EXPECT_EQ(p->downs, 2);
    EXPECT_EQ(p->ups, 2);
}

}  // namespace
