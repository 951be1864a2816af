/*
 * Tests furniture that flips between two states when touched. A table covers what the props have
 * in common: a row builds its prop and returns closures for the prop's state and for the part it
 * drives, and one shared test taps twice and checks state, part and sounds against the row. The
 * separate tests after it cover what the table cannot express, such as reversing in mid slide, two
 * doors sharing a compartment, or a floor that is switched off and on. Most timing rests on
 * AddTween, whose tweens last half a second, so a step of one second lets a movement finish.
 */
#include "FurnitureFixture.h"

#include "engine/animation/Animator.h"
#include "engine/physics/PolygonCollider2D.h"
#include "props/furniture/Curtains.h"
#include "props/furniture/Curtains2.h"
#include "props/furniture/Drawer.h"
#include "props/furniture/DrawerOpen.h"
#include "props/furniture/FridgeDoor.h"
#include "props/furniture/GlassDoorSound.h"
#include "props/furniture/Shelf.h"
#include "props/furniture/ShelvesDoorTwoColl.h"
#include "props/furniture/ShelvesDoubleDoor.h"
#include "props/furniture/TVScreen.h"
#include "props/furniture/TVToggle.h"
#include "props/furniture/ToggleDoors.h"
#include "props/furniture/ToggleLamp.h"
#include "world/tweens/TweenRotation.h"

#include <functional>

using namespace engine;

namespace {

// An animator with the states "Closed" and "Open" that the trigger "Change" swaps, and a bool "Drawn".
AnimatorController OpenCloseController() {
    AnimatorController c;
    c.parameters = {{"Change", AnimatorControllerParameterType::Trigger}, {"Drawn", AnimatorControllerParameterType::Bool}};
    AnimatorControllerLayer layer;
    layer.name = "Base";
    for (const char* name : {"Closed", "Open"}) {
        AnimatorState state;
        state.name = name;
        layer.states.push_back(state);
    }
    // Both transitions wait for the same trigger, so one firing opens and the next closes. Drawn
    // appears in no transition; the Curtains2 row reads it back as a plain bool.
    layer.transitions = {{"Closed", "Open", {{AnimatorConditionMode::If, "Change"}}},
                         {"Open", "Closed", {{AnimatorConditionMode::If, "Change"}}}};
    c.layers = {layer};
    return c;
}

// What a table row built: the prop, its state, and the part the state drives (collider, holder, light, ...).
struct Built {
    // State and part are closures rather than stored values because the shared test reads them
    // again after each tap and delay. They outlive the builder that made them, so a builder must
    // capture its pointers and Refs by value, not its local variables by reference.
    InteractableObject* prop = nullptr;
    std::function<bool()> state;
    std::function<bool()> part;
};

// The helpers are public because the row builders are free lambdas that reach them through a
// Toggles reference, which protected members would not allow.
class Toggles : public FurnitureTest {
public:
    // A prop object on floor 0 with its own silent audio source.
    GameObject* PropObject(const std::string& name) {
        GameObject* go = Obj("Play/Game/Floor0/" + name);
        go->GetTransform()->SetPosition({10, 1, 0});
        go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        return go;
    }
    // The tween starts disabled so that nothing moves before the prop sets it going. The half
    // second is relied on elsewhere: the drawer test looks 0.3 s into a slide and again at 0.6 s.
    template <class T>
    T* AddTween(GameObject* go) {
        auto* t = go->AddComponent<T>();
        t->duration = 0.5f;
        t->SetEnabled(false);
        return t;
    }
    // Expects the object to have been prepared under the same name, normally by PropObject, with
    // the tweens or colliders the prop uses. The configure callback runs after m_CanOrder is
    // cleared, so a test could still set that field differently.
    template <class T>
    T* AddProp(const std::string& name, const std::function<void(T&)>& configure) {
        return rt.Scene().Add<T>("Play/Game/Floor0/" + name, [&](T& p) {
            p.m_CanOrder = false;
            configure(p);
        });
    }
    Collider2D* Box(const std::string& path) { return Obj(path)->AddComponent<BoxCollider2D>(); }
};

// One line of the table. The part closure must be written so that it reads true after the first
// tap and false once the second has settled, even for a prop such as ToggleDoors whose own state
// runs the other way.
struct Row {
    const char* name;
    std::function<Built(Toggles&)> build;
    bool firstState;      // after the first tap
    const char* firstClip;  // sounds at once on the first tap
    const char* secondClip;  // sounds on the second tap ...
    float secondDelay;       // ... this many seconds after it
    bool partFollowsAtOnce = true;  // the part takes the second state at the tap
};

// GoogleTest finds this overload by argument lookup and prints the row's name in a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Joins the furniture fixture with a row parameter, so the shared test can pass itself to the
// row's builder.
class ToggleTable : public Toggles, public ::testing::WithParamInterface<Row> {};

// The row decides which way round the prop starts. After the first tap the state, the part and the
// sound are checked with no frame in between; the second tap allows for a delayed sound and, where
// the row says so, for a part that lags behind.
TEST_P(ToggleTable, FirstTapSetsStateSoundAndPartAndTheSecondTurnsBack) {
    const Row& row = GetParam();
    Built b = row.build(*this);
    rt.Frame();
    // Guards the starting point: a prop that already stood in the first state would make the check
    // after the tap meaningless. ToggleDoors, for instance, must begin open because its row
    // expects false after one tap.
    ASSERT_NE(b.state(), row.firstState);

    Tap(b.prop);
    EXPECT_EQ(b.state(), row.firstState);
    EXPECT_EQ(b.part(), true);
    EXPECT_EQ(Sounded(row.firstClip), 1) << row.firstClip;

    // Outlasts the half-second tween, so the second tap meets a prop at rest.
    rt.Step(1);
    Tap(b.prop);
    EXPECT_EQ(b.state(), !row.firstState);
    if (row.partFollowsAtOnce) {
        EXPECT_FALSE(b.part());
    }
    // Brackets the delayed sound from both sides. With a delay of 0.4 the clip must still be
    // silent 0.37 s after the tap and must have sounded by 0.43 s. With no delay this block is
    // skipped and the clip gets just the 0.06 s below.
    if (row.secondDelay > 0) {
        rt.Step(row.secondDelay - 0.03f);
        EXPECT_EQ(Sounded(row.secondClip), 0) << row.secondClip << " too early";
    }
    rt.Step(0.06f);
    EXPECT_EQ(Sounded(row.secondClip), 1) << row.secondClip;
    // Gives a lagging part, such as a drawer's holder, time to reach its second state before the
    // last check.
    rt.Step(1);
    EXPECT_FALSE(b.part());
}

// The row names become test names through the lambda at the end, so they must be unique and made
// of letters, digits or underscores. The trailing values of a row are the first state, the two
// clips, the delay of the second clip and, for parts that lag, false.
INSTANTIATE_TEST_SUITE_P(
    Furniture, ToggleTable,
    ::testing::Values(
        Row{"FridgeDoor",
            [](Toggles& t) {
                GameObject* go = t.PropObject("Fridge");
                auto* box = go->AddComponent<BoxCollider2D>();
                auto* swing = t.AddTween<TweenRotation>(go);
                swing->to = {0, 0, 100};
                GameObject* shelves = t.Obj("Play/Game/Floor0/FridgeShelves");
                // Both shelf colliders start off and sit at different depths, Top directly below
                // the shelves object and Deep two levels down, so the door has to reach nested
                // ones as well.
                t.Box("Play/Game/Floor0/FridgeShelves/Top")->SetEnabled(false);
                t.Box("Play/Game/Floor0/FridgeShelves/Low/Deep")->SetEnabled(false);
                auto* fridge = t.AddProp<FridgeDoor>("Fridge", [&](FridgeDoor& f) {
                    f.m_Collider = box;
                    f.m_RotateTween = swing;
                    f.m_ShelfColliders = shelves;
                    f.m_SoundOpen = FurnitureTest::Clip("FridgeOpen");
                    f.m_SoundClose = FurnitureTest::Clip("FridgeClose");
                });
                Ref<GameObject> s(shelves);
                return Built{fridge, [fridge] { return fridge->m_Open; }, [s] {
                                 // A single disabled collider makes the part false. After the
                                 // first tap this demands that both are on, while after the second
                                 // it shows that at least one is off again.
                                 for (Collider2D* c : s->GetComponentsInChildren<Collider2D>(true))
                                     if (!c->IsEnabled()) return false;
                                 return true;
                             }};
            },
            true, "FridgeOpen", "FridgeClose", 0.4f},
        Row{"ToggleDoorsStartOpenSoTheFirstTapCloses",
            [](Toggles& t) {
                GameObject* go = t.PropObject("Doors");
                auto* swing = t.AddTween<TweenRotation>(go);
                auto* doors = t.AddProp<ToggleDoors>("Doors", [](ToggleDoors& d) { d.m_OpenRotation = {0, 0, 90}; });
                // The part here is the swing being under way toward z 90. The second tap may set
                // the tween going again, so the row ends in false to skip the immediate check, and
                // the part is read once more after the tween has had time to run out.
                return Built{doors, [doors] { return doors->m_IsOpened; },
                             [swing] { return swing->to.z == 90 && swing->IsEnabled(); }};
            },
            false, "DoorsClose", "DoorsOpen", 0, false},
        Row{"Drawer",
            [](Toggles& t) {
                GameObject* go = t.PropObject("Drawer");
                t.AddTween<TweenLocalPosition>(go);
                // Drawer requires a child named HoldParent. It starts inactive, so the first tap
                // has to switch it on, and it stays on while the closing slide runs, which is why
                // this row also ends in false.
                GameObject* hold = t.rt.Scene().Inactive("Play/Game/Floor0/Drawer/HoldParent");
                auto* drawer = t.AddProp<Drawer>("Drawer", [](Drawer& d) {
                    d.m_OpenPosition = {10, 0.5f, 0};
                    d.m_OpenSound = FurnitureTest::Clip("DrawerOut");
                    d.m_CloseSound = FurnitureTest::Clip("DrawerIn");
                });
                Ref<GameObject> h(hold);
                return Built{drawer, [drawer] { return drawer->m_IsOpened; }, [h] { return h->IsActiveSelf(); }};
            },
            true, "DrawerOut", "DrawerIn", 0, false},
        Row{"DrawerOpen",
            [](Toggles& t) {
                GameObject* go = t.PropObject("Chest");
                go->AddComponent<Animator>()->SetRuntimeAnimatorController(OpenCloseController());
                auto* inner = t.Obj("Play/Game/Floor0/Chest/Inside")->AddComponent<PolygonCollider2D>();
                inner->SetEnabled(false);
                auto* chest = t.AddProp<DrawerOpen>("Chest", [&](DrawerOpen& d) {
                    d.m_InnerHolder = inner;
                    d.m_SoundOn = FurnitureTest::Clip("ChestOn");
                    d.m_SoundOff = FurnitureTest::Clip("ChestOff");
                });
                Ref<Collider2D> in(inner);
                return Built{chest, [chest] { return chest->m_Open; }, [in] { return in->IsEnabled(); }};
            },
            true, "ChestOn", "ChestOff", 0},
        Row{"CurtainsShrinkOpen",
            [](Toggles& t) {
                GameObject* go = t.PropObject("Curtain");
                auto* scale = t.AddTween<TweenScale>(go);
                auto* c = t.AddProp<Curtains>("Curtain", [](Curtains& k) {
                    k.m_OpenSound = CustomSoundType::CurtainsOpen;
                    k.m_CloseSound = CustomSoundType::CurtainsClose;
                    k.m_ShrinkedScale = {0.3f, 1, 1};
                });
                // The tween's end points tell the direction: the first tap must set it to run from
                // full width 1 to the shrunken 0.3, and the second must change at least one of the
                // two.
                return Built{c, [c] { return c->m_IsShrinked; },
                             [scale] { return scale->to.x == 0.3f && scale->from.x == 1; }};
            },
            true, "CurtainsOpen", "CurtainsClose", 0},
        Row{"Curtains2",
            [](Toggles& t) {
                GameObject* go = t.PropObject("Blind");
                auto* anim = go->AddComponent<Animator>();
                anim->SetRuntimeAnimatorController(OpenCloseController());
                auto* c = t.AddProp<Curtains2>("Blind", [](Curtains2& k) {
                    k.m_StateName = "Drawn";
                    k.m_OpenSound = CustomSoundType::CurtainsOpen;
                    k.m_CloseSound = CustomSoundType::CurtainsClose;
                });
                return Built{c, [c] { return c->m_StateActive; }, [anim] { return anim->GetBool("Drawn"); }};
            },
            true, "CurtainsOpen", "CurtainsClose", 0},
        Row{"ShelvesDoorTwoColl",
            [](Toggles& t) {
                GameObject* go = t.PropObject("ShelfDoor");
                auto* swing = t.AddTween<TweenRotation>(go);
                swing->to = {0, 80, 0};
                Collider2D* a = t.Box("Play/Game/Floor0/Compartments/A");
                Collider2D* b = t.Box("Play/Game/Floor0/Compartments/B");
                a->SetEnabled(false);
                b->SetEnabled(false);
                auto* door = t.AddProp<ShelvesDoorTwoColl>("ShelfDoor", [&](ShelvesDoorTwoColl& d) {
                    d.m_Coll1 = a;
                    d.m_Coll2 = b;
                    d.m_SoundOpen = FurnitureTest::Clip("ShelfOpen");
                    d.m_SoundClose = FurnitureTest::Clip("ShelfClose");
                });
                Ref<Collider2D> ra(a), rb(b);
                // Both compartments have to be on, so a door that opens just one of them fails
                // after the first tap.
                return Built{door, [door] { return door->m_Open; },
                             [ra, rb] { return ra->IsEnabled() && rb->IsEnabled(); }};
            },
            true, "ShelfOpen", "ShelfClose", 0.4f},
        Row{"GlassDoorSound",
            [](Toggles& t) {
                GameObject* go = t.PropObject("Glass");
                auto* slide = t.AddTween<TweenLocalPosition>(go);
                auto* g = t.AddProp<GlassDoorSound>("Glass", [](GlassDoorSound& d) {
                    d.m_SoundOn = FurnitureTest::Clip("GlassOn");
                    d.m_SoundOff = FurnitureTest::Clip("GlassOff");
                });
                return Built{g, [g] { return g->m_Toggle; },
                             [slide] { return slide->direction() == AnimationOrTween::Direction::Forward; }};
            },
            true, "GlassOn", "GlassOff", 0},
        Row{"ToggleLamp",
            [](Toggles& t) {
                t.PropObject("Lamp");
                GameObject* light = t.rt.Scene().Inactive("Play/Game/Floor0/Lamp/Light");
                // No clips are assigned here, so the LightOn and LightOff expected by the row must
                // come from the lamp itself.
                auto* lamp = t.AddProp<ToggleLamp>("Lamp", [&](ToggleLamp& l) { l.m_Target = light; });
                Ref<GameObject> l(light);
                return Built{lamp, [lamp] { return lamp->m_Enabled; }, [l] { return l->IsActiveSelf(); }};
            },
            true, "LightOn", "LightOff", 0},
        Row{"TVToggle",
            [](Toggles& t) {
                t.PropObject("TV");
                GameObject* on = t.rt.Scene().Inactive("Play/Game/Floor0/TV/Picture");
                GameObject* off = t.Obj("Play/Game/Floor0/TV/Dark");
                // TVToggle requires a TVScreen on the same object, so the screen goes on first. It
                // owns the two pictures, and the part closure wants them swapped: the bright one
                // active and the dark one not.
                t.rt.Scene().Add<TVScreen>("Play/Game/Floor0/TV", [&](TVScreen& s) {
                    s.m_On = on;
                    s.m_Off = off;
                });
                auto* tv = t.AddProp<TVToggle>("TV", [](TVToggle& v) {
                    v.m_SoundOn = FurnitureTest::Clip("TVOn");
                    v.m_SoundOff = FurnitureTest::Clip("TVOff");
                });
                Ref<GameObject> pic(on), dark(off);
                return Built{tv, [tv] { return tv->m_On; },
                             [pic, dark] { return pic->IsActiveSelf() && !dark->IsActiveSelf(); }};
            },
            true, "TVOn", "TVOff", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Toggles, ShelfSlidesOutAndBackFromWhereItStands) {
    GameObject* go = PropObject("Shelf");
    auto* slide = AddTween<TweenLocalPosition>(go);
    slide->from = {10, 1, 0};
    slide->to = {12, 1, 0};
    auto* shelf = AddProp<Shelf>("Shelf", [](Shelf&) {});
    rt.Frame();
    shelf->ActionDown({});
    EXPECT_TRUE(shelf->m_Opened);
    // Half of the tween's duration, so the shelf is caught between 10 and 12 when it is pressed
    // again.
    rt.Step(0.25f);
    float half = go->GetTransform()->GetLocalPosition().x;
    EXPECT_GT(half, 10.5f);
    shelf->ActionDown({});  // back from the middle, not from the far end
    EXPECT_FALSE(shelf->m_Opened);
    // With an even slide the shelf stands near 11 when it turns round. Had it jumped to the far
    // end first, it would be near 11.6 after 0.1 s and still beyond half, so a smaller x shows
    // that it turned where it stood.
    rt.Step(0.1f);
    EXPECT_LT(go->GetTransform()->GetLocalPosition().x, half);
    rt.Step(1);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalPosition().x, 10);
}

TEST_F(Toggles, TelevisionSwitchesOnReleaseNotOnTouchDown) {
    PropObject("TV");
    GameObject* on = rt.Scene().Inactive("Play/Game/Floor0/TV/Picture");
    rt.Scene().Add<TVScreen>("Play/Game/Floor0/TV", [&](TVScreen& s) {
        s.m_On = on;
        s.m_Off = Obj("Play/Game/Floor0/TV/Dark");
    });
    auto* tv = AddProp<TVToggle>("TV", [](TVToggle&) {});
    rt.Frame();
    tv->ActionDown({});
    rt.Step(1);
    EXPECT_FALSE(on->IsActiveSelf());
    // ActionUp comes without an ActionClick, so the switch must hang on the release and not on the
    // click.
    tv->ActionUp({});  // a long press: no click, still a switch
    EXPECT_TRUE(on->IsActiveSelf());
    EXPECT_TRUE(tv->m_On);
}

TEST_F(Toggles, FridgeDoorTouchAreaIsTheFrontWhenShutAndAStripWhenOpen) {
    GameObject* go = PropObject("Fridge");
    auto* box = go->AddComponent<BoxCollider2D>();
    auto* swing = AddTween<TweenRotation>(go);
    auto* fridge = AddProp<FridgeDoor>("Fridge", [&](FridgeDoor& f) {
        f.m_Collider = box;
        f.m_RotateTween = swing;
        f.m_ShelfColliders = Obj("Play/Game/Floor0/Shelves");
    });
    rt.Frame();
    fridge->ActionDown({});
    // No frame runs between the press and these checks, so the touch area must change within
    // ActionDown and not when the swing ends. The first press gives the narrow strip of the open
    // door, the second the wide front of the shut one.
    EXPECT_EQ(box->GetOffset(), (Vector2{-1.45f, -0.5f}));
    EXPECT_EQ(box->GetSize(), (Vector2{0.9f, 3.1f}));
    fridge->ActionDown({});
    EXPECT_EQ(box->GetOffset(), (Vector2{-0.1f, 0.04f}));
    EXPECT_EQ(box->GetSize(), (Vector2{1.8f, 2.8f}));
}

TEST_F(Toggles, DoubleDoorKeepsTheCompartmentOpenUntilBothAreShut) {
    Collider2D* inside = Box("Play/Game/Floor0/Cabinet/Inside");
    inside->SetEnabled(false);
    ShelvesDoubleDoor* doors[2] = {};
    for (int i = 0; i < 2; ++i) {
        std::string name = "Cabinet/Door" + std::to_string(i);
        AddTween<TweenRotation>(PropObject(name));
        doors[i] = AddProp<ShelvesDoubleDoor>(name, [&](ShelvesDoubleDoor& d) { d.m_Coll = inside; });
    }
    // The doors refer to each other, so they can be linked only after both exist, and before the
    // first frame.
    doors[0]->m_OtherDoor = doors[1];
    doors[1]->m_OtherDoor = doors[0];
    rt.Frame();
    struct Step {
        int door;
        bool insideOn;
    };
    // Traced by door: 0 opens, 1 opens, 0 shuts while 1 still holds the compartment open, 1 shuts
    // and the collider goes off. The last two steps open and shut door 1 alone, to show that one
    // door is enough to switch it on and off.
    for (Step s : {Step{0, true}, Step{1, true}, Step{0, true}, Step{1, false}, Step{1, true}, Step{1, false}}) {
        doors[s.door]->ActionDown({});
        EXPECT_EQ(inside->IsEnabled(), s.insideOn) << "after door " << s.door;
    }
}

TEST_F(Toggles, DrawerHolderGoesOffOnlyWhenTheClosingSlideEnds) {
    GameObject* go = PropObject("Drawer");
    AddTween<TweenLocalPosition>(go);
    GameObject* hold = rt.Scene().Inactive("Play/Game/Floor0/Drawer/HoldParent");
    auto* drawer = AddProp<Drawer>("Drawer", [](Drawer& d) { d.m_OpenPosition = {10, 0.5f, 0}; });
    rt.Frame();
    drawer->ActionClick({});
    rt.Step(1);
    drawer->ActionClick({});
    rt.Step(0.3f);
    EXPECT_TRUE(hold->IsActiveSelf());  // still sliding in
    rt.Step(0.3f);
    EXPECT_FALSE(hold->IsActiveSelf());

    // Opened again before a close has ended: the holder stays on with the drawer open.
    drawer->ActionClick({});
    rt.Step(1);
    drawer->ActionClick({});
    // Reopens the drawer 0.2 s into a close that takes 0.5 s. The full second afterwards runs past
    // the moment when that close would have ended, so a leftover end-of-slide action would switch
    // the holder off and be caught.
    rt.Step(0.2f);
    drawer->ActionClick({});
    rt.Step(1);
    EXPECT_TRUE(drawer->m_IsOpened);
    EXPECT_TRUE(hold->IsActiveSelf());
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalPosition().y, 0.5f);
}

TEST_F(Toggles, OpenDrawerShowsOpenAgainAfterItsFloorWasAway) {
    GameObject* go = PropObject("Chest");
    auto* anim = go->AddComponent<Animator>();
    anim->SetRuntimeAnimatorController(OpenCloseController());
    auto* chest = AddProp<DrawerOpen>("Chest", [&](DrawerOpen& d) {
        d.m_InnerHolder = Obj("Play/Game/Floor0/Chest/Inside")->AddComponent<PolygonCollider2D>();
    });
    rt.Frame();
    Tap(chest);
    rt.Frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // Two rounds, because a state restored once could still be lost the next time the floor goes
    // away. After the next tap the closed state gets the same check, so always coming back open
    // would fail too.
    for (int ride = 0; ride < 2; ++ride) {
        Floor(0)->SetActive(false);
        rt.Frame();
        Floor(0)->SetActive(true);
        rt.Frame();
        EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Open")) << "ride " << ride;
    }
    Tap(chest);
    rt.Frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    Floor(0)->SetActive(false);
    rt.Frame();
    Floor(0)->SetActive(true);
    rt.Frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
}

}  // namespace
