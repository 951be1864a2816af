#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Every trigger call any recorder receives, as "receiver:Kind:other".
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public MonoBehaviour {
public:
    std::function<void(Collider2D*)> onEnter;

protected:
    void OnTriggerEnter2D(Collider2D* c) override {
        Record("Enter", c);
        if (onEnter) onEnter(c);
    }
    void OnTriggerStay2D(Collider2D* c) override { Record("Stay", c); }
    void OnTriggerExit2D(Collider2D* c) override { Record("Exit", c); }

private:
    void Record(const char* kind, Collider2D* c) {
        Calls().push_back(GetGameObject()->GetName() + ":" + kind + ":" + c->GetGameObject()->GetName());
    }
};

// A trigger zone at the origin and a solid box far to the right; each carries a recorder.
struct Fixture {
    engine::testing::TestRuntime rt;
    BoxCollider2D* zone;
    BoxCollider2D* prop;
    Fixture() {
        Calls().clear();
        zone = rt.Scene().Add<BoxCollider2D>("zone");
        zone->SetIsTrigger(true);
        zone->GetGameObject()->AddComponent<Recorder>();
        prop = rt.Scene().Add<BoxCollider2D>("prop");
        prop->GetGameObject()->AddComponent<Recorder>();
        MoveProp(10);
    }
    void MoveProp(float x) { prop->GetTransform()->SetPosition({x, 0, 0}); }
    // One fixed step, then the calls it made.
    std::vector<std::string> Step() {
        Calls().clear();
        rt.Frame();
        return Calls();
    }
};

using Seq = std::vector<std::string>;

TEST(Physics2DTriggers, EnterOnceStayEachStepExitOnLeaving) {
    Fixture f;
    EXPECT_EQ(f.Step(), Seq{});
    f.MoveProp(0.5f);
    EXPECT_EQ(f.Step(), (Seq{"zone:Enter:prop", "prop:Enter:zone"}));
    EXPECT_EQ(f.Step(), (Seq{"zone:Stay:prop", "prop:Stay:zone"}));
    f.MoveProp(0.8f);  // moving inside keeps it staying
    EXPECT_EQ(f.Step(), (Seq{"zone:Stay:prop", "prop:Stay:zone"}));
    f.MoveProp(3);
    EXPECT_EQ(f.Step(), (Seq{"zone:Exit:prop", "prop:Exit:zone"}));
    EXPECT_EQ(f.Step(), Seq{});

    // Stay comes once per fixed step, however long the frame.
    f.MoveProp(0);
    f.Step();
    Calls().clear();
    f.rt.Frames(5);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "zone:Stay:prop"), 5);
}

TEST(Physics2DTriggers, ExitWhenAColliderLeavesPhysics) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> leave;
    };
    const Case cases[] = {
        {"PropColliderDisabled", [](Fixture& f) { f.prop->SetEnabled(false); }},
        {"ZoneColliderDisabled", [](Fixture& f) { f.zone->SetEnabled(false); }},
        {"PropDeactivated", [](Fixture& f) { f.prop->GetGameObject()->SetActive(false); }},
        {"PropDestroyed", [](Fixture& f) { Destroy(f.prop->GetGameObject()); }},
        {"ZoneColliderDestroyed", [](Fixture& f) { Destroy(f.zone); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.MoveProp(0.5f);
        f.Step();
        Calls().clear();
        c.leave(f);
        f.rt.Frames(1);  // destruction happens at the end of the frame
        Seq exits;
        for (const auto& s : Calls())
            if (s.find("Exit") != std::string::npos) exits.push_back(s);
        EXPECT_EQ(exits, (Seq{"zone:Exit:prop", "prop:Exit:zone"}));
        EXPECT_EQ(f.Step(), Seq{});
    }
}

TEST(Physics2DTriggers, ReenabledColliderEntersAgain) {
    Fixture f;
    f.MoveProp(0.5f);
    f.Step();
    f.prop->SetEnabled(false);
    f.Step();
    f.prop->SetEnabled(true);
    EXPECT_EQ(f.Step(), (Seq{"zone:Enter:prop", "prop:Enter:zone"}));
}

TEST(Physics2DTriggers, PairsNeedATriggerAndTwoBodies) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> arrange;
        bool pairs;
    };
    const Case cases[] = {
        {"TwoSolidsNeverPair", [](Fixture& f) { f.zone->SetIsTrigger(false); }, false},
        {"TwoTriggersPair", [](Fixture& f) { f.prop->SetIsTrigger(true); }, true},
        {"ChildOfSameBodyDoesNotPair",
         [](Fixture& f) {
             f.zone->GetGameObject()->AddComponent<Rigidbody2D>();
             f.prop->GetTransform()->SetParent(f.zone->GetTransform());
         },
         false},
        {"SeparateBodiesPair",
         [](Fixture& f) {
             f.zone->GetGameObject()->AddComponent<Rigidbody2D>();
             f.prop->GetGameObject()->AddComponent<Rigidbody2D>();
         },
         true},
        {"ParentAndChildWithoutBodyPair", [](Fixture& f) { f.prop->GetTransform()->SetParent(f.zone->GetTransform()); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.arrange(f);
        f.MoveProp(0.5f);
        EXPECT_EQ(f.Step().empty(), !c.pairs);
    }
}

TEST(Physics2DTriggers, SameObjectCollidersDoNotPair) {
    Fixture f;
    f.zone->GetGameObject()->AddComponent<CircleCollider2D>();
    EXPECT_EQ(f.Step(), Seq{});
}

// A handler that switches a third collider off before its pair's enter call: that pair is dropped
// unseen (no exit without an enter), and the other pair goes on normally.
TEST(Physics2DTriggers, HandlerRemovingAColliderMidStep) {
    Fixture f;
    auto* second = f.rt.Scene().Add<CircleCollider2D>("second");
    second->GetGameObject()->AddComponent<Recorder>();
    f.zone->GetGameObject()->GetComponent<Recorder>()->onEnter = [&](Collider2D* c) {
        if (c == f.prop) second->GetGameObject()->SetActive(false);
    };
    f.MoveProp(0.5f);
    EXPECT_EQ(f.Step(), (Seq{"zone:Enter:prop", "prop:Enter:zone"}));
    EXPECT_EQ(f.Step(), (Seq{"zone:Stay:prop", "prop:Stay:zone"}));
}

// The first side's enter handler ends the pair: both hear the exit, the second side no enter.
TEST(Physics2DTriggers, HandlerEndingItsOwnPair) {
    Fixture f;
    f.zone->GetGameObject()->GetComponent<Recorder>()->onEnter = [&](Collider2D* c) { c->SetEnabled(false); };
    f.MoveProp(0.5f);
    EXPECT_EQ(f.Step(), (Seq{"zone:Enter:prop", "zone:Exit:prop", "prop:Exit:zone"}));
    EXPECT_EQ(f.Step(), Seq{});
}

// A pair at rest is searched again only when one of its colliders changed; every change that can end or keep a
// pair without a move of the collider's own transform must still count.
TEST(Physics2DTriggers, RestingPairFollowsChangesOtherThanItsOwnMove) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> arrange;  // before the pair forms
        std::function<void(Fixture&)> change;   // once it rests
        Seq calls;
    };
    const Seq exits{"zone:Exit:prop", "prop:Exit:zone"}, stays{"zone:Stay:prop", "prop:Stay:zone"};
    const Case cases[] = {
        {"ZoneOffsetAway", nullptr, [](Fixture& f) { f.zone->SetOffset({5, 0}); }, exits},
        {"BothShrinkApart", nullptr,
         [](Fixture& f) {
             f.zone->SetSize({0.8f, 0.8f});
             f.prop->SetSize({0.1f, 0.1f});
         },
         exits},
        {"ZoneStopsBeingATrigger", nullptr, [](Fixture& f) { f.zone->SetIsTrigger(false); }, exits},
        {"PropBecomesATriggerToo", nullptr, [](Fixture& f) { f.prop->SetIsTrigger(true); }, stays},
        {"ParentCarriesThePropAway",
         [](Fixture& f) { f.prop->GetTransform()->SetParent(f.rt.Scene().Object("carrier")->GetTransform()); },
         [](Fixture& f) { f.prop->GetTransform()->GetParent()->SetPosition({20, 0, 0}); }, exits},
        {"BodyJoinsBothColliders",
         [](Fixture& f) { f.prop->GetTransform()->SetParent(f.zone->GetTransform()); },
         [](Fixture& f) { f.zone->GetGameObject()->AddComponent<Rigidbody2D>(); }, exits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        if (c.arrange) c.arrange(f);
        f.MoveProp(0.5f);
        f.Step();
        EXPECT_EQ(f.Step(), stays);
        EXPECT_EQ(f.Step(), stays);  // nothing moved for a step
        c.change(f);
        EXPECT_EQ(f.Step(), c.calls);
    }
}

// Calls go to the classes that override them; a class inherits its base's handlers, public or protected.
TEST(Physics2DTriggers, HandlersFoundThroughTheClassTree) {
    class Heir : public Recorder {};
    class StayOnly : public MonoBehaviour {
    public:
        int stays = 0;
        void OnTriggerStay2D(Collider2D*) override { ++stays; }
    };
    engine::testing::TestRuntime rt;
    Calls().clear();
    auto* zone = rt.Scene().Add<BoxCollider2D>("heir");
    zone->SetIsTrigger(true);
    zone->GetGameObject()->AddComponent<Heir>();
    auto* quiet = rt.Scene().Add<CircleCollider2D>("quiet");  // no handler at all on this side
    auto* other = rt.Scene().Add<BoxCollider2D>("other");
    other->GetTransform()->SetPosition({10, 0, 0});
    other->SetIsTrigger(true);
    auto* stayOnly = other->GetGameObject()->AddComponent<StayOnly>();
    auto* far = rt.Scene().Add<CircleCollider2D>("far");
    far->GetTransform()->SetPosition({10, 0, 0});
    rt.Frames(3);
    EXPECT_EQ(Calls(), (Seq{"heir:Enter:quiet", "heir:Stay:quiet", "heir:Stay:quiet"}));
    EXPECT_EQ(stayOnly->stays, 2);
    Calls().clear();
    DestroyImmediate(quiet->GetGameObject());
    EXPECT_EQ(Calls(), (Seq{"heir:Exit:quiet"}));
    rt.Frame();
    EXPECT_EQ(Calls(), (Seq{"heir:Exit:quiet"}));
    EXPECT_EQ(stayOnly->stays, 3);
    EXPECT_EQ(rt.GetRuntime().Service<Physics2DWorld>().PairCount(), 1);
}

}  // namespace
