/*
 * Builds small scenes of vessels, presses one, carries it over another and holds it there for a
 * set time, then reads the levels, the tilt, the chosen target and the drinker's face. Vessels are
 * made first, a frame runs so they settle into the scene, and only then does Dip start the press.
 * Hold keeps that press going through HoldEveryFrame, which calls ActionStay once per update, so
 * pouring moves with scene time. A press lasts across several Hold calls until the test itself
 * calls ActionUp.
 */
#include "../../world/characters/CharacterFixture.h"

#include "engine/render/MaterialProperties.h"
#include "props/kitchen/FillWaterToGlass.h"
#include "props/kitchen/FillableMouth.h"
#include "props/kitchen/FillableWater.h"
#include "props/kitchen/FillableWaterGlass.h"
#include "props/kitchen/TeaPot.h"
#include "world/characters/HatTrigger.h"

using namespace engine;

namespace {

// The finger's hold, kept still: the held prop's hold call inside each frame's update, as the input manager
// makes it.
class HoldEveryFrame : public MonoBehaviour {
public:
    // Set only for the length of a Hold; null the rest of the time, when Update does nothing.
    Ref<InteractableObject> held;
    // A screen point taken once when the hold begins. It does not follow the prop if the prop
    // tilts or is moved during the hold.
    Vector3 finger{};
    static void Reflect(Reflector<HoldEveryFrame>& r) { r.Base<MonoBehaviour>(); }
    void Update() override {
        if (InteractableObject* v = held.Get()) v->ActionStay(finger);
    }
};

const Color kJuice{1, 0.5f, 0, 1};

// Vessels on the fixture's floor with a "PotWater" child: a material for glasses, a sprite for the others.
class PouringTest : public CharacterTest {
protected:
    // T picks the vessel's behaviour and `level` is its starting fill. The component under test
    // goes on last, so the box and the water child already exist when it joins the scene.
    template <class T>
    T* Vessel(const std::string& name, Vector3 at, float level, bool gives, bool receives) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.8f, 0.8f});
        auto* water = Obj("World/Floor0/" + name + "/PotWater")->AddComponent<SpriteRenderer>();
        // A new material for each vessel, so a colour or "_Alpha" written for one is not read back
        // from another.
        auto m = std::make_shared<Material>();
        MaterialProperties::SetColor(*m, kJuice);
        water->materials = {m};
        return rt.Scene().Add<T>("World/Floor0/" + name, [&](T& v) {
            v.m_CanOrder = false;
            v.m_Value = level;
            v.m_CanGiveWater = gives;
            v.m_CanRecieveWater = receives;
            // Compiled for FillableWater alone, so a T without an m_Full field still builds.
            if constexpr (std::is_same_v<T, FillableWater>) v.m_Full = {0, 0.3f, 0};
        });
    }
    void Hold(InteractableObject* v, float seconds) {
        // Created on the first hold of a test and used again by later ones, so there is one caller
        // of ActionStay however often Hold runs.
        if (!finger) finger = rt.Scene().Add<HoldEveryFrame>("Finger");
        finger->held = v;
        finger->finger = ScreenOf(v->GetGameObject());
        rt.Step(seconds);
        // Stops the ActionStay calls without calling ActionUp. The vessel stays pressed, which is
        // why two Hold calls in a row continue the same pour.
        finger->held = nullptr;
    }
    // Pressed where it stands, then carried to `at` so the overlap begins while it is held.
    void Dip(InteractableObject* v, Vector3 at) {
        v->ActionDown(ScreenOf(v->GetGameObject()));
        v->GetTransform()->SetPosition(at);
    }
    // Turns the 0 to 360 angle into a signed one, so 330 reads as -30 and 359.8 as -0.2. Without
    // this, a check for "near 0" would fail on a tiny negative tilt.
    static float Tilt(InteractableObject* v) {
        float z = v->GetTransform()->GetLocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    static float Alpha(FillWaterToGlass* v) { return MaterialProperties::GetFloat(*v->m_Material, "_Alpha"); }
    HoldEveryFrame* finger = nullptr;
};

TEST_F(PouringTest, FullJugFillsTheGlassInASecondThenStopsUntilMovedAwayAndBack) {
    auto* glass = Vessel<FillableWaterGlass>("Glass", {2, 1, 0}, 0, false, true);
    auto* jug = Vessel<FillableWater>("Jug", {6, 1, 0}, 1, true, false);
    rt.Frame();
    Dip(jug, {2.2f, 1.2f, 0});
    // Long enough for the tilt to reach its 30 degrees, short enough that the jug still has water
    // and its sound source is still set.
    Hold(jug, 0.25f);
    ASSERT_EQ(jug->m_Glass.Get(), glass);
    EXPECT_TRUE(jug->m_Source.Get());
    EXPECT_NEAR(Tilt(jug), 30, 0.5f);  // the glass stands left of the jug
    // With the first 0.25 this makes 1.05 seconds of pouring, just past the second that a whole
    // glass takes.
    Hold(jug, 0.8f);
    EXPECT_FLOAT_EQ(glass->m_Value, 1);
    EXPECT_FLOAT_EQ(jug->m_Value, 0);
    EXPECT_FLOAT_EQ(Alpha(glass), 1);
    EXPECT_EQ(glass->m_Material->colours.size() > 0, true);
    EXPECT_FALSE(jug->m_Source.Get());
    Hold(jug, 1);
    EXPECT_NEAR(Tilt(jug), 0, 0.5f);
    EXPECT_TRUE(jug->m_Distance);  // no new tilt while they stay together
    EXPECT_NEAR(jug->GetTransform()->Find("PotWater")->GetLocalPosition().y, 0, 1e-4);

    // Both levels are put back by hand so that a second pour has something to move once the
    // vessels meet again.
    glass->m_Value = 0;
    jug->m_Value = 1;
    jug->GetTransform()->SetPosition({6, 1, 0});  // parted
    // The hold goes on while they are apart: the target and m_Distance are expected to clear
    // within the same press, without a release.
    Hold(jug, 0.1f);
    EXPECT_FALSE(jug->m_Glass.Get());
    EXPECT_FALSE(jug->m_Distance);
    jug->GetTransform()->SetPosition({2.2f, 1.2f, 0});
    Hold(jug, 0.1f);
    EXPECT_TRUE(jug->m_Source.Get());
    EXPECT_GT(glass->m_Value, 0);
    // Released after about a tenth of a second of pouring, so the jug is far from empty and it is
    // the release that must end the sound.
    jug->ActionUp({});
    EXPECT_FALSE(jug->m_Source.Get());
}

TEST_F(PouringTest, PoursOnlyWithinHalfAUnitOfThePointJustAboveTheVessel) {
    struct Case {
        float dx, dy;
        bool pours;
    };
    int n = 0;
    // In all four cases the 0.8 wide boxes overlap, so m_Glass is set each time and the distance
    // alone decides the pour. The lengths are about 0.32, 0.48, 0.52 and 0.55, which puts the
    // limit of 0.5 between the second and the third.
    for (Case c : {Case{0.3f, 0.1f, true}, Case{0.48f, 0, true}, Case{0.52f, 0, false}, Case{0, 0.55f, false}}) {
        SCOPED_TRACE(n);
        // Each pair has its own stretch of floor: glasses at x -10, -4, 2 and 8, with the jug 3 to
        // the right, so no vessel touches another before Dip.
        auto* glass = Vessel<FillableWaterGlass>("Glass" + std::to_string(n), {float(n) * 6 - 10, 1, 0}, 0, false, true);
        auto* jug = Vessel<FillableWater>("Jug" + std::to_string(n), {float(n) * 6 - 7, 1, 0}, 1, true, false);
        ++n;
        rt.Frame();
        Vector3 g = glass->GetTransform()->GetPosition();
        // For the second case the jug goes to g.y - 0.1, so the point 0.1 above it is level with
        // the glass and the distance is exactly dx, 0.48.
        Dip(jug, {g.x + c.dx, g.y - 0.1f + c.dy, 0});  // measured from 0.1 above the jug
        Hold(jug, 0.2f);
        ASSERT_EQ(jug->m_Glass.Get(), glass);
        EXPECT_EQ(glass->m_Value > 0, c.pours);
        jug->ActionUp({});
    }
}

TEST_F(PouringTest, AVesselThatGivesNothingTargetsOnlyAMouth) {
    auto* cup = Vessel<FillWaterToGlass>("Cup", {6, 1, 0}, 1, false, false);
    auto* glass = Vessel<FillableWaterGlass>("Glass", {2, 1, 0}, 0, false, true);
    // The mouth is two components on one object: this one is what the cup stores in m_Glass, the
    // FillableMouth added below marks it as a mouth.
    auto* mouthGo = Vessel<FillWaterToGlass>("Mouth", {-2, 1, 0}, 0, false, true);
    rt.Scene().Add<FillableMouth>("World/Floor0/Mouth", [](FillableMouth& m) {
        m.m_CanOrder = false;
        m.m_IsMouth = true;
    });
    rt.Frame();
    Dip(cup, {2.2f, 1.2f, 0});
    Hold(cup, 1.5f);  // past the re-check too
    EXPECT_FALSE(cup->m_Glass.Get());
    EXPECT_FLOAT_EQ(glass->m_Value, 0);
    // Moved on without a release, so the refused glass must not keep the cup from finding the
    // mouth in the same press.
    cup->GetTransform()->SetPosition({-1.8f, 1.2f, 0});
    Hold(cup, 0.2f);
    EXPECT_EQ(cup->m_Glass.Get(), mouthGo);
    EXPECT_TRUE(cup->m_Distance);
    cup->ActionUp({});
}

TEST_F(PouringTest, TeapotFillsThePotUnderItsSpoutInItsColourAndNeverEmpties) {
    auto* pot = Vessel<FillableWater>("Pot", {2, 0.3f, 0}, 0, false, true);
    // Layer 9 is the bit set in the teapot's m_MaskWater below (1 << 9). The two must agree for
    // the pot to be found under the spout.
    pot->GetGameObject()->SetLayer(9);
    GameObject* g = Obj("World/Floor0/TeaPot");
    g->GetTransform()->SetPosition({2, 0.9f, 0});
    g->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
    g->AddComponent<ObjectBottom>();
    auto* stream = Obj("World/Floor0/TeaPot/Particle")->AddComponent<ParticleSystem>();
    auto* tea = rt.Scene().Add<TeaPot>("World/Floor0/TeaPot", [](TeaPot& t) {
        t.m_Color = Color{0.5f, 0.25f, 0, 1};
        t.m_MaskWater = 1 << 9;
        // Gravity is off so the teapot stays at y 0.9, above the pot at y 0.3, while frames run.
        t.m_DontUseGravityOnStart = true;
        t.m_UseGravity = false;
    });
    rt.Frame();
    EXPECT_FALSE(stream->GetEmission().GetEnabled());
    tea->ActionDown(ScreenOf(g));
    EXPECT_TRUE(stream->GetEmission().GetEnabled());
    Hold(tea, 0.5f);
    // Half a second gives about half a pot, a rate of one pot per second.
    EXPECT_NEAR(pot->m_Value, 0.5f, 0.05f);
    EXPECT_NEAR(Tilt(tea), 36, 0.5f);
    EXPECT_EQ(pot->GetTransform()->Find("PotWater")->GetGameObject()->GetComponent<SpriteRenderer>()->GetColor(),
              (Color{0.5f, 0.25f, 0, 1}));
    // 1.5 seconds in all would come to 1.5 at that rate; the level has to stop at exactly 1.
    Hold(tea, 1);
    EXPECT_FLOAT_EQ(pot->m_Value, 1);
    tea->ActionUp({});
    EXPECT_FALSE(stream->GetEmission().GetEnabled());
    // The tilt is undone over time after the release, so it is read only after a wait.
    rt.Step(0.3f);
    EXPECT_NEAR(Tilt(tea), 0, 0.5f);
}

TEST_F(PouringTest, PouringIntoAMouthShowsTheDrinkingFaceUntilTheCupIsTakenAway) {
    Character* c = AddCharacter("Drinker", {-4, 0, 0});
    const std::string head = "World/Floor0/Drinker/Body1/Spine1/Spine2/Spine3/Head 1/HatTrigger";
    auto* mouth = rt.Scene().Add<FillWaterToGlass>(head, [](FillWaterToGlass& v) {
        v.m_CanOrder = false;
        v.m_CanRecieveWater = true;
    });
    rt.Scene().Add<FillableMouth>(head, [](FillableMouth& m) {
        m.m_CanOrder = false;
        m.m_IsMouth = true;
    });
    auto* cup = Vessel<FillWaterToGlass>("Cup", {6, 1, 0}, 1, false, false);
    rt.Frame();
    Vector3 at = mouth->GetTransform()->GetPosition();
    // The point 0.1 above the cup lands 0.1 right of the mouth and 0.05 above it, well inside the
    // half unit that pouring needs.
    Dip(cup, {at.x + 0.1f, at.y - 0.05f, 0});
    Hold(cup, 0.2f);
    ASSERT_EQ(cup->m_Glass.Get(), mouth);
    EXPECT_EQ(c->m_CurrentEmotion, ExpressionType::Drink);
    Hold(cup, 1.0f);  // the cup empties into the mouth, which never fills: the next pour is drunk too
    EXPECT_FLOAT_EQ(cup->m_Value, 0.0f);
    EXPECT_FLOAT_EQ(mouth->m_Value, 0.0f);
    cup->ActionUp({});
    EXPECT_EQ(c->m_CurrentEmotion, ExpressionType::Neutral);
}

TEST_F(PouringTest, ADrinkTakesTheSootherOutAndShowsTheDrinkingFace) {
    Character* c = AddCharacter("Drinker", {-4, 0, 0});
    // Relative to the floor here, because AddReceiver takes the floor and the rest of the path
    // separately.
    const std::string head = "Drinker/Body1/Spine1/Spine2/Spine3/Head 1/HatTrigger";
    auto* soothe = AddReceiver<HatTrigger>("World/Floor0", head + "/SootherTrigger", {0, -0.2f, 0}, {MountType::Mouth});
    auto* mouth = rt.Scene().Add<FillableMouth>("World/Floor0/" + head, [](FillableMouth& m) {
        m.m_CanOrder = false;
        m.m_IsMouth = true;
    });
    MountRefactor* soother = AddMount("Soother", {2, 1, 0}, MountType::Mouth);
    rt.Frame();
    // Nothing in the test assigns m_MouthTrigger: the mouth has to have found the soother's
    // receiver by itself.
    ASSERT_EQ(mouth->m_MouthTrigger.Get(), soothe);
    GameObject* g = soother->GetGameObject();
    Press(g);
    DragTo(g, soothe->GetTransform()->GetPosition());
    rt.Step(0.7f);
    Release(g);
    rt.Frame();
    ASSERT_TRUE(soother->m_IsMounted);

    // Called directly, with no vessel involved, to show that the start of a pour alone unmounts
    // the soother and changes the face.
    mouth->StartPour();
    EXPECT_FALSE(soother->m_IsMounted);
    EXPECT_EQ(soothe->m_MountedObject.Get(), nullptr);
    EXPECT_NE(g->GetTransform()->GetParent(), soothe->GetTransform());
    EXPECT_EQ(c->m_CurrentEmotion, ExpressionType::Drink);
    mouth->EndPour();
    EXPECT_EQ(c->m_CurrentEmotion, ExpressionType::Neutral);
    // Read beforehand, so the check holds whatever level a mouth starts with.
    float level = mouth->m_Value;
    mouth->SetWaterLevel(0.5f);
    EXPECT_FLOAT_EQ(mouth->m_Value, level);  // a mouth never fills
}

}  // namespace
