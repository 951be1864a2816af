/*
 * Drives kitchen props through simulated presses, drags and releases, then checks their state
 * after a set number of frames or seconds. CookingTest supplies the helpers that build foods and
 * trigger areas under the fixture's floor, and the fixtures for the food machine, the fire with
 * its oven, and the plate add their own props on top. A typical test builds its objects, runs a
 * frame, moves a food with DropOn or Press and DragTo, steps the clock, and reads fields,
 * particles, audio or parents. Timing matters: many checks sit just before or just after the
 * moment a change is due. Objects that may be destroyed are watched through Ref, whose Get turns
 * null once the object is gone.
 */
#include "../../world/characters/CharacterFixture.h"

#include "props/kitchen/CanEatFood.h"
#include "props/kitchen/FlameResizer.h"
#include "props/kitchen/FoodExchanger.h"
#include "props/kitchen/HamburgerOven.h"
#include "props/kitchen/PicaBake.h"
#include "props/kitchen/Plate.h"
#include "props/kitchen/PotatoSnapper.h"
#include "props/kitchen/Rice.h"
#include "props/kitchen/Tomato.h"
#include "world/tweens/TweenScale.h"

using namespace engine;

namespace {

// The stored size is 100 times the width and height passed in, so 0.3 becomes 30. Tests can
// therefore give sprite sizes in the same units as positions and colliders.
std::shared_ptr<Sprite> SpriteOf(const std::string& name, float width, float height) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->size = {width * 100, height * 100};
    return s;
}

// Kitchen props on the fixture's floor: foods are light gravity objects that are not depth-ordered.
class CookingTest : public CharacterTest {
protected:
    // The collider is 0.3 by 0.3 whatever the sprite's size, so a test that varies the sprite
    // changes what the food looks like but not what it touches. The GravityObject is added by path
    // and lands on the object just built, after its collider, bottom and renderer are in place.
    GravityObject* Food(const std::string& name, Vector3 at, const std::string& tag, std::shared_ptr<Sprite> sprite) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->SetTag(tag);
        g->GetTransform()->SetPosition(at);
        g->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
        g->AddComponent<ObjectBottom>();
        g->AddComponent<SpriteRenderer>()->SetSprite(std::move(sprite));
        return rt.Scene().Add<GravityObject>("World/Floor0/" + name, [](GravityObject& o) { o.m_CanOrder = false; });
    }
    // Pressed where it lies, carried to `to`, let go.
    void DropOn(GameObject* g, Vector3 to) {
        Press(g);
        DragTo(g, to);
        Release(g);
    }
    // Builds the bare trigger area without any prop behaviour. The caller adds that to the
    // returned object with AddTo, once the children the prop works with exist.
    GameObject* Trigger(const std::string& name, Vector3 at, Vector2 size) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize(size);
        return g;
    }
    // Looks up a direct child of the floor by name and gives null if there is none. The machine's
    // templates sit one level deeper, under Outputs, so "Pizza" is found here after a dish has
    // been put on the floor and not before.
    GameObject* FloorChild(const std::string& name) {
        Transform* t = floor->GetTransform()->Find(name);
        return t ? t->GetGameObject() : nullptr;
    }
};

// ---- food machine ----

// The machine at x 0 with a recipe tomato -> pizza, burger (landing at x 4 and 6) and one onion -> soup.
class FoodMachineTest : public CookingTest {
protected:
    // Nothing here hands the particle systems or the two position markers to the machine, so their
    // names and their place under it are the only link. They are created before the FoodExchanger
    // is added.
    FoodMachineTest() {
        GameObject* m = Trigger("Machine", {0, 1, 0}, {1.2f, 1.2f});
        Obj("World/Floor0/Machine/Particle_flow")->AddComponent<ParticleSystem>();
        Obj("World/Floor0/Machine/Particle")->AddComponent<ParticleSystem>();
        Obj("World/Floor0/Machine/DestroyPosition")->GetTransform()->SetPosition({0, 1.5f, 0.2f});
        Obj("World/Floor0/Machine/CreatePosition")->GetTransform()->SetPosition({1, 1, 0});
        // The outputs are inactive templates, and their own positions set where the dishes land: x
        // 4 for the pizza and x 6 for the burger.
        GameObject* pizza = rt.Scene().Inactive("World/Floor0/Outputs/Pizza");
        pizza->GetTransform()->SetPosition({4, 0, 0});
        GameObject* burger = rt.Scene().Inactive("World/Floor0/Outputs/Burger");
        burger->GetTransform()->SetPosition({6, 0, 0});
        machine = rt.Scene().AddTo<FoodExchanger>(m, [&](FoodExchanger& f) {
            f.m_CanOrder = false;
            f.m_Sound = CustomSoundType::Vending;
            ChangableObject tomatoes;
            tomatoes.m_Input = tomato;
            // Order matters: the first conversion gives the pizza, the second the burger, and the
            // third starts over with the pizza.
            tomatoes.m_Outputs = {Ref<GameObject>(pizza), Ref<GameObject>(burger)};
            f.m_Changables.push_back(tomatoes);
        });
        rt.Frame();
    }
    // Let go over the intake at `t` seconds; the dish lands 3 s later.
    GravityObject* Tomato(const std::string& name, float x = 8) { return Food(name, {x, 0.2f, 0}, "FoodExchangable", tomato); }
    // Declared below the constructor but still set before its body runs, because member
    // initializers come first. The recipe built there therefore gets a real sprite.
    std::shared_ptr<Sprite> tomato = SpriteOf("Tomato", 0.3f, 0.3f);
    FoodExchanger* machine = nullptr;
};

// Each round follows one conversion from the release: at 0.35 s the food is gone, at 2.85 s the
// dish exists but the machine is still busy, and at 3.05 s the machine is free and the dish lies
// at its landing place.
TEST_F(FoodMachineTest, TheDishLandsThreeSecondsAfterTheReleaseAndOutputsAlternate) {
    const char* expected[] = {"Pizza", "Burger", "Pizza"};
    const float landing[] = {4, 6, 4};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameObject* food = Tomato("Food" + std::to_string(i))->GetGameObject();
        Ref<GameObject> eaten(food);
        DropOn(food, {0, 1.2f, 0});
        EXPECT_FALSE(machine->m_CanChange);
        rt.Step(0.35f);
        EXPECT_FALSE(eaten.Get());  // drawn in and gone
        rt.Step(2.5f);              // 2.85 s after the release
        GameObject* dish = FloorChild(expected[i]);
        ASSERT_TRUE(dish);
        EXPECT_FALSE(machine->m_CanChange);
        rt.Step(0.2f);
        EXPECT_TRUE(machine->m_CanChange);
        Vector3 p = dish->GetTransform()->GetPosition();
        // The landing spot may be up to 0.2 off to either side of the template's x, so a pizza may
        // lie anywhere from 3.8 to 4.2. The height has no such leeway.
        EXPECT_NEAR(p.x, landing[i], 0.2f + 1e-4f);
        EXPECT_NEAR(p.y, 0, 1e-4f);
        EXPECT_NEAR(dish->GetTransform()->GetLocalScale().x, 1, 1e-4f);
        dish->SetName("Served");  // out of the way of the next round's lookup
    }
    EXPECT_GE(OneShots(Custom(CustomSoundType::Vending)), 3);
}

TEST_F(FoodMachineTest, AFoodLetGoDuringAConversionOrMatchingNoRecipeStaysWhereItFalls) {
    GameObject* first = Tomato("First")->GetGameObject();
    GameObject* second = Tomato("Second", 10)->GetGameObject();
    GameObject* onion = Food("Onion", {12, 0.2f, 0}, "FoodExchangable", SpriteOf("Onion", 0.3f, 0.3f))->GetGameObject();
    DropOn(onion, {0, 1.2f, 0});
    rt.Step(0.5f);
    EXPECT_TRUE(Ref<GameObject>(onion).Get());
    EXPECT_TRUE(machine->m_CanChange);
    // Takes the refused onion off the intake, so the rest of the test concerns the two tomatoes
    // alone.
    onion->GetTransform()->SetPosition({12, 0.2f, 0});
    rt.Frames(2);

    DropOn(first, {0, 1.2f, 0});
    rt.Step(0.1f);
    Ref<GameObject> late(second);
    DropOn(second, {0.2f, 1.2f, 0});
    // Ends 3.3 s after the first release, when that conversion is over. The burger is next in
    // line, so a missing burger and a surviving second tomato show that the late release started
    // nothing.
    rt.Step(3.2f);
    EXPECT_TRUE(late.Get());
    EXPECT_TRUE(FloorChild("Pizza"));
    EXPECT_FALSE(FloorChild("Burger"));
}

TEST_F(FoodMachineTest, OfTwoFoodsOverTheIntakeTheReleasedOneIsConvertedAndTheOtherKeepsNoOffer) {
    GameObject* a = Tomato("A")->GetGameObject();
    GameObject* b = Tomato("B", 10)->GetGameObject();
    Press(a);
    DragTo(a, {-0.2f, 1.2f, 0});
    Press(b);
    DragTo(b, {0.2f, 1.2f, 0});
    // B came in last and is the current target, yet A is the one released next. This makes sure
    // the conversion follows the released food and not simply this field.
    ASSERT_EQ(machine->m_CurrentTargetObject.Get(), b);
    Ref<GameObject> ra(a), rb(b);
    Release(a);
    rt.Step(0.4f);
    EXPECT_FALSE(ra.Get());
    EXPECT_TRUE(rb.Get());
    DragTo(b, {3, 1.2f, 0});  // out of the intake, still within the release reach
    // With the 0.4 s above, 3.4 s have passed since A was released. The machine is free again, so
    // it cannot be refusing B just for being busy.
    rt.Step(3);
    ASSERT_TRUE(machine->m_CanChange);
    Release(b);
    rt.Step(0.5f);
    EXPECT_TRUE(rb.Get());
    EXPECT_TRUE(machine->m_CanChange);
}

// The tap has two phases: the puff runs from the click and is over by 1.1 s, when the steam is on,
// and the steam is off again by 2.6 s.
TEST_F(FoodMachineTest, ATapRunsTheMachineWithoutMakingADish) {
    auto* steam = Obj("World/Floor0/Machine/Particle")->GetComponent<ParticleSystem>();
    auto* puff = Obj("World/Floor0/Machine/Particle_flow")->GetComponent<ParticleSystem>();
    machine->ActionClick({});
    EXPECT_TRUE(puff->GetEmission().GetEnabled());
    rt.Step(1.1f);
    EXPECT_FALSE(puff->GetEmission().GetEnabled());
    EXPECT_TRUE(steam->GetEmission().GetEnabled());
    rt.Step(1.5f);
    EXPECT_FALSE(steam->GetEmission().GetEnabled());
    EXPECT_TRUE(machine->m_CanChange);
    EXPECT_FALSE(FloorChild("Pizza"));
}

TEST_F(FoodMachineTest, SteamCutByTheMachineGoingAwayStopsAndAMissingDishFreesTheMachine) {
    auto* steam = Obj("World/Floor0/Machine/Particle")->GetComponent<ParticleSystem>();
    machine->ActionClick({});
    rt.Step(1.1f);
    ASSERT_TRUE(steam->GetEmission().GetEnabled());
    machine->GetGameObject()->SetActive(false);
    // No frame runs between the deactivation and this check, so the steam has to be switched off
    // by the deactivation itself and not by a later step of the tap's sequence.
    EXPECT_FALSE(steam->GetEmission().GetEnabled());
    machine->GetGameObject()->SetActive(true);

    GameObject* food = Tomato("Food")->GetGameObject();
    DropOn(food, {0, 1.2f, 0});
    rt.Step(0.5f);
    // The pizza is the first output, so its template vanishes halfway through the conversion that
    // needs it. The machine must still become free at the end instead of waiting for a dish that
    // cannot land.
    Destroy(Obj("World/Floor0/Outputs/Pizza"));
    rt.Step(2.5f);
    EXPECT_TRUE(machine->m_CanChange);
    EXPECT_FALSE(FloorChild("Pizza"));
}

// ---- fire and pizza oven ----

class FireTest : public CookingTest {
protected:
    // Sets up a fire with a pulsing flame and, 3 units to the right, an oven whose tray already
    // holds a raw pizza. PicaBake ties them together: it gets the fire, the tray and the smoke,
    // while the sound source sits on its own object.
    FireTest() {
        GameObject* f = Trigger("Fire", {0, 0.5f, 0}, {1.5f, 1});
        flame = rt.Scene().Add<TweenScale>("World/Floor0/Fire/Flame", [](TweenScale& t) {
            t.from = {1, 1, 1};
            t.to = {2, 2, 2};
            t.style = UITweener::Style::PingPong;
        });
        fire = rt.Scene().AddTo<FlameResizer>(f, nullptr);
        GameObject* pizza = Obj("World/Floor0/Pizza");
        pizza->GetTransform()->SetPosition({3, 0.8f, 0});
        pizza->AddComponent<ObjectBottom>();
        pizza->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.1f});
        rt.Scene().Add<Snapper>("World/Floor0/Pizza");
        raw = rt.Scene().Add<CanEatFood>("World/Floor0/Pizza", [](CanEatFood& c) { c.m_Eatable = false; });
        GameObject* o = Trigger("Oven", {3, 1, 0}, {1, 0.5f});
        smoke = Obj("World/Floor0/Oven/Smoke")->AddComponent<ParticleSystem>();
        // Smoke starts switched off, so seeing it on later can be put down to the baking.
        smoke->GetEmission().SetEnabled(false);
        audio = o->AddComponent<AudioSource>();
        audio->SetPlayOnAwake(false);
        audio->SetClip(fixture::Clip("Oven"));
        // A looping clip does not run out by itself, so the sound being silent at the end of the
        // baking test means that it was stopped.
        audio->SetLoop(true);
        auto* tray = rt.Scene().AddTo<SnapperHolder>(o, [&](SnapperHolder& h) {
            h.m_CanOrder = false;
            h.m_SnapObject = pizza->GetComponent<Snapper>();
        });
        rt.Scene().AddTo<PicaBake>(o, [&](PicaBake& p) {
            p.m_Flames = fire;
            p.m_Snapper = tray;
            p.m_Particle = smoke;
        });
        log = Food("Log", {-3, 0.2f, 0}, "Log", SpriteOf("Log", 0.6f, 0.2f))->GetGameObject();
        rt.Frame();
    }
    FlameResizer* fire = nullptr;
    TweenScale* flame = nullptr;
    CanEatFood* raw = nullptr;
    ParticleSystem* smoke = nullptr;
    AudioSource* audio = nullptr;
    GameObject* log = nullptr;
};

// Each log adds 0.4 to the fire. From the resting 0.2, two logs give 0.2 + 0.4 + 0.4 = 1.0, which
// does not bake yet, and the third gives 1.4, which does. The same log is used three times, since
// feeding the fire does not use it up.
TEST_F(FireTest, LogsOnTheRestingFireBakeThePizzaOnlyAboveOne) {
    EXPECT_FLOAT_EQ(fire->m_Multiplier, 0.1f);
    rt.Step(5.6f);
    // An ASSERT because the sums below start from this value. The flame's end scale of 2 times 0.2
    // gives the 0.4 checked next.
    ASSERT_FLOAT_EQ(fire->m_Multiplier, 0.2f);  // the first decay step lifts it to its resting size
    EXPECT_NEAR(flame->to.y, 0.4f, 1e-3f);      // the pulse follows the size

    DropOn(log, {0, 0.6f, 0});
    rt.Step(1);
    DropOn(log, {0.1f, 0.6f, 0});
    // The pauses of one second stay under the 3 s for which the fire holds its size after a log,
    // so nothing is lost between logs and the sum comes out at 1.0.
    rt.Step(1);
    EXPECT_FLOAT_EQ(fire->m_Multiplier, 1.0f);
    EXPECT_FALSE(raw->m_Eatable);
    EXPECT_FALSE(smoke->GetEmission().GetEnabled());

    DropOn(log, {-0.1f, 0.6f, 0});
    rt.Frame();
    EXPECT_FLOAT_EQ(fire->m_Multiplier, 1.4f);
    EXPECT_TRUE(raw->m_Eatable);
    EXPECT_TRUE(smoke->GetEmission().GetEnabled());
    EXPECT_TRUE(audio->IsPlaying());
    // Falling from 1.4 to 1.0 at 0.1 a second takes 4 s, and the extra 0.2 s is margin. The oven
    // has to stop at 1.0, the same size that was too small to start it.
    rt.Step(3 + 4.2f);  // held 3 s, then 0.1 a second down to 1.0
    EXPECT_LE(fire->m_Multiplier, 1.0f + 1e-5f);
    EXPECT_FALSE(smoke->GetEmission().GetEnabled());
    EXPECT_FALSE(audio->IsPlaying());
}

// The log enters the fire's area while held and is let go at x 5. Feeding depends on the release
// over the fire, not on touching it, so the size stays at its starting 0.1.
TEST_F(FireTest, ALogCarriedOverTheFireAndAwayFeedsNothing) {
    Press(log);
    DragTo(log, {0, 0.6f, 0});
    DragTo(log, {5, 3, 0});
    Release(log);
    rt.Frame();
    EXPECT_FLOAT_EQ(fire->m_Multiplier, 0.1f);
    EXPECT_LT(fire->m_Timer, 5);
}

// ---- grill ----

TEST_F(CookingTest, TheGrillSizzlesWhileFoodLiesOnItAndGoesQuietWhenItIsGoneOrEaten) {
    GameObject* g = Trigger("Grill", {0, 0.5f, 0}, {1.5f, 1});
    auto* smoke = Obj("World/Floor0/Grill/Smoke")->AddComponent<ParticleSystem>();
    smoke->GetEmission().SetEnabled(false);
    auto* audio = g->AddComponent<AudioSource>();
    audio->SetPlayOnAwake(false);
    audio->SetClip(fixture::Clip("Sizzle"));
    rt.Scene().AddTo<HamburgerOven>(g, [&](HamburgerOven& h) {
        h.m_Particle = smoke;
        h.m_Audio = audio;
    });
    GravityObject* burger = Food("Burger", {4, 0.2f, 0}, "Food", SpriteOf("Burger", 0.3f, 0.3f));
    auto* eat = rt.Scene().Add<CanEatFood>("World/Floor0/Burger", [](CanEatFood& c) { c.m_Eatable = false; });
    GravityObject* stone = Food("Stone", {-4, 0.2f, 0}, "Untagged", SpriteOf("Stone", 0.3f, 0.3f));
    rt.Frame();

    // The stone has neither the Food tag nor a CanEatFood, and must not start the grill. It is
    // left lying there, so the later checks for quiet also show that it does not keep the grill
    // going.
    DropOn(stone->GetGameObject(), {0, 0.6f, 0});
    rt.Frame();
    EXPECT_FALSE(smoke->GetEmission().GetEnabled());
    DropOn(burger->GetGameObject(), {0, 0.6f, 0});
    rt.Frame();
    EXPECT_TRUE(eat->m_Eatable);
    EXPECT_TRUE(smoke->GetEmission().GetEnabled());
    EXPECT_TRUE(audio->IsPlaying());
    Press(burger->GetGameObject());
    // The burger is still held at this point: leaving the grill is enough to stop smoke and sound,
    // without a release.
    DragTo(burger->GetGameObject(), {4, 2, 0});
    EXPECT_FALSE(smoke->GetEmission().GetEnabled());
    EXPECT_FALSE(audio->IsPlaying());

    DragTo(burger->GetGameObject(), {0, 0.6f, 0});
    Release(burger->GetGameObject());
    rt.Frame();
    ASSERT_TRUE(smoke->GetEmission().GetEnabled());
    Destroy(burger->GetGameObject());  // eaten on the grill
    // A destroyed burger is never dragged off the grill, so the grill has to find out in another
    // way that its food is gone. It gets two frames to do so.
    rt.Frames(2);
    EXPECT_FALSE(smoke->GetEmission().GetEnabled());
    EXPECT_FALSE(audio->IsPlaying());
}

// ---- plate ----

class PlateTest : public CookingTest {
protected:
    // Gravity is off so that the plate stays at the height it is given. The raised plate at y 0.6
    // depends on this, as it would otherwise drop to the floor.
    Plate* MakePlate(Vector3 at) {
        GameObject* g = Trigger("Plate", at, {1, 0.3f});
        g->AddComponent<ObjectBottom>();
        return rt.Scene().AddTo<Plate>(g, [](Plate& p) {
            p.m_CanOrder = false;
            p.m_UseGravity = false;
        });
    }
};

TEST_F(PlateTest, OnlyAFoodNarrowerThanTheLimitGoesOnThePlate) {
    struct Case {
        float width, height;
        bool checkHeight, carried;
    };
    // Without the height check the width decides: 0.55 is too wide and 0.5 fits. With it the
    // height decides instead: 0.6 is too tall, while 0.4 fits even though that food is 0.6 wide.
    // All colliders are the same, so the sprite and the flag make the difference.
    const Case cases[] = {{0.55f, 0.3f, false, false}, {0.5f, 0.3f, false, true}, {0.3f, 0.6f, true, false}, {0.6f, 0.4f, true, true}};
    Plate* plate = MakePlate({0, 0.1f, 0});
    rt.Frame();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        plate->m_CheckHeight = c.checkHeight;
        GameObject* f = Food("Food" + std::to_string(n++), {6, 0.2f, 0}, "Food", SpriteOf("Food", c.width, c.height))->GetGameObject();
        rt.Frame();
        Press(f);
        DragTo(f, {0, 0.3f, 0});
        // Checked while the food is still held: the plate takes it as a child as soon as it is
        // over it, and dragging it away gives it back to the floor before any release.
        EXPECT_EQ(f->GetTransform()->GetParent() == plate->GetTransform(), c.carried);
        DragTo(f, {6, 0.2f, 0});
        EXPECT_EQ(f->GetTransform()->GetParent(), floor->GetTransform());
        Release(f);
        rt.Step(0.5f);
    }
    Character* c = AddCharacter("Guest", {-6, 0, 0});
    rt.Frame();
    EXPECT_FALSE(plate->CanFitInOnPlate(c));
}

TEST_F(PlateTest, AFoodThatLandsOnThePlateRidesOnItAndGetsItsOwnLandingBackWhenTakenOff) {
    Plate* plate = MakePlate({0, 0, 0});
    GravityObject* food = Food("Cake", {6, 0.2f, 0}, "Food", SpriteOf("Cake", 0.4f, 0.3f));
    int ownLandings = 0;
    // Set before the food meets the plate, so this is the callback that has to be put back later.
    // It must stay silent for the landing on the plate and run once for the landing on the floor.
    food->m_HitGroundDelegate = [&] { ++ownLandings; };
    rt.Frame();
    GameObject* f = food->GetGameObject();
    DropOn(f, {0, 0.6f, 0});
    rt.Step(1);
    EXPECT_EQ(f->GetTransform()->GetParent(), plate->GetTransform());
    float z = f->GetTransform()->GetPosition().z;
    EXPECT_LT(z, plate->GetTransform()->GetPosition().z);  // drawn on the plate
    EXPECT_EQ(ownLandings, 0);
    plate->GetTransform()->SetPosition({2, 0, 0});
    // The food was dropped at the plate's centre and is now its child, so moving the plate to x 2
    // takes it to x 2 as well.
    EXPECT_NEAR(f->GetTransform()->GetPosition().x, 2, 1e-4f);

    Press(f);
    DragTo(f, {7, 1, 0});
    EXPECT_EQ(f->GetTransform()->GetParent(), floor->GetTransform());
    Release(f);
    rt.Step(1);
    EXPECT_EQ(ownLandings, 1);
}

TEST_F(PlateTest, AFoodLandingBelowARaisedPlateGoesBackToTheFloorWithItsOwnLanding) {
    Plate* plate = MakePlate({0, 0.6f, 0});
    GravityObject* food = Food("Cake", {6, 0.2f, 0}, "Food", SpriteOf("Cake", 0.4f, 0.3f));
    int ownLandings = 0;
    food->m_HitGroundDelegate = [&] { ++ownLandings; };
    rt.Frame();
    GameObject* f = food->GetGameObject();
    Press(f);
    DragTo(f, {0, 0.8f, 0});
    // The food has to belong to the plate before it is let go, or the checks after the fall would
    // prove nothing about being given back.
    ASSERT_EQ(f->GetTransform()->GetParent(), plate->GetTransform());
    Release(f);
    rt.Step(1);
    EXPECT_NE(f->GetTransform()->GetParent(), plate->GetTransform());
    // The food was held at y 0.8 above a plate at 0.6 but falls past it to the ground. Where it
    // comes to rest decides, so it stops being the plate's child and its own landing callback runs
    // once.
    EXPECT_LT(f->GetTransform()->GetPosition().y, 0.6f);  // on the ground below the plate
    EXPECT_EQ(ownLandings, 1);
}

// ---- rice, ketchup, potatoes ----

TEST_F(CookingTest, RiceShowsTheToppingOfTheIngredientDroppedOnIt) {
    struct Case {
        const char* ingredient;
        const char* topping;  // null: not taken
    };
    // Ingredient and topping names differ, so the pairs have to be spelled out. The topping must
    // match the name of a child of the rice letter for letter, "Shrims" and "Brocol" included.
    const Case cases[] = {{"Shrimp", "Shrims"}, {"Sushi_Salmon", "Cheese"}, {"Brocoli", "Brocol"}, {"Mushroom2", "Mushroom"}, {"Carrot", nullptr}};
    GameObject* r = Trigger("Rice", {0, 0.5f, 0}, {1, 1});
    const char* toppings[] = {"Cheese", "Shrims", "Brocol", "Mushroom"};
    for (const char* t : toppings) Obj(std::string("World/Floor0/Rice/") + t)->SetActive(false);
    rt.Scene().AddTo<Rice>(r, nullptr);
    rt.Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ingredient);
        GameObject* i = Food(c.ingredient, {5, 0.2f, 0}, "Food", SpriteOf(c.ingredient, 0.2f, 0.2f))->GetGameObject();
        rt.Frame();
        Ref<GameObject> kept(i);
        DropOn(i, {0, 0.6f, 0});
        rt.Frame();
        // Being taken means being destroyed: the reference is empty for the four known ingredients
        // and still set for the carrot.
        EXPECT_EQ(kept.Get() == nullptr, c.topping != nullptr);
        for (const char* t : toppings) {
            bool shown = Obj(std::string("World/Floor0/Rice/") + t)->IsActiveSelf();
            if (c.topping) {
                // Compares in both directions, so the new topping must be shown and the previous
                // one hidden. After the salmon, for instance, Cheese is on and Shrims is off
                // again. The carrot is left out because it brings no topping of its own.
                EXPECT_EQ(shown, std::string(t) == c.topping) << t;
            }
        }
        if (GameObject* left = kept.Get()) Destroy(left);
        rt.Frame();
    }

    // This mushroom is above the rice while held but is let go at x 5, so no ingredient is
    // released on the rice.
    GameObject* carried = Food("Mushroom", {5, 0.2f, 0}, "Food", SpriteOf("Mushroom", 0.2f, 0.2f))->GetGameObject();
    rt.Frame();
    Press(carried);
    DragTo(carried, {0, 0.6f, 0});
    DragTo(carried, {5, 2, 0});
    Release(carried);
    rt.Frame();
    EXPECT_TRUE(Ref<GameObject>(carried).Get());
}

TEST_F(CookingTest, KetchupTiltsAndSquirtsWhileHeldAndAPotatoLockedInCannotBePickedOut) {
    GameObject* k = Obj("World/Floor0/Ketchup");
    k->GetTransform()->SetPosition({2, 0, 0});
    k->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.5f});
    k->AddComponent<ObjectBottom>();
    auto* squirt = Obj("World/Floor0/Ketchup/Particle")->AddComponent<ParticleSystem>();
    // Switched on beforehand, so that finding it off after the first frame shows that the ketchup
    // itself turns it off when at rest.
    squirt->GetEmission().SetEnabled(true);
    auto* ketchup = rt.Scene().AddTo<Tomato>(k, [](Tomato& t) { t.m_CanOrder = false; });
    GameObject* h = Trigger("PotatoBox", {-3, 0.5f, 0}, {1, 1});
    auto* box = rt.Scene().AddTo<PotatoSnapper>(h, [](PotatoSnapper& s) {
        s.m_CanOrder = false;
        s.m_SnapTags = {"Potatoes"};
    });
    GravityObject* potato = Food("Potato", {-6, 0.2f, 0}, "Potatoes", SpriteOf("Potato", 0.2f, 0.2f));
    rt.Scene().Add<Snapper>("World/Floor0/Potato");
    rt.Frame();
    EXPECT_FALSE(squirt->GetEmission().GetEnabled());
    ketchup->ActionDown(ScreenOf(k));
    rt.Step(0.3f);
    float z = k->GetTransform()->GetLocalEulerAngles().z;
    EXPECT_NEAR(z, 35, 0.5f);
    EXPECT_TRUE(squirt->GetEmission().GetEnabled());
    ketchup->ActionUp(ScreenOf(k));
    rt.Step(0.3f);
    z = k->GetTransform()->GetLocalEulerAngles().z;
    // Euler angles are reported from 0 to 360, so a bottle tilted back slightly too far reads as
    // 359.8. Subtracting 360 turns that into -0.2, which is within the tolerance.
    EXPECT_NEAR(z > 180 ? z - 360 : z, 0, 0.5f);
    EXPECT_FALSE(squirt->GetEmission().GetEnabled());

    DropOn(potato->GetGameObject(), {-3, 0.5f, 0});
    rt.Step(0.6f);
    ASSERT_EQ(box->m_SnapObject.Get(), potato->GetGameObject()->GetComponent<Snapper>());
    // The lock shows in the disabled collider: physics queries skip disabled colliders, so a press
    // on the potato finds nothing to pick up.
    EXPECT_FALSE(potato->GetGameObject()->GetComponent<BoxCollider2D>()->IsEnabled());
}

}  // namespace
