#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/Shape2D.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class MonoBehaviour;
class Rigidbody2D;
class Transform;

// The colliders of one runtime and their trigger pairs. Colliders register themselves while they are
// active and enabled; every query first brings moved colliders up to date, so a query sees moves made
// earlier in the same frame. A trigger step searches pairs again only around colliders that moved or
// changed since the last one, and calls only the trigger handlers a class overrides, so a pair at rest
// that nobody listens to costs no more than its place in the pair list. Physics2D is the public face of
// this service.
class Physics2DWorld : public RuntimeService {
public:
    // Grid cell edge in world units.
    static constexpr float kCellSize = 2.0f;

    // One candidate met by a query.
    struct Candidate {
        Collider2D* collider;
        float distance;  // along the ray, or 0 for overlap queries
        Vector2 point;
        Vector2 normal;
        float depth;      // world z of the collider
        uint64_t order;   // registration order: breaks ties
    };

    Physics2DWorld();
    ~Physics2DWorld() override;

    // Trigger enter/stay/exit after each fixed step's FixedUpdate.
    void OnStage(FrameStage stage) override;

    // Nearest collider along a 2D ray, ties by registration order. `direction` need not be unit; a zero
    // one meets only colliders holding the origin. A negative distance counts as 0.
    bool Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, const GameObject* ignore,
                 Candidate& out);
    // The collider a 3D ray meets first, each collider taken as its shape in the plane of its z.
    bool RayIntersection(Vector3 origin, Vector3 direction, float distance, int layerMask, Candidate& out,
                         const GameObject* ignore = nullptr);
    // Colliders whose shape overlaps `probe`, sorted nearest to the viewer first (smaller z), then by
    // registration order. `exclude` is left out.
    std::vector<Candidate> Overlap(const Shape2D& probe, int layerMask, const Collider2D* exclude);

    // Runs one trigger update now (the fixed step calls this).
    void StepTriggers();
    // Registered colliders, for tests and diagnostics.
    int ColliderCount() const { return liveCount_; }
    // Overlapping trigger pairs as of the last step.
    int PairCount() const { return int(pairs_.size()); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // A behaviour on the collider's object and the trigger calls its class overrides.
    struct Receiver {
        Ref<MonoBehaviour> ref;
        uint8_t hooks;  // detail::kHookTrigger* bits
    };
    struct Proxy {
        // Read for every event: kept together at the front.
        Collider2D* collider = nullptr;  // null when the slot is free
        Ref<Collider2D> ref;
        uint64_t receiversStep = 0;  // the step in which receivers was last checked
        uint8_t listens = 0;         // the receivers' trigger hooks together
        std::vector<Receiver> receivers;
        Transform* transform = nullptr;
        uint32_t bodyEpoch = 0;
        Shape2D shape;
        Aabb2 box;
        bool inGrid = false;
        bool trigger = false;
        float depth = 0;
        uint64_t order = 0;
        const Rigidbody2D* body = nullptr;
        const Transform* parent = nullptr;  // body is looked up again when this changes
        const GameObject* object = nullptr;
        uint64_t componentsVersion = ~uint64_t(0);  // the object's component list when receivers was filled
    };
    // What the pair search reads of every candidate, packed apart from the bulky proxy.
    struct Hot {
        Aabb2 box;
        const GameObject* object = nullptr;
        const Rigidbody2D* body = nullptr;
        Vector2 center{0, 0};  // circle only
        float radius = 0;      // circle only
        bool inGrid = false;
        bool trigger = false;
        uint8_t form = 0;  // kOtherForm, kBoxForm (equals its box) or kCircleForm
    };
    struct PairEvent {
        int kind;  // 0 exit, 1 enter, 2 stay
        int a, b;
        Ref<Collider2D> ra, rb;
    };

    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void BodiesChanged() {
        ++bodyEpoch_;
        dirty_ = true;
    }
    void MarkShapeDirty(int id) { dirtyIds_.push_back(id); }
    void Sync();
    void Refresh(int id);
    bool Accepts(const Proxy& p, int layerMask) const;
    bool Live(int id, const Ref<Collider2D>& r) const;
    void Deliver(const PairEvent& e);
    void SendTo(int id, const Ref<Collider2D>& self, int kind, Collider2D* other);
    // The trigger hooks the collider's behaviours override (refreshed once per step).
    uint8_t Listens(Proxy& p);
    // Pairs of the moved collider `id` as they are now, appended to scratch_.
    void FindPairs(int id);
    static uint64_t PairKey(int a, int b);

    BroadPhaseGrid grid_{kCellSize};
    std::vector<Proxy> proxies_;
    std::vector<Hot> hot_;  // same index as proxies_
    // Transform and its version at the last refresh, same index; a free slot holds null.
    std::vector<std::pair<const Transform*, uint64_t>> versions_;
    std::vector<int> dirtyIds_;  // colliders whose shape fields changed
    // Colliders refreshed since the last step, same index as moved_ flags them; only their pairs are searched
    // again (the others' pairs cannot have changed). May hold freed or repeated ids: the flag decides.
    std::vector<int> movedIds_;
    std::vector<uint8_t> moved_;
    std::vector<int> free_;
    std::vector<int> triggers_scratch_;
    std::vector<uint64_t> pairs_;  // sorted keys of overlapping pairs as of the last step
    std::vector<uint64_t> scratch_;
    // Buffers kept between steps; a step takes them and puts them back, so a nested step gets fresh ones.
    std::vector<PairEvent> spareEvents_;
    std::vector<uint64_t> spareEnters_, spareKeys_;
    uint64_t pairsLost_ = 0;  // bumped whenever pairs may have left pairs_ other than by a step's own merge
    uint64_t nextOrder_ = 1;
    uint64_t step_ = 1;  // counts trigger steps and query-time deliveries
    uint32_t bodyEpoch_ = 1;
    uint32_t syncedBodyEpoch_ = 0;
    int liveCount_ = 0;
    // Sync skips its scan while no transform anywhere changed and no collider shape or body did.
    uint64_t syncedChangeCount_ = ~uint64_t(0);
    bool dirty_ = true;
};

}  // namespace engine
