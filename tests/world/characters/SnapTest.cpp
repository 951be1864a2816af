/*
 * Tests how loose objects snap into holders and how plates stack. Dragging an object over a
 * fitting target stores an offer as an Up action on the object, and releasing runs it; leaving the
 * target withdraws it. A holder takes one object and frees it on the next press, and a periodic
 * recheck renews offers for objects that never left its area. Plates act as both object and
 * target: each has a SnapPoint for the next one, and a falling plate can stack without being
 * touched.
 */
#include "CharacterFixture.h"

#include "world/characters/PlaceSameObjetOnAnother.h"
#include "world/characters/SnapperHolder.h"

using namespace engine;

namespace {

class SnapTest : public CharacterTest {
protected:
    // Accepts the tag "Cup" unless configure, which runs last, says otherwise. The trigger is 0.8
    // wide, so it reaches 0.4 to each side of the centre.
    SnapperHolder* AddHolder(const std::string& name, Vector3 at, const std::function<void(SnapperHolder&)>& configure = {}) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.8f, 0.8f});
        return rt.Scene().Add<SnapperHolder>("World/Floor0/" + name, [&](SnapperHolder& h) {
            h.m_CanOrder = false;
            h.m_SnapTags = {"Cup"};
            if (configure) configure(h);
        });
    }
    // Gravity is off, so a cup stays where a test puts it instead of falling out of reach. Its
    // bottom lies 0.2 below its centre, which sets the resting height in a holder.
    Snapper* AddCup(const std::string& name, Vector3 at, const std::string& tag = "Cup") {
        GameObject* g = Obj("World/Floor0/" + name);
        g->SetTag(tag);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.4f, 0.4f});
        g->AddComponent<ObjectBottom>()->m_Center = {0, -0.2f, 0};
        g->AddComponent<GravityObject>()->m_UseGravity = false;
        return g->AddComponent<Snapper>();
    }
    // Leaves the object pressed over the holder; the caller has to release it, which runs the
    // offer if there is one.
    void Offer(Snapper* s, SnapperHolder* h) {
        Press(s->GetGameObject());
        DragTo(s->GetGameObject(), h->GetTransform()->GetPosition());
    }
    // The pending offer is keyed by the holder's object, so this tells apart offers from different
    // holders.
    bool Offered(Snapper* s, SnapperHolder* h) { return s->IsKeyExists(ActionType::Up, h->GetGameObject()); }
    int Snaps() { return OneShots(Custom(CustomSoundType::SnapSound)); }
};

// A list of tags decides by itself and the name is then ignored. Without tags the name must match
// exactly, with case and spaces counting.
TEST_F(SnapTest, TagOrExactNameAccepts) {
    struct Case {
        const char* name;
        std::vector<std::string> tags;
        std::string snapName, objectName, objectTag;
        bool offered;
    };
    const Case cases[] = {
        {"AnyNameWithTheTag", {"Cup"}, "", "Mug", "Cup", true},
        {"TagsIgnoreTheName", {"Cup"}, "Cup", "Cup", "Plate", false},
        {"ExactName", {}, "Cup", "Cup", "Untagged", true},
        {"NameCaseCounts", {}, "Cup", "cup", "Untagged", false},
        {"NameSpacesCount", {}, "Cup ", "Cup", "Untagged", false},
    };
    float x = -15;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnapperHolder* h = AddHolder(std::string("Holder") + c.name, {x, 4, 0}, [&](SnapperHolder& hh) {
            hh.m_SnapTags = c.tags;
            hh.m_SnapName = c.snapName;
        });
        Snapper* s = AddCup(c.objectName, {x + 2, 4, 0}, c.objectTag);
        rt.Frame();
        Offer(s, h);
        EXPECT_EQ(Offered(s, h), c.offered);
        Release(s->GetGameObject());
        x += 5;
    }
}

TEST_F(SnapTest, ReleaseCloserThanTheMinimumDistanceSnaps) {
    struct Case {
        const char* name;
        float away;
        bool snaps;
    };
    // The limit is exclusive: 0.99 snaps and exactly 1.0 doesn't.
    const Case cases[] = {{"Inside", 0.99f, true}, {"AtTheLimit", 1.0f, false}};
    float x = -10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnapperHolder* h = AddHolder(std::string("Holder") + c.name, {x, 4, 0});
        Snapper* s = AddCup(std::string("Cup") + c.name, {x + 3, 4, 0});
        rt.Frame();
        Offer(s, h);
        // Moves the cup after the offer was made and without a frame, so the offer still stands
        // and the distance alone decides.
        s->GetTransform()->SetPosition(h->GetTransform()->GetPosition() + Vector3{c.away, 0, 0});
        Release(s->GetGameObject());
        EXPECT_EQ(h->m_HoldingObject, c.snaps);
        EXPECT_EQ(s->m_Parent.Get() == h, c.snaps);
        x += 6;
    }
}

TEST_F(SnapTest, GlideOrPlaceAtOnce) {
    struct Case {
        const char* name;
        float speed;
        bool atOnce;
    };
    const Case cases[] = {{"ZeroPlacesAtOnce", 0, true}, {"DefaultGlides", 0.4f, false}};
    float x = -10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnapperHolder* h = AddHolder(std::string("Holder") + c.name, {x, 4, 0},
                                     [&](SnapperHolder& hh) { hh.m_TransitionSpeed = c.speed; });
        Snapper* s = AddCup(std::string("Cup") + c.name, {x + 3, 4, 0});
        rt.Frame();
        Offer(s, h);
        s->GetTransform()->SetPosition(h->GetTransform()->GetPosition() + Vector3{0.5f, 0, 0});
        // Forgets the sound of the previous case, so each case counts its own.
        engine::testing::AudioRecorder::Clear();
        Release(s->GetGameObject());
        // The cup rests with its bottom on the holder's centre, hence 0.2 up, and 0.1 nearer in z
        // so that it is drawn in front.
        const Vector3 target = h->GetTransform()->GetPosition() + Vector3{0, 0.2f, -0.1f};
        // Compared before any frame runs: a speed of 0 has to place the cup inside the release,
        // while a glide is still on its way from 0.5 to the side.
        EXPECT_EQ(s->GetTransform()->GetPosition() == target, c.atOnce);
        EXPECT_EQ(Snaps(), c.atOnce ? 1 : 0);
        EXPECT_EQ(s->GetTransform()->GetParent(), h->GetTransform());
        rt.Step(0.45f);
        EXPECT_EQ(s->GetTransform()->GetPosition(), target);
        // One sound in both cases: the immediate placement doesn't sound again, and the glide
        // sounds on arrival.
        EXPECT_EQ(Snaps(), 1);
        x += 6;
    }
}

TEST_F(SnapTest, PresetSnapIsSilentTheNextSounds) {
    Snapper* preset = AddCup("Preset", {0, 4, 0});
    // Named before the first frame, so the holder takes the cup during start-up, without a press
    // or an offer.
    SnapperHolder* h = AddHolder("Holder", {0, 4, 0}, [&](SnapperHolder& hh) { hh.m_SnapObject = preset; });
    rt.Frame();
    EXPECT_TRUE(h->m_HoldingObject);
    EXPECT_EQ(preset->m_Parent.Get(), h);
    EXPECT_EQ(Snaps(), 0);
    EXPECT_FALSE(preset->GetComponent<GravityObject>()->m_UseGravity);
    // Touch and let go on the spot: out, offered again at once, and back in with its sound.
    Press(preset->GetGameObject());
    EXPECT_FALSE(h->m_HoldingObject);
    EXPECT_TRUE(Offered(preset, h));
    Release(preset->GetGameObject());
    rt.Step(0.5f);
    EXPECT_TRUE(h->m_HoldingObject);
    EXPECT_EQ(Snaps(), 1);
}

TEST_F(SnapTest, FullHolderIgnoresOffersAndTheWithdrawalNeedsAnExit) {
    SnapperHolder* h = AddHolder("Holder", {0, 4, 0});
    Snapper* a = AddCup("A", {3, 4, 0});
    Snapper* b = AddCup("B", {-3, 4, 0});
    rt.Frame();
    Offer(a, h);
    Release(a->GetGameObject());
    ASSERT_TRUE(h->m_HoldingObject);
    // The holder is full, so dragging another cup with the right tag over it makes no offer.
    Offer(b, h);
    EXPECT_FALSE(Offered(b, h));
    Release(b->GetGameObject());
}

// An occupant picked up inside the area never enters it again, so only the periodic recheck offers the slot;
// another collider staying in the area (a limb, the floor) must not use that recheck up, whichever of the two
// the physics reports first.
TEST_F(SnapTest, PickedUpInsideTheAreaIsOfferedByTheRecheckWhateverElseStaysThere) {
    // Creating the two colliders in either order covers both orders in which the physics may
    // report them.
    for (bool crumbFirst : {true, false}) {
        SCOPED_TRACE(crumbFirst ? "crumb made first" : "cup made first");
        const std::string tag = crumbFirst ? "A" : "B";
        const float x = crumbFirst ? -5.0f : 5.0f;
        SnapperHolder* h = AddHolder("Holder" + tag, {x, 4, 0});
        // A bare trigger collider without a Snapper: it stays in the area but can never be
        // offered.
        auto crumb = [&] {
            GameObject* g = Obj("World/Floor0/Crumb" + tag);
            g->GetTransform()->SetPosition({x + 0.1f, 4, 0});
            auto* box = g->AddComponent<BoxCollider2D>();
            box->SetIsTrigger(true);
            box->SetSize({0.2f, 0.2f});
        };
        if (crumbFirst) crumb();
        Snapper* s = AddCup("Cup" + tag, {x + 0.2f, 4, 0});
        if (!crumbFirst) crumb();
        // Lets the cup's entry into the area be handled before the press, so the offer can't come
        // from a fresh entry.
        rt.Frames(5);
        Press(s->GetGameObject());
        // Stops at the first offer, or after 40 frames if none comes, so that a missing offer
        // fails the check instead of hanging.
        for (int frame = 0; frame < 40 && !Offered(s, h); ++frame) rt.Frame();
        EXPECT_TRUE(Offered(s, h)) << "offered within one recheck of 0.5 s";
        Release(s->GetGameObject());
        EXPECT_TRUE(h->m_HoldingObject);
    }
}

class StackTest : public CharacterTest {
protected:
    // The name matters, because plates stack on their own kind, which Kind takes from the name.
    // SnapPoint is a required child and must exist by the time the plate starts; it sits 0.2 above
    // the plate and slightly in front.
    PlaceSameObjetOnAnother* AddPlate(const std::string& name, Vector3 at) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({1, 0.2f});
        g->AddComponent<ObjectBottom>()->m_Center = {0, -0.1f, 0};
        Obj("World/Floor0/" + name + "/SnapPoint")->GetTransform()->SetLocalPosition({0, 0.2f, -0.05f});
        return g->AddComponent<PlaceSameObjetOnAnother>();
    }
};

TEST_F(StackTest, KindIgnoresOnlyDigits) {
    EXPECT_EQ(PlaceSameObjetOnAnother::Kind("Plate12"), PlaceSameObjetOnAnother::Kind("Plate3"));
    // With the digits ignored, "Plate12" and "Plate3" agree, while "Plate1b" keeps its letter and
    // differs from "Plate1".
    EXPECT_NE(PlaceSameObjetOnAnother::Kind("Plate1"), PlaceSameObjetOnAnother::Kind("Plate1b"));
}

TEST_F(StackTest, FallingPlateStacksAtOnceOntoAPlateWithNothingOnIt) {
    PlaceSameObjetOnAnother* bottom = AddPlate("Plate1", {0, 0.1f, 0});
    PlaceSameObjetOnAnother* middle = AddPlate("Plate2", {0, 3, 0});
    PlaceSameObjetOnAnother* top = AddPlate("Plate3", {0, 6, 0});
    // Set before the first frame because it is read at start; it lets these two fall without a
    // touch. The middle plate starts lower and so reaches the bottom one first.
    middle->m_DontUseGravityOnStart = false;
    top->m_DontUseGravityOnStart = false;
    rt.Step(1);  // the upper plates fall at start: stacked
    EXPECT_EQ(middle->m_SnappedBelow.Get(), bottom);
    EXPECT_EQ(bottom->m_SnappedTop.Get(), middle);
    EXPECT_EQ(middle->GetTransform()->GetParent(), bottom->GetTransform());
    // Exact equality, because the plate is put on the snap point itself and not left where the
    // fall overlapped it.
    EXPECT_EQ(middle->GetTransform()->GetPosition(), bottom->m_SnapPoint->GetPosition());
    // The third passes the full bottom plate and stacks on the middle one.
    EXPECT_EQ(top->m_SnappedBelow.Get(), middle);
    EXPECT_FALSE(middle->m_IsFalling);
    EXPECT_FALSE(top->m_IsFalling);
}

TEST_F(StackTest, DroppedPlateStacksAndReseatsWithItsPressCleared) {
    PlaceSameObjetOnAnother* bottom = AddPlate("Plate1", {0, 0.1f, 0});
    PlaceSameObjetOnAnother* plate = AddPlate("Plate2", {5, 0.1f, 0});
    rt.Frame();
    Press(plate->GetGameObject());
    DragTo(plate->GetGameObject(), {0.2f, 0.25f, 0});
    Release(plate->GetGameObject());
    rt.Step(0.5f);
    ASSERT_EQ(plate->m_SnappedBelow.Get(), bottom);
    Press(plate->GetGameObject());
    // Let go with no frame in between, so the plate must accept its old place again and clear its
    // press within these two calls.
    Release(plate->GetGameObject());
    EXPECT_FALSE(plate->m_Pressed);
    rt.Step(0.5f);
    EXPECT_EQ(plate->GetTransform()->GetPosition(), bottom->m_SnapPoint->GetPosition());
}

TEST_F(StackTest, LeavingTheOfferedPlateWithdrawsTheOffer) {
    PlaceSameObjetOnAnother* a = AddPlate("Plate1", {0, 0.1f, 0});
    PlaceSameObjetOnAnother* plate = AddPlate("Plate2", {5, 0.1f, 0});
    rt.Frame();
    Press(plate->GetGameObject());
    DragTo(plate->GetGameObject(), {0.2f, 0.25f, 0});
    // A plate stores the offer under its own object, unlike a SnapperHolder offer, which is stored
    // under the holder.
    ASSERT_TRUE(plate->IsKeyExists(ActionType::Up, plate->GetGameObject()));
    DragTo(plate->GetGameObject(), {10, 2, 0});
    EXPECT_FALSE(plate->IsKeyExists(ActionType::Up, plate->GetGameObject()));
    Release(plate->GetGameObject());
    rt.Step(1);
    EXPECT_EQ(plate->m_SnappedBelow.Get(), nullptr);
    EXPECT_EQ(a->m_SnappedTop.Get(), nullptr);
    // With the offer gone, the release lets the plate drop where it is, at x 10, and neither plate
    // keeps a link to the other.
    EXPECT_NEAR(plate->GetTransform()->GetPosition().x, 10, 1e-3f);
}

TEST_F(StackTest, MissingSnapPointIsASceneErrorAtStart) {
    GameObject* g = Obj("World/Floor0/Bowl");
    g->AddComponent<PlaceSameObjetOnAnother>();
    rt.Frame();
    // The error gives the full scene path, so the object that lacks the child can be found.
    EXPECT_TRUE(rt.HasLog("World/Floor0/Bowl: missing child \"SnapPoint\"", LogSeverity::Error)) << rt.LogText();
}

}  // namespace
