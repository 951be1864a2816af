/*
 * Checks the prop dispenser, the clock and a set of tween components, mostly by calling their
 * methods directly and reading the result. The DispenserTest cases share a tray with a limiter:
 * AddItem puts an item in it, ActionDown takes the item, a frame runs, and Waiting finds the copy
 * that took its place. The other tests build on RoadTest and make just the objects they need; only
 * the lever test also calls BuildWorld. Where an effect is expected at once, no frame runs between
 * the call and the check.
 */
#include "RoadFixture.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneError.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Text.h"
#include "world/helpers/Clock.h"
#include "world/helpers/ExpandedInstance.h"
#include "world/helpers/ObjectInstanceCreator.h"
#include "world/helpers/ObjectInstanceLimiter.h"
#include "world/tweens/EnableTweenOnDown.h"
#include "world/tweens/RandomLocalTween.h"
#include "world/tweens/ResetTween.h"
#include "world/tweens/TweenFillAmount.h"
#include "world/tweens/TweenStartDragOffset.h"
#include "world/tweens/TweenTextNumber.h"
#include "world/tweens/TweenTrailWitdth.h"

using namespace engine;

// A tray on floor 0 holding one waiting item with a creator, a gravity object and a hidden child.
class DispenserTest : public RoadTest {
protected:
    void SetUp() override {
        BuildWorld();
        tray = Obj("Play/Game/Floor0/Tray");
        tray->GetTransform()->SetPosition({10, 3, 0});
        limiter = tray->AddComponent<ObjectInstanceLimiter>();
        rt.Frame();
    }
    template <class Creator = ObjectInstanceCreator>
    Creator* AddItem() {
        // The default bottom offset of 0.5 puts the item's underside at 3.5 - 0.5 = 3, the height
        // of the tray.
        GravityObject* g = AddProp("Play/Game/Floor0/Tray/Apple", {10, 3.5f, 0});
        // Gravity starts off so the item stays put while it waits; the first test expects taking
        // it to turn gravity on.
        g->m_UseGravity = false;
        // Hidden so that the ExpandedInstance test can tell a taken item, which shows this child,
        // from a waiting one.
        Obj("Play/Game/Floor0/Tray/Apple/Seeds")->SetActive(false);
        auto* c = g->GetGameObject()->AddComponent<Creator>();
        rt.Frame();
        return c;
    }
    // The waiting item in the tray (the last child named "Apple").
    ObjectInstanceCreator* Waiting() {
        // Searches backwards and skips children without a creator as well as items already marked
        // m_Dublicated. The result is null when nothing is waiting, so tests that use it without a
        // check rely on a copy being there.
        Transform* t = tray->GetTransform();
        for (int i = t->GetChildCount() - 1; i >= 0; --i)
            if (auto* c = t->GetChild(i)->GetComponent<ObjectInstanceCreator>(); c && !c->m_Dublicated) return c;
        return nullptr;
    }
    GameObject* tray = nullptr;
    ObjectInstanceLimiter* limiter = nullptr;
};

TEST_F(DispenserTest, DoubleTouchMakesOneCopyThatKeepsTheName) {
    ObjectInstanceCreator* item = AddItem();
    item->ActionDown(Vector3{});
    // The second press comes before any frame has run, so it meets the same item in the state the
    // first press left it.
    item->ActionDown(Vector3{});
    rt.Frame();
    // The taken item has moved to the floor, so the one child left is its replacement; a second
    // copy would make this 2.
    EXPECT_EQ(tray->GetTransform()->GetChildCount(), 1);
    ObjectInstanceCreator* copy = Waiting();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGameObject()->GetName(), "Apple");
    // The copy is made from an item that is being pressed, yet it must not start out pressed
    // itself.
    EXPECT_FALSE(copy->GetComponent<GravityObject>()->m_Pressed);
    EXPECT_EQ(item->GetTransform()->GetParent(), cam->m_FloorObjects[0]->GetTransform());
    EXPECT_TRUE(item->GetComponent<GravityObject>()->m_UseGravity);
    EXPECT_EQ(limiter->m_FruitList.size(), 1u);
}

TEST_F(DispenserTest, EleventhTakeDestroysTheFirst) {
    AddItem();
    // Ref handles can be asked whether their object still exists, which a raw pointer to a
    // destroyed item could not answer.
    std::vector<Ref<GameObject>> taken;
    // The limiter keeps ten items, so the eleventh take is the first to push one out: index 0
    // goes, indices 1 to 10 stay.
    for (int i = 0; i < 11; ++i) {
        ObjectInstanceCreator* next = Waiting();
        ASSERT_NE(next, nullptr) << i;
        taken.emplace_back(next->GetGameObject());
        next->ActionDown(Vector3{});
        rt.Frame();
    }
    EXPECT_FALSE(taken[0].IsValid());
    for (size_t i = 1; i < taken.size(); ++i) EXPECT_TRUE(taken[i].IsValid()) << i;
    EXPECT_EQ(limiter->m_FruitList.size(), 10u);
}

TEST_F(DispenserTest, ItemDestroyedElsewhereLeavesTheLimiterWorking) {
    AddItem();
    Ref<GameObject> first(Waiting()->GetGameObject());
    Waiting()->ActionDown(Vector3{});
    // The limiter has already recorded this item and is not told that it is destroyed.
    Destroy(first.Get());  // recycled by another prop
    rt.Frame();
    // With the destroyed item this makes 1 + 10 = 11 takes, one past the limit, so the limiter has
    // to trim its list while one of its entries may refer to a dead object.
    for (int i = 0; i < 10; ++i) {
        Waiting()->ActionDown(Vector3{});
        rt.Frame();
    }
    EXPECT_EQ(limiter->m_FruitList.size(), 10u);
    EXPECT_TRUE(rt.LogText().find("Exception") == std::string::npos) << rt.LogText();
}

TEST_F(DispenserTest, ExpandedItemShowsItsContentsOnlyOnceTaken) {
    ExpandedInstance* item = AddItem<ExpandedInstance>();
    item->ActionDown(Vector3{});
    rt.Frame();
    EXPECT_TRUE(item->GetTransform()->Find("Seeds")->GetGameObject()->IsActiveSelf());
    // The copy is made from an item whose contents may already be showing, so it has to end up
    // with them hidden again.
    EXPECT_FALSE(Waiting()->GetTransform()->Find("Seeds")->GetGameObject()->IsActiveSelf());
}

TEST_F(DispenserTest, DispenserWithoutLimiterIsASceneError) {
    // The limiter goes before the item is added, so the creator never has one to find. The
    // fixture's pointer dangles from here on and must not be used in this test.
    DestroyImmediate(limiter);
    ObjectInstanceCreator* item = AddItem();
    // Called directly instead of through ActionDown, so that the exception reaches the assertion.
    EXPECT_THROW(item->CreateInstance(), SceneError);
}

TEST_F(RoadTest, ClockHandsAndDigits) {
    struct Row { const char* name; double seconds; float hourZ; std::string hh, mm; };
    GameObject* face = Obj("Clock");
    Transform* hours = Obj("Clock/H")->GetTransform();
    TextMesh* hText = Obj("Clock/HT")->AddComponent<TextMesh>();
    TextMesh* mText = Obj("Clock/MT")->AddComponent<TextMesh>();
    auto* clock = face->AddComponent<Clock>();
    // Two fields differ only in the case of one letter: m_hours is the hand that turns, m_Hours
    // the text that shows the digits.
    clock->m_hours = hours;
    clock->m_Hours = hText;
    clock->m_Minutes = mText;
    // The hand turns clockwise, which is negative z, by 30 degrees an hour and half a degree a
    // minute. 7:05 gives 210 + 2.5 = 212.5, read back as 360 - 212.5 = 147.5; 23:59 gives 11 * 30
    // + 29.5 = 359.5, read back as 0.5.
    for (Row row : {Row{"Midnight", 0, 0, "00", "00"}, Row{"SixInTheMorning", 6 * 3600.0, 180, "06", "00"},
                    Row{"SevenOhFive", 7 * 3600.0 + 5 * 60, 147.5f, "07", "05"},
                    Row{"LastMinute", 23 * 3600.0 + 59 * 60, 0.5f, "23", "59"}}) {
        SCOPED_TRACE(row.name);
        // The lambda refers to the loop's own row, so it is valid for this pass only; the reset
        // after the loop keeps a dangling reference out of the static.
        Clock::TimeOfDay = [&] { return row.seconds; };
        // The flag selects the display: off turns the hand, on writes the two-digit texts. Both
        // are checked for each time.
        clock->m_Numbers = false;
        clock->Show();
        EXPECT_NEAR(hours->GetLocalEulerAngles().z, row.hourZ, 1e-2f);
        clock->m_Numbers = true;
        clock->Show();
        EXPECT_EQ(hText->GetText(), row.hh);
        EXPECT_EQ(mText->GetText(), row.mm);
    }
    Clock::TimeOfDay = nullptr;
}

TEST_F(RoadTest, RandomWalkWithFewerThanTwoPositionsEnds) {
    for (size_t n : {size_t(0), size_t(1)}) {
        SCOPED_TRACE(n);
        GameObject* g = Obj("Walker" + std::to_string(n));
        g->AddComponent<TweenLocalPosition>()->SetEnabled(false);
        auto* walk = g->AddComponent<RandomLocalTween>();
        walk->m_Positions.assign(n, Vector3{0, 3, 0});
        rt.Frames(3);  // would hang searching for a different index
        walk->GetPosition();
    }
    EXPECT_NEAR(Obj("Walker1")->GetTransform()->GetLocalPosition().y, 3.0f, 1e-4f);
}

TEST_F(RoadTest, RandomWalkFirstLegAvoidsIndexZeroAndFlatLegsTakeNoTime) {
    GameObject* g = Obj("Walker");
    g->GetTransform()->SetLocalPosition({0, 1, 0});
    auto* walk = g->AddComponent<RandomLocalTween>();  // no tween: nothing moves by itself
    walk->m_Positions = {Vector3{0, 0, 0}, Vector3{5, 1, 0}};
    // The walk counts as standing at index 0, so with two positions the first pick can only be
    // index 1, and the next, which must differ from it, only index 0. That makes the random choice
    // predictable here.
    EXPECT_EQ(walk->GetPosition(), (Vector3{5, 1, 0}));
    EXPECT_EQ(walk->GetPosition(), (Vector3{0, 0, 0}));
    // Only height counts towards the duration: from y = 1 to y = 1 takes no time although x
    // differs by 5, while 1 to 51 is 50 units in 0.5 s, or 100 units a second.
    EXPECT_FLOAT_EQ(walk->GetDuration(Vector3{5, 1, 0}), 0.0f);
    EXPECT_FLOAT_EQ(walk->GetDuration(Vector3{0, 51, 0}), 0.5f);
}

TEST_F(RoadTest, ValueTweenEdges) {
    GameObject* g = Obj("Values");
    auto* text = g->AddComponent<Text>();
    auto* number = TweenTextNumber::Begin(g, 1, 250, 0);
    number->m_Postfix = " coins";
    number->Sample(0, false);
    EXPECT_EQ(text->GetText(), "0 coins");
    // Halfway from 0 to 250 is 125; the postfix follows the formatted number.
    number->Sample(0.5f, false);
    EXPECT_EQ(text->GetText(), "125 coins");
    number->Sample(1, true);
    EXPECT_EQ(text->GetText(), "250 coins");
    // A half rounds up to 3, not to the even 2, and a small negative value must not print as "-0".
    EXPECT_EQ(TweenTextNumber::Format(2.5f), "3");
    EXPECT_EQ(TweenTextNumber::Format(-0.4f), "0");

    auto* trail = g->AddComponent<TrailRenderer>();
    TweenTrailWitdth::Begin(g, 0, 1, 0.5f);
    // No frame has run since Begin, so the width must have been written within that call.
    EXPECT_FLOAT_EQ(trail->GetEndWidth(), 0.05f);

    auto* fill = TweenFillAmount::Begin(Obj("Fill"), 0, 0.2f, 0.8f, 0.5f);  // never jumps
    EXPECT_TRUE(fill->IsEnabled());
}

TEST_F(RoadTest, DragOffsetTweenWritesEveryMovingObject) {
    GameObject* g = Obj("Twin");
    // Two components of the same type on one object: a tween that looked up a single MovingObject
    // would leave the other unchanged.
    auto* a = g->AddComponent<MovingObject>();
    auto* b = g->AddComponent<MovingObject>();
    TweenStartDragOffset::Begin(g, 0, Vector3{1, 2, 3});
    EXPECT_EQ(a->m_StartDragOffset, (Vector3{1, 2, 3}));
    EXPECT_EQ(b->m_StartDragOffset, (Vector3{1, 2, 3}));
}

TEST_F(RoadTest, PressTogglesTheTweenDirectionAndHidingRewindsIt) {
    BuildWorld();
    GameObject* g = Obj("Play/Game/Floor0/Lever");
    auto* tween = g->AddComponent<TweenLocalPosition>();
    tween->to = {0, 1, 0};
    tween->SetEnabled(false);
    auto* press = g->AddComponent<EnableTweenOnDown>();
    g->AddComponent<ResetTween>();
    rt.Frame();
    press->ActionDown(Vector3{});
    EXPECT_EQ(tween->direction(), AnimationOrTween::Direction::Forward);
    // Long enough for the tween to reach its end at y = 1 before the second press turns it round.
    rt.Step(1.1f);
    EXPECT_NEAR(g->GetTransform()->GetLocalPosition().y, 1.0f, 1e-4f);
    press->ActionDown(Vector3{});
    EXPECT_EQ(tween->direction(), AnimationOrTween::Direction::Reverse);
    // Stops partway back down, so y = 1 afterwards can only come from the rewind and not from a
    // tween that never moved.
    rt.Step(0.5f);
    g->SetActive(false);  // rewinds to the start of the current (backward) direction
    EXPECT_NEAR(g->GetTransform()->GetLocalPosition().y, 1.0f, 1e-4f);
    EXPECT_TRUE(tween->IsEnabled());
}
