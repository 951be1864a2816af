/*
 * Checks how a held LiquidContainer exchanges liquid with what it overlaps: another vessel, a
 * mouth or a running tap. A test presses a vessel, moves it onto its partner with Dip() and then
 * calls Hold(), whose helper component makes the hold call in every frame. After a dwell of 0.4 s
 * the level moves at 1 per second, so expected levels follow from the time held. Tests read the
 * level, the current action, the water sound and the material's alpha. The last test covers the
 * resting tilt instead of pouring.
 */
#include "CharacterFixture.h"

#include "engine/core/Object.h"
#include "engine/render/MaterialProperties.h"
#include "world/characters/LiquidContainer.h"
#include "world/characters/LiquidHooks.h"
#include "world/characters/SnapperHolder.h"
#include "world/helpers/RotateOnDown.h"

using namespace engine;

namespace {

// A mouth that counts the pours it is given.
class CountingMouth : public LiquidContainer {
public:
    int starts = 0, ends = 0;
    static void Reflect(Reflector<CountingMouth>& r) { r.Base<LiquidContainer>(); }
    // The overrides just count and do not call the base class, so the mouth shows what the pouring
    // vessel told it and nothing else.
    void StartPour() override { ++starts; }
    void EndPour() override { ++ends; }
};

// A tap whose water runs while `running`.
class TestTap : public MonoBehaviour, public LiquidTap {
public:
    bool running = true;
    static void Reflect(Reflector<TestTap>& r) { r.Base<MonoBehaviour>(); }
    bool IsWaterRunning() const override { return running; }
};

// The finger's hold: the held vessel's hold call inside each frame's update, as the input manager makes it.
class HoldEveryFrame : public MonoBehaviour {
public:
    // Empty between holds; the null check in Update() turns those frames into no-ops.
    Ref<LiquidContainer> held;
    static void Reflect(Reflector<HoldEveryFrame>& r) { r.Base<MonoBehaviour>(); }
    void Update() override {
        if (LiquidContainer* v = held.Get()) v->ActionStay(v->GetTransform()->GetPosition());
    }
};

// Vessels on floor 0 with a "PotWater" child that shows the level; the dragged one is pressed and held by hand
// (each frame's hold call made by the test), its trigger overlapping the other's.
class LiquidTest : public CharacterTest {
protected:
    // std::type_identity_t keeps `init` out of template deduction, so a lambda converts to
    // std::function and T comes from the explicit argument or the default.
    template <class T = LiquidContainer>
    T* AddVessel(const std::string& name, Vector3 at, float level, std::type_identity_t<std::function<void(T&)>> init = {}) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.5f, 0.5f});
        // The water child and its material are created before the vessel component, which takes
        // the material it shows the level with from there.
        auto* water = Obj("World/Floor0/" + name + "/PotWater")->AddComponent<SpriteRenderer>();
        water->materials = {std::make_shared<Material>()};
        return rt.Scene().Add<T>("World/Floor0/" + name, [&](T& v) {
            v.m_CanOrder = false;
            v.m_Value = level;
            // Runs after the defaults, so a test's initialiser can override them.
            if (init) init(v);
        });
    }
    // Presses `v` and holds it for `seconds`.
    void Hold(LiquidContainer* v, float seconds, bool press = true) {
        // With `press` false the hold goes on from an earlier press, which keeps the dwell time
        // already gathered. Pressing again would start a new dwell.
        if (press) v->ActionDown(ScreenOf(v->GetGameObject()));
        if (!finger) finger = rt.Scene().Add<HoldEveryFrame>("Finger");
        finger->held = v;
        rt.Step(seconds);
        // Stops the hold calls without releasing the vessel: ActionUp() is left to the test, and a
        // plain rt.Step() afterwards does not go on holding.
        finger->held = nullptr;
    }
    // Presses `v` where it stands and carries it to `at`, so the overlap begins while it is pressed.
    void Dip(LiquidContainer* v, Vector3 at) {
        v->ActionDown(ScreenOf(v->GetGameObject()));
        v->GetTransform()->SetPosition(at);
    }
    // The source is set while water sounds and is empty again once the pour ends, so its presence
    // serves as the test.
    bool WaterSounding(LiquidContainer* v) { return v->m_Source.Get() != nullptr; }
    HoldEveryFrame* finger = nullptr;
    // Needs m_Material, so the tests call it after a first frame has run.
    static float Alpha(LiquidContainer* v) { return MaterialProperties::GetFloat(*v->m_Material, "_Alpha"); }
};

TEST_F(LiquidTest, GiverWaitsForTheDwellThenBothLevelsMoveAtOnePerSecondUntilItIsEmpty) {
    auto* cup = AddVessel("Cup", {2, 1, 0}, 0, [](LiquidContainer& v) { v.m_CanRecieveWater = true; });
    auto* jug = AddVessel("Jug", {6, 1.1f, 0}, 0.5f, [](LiquidContainer& v) {
        v.m_CanSpillWater = true;
        v.m_RotateToTarget = true;
    });
    rt.Frame();
    EXPECT_FLOAT_EQ(Alpha(jug), 0.5f);  // the starting level is shown
    Dip(jug, {2, 1.1f, 0});
    Hold(jug, 0.38f, false);
    EXPECT_EQ(jug->m_Other.Get(), cup);
    EXPECT_FLOAT_EQ(jug->m_Value, 0.5f);  // nothing before 0.4 s
    Hold(jug, 0.3f, false);
    EXPECT_EQ(jug->m_ActionToDo, "Give");
    EXPECT_TRUE(WaterSounding(jug));
    // 0.38 + 0.3 = 0.68 s held, less the 0.4 s dwell, leaves about 0.28 s of pouring at 1 per
    // second. The tolerance takes up the frames at the start.
    EXPECT_NEAR(cup->m_Value, 0.26f, 0.04f);
    // What leaves the jug arrives in the cup, so the sum stays at the starting 0.5 whatever the
    // frame timing.
    EXPECT_NEAR(jug->m_Value + cup->m_Value, 0.5f, 1e-4f);
    // About 0.24 is left, so the jug runs dry partway through this hold. The transfer has to stop
    // at exactly 0 and end the sound while the vessel is still held.
    Hold(jug, 0.5f, false);
    EXPECT_FLOAT_EQ(jug->m_Value, 0);
    EXPECT_FLOAT_EQ(cup->m_Value, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(cup), 0.5f);
    EXPECT_FALSE(WaterSounding(jug));
    rt.Step(0.3f);
    EXPECT_NEAR(jug->GetTransform()->GetLocalEulerAngles().z, 0, 0.01f);  // upright again
}

TEST_F(LiquidTest, ContainersOfDifferentTypesNeverExchange) {
    AddVessel("Cup", {2, 1, 0}, 0, [](LiquidContainer& v) {
        v.m_CanRecieveWater = true;
        // The jug keeps the default type. The cup may receive and the jug may spill, as in the
        // pouring test, so the type is what keeps them from pairing up.
        v.m_Type = LiquidContainer::LiquidType::Medical;
    });
    auto* jug = AddVessel("Jug", {6, 1.1f, 0}, 1, [](LiquidContainer& v) { v.m_CanSpillWater = true; });
    rt.Frame();
    Dip(jug, {2, 1.1f, 0});
    Hold(jug, 2.5f, false);  // past the once-a-second re-check too
    EXPECT_EQ(jug->m_Other.Get(), nullptr);
    EXPECT_FLOAT_EQ(jug->m_Value, 1);
}

TEST_F(LiquidTest, DrinkDrainsIntoAMouthThatHearsOneStartAndAnEndOnRelease) {
    auto* mouth = AddVessel<CountingMouth>("Mouth", {2, 1, 0}, 0, [](CountingMouth& v) { v.m_IsMouth = true; });
    auto* glass = AddVessel("Glass", {6, 1.1f, 0}, 1, [](LiquidContainer& v) { v.m_Drinkable = true; });
    rt.Frame();
    Dip(glass, {2, 1.1f, 0});
    // The first 0.4 s is the dwell and the other 0.5 s drains the full glass to about 0.5.
    Hold(glass, 0.4f + 0.5f, false);
    EXPECT_EQ(mouth->starts, 1);
    EXPECT_NEAR(glass->m_Value, 0.5f, 0.04f);
    // The count is taken just before the release, so the check covers what ActionUp() adds and
    // does not depend on earlier end calls.
    const int before = mouth->ends;
    glass->ActionUp(ScreenOf(glass->GetGameObject()));
    EXPECT_EQ(mouth->ends, before + 1);
    EXPECT_TRUE(glass->m_ActionToDo.empty());
    // Pouring again needs another dwell.
    const float level = glass->m_Value;
    // This presses again at the same spot. 0.3 s is shorter than the dwell, so the level must not
    // move even though the glass poured a moment ago.
    Hold(glass, 0.3f);
    EXPECT_FLOAT_EQ(glass->m_Value, level);
}

TEST_F(LiquidTest, RunningTapFillsAtOnePerSecondInTapBlue) {
    GameObject* sink = Obj("World/Floor0/Sink");
    sink->GetTransform()->SetPosition({5, 1, 0});
    sink->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    // `running` is true by default, so the tap needs no set-up of its own.
    rt.Scene().AddTo<TestTap>(sink, [](TestTap&) {});
    auto* glass = AddVessel("Glass", {9, 1.2f, 0}, 0, [](LiquidContainer& v) { v.m_CanRecieveWater = true; });
    rt.Frame();
    Dip(glass, {5, 1.2f, 0});
    Hold(glass, 0.4f + 0.5f, false);
    EXPECT_EQ(glass->m_ActionToDo, "Fill");
    EXPECT_NEAR(glass->m_Value, 0.5f, 0.04f);
    const Color c = MaterialProperties::GetColor(*glass->m_Material);
    // The colour channels run from 0 to 1 and are scaled to 255 here, with half a step of
    // tolerance for rounding.
    EXPECT_NEAR(c.r * 255, 13, 0.5f);
    EXPECT_NEAR(c.g * 255, 166, 0.5f);
    EXPECT_NEAR(c.b * 255, 220, 0.5f);
    // Another 0.7 s would take the level to about 1.2; it is capped at 1, and reaching the cap
    // ends the water sound.
    Hold(glass, 0.7f, false);
    EXPECT_FLOAT_EQ(glass->m_Value, 1);
    EXPECT_FALSE(WaterSounding(glass));
}

TEST_F(LiquidTest, DestroyedPartnerEndsThePourAndItsSound) {
    auto* cup = AddVessel("Cup", {2, 1, 0}, 0, [](LiquidContainer& v) { v.m_CanRecieveWater = true; });
    auto* jug = AddVessel("Jug", {6, 1.1f, 0}, 1, [](LiquidContainer& v) { v.m_CanSpillWater = true; });
    rt.Frame();
    Dip(jug, {2, 1.1f, 0});
    // 0.6 s is 0.2 s past the dwell, so the pour and its sound are running when the cup goes away.
    Hold(jug, 0.6f, false);
    ASSERT_TRUE(WaterSounding(jug));
    // Removes the cup at once, with no frame in between, so the jug's next hold call already meets
    // a partner that is gone.
    DestroyImmediate(cup->GetGameObject());
    Hold(jug, 0.1f, false);
    EXPECT_FALSE(WaterSounding(jug));
    EXPECT_FALSE(jug->m_Entered);
    EXPECT_TRUE(jug->m_ActionToDo.empty());
}

TEST_F(LiquidTest, TiltingVesselRestsAtItsGroundTiltOrUprightInAHolder) {
    auto* bottle = AddVessel("Bottle", {8, 1, 0}, 1, [](LiquidContainer& v) { v.m_GroundRotation = 15; });
    auto* tilt = rt.Scene().Add<RotateOnDown>("World/Floor0/Bottle", [](RotateOnDown& r) {
        r.m_CanOrder = false;
        r.m_RotateBack = true;
        r.m_Rotation = {0, 0, -40};
    });
    Obj("World/Floor0/Bottle")->AddComponent<Snapper>();
    rt.Frame();
    Press(bottle->GetGameObject());
    // Euler angles read back in the range 0 to 360, so the tilt of -40 appears as 320.
    EXPECT_NEAR(bottle->GetTransform()->GetLocalEulerAngles().z, 320, 0.01f);
    Release(bottle->GetGameObject());
    EXPECT_NEAR(bottle->GetTransform()->GetLocalEulerAngles().z, 15, 0.01f);
    // The tilt component's rest rotation has to follow the ground tilt, or rotating back would
    // stand the bottle upright on the floor.
    EXPECT_EQ(tilt->m_InitRotation, (Vector3{0, 0, 15}));

    GameObject* holderGo = Obj("World/Floor0/Holder");
    auto* holder = rt.Scene().AddTo<SnapperHolder>(holderGo, [](SnapperHolder& h) { h.m_CanOrder = false; });
    // Sets the snapper's parent directly, which puts the bottle in a holder without dragging it
    // there.
    bottle->GetComponent<Snapper>()->m_Parent = holder;
    Press(bottle->GetGameObject());
    Release(bottle->GetGameObject());
    // m_GroundRotation is still 15, but a bottle with a holder as its parent rests upright at 0.
    EXPECT_NEAR(bottle->GetTransform()->GetLocalEulerAngles().z, 0, 0.01f);
}

}  // namespace
