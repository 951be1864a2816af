// The quick paths of the trigger pair search against plain answers: grid churn, box and circle
// shortcuts near the rim, and a moving mixed scene checked pair by pair.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

Shape2D Box(float x0, float y0, float x1, float y1) {
    Shape2D s;
    s.kind = ShapeKind::Polygon;
    s.points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    s.convex = true;
    return s;
}

// Many cells appear and empty again, so the table grows and closes gaps on removal; a query must
// still report every live entry whose box meets it, once, and never a removed one.
TEST(BroadPhaseGrid, ChurnKeepsEveryLiveEntryAndDropsRemovedOnes) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-60, 60), size(0.1f, 5);
    BroadPhaseGrid grid(2.0f);
    std::map<int, Aabb2> live;
    auto randomBox = [&] {
        float x = pos(rng), y = pos(rng);
        return Aabb2{{x, y}, {x + size(rng), y + size(rng)}};
    };
    int next = 0;
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 60; ++i) {
            Aabb2 b = randomBox();
            grid.Add(next, b);
            live[next++] = b;
        }
        // Move about half, remove about a third.
        for (auto it = live.begin(); it != live.end();) {
            const int r = int(rng() % 6);
            if (r < 2) {
                grid.Remove(it->first, it->second);
                it = live.erase(it);
                continue;
            }
            if (r < 5) {
                Aabb2 b = randomBox();
                grid.Move(it->first, it->second, b);
                it->second = b;
            }
            ++it;
        }
        for (int q = 0; q < 30; ++q) {
            const Aabb2 box = randomBox();
            std::multiset<int> seen;
            grid.QueryBox(box, [&](int id) { seen.insert(id); });
            SCOPED_TRACE("round " + std::to_string(round) + " query " + std::to_string(q));
            for (int id : seen) {
                ASSERT_EQ(seen.count(id), 1u);
                ASSERT_TRUE(live.count(id)) << "removed entry " << id << " reported";
            }
            for (const auto& [id, b] : live) {
                if (b.Overlaps(box)) {
                    ASSERT_TRUE(seen.count(id)) << "entry " << id << " missed";
                }
            }
        }
    }
}

// Boxes equal to their bounds and circles against them take shortcuts; near the rim, where rounding
// decides, the answers must match the general tests exactly.
TEST(Geometry2D, BoxShortcutsAgreeWithTheGeneralTestsAtTheRim) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(-500, 500), size(0.01f, 40), unit(0, 1), rel(-1e-3f, 1e-3f);
    for (int i = 0; i < 20000; ++i) {
        const float scale = i % 3 == 0 ? 0.01f : (i % 3 == 1 ? 1.0f : 100.0f);
        const float x0 = pos(rng) * scale, y0 = pos(rng) * scale;
        const Shape2D box = Box(x0, y0, x0 + size(rng), y0 + size(rng));
        ASSERT_TRUE(Geometry2D::IsAlignedBox(box));
        Shape2D general = box;
        general.convex = false;  // leaves the circle test on its outline walk and boxes on edge crossings
        const Aabb2 b = box.Bounds();

        // A circle whose rim passes within a hair of a corner or a side.
        Shape2D circle;
        circle.kind = ShapeKind::Circle;
        circle.radius = size(rng) * unit(rng) + 1e-3f;
        const bool corner = i % 2 == 0;
        Vector2 rimPoint = corner ? Vector2{i % 4 == 0 ? b.min.x : b.max.x, i % 8 < 4 ? b.min.y : b.max.y}
                                  : Vector2{b.max.x, b.min.y + (b.max.y - b.min.y) * unit(rng)};
        const float angle = corner ? 0.785398f : 0.0f;
        float d = circle.radius * (1 + rel(rng) * (i % 5 == 0 ? 1e-3f : 1.0f));
        if (i % 7 == 0) d = -d;  // centre just inside
        circle.center = {rimPoint.x + d * std::cos(angle) * (rimPoint.x == b.min.x ? -1 : 1),
                         rimPoint.y + d * std::sin(angle) * (rimPoint.y == b.min.y ? -1 : 1)};
        SCOPED_TRACE("case " + std::to_string(i));
        ASSERT_EQ(Geometry2D::Overlap(box, circle), Geometry2D::Overlap(general, circle));

        // A second box placed edge to edge, a hair apart or overlapping.
        const float gap = (i % 3 - 1) * std::fabs(rel(rng)) * (i % 5 == 0 ? 0.0f : 1.0f);
        const float w = size(rng), h = size(rng);
        const Shape2D other = i % 2 ? Box(b.max.x + gap, b.min.y - h * unit(rng), b.max.x + gap + w, b.min.y + h)
                                    : Box(b.min.x - w, b.max.y + gap, b.min.x + w * unit(rng), b.max.y + gap + h);
        // Against the separating-axis test: a repeated corner keeps the outline but leaves the shortcut.
        Shape2D repeated = box, otherRepeated = other;
        repeated.points.push_back(repeated.points[0]);
        otherRepeated.points.push_back(otherRepeated.points[0]);
        ASSERT_FALSE(Geometry2D::IsAlignedBox(repeated));
        ASSERT_EQ(Geometry2D::Overlap(box, other), Geometry2D::Overlap(repeated, otherRepeated));
        if (b.Overlaps(other.Bounds())) {
            ASSERT_TRUE(Geometry2D::Overlap(repeated, otherRepeated));
        }
    }
}

TEST(Geometry2D, AlignedBoxNeedsFourFiniteAxisEdges) {
    Shape2D turned;
    turned.kind = ShapeKind::Polygon;
    turned.points = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    turned.convex = true;
    Shape2D unmarked = Box(0, 0, 1, 1);
    unmarked.convex = false;
    const Shape2D huge = Box(-1e30f, 0, 1e30f, 1);
    const Shape2D flat = Box(0, 0, 2, 0);  // zero height still equals its bounds
    EXPECT_TRUE(Geometry2D::IsAlignedBox(Box(0, 0, 1, 1)));
    EXPECT_TRUE(Geometry2D::IsAlignedBox(flat));
    EXPECT_FALSE(Geometry2D::IsAlignedBox(turned));
    EXPECT_FALSE(Geometry2D::IsAlignedBox(unmarked));
    EXPECT_FALSE(Geometry2D::IsAlignedBox(huge));
}

class Listener : public MonoBehaviour {
public:
    std::vector<std::string> calls;
    std::function<void(Collider2D*)> onStay;

protected:
    void OnTriggerEnter2D(Collider2D* c) override { calls.push_back("Enter:" + c->GetGameObject()->GetName()); }
    void OnTriggerStay2D(Collider2D* c) override {
        calls.push_back("Stay:" + c->GetGameObject()->GetName());
        if (onStay) onStay(c);
    }
    void OnTriggerExit2D(Collider2D* c) override { calls.push_back("Exit:" + c->GetGameObject()->GetName()); }
};

// Turned, scaled and plain boxes, circles and polygons drift about; after every step the tracked pairs
// must be exactly the touching pairs with a trigger on two different objects, as each listener hears.
TEST(Physics2DTriggers, PairsMatchAPlainScanWhileThingsMove) {
    engine::testing::TestRuntime rt;
    std::mt19937 rng(21);
    std::uniform_real_distribution<float> pos(-12, 12), size(0.2f, 3), unit(0, 1);
    std::vector<Collider2D*> all;
    for (int i = 0; i < 160; ++i) {
        const std::string name = "c" + std::to_string(i);
        Collider2D* c;
        switch (i % 4) {
            case 0: {
                auto* circle = rt.Scene().Add<CircleCollider2D>(name);
                circle->SetRadius(size(rng) * 0.5f);
                c = circle;
                break;
            }
            case 3: {
                auto* poly = rt.Scene().Add<PolygonCollider2D>(name);
                poly->SetPoints({{0, 0}, {size(rng), 0}, {0.3f, 0.3f}, {0, size(rng)}});  // concave
                c = poly;
                break;
            }
            default: {
                auto* box = rt.Scene().Add<BoxCollider2D>(name);
                box->SetSize({size(rng), size(rng)});
                c = box;
                if (i % 8 == 1) c->GetTransform()->SetEulerAngles({0, 0, 360 * unit(rng)});
                if (i % 8 == 2) c->GetTransform()->SetLocalScale({2, 0.5f, 1});
            }
        }
        c->SetIsTrigger(i % 3 == 0);
        c->GetTransform()->SetPosition({pos(rng), pos(rng), 0});
        c->GetGameObject()->AddComponent<Listener>();
        all.push_back(c);
    }
    auto* world = &rt.GetRuntime().Service<Physics2DWorld>();
    for (int step = 0; step < 12; ++step) {
        for (size_t k = 0; k < all.size(); k += 2) {
            Transform* t = all[k]->GetTransform();
            Vector3 p = t->GetPosition();
            t->SetPosition({p.x + (unit(rng) - 0.5f), p.y + (unit(rng) - 0.5f), 0});
        }
        for (Collider2D* c : all) c->GetGameObject()->GetComponent<Listener>()->calls.clear();
        world->StepTriggers();

        int touching = 0;
        for (size_t a = 0; a < all.size(); ++a)
            for (size_t b = a + 1; b < all.size(); ++b) {
                if (!all[a]->IsTrigger() && !all[b]->IsTrigger()) continue;
                const bool touch = all[a]->IsTouching(all[b]);
                touching += touch;
                // Each side hears enter or stay for a touching pair and nothing else about it otherwise,
                // apart from an exit.
                for (auto [self, other] : {std::pair{all[a], all[b]}, std::pair{all[b], all[a]}}) {
                    const auto& calls = self->GetGameObject()->GetComponent<Listener>()->calls;
                    const std::string name = other->GetGameObject()->GetName();
                    const bool heard = std::count(calls.begin(), calls.end(), "Enter:" + name) +
                                           std::count(calls.begin(), calls.end(), "Stay:" + name) ==
                                       1;
                    ASSERT_EQ(heard, touch) << "step " << step << " " << self->GetGameObject()->GetName()
                                            << " about " << name;
                }
            }
        ASSERT_EQ(world->PairCount(), touching) << "step " << step;
    }
}

// The receiver list follows the object's components: one added mid-pair hears from the next step,
// one removed hears nothing more.
TEST(Physics2DTriggers, ReceiversFollowAddedAndRemovedComponents) {
    engine::testing::TestRuntime rt;
    auto* zone = rt.Scene().Add<BoxCollider2D>("zone");
    zone->SetIsTrigger(true);
    auto* prop = rt.Scene().Add<CircleCollider2D>("prop");
    rt.Frame();
    EXPECT_EQ(rt.GetRuntime().Service<Physics2DWorld>().PairCount(), 1);

    auto* late = prop->GetGameObject()->AddComponent<Listener>();
    rt.Frame();
    EXPECT_EQ(late->calls, std::vector<std::string>{"Stay:zone"});

    auto* first = zone->GetGameObject()->AddComponent<Listener>();
    rt.Frame();
    EXPECT_EQ(first->calls, std::vector<std::string>{"Stay:prop"});
    // Swap the zone's listener for a new one: same count of components, new list.
    DestroyImmediate(first);
    auto* second = zone->GetGameObject()->AddComponent<Listener>();
    late->calls.clear();
    rt.Frame();
    EXPECT_EQ(second->calls, std::vector<std::string>{"Stay:prop"});
    DestroyImmediate(late);
    second->calls.clear();
    prop->GetTransform()->SetPosition({10, 0, 0});
    rt.Frame();
    EXPECT_EQ(second->calls, std::vector<std::string>{"Exit:prop"});
}

// A stay handler that switches off a collider whose own stay comes later in the step: that collider
// hears its exit and no stay.
TEST(Physics2DTriggers, StayHandlerRemovingALaterPair) {
    engine::testing::TestRuntime rt;
    auto* zone = rt.Scene().Add<BoxCollider2D>("zone");
    zone->SetIsTrigger(true);
    auto* zoneEar = zone->GetGameObject()->AddComponent<Listener>();
    auto* prop = rt.Scene().Add<CircleCollider2D>("prop");
    auto* second = rt.Scene().Add<CircleCollider2D>("second");
    auto* secondEar = second->GetGameObject()->AddComponent<Listener>();
    rt.Frame();
    zoneEar->onStay = [&](Collider2D* c) {
        if (c == prop) second->SetEnabled(false);
    };
    zoneEar->calls.clear();
    secondEar->calls.clear();
    rt.Frame();
    EXPECT_EQ(zoneEar->calls, (std::vector<std::string>{"Stay:prop", "Exit:second"}));
    EXPECT_EQ(secondEar->calls, std::vector<std::string>{"Exit:zone"});
}

}  // namespace
