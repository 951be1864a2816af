/*
 * Plays out salon props frame by frame against a character whose head carries hair, beard and face
 * parts. SalonTest builds a chair and a hood that is given that chair, and its tests click the
 * hood and step time through lowering, blowing and raising. SprayTest reuses the same scene and
 * clients, adds a hand-held prop and moves it around heads to see what its ray acts on. A client
 * has to exist before it is seated, and be seated before the hood is clicked if it is to get an
 * afro. The audio recorder keeps counting until it is cleared, so the tests that loop over cases
 * clear it for each one.
 */
#include "../../world/characters/CharacterFixture.h"

#include "props/beauty/ChairDryer.h"
#include "props/beauty/HairDryer.h"
#include "props/beauty/HairDryerMovable.h"
#include "props/beauty/HairSpray.h"
#include "props/beauty/Parfume.h"
#include "world/tweens/TweenLocalPosition.h"

#include <set>

using namespace engine;

namespace {

constexpr int kPartsLayer = 2;  // as shipped: the touch ray passes hair and beard by
// A mask has one bit per layer, so layer 2 becomes 1 << 2 = 4; passing the layer number itself
// would select other layers.
constexpr int kPartsMask = 1 << kPartsLayer;
constexpr int kCharacterMask = 1 << 14;
const Color kRed{1, 0, 0, 1};

// The salon on the character fixture's floor: the chair at x 0 with the hood above it; characters get a hair
// node with a visible part "Hair1" (red), afro parts as asked, and a "HairTrigger", a "BeardParent" and a
// "Face" on the parts layer.
class SalonTest : public CharacterTest {
protected:
    void SetUp() override {
        GameObject* chairGo = Obj("World/Floor0/Chair");
        auto* box = chairGo->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({1, 1});
        box->SetOffset({0, 0.5f});
        // The chair has to be created before the hood, whose setup below stores this pointer in
        // m_Chair.
        chair = rt.Scene().Add<ChairDryer>("World/Floor0/Chair", [](ChairDryer& c) {
            c.m_CanOrder = false;
            c.m_SnapTags = {"Patient"};
            c.m_StateName = "Lie";
        });
        GameObject* hoodGo = Obj("World/Floor0/Hood");
        hoodGo->GetTransform()->SetLocalPosition({0, 4, 0});
        hoodGo->AddComponent<BoxCollider2D>()->SetSize({1, 0.5f});
        auto* tween = hoodGo->AddComponent<TweenLocalPosition>();
        tween->duration = 0.5f;
        // The tween starts disabled so the hood rests at y 4 until a click. Its 0.5 s duration is
        // what the 0.6 s steps in the tests are chosen to outlast.
        tween->SetEnabled(false);
        for (const char* p : {"Particle", "Particle2"}) {
            auto* ps = Obj(std::string("World/Floor0/Hood/") + p)->AddComponent<ParticleSystem>();
            ps->GetEmission().SetEnabled(false);
        }
        hood = rt.Scene().Add<HairDryer>("World/Floor0/Hood", [&](HairDryer& h) {
            h.m_CanOrder = false;
            h.m_Sound = CustomSoundType::Shampoo;
            h.m_Emotion = ExpressionType::Laugh;
            h.m_LoweredPosition = {0, 2.5f, 0};
            h.m_Chair = chair;
        });
        rt.Frame();
    }
    // Builds a client whose hair can be checked part by part. The afro names decide which parts
    // exist; an empty list gives a head with only "Hair1". The closing frame lets the new objects
    // run once before a test uses them.
    Character* Client(const std::string& name, Vector3 at, std::vector<std::string> afros) {
        Character* c = AddCharacter(name, at);
        const std::string head = "World/Floor0/" + name + "/Body1/Spine1/Spine2/Spine3/Head 1";
        Obj(head + "/Hair/Hair1")->AddComponent<SpriteRenderer>()->SetColor(kRed);
        for (const std::string& a : afros) {
            GameObject* g = Obj(head + "/Hair/" + a);
            g->AddComponent<SpriteRenderer>();
            // The child renderer lets a test check that the hair colour reaches the pieces below
            // an afro part, not just the part itself.
            Obj(head + "/Hair/" + a + "/Curl")->AddComponent<SpriteRenderer>();
            // Afro parts start hidden, so a part found active later was shown by the hood.
            g->SetActive(false);
        }
        AnimatorController hairCtl;
        hairCtl.layers = {fixture::Layer("Base", {"Idle", "HairAnimation"})};
        Obj(head + "/Hair")->AddComponent<Animator>()->SetRuntimeAnimatorController(hairCtl);
        for (const char* p : {"HairTrigger", "BeardParent", "Face"}) {
            GameObject* g = Obj(head + "/" + p);
            g->SetLayer(kPartsLayer);
            auto* box = g->AddComponent<BoxCollider2D>();
            box->SetIsTrigger(true);
            box->SetSize({0.6f, 0.3f});
        }
        // In the head's local units the three boxes do not overlap: the hair trigger spans y 0.15
        // to 0.45, the face -0.05 to 0.05 and the beard -0.45 to -0.15. The spray test aims by
        // these bands, so changing an offset or a height here also changes what its rays hit.
        Obj(head + "/HairTrigger")->GetTransform()->SetLocalPosition({0, 0.3f, 0});
        Obj(head + "/BeardParent")->GetTransform()->SetLocalPosition({0, -0.3f, 0});
        Obj(head + "/Face")->GetComponent<BoxCollider2D>()->SetSize({0.6f, 0.1f});
        Obj(head + "/BeardParent/Beard1")->AddComponent<SpriteRenderer>();
        rt.Frame();
        return c;
    }
    // Snaps the client straight into the chair without a drag, then gives it a second to settle. A
    // failed ASSERT ends only this helper, not the test that called it.
    void Seat(Character* c) {
        chair->SimulateSnap(c->GetGameObject());
        rt.Step(1);
        ASSERT_EQ(chair->m_Character.Get(), c);
    }
    // The path is relative to the hair node, for example "Afro1/Curl". The part has to exist,
    // since the result of Find is used unchecked; hidden parts are looked up this way too.
    GameObject* Part(Character* c, const std::string& path) {
        return c->GetTransform()->Find(std::string(HairDryer::kHairPath) + "/" + path)->GetGameObject();
    }
    int Laughs() { return engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Laugh"); }

    ChairDryer* chair = nullptr;
    HairDryer* hood = nullptr;
};

TEST_F(SalonTest, HoodGivesTheSeatedClientAnAfroInHisHairColour) {
    Character* c = Client("Client", {4, 0, 0}, {"Afro1", "Afro2"});
    Seat(c);
    hood->ActionClick({});
    EXPECT_EQ(OneShots(Custom(CustomSoundType::Shampoo)), 1);
    // 0.6 s is past the 0.5 s tween, so the hood is down and blowing by now.
    rt.Step(0.6f);  // down
    EXPECT_TRUE(hood->makingAfro);
    hood->ActionClick({});  // ignored while blowing
    EXPECT_FALSE(hood->m_IsRaised);
    // Ends the blowing but not the way back up: the hood is checked as raised only after a further
    // 0.6 s.
    rt.Step(1.5f);
    EXPECT_FALSE(hood->makingAfro);
    EXPECT_FALSE(Part(c, "Hair1")->IsActiveSelf());
    // Which part is drawn is random, so the test counts the visible ones and checks the colour on
    // whichever was chosen.
    int shown = 0;
    for (const char* a : {"Afro1", "Afro2"}) {
        GameObject* g = Part(c, a);
        if (!g->IsActiveSelf()) continue;
        ++shown;
        EXPECT_EQ(g->GetComponent<SpriteRenderer>()->GetColor(), kRed);
        EXPECT_EQ(Part(c, std::string(a) + "/Curl")->GetComponent<SpriteRenderer>()->GetColor(), kRed);
    }
    EXPECT_EQ(shown, 1);
    rt.Step(0.6f);
    EXPECT_TRUE(hood->m_IsRaised);
    EXPECT_EQ(hood->GetTransform()->GetLocalPosition(), (Vector3{0, 4, 0}));
    EXPECT_EQ(Laughs(), 1);
}

// Each draw shows exactly one of the afro parts, and over a few seeds each of them.
TEST_F(SalonTest, EveryDrawShowsOneOfTheAfroParts) {
    Character* c = Client("Client", {4, 0, 0}, {"Afro1", "Afro2"});
    std::set<std::string> seen;
    // Seeding in each pass makes the 40 draws repeatable, so a failure comes back with the seed
    // printed by SCOPED_TRACE.
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        // Undoes the previous draw. Without this, an afro left visible from an earlier seed would
        // be counted again and shown could reach 2.
        for (const char* a : {"Afro1", "Afro2"}) Part(c, a)->SetActive(false);
        Part(c, "Hair1")->SetActive(true);
        // Called directly, with no chair, hood or waiting, so only the choice of part is under
        // test.
        HairDryer::GiveAfro(c);
        int shown = 0;
        for (const char* a : {"Afro1", "Afro2"})
            if (Part(c, a)->IsActiveSelf()) {
                ++shown;
                seen.insert(a);
            }
        EXPECT_EQ(shown, 1);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SalonTest, HoodMakesNothingWhenStoppedEmptiedOrWithoutAfroParts) {
    // The fields up to takeOutWhileBlowing say what is done; sound, hairKept, raisedAfter and
    // laughs say what is expected. With no afro parts the run still completes: the normal hair is
    // hidden and the client laughs, though no afro appears.
    struct Case {
        const char* name;
        bool seated;
        std::vector<std::string> afros;
        bool clickWhileLowering;
        bool takeOutWhileBlowing;
        bool sound;
        bool hairKept;
        bool raisedAfter;
        int laughs;
    };
    const Case cases[] = {
        {"ClickWhileLowering", true, {"Afro1"}, true, false, true, true, true, 0},
        {"EmptyChair", false, {"Afro1"}, false, false, false, true, false, 0},
        {"TakenOutWhileBlowing", true, {"Afro1"}, false, true, true, true, true, 0},
        {"NoAfroParts", true, {}, false, false, true, false, true, 1},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Sounds and laughs are expected per case, so those of earlier cases must not be counted.
        engine::testing::AudioRecorder::Clear();
        Character* c = Client("Client" + std::to_string(n), {4 + 2.0f * float(n), 0, 0}, k.afros);
        ++n;
        if (k.seated) Seat(c);
        hood->ActionClick({});
        if (k.clickWhileLowering) {
            // 0.2 s is inside the 0.5 s descent, so this second click meets a moving hood and
            // sends it back up.
            rt.Step(0.2f);
            hood->ActionClick({});
        }
        rt.Step(0.6f);
        if (k.takeOutWhileBlowing) {
            ASSERT_TRUE(hood->makingAfro);
            CharacterTest::Press(c->GetGameObject());
            // n was already increased above, so the client is put down 2 to the right of where it
            // was made: in the third case it is created at x 8 and dropped at x 10.
            DragTo(c->GetGameObject(), {4 + 2.0f * float(n), 0.5f, 0});
            Release(c->GetGameObject());
        }
        rt.Step(3);
        EXPECT_EQ(OneShots(Custom(CustomSoundType::Shampoo)), k.sound ? 1 : 0);
        EXPECT_EQ(Part(c, "Hair1")->IsActiveSelf(), k.hairKept);
        for (const std::string& a : k.afros) EXPECT_EQ(Part(c, a)->IsActiveSelf(), false);
        EXPECT_EQ(hood->m_IsRaised, k.raisedAfter);
        EXPECT_FALSE(hood->makingAfro);
        EXPECT_EQ(Laughs(), k.laughs);
        // Only the empty chair leaves the hood down. Each case starts with a click meant to lower
        // it, so a hood left low would turn the next case round.
        if (!hood->m_IsRaised) {  // back up for the next case
            hood->ActionClick({});
            rt.Step(1);
        }
        // The chair has to be free again: a client left in it would break the empty-chair case and
        // the next call to Seat. The case that takes its client out while blowing skips this.
        if (chair->m_Character) {
            CharacterTest::Press(c->GetGameObject());
            DragTo(c->GetGameObject(), {4 + 2.0f * float(n), 0.5f, 0});
            Release(c->GetGameObject());
            rt.Step(1);
        }
    }
}

TEST_F(SalonTest, HoodCutShortByLeavingTheFloorWorksAgainOnReturn) {
    Character* c = Client("Client", {4, 0, 0}, {"Afro1"});
    Seat(c);
    hood->ActionClick({});
    // 0.7 s falls after the 0.5 s descent and inside the blowing, the phase that has to be
    // interrupted.
    rt.Step(0.7f);
    ASSERT_TRUE(hood->makingAfro);
    // Switching the floor off deactivates the hood below it in the middle of its run. On return it
    // must be raised and idle, or the next click would be ignored or would move it the wrong way.
    floor->SetActive(false);
    rt.Step(2);
    floor->SetActive(true);
    rt.Frame();
    EXPECT_FALSE(hood->makingAfro);
    EXPECT_TRUE(hood->m_IsRaised);
    hood->ActionClick({});
    EXPECT_FALSE(hood->m_IsRaised);
    // Long enough for a whole new run, about 0.5 s down and then the blowing, which shows that
    // nothing of the interrupted one remains.
    rt.Step(2.5f);
    EXPECT_TRUE(Part(c, "Afro1")->IsActiveSelf());
}

// A sprayer held at the left of a character's head, x 0.5 away.
class SprayTest : public SalonTest {
protected:
    // Builds any of the hand-held props from the same parts. The mask sets which layers its ray
    // may hit, and the particle child's name differs by type, so the caller passes both. It starts
    // at x -6, away from the clients, with emission off so that a press is what turns it on.
    template <class T>
    T* Sprayer(const std::string& name, int mask, const char* particle) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition({-6, 0.5f, 0});
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.2f, 0.4f});
        g->AddComponent<ObjectBottom>();
        g->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        Obj("World/Floor0/" + name + "/" + particle)->AddComponent<ParticleSystem>()->GetEmission().SetEnabled(false);
        T* t = rt.Scene().Add<T>("World/Floor0/" + name, [&](T& s) {
            s.m_CharacterLayer = mask;
            s.m_DontUseGravityOnStart = true;
        });
        rt.Frame();
        return t;
    }
    // Holds g at `at` for `seconds` of frames.
    void HoldAt(GameObject* g, Vector3 at, float seconds) {
        // The screen point is worked out once and reused, since the target stays put. Frames are
        // counted at 60 a second with rounding, so 0.2 s gives 12.
        Vector3 screen = Camera::GetMain()->WorldToScreenPoint(at);
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
            // The held-frame handlers run first and the position is set after them, so wherever
            // they move the prop, the frame runs with it exactly at the target.
            for (InteractableObject* o : g->GetComponents<InteractableObject>()) o->ActionStay(screen);
            g->GetTransform()->SetPosition(at);
            rt.Frame();
        }
    }
    // Gives a point relative to the head with z set to 0, so the prop's depth does not depend on
    // the head's.
    static Vector3 Head(Character* c, float dx, float dy) {
        Vector3 h = c->GetTransform()->Find(Character::kHeadPath)->GetPosition();
        return {h.x + dx, h.y + dy, 0};
    }
};

TEST_F(SprayTest, PerfumeShowsTheExpressionOncePerApproachOrEveryLoop) {
    struct Case {
        const char* name;
        bool loop;
        int laughs;
    };
    int n = 0;
    // The same 3.6 s at one head yields a single laugh without looping and three with it. The
    // clients stand 8 apart, at x -2 and 6, so the second spray is far from the first client.
    for (Case k : {Case{"Once", false, 1}, Case{"Loop", true, 3}}) {
        SCOPED_TRACE(k.name);
        Character* c = Client("Sniffer" + std::to_string(n), {float(n) * 8 - 2, 0, 0}, {});
        auto* p = Sprayer<Parfume>("Perfume" + std::to_string(n), kCharacterMask, "Particle_flow");
        ++n;
        p->m_Loop = k.loop;
        p->m_SprayEmotion = ExpressionType::Laugh;
        engine::testing::AudioRecorder::Clear();
        GameObject* g = p->GetGameObject();
        Press(g);
        EXPECT_TRUE(p->m_Particle->GetEmission().GetEnabled());
        HoldAt(g, Head(c, -0.9f, 0), 3.6f);  // the ray reaches the body within 1
        EXPECT_EQ(Laughs(), k.laughs);
        // Three units away is beyond the ray's reach, so the target must be forgotten while the
        // prop is still held, before any release.
        HoldAt(g, Head(c, -3, 0), 0.2f);
        EXPECT_EQ(p->m_LastTarget.Get(), nullptr);
        Release(g);
        EXPECT_FALSE(p->m_Particle->GetEmission().GetEnabled());
        rt.Step(2);
    }
}

TEST_F(SprayTest, HandDryerMovedToAnotherClientStopsTheFirstBeforeTakingTheNext) {
    Character* a = Client("A", {-2, 0, 0}, {});
    Character* b = Client("B", {1, 0, 0}, {});
    auto* dryer = Sprayer<HairDryerMovable>("Dryer", kPartsMask, "Particle_flow");
    GameObject* g = dryer->GetGameObject();
    Animator* eyesA = a->GetTransform()->Find(Character::kEyesPath)->GetGameObject()->GetComponent<Animator>();
    Animator* eyesB = b->GetTransform()->Find(Character::kEyesPath)->GetGameObject()->GetComponent<Animator>();
    Press(g);
    HoldAt(g, Head(a, -1.5f, 0.3f), 0.2f);
    EXPECT_EQ(dryer->m_LastTarget.Get(), a);
    EXPECT_TRUE(eyesA->GetBool("Close"));
    HoldAt(g, Head(a, -0.5f, 0.3f), 0.1f);  // still a's hair
    EXPECT_EQ(dryer->m_LastTarget.Get(), a);
    // The clients stand 3 apart, so a point 1.5 to the left of b's head is 1.5 to the right of
    // a's, and a ray going right from there meets b.
    Vector3 atB = Head(b, -1.5f, 0.3f);
    g->GetTransform()->SetPosition(atB);
    // Spray is called by hand because HoldAt would run several frames and hide the step in
    // between, where neither client is the target and both have their eyes open.
    dryer->Spray();  // a first hit on b: a stops
    EXPECT_EQ(dryer->m_LastTarget.Get(), nullptr);
    EXPECT_FALSE(eyesA->GetBool("Close"));
    EXPECT_FALSE(eyesB->GetBool("Close"));
    dryer->Spray();
    EXPECT_EQ(dryer->m_LastTarget.Get(), b);
    EXPECT_TRUE(eyesB->GetBool("Close"));
    // Letting go must also open the eyes of the current target, with no further spray to do it.
    Release(g);
    EXPECT_FALSE(eyesB->GetBool("Close"));
}

TEST_F(SprayTest, ColourSprayCreepsOverHairAndBeardOnly) {
    Character* c = Client("Model", {0, 0, 0}, {});
    auto* spray = Sprayer<HairSpray>("Spray", kPartsMask, "Particle_spray");
    spray->m_Color = Color{0, 0, 1, 1};
    SpriteRenderer* hair = Part(c, "Hair1")->GetComponent<SpriteRenderer>();
    SpriteRenderer* beard = c->GetTransform()->Find(std::string(Character::kHeadPath) + "/BeardParent/Beard1")->GetGameObject()->GetComponent<SpriteRenderer>();
    GameObject* g = spray->GetGameObject();
    // Moves the prop before each ChangeColor call, so the ray starts from the new place. 0.5 s
    // makes 30 calls.
    auto aim = [&](Vector3 at, float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
            g->GetTransform()->SetPosition(at);
            spray->ChangeColor();
            rt.Frame();
        }
    };
    Press(g);
    // The ray leaves 0.2 above the prop, so -0.2 aims at head height 0, inside the face box. The
    // later aims of 0.1 and -0.5 give 0.3 and -0.3, the centres of the hair trigger and the beard.
    aim(Head(c, -0.9f, -0.2f), 1);  // at the face: nothing
    EXPECT_EQ(hair->GetColor(), kRed);
    EXPECT_EQ(beard->GetColor(), (Color{1, 1, 1, 1}));
    aim(Head(c, -0.9f, 0.1f), 0.5f);  // ray 0.2 higher: the hair trigger
    Color h = hair->GetColor();
    // Going from red to blue lowers r and raises b; r still being the larger shows that half a
    // second has not reached the midpoint.
    EXPECT_LT(h.r, 1);
    EXPECT_GT(h.b, 0);
    EXPECT_GT(h.r, h.b);  // creeping, not there yet
    aim(Head(c, -0.9f, -0.5f), 1);  // the beard
    EXPECT_LT(beard->GetColor().r, 1);
    Release(g);
    // A new press starts the colour change from zero again, whatever the last one had built up.
    Press(g);
    EXPECT_EQ(spray->m_Delta, 0);
    Release(g);
}

}  // namespace
