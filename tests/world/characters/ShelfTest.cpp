/*
 * Drives the character shelf through a simulated runtime: the fixture fills the row, TogglePanel
 * opens it, rt.Step and rt.Frame advance time, and fed touches act as the finger. Some tests call
 * shelf methods directly and read its fields; others go through touch, the cameras and the
 * characters' own press state. Touch points are screen pixels, so world points go through
 * ShelfScreen when the shelf camera shows them and through the main camera otherwise. Tests that
 * touch the open shelf first step 0.8 s, because the cameras slide while it opens and a point
 * converted earlier would miss.
 */
#include "ShelfFixture.h"

#include "engine/core/Runtime.h"
#include "world/characters/CustomParentAnimationSnapper.h"

#include <set>

using namespace engine;

namespace {

TEST_F(ShelfTest, OpensWithItsMotionsAndClosesAfterTenIdleSeconds) {
    AddShelf(3);
    GameObject* rig = Obj("World/Shelf/Rig");
    // Read before opening, since the later checks are relative to it: 2 lower while open, back at
    // this height after closing.
    const float cameraY = camera->GetTransform()->GetPosition().y;
    shelf->TogglePanel();
    EXPECT_TRUE(shelf->m_Opened);
    EXPECT_TRUE(rig->IsActiveInHierarchy());
    rt.Step(0.8f);
    EXPECT_NEAR(camera->GetTransform()->GetPosition().y, cameraY - 2, 1e-3);
    EXPECT_NEAR(shelfCamera->GetTransform()->GetLocalPosition().y, 4.9f, 1e-4);
    EXPECT_EQ(Obj("World/App/GUI/Up")->GetComponent<TweenAnchorPosition>()->to.y, 588.0f);
    EXPECT_EQ(Obj("World/App/GUI/Selection/Button")->GetComponent<TweenAnchorPosition>()->to.y, 459.5f);
    rt.Step(9.1f);  // 9.9 s since opening
    EXPECT_TRUE(shelf->m_Opened);
    rt.Step(0.2f);
    EXPECT_FALSE(shelf->m_Opened);
    EXPECT_TRUE(rig->IsActiveInHierarchy());  // until the camera has slid back
    // Closing has two stages: m_Opened drops at ten seconds, but the rig stays active until the
    // slide back ends, or the row would vanish in mid-motion.
    rt.Step(0.8f);
    EXPECT_FALSE(rig->IsActiveInHierarchy());
    EXPECT_NEAR(camera->GetTransform()->GetPosition().y, cameraY, 1e-3);
    EXPECT_EQ(Obj("World/App/GUI/Down")->GetComponent<TweenAnchorPosition>()->to.y, 94.0f);
}

TEST_F(ShelfTest, HoldingAShelfCharacterKeepsItOpen) {
    AddShelf(2);
    shelf->TogglePanel();
    rt.Frame();
    Character* c = shelf->m_CharactersInGUI[0].Get();
    c->m_Pressed = true;
    // Longer than the ten-second limit, so the shelf survives through the press alone.
    rt.Step(15);
    EXPECT_TRUE(shelf->m_Opened);
    c->m_Pressed = false;
    // The idle time counts from the release, not from opening: 9.8 s later it is still open, and
    // at 10.1 s it has closed.
    rt.Step(9.8f);
    EXPECT_TRUE(shelf->m_Opened);
    rt.Step(0.3f);
    EXPECT_FALSE(shelf->m_Opened);
}

TEST_F(ShelfTest, ScrollLimitIsOneAndAHalfPerCharacterPlusTwoAndTheRightEndWins) {
    AddShelf(20);
    // h is about 10.83, the distance the camera centre keeps from either end of the row. With 20
    // characters the row ends at 1.5 * 20 + 2 = 32, so x is held between 10.83 and 21.17.
    const float h = 5.0f * 2340.0f / 1080.0f;
    struct Case { const char* name; int count; float x; float expected; };
    const Case cases[] = {
        {"FarRightStopsAtTheEnd", 20, 100, 32 - h},
        {"FarLeftStopsAtZero", 20, -100, h},
        {"InsideStays", 20, 15, 15},
        {"FewCharactersKeepTheRightEnd", 3, -100, 6.5f - h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row starts with 20 entries and the counts never go up, so resizing cuts entries off
        // and adds no empty references.
        shelf->m_CharactersInGUI.resize(size_t(c.count));
        Vector3 p = shelf->LimitPosition({c.x, 7, -3});
        EXPECT_NEAR(p.x, c.expected, 1e-4);
        EXPECT_EQ(p.y, 7.0f);
        EXPECT_NEAR(shelf->m_MaxX, 1.5f * float(c.count) + 2, 1e-5);
    }
}

TEST_F(ShelfTest, DragPowerAveragesTheLastTenSamples) {
    AddShelf(1);
    // With no samples the result is 0, which differs from a list whose mean is 0, checked next.
    EXPECT_EQ(shelf->GetAvarageDragPower(), 0.0f);
    shelf->AddDragPower(0);
    EXPECT_EQ(shelf->GetAvarageDragPower(), 1.0f);  // a mean of exactly 0 reads as full power
    // Ten new samples push the earlier 0 out. Were it kept, the mean would be 20 / 11, about 1.82,
    // and not 2.
    for (int i = 0; i < 10; ++i) shelf->AddDragPower(2);
    EXPECT_EQ(shelf->m_DragPowerList.size(), 10u);
    EXPECT_EQ(shelf->GetAvarageDragPower(), 2.0f);
}

TEST_F(ShelfTest, RowSitsInSlotsAtShelfScale) {
    AddShelf(3);
    for (int i = 0; i < 3; ++i) {
        Transform* t = shelf->m_CharactersInGUI[size_t(i)]->GetTransform();
        // Slots start at -5 and lie 1.5 apart: -5, -3.5 and -2 for these three. The later drop and
        // removal tests rely on the same spacing.
        EXPECT_NEAR(t->GetLocalPosition().x, 1.5f * float(i) - 5, 1e-5);
        EXPECT_NEAR(t->GetLocalPosition().y, -0.1f, 1e-5);
        EXPECT_EQ(t->GetLocalScale(), (Vector3{2.5f, 2.5f, 2.5f}));
    }
}

TEST_F(ShelfTest, CharacterDraggedOutGrowsToWorldScaleAndFalls) {
    AddShelf(3);
    shelf->TogglePanel();
    rt.Step(0.8f);
    Character* c = shelf->m_CharactersInGUI[1].Get();
    Vector3 feet = c->GetTransform()->GetPosition();
    // Touches one unit above the feet, so that the press lands on the body.
    Device().FeedTouchDown(0, ShelfScreen(feet + Vector3{0, 1, 0}));
    rt.Frame();
    ASSERT_TRUE(c->m_Pressed);
    for (int i = 1; i <= 10; ++i) {
        // The finger climbs from y 160 to 700 in steps of 60 pixels, with a frame after each so
        // the drag is processed along the way. Its x stays over the feet, so the upward movement
        // alone takes the character out.
        Device().FeedTouchMove(0, {ShelfScreen(feet).x, 100.0f + 60.0f * float(i)});
        rt.Frame();
    }
    EXPECT_FALSE(c->m_InGUI);
    EXPECT_EQ(shelf->LiveCharacters().size(), 2u);
    EXPECT_EQ(c->GetTransform()->GetParent(), floor->GetTransform());
    // Time for the growth from the shelf scale of 2.5 to the world scale of 3.92 to finish while
    // the character is still held.
    rt.Step(0.3f);
    EXPECT_NEAR(c->GetTransform()->GetLocalScale().x, 3.92f, 1e-4);
    float heldY = c->GetTransform()->GetPosition().y;
    // Shows that the character hangs above the ground, so the landing checked below comes from a
    // real fall.
    EXPECT_GT(heldY, 0.5f);
    Device().FeedTouchUp(0);
    rt.Step(1.5f);
    EXPECT_NEAR(c->GetTransform()->GetPosition().y, 0.0f, 1e-3);  // landed on the ground
    EXPECT_TRUE(c->GetTransform()->IsChildOf(floor->GetTransform()));
    EXPECT_TRUE(shelf->m_Opened);
}

TEST_F(ShelfTest, CharacterDroppedIntoTheOpenShelfShrinksAndTakesTheSlotOfItsX) {
    AddShelf(3);
    Character* w = AddCharacter("Walker", {2, 0, 0});
    ShelfSized(w, 3.92f);
    rt.Frame();
    shelf->TogglePanel();
    rt.Step(0.8f);
    // Between the row's first two characters (x -5 and -3.5) as the shelf camera sees it.
    Vector3 slot = Obj("World/Shelf/Rig")->GetTransform()->TransformPoint({-4.2f, -0.1f, 0});
    Vector2 target = ShelfScreen(slot);
    // The walker still stands in the world, so its grab point comes from the main camera, while
    // the target above comes from the shelf camera. Mixing the two would press or drop in the
    // wrong place.
    const Vector3 grab = camera->WorldToScreenPoint(w->GetTransform()->GetPosition() + Vector3{0, 1.5f, 0});
    const Vector2 from{grab.x, grab.y};
    Device().FeedTouchDown(0, from);
    rt.Frame();
    ASSERT_TRUE(w->m_Pressed);
    for (int i = 1; i <= 12; ++i) {
        float f = float(i) / 12.0f;
        Device().FeedTouchMove(0, {from.x + (target.x - from.x) * f, from.y + (target.y + 100 - from.y) * f});
        rt.Frame();
    }
    // It joins the shelf during the drag, before the finger lifts.
    EXPECT_TRUE(w->m_InGUI);
    Device().FeedTouchUp(0);
    rt.Step(3);
    ASSERT_EQ(shelf->LiveCharacters().size(), 4u);
    // Dropped at x -4.2, it falls between the slots at -5 and -3.5, so it takes index 1 and
    // settles at 1.5 * 1 - 5 = -3.5, moving the later characters up one slot.
    EXPECT_EQ(shelf->m_CharactersInGUI[1].Get(), w);
    EXPECT_NEAR(w->GetTransform()->GetLocalPosition().x, -3.5f, 1e-3);
    EXPECT_NEAR(w->GetTransform()->GetLocalScale().x, 2.5f, 1e-4);
    EXPECT_FALSE(w->m_UseGravity);
}

TEST_F(ShelfTest, ScrollFollowsTheFingerInsideTheZoneAndGlidesAfterRelease) {
    AddShelf(20);
    shelf->TogglePanel();
    rt.Step(0.8f);
    const float h = 5.0f * 2340.0f / 1080.0f;
    // This local hides the fixture's cam, which the floor-switching test uses.
    Transform* cam = shelfCamera->GetTransform();
    // Starts inside the limits of 10.83 and 21.17 for 20 characters, leaving about 1.17 units to
    // scroll to the right before the end stops the view.
    cam->SetPosition({20, cam->GetPosition().y, cam->GetPosition().z});
    Device().FeedTouchDown(0, {1800, 100});
    rt.Frame();
    EXPECT_TRUE(shelf->m_WasPressed);
    for (int i = 1; i <= 5; ++i) {
        Device().FeedTouchMove(0, {1800.0f - 60.0f * float(i), 100});
        rt.Frame();
    }
    float held = cam->GetPosition().x;
    EXPECT_GT(held, 20.0f);  // a finger moving left pulls the content left: the view goes right
    Device().FeedTouchUp(0);
    rt.Frame();
    EXPECT_GT(shelf->m_DragPower, 0.01f);
    // Long enough for the glide to die down: the power falls to 0.01 or less, and the view has
    // moved past where the finger left it without crossing the right end.
    rt.Step(2);
    EXPECT_GT(cam->GetPosition().x, held);
    EXPECT_LE(cam->GetPosition().x, 32 - h + 1e-3);
    EXPECT_LE(shelf->m_DragPower, 0.01f);
}

TEST_F(ShelfTest, PressOutsideTheZoneStartsNoScroll) {
    AddShelf(20);
    Device().FeedTouchDown(0, {1000, 700});
    rt.Frame();
    EXPECT_FALSE(shelf->m_WasPressed);
    Device().FeedTouchUp(0);
    rt.Frame();
    EXPECT_EQ(shelf->m_DragPower, 0.0f);  // no hold sample: no glide
}

TEST_F(ShelfTest, StretcherGivesAHealthyCharacterAConditionFromOneToSeven) {
    AddShelf(2);
    GameObject* slotGo = Obj("World/Floor0/Stretcher");
    slotGo->GetTransform()->SetPosition({6, 1, 0});
    auto* slot = rt.Scene().AddTo<CustomParentAnimationSnapper>(slotGo, [&](CustomParentAnimationSnapper& s) {
        s.m_SnapParent = slotGo->GetTransform();
        s.m_StateName = "Lie";
    });
    Character* c = shelf->m_CharactersInGUI[0].Get();
    std::set<int> seen;
    // The condition is drawn at random, so the draw is repeated until both ends of the range
    // should show up. With even odds, 80 draws miss a given value out of seven with a chance of
    // (6/7)^80, about 4 in a million.
    for (int i = 0; i < 80; ++i) {
        SickMode* sick = c->GetComponent<SickMode>();
        sick->m_IsSick = false;
        sick->m_SickType = ConditionType::None;
        // The move takes the character off the row, so it is put back, healthy again, before the
        // next draw.
        shelf->m_CharactersInGUI.insert(shelf->m_CharactersInGUI.begin(), Ref<Character>(c));
        shelf->MoveCharacterToStretchers(c, slot);
        ASSERT_TRUE(sick->m_IsSick);
        seen.insert(int(sick->m_SickType));
    }
    // std::set keeps its values sorted, so the first and last entries are the lowest and highest
    // conditions drawn.
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 7);
    EXPECT_EQ(c->GetTransform()->GetParent(), slotGo->GetTransform());
    EXPECT_EQ(c->GetTransform()->GetLocalScale(), (Vector3{3.92f, 3.92f, 3.92f}));
    EXPECT_FALSE(c->m_InGUI);

    Character* flu = shelf->m_CharactersInGUI[1].Get();
    flu->GetComponent<SickMode>()->m_IsSick = true;
    flu->GetComponent<SickMode>()->m_SickType = ConditionType::Flu;
    shelf->MoveCharacterToStretchers(flu, slot);
    // A character that is already sick keeps its condition; the draw is for healthy ones.
    EXPECT_EQ(flu->GetComponent<SickMode>()->m_SickType, ConditionType::Flu);
    EXPECT_TRUE(shelf->LiveCharacters().empty());
}

TEST_F(ShelfTest, StretcherKeepsTheConditionOfAShelfCharacterThatNeverRan) {
    AddShelf(1, ConditionType::BrokenLeg);
    GameObject* slotGo = Obj("World/Floor0/Stretcher");
    auto* slot = rt.Scene().AddTo<CustomParentAnimationSnapper>(slotGo, [&](CustomParentAnimationSnapper& s) {
        s.m_SnapParent = slotGo->GetTransform();
        s.m_StateName = "Lie";
    });
    Character* c = shelf->m_CharactersInGUI[0].Get();
    SickMode* sick = c->GetComponent<SickMode>();
    ASSERT_FALSE(sick->m_Initialized);  // the closed shelf's rig never let it start
    shelf->MoveCharacterToStretchers(c, slot);
    // Under the active stretcher the character can start at last. This late start must show the
    // condition it was given, not reset it or draw another.
    rt.Frame();
    EXPECT_EQ(sick->m_SickType, ConditionType::BrokenLeg);
    EXPECT_TRUE(sick->m_IsSick);
    EXPECT_TRUE(c->GetTransform()->Find("Body1/LeftLeg1 1/LeftLeg2 1/IndicatorLeftLeg")->GetGameObject()->IsActiveSelf());
}

TEST_F(ShelfTest, DestroyedShelfCharacterIsDroppedFromTheRow) {
    AddShelf(3);
    Destroy(shelf->m_CharactersInGUI[1]->GetGameObject());
    // Destroy takes effect by the end of a frame, so the row is recalculated after one.
    rt.Frame();
    shelf->RecalculateGUICharacterPositions();
    ASSERT_EQ(shelf->LiveCharacters().size(), 2u);
    // The third character closes the gap, going from index 2 at x -2 to index 1 at x -3.5.
    EXPECT_NEAR(shelf->m_CharactersInGUI[1]->GetTransform()->GetLocalPosition().x, -3.5f, 1e-5);
    // Called for its side effect: it recomputes m_MaxX, now 1.5 * 2 + 2 = 5.
    shelf->LimitPosition({});
    EXPECT_NEAR(shelf->m_MaxX, 5.0f, 1e-5);
}

TEST_F(ShelfTest, SwitchingFloorsClosesTheOpenShelf) {
    AddShelf(1);
    shelf->TogglePanel();
    rt.Frame();
    cam->SwitchFloor(0, 0, nullptr);
    EXPECT_FALSE(shelf->m_Opened);
}

TEST_F(ShelfTest, MissingRigIsASceneErrorNamingThePath) {
    Destroy(Obj("World/Shelf/Rig"));
    rt.Frame();
    // Drops earlier messages, so that they can't satisfy the check below.
    rt.ClearLogs();
    rt.Scene().Add<CharSelectionRefactor>("World/Shelf");
    rt.Frame();
    EXPECT_TRUE(rt.HasLog("World/Shelf: missing child \"Rig\"")) << rt.LogText();
}

}  // namespace
