#include "engine/physics/Physics2DWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

enum EventKind { kExit = 0, kEnter = 1, kStay = 2 };
enum Form : uint8_t { kOtherForm = 0, kBoxForm = 1, kCircleForm = 2 };
constexpr uint8_t kTriggerHooks = detail::kHookTriggerEnter | detail::kHookTriggerStay | detail::kHookTriggerExit;

uint8_t HookOf(int kind) {
    return kind == kEnter ? detail::kHookTriggerEnter : kind == kStay ? detail::kHookTriggerStay : detail::kHookTriggerExit;
}

bool Better(float t, uint64_t order, float bestT, uint64_t bestOrder, bool haveBest) {
    return !haveBest || t < bestT || (t == bestT && order < bestOrder);
}

void Call(const Ref<MonoBehaviour>& r, int kind, Collider2D* other) {
    MonoBehaviour* m = r.Get();
    if (!m) return;
    if (kind == kEnter)
        MonoBehaviour::DispatchTriggerEnter2D(m, other);
    else if (kind == kStay)
        MonoBehaviour::DispatchTriggerStay2D(m, other);
    else
        MonoBehaviour::DispatchTriggerExit2D(m, other);
}

}  // namespace

Physics2DWorld::Physics2DWorld() = default;

Physics2DWorld::~Physics2DWorld() {
    // Colliders that outlive the service must not call back into it; at runtime teardown the objects
    // usually go first, so reach colliders only through their handles.
    for (Proxy& p : proxies_)
        if (Collider2D* c = p.ref.Get()) {
            c->world_ = nullptr;
            c->proxy_ = -1;
        }
}

void Physics2DWorld::OnStage(FrameStage stage) {
    if (stage == FrameStage::FixedStep) StepTriggers();
}

uint64_t Physics2DWorld::PairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

void Physics2DWorld::Add(Collider2D* c) {
    int id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = int(proxies_.size());
        proxies_.emplace_back();
        hot_.emplace_back();
        versions_.emplace_back(nullptr, 0);
        moved_.push_back(0);
    }
    Proxy& p = proxies_[id];
    p.collider = c;
    p.ref = Ref<Collider2D>(c);
    p.transform = c->GetTransform();
    p.object = c->GetGameObject();
    p.order = nextOrder_++;
    p.inGrid = false;
    c->world_ = this;
    c->proxy_ = id;
    ++liveCount_;
    Refresh(id);
}

void Physics2DWorld::Remove(Collider2D* c) {
    const int id = c->proxy_;
    if (id < 0 || id >= int(proxies_.size()) || proxies_[id].collider != c) return;
    // Take the collider's pairs out first: the exit calls below may change the world again.
    std::vector<PairEvent> exits;
    auto keep = pairs_.begin();
    for (auto it = pairs_.begin(); it != pairs_.end(); ++it) {
        int a = int(*it >> 32), b = int(*it & 0xffffffffu);
        if (a == id || b == id) {
            exits.push_back(PairEvent{kExit, a, b, proxies_[a].ref, proxies_[b].ref});
        } else {
            *keep++ = *it;
        }
    }
    pairs_.erase(keep, pairs_.end());
    ++pairsLost_;

    Proxy& p = proxies_[id];
    if (p.inGrid) grid_.Remove(id, p.box);
    p = Proxy{};
    hot_[id] = Hot{};
    versions_[id] = {nullptr, 0};
    moved_[id] = 0;
    free_.push_back(id);
    c->world_ = nullptr;
    c->proxy_ = -1;
    --liveCount_;
    for (const PairEvent& e : exits) Deliver(e);
}

void Physics2DWorld::Refresh(int id) {
    Proxy& p = proxies_[id];
    Collider2D* c = p.collider;
    versions_[id] = {p.transform, p.transform->GetVersion()};
    if (!moved_[id]) {
        moved_[id] = 1;
        movedIds_.push_back(id);
    }
    if (p.bodyEpoch != bodyEpoch_ || p.parent != p.transform->GetParent()) {
        p.body = c->GetAttachedRigidbody();
        p.parent = p.transform->GetParent();
        p.bodyEpoch = bodyEpoch_;
    }
    p.depth = p.transform->GetPosition().z;
    p.trigger = c->isTrigger_;
    c->BuildWorldShape(p.shape);
    if (p.shape.kind == ShapeKind::None) {
        if (p.inGrid) grid_.Remove(id, p.box);
        p.inGrid = false;
    } else {
        Aabb2 box = p.shape.Bounds();
        if (p.inGrid)
            grid_.Move(id, p.box, box);
        else
            grid_.Add(id, box);
        p.box = box;
        p.inGrid = true;
    }
    Hot& h = hot_[id];
    h = Hot{p.box, p.object, p.body, {0, 0}, 0, p.inGrid, p.trigger, kOtherForm};
    if (p.shape.kind == ShapeKind::Circle) {
        h.form = kCircleForm;
        h.center = p.shape.center;
        h.radius = p.shape.radius;
    } else if (Geometry2D::IsAlignedBox(p.shape)) {
        h.form = kBoxForm;
    }
}

void Physics2DWorld::Sync() {
    if (!dirtyIds_.empty()) {
        std::vector<int> ids;
        ids.swap(dirtyIds_);
        for (int id : ids)
            if (id >= 0 && id < int(proxies_.size()) && proxies_[id].collider) Refresh(id);
    }
    const uint64_t changes = Transform::GetChangeCount();
    if (changes == syncedChangeCount_ && !dirty_) return;
    syncedChangeCount_ = changes;
    dirty_ = false;
    const bool bodies = bodyEpoch_ != syncedBodyEpoch_;
    syncedBodyEpoch_ = bodyEpoch_;
    for (int id = 0; id < int(versions_.size()); ++id) {
        const auto& [t, version] = versions_[id];
        if (t && (t->GetVersion() != version || bodies)) Refresh(id);
    }
}

bool Physics2DWorld::Accepts(const Proxy& p, int layerMask) const {
    if (!p.collider || !p.inGrid) return false;
    int layer = p.object->GetLayer();
    return layer >= 0 && layer < 32 && ((uint32_t(layerMask) >> layer) & 1u);
}

bool Physics2DWorld::Live(int id, const Ref<Collider2D>& r) const {
    return id >= 0 && id < int(proxies_.size()) && proxies_[id].collider && proxies_[id].ref == r;
}

bool Physics2DWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                             const GameObject* ignore, Candidate& out) {
    if (std::isnan(distance)) return false;
    if (distance < 0) distance = 0;
    Sync();
    const Vector2 dir = direction.normalized();
    bool found = false;
    grid_.QueryRay(origin, dir, distance, [&](int id, float& limit) {
        const Proxy& p = proxies_[id];
        if (!Accepts(p, layerMask) || (ignore && p.object == ignore)) return;
        ShapeRayHit h;
        if (!Geometry2D::Raycast(p.shape, origin, dir, limit, h)) return;
        if (!Better(h.distance, p.order, out.distance, out.order, found)) return;
        found = true;
        out = Candidate{p.collider, h.distance, h.point, h.normal, p.depth, p.order};
        limit = h.distance;
    });
    return found;
}

bool Physics2DWorld::RayIntersection(Vector3 origin, Vector3 direction, float distance, int layerMask,
                                     Candidate& out, const GameObject* ignore) {
    if (std::isnan(distance)) return false;
    if (distance < 0) distance = 0;
    const Vector3 d = direction.normalized();
    if (std::fabs(d.z) < 1e-6f) return false;  // parallel to every collider's plane
    Sync();
    bool found = false;
    auto consider = [&](int id) {
        const Proxy& p = proxies_[id];
        if (!Accepts(p, layerMask) || (ignore && p.object == ignore)) return;
        float t = (p.depth - origin.z) / d.z;
        if (!(t >= 0 && t <= distance)) return;
        Vector2 q{origin.x + d.x * t, origin.y + d.y * t};
        if (!p.box.Contains(q) || !Geometry2D::Contains(p.shape, q)) return;
        if (!Better(t, p.order, out.distance, out.order, found)) return;
        found = true;
        out = Candidate{p.collider, t, q, Vector2{-d.x, -d.y}, p.depth, p.order};
    };
    const Vector2 o2{origin.x, origin.y}, d2{d.x, d.y};
    if (d2.sqrMagnitude() < 1e-12f)
        grid_.QueryPoint(o2, consider);
    else  // the xy order along the ray says nothing about depth: walk every cell the ray crosses
        grid_.QueryRay(o2, d2, distance, [&](int id, float&) { consider(id); });
    return found;
}

std::vector<Physics2DWorld::Candidate> Physics2DWorld::Overlap(const Shape2D& probe, int layerMask,
                                                               const Collider2D* exclude) {
    std::vector<Candidate> result;
    if (probe.kind == ShapeKind::None) return result;
    Sync();
    const Aabb2 box = probe.Bounds();
    grid_.QueryBox(box, [&](int id) {
        const Proxy& p = proxies_[id];
        if (!Accepts(p, layerMask) || p.collider == exclude || !p.box.Overlaps(box)) return;
        if (Geometry2D::Overlap(probe, p.shape)) result.push_back(Candidate{p.collider, 0, {}, {}, p.depth, p.order});
    });
    std::sort(result.begin(), result.end(), [](const Candidate& a, const Candidate& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    return result;
}

void Physics2DWorld::FindPairs(int id) {
    const Hot& p = hot_[id];
    if (!p.inGrid) return;
    grid_.QueryBox(p.box, [&](int o) {
        if (o == id) return;
        const Hot& q = hot_[o];
        if (!q.inGrid || (!p.trigger && !q.trigger) || q.object == p.object || (p.body && p.body == q.body)) return;
        if (moved_[o] && o < id) return;  // that collider's own search reports the pair
        if (!p.box.Overlaps(q.box)) return;
        // Boxes that equal their bounds overlap exactly when the bounds do; circles and boxes of
        // that kind are mostly settled from the packed data without reaching the shapes.
        bool touch;
        const int forms = p.form * 4 + q.form;
        if (forms == kBoxForm * 4 + kBoxForm) {
            touch = true;
        } else if (forms == kCircleForm * 4 + kCircleForm) {
            touch = Geometry2D::CirclesOverlap(p.center, p.radius, q.center, q.radius);
        } else {
            int quick = -1;
            if (forms == kCircleForm * 4 + kBoxForm)
                quick = Geometry2D::CircleBoxQuick(p.center, p.radius, q.box);
            else if (forms == kBoxForm * 4 + kCircleForm)
                quick = Geometry2D::CircleBoxQuick(q.center, q.radius, p.box);
            touch = quick >= 0 ? quick == 1 : Geometry2D::Overlap(proxies_[id].shape, proxies_[o].shape);
        }
        if (touch) scratch_.push_back(PairKey(id, o));
    });
}

void Physics2DWorld::StepTriggers() {
    ++step_;
    ++pairsLost_;  // a step run from a handler replaces the pair list under an outer one
    Sync();
    // Only colliders refreshed since the last step can have gained or lost pairs: search around those, and keep
    // the pairs between the others as they were.
    scratch_.clear();
    size_t moved = 0;
    for (int id : movedIds_)
        if (moved_[id] == 1) {
            moved_[id] = 2;  // once, however often listed
            movedIds_[moved++] = id;
        }
    movedIds_.resize(moved);
    for (int id : movedIds_) FindPairs(id);
    std::sort(scratch_.begin(), scratch_.end());
    scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());
    const size_t found = scratch_.size();
    if (moved) {
        for (uint64_t k : pairs_)
            if (!moved_[k >> 32] && !moved_[k & 0xffffffffu]) scratch_.push_back(k);
        std::inplace_merge(scratch_.begin(), scratch_.begin() + std::ptrdiff_t(found), scratch_.end());
    } else {
        scratch_.insert(scratch_.end(), pairs_.begin(), pairs_.end());
    }
    for (int id : movedIds_) moved_[id] = 0;
    movedIds_.clear();  // moves made by the calls below count for the next step

    // Exits, then enters, then stays, each in pair order.
    std::vector<PairEvent> events;
    std::vector<uint64_t> enters, stays;
    events.swap(spareEvents_);
    enters.swap(spareEnters_);
    stays.swap(spareKeys_);
    events.clear();
    enters.clear();
    stays.clear();
    auto add = [&](int kind, uint64_t key) {
        int a = int(key >> 32), b = int(key & 0xffffffffu);
        events.push_back(PairEvent{kind, a, b, proxies_[a].ref, proxies_[b].ref});
    };
    events.reserve(pairs_.size() + scratch_.size());
    stays.reserve(scratch_.size());
    for (size_t i = 0, j = 0; i < pairs_.size() || j < scratch_.size();) {
        if (j == scratch_.size() || (i < pairs_.size() && pairs_[i] < scratch_[j]))
            add(kExit, pairs_[i++]);
        else if (i == pairs_.size() || scratch_[j] < pairs_[i])
            enters.push_back(scratch_[j++]);
        else {
            stays.push_back(scratch_[j++]);
            ++i;
        }
    }
    for (uint64_t k : enters) add(kEnter, k);
    // A pair whose colliders' classes leave the stay call empty costs no call and no check.
    for (uint64_t k : stays)
        if ((Listens(proxies_[k >> 32]) | Listens(proxies_[k & 0xffffffffu])) & detail::kHookTriggerStay) add(kStay, k);
    // A pair counts as current once its enter call starts; a collider removed before that gets no exit
    // for a pair it never entered.
    pairs_.swap(stays);
    spareEnters_.swap(enters);
    spareKeys_.swap(stays);

    const uint64_t lost = pairsLost_;
    for (const PairEvent& e : events) {
        if (e.kind == kEnter) {
            if (!Live(e.a, e.ra) || !Live(e.b, e.rb)) continue;
            const uint64_t key = PairKey(e.a, e.b);
            pairs_.insert(std::lower_bound(pairs_.begin(), pairs_.end(), key), key);
        } else if (e.kind == kStay && pairsLost_ != lost) {
            // A call earlier in this step removed a collider (and so maybe this pair); while none did,
            // every stay is still listed.
            if (!Live(e.a, e.ra) || !Live(e.b, e.rb)) continue;
            if (!std::binary_search(pairs_.begin(), pairs_.end(), PairKey(e.a, e.b))) continue;
        }
        Deliver(e);
    }
    spareEvents_.swap(events);
}

uint8_t Physics2DWorld::Listens(Proxy& p) {
    // Checked once per step, and rebuilt only when the object's component list changed; a component
    // added by a handler hears from the next step on.
    if (p.receiversStep == step_) return p.listens;
    p.receiversStep = step_;
    const GameObject* go = p.object;
    const uint64_t version = go->GetComponentListVersion();
    if (version != p.componentsVersion) {
        p.componentsVersion = version;
        p.receivers.clear();
        p.listens = 0;
        for (int i = 0, n = go->GetComponentCount(); i < n; ++i) {
            Component* c = go->GetComponentAt(i);
            // Only behaviours have trigger hooks.
            const uint8_t hooks = c ? uint8_t(c->GetTypeInfo().hooks & kTriggerHooks) : uint8_t(0);
            if (!hooks) continue;
            p.receivers.push_back(Receiver{Ref<MonoBehaviour>(static_cast<MonoBehaviour*>(c)), hooks});
            p.listens |= hooks;
        }
    }
    return p.listens;
}

void Physics2DWorld::SendTo(int id, const Ref<Collider2D>& self, int kind, Collider2D* other) {
    Collider2D* c = self.Get();
    if (!c) return;
    const uint8_t hook = HookOf(kind);
    // Handlers may add components or remove colliders, so call from a copy of the list (most hold a few).
    constexpr int kFew = 8;
    Ref<MonoBehaviour> few[kFew];
    std::vector<Ref<MonoBehaviour>> more;
    int n = 0;
    auto keep = [&](Ref<MonoBehaviour> r) {
        if (n < kFew)
            few[n++] = r;
        else
            more.push_back(r);
    };
    if (Live(id, self)) {
        Proxy& p = proxies_[id];
        if (!(Listens(p) & hook)) return;
        for (const Receiver& r : p.receivers)
            if (r.hooks & hook) keep(r.ref);
    } else {
        for (MonoBehaviour* m : c->GetGameObject()->GetComponents<MonoBehaviour>())
            if (m->GetTypeInfo().hooks & hook) keep(Ref<MonoBehaviour>(m));
    }
    for (int i = 0; i < n; ++i) Call(few[i], kind, other);
    for (const Ref<MonoBehaviour>& r : more) Call(r, kind, other);
}

void Physics2DWorld::Deliver(const PairEvent& e) {
    // Most colliders have no scripts for this call: skip those pairs without touching the object table.
    if (Live(e.a, e.ra) && Live(e.b, e.rb) &&
        !((Listens(proxies_[e.a]) | Listens(proxies_[e.b])) & HookOf(e.kind)))
        return;
    Collider2D* a = e.ra.Get();
    Collider2D* b = e.rb.Get();
    if (!a || !b) return;
    const uint64_t lost = pairsLost_;
    SendTo(e.a, e.ra, e.kind, b);
    // The first side's handlers may have ended the pair; then the second side hears only the exit.
    if (e.kind != kExit && pairsLost_ != lost &&
        (!Live(e.a, e.ra) || !Live(e.b, e.rb) ||
         !std::binary_search(pairs_.begin(), pairs_.end(), PairKey(e.a, e.b))))
        return;
    a = e.ra.Get();
    if (!a || !e.rb.Get()) return;
    SendTo(e.b, e.rb, e.kind, a);
}

}  // namespace engine
