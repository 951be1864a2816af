/*
 * Drives the baby ward's props with simulated touches and stepped time, then checks poses, sounds,
 * colliders and tweens. A test builds its own objects under World/Floor0 with the fixture's
 * helpers and wires their references. It then runs a frame so that the components start, and only
 * after that moves things with Press, DragTo and Release. Results are read from component fields
 * and from a shared audio recorder that keeps counting until it is cleared, so where Clear stands
 * decides which sounds a check sees. Tests that loop over cases put each case at its own x,
 * because the objects of earlier cases stay in the scene.
 */
#include "../../world/characters/CharacterFixture.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "props/baby_care/Baby.h"
#include "props/baby_care/BabyBathInteraction.h"
#include "props/baby_care/BabyBathSnapperHolder.h"
#include "props/baby_care/BabySnapperHolder.h"
#include "props/baby_care/BathAnimationSnapperHolder.h"
#include "props/baby_care/Diapers.h"
#include "props/baby_care/DiapersSnapperHolder.h"
#include "props/baby_care/IncubatorLid.h"
#include "props/baby_care/IncubatorSnapperHolder.h"
#include "props/baby_care/Milk.h"
#include "props/baby_care/PampersSnapperHolder.h"
#include "props/baby_care/SootherSnapperHolder.h"
#include "props/baby_care/Towel.h"
#include "world/helpers/ChildCollider.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenRotation.h"

using namespace engine;

namespace {

// The names double as clip suffixes. AddBaby stores one clip per entry, "BabyIdle" to "BabyEat",
// in this order, and BabySounds searches for "Baby" plus BabyEmotionName. A spelling that differs
// from that function's would leave the counts at 0.
const char* const kEmotions[] = {"Idle", "Smile", "Open", "Eat"};

// A controller with the three pose flags but a single state, "Free", and no transitions. The pose
// is therefore read back from the bool parameters and not from the animator's current state.
AnimatorController BabyBody() {
    using T = AnimatorControllerParameterType;
    AnimatorController c;
    c.parameters = {fixture::Param("Sit", T::Bool), fixture::Param("Lay", T::Bool), fixture::Param("Bath", T::Bool)};
    c.layers = {fixture::Layer("Base", {"Free"})};
    return c;
}

// The baby ward on the character fixture's floor (ground top y = 0): babies with their diaper, pampers and
// mouth slots and a dripping particle, holders, diapers and the rest built as the ward's templates build them.
class BabyCareTest : public CharacterTest {
protected:
    // Everything is attached while the object is inactive and SetActive(true) comes last, so the
    // baby wakes with its mouth, particle, sounds and slots in place. Baby is added before
    // Snapper, which works for the same reason.
    Baby* AddBaby(const std::string& name, Vector3 at) {
        const std::string base = "World/Floor0/" + name;
        GameObject* go = rt.Scene().Inactive(base);
        go->SetTag("Baby");
        go->GetTransform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({0.7f, 0.6f});
        // Half the height of 0.6, so the collider spans y 0 to 0.6 above the position and a baby
        // placed at y 0 stands on the ground.
        box->SetOffset({0, 0.3f});
        go->AddComponent<ObjectBottom>()->m_Width = 0.7f;
        go->AddComponent<Animator>()->SetRuntimeAnimatorController(BabyBody());
        AnimatorController mouth;
        mouth.layers = {fixture::Layer("Base", {"Idle", "Smile", "Open", "Eat"})};
        Obj(base + "/BabyHead/Mouth")->AddComponent<Animator>()->SetRuntimeAnimatorController(mouth);
        // The baby starts dry. If emission is on later, something in the test turned it on.
        Obj(base + "/WetParticle")->AddComponent<ParticleSystem>()->GetEmission().SetEnabled(false);
        Baby* baby = go->AddComponent<Baby>();
        // One clip per emotion leaves nothing to chance: whichever clip is picked from the list,
        // its name is known.
        for (const char* e : kEmotions) baby->m_EmotionSound.push_back(SoundList{{fixture::Clip(std::string("Baby") + e)}});
        go->AddComponent<Snapper>();
        Slot<DiapersSnapperHolder>(base + "/DiapersHolder", "Diaper", baby);
        Slot<PampersSnapperHolder>(base + "/PampersHolder", "Pampers", baby);
        // Slot puts a holder at y 0.12; the mouth is then lifted to 0.45, the spot where the milk
        // bottle is held later.
        Slot<SootherSnapperHolder>(base + "/MouthSlot", "Soother", baby)->GetTransform()->SetLocalPosition({0, 0.45f, 0.05f});
        go->SetActive(true);
        return baby;
    }
    // Builds one of the baby's own holders: a trigger box that takes a single tag. The fields are
    // filled in after AddComponent, which relies on the parent baby being inactive still, as it is
    // in AddBaby.
    template <class S>
    S* Slot(const std::string& path, const char* tag, Baby* baby) {
        GameObject* g = Obj(path);
        g->GetTransform()->SetLocalPosition({0, 0.12f, 0.05f});
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.6f, 0.4f});
        S* s = g->AddComponent<S>();
        s->m_CanOrder = false;
        s->m_SnapTags = {tag};
        s->m_Baby = baby;
        return s;
    }
    // Builds a free-standing holder. The fields are set inside the Add callback, and `more` runs
    // last, so a caller can add to the defaults or override them.
    template <class H>
    H* AddHolder(const std::string& path, Vector3 at, const char* tag, const std::string& state,
                 const std::function<void(H&)>& more = {}) {
        GameObject* g = Obj(path);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({1.2f, 1.0f});
        // With a height of 1.0 the trigger covers y 0 to 1 above the holder's position, so
        // dragging something to y 0.2 or 0.3 lands inside it.
        box->SetOffset({0, 0.5f});
        return rt.Scene().Add<H>(path, [&](H& h) {
            h.m_CanOrder = false;
            h.m_SnapTags = {tag};
            // The pose name goes into m_AnimationState for BabySnapperHolder and types derived
            // from it, and into m_StateName for the rest. The choice is made at compile time, so a
            // holder type needs only the field that its own branch names.
            if constexpr (std::is_base_of_v<BabySnapperHolder, H>) h.m_AnimationState = state;
            else h.m_StateName = state;
            if (more) more(h);
        });
    }
    // A diaper (Snapper first, then Diapers, as the ward's template orders them) or plain pampers.
    GameObject* AddDiaper(const std::string& name, Vector3 at, bool pampers = false) {
        const std::string base = "World/Floor0/" + name;
        GameObject* g = rt.Scene().Inactive(base);
        g->SetTag(pampers ? "Pampers" : "Diaper");
        g->GetTransform()->SetPosition(at);
        g->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.3f});
        g->AddComponent<ObjectBottom>();
        g->AddComponent<Snapper>();
        // Pampers get a GravityObject and no children. A diaper gets Diapers with its two looks,
        // Pressed for when it is worn and Packed for when it has been pushed out.
        if (pampers) {
            g->AddComponent<GravityObject>();
        } else {
            // Added before its Pressed and Packed children exist, which works because the object
            // stays inactive until the end of the function.
            g->AddComponent<Diapers>();
            Obj(base + "/Pressed")->AddComponent<BoxCollider2D>();
            Obj(base + "/Packed");
        }
        g->SetActive(true);
        return g;
    }
    // Pressed, dragged over `to`, let go: a snap happens inside the release.
    void Put(GameObject* g, Vector3 to) {
        Press(g);
        DragTo(g, to);
        Release(g);
        rt.Step(0.7f);  // the glide, then the baby's sound 0.1 s later
    }
    // Null means that the object sits in no holder. The object must have a Snapper, since the
    // component is dereferenced without a check.
    static SnapperHolder* HolderOf(GameObject* g) { return g->GetComponent<Snapper>()->m_Parent.Get(); }
    // Counts Play events only, summed over all babies since the last Clear. The snap and toilet
    // sounds are one-shots and are counted separately.
    int BabySounds(BabyEmotion e) {
        return engine::testing::AudioRecorder::Count(AudioEventKind::Play, std::string("Baby") + BabyEmotionName(e));
    }
    // The sum of the three variants, so a check holds whichever of them is played.
    int ToiletSounds() {
        return OneShots(Custom(CustomSoundType::Perdzia1)) + OneShots(Custom(CustomSoundType::Perdzia2)) +
               OneShots(Custom(CustomSoundType::Perdzia3));
    }
    // The path is relative to g, and the child must exist with a ParticleSystem, because the
    // lookup is dereferenced directly.
    static bool Dripping(GameObject* g, const char* path) {
        return g->GetTransform()->Find(path)->GetGameObject()->GetComponent<ParticleSystem>()->GetEmission().GetEnabled();
    }
};

// A baby already assigned to a holder when the scene starts must take the pose without the face
// sound or the snap sound. The two holders are built alike apart from name and place, so the
// toilet sound hangs on the object name "BabyToilet".
TEST_F(BabyCareTest, PresetBabyTakesThePoseSilentlyExceptOnTheToilet) {
    struct Case {
        const char* holder;
        bool toilet;
    };
    int n = 0;
    for (Case c : {Case{"Scales", false}, Case{"BabyToilet", true}}) {
        SCOPED_TRACE(c.holder);
        // The pairs stand at x 0 and x 4. The baby reads n first and the holder call below
        // increments it, so both get the same x. Holder boxes are 1.2 wide, so the pairs don't
        // touch.
        Baby* baby = AddBaby("Baby" + std::to_string(n), {float(n) * 4, 0, 0});
        auto* h = AddHolder<BabySnapperHolder>("World/Floor0/" + std::string(c.holder), {float(n++) * 4, 0, 0}, "Baby", "Lay",
                                               [&](BabySnapperHolder& b) {
                                                   // Assigning m_SnapObject before the first frame is
                                                   // what makes the baby a preset one; no touch is
                                                   // involved.
                                                   b.m_SnapObject = baby->GetComponent<Snapper>();
                                                   // A face is set on purpose. Without one, the check
                                                   // for zero Smile sounds would pass for a baby that
                                                   // isn't silent at all.
                                                   b.m_BabyEmotion = BabyEmotion::Smile;
                                               });
        // Cleared before the first frame, not after it, so that sounds made while the preset is
        // taken up are counted too.
        engine::testing::AudioRecorder::Clear();
        rt.Frame();
        rt.Step(0.5f);
        EXPECT_EQ(HolderOf(baby->GetGameObject()), h);
        EXPECT_TRUE(baby->Body()->GetBool("Lay"));
        EXPECT_EQ(baby->m_lastState, "Lay");
        EXPECT_EQ(BabySounds(BabyEmotion::Smile), 0);
        EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 0);
        EXPECT_EQ(ToiletSounds() > 0, c.toilet);
    }
}

// The counterpart to the preset case: a baby snapped by hand gets the pose, one face sound and one
// snap sound. Lifting it clears the pose, and letting it go on free floor makes it sit.
TEST_F(BabyCareTest, HolderPoseAndFaceOnSnapAndTheBabySitsWhenLetGoFree) {
    Baby* baby = AddBaby("Baby", {0, 0, 0});
    auto* scales = AddHolder<BabySnapperHolder>("World/Floor0/Scales", {4, 0, 0}, "Baby", "Lay",
                                                [](BabySnapperHolder& b) { b.m_BabyEmotion = BabyEmotion::Open; });
    rt.Frame();
    GameObject* g = baby->GetGameObject();
    Put(g, {4, 0.2f, 0});
    EXPECT_EQ(HolderOf(g), scales);
    EXPECT_TRUE(baby->Body()->GetBool("Lay"));
    EXPECT_EQ(BabySounds(BabyEmotion::Open), 1);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);
    EXPECT_EQ(ToiletSounds(), 0);

    Press(g);  // out of the holder
    // While the baby is in the hand no pose flag is set and m_lastState is empty. Sit comes with
    // the release, not with the lift.
    EXPECT_FALSE(baby->Body()->GetBool("Sit"));
    EXPECT_FALSE(baby->Body()->GetBool("Lay"));
    EXPECT_EQ(baby->m_lastState, "");
    DragTo(g, {-4, 0.5f, 0});
    Release(g);
    // The scales' trigger covers x 3.4 to 4.6, so a release at x -4 is a free one.
    EXPECT_TRUE(baby->Body()->GetBool("Sit"));
}

// Both slots of a bath lie at the same point, so a second bather dropped there touches a free slot
// of its own kind. Only the m_Other link between the slots can turn it away, and running both
// orders shows that the link works in each direction.
TEST_F(BabyCareTest, BathSlotsExcludeEachOtherAndTheWaterSplashesOnlyWhenEmpty) {
    struct Case {
        const char* name;
        bool babyFirst;
    };
    int n = 0;
    for (Case c : {Case{"BabyThenCharacter", true}, Case{"CharacterThenBaby", false}}) {
        SCOPED_TRACE(c.name);
        const std::string k = std::to_string(n);
        // Gives x -10 and x 4. With the baby 4 to the left and the bather 4 to the right, the
        // first case uses -14 to -6 and the second 0 to 8, so they stay apart.
        float x = float(n++) * 14 - 10;
        Baby* baby = AddBaby("Baby" + k, {x - 4, 0, 0});
        Character* bather = AddCharacter("Bather" + k, {x + 4, 0, 0});
        // Switched off so that the bather starts dry and the dripping seen at the end comes from
        // the bath.
        Obj("World/Floor0/Bather" + k + "/" + Towel::kCharacterWetPath)->AddComponent<ParticleSystem>()->GetEmission().SetEnabled(false);
        const std::string path = "World/Floor0/Bath" + k;
        GameObject* tub = Obj(path);
        tub->GetTransform()->SetPosition({x, 0, 0.5f});
        tub->AddComponent<BoxCollider2D>()->SetSize({3, 1});
        auto* water = tub->AddComponent<AudioSource>();
        // Without this the source could play as the scene starts, and the count of "Water" would
        // no longer stand for splashes.
        water->SetPlayOnAwake(false);
        water->SetClip(fixture::Clip("Water"));
        Obj(path + "/EffectPos");
        auto* babySlot = AddHolder<BabyBathSnapperHolder>(path + "/BabySlot", {x, 0, 0.5f}, "Baby", "Bath");
        auto* charSlot = AddHolder<BathAnimationSnapperHolder>(path + "/CharacterSlot", {x, 0, 0.5f}, "Patient", "Lie");
        // Each slot needs the other, so both are created first and then linked, before the frame
        // that starts them.
        babySlot->m_Other = charSlot;
        charSlot->m_Other = babySlot;
        // Added to the tub after its AudioSource, which BabyBathInteraction requires on the same
        // object.
        auto* bath = rt.Scene().Add<BabyBathInteraction>(path, [](BabyBathInteraction& b) { b.m_CanOrder = false; });
        rt.Frame();
        engine::testing::AudioRecorder::Clear();

        bath->ActionDown(ScreenOf(tub));
        bath->ActionUp(ScreenOf(tub));
        rt.Step(0.2f);
        EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Water"), 1);  // empty: a splash

        GameObject* first = c.babyFirst ? baby->GetGameObject() : bather->GetGameObject();
        GameObject* second = c.babyFirst ? bather->GetGameObject() : baby->GetGameObject();
        Put(first, {x, 0.3f, 0});
        Put(second, {x, 0.3f, 0});
        // Whoever comes first keeps the place, and the second is left without a holder.
        EXPECT_NE(HolderOf(first), nullptr);
        EXPECT_EQ(HolderOf(second), nullptr);
        EXPECT_FALSE(babySlot->IsHolding() && charSlot->IsHolding());

        // The recorder isn't cleared in between, so a count that stays at 1 means this press added
        // no splash.
        bath->ActionDown(ScreenOf(tub));
        rt.Step(0.2f);
        EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Water"), 1);  // occupied: no splash

        // Out of the bath the bather drips; in it a character stops dripping.
        Press(first);
        if (c.babyFirst) {
            EXPECT_TRUE(Dripping(first, Towel::kBabyWetPath));
        } else {
            EXPECT_TRUE(Dripping(first, Towel::kCharacterWetPath));
        }
        // Ends the touch so that the next case begins with nothing in the hand.
        Release(first);
    }
}

// Separates the two garments: a baby lying in a holder refuses a diaper but accepts pampers, and a
// free baby takes a diaper.
TEST_F(BabyCareTest, DiaperOnlyOnAFreeBabyPampersAnywhere) {
    struct Case {
        const char* name;
        bool pampers;
        bool babyInHolder;
        bool worn;
    };
    int n = 0;
    for (Case c : {Case{"DiaperOnAFreeBaby", false, false, true}, Case{"DiaperOnABabyInAHolder", false, true, false},
                   Case{"PampersOnABabyInAHolder", true, true, true}}) {
        SCOPED_TRACE(c.name);
        // Babies stand at x -10, -5 and 0, each with its item 2 to the right. That leaves 3
        // between an item and the next baby.
        float x = float(n) * 5 - 10;
        Baby* baby = AddBaby("Baby" + std::to_string(n), {x, 0, 0});
        if (c.babyInHolder)
            AddHolder<BabySnapperHolder>("World/Floor0/Scales" + std::to_string(n), {x, 0, 0}, "Baby", "Lay",
                                         [&](BabySnapperHolder& b) { b.m_SnapObject = baby->GetComponent<Snapper>(); });
        // The increment comes last, so the baby, the scales and the item of a case share one
        // number.
        GameObject* item = AddDiaper("Item" + std::to_string(n++), {x + 2, 0, 0}, c.pampers);
        rt.Frame();
        engine::testing::AudioRecorder::Clear();
        // Aims at the slot, which sits 0.12 above the baby's origin. The position is read after
        // the first frame because a holder may have moved its preset baby by then.
        Put(item, baby->GetTransform()->GetPosition() + Vector3{0, 0.12f, 0});
        SnapperHolder* slot = HolderOf(item);
        EXPECT_EQ(slot != nullptr, c.worn);
        if (slot) {
            // Proves that the item landed in a slot on this very baby and not in some other
            // holder.
            EXPECT_EQ(slot->GetTransform()->GetParent(), baby->GetTransform());
            EXPECT_EQ(BabySounds(BabyEmotion::Smile), 1);
        }
        if (!c.pampers && c.worn) {
            EXPECT_FALSE(item->GetComponent<Collider2D>()->IsEnabled());  // a worn diaper is not touchable
            EXPECT_TRUE(item->GetTransform()->Find("Pressed")->GetGameObject()->IsActiveSelf());
        }
    }
}

// A worn diaper has to make way for a new one. The expected height of its slide depends on where
// the slot is: with the baby at y 1.0 the slot is at 1.12 and the old diaper goes to the ground at
// 0; with the baby at y -2.0 the slot is at -1.88 and the slide ends at 0.2.
TEST_F(BabyCareTest, ASecondDiaperPushesTheOldOneDownBelowTheBaby) {
    struct Case {
        const char* name;
        float babyY;
        float oldTargetY;
    };
    int n = 0;
    for (Case c : {Case{"ToTheGroundUnderTheBaby", 1.0f, 0.0f}, Case{"SlotBelowTheFloorRect", -2.0f, 0.2f}}) {
        SCOPED_TRACE(c.name);
        // Babies at x -8 and 0, with diapers at -6 and -5 and then at 2 and 3.
        float x = float(n) * 8 - 8;
        Baby* baby = AddBaby("Baby" + std::to_string(n), {x, c.babyY, 0});
        GameObject* a = AddDiaper("A" + std::to_string(n), {x + 2, 0, 0});
        GameObject* b = AddDiaper("B" + std::to_string(n++), {x + 3, 0, 0});
        rt.Frame();
        Vector3 slot = baby->GetTransform()->GetPosition() + Vector3{0, 0.12f, 0};
        Put(a, slot);
        ASSERT_NE(HolderOf(a), nullptr);
        // Spelled out instead of calling Put, which would step 0.7 s and run the 0.2 s slide to
        // its end. Here the tween is examined right after the release, before it has moved
        // anything.
        Press(b);
        DragTo(b, slot);
        Release(b);
        EXPECT_NE(HolderOf(b), nullptr);
        EXPECT_EQ(HolderOf(a), nullptr);
        EXPECT_TRUE(a->GetTransform()->Find("Packed")->GetGameObject()->IsActiveSelf());
        // A worn diaper has its collider off, so it must come back on or the old diaper could not
        // be picked up again.
        EXPECT_TRUE(a->GetComponent<Collider2D>()->IsEnabled());
        auto* slide = a->GetComponent<TweenPosition>();
        ASSERT_NE(slide, nullptr);
        EXPECT_NEAR(slide->to.y, c.oldTargetY, 1e-4f);
        // The target keeps the diaper's own x, so it slides straight down. Its z is 0.1 less than
        // the baby's.
        EXPECT_NEAR(slide->to.x, a->GetTransform()->GetPosition().x, 1e-4f);
        EXPECT_NEAR(slide->to.z, baby->GetTransform()->GetPosition().z - 0.1f, 1e-4f);
        EXPECT_FLOAT_EQ(slide->duration, 0.2f);
        // Cleared after the release, so the single "Drop" counted below belongs to the landing.
        // The 0.6 s step covers the 0.2 s slide with time to spare.
        engine::testing::AudioRecorder::Clear();
        rt.Step(0.6f);
        EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::OneShot, "Drop"), 1);  // it lands
    }
}

// The lid starts open, and four taps take it through close, open, close, open. The first closing
// is over an empty slot and must keep the baby out; the second is over the baby and must switch
// off the right colliders, which the last opening gives back.
TEST_F(BabyCareTest, ClosedLidRefusesTheBabyAndSparesDiaperAndChildColliders) {
    Baby* baby = AddBaby("Baby", {-4, 0, 0});
    GameObject* g = baby->GetGameObject();
    // A diaper preset in the slot keeps its collider on; a child collider stays touchable too.
    GameObject* diaper = AddDiaper("Baby/DiapersHolder/Diaper", {-4, 0.1f, 0});
    // Makes the diaper a preset of the baby's slot. It has to be set before the first frame, like
    // the preset babies above.
    g->GetTransform()->Find(DiapersSnapperHolder::kSlotName)->GetGameObject()->GetComponent<DiapersSnapperHolder>()->m_SnapObject =
        diaper->GetComponent<Snapper>();
    GameObject* hand = Obj("World/Floor0/Baby/Hand");
    hand->AddComponent<BoxCollider2D>();
    hand->AddComponent<ChildCollider>();

    GameObject* lidGo = Obj("World/Floor0/Incubator/Lid");
    lidGo->GetTransform()->SetPosition({0, 0, -0.3f});
    auto* lidBox = lidGo->AddComponent<BoxCollider2D>();
    AnimatorController lc;
    lc.parameters = {fixture::Param("Change", AnimatorControllerParameterType::Trigger)};
    lc.layers = {fixture::Layer("Base", {"Open"})};
    lidGo->AddComponent<Animator>()->SetRuntimeAnimatorController(lc);
    GameObject* monitor = Obj("World/Floor0/Incubator/Monitor");
    GameObject* screen = Obj("World/Floor0/Incubator/Screen");
    // Starts hidden while the monitor is shown; the two swap when the baby is laid in.
    screen->SetActive(false);
    auto* slot = AddHolder<IncubatorSnapperHolder>("World/Floor0/Incubator/Slot", {0, 0, 0}, "Baby", "Lay");
    slot->m_Monitor = monitor;
    slot->m_ScreenInfo = screen;
    auto* lid = rt.Scene().Add<IncubatorLid>("World/Floor0/Incubator/Lid", [&](IncubatorLid& l) {
        l.m_CanOrder = false;
        l.m_Collider = lidBox;
        l.m_Holder = slot;
        l.m_OpenSound = CustomSoundType::DoorsOpen;
        l.m_CloseSound = CustomSoundType::DoorsClose;
    });
    // Lid and slot refer to each other. The lid takes the finished slot in its callback, and the
    // way back is closed here, before either has run a frame.
    slot->m_Lid = lid;
    rt.Frame();
    // Confirms that the diaper really is worn; otherwise the collider checks below would say
    // nothing about a worn one.
    ASSERT_EQ(HolderOf(diaper), g->GetTransform()->Find("DiapersHolder")->GetGameObject()->GetComponent<SnapperHolder>());

    auto tapLid = [&] {
        lid->ActionDown({});
        lid->ActionUp({});
    };
    tapLid();  // closed and empty: the baby may not go in
    EXPECT_FALSE(lid->m_Open);
    // Closing resizes the lid's own collider, which was left at its default size until now.
    EXPECT_EQ(lidBox->GetSize().y, 0.8f);
    Put(g, {0, 0.2f, 0});
    EXPECT_EQ(HolderOf(g), nullptr);
    DragTo(g, {-4, 0, 0});  // away, so the next drag over the slot is a new overlap

    tapLid();
    EXPECT_TRUE(lid->m_Open);
    Put(g, {0, 0.2f, 0});
    ASSERT_EQ(HolderOf(g), slot);
    EXPECT_TRUE(screen->IsActiveSelf());
    EXPECT_FALSE(monitor->IsActiveSelf());

    auto slotCollider = [&] { return g->GetTransform()->Find("DiapersHolder")->GetGameObject()->GetComponent<Collider2D>(); };
    tapLid();  // closed over the baby
    // Closing the lid switches colliders off selectively. The baby's own and its diaper slot's go
    // off, while the worn diaper and the hand with its ChildCollider keep theirs.
    EXPECT_FALSE(g->GetComponent<Collider2D>()->IsEnabled());
    EXPECT_FALSE(slotCollider()->IsEnabled());
    EXPECT_TRUE(diaper->GetComponent<Collider2D>()->IsEnabled());
    EXPECT_TRUE(hand->GetComponent<Collider2D>()->IsEnabled());
    // Counts from the start of the test: the closing over the empty slot and this one.
    EXPECT_EQ(OneShots(Custom(CustomSoundType::DoorsClose)), 2);

    diaper->GetComponent<Collider2D>()->SetEnabled(false);  // what was off under the lid stays as it is
    tapLid();
    EXPECT_TRUE(g->GetComponent<Collider2D>()->IsEnabled());
    EXPECT_TRUE(slotCollider()->IsEnabled());
    EXPECT_FALSE(diaper->GetComponent<Collider2D>()->IsEnabled());
    // Nothing may remain in m_CollRef once the lid is open, or old entries would carry over to the
    // next closing.
    EXPECT_TRUE(lid->m_CollRef.empty());
    EXPECT_EQ(OneShots(Custom(CustomSoundType::DoorsOpen)), 2);
}

// Covers two props that act by overlap with the baby and are moved by setting their transforms,
// not by dragging. The towel must act once per wetting, and the bottle must ignore a short touch.
TEST_F(BabyCareTest, TowelDriesAWetBabyOnceAndTheBottleTiltsOnlyAfterAStay) {
    Baby* baby = AddBaby("Baby", {0, 0, 0});
    GameObject* towelGo = Obj("World/Floor0/Towel");
    towelGo->GetTransform()->SetPosition({4, 0, 0});
    auto* tbox = towelGo->AddComponent<BoxCollider2D>();
    tbox->SetIsTrigger(true);
    towelGo->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    // The drying sound has a source and a clip name of its own, so it can be counted apart from
    // the towel's other AudioSource.
    auto* clean = Obj("World/Floor0/Towel/Clean")->AddComponent<AudioSource>();
    clean->SetPlayOnAwake(false);
    clean->SetClip(fixture::Clip("Clean"));
    GameObject* effect = rt.Scene().Inactive("Templates/Dry");
    auto* towel = rt.Scene().Add<Towel>("World/Floor0/Towel", [&](Towel& t) {
        t.m_CanOrder = false;
        t.m_CleanSound = clean;
        t.m_Particle = effect;
    });
    GameObject* bottle = Obj("World/Floor0/Milk");
    bottle->GetTransform()->SetPosition({-4, 0, 0});
    auto* mbox = bottle->AddComponent<BoxCollider2D>();
    mbox->SetIsTrigger(true);
    auto* milk = rt.Scene().Add<Milk>("World/Floor0/Milk", [](Milk& m) { m.m_CanOrder = false; });
    rt.Frame();
    // Wets the baby by hand, after the start frame, since no bath is part of this scene.
    baby->GetTransform()->Find("WetParticle")->GetGameObject()->GetComponent<ParticleSystem>()->GetEmission().SetEnabled(true);

    for (int pass = 0; pass < 2; ++pass) {  // the second rub finds the baby dry
        towel->ActionDown({});
        towelGo->GetTransform()->SetPosition({0, 0.3f, 0});
        // Physics needs frames to notice a moved collider. The three frames after moving away
        // matter as much, because they end the overlap and make the second pass a new contact.
        rt.Frames(3);
        towel->ActionUp({});
        towelGo->GetTransform()->SetPosition({4, 0, 0});
        rt.Frames(3);
    }
    EXPECT_FALSE(Dripping(baby->GetGameObject(), Towel::kBabyWetPath));
    // Two rubs, one sound: the second finds nothing to dry.
    EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Clean"), 1);

    Vector3 mouth = baby->GetTransform()->Find("MouthSlot")->GetPosition();
    auto angle = [&] { return bottle->GetTransform()->GetEulerAngles().z; };
    bottle->GetTransform()->SetPosition(mouth);  // there and gone within 0.3 s: no tilt
    rt.Step(0.2f);
    bottle->GetTransform()->SetPosition({-4, 0, 0});
    // The stay was 0.2 s. The further 0.5 s gives a tilt that was wrongly still pending time to
    // show itself.
    rt.Step(0.5f);
    EXPECT_NEAR(angle(), 0, 1e-3f);
    EXPECT_FALSE(milk->m_InTrigger);
    bottle->GetTransform()->SetPosition(mouth);  // staying: tilts and the baby eats
    // 0.3 s of waiting plus 0.5 s for the turn to 45 degrees.
    rt.Step(0.8f);
    EXPECT_NEAR(angle(), 45, 0.5f);
    EXPECT_EQ(BabySounds(BabyEmotion::Eat), 1);
    milk->ActionUp({});  // let go at the mouth: back upright
    rt.Step(0.5f);
    EXPECT_NEAR(angle(), 0, 0.5f);
    // The bottle still lies at the mouth, but letting go has to drop the baby anyway.
    EXPECT_EQ(milk->m_Baby.Get(), nullptr);
}

}  // namespace
