/*
 * Calls the touch methods of small prop components directly, without a simulated finger, and reads
 * the resulting objects, sprites and colliders. AddProp puts the component under test on an object
 * below World/Floor0, and SpriteOf tells sprites apart by the names that Art gave them. A frame
 * runs before the first touch, and delays are then played out by stepping rt. The last test is a
 * table whose rows build a prop, touch it and hand back a check.
 */
#include "../characters/CharacterFixture.h"

#include "world/helpers/ChildCollider.h"
#include "world/helpers/EnableObjectOnClick.h"
#include "world/helpers/EnableSpriteOnClick.h"
#include "world/helpers/EnableSpriteRenderer.h"
#include "world/helpers/ResizeCollider.h"
#include "world/helpers/Hammer.h"
#include "world/helpers/SwitchSpriteOnClick.h"
#include "world/helpers/SwitchSpriteOnDown.h"
#include "world/helpers/ToggleObjectActive.h"
#include "world/helpers/WiredObject.h"

using namespace engine;

namespace {

std::shared_ptr<Sprite> Art(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

class TouchHelpersTest : public CharacterTest {
protected:
    // Moves the object and makes sure it has a collider before T is added, then turns ordering off
    // before init runs, so init has the last word on the fields.
    template <class T>
    T* AddProp(const std::string& name, Vector3 at, std::function<void(T&)> init = {}) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        // A collider the test added beforehand is kept, which is how the hammer keeps its trigger
        // and the bag its 1 by 0.4 box.
        if (!g->GetComponent<BoxCollider2D>()) g->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return rt.Scene().Add<T>("World/Floor0/" + name, [&](T& t) {
            t.m_CanOrder = false;
            if (init) init(t);
        });
    }
    // The object must already have a SpriteRenderer, because the result of GetComponent is
    // dereferenced directly; a renderer without a sprite reads as "-".
    static std::string SpriteOf(Component* c) {
        const auto& s = c->GetComponent<SpriteRenderer>()->GetSprite();
        return s ? s->name : "-";
    }
};

// The target's name decides here, not m_Active: on enabling, OpenEyes is expected to go inactive
// and ClosedEyes active, though m_Active asks for the reverse.
TEST_F(TouchHelpersTest, EyesObjectsAreResetToOpenEyesWheneverTheToggleIsEnabled) {
    for (const char* name : {"OpenEyes", "ClosedEyes"}) {
        SCOPED_TRACE(name);
        GameObject* eyes = Obj(std::string("World/Floor0/Face/") + name);
        auto* t = AddProp<ToggleObjectActive>("Face", {2, 1, 0}, [&](ToggleObjectActive& t) {
            t.m_Object = eyes;
            t.m_Active = std::string(name) == "OpenEyes";  // the opposite of what it gets
        });
        rt.Frame();
        EXPECT_EQ(eyes->IsActiveSelf(), std::string(name) == "ClosedEyes");
        // Put into the wrong state by hand, so that the last check passes only if re-enabling sets
        // it again.
        eyes->SetActive(!eyes->IsActiveSelf());
        t->SetEnabled(false);
        t->SetEnabled(true);
        EXPECT_EQ(eyes->IsActiveSelf(), std::string(name) == "ClosedEyes");
        // Both passes use the same Face object, so the first toggle has to be gone at once or it
        // would act beside the second.
        DestroyImmediate(t);
    }
}

// Each press flips at once and schedules its own flip 2 s later, without cancelling an earlier
// one. Presses at 0 and 1 s give on, off, then on again after 2 s and off after 3 s.
TEST_F(TouchHelpersTest, ToggleBackFlipsAgainAfterTheDelayOncePerPress) {
    GameObject* lamp = Obj("World/Floor0/Switch/Lamp");
    auto* t = AddProp<ToggleObjectActive>("Switch", {2, 1, 0}, [&](ToggleObjectActive& t) {
        t.m_Object = lamp;
        t.m_ToggleBack = true;
        t.m_Delay = 2;
    });
    rt.Frame();
    ASSERT_FALSE(lamp->IsActiveSelf());
    t->ActionDown({});
    EXPECT_TRUE(lamp->IsActiveSelf());
    rt.Step(1);
    t->ActionDown({});  // flips it off and schedules a second flip
    EXPECT_FALSE(lamp->IsActiveSelf());
    rt.Step(1.05f);  // the first press's flip
    EXPECT_TRUE(lamp->IsActiveSelf());
    rt.Step(1);  // the second's
    EXPECT_FALSE(lamp->IsActiveSelf());
}

// Clicks at 0 and 0.7 s with a wait of 1 s: at 1.4 s the first wait would have ended, so the
// clicked sprite shows that the second click moved the reset to 1.7 s. By 1.8 s the idle sprite is
// back.
TEST_F(TouchHelpersTest, SecondClickRestartsTheSpriteResetWait) {
    Obj("World/Floor0/Bell")->AddComponent<SpriteRenderer>()->SetSprite(Art("Idle"));
    auto* b = AddProp<SwitchSpriteOnClick>("Bell", {2, 1, 0}, [](SwitchSpriteOnClick& s) {
        s.m_IdleSprite = Art("Idle");
        s.m_ClickedSprite = Art("Clicked");
        s.m_DeactivateTime = 1;
    });
    rt.Frame();
    b->ActionClick({});
    EXPECT_EQ(SpriteOf(b), "Clicked");
    rt.Step(0.7f);
    b->ActionClick({});
    rt.Step(0.7f);
    EXPECT_EQ(SpriteOf(b), "Clicked");
    rt.Step(0.4f);
    EXPECT_EQ(SpriteOf(b), "Idle");
}

// A release normally restores the sprite from before the press. When a nearby holder's Up event
// runs on that release, the held sprite has to stay.
TEST_F(TouchHelpersTest, PressedSpriteStaysWhenAPartnerTakesTheObjectOnRelease) {
    Obj("World/Floor0/Tool")->AddComponent<SpriteRenderer>()->SetSprite(Art("Tool"));
    auto* tool = AddProp<SwitchSpriteOnDown>("Tool", {2, 1, 0}, [](SwitchSpriteOnDown& s) { s.m_Sprite = Art("Tool_Held"); });
    rt.Frame();
    tool->ActionDown({});
    EXPECT_EQ(SpriteOf(tool), "Tool_Held");
    tool->ActionUp({});
    EXPECT_EQ(SpriteOf(tool), "Tool");

    GameObject* holder = Obj("World/Floor0/Holder");
    holder->GetTransform()->SetPosition({2.2f, 1, 0});
    bool taken = false;
    tool->ActionDown({});
    tool->AddEvent(ActionType::Up, holder, [&] { taken = true; }, 1);
    tool->ActionUp({});
    EXPECT_TRUE(taken);
    EXPECT_EQ(SpriteOf(tool), "Tool_Held");
}

// With a radius of 4 the limit lies at 3.2 units. Dropped at 0.9 radii, x 13.6, the clip ends at
// 0.72 radii, which is 0.9 x 0.8, so x 12.88; at 0.75 radii it is inside the limit and stays at x
// 13.
TEST_F(TouchHelpersTest, TetheredObjectDroppedPastFourFifthsOfItsRadiusSlidesBackToThem) {
    struct Case {
        float droppedAt;  // in radii from the centre
        float endsAt;
    };
    const Case cases[] = {{0.9f, 0.72f}, {0.75f, 0.75f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.droppedAt);
        // n grows only where the clip is named, so machine and clip of a case share a number and
        // no case reuses the other's objects.
        Transform* centre = Obj("World/Floor0/Machine" + std::to_string(n))->GetTransform();
        centre->SetPosition({10, 0.5f, 0});
        GameObject* g = Obj("World/Floor0/Clip" + std::to_string(n++));
        auto* box = g->AddComponent<BoxCollider2D>();  // standing on its bottom edge, as props do
        box->SetSize({0.3f, 0.3f});
        box->SetOffset({0, 0.15f});
        auto* bottom = g->AddComponent<ObjectBottom>();
        bottom->m_Center = {0, 0, 0};
        bottom->m_Width = 0.3f;
        auto* wire = AddProp<WiredObject>(g->GetName(), {10 + 4 * c.droppedAt, 0.5f, 0}, [&](WiredObject& w) {
            w.m_CenterObj = centre;
            w.m_Radius = 4;
            w.m_DontUseGravityOnStart = true;
        });
        rt.Frame();
        wire->ActionDown(ScreenOf(g));
        g->GetTransform()->SetPosition({10 + 4 * c.droppedAt, 0, 0});  // on the ground
        wire->ActionUp(ScreenOf(g));
        rt.Step(0.6f);
        EXPECT_NEAR(g->GetTransform()->GetPosition().x, 10 + 4 * c.endsAt, 0.02f);
    }
}

// Door carries an InteractableObject and Post gets none, so the handle finds one parent and the
// knob finds none. A forwarded press changes only the parent's m_Pressed.
TEST_F(TouchHelpersTest, ChildColliderPassesTouchesToItsParentOrToNobody) {
    auto* parent = AddProp<InteractableObject>("Door", {2, 1, 0});
    auto* handle = AddProp<ChildCollider>("Door/Handle", {2, 1.5f, 0});
    auto* lonely = AddProp<ChildCollider>("Post/Knob", {6, 1, 0});
    rt.Frame();
    ASSERT_EQ(handle->m_Parent.size(), 1u);
    handle->ActionDown({});
    EXPECT_TRUE(parent->m_Pressed);
    EXPECT_FALSE(handle->m_Pressed);  // no handling of its own
    handle->ActionUp({});
    EXPECT_FALSE(parent->m_Pressed);
    EXPECT_TRUE(lonely->m_Parent.empty());
    lonely->ActionDown({});  // nobody to tell
    EXPECT_FALSE(lonely->m_Pressed);
}

TEST_F(TouchHelpersTest, HammerReactsOnlyWhilePressed) {
    Character* c = AddCharacter("Knee", {4, 0, 0});
    GameObject* hammerGo = Obj("World/Floor0/Hammer");
    hammerGo->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* anim = hammerGo->AddComponent<Animator>();
    anim->SetEnabled(false);
    auto* hammer = AddProp<Hammer>("Hammer", {8, 3, 0});
    rt.Frame();
    hammerGo->GetTransform()->SetPosition(c->GetTransform()->GetPosition() + Vector3{0, 1, 0});
    rt.Frames(3);
    EXPECT_EQ(hammer->m_Character.Get(), nullptr);
    EXPECT_FALSE(anim->IsEnabled());
    hammerGo->GetTransform()->SetPosition({8, 3, 0});
    rt.Frames(3);
    hammer->ActionDown({});
    hammerGo->GetTransform()->SetPosition(c->GetTransform()->GetPosition() + Vector3{0, 1, 0});
    rt.Frames(3);
    EXPECT_EQ(hammer->m_Character.Get(), c);
    EXPECT_TRUE(anim->IsEnabled());
    // The press is still held, so leaving the character is enough to clear it and switch the
    // animator off.
    hammerGo->GetTransform()->SetPosition({8, 3, 0});
    rt.Frames(3);
    EXPECT_EQ(hammer->m_Character.Get(), nullptr);
    EXPECT_FALSE(anim->IsEnabled());
}

}  // namespace

// The small touch reactions: each row sets a prop up, touches it as the row says and reads what the player sees.
TEST_F(TouchHelpersTest, SmallTouchReactionsShowWhatTheyName) {
    struct Row {
        const char* name;
        std::function<std::function<bool()>()> run;  // sets up and touches; the result checks
    };
    const Row rows[] = {
        {"ClickRestartsTheTargetAndHidesItAfterTheDelay",
         [this]() -> std::function<bool()> {
             GameObject* glow = Obj("World/Floor0/Bell/Glow");
             auto* e = AddProp<EnableObjectOnClick>("Bell", {2, 1, 0}, [&](EnableObjectOnClick& c) {
                 c.m_Target = glow;
                 c.m_DeactivateTime = 1;
             });
             glow->SetActive(false);
             rt.Frame();
             e->ActionClick({});
             bool shown = glow->IsActiveSelf();
             rt.Step(1.1f);
             return [=] { return shown && !glow->IsActiveSelf(); };
         }},
        {"ClickWithoutADelayLeavesTheTargetShown",
         [this]() -> std::function<bool()> {
             GameObject* glow = Obj("World/Floor0/Bell/Glow");
             auto* e = AddProp<EnableObjectOnClick>("Bell", {2, 1, 0}, [&](EnableObjectOnClick& c) { c.m_Target = glow; });
             glow->SetActive(false);
             rt.Frame();
             e->ActionClick({});
             rt.Step(2);
             return [=] { return glow->IsActiveSelf(); };
         }},
        {"DownShowsTheSpriteForGood",
         [this]() -> std::function<bool()> {
             auto* r = Obj("World/Floor0/Card")->AddComponent<SpriteRenderer>();
             r->SetEnabled(false);
             auto* e = AddProp<EnableSpriteOnClick>("Card", {2, 1, 0});
             rt.Frame();
             e->ActionDown({});
             e->ActionUp({});
             return [=] { return r->IsEnabled(); };
         }},
        {"DownShowsTheRenderer",
         [this]() -> std::function<bool()> {
             auto* r = Obj("World/Floor0/Card")->AddComponent<SpriteRenderer>();
             r->SetEnabled(false);
             auto* e = AddProp<EnableSpriteRenderer>("Card", {2, 1, 0});
             rt.Frame();
             e->ActionDown({});
             return [=] { return r->IsEnabled(); };
         }},
        {"HeldColliderTakesThePickedShapeAndGetsItsOwnBack",
         [this]() -> std::function<bool()> {
             auto* box = Obj("World/Floor0/Bag")->AddComponent<BoxCollider2D>();
             box->SetSize({1, 0.4f});
             // Both offsets are half of their box's height, 0.2 for 0.4 and 0.5 for 1, so the
             // bottom edge stays at the origin while the box changes from wide to tall.
             box->SetOffset({0, 0.2f});
             auto* e = AddProp<ResizeCollider>("Bag", {2, 1, 0}, [](ResizeCollider& c) {
                 c.m_PickedOffset = {0, 0.5f};
                 c.m_PickedSize = {0.4f, 1};
             });
             rt.Frame();
             e->ActionDown({});
             bool picked = box->GetSize() == Vector2{0.4f, 1} && box->GetOffset() == Vector2{0, 0.5f};
             e->ActionUp({});
             return [=] { return picked && box->GetSize() == Vector2{1, 0.4f} && box->GetOffset() == Vector2{0, 0.2f}; };
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto ok = row.run();
        EXPECT_TRUE(ok());
        // Rows reuse the names Bell and Card. Destroying at once keeps the next row from finding
        // the old object with the earlier component still on it; names a row did not use are
        // simply not found.
        for (const char* n : {"Bell", "Card", "Bag"})
            if (GameObject* g = GameObject::Find("World/Floor0/" + std::string(n))) DestroyImmediate(g);
    }
}
