/*
 * Destroys one side of a running relation between world objects and checks how the other side
 * copes. The relations are a prop in a hand, a snapper gliding to its holder, a patient in a bed
 * slot, a heal in progress and a shown bubble. A test first asserts or sets up the relation,
 * destroys the target, and lets at least a frame pass before reading the survivor. The three
 * snapping tests then repeat the action with a fresh object, which would fail if the old one still
 * occupied the place.
 */
#include "CharacterFixture.h"

#include "world/characters/AnimationSnapper.h"
#include "world/characters/SnapperHolder.h"

using namespace engine;

namespace {

// Each row destroys the target of a running relation; afterwards the other side reads as empty, no
// callback runs for the dead target and the relation can be taken up again (ASan guards the rest).
class DestroyedTargetsTest : public CharacterTest {
protected:
    void SetUp() override {
        // The condition makes this a sick character, which the heal and bubble tests need; the
        // other tests use it as an ordinary one.
        patient = AddCharacter("Patient", {0, 0, 0}, ConditionType::BrokenHead);
        GameObject* holderGo = Obj("World/Floor0/Holder");
        holderGo->GetTransform()->SetPosition({-8, 4, 0});
        auto* hb = holderGo->AddComponent<BoxCollider2D>();
        hb->SetIsTrigger(true);
        holder = holderGo->AddComponent<SnapperHolder>();
        holder->m_CanOrder = false;
        holder->m_SnapTags = {"Cup"};
        GameObject* bedGo = Obj("World/Floor0/Bed");
        bedGo->GetTransform()->SetPosition({8, 3, 0});
        auto* bb = bedGo->AddComponent<BoxCollider2D>();
        bb->SetIsTrigger(true);
        bb->SetSize({2, 1});
        // Without gravity the bed stays at its height of 3, so its position is still a valid drop
        // target later on.
        bedGo->AddComponent<GravityObject>()->m_UseGravity = false;
        bed = bedGo->AddComponent<AnimationSnapper>();
        bed->m_CanOrder = false;
        // This is matched against a tag and not the object's name: the character called "Next" is
        // accepted by the bed as well.
        bed->m_SnapTags = {"Patient"};
        rt.Frame();
    }
    Snapper* Cup(const std::string& name) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->SetTag("Cup");
        g->GetTransform()->SetPosition({-4, 4, 0});
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.4f, 0.4f});
        g->AddComponent<GravityObject>()->m_UseGravity = false;
        Snapper* s = g->AddComponent<Snapper>();
        // The frame lets the new snapper start up before a test presses it.
        rt.Frame();
        return s;
    }
    void Drop(GameObject* g, Vector3 at) {
        Press(g);
        DragTo(g, at);
        Release(g);
    }
    Character* patient = nullptr;
    SnapperHolder* holder = nullptr;
    AnimationSnapper* bed = nullptr;
};

TEST_F(DestroyedTargetsTest, WornProp) {
    MountRefactor* hat = AddMount("Hat", {5, 4, 0}, MountType::RightHand);
    rt.Frame();
    CharacterTrigger* hand = patient->m_RightTrigger.Get();
    Drop(hat->GetGameObject(), hand->GetTransform()->GetPosition());
    ASSERT_TRUE(hat->m_IsMounted);
    Destroy(hat->GetGameObject());
    rt.Frame();
    // The hand's reference reads as null after the frame, although nothing unmounted the hat
    // first.
    EXPECT_EQ(hand->m_MountedObject.Get(), nullptr);
    MountRefactor* next = AddMount("Next", {5, 4, 0}, MountType::RightHand);
    rt.Frame();
    Drop(next->GetGameObject(), hand->GetTransform()->GetPosition());
    EXPECT_TRUE(next->m_IsMounted);
    EXPECT_EQ(hand->m_MountedObject.Get(), next);
}

TEST_F(DestroyedTargetsTest, GlidingSnapper) {
    Snapper* cup = Cup("Cup1");
    // Dropping 0.3 to the side leaves a distance to glide, so the cup can be destroyed between
    // being held and arriving.
    Drop(cup->GetGameObject(), holder->GetTransform()->GetPosition() + Vector3{0.3f, 0, 0});
    ASSERT_TRUE(holder->m_HoldingObject);  // gliding, already held
    // Clears sounds from the drop itself, so the count below covers just the time after the
    // destruction.
    engine::testing::AudioRecorder::Clear();
    Destroy(cup->GetGameObject());
    rt.Step(0.6f);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 0);  // the glide's end never came
    EXPECT_FALSE(holder->IsHolding());
    Snapper* other = Cup("Cup2");
    Drop(other->GetGameObject(), holder->GetTransform()->GetPosition());
    EXPECT_EQ(holder->m_SnapObject.Get(), other);
}

TEST_F(DestroyedTargetsTest, SlotPatient) {
    Drop(patient->GetGameObject(), bed->GetTransform()->GetPosition());
    // The slot is read half a second after the drop, which leaves time for the patient to be moved
    // into it.
    rt.Step(0.5f);
    ASSERT_EQ(bed->Patient(), patient);
    Destroy(patient->GetGameObject());
    rt.Frame();
    EXPECT_EQ(bed->Patient(), nullptr);
    EXPECT_FALSE(bed->IsHolding());
    Character* next = AddCharacter("Next", {3, 0, 0});
    rt.Frame();
    Drop(next->GetGameObject(), bed->GetTransform()->GetPosition());
    rt.Step(0.5f);
    EXPECT_EQ(bed->Patient(), next);
}

TEST_F(DestroyedTargetsTest, CharacterMidHeal) {
    Press(patient->GetGameObject());  // its bubble shows
    rt.Step(0.1f);
    patient->m_SickMode()->Heal(ConditionType::BrokenHead);
    rt.Step(0.1f);
    // The heal is under way by now. Earlier sounds are cleared so that a Bling counted below could
    // come only from its continuation after the character is gone.
    engine::testing::AudioRecorder::Clear();
    Destroy(patient->GetGameObject());
    // Two seconds give a pending heal step time to run, if one had outlived its character.
    rt.Step(2);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::Bling)), 0);
    EXPECT_EQ(GameObject::Find("Particle2(Clone)"), nullptr);
    EXPECT_TRUE(bubbles->m_Characters.empty());
    EXPECT_EQ(GameObject::Find("Bubble4(Clone)"), nullptr);
    EXPECT_FALSE(rt.HasLog("", LogSeverity::Error)) << rt.LogText();
}

TEST_F(DestroyedTargetsTest, SickCharacterWithItsBubbleShown) {
    Press(patient->GetGameObject());
    rt.Step(0.2f);
    // Proves that the bubble existed, since the null check after the destruction would otherwise
    // pass without one.
    ASSERT_NE(GameObject::Find("Bubble4(Clone)"), nullptr);
    Destroy(patient->GetGameObject());
    rt.Step(1);
    EXPECT_TRUE(bubbles->m_Characters.empty());
    EXPECT_EQ(GameObject::Find("Bubble4(Clone)"), nullptr);
    reposition->RepositionCharacters();  // the dead entry is skipped and dropped
    EXPECT_TRUE(reposition->m_Characters.empty());
}

}  // namespace
