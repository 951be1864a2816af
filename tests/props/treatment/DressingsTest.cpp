/*
 * Checks what casts, gloves, a bandage, nose drops and a plaster do when put on or used, and that
 * taking a dressing off undoes its visual changes. Except for the plaster, which only meets its
 * box, the items are tried on a patient with a chosen condition, and healing is read from that
 * patient's SickMode. Some tests move the item with the finger, others call the mount, clothes or
 * snap methods directly. The cast tests first put shoes on the patient, so that the cast has a
 * pair to hide and give back.
 */
#include "../medical_kit/PropsWorld.h"

#include "engine/core/Time.h"
#include "props/beauty/ShoeMount.h"
#include "props/beauty/ShoeTrigger.h"
#include "props/treatment/BandAidSnapper.h"
#include "props/treatment/BandageMount.h"
#include "props/treatment/CastClothesSnapper.h"
#include "props/treatment/GlovesMount.h"
#include "props/treatment/LegCastMount.h"
#include "props/treatment/NoseDrops.h"
#include "world/characters/CharacterTrigger.h"
#include "world/characters/ClothesManager.h"
#include "world/characters/SnapperHolder.h"

#include <cmath>

using namespace engine;

namespace {

class Dressings : public PropsWorld {
protected:
    // Sets only the kind of illness, not whether the patient is ill. Callers run two frames after
    // this before they use the patient.
    GameObject* Patient(ConditionType sick) {
        GameObject* g = Make("World/Characters/Character", {0, 0, 0});
        g->GetComponent<SickMode>()->m_SickType = sick;
        return g;
    }
    // The path is relative to the patient's root and must name an existing child, since the result
    // of Find is used straight away.
    CharacterTrigger* TriggerAt(GameObject* c, const std::string& path) {
        return c->GetTransform()->Find(path)->GetGameObject()->GetComponent<CharacterTrigger>();
    }
    // Shoes worn through the feet receiver, so the feet record the pair.
    ShoeMount* WearShoes(GameObject* c) {
        GameObject* shoes = Make("Props/Beauty/Shoes", {3, 0.15f, 0});
        rt.Frames(2);
        Press(shoes);
        DragTo(shoes, c->GetTransform()->Find("ShoeTrigger")->GetPosition());
        // Time passes with the shoes still held over the feet, and again after the release, before
        // the mount is checked.
        rt.Step(0.7f);
        Release(shoes);
        rt.Step(0.3f);
        ShoeMount* pair = shoes->GetComponent<ShoeMount>();
        EXPECT_TRUE(pair->m_IsMounted);
        return pair;
    }
    // Held for `seconds` of frames with the hold step, the finger at `at`.
    void Hold(InteractableObject* g, float seconds, Vector3 at) {
        // The screen point is worked out once, so the finger stays put even if the item or the
        // patient moves during the hold.
        Vector3 screen = Camera::GetMain()->WorldToScreenPoint(at);
        // Runs on game time, not on a frame count. The small margin keeps float rounding from
        // adding a frame, which matters to tests that hold just under or just over a limit.
        for (float end = Time::GetTime() + seconds; Time::GetTime() < end - 1e-4f;) {
            rt.Frame();
            g->ActionStay(screen);
        }
    }
};

// One leg cast on one patient. BrokenLeg is the condition the left cast heals, while the right leg
// has its own value, BrokenLegRight.
struct CastCase {
    const char* name;
    const char* cast;
    ConditionType sick;
    bool healed;
    bool bodyCastWorn;      // the upper garment is named "CastBody" when the leg cast comes off
    bool leftShoeHidden;    // while worn
    bool rightShoeHidden;
    bool shoeBackAfter;     // the hidden shoe shows again once the cast is off
};

class LegCast : public Dressings, public ::testing::WithParamInterface<CastCase> {};

TEST_P(LegCast, HealsItsSideHidesItsShoeAndGivesItBack) {
    const CastCase& c = GetParam();
    GameObject* patient = Patient(c.sick);
    rt.Frames(2);
    // The shoes have to be on before the cast, or there would be no worn pair for it to hide.
    ShoeMount* pair = WearShoes(patient);
    GameObject* cast = Make(c.cast, {-3, 0.3f, 0});
    rt.Frames(2);
    auto* mount = cast->GetComponent<LegCastMount>();
    CharacterTrigger* body = TriggerAt(patient, "BodyTrigger");
    // Puts the cast on through the body trigger without any dragging, so the test covers the
    // effect of mounting and not the way there.
    mount->ApplyMountVisual(body);
    // The expected value is "healed", hence the negation; the shoe checks below turn "active" into
    // "hidden" in the same way.
    EXPECT_EQ(!patient->GetComponent<SickMode>()->m_IsSick, c.healed);
    EXPECT_EQ(!pair->m_LeftShoe->GetGameObject()->IsActiveSelf(), c.leftShoeHidden);
    EXPECT_EQ(!pair->m_RightShoe->GetGameObject()->IsActiveSelf(), c.rightShoeHidden);

    // Made in every row but worn only where the row asks for it. It is set between putting the
    // cast on and taking it off, so it can affect only the removal.
    GameObject* garment = Obj("World/Floor0/CastBody");
    if (c.bodyCastWorn) patient->GetComponent<Character>()->m_UpperPart = garment;
    mount->ResetVisual(body);
    // Each row hides exactly one shoe, and this picks it. A row that hid neither would end up
    // checking the right shoe.
    Transform* hidden = c.leftShoeHidden ? pair->m_LeftShoe.Get() : pair->m_RightShoe.Get();
    EXPECT_EQ(hidden->GetGameObject()->IsActiveSelf(), c.shoeBackAfter);
    // The foot piece is back under the cast at its first place.
    Transform* foot = cast->GetTransform()->Find("Cast_Leg_R2");
    // The same child name is looked up for both the left and the right cast. The assert stops the
    // test before a missing piece is dereferenced.
    ASSERT_NE(foot, nullptr);
    EXPECT_NEAR(foot->GetLocalPosition().y, -0.3f, 1e-4f);
}

// The flu row still hides the shoe: the look of the cast does not depend on healing. In the last
// row the right shoe stays hidden after removal, because the upper garment named CastBody is still
// worn.
INSTANTIATE_TEST_SUITE_P(Dressings, LegCast, ::testing::Values(
    CastCase{"RightCastHealsABrokenRightLeg", "Props/Treatment/LegCastRight", ConditionType::BrokenLegRight, true, false, false, true, true},
    CastCase{"LeftCastHealsABrokenLeftLeg", "Props/Treatment/LegCastLeft", ConditionType::BrokenLeg, true, false, true, false, true},
    CastCase{"RightCastLeavesTheFlu", "Props/Treatment/LegCastRight", ConditionType::Flu, false, false, false, true, true},
    CastCase{"BodyCastKeepsTheShoeHidden", "Props/Treatment/LegCastRight", ConditionType::BrokenLegRight, true, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BodyCastCase {
    const char* name;
    ConditionType sick;
    bool healed;
};

class BodyCast : public Dressings, public ::testing::WithParamInterface<BodyCastCase> {};

// Follows the garment's pieces from their own parent onto the patient's bones and back again.
// Unlike a leg cast, this one hides both shoes.
TEST_P(BodyCast, PiecesGoOntoTheRigShoesHideAndAllComesBack) {
    // The catalogue is hung on the root before the patient and the cast are made. Its entry name
    // has to equal the name given to the cast further down.
    auto* clothes = Obj("World/App")->AddComponent<ClothesManager>();
    ClothesParameter entry;
    entry.m_Name = "CastBody";
    clothes->m_Clothes.push_back(entry);
    root->m_Clothes = clothes;
    GameObject* patient = Patient(GetParam().sick);
    rt.Frames(2);
    ShoeMount* pair = WearShoes(patient);
    GameObject* cast = Make("Props/Treatment/CastBody", {-3, 0.2f, 0});
    cast->SetName("CastBody");  // its catalogue entry goes by the object's name
    rt.Frames(2);
    auto* garment = cast->GetComponent<CastClothesSnapper>();
    Character* c = patient->GetComponent<Character>();
    // The parent and the foot's position are noted before the garment is put on, because
    // ApplyClothes moves the pieces; the checks after removal compare with these.
    Transform* parts = cast->GetTransform()->Find("Parts");
    const Vector3 footAt = garment->m_LeftFoot->GetLocalPosition();
    garment->ApplyClothes(c);
    rt.Frame();
    EXPECT_EQ(c->m_UpperPart.Get(), cast);
    EXPECT_EQ(garment->m_LeftFoot->GetParent(), patient->GetTransform()->Find("Body1/LeftLeg1 1/LeftLeg2 1/LeftLeg3 1"));
    EXPECT_EQ(garment->m_Head->GetParent(), patient->GetTransform()->Find(Character::kHeadPath));
    EXPECT_NEAR(garment->m_RightFoot->GetLocalEulerAngles().y, 180, 1e-2f);
    // The hands swap their mirroring while worn: the left loses its vertical flip and the right
    // gains a horizontal one. Both must be reversed after removal.
    EXPECT_FALSE(garment->m_LeftHand->GetGameObject()->GetComponent<SpriteRenderer>()->GetFlipY());
    EXPECT_TRUE(garment->m_RightHand->GetGameObject()->GetComponent<SpriteRenderer>()->GetFlipX());
    EXPECT_FALSE(pair->m_LeftShoe->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(pair->m_RightShoe->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(!patient->GetComponent<SickMode>()->m_IsSick, GetParam().healed);

    // Removal goes through the character and not the garment, so this also checks that the
    // character passes it on to the garment it wears.
    c->RemoveUpper();
    EXPECT_EQ(garment->m_LeftFoot->GetParent(), parts);
    EXPECT_NEAR(garment->m_LeftFoot->GetLocalPosition().x, footAt.x, 1e-4f);
    EXPECT_TRUE(garment->m_LeftHand->GetGameObject()->GetComponent<SpriteRenderer>()->GetFlipY());
    EXPECT_FALSE(garment->m_RightHand->GetGameObject()->GetComponent<SpriteRenderer>()->GetFlipX());
    EXPECT_TRUE(pair->m_LeftShoe->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(pair->m_RightShoe->GetGameObject()->IsActiveSelf());
}

// One garment cures both a leg and an arm. The flu row runs the same shoe and rig checks, so
// dressing has to work without healing.
INSTANTIATE_TEST_SUITE_P(Dressings, BodyCast, ::testing::Values(
    BodyCastCase{"CuresABrokenRightLeg", ConditionType::BrokenLegRight, true},
    BodyCastCase{"CuresABrokenArm", ConditionType::BrokenArm, true},
    BodyCastCase{"OnlyDressesAFluPatient", ConditionType::Flu, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each sign multiplies the pose configured on the gloves, so the expected values follow the prefab
// if its numbers change.
struct GloveCase {
    const char* name;
    const char* hand;
    float scaleX, rotZ, posX;  // signs of the configured pose
};

class Gloves : public Dressings, public ::testing::WithParamInterface<GloveCase> {};

TEST_P(Gloves, MirroredOnTheLeftHandOnlyAndNothingHealed) {
    const GloveCase& c = GetParam();
    // A broken arm is the telling choice: the body cast cures it, so staying ill shows that gloves
    // on a hand do not.
    GameObject* patient = Patient(ConditionType::BrokenArm);
    GameObject* gloves = Make("Props/Treatment/Gloves", {3, 0.2f, 0});
    rt.Frames(2);
    auto* g = gloves->GetComponent<GlovesMount>();
    // Copied before mounting, so the comparison does not depend on the fields staying unchanged.
    const Vector3 rot = g->m_Rotation, scale = g->m_Scale, pos = g->m_Position;
    CharacterTrigger* hand = TriggerAt(patient, std::string("Body1/Spine1/Spine2/Spine3/") + c.hand);
    g->ApplyMountVisual(hand);
    EXPECT_TRUE(g->m_IsMounted);
    EXPECT_EQ(g->m_Trigger.Get(), hand);
    EXPECT_NEAR(gloves->GetTransform()->GetLocalScale().x, c.scaleX * scale.x, 1e-4f);
    EXPECT_NEAR(gloves->GetTransform()->GetLocalPosition().x, c.posX * pos.x, 1e-4f);
    float z = gloves->GetTransform()->GetLocalEulerAngles().z;
    // Brings both angles into 0 to 360 before comparing. A configured 30 mirrored to -30 becomes
    // 330, the same as a reading of 330, which turns into 690 and then 330.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), std::fmod(c.rotZ * rot.z + 360.0f, 360.0f), 1e-2f);
    EXPECT_TRUE(patient->GetComponent<SickMode>()->m_IsSick);
    EXPECT_TRUE(gloves->GetComponent<BoxCollider2D>()->IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Dressings, Gloves, ::testing::Values(
    GloveCase{"LeftHandMirrors", "LeftArm1 1/LeftArm2 1/LeftArm3 1", -1, -1, -1},
    GloveCase{"RightHandKeepsThePose", "RightArm1 1/RightArm2 1/RightArm3 1", 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct DropsCase {
    const char* name;
    ConditionType sick;
    std::vector<float> holds;  // seconds at the head; between two holds the drops leave it
    bool healed;
};

class NoseDropsHeal : public Dressings, public ::testing::WithParamInterface<DropsCase> {};

// Each hold is one visit to the head. The row with two visits of 1.5 s adds up to 3 s, above the
// limit, and must still not heal, because leaving sets the time back to zero.
TEST_P(NoseDropsHeal, OnlyTheFluAfterMoreThanTwoSecondsInOneVisit) {
    const DropsCase& c = GetParam();
    GameObject* patient = Patient(c.sick);
    GameObject* drops = Make("Props/Treatment/NoseDrops", {4, 2, 0});
    rt.Frames(2);
    auto* d = drops->GetComponent<NoseDrops>();
    Vector3 head = patient->GetTransform()->Find(std::string(Character::kHeadPath) + "/HatTrigger")->GetPosition();
    Press(drops);
    for (size_t i = 0; i < c.holds.size(); ++i) {
        if (i > 0) {
            DragTo(drops, {4, 2, 0});
            EXPECT_EQ(d->m_Head.Get(), nullptr);
            EXPECT_EQ(d->m_TriggerTime, 0.0f);
        }
        DragTo(drops, head);
        // Without a head under the drops the hold would prove nothing, so the test stops here.
        ASSERT_NE(d->m_Head.Get(), nullptr);
        Hold(d, c.holds[i], head);
    }
    // Read before the release, so healing has to happen during the hold and not on letting go.
    EXPECT_EQ(!patient->GetComponent<SickMode>()->m_IsSick, c.healed);
    Release(drops);
}

INSTANTIATE_TEST_SUITE_P(Dressings, NoseDropsHeal, ::testing::Values(
    DropsCase{"JustUnderTwoSecondsHealsNothingYet", ConditionType::Flu, {1.98f}, false},
    DropsCase{"JustOverTwoSecondsHeals", ConditionType::Flu, {2.04f}, true},
    DropsCase{"AnotherConditionNeverHeals", ConditionType::TeethAche, {4.0f}, false},
    DropsCase{"LeavingTheHeadRestartsTheCount", ConditionType::Flu, {1.5f, 1.5f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dressings, BandageShowsItsWrappedSpriteOnlyWhileWorn) {
    GameObject* patient = Patient(ConditionType::BrokenHead);
    GameObject* bandage = Make("Props/Treatment/Bandage", {3, 0.2f, 0});
    rt.Frames(2);
    auto* b = bandage->GetComponent<BandageMount>();
    auto* sr = bandage->GetComponent<SpriteRenderer>();
    // Kept to compare with after removal. The null check matters: with no sprite at the start,
    // getting it back would prove nothing.
    const auto rolled = sr->sprite;
    ASSERT_NE(rolled, nullptr);
    CharacterTrigger* head = TriggerAt(patient, std::string(Character::kHeadPath) + "/HatTrigger");
    b->ApplyMountVisual(head);
    EXPECT_EQ(sr->sprite, b->m_MountSprite);
    EXPECT_NE(sr->sprite, rolled);
    EXPECT_FALSE(patient->GetComponent<SickMode>()->m_IsSick);
    b->ResetVisual(head);
    EXPECT_EQ(sr->sprite, rolled);
}

TEST_F(Dressings, PlasterTurnsOverInItsBoxAndLiesFlatWhenTakenOut) {
    GameObject* box = Make("Props/Treatment/BandAidBox", {0, 1, 0});
    GameObject* plaster = Make("Props/Treatment/BandAid", {3, 0.1f, 0});
    rt.Frames(2);
    auto* holder = box->GetComponent<SnapperHolder>();
    holder->SimulateSnap(plaster->GetComponent<BandAidSnapper>());
    // Leaves time for the turn inside the box to finish.
    rt.Step(0.5f);
    Vector3 e = plaster->GetTransform()->GetLocalEulerAngles();
    EXPECT_NEAR(e.y, 180, 0.1f);
    EXPECT_NEAR(e.z, 90, 0.1f);
    // The box is told of the release first and then lets the plaster go. No frame runs before the
    // angles are read, so they have to be flat at once.
    holder->OnReleased(plaster->GetComponent<BandAidSnapper>());
    holder->ReleaseSnap(plaster->GetComponent<BandAidSnapper>());
    e = plaster->GetTransform()->GetLocalEulerAngles();
    EXPECT_NEAR(e.y, 0, 0.1f);
    EXPECT_NEAR(e.z, 0, 0.1f);
}

}  // namespace
