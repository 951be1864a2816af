/*
 * Tests the drink machines (water dispenser, drink slot, coffee machine, run button, food machine)
 * on objects assembled in code, then loads shipped templates and broken scenes. The helpers of
 * DrinksTest build a machine, a touch action starts its run, and time is stepped by hand so that
 * levels, streams and flags can be read mid-run. The cut tests start a run, switch the floor off
 * and on, and check that the machine works again.
 */
#include "../../world/characters/CharacterFixture.h"

#include "tests/props/PropSceneRules.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/RegisterRenderComponents.h"
#include "props/RegisterPropsComponents.h"
#include "props/kitchen/FillableWater.h"
#include "props/kitchen/FillableWaterGlass.h"
#include "props/service/CoffeMashine.h"
#include "props/service/DrinkBoxGroup.h"
#include "props/service/DrinksMashineButton.h"
#include "props/service/WaterDispenser.h"
#include "props/service/WaterMashineSnapperHolder.h"
#include "props/service/WendingResuply.h"
#include "world/characters/LiquidContainer.h"
#include "world/core/GravityObject.h"
#include "world/tweens/TweenLocalPosition.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <ostream>

using namespace engine;

namespace {

// The dispenser's mask is 1 << 9 = 512, so a vessel must be put on this layer to be found under
// the tap.
constexpr int kVesselLayer = 9;
const Color kWater{0.6f, 0.85f, 1, 1};

// The base members are made public because the Cut builders further down are plain lambdas that
// get at them through a DrinksTest reference.
class DrinksTest : public CharacterTest {
public:
    using CharacterTest::Obj;
    using CharacterTest::rt;

    // A "PotWater" child with its own material, as the vessels' fills need.
    void Water(const std::string& path) {
        auto* s = Obj(path + "/PotWater")->AddComponent<SpriteRenderer>();
        s->materials = {std::make_shared<Material>()};
    }

    // The dispenser at (0, 1): its stream at the tap, a hidden cup that slides in 0.3 s from the right to
    // under the tap.
    WaterDispenser* AddDispenser() {
        GameObject* d = Obj("World/Floor0/Dispenser");
        d->GetTransform()->SetPosition({0, 1, 0});
        d->AddComponent<BoxCollider2D>()->SetSize({1, 2});
        stream = Obj("World/Floor0/Dispenser/Particle")->AddComponent<ParticleSystem>();
        stream->GetTransform()->SetLocalPosition({0, 0.8f, 0});
        // This cup is the hidden model that served cups are copied from, so whatever is set on it
        // here is what each served cup starts with.
        GameObject* cup = rt.Scene().Inactive("World/Floor0/Dispenser/GlassReference");
        cup->GetTransform()->SetLocalPosition({1, 0.2f, 0});
        cup->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.4f});
        cup->AddComponent<ObjectBottom>();
        auto* body = cup->AddComponent<GravityObject>();
        // Served cups start locked; the dispenser turns dragging on once a cup is full or its fill
        // has been cut.
        body->m_CanDrag = false;
        body->m_UseGravity = false;
        body->m_CanOrder = false;
        cup->AddComponent<FillableWaterGlass>()->m_CanOrder = false;
        Water("World/Floor0/Dispenser/GlassReference");
        auto* slide = cup->AddComponent<TweenLocalPosition>();
        slide->from = {1, 0.2f, 0};
        slide->to = {0, 0.2f, -0.1f};
        slide->duration = 0.3f;
        return rt.Scene().AddTo<WaterDispenser>(d, [](WaterDispenser& w) {
            w.m_CanOrder = false;
            w.m_Color = kWater;
            w.m_MaskWater = 1 << kVesselLayer;
        });
    }
    // The served cups: the dispenser's children that are not its parts.
    std::vector<FillableWaterGlass*> Cups(WaterDispenser* d) {
        std::vector<FillableWaterGlass*> cups;
        // The model cup can turn up in this search too, so it is dropped by name. A cup that has
        // been touched hangs under the floor and is no longer listed, so take its pointer before
        // pressing it.
        for (FillableWaterGlass* g : d->GetComponentsInChildren<FillableWaterGlass>())
            if (g->GetGameObject()->GetName() != WaterDispenser::kCupPath) cups.push_back(g);
        return cups;
    }
    // Tells whether the stream emits new particles, not whether some are still in the air.
    // AddDispenser must have run first, since it sets stream.
    bool Streaming() { return stream->GetEmission().GetEnabled(); }

    // A slot of a machine (its animator on the grandparent) with three drinks above a tray at y 0.5; the
    // drinks' colliders are off until they fall.
    DrinkBoxGroup* AddSlot() {
        GameObject* m = Obj("World/Floor0/Machine");
        m->GetTransform()->SetPosition({4, 0, 0});
        m->AddComponent<Animator>()->controller.parameters = {
            fixture::Param("Give", AnimatorControllerParameterType::Trigger)};
        GameObject* slot = Obj("World/Floor0/Machine/Slots/Slot");
        slot->GetTransform()->SetPosition({4, 3, 0});
        slot->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.6f});
        Obj("World/Floor0/Machine/Tray")->GetTransform()->SetPosition({4, 0.5f, 0});
        std::vector<Ref<GameObject>> drinks;
        for (int i = 0; i < 3; ++i) {
            GameObject* d = Obj("World/Floor0/Machine/Slots/Slot/Drink" + std::to_string(i));
            // The drinks stand 0.1 apart in depth, so a test can tell when the next one has moved
            // up.
            d->GetTransform()->SetPosition({4, 3, 0.1f * float(i)});
            d->AddComponent<BoxCollider2D>()->SetEnabled(false);
            d->AddComponent<ObjectBottom>();
            auto* g = d->AddComponent<GravityObject>();
            g->m_CanOrder = false;
            drinks.emplace_back(d);
        }
        return rt.Scene().AddTo<DrinkBoxGroup>(slot, [&](DrinkBoxGroup& s) {
            s.m_CanOrder = false;
            s.m_Drinks = drinks;
            s.m_DropTarget = Obj("World/Floor0/Machine/Tray")->GetTransform();
            s.m_Sound = CustomSoundType::Vending;
        });
    }

    // Leaves the floor and comes back, as a lift ride there and back does.
    void LeaveAndReturn() {
        // Deactivating the floor takes every prop under it out of play in the middle of whatever
        // it was doing; the extra frame at the end lets the props react to being shown again
        // before a test looks at them.
        floor->SetActive(false);
        rt.Step(2);
        floor->SetActive(true);
        rt.Frame();
    }

    ParticleSystem* stream = nullptr;
};

TEST_F(DrinksTest, ATapServesACupThatSlidesUnderTheTapAndFillsOver101Frames) {
    WaterDispenser* d = AddDispenser();
    rt.Frame();
    EXPECT_FALSE(Streaming());
    d->ActionClick({});
    rt.Frame();
    ASSERT_EQ(Cups(d).size(), 1u);
    FillableWaterGlass* cup = Cups(d)[0];
    GravityObject* body = cup->GetComponent<GravityObject>();
    rt.Step(0.35f);  // the slide
    EXPECT_NEAR(cup->GetTransform()->GetLocalPosition().x, 0, 1e-4);
    // Bounded at 60 frames so that a stream that never starts fails the checks below instead of
    // hanging the test.
    for (int i = 0; i < 60 && !Streaming(); ++i) rt.Frame();  // the wait before the water
    // The stream runs while the level rises 0.01 a frame: 101 steps from 0.01 to the full cup.
    int frames = 0;
    while (Streaming() && frames < 200) {
        ++frames;
        // Frame 1 shows 0.01 and frame 100 shows 1.00; on frame 101 the 1.01 is capped at 1, which
        // is why the fill takes one step more than 100.
        EXPECT_NEAR(cup->m_Value, std::min(1.0f, 0.01f * float(frames)), 1e-4);
        EXPECT_FALSE(body->m_CanDrag);
        rt.Frame();
    }
    EXPECT_EQ(frames, WaterDispenser::kFillFrames);
    EXPECT_TRUE(body->m_CanDrag);
    EXPECT_FLOAT_EQ(cup->m_Value, 1);
    EXPECT_FLOAT_EQ(MaterialProperties::GetFloat(*cup->m_Material, "_Alpha"), 1);  // the glass's own fill
    EXPECT_EQ(MaterialProperties::GetColor(*cup->m_Material), kWater);
    EXPECT_EQ(stream->GetMain().GetStartColor(), kWater);
    EXPECT_FALSE(Streaming());

    // A touch before it is full only takes the cup out of the dispenser.
    // A touch before it is full only takes the cup out of the dispenser; mid-slide it keeps its path.
    d->ActionClick({});
    rt.Step(0.15f);
    // Index 1 is the newly served cup, as the first one was never touched and still hangs under
    // the dispenser. It is halfway through its 0.3 s slide here.
    FillableWaterGlass* second = Cups(d)[1];
    Press(second->GetGameObject());
    EXPECT_EQ(second->GetTransform()->GetParent(), floor->GetTransform());
    EXPECT_FALSE(second->GetComponent<GravityObject>()->m_CanDrag);
    Release(second->GetGameObject());
    // Time enough for the rest of the slide, the wait and the whole fill, although the cup is no
    // longer a child of the dispenser.
    rt.Step(3);
    EXPECT_NEAR(second->GetTransform()->GetPosition().x, 0, 1e-4);
    EXPECT_FLOAT_EQ(second->m_Value, 1);
    EXPECT_TRUE(second->GetComponent<GravityObject>()->m_CanDrag);
}

TEST_F(DrinksTest, APotUnderTheTapFillsThroughItsOwnLevelAndTheStreamEnds) {
    WaterDispenser* d = AddDispenser();
    // A sprite-water pot: no glass fill, no gravity.
    GameObject* g = Obj("World/Floor0/Pot");
    g->SetLayer(kVesselLayer);
    // At y 1.5 the pot stands below the tap at 1 + 0.8 = 1.8, and its layer matches the
    // dispenser's mask, so the stream fills it.
    g->GetTransform()->SetPosition({0, 1.5f, 0});
    g->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.4f});
    Obj("World/Floor0/Pot/PotWater")->AddComponent<SpriteRenderer>();
    auto* pot = rt.Scene().AddTo<FillableWater>(g, [](FillableWater& w) {
        w.m_CanOrder = false;
        w.m_Full = {0, 0.3f, 0};
    });
    rt.Frame();
    d->ActionClick({});
    rt.Step(0.5f);
    EXPECT_TRUE(Streaming());
    EXPECT_GT(pot->m_Value, 0);
    rt.Step(3);
    EXPECT_FLOAT_EQ(pot->m_Value, 1);
    EXPECT_NEAR(g->GetTransform()->Find("PotWater")->GetLocalPosition().y, 0.3f, 1e-4);
    EXPECT_EQ(g->GetTransform()->Find("PotWater")->GetGameObject()->GetComponent<SpriteRenderer>()->GetColor(), kWater);
    ASSERT_EQ(Cups(d).size(), 1u);  // the cup is served as well
    EXPECT_FLOAT_EQ(Cups(d)[0]->m_Value, 1);
    EXPECT_FALSE(Streaming());
    EXPECT_FALSE(rt.HasLog("", LogSeverity::Error)) << rt.LogText();
}

TEST_F(DrinksTest, ASlotDropsItsThreeDrinksOneATouchAndTheFourthTouchDoesNothing) {
    DrinkBoxGroup* slot = AddSlot();
    rt.Frame();
    // Raw pointers in drop order are kept apart from the slot's own list, so each check knows
    // which drink a touch should have released.
    std::vector<GameObject*> drinks;
    for (auto& r : slot->m_Drinks) drinks.push_back(r.Get());
    Vector3 front = slot->v1;
    for (int touch = 0; touch < 4; ++touch) {
        SCOPED_TRACE(touch);
        // Cleared each round, so the sound count below belongs to this touch alone.
        engine::testing::AudioRecorder::Clear();
        slot->ActionDown({});
        slot->ActionDown({});  // a second finger during the drop is ignored
        EXPECT_EQ(OneShots(Custom(CustomSoundType::Vending)), touch < 3 ? 1 : 0);
        rt.Step(0.45f);
        // Gives 2, 1, 0 and 0 for touches 0 to 3: the count goes down once per drink and stays at
        // zero on the empty slot.
        EXPECT_EQ(slot->m_drinksRemain, std::max(0, 2 - touch));
        rt.Step(0.35f);
        if (touch < 3) {
            GameObject* out = drinks[size_t(touch)];
            Vector3 p = out->GetTransform()->GetPosition();
            EXPECT_NEAR(p.x, 4, 0.15f + 1e-4);
            EXPECT_GE(p.y, 0.5f - 1e-4);
            EXPECT_TRUE(out->GetComponent<BoxCollider2D>()->IsEnabled());
        }
        // After the third drink there is nothing left to move up, so these checks stop at touch 1;
        // m_CanCreate is then expected to stay false, as checked after the loop.
        if (touch < 2) {
            EXPECT_TRUE(slot->m_CanCreate);
            EXPECT_NEAR(drinks[size_t(touch) + 1]->GetTransform()->GetPosition().z, front.z, 1e-4);
        }
    }
    EXPECT_FALSE(slot->m_CanCreate);
    EXPECT_EQ(slot->m_drinksRemain, 0);

    // A landed drink lies on its side until first touched, then stands up as a free prop of the floor.
    GameObject* first = drinks[0];
    // Lying is -90 degrees, read back as 270.
    EXPECT_NEAR(first->GetTransform()->GetLocalEulerAngles().z, 270, 0.5f);
    Press(first);
    EXPECT_EQ(first->GetTransform()->GetParent(), floor->GetTransform());
    Release(first);
    rt.Step(2);
    EXPECT_NEAR(first->GetTransform()->GetLocalEulerAngles().z, 0, 0.5f);
    // The slot hears of the first touch through a Down event on the drink. It has to be gone
    // afterwards, or later touches would run it again.
    EXPECT_FALSE(first->GetComponent<GravityObject>()->IsKeyExists(ActionType::Down, slot->GetGameObject()));
}

TEST_F(DrinksTest, ACupUnderTheSpoutFillsWhileItStaysAndTheBodyOnlyRunsTheStream) {
    GameObject* m = Obj("World/Floor0/Coffee");
    m->GetTransform()->SetPosition({-4, 1, 0});
    m->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* spout = Obj("World/Floor0/Coffee/Spout")->AddComponent<ParticleSystem>();
    // The cup is later checked for this colour, so the fill has to take it from the stream.
    spout->GetMain().SetStartColor(Color{0.4f, 0.2f, 0, 1});
    GameObject* place = Obj("World/Floor0/Coffee/Place");
    place->GetTransform()->SetPosition({-4, 0.5f, 0});
    auto* area = place->AddComponent<BoxCollider2D>();
    area->SetSize({0.6f, 0.6f});
    area->SetIsTrigger(true);
    auto* holder = rt.Scene().AddTo<WaterMashineSnapperHolder>(place, [&](WaterMashineSnapperHolder& h) {
        h.m_CanOrder = false;
        h.m_SnapTags = {"CoffeeCup"};
        h.m_Particle = spout;
        h.m_FillSound = CustomSoundType::Coffee;
    });
    auto* body = rt.Scene().AddTo<CoffeMashine>(m, [&](CoffeMashine& c) {
        c.m_CanOrder = false;
        c.m_Coffe = holder;
    });
    GameObject* cupGo = Obj("World/Floor0/CoffeeCup");
    cupGo->SetTag("CoffeeCup");
    cupGo->GetTransform()->SetPosition({0, 0.5f, 0});
    cupGo->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
    cupGo->AddComponent<ObjectBottom>();
    cupGo->AddComponent<GravityObject>()->m_UseGravity = false;
    auto* snapper = cupGo->AddComponent<Snapper>();
    Water("World/Floor0/CoffeeCup");
    auto* cup = cupGo->AddComponent<LiquidContainer>();
    rt.Frame();
    EXPECT_FALSE(spout->GetEmission().GetEnabled());
    // Counts Play events only; a sound fired as a one-shot would not be seen here.
    auto pours = [] { return engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Custom" + std::to_string(int(CustomSoundType::Coffee))); };

    // The body: 1.5 s of stream, nothing filled.
    body->ActionDown({});
    EXPECT_TRUE(spout->GetEmission().GetEnabled());
    EXPECT_EQ(pours(), 1);
    // Reading at 1.45 s and again at 1.55 s brackets the 1.5 s run from both sides.
    rt.Step(1.45f);
    EXPECT_TRUE(spout->GetEmission().GetEnabled());
    rt.Step(0.1f);
    EXPECT_FALSE(spout->GetEmission().GetEnabled());
    body->ActionUp({});

    // A cup dropped on the place snaps upright under the spout and fills in the drink's colour.
    cupGo->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    Press(cupGo);
    DragTo(cupGo, {-4, 0.5f, 0});
    Release(cupGo);
    rt.Step(0.35f);
    ASSERT_EQ(holder->m_SnapObject.Get(), snapper);
    // The cup was tilted by 30 degrees before the drop, so standing at 0 shows that the snap
    // turned it.
    EXPECT_NEAR(cupGo->GetTransform()->GetLocalEulerAngles().z, 0, 0.5f);
    EXPECT_TRUE(spout->GetEmission().GetEnabled());
    rt.Frames(30);
    float half = cup->m_Value;
    EXPECT_GT(half, 0.2f);
    EXPECT_EQ(MaterialProperties::GetColor(*cup->m_Material), (Color{0.4f, 0.2f, 0, 1}));
    // Taken half-way: it keeps its level, stream and sound stop on the same frame.
    Press(cupGo);
    rt.Frame();
    EXPECT_FALSE(spout->GetEmission().GetEnabled());
    // The tolerance of 0.011 leaves room for one more step of 0.01 on the frame of the grab, and
    // the same bound 2 s later shows that the fill really stopped.
    EXPECT_NEAR(cup->m_Value, half, 0.011f);
    rt.Step(2);
    EXPECT_NEAR(cup->m_Value, half, 0.011f);
    Release(cupGo);
}

// A busy run (a cup filling at the dispenser, a drop under way, a pour, the run button) cut by leaving the
// floor leaves its prop working and its stream off once the floor is back.
struct Cut {
    const char* name;
    // Creates the machine and fills in two functions: the first starts the run, the second checks
    // the machine after the return. Both run later, so they keep their pointers to the machine by
    // value.
    std::function<void(DrinksTest&, std::function<void()>&, std::function<void()>&)> build;
};
void PrintTo(const Cut& c, std::ostream* os) { *os << c.name; }

class BusyRunCut : public DrinksTest, public ::testing::WithParamInterface<Cut> {};

TEST_P(BusyRunCut, WorksAgainAfterTheFloorIsBack) {
    std::function<void()> start, checkWorks;
    // Building comes before the frame, so the components have had a frame to start by the time
    // start() touches them.
    GetParam().build(*this, start, checkWorks);
    rt.Frame();
    start();
    // Lets the run get 0.2 s further, so the floor goes away in the middle of it and not at its
    // first moment.
    rt.Step(0.2f);
    LeaveAndReturn();
    checkWorks();
}

INSTANTIATE_TEST_SUITE_P(
    Drinks, BusyRunCut,
    ::testing::Values(
        Cut{"DispenserCup",
            [](DrinksTest& t, std::function<void()>& start, std::function<void()>& works) {
                WaterDispenser* d = t.AddDispenser();
                start = [&t, d] {
                    d->ActionClick({});
                    t.rt.Step(0.6f);  // slid in, waiting for the water
                    // A failed ASSERT inside a lambda only leaves the lambda; the test body goes
                    // on with the cut and the checks.
                    ASSERT_EQ(t.Cups(d).size(), 1u);
                    t.rt.Step(0.3f);
                    ASSERT_TRUE(t.Streaming());
                };
                works = [&t, d] {
                    EXPECT_FALSE(t.Streaming());
                    FillableWaterGlass* cut = t.Cups(d)[0];
                    // A cup whose fill was cut must still be unlocked, or it could not be dragged
                    // away from the tap.
                    EXPECT_TRUE(cut->GetComponent<GravityObject>()->m_CanDrag);
                    d->ActionClick({});
                    t.rt.Step(3);
                    ASSERT_EQ(t.Cups(d).size(), 2u);
                    EXPECT_FLOAT_EQ(t.Cups(d)[1]->m_Value, 1);
                    EXPECT_FALSE(t.Streaming());
                };
            }},
        Cut{"DrinkDrop",
            [](DrinksTest& t, std::function<void()>& start, std::function<void()>& works) {
                DrinkBoxGroup* s = t.AddSlot();
                start = [s] {
                    s->ActionDown({});
                    ASSERT_FALSE(s->m_CanCreate);
                };
                works = [&t, s] {
                    EXPECT_TRUE(s->m_CanCreate);
                    // A drop cut before it finished does not count: the slot is back at 3, and one
                    // new touch brings it to 2.
                    EXPECT_EQ(s->m_drinksRemain, 3);
                    s->ActionDown({});
                    t.rt.Step(1);
                    EXPECT_EQ(s->m_drinksRemain, 2);
                    EXPECT_TRUE(s->m_CanCreate);
                };
            }},
        Cut{"RunButton",
            [](DrinksTest& t, std::function<void()>& start, std::function<void()>& works) {
                GameObject* b = t.Obj("World/Floor0/RunButton");
                auto* p = t.Obj("World/Floor0/RunButton/Lights")->AddComponent<ParticleSystem>();
                auto* button = t.rt.Scene().AddTo<DrinksMashineButton>(b, [p](DrinksMashineButton& d) {
                    d.m_CanOrder = false;
                    d.m_Particle = p;
                    d.m_SoundRun = CustomSoundType::Vending;
                });
                start = [button, p] {
                    button->ActionClick({});
                    ASSERT_TRUE(p->GetEmission().GetEnabled());
                };
                works = [&t, button, p] {
                    // The particles are off after the return even though the cut run never reached
                    // its own end; the new run is then over within 1.1 s.
                    EXPECT_FALSE(p->GetEmission().GetEnabled());
                    button->ActionClick({});
                    EXPECT_TRUE(p->GetEmission().GetEnabled());
                    t.rt.Step(1.1f);
                    EXPECT_FALSE(p->GetEmission().GetEnabled());
                };
            }}),
    [](const ::testing::TestParamInfo<Cut>& i) { return std::string(i.param.name); });

TEST_F(DrinksTest, AnEmptiedFoodMachineShowsAFullStockWhenShownAgainAndAPartlyEmptiedOneIsKept) {
    GameObject* m = Obj("World/Floor0/FoodMachine");
    // Foods is what the machine shows and Stock, hidden, is the full set it can be copied from, so
    // both get the same shelves and items.
    for (const char* p : {"Foods/Shelf0/Chips", "Foods/Shelf1/Bar", "Stock/Shelf0/Chips", "Stock/Shelf1/Bar"})
        Obj(std::string("World/Floor0/FoodMachine/") + p)->GetTransform()->SetLocalPosition({0.5f, 0.25f, 0});
    GameObject* stock = Obj("World/Floor0/FoodMachine/Stock");
    // Stock sits at y 1 and Foods does not, so the position checked at the end tells the copy from
    // the old set.
    stock->GetTransform()->SetLocalPosition({0, 1, 0});
    stock->SetActive(false);
    rt.Scene().AddTo<WendingResuply>(m, [&](WendingResuply& w) { w.m_InnerReff = stock->GetTransform(); });
    rt.Frame();
    Transform* foods = m->GetTransform()->Find("Foods");
    Destroy(foods->Find("Shelf0/Chips")->GetGameObject());
    rt.Frame();
    // Hiding and showing the machine is what makes it look at what is left; the destroyed item
    // gets a frame first to be really gone.
    m->SetActive(false);
    m->SetActive(true);
    EXPECT_EQ(m->GetTransform()->Find("Foods"), foods);  // one item left: kept as it is

    Destroy(foods->Find("Shelf1/Bar")->GetGameObject());
    rt.Frame();
    m->SetActive(false);
    m->SetActive(true);
    rt.Frame();
    Transform* full = m->GetTransform()->Find("Foods");
    ASSERT_NE(full, nullptr);
    // Only the addresses are compared: foods may already be destroyed and is not read through.
    EXPECT_NE(full, foods);
    // The copy comes from an inactive object, so it has to be switched on separately.
    EXPECT_TRUE(full->GetGameObject()->IsActiveInHierarchy());
    EXPECT_NE(full->Find("Shelf0/Chips"), nullptr);
    EXPECT_NE(full->Find("Shelf1/Bar"), nullptr);
    EXPECT_EQ(full->GetLocalPosition(), (Vector3{0, 1, 0}));
}

TEST(DrinkTemplates, EveryMachineLoadsCleanAndInstantiates) {
    prop_rules::ExpectTemplatesLoadClean("Service", true);
}

// Load rules: a machine missing a part it needs is a load error naming the file and the object.
using prop_rules::Rule;

class DrinkSceneRules : public ::testing::TestWithParam<Rule> {};

TEST_P(DrinkSceneRules, AMissingPartIsALoadErrorWithThePath) {
    // These siblings are added to every case, so the refs to Cafe/Drink0, Cafe/Drink1 and
    // Cafe/Tray in the rules resolve and the error comes from the part under test.
    prop_rules::ExpectLoadError(GetParam(), "cafeteria.json", "Cafe",
                                R"({"name":"Drink0"},{"name":"Drink1"},{"name":"Tray"})");
}

// What a case needs besides the part under test is supplied. SlotWithoutTray lists the tray as its
// third drink merely to reach three entries, and FoodMachineCopyingItself points at Cafe/Prop, the
// object its own component sits on.
INSTANTIATE_TEST_SUITE_P(
    Drinks, DrinkSceneRules,
    ::testing::Values(
        Rule{"SlotWithTwoDrinks",
             R"({"type":"DrinkBoxGroup","fields":{"m_Drinks":[{"ref":"Cafe/Drink0"},{"ref":"Cafe/Drink1"}],"m_DropTarget":{"ref":"Cafe/Tray"}}})",
             "", "missing required field \"m_Drinks\" with at least 3 entries"},
        Rule{"SlotWithoutTray",
             R"({"type":"DrinkBoxGroup","fields":{"m_Drinks":[{"ref":"Cafe/Drink0"},{"ref":"Cafe/Drink1"},{"ref":"Cafe/Tray"}]}})",
             "", "missing required field \"m_DropTarget\""},
        Rule{"DispenserWithoutCup", R"({"type":"WaterDispenser"})", R"({"name":"Particle"})",
             "missing required child \"GlassReference\""},
        Rule{"DispenserWithoutStream", R"({"type":"WaterDispenser"})", R"({"name":"GlassReference"})",
             "missing required child \"Particle\""},
        Rule{"CupPlaceWithoutStream", R"({"type":"WaterMashineSnapperHolder"})", "", "missing required field \"m_Particle\""},
        Rule{"CoffeeBodyWithoutPlace", R"({"type":"CoffeMashine"})", "", "missing required field \"m_Coffe\""},
        Rule{"RunButtonWithoutParticles", R"({"type":"DrinksMashineButton"})", "", "missing required field \"m_Particle\""},
        Rule{"FoodMachineWithoutStock", R"({"type":"WendingResuply","fields":{"m_InnerReff":{"ref":"Cafe/Tray"}}})", "",
             "missing required child \"Foods\""},
        Rule{"FoodMachineWithoutTemplate", R"({"type":"WendingResuply"})", R"({"name":"Foods"})",
             "missing required field \"m_InnerReff\""},
        Rule{"FoodMachineCopyingItself", R"({"type":"WendingResuply","fields":{"m_InnerReff":{"ref":"Cafe/Prop"}}})",
             R"({"name":"Foods"})", "template field \"m_InnerReff\" refers to the object holding the component"}),
    [](const ::testing::TestParamInfo<Rule>& i) { return std::string(i.param.name); });

}  // namespace
