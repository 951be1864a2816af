/*
 * Runs a drip stand in a live scene and follows blood between a hung bag and a patient. SetUp
 * builds the stand, PutOn and TakeOff move the needle by finger, and Hang puts a bag in its place;
 * a transfer runs only while the needle is worn and a bag hangs, in whichever order that came
 * about. Further tests cover who may wear the needle, what must be restored when it comes off, the
 * bag's two looks and two dripping containers. A table of broken objects at the end checks the
 * load errors.
 */
#include "tests/props/PropSceneRules.h"
#include "../../world/characters/CharacterFixture.h"

#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/physics/Physics2D.h"
#include "props/RegisterPropsComponents.h"
#include "props/laboratory/BloodBag.h"
#include "props/laboratory/BloodTransfer.h"
#include "props/laboratory/DripLiquid.h"
#include "props/laboratory/DripMount.h"
#include "props/laboratory/DrippingObject.h"
#include "world/characters/CharacterTrigger.h"
#include "world/characters/LiquidContainer.h"
#include "world/characters/SnapperHolder.h"
#include "world/tweens/TweenLocalPosition.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// Path from a character's root to the left forearm. The needle is reparented there when worn, and
// the sleeve "LeftSprite2" that it hides is a child of the same object.
constexpr const char* kArm = "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1";

// The drip stand at x 8 on the fixture's floor: the needle (worn on the left forearm, its sleeve hidden), the
// bag place beside it and the monitor's three parts.
class DripTest : public CharacterTest {
protected:
    void SetUp() override {
        stand = Obj("World/Floor0/Stand");
        stand->GetTransform()->SetPosition({8, 2, 0});
        // The monitor parts start hidden, so a lit monitor in a test can only come from the needle
        // being put on.
        for (const char* p : {"Line", "Number", "Heart"}) Obj(std::string("World/Floor0/Stand/Monitor/") + p)->SetActive(false);

        GameObject* place = Obj("World/Floor0/Stand/BagPlace");
        place->GetTransform()->SetPosition({7, 3, 0});
        auto* pbox = place->AddComponent<BoxCollider2D>();
        pbox->SetIsTrigger(true);
        pbox->SetSize({0.6f, 0.6f});
        holder = place->AddComponent<SnapperHolder>();
        holder->m_CanOrder = false;
        // Must match the tag that Bag gives its object.
        holder->m_SnapTags = {"BloodBag"};

        // Assembled while inactive and switched on at the end of SetUp, so DripMount and
        // BloodTransfer start with all their references filled in.
        GameObject* n = rt.Scene().Inactive("World/Floor0/Stand/Needle");
        n->GetTransform()->SetPosition({8, 2.5f, 0});
        auto* box = n->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.4f, 0.4f});
        n->AddComponent<ObjectBottom>()->m_Center = {0, -0.2f, 0};
        n->AddComponent<TweenLocalPosition>()->SetEnabled(false);
        auto* audio = n->AddComponent<AudioSource>();
        audio->SetPlayOnAwake(false);
        audio->SetClip(fixture::Clip("Transfer", 2));
        needle = n->AddComponent<DripMount>();
        needle->m_Type = MountType::LeftHand;
        needle->m_CustomParentPath = kArm;
        // The stand's own limit: 6 units around the stand. Wearing the needle changes the tether,
        // and the repeated mount test checks that m_LimitRadius and m_CenterObj are back
        // afterwards.
        needle->m_LimitRadius = true;
        needle->m_Radius = 6;
        needle->m_CenterObj = stand->GetTransform();
        needle->m_DisabledGravity = true;
        needle->m_DontUseGravityOnStart = true;
        needle->m_HeartBeatLine = Obj("World/Floor0/Stand/Monitor/Line");
        needle->m_NumbersTween = Obj("World/Floor0/Stand/Monitor/Number");
        needle->m_HeartTween = Obj("World/Floor0/Stand/Monitor/Heart");
        // Needs the DripMount on the same object; without one, loading reports a missing
        // component, as the rule table below shows.
        transfer = n->AddComponent<BloodTransfer>();
        transfer->m_BagHolder = holder;
        n->SetActive(true);
        rt.Frame();
    }

    // A bag lying at `at`, its blood at `level`, with both looks' materials.
    LiquidContainer* Bag(const std::string& name, float level, Vector3 at = {3, 0, 0}) {
        const std::string base = "World/Floor0/" + name;
        // Inactive until complete: BloodBag goes on first but requires both looks and the
        // LiquidContainer, which is added last.
        GameObject* g = rt.Scene().Inactive(base);
        g->SetTag("BloodBag");
        g->GetTransform()->SetPosition(at);
        auto* bag = g->AddComponent<BloodBag>();
        bag->m_StateUp = Obj(base + "/BloodPack_Up");
        bag->m_StateDown = Obj(base + "/BloodPack_Down");
        for (const char* look : {"/BloodPack_Up/PotWater", "/BloodPack_Down/PotWater"}) {
            // Each look has its own material, so the blood's colour exists twice per bag.
            // BagColour reads the one held in m_Blood1.
            auto m = std::make_shared<Material>();
            MaterialProperties::SetColor(*m, Color{0.8f, 0.05f, 0.05f, 1});
            Obj(base + look)->AddComponent<SpriteRenderer>()->materials = {m};
        }
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.3f, 0.4f});
        g->AddComponent<ObjectBottom>();
        auto* body = g->AddComponent<GravityObject>();
        body->m_CanOrder = false;
        // Keeps the bag where the test puts it, so it moves only when dragged or snapped.
        body->m_UseGravity = false;
        auto* l = g->AddComponent<LiquidContainer>();
        l->m_CanOrder = false;
        l->m_IsBloodBag = true;
        l->m_Value = level;
        l->m_Type = LiquidContainer::LiquidType::Medical;
        g->SetActive(true);
        rt.Frame();
        return l;
    }
    // Snaps the bag in without a finger, then gives the holder and the transfer two frames to
    // notice it.
    void Hang(LiquidContainer* bag) {
        holder->SimulateSnap(bag->GetComponent<Snapper>());
        rt.Frames(2);
    }
    // Press, drag over the left hand, hold past the receiver's re-check, release there.
    void PutOn(Character* c) {
        GameObject* g = needle->GetGameObject();
        Press(g);
        DragTo(g, c->m_LeftTrigger->GetTransform()->GetPosition());
        rt.Step(0.7f);
        Release(g);
        rt.Frame();
    }
    // Press and release with no drag and no wait. PutOn needs its 0.7 second hold before the
    // release to mount the needle; here the press takes it off and the quick release does not put
    // it back.
    void TakeOff() {
        Press(needle->GetGameObject());
        Release(needle->GetGameObject());
        rt.Frame();
    }
    // The sound on the needle runs for as long as blood is moving, so the tests use it as the sign
    // of a transfer in progress.
    bool Playing() { return needle->GetComponent<AudioSource>()->IsPlaying(); }
    static Color BagColour(LiquidContainer* bag) { return MaterialProperties::GetColor(*bag->m_Blood1); }
    // Looks at one of the three monitor parts to stand for the whole monitor.
    bool MonitorOn() { return Obj("World/Floor0/Stand/Monitor/Line")->IsActiveSelf(); }

    // Plain pointers to scene objects, set in SetUp and used by the helpers without a null check.
    GameObject* stand = nullptr;
    SnapperHolder* holder = nullptr;
    DripMount* needle = nullptr;
    BloodTransfer* transfer = nullptr;
};

TEST_F(DripTest, HangingBagIsGivenWhenItHoldsBloodAndFilledRedWhenEmpty) {
    struct Case {
        const char* name;
        float level;
        BloodActions action;
        float end;
        bool red;
    };
    const Case cases[] = {
        {"Full", 1, BloodActions::Give, 0, false},
        {"Empty", 0, BloodActions::Take, 1, true},
        {"AlmostEmpty", 0.01f, BloodActions::Give, 0, false},
    };
    Character* patient = AddCharacter("P", {4, 0, 0});
    rt.Frame();
    // The needle goes on once and stays on for all three bags, so each transfer is started by
    // hanging the bag.
    PutOn(patient);
    ASSERT_TRUE(needle->m_IsMounted);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LiquidContainer* bag = Bag(std::string("Bag") + k.name, k.level);
        Hang(bag);
        EXPECT_EQ(transfer->m_ActionToDo, k.action);
        EXPECT_TRUE(Playing());
        EXPECT_FALSE(transfer->m_Filled);
        // The bag with 0.01 is left out: it runs dry well within the second, so its change would
        // be 0.01 and not a full second's worth.
        if (k.level == 1 || k.level == 0) {
            rt.Step(1);
            EXPECT_NEAR(std::abs(bag->m_Value - k.level), BloodTransfer::kRate, 0.02f);
        }
        // Eight seconds in all for the full and the empty bag, enough to move a whole bag at
        // kRate.
        rt.Step(7);
        EXPECT_FLOAT_EQ(bag->m_Value, k.end);
        EXPECT_TRUE(transfer->m_Filled);
        EXPECT_FALSE(Playing());
        // Bags start at 0.8, 0.05, 0.05, so pure red can only have been written by the transfer,
        // and only when it fills an empty bag.
        EXPECT_EQ(BagColour(bag) == (Color{1, 0, 0, 1}), k.red);
        // Frees the holder for the next bag. With the bag gone the action returns to None and
        // m_Filled is cleared, though the needle is still on.
        holder->ReleaseSnap(bag->GetComponent<Snapper>());
        bag->GetGameObject()->SetActive(false);
        rt.Frame();
        EXPECT_EQ(transfer->m_ActionToDo, BloodActions::None);
        EXPECT_FALSE(transfer->m_Filled);
    }
}

TEST_F(DripTest, StoppedHalfWayTheBagKeepsItsLevelAndIsGivenNextTime) {
    Character* patient = AddCharacter("P", {4, 0, 0});
    LiquidContainer* bag = Bag("Bag", 0);
    // Hung before the needle is worn, the reverse of the test above.
    Hang(bag);
    EXPECT_EQ(transfer->m_ActionToDo, BloodActions::None);  // no needle on: nothing moves
    EXPECT_FLOAT_EQ(bag->m_Value, 0);
    PutOn(patient);
    rt.Step(3);
    const float half = bag->m_Value;
    // A range, not an exact value, because PutOn has already run a frame with the needle on before
    // the three seconds begin.
    ASSERT_GT(half, 0.3f);
    ASSERT_LT(half, 0.6f);
    TakeOff();
    EXPECT_FALSE(Playing());
    rt.Step(1);
    EXPECT_FLOAT_EQ(bag->m_Value, half);
    EXPECT_EQ(transfer->m_ActionToDo, BloodActions::None);
    // The direction is chosen anew at each mount from what the bag holds. It was being filled
    // before, but now it has blood, so it is given.
    PutOn(patient);
    EXPECT_EQ(transfer->m_ActionToDo, BloodActions::Give);
    // Less than 0.6 is left and about three seconds put it there, so five seconds are enough to
    // drain it at the same rate.
    rt.Step(5);
    EXPECT_FLOAT_EQ(bag->m_Value, 0);
}

TEST_F(DripTest, NeedleRefusesTheSkeletonAndAPatientInTheLift) {
    GameObject* car = Obj("World/Lift/Car");
    cam->m_ElevatorCollider = car->AddComponent<TweenLocalPosition>();
    // The tween is off so the car, and the rider under it, stay where they are.
    cam->m_ElevatorCollider->SetEnabled(false);
    Character* patient = AddCharacter("Patient", {4, 0, 0});
    // Only its object name and its place on the floor set this character apart from the patient.
    Character* skeleton = AddCharacter("Sceleton", {0, 0, 0});
    Character* rider = AddCharacter("Rider", {-4, 0, 0});
    // Being a child of the lift's car is what puts the rider in the lift.
    rider->GetTransform()->SetParent(car->GetTransform());
    rt.Frame();
    struct Case {
        Character* who;
        bool mounts;
    };
    // The patient comes last because a successful mount leaves the needle on; the two refusals
    // leave it free for the next try.
    for (const Case& k : {Case{skeleton, false}, Case{rider, false}, Case{patient, true}}) {
        SCOPED_TRACE(k.who->GetGameObject()->GetName());
        // Asked directly first and then tried with a real drag, so the rule and the mounting are
        // both checked.
        EXPECT_EQ(needle->CanMount(k.who->m_LeftTrigger.Get()), k.mounts);
        PutOn(k.who);
        EXPECT_EQ(needle->m_IsMounted, k.mounts);
        EXPECT_EQ(MonitorOn(), k.mounts);
        EXPECT_EQ(k.who->IsLimited(), k.mounts);
        rt.Step(1);  // a refused needle glides home first
    }
}

TEST_F(DripTest, RepeatedMountsLeaveTheTethersBalancedAndTheStandsSettings) {
    Character* patient = AddCharacter("P", {4, 0, 0});
    Character* bare = AddCharacter("Bare", {-2, 0, 0});
    GameObject* sleeve = Obj(std::string("World/Floor0/P/") + kArm + "/LeftSprite2");
    GameObject* bareSleeve = Obj(std::string("World/Floor0/Bare/") + kArm + "/LeftSprite2");
    // Hidden before the needle is ever worn, so that TakeOff can be checked for leaving it as it
    // was found.
    bareSleeve->SetActive(false);
    rt.Frame();
    // Three rounds, because a tether that was not given back would show up as a count of 2 in the
    // second one.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        PutOn(patient);
        ASSERT_TRUE(needle->m_IsMounted);
        EXPECT_EQ(needle->GetTransform()->GetParent(), Obj(std::string("World/Floor0/P/") + kArm)->GetTransform());
        EXPECT_EQ(needle->m_LimiterCount, 1);
        EXPECT_EQ(patient->m_LimiterCount, 1);
        EXPECT_FALSE(needle->m_CanChangeFloor);
        EXPECT_FALSE(patient->m_CanChangeFloor);
        EXPECT_FALSE(sleeve->IsActiveSelf());
        EXPECT_TRUE(MonitorOn());
        TakeOff();
        EXPECT_EQ(needle->m_LimiterCount, 0);
        EXPECT_EQ(patient->m_LimiterCount, 0);
        EXPECT_TRUE(needle->m_LimitRadius);
        EXPECT_EQ(needle->m_CenterObj.Get(), stand->GetTransform());
        EXPECT_TRUE(needle->m_CanChangeFloor);
        EXPECT_TRUE(patient->m_CanChangeFloor);
        EXPECT_TRUE(sleeve->IsActiveSelf());
        EXPECT_FALSE(MonitorOn());
        // Time for the needle to return to the stand before it is pressed again.
        rt.Step(1);
    }
    // Its sleeve already hidden, the second patient gets none back.
    PutOn(bare);
    ASSERT_TRUE(needle->m_IsMounted);
    TakeOff();
    EXPECT_FALSE(bareSleeve->IsActiveSelf());
    EXPECT_EQ(needle->m_LimiterCount, 0);
}

TEST_F(DripTest, BagHangsWhileHeldOrHungAndLiesAnywhereElse) {
    LiquidContainer* bag = Bag("Bag", 1);
    GameObject* g = bag->GetGameObject();
    GameObject* up = Obj("World/Floor0/Bag/BloodPack_Up");
    GameObject* down = Obj("World/Floor0/Bag/BloodPack_Down");
    auto hanging = [&] { return up->IsActiveSelf() && !down->IsActiveSelf(); };
    Press(g);
    EXPECT_TRUE(hanging());
    // Let go in the open, far from the bag place at x 7, so nothing can catch it.
    DragTo(g, {0, 2, 0});
    Release(g);
    EXPECT_FALSE(hanging());
    Press(g);
    DragTo(g, holder->GetTransform()->GetPosition());
    // Held over the place before the release so the holder accepts the bag; the wait after the
    // release lets it move into place.
    rt.Step(0.6f);
    Release(g);
    rt.Step(0.5f);
    EXPECT_EQ(bag->GetComponent<Snapper>()->m_Parent.Get(), holder);
    EXPECT_TRUE(hanging());
}

TEST_F(DripTest, DripContainerDripsWhileHeldUntilItRunsDryAndAgainWhenRefilled) {
    GameObject* g = rt.Scene().Inactive("World/Floor0/Bottle");
    auto* drops = Obj("World/Floor0/Bottle/Particle")->AddComponent<ParticleSystem>();
    // Off from the start, so the first drops seen must come from the press.
    drops->GetEmission().SetEnabled(false);
    auto* bottle = g->AddComponent<DripLiquid>();
    bottle->m_CanOrder = false;
    bottle->m_Value = 0.5f;
    bottle->m_Dripping = drops;
    g->SetActive(true);
    rt.Frame();
    auto dripping = [&] { return drops->GetEmission().GetEnabled(); };
    bottle->ActionDown({});
    EXPECT_TRUE(dripping());
    bottle->ActionStay({});
    EXPECT_TRUE(bottle->m_IsDripping);
    // A change of -1 empties the bottle from 0.5. The drops are checked after another ActionStay,
    // the call in which a held bottle answers to its new level.
    bottle->SetWaterLevel(-1);
    bottle->ActionStay({});
    EXPECT_FALSE(dripping());
    // Refilled during the same press: dripping has to resume without a new ActionDown.
    bottle->SetWaterLevel(0.3f);
    bottle->ActionStay({});
    EXPECT_TRUE(dripping());
    bottle->ActionUp({});
    EXPECT_FALSE(dripping());
    bottle->SetWaterLevel(-1);
    bottle->ActionDown({});  // empty: no drops
    EXPECT_FALSE(dripping());
}

TEST_F(DripTest, DropperTiltsAndDripsOnlyWhileHeld) {
    GameObject* g = rt.Scene().Inactive("World/Floor0/Dropper");
    auto* drops = Obj("World/Floor0/Dropper/Particle")->AddComponent<ParticleSystem>();
    drops->GetMain().SetPlayOnAwake(false);
    auto* dropper = g->AddComponent<DrippingObject>();
    dropper->m_CanOrder = false;
    g->SetActive(true);
    rt.Frame();
    // The test never assigns m_Particles; the dropper picks up its "Particle" child.
    EXPECT_EQ(dropper->m_Particles.Get(), drops);
    EXPECT_FALSE(drops->IsPlaying());
    dropper->ActionDown({});
    rt.Step(0.3f);
    EXPECT_NEAR(g->GetTransform()->GetLocalEulerAngles().z, 35, 1e-3);
    EXPECT_TRUE(drops->IsPlaying());
    dropper->ActionUp({});
    rt.Step(0.3f);
    EXPECT_NEAR(g->GetTransform()->GetLocalEulerAngles().z, 0, 1e-3);
    // Asks about new drops, not about playing, since drops already released may still be in the
    // air.
    EXPECT_FALSE(drops->IsEmitting());
}

// One laboratory object "Room/Prop" with the given components and children.
using prop_rules::Rule;
class DripRules : public ::testing::TestWithParam<Rule> {};

TEST_P(DripRules, AMissingPartIsALoadErrorWithThePath) { prop_rules::ExpectLoadError(GetParam(), "lab.json", "Room", ""); }

// Monitor fields shared by two rules, with m_HeartTween left out so that one rule can miss it and
// the other add it.
#define MONITOR R"("m_HeartBeatLine":{"ref":"Room/Prop"},"m_NumbersTween":{"ref":"Room/Prop"})"
// Closes the fields and the component. Neighbouring string literals join into one, so the needle
// rule becomes a complete JSON object.
#define TAIL R"(}})"
// References point back at "Room/Prop" itself, which fills a required field without building
// further objects. Each message names the one part that the rule leaves out.
INSTANTIATE_TEST_SUITE_P(
    Laboratory, DripRules,
    ::testing::Values(
        Rule{"NeedleWithoutHeart", R"({"type":"DripMount","fields":{)" MONITOR TAIL, "",
             "missing required field \"m_HeartTween\""},
        Rule{"TransferWithoutBagPlace",
             R"({"type":"DripMount","fields":{)" MONITOR R"(,"m_HeartTween":{"ref":"Room/Prop"}}},{"type":"BloodTransfer"})",
             "", "missing required field \"m_BagHolder\""},
        Rule{"TransferWithoutNeedle",
             R"({"type":"SnapperHolder"},{"type":"BloodTransfer","fields":{"m_BagHolder":{"ref":"Room/Prop","component":"SnapperHolder"}}})",
             "", "missing required component DripMount"},
        Rule{"BagWithoutLyingLook",
             R"({"type":"BloodBag","fields":{"m_StateUp":{"ref":"Room/Prop"}}},{"type":"LiquidContainer"})", "",
             "missing required field \"m_StateDown\""},
        Rule{"BagWithoutBlood",
             R"({"type":"BloodBag","fields":{"m_StateUp":{"ref":"Room/Prop"},"m_StateDown":{"ref":"Room/Prop"}}})", "",
             "missing required component LiquidContainer"},
        Rule{"DripContainerWithoutDrops", R"({"type":"DripLiquid"})", "", "missing required field \"m_Dripping\""},
        Rule{"DropperWithoutParticle", R"({"type":"DrippingObject"})", "", "missing required child \"Particle\""}),
    [](const auto& info) { return std::string(info.param.name); });
#undef TAIL
#undef MONITOR

}  // namespace
