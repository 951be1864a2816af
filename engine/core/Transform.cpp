/*
 * Keeps the transform hierarchy and derives world values from local ones. Setters store local
 * values and end in Touch, which gives the whole subtree a new version and drops its cached world
 * values; the next read rebuilds them in World, parent first. SetParent moves a transform between
 * sibling lists, which are a parent's children or a scene's roots. Those lists leave null holes on
 * removal, so code that works with positions calls Items before it uses them.
 */
#include "engine/core/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/RuntimeState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Shared by all transforms, so a version drawn from it is higher than those handed out before.
uint64_t versionCounter = 0;

Vector3 Mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A zero scale axis yields 0 instead of infinity: dividing (4, 5, 6) by (2, 0, 1) gives (2, 0, 6).
float SafeInv(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }
Vector3 Div(Vector3 a, Vector3 b) { return {a.x * SafeInv(b.x), a.y * SafeInv(b.y), a.z * SafeInv(b.z)}; }
}  // namespace

// ---- sibling lists ----

size_t detail::SiblingList::PlaceOf(const Transform* t) const { return t->siblingSlot_ - base_; }

void detail::SiblingList::PushBack(Transform* t) {
    t->siblingSlot_ = items_.size() + base_;
    items_.push_back(t);
    handles_.push_back({t->objectSlot_, t->objectGeneration_});
}

// Leaves a null in place rather than shifting the later entries, so their slots stay valid. A
// transform that is not in this list is ignored.
void detail::SiblingList::Remove(Transform* t) {
    size_t i = PlaceOf(t);
    if (i >= items_.size() || items_[i] != t) return;
    items_[i] = nullptr;
    ++holes_;
    while (items_.size() > head_ && !items_.back()) {  // holes at the end close at once
        items_.pop_back();
        handles_.pop_back();
        --holes_;
    }
    while (head_ < items_.size() && !items_[head_]) {  // so do holes at the front
        ++head_;
        --holes_;
    }
    // The dead front is cut off only when it is both long and over half of the list, which keeps
    // removal from the front cheap: 65 dead of 129 entries are dropped, 65 of 130 are not yet.
    if (head_ == items_.size()) {
        Clear();
    } else if (head_ > 64 && head_ * 2 > items_.size()) {
        DropHead();
    }
}

void detail::SiblingList::DropHead() const {
    items_.erase(items_.begin(), items_.begin() + long(head_));
    handles_.erase(handles_.begin(), handles_.begin() + long(head_));
    // Raising the base by the dropped count keeps the stored slots right: slot 100 with 65 entries
    // dropped is now found at place 35.
    base_ += head_;
    head_ = 0;
}

// Squeezes out the holes in place; the write index never passes the read index, so no unread entry
// is overwritten. With the head at 1, [null, A, null, B] becomes [A, B] with slots 0 and 1.
void detail::SiblingList::Compact() const {
    size_t w = 0;
    for (size_t r = head_; r < items_.size(); ++r) {
        Transform* t = items_[r];
        if (!t) continue;
        t->siblingSlot_ = w;
        handles_[w] = handles_[r];
        items_[w++] = t;
    }
    items_.resize(w);
    handles_.resize(w);
    holes_ = head_ = base_ = 0;
}

// Puts another transform in the same place, so sibling order and the other slots do not change.
void detail::SiblingList::Replace(Transform* old, Transform* now) {
    size_t i = PlaceOf(old);
    if (i >= items_.size() || items_[i] != old) return;
    items_[i] = now;
    handles_[i] = {now->objectSlot_, now->objectGeneration_};
    now->siblingSlot_ = old->siblingSlot_;
}

int detail::SiblingList::IndexOf(const Transform* t) const {
    // Must come first: the place equals the sibling index only in a list without holes.
    Items();
    return int(PlaceOf(t));
}

void detail::SiblingList::Move(Transform* t, int index) {
    Items();
    size_t from = PlaceOf(t);
    if (from >= items_.size() || items_[from] != t) return;
    size_t to = size_t(std::clamp(index, 0, int(items_.size()) - 1));
    // Shifts the entries between the two places by one: in [A, B, C, D], moving 1 to 3 gives [A,
    // C, D, B], and moving 3 to 1 gives [A, D, B, C]. Items and handles take the same rotation,
    // because they are matched by position.
    auto rotate = [&](auto& v) {
        if (from < to) {
            std::rotate(v.begin() + long(from), v.begin() + long(from) + 1, v.begin() + long(to) + 1);
        } else if (to < from) {
            std::rotate(v.begin() + long(to), v.begin() + long(from), v.begin() + long(from) + 1);
        }
    };
    rotate(items_);
    rotate(handles_);
    // Only entries between the two places have moved, so only their slots are rewritten.
    for (size_t i = std::min(from, to); i <= std::max(from, to); ++i) items_[i]->siblingSlot_ = i + base_;
}

// ---- transform ----

uint64_t Transform::GetChangeCount() { return versionCounter; }
void Transform::BumpChangeCount() { ++versionCounter; }

// Must reach every descendant, because World trusts a valid cache without looking at its
// ancestors. The subtree shares one new version, and a parent's hook runs before those of its
// children.
void Transform::Touch() {
    uint64_t v = ++versionCounter;
    if (children_.Empty()) {  // most transforms: no walk, no list
        version_ = v;
        cache_.valid = false;
        cache_.inverseValid = false;
        OnTransformChanged();
        return;
    }
    // An explicit stack instead of recursion, so a deep hierarchy does not use up the call stack.
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->version_ = v;
        t->cache_.valid = false;
        t->cache_.inverseValid = false;
        t->OnTransformChanged();
        for (Transform* c : t->children_) stack.push_back(c);
    }
}

// Does not call Touch, so the version and any cached world values stay as they were.
void Transform::CopyStateFrom(const Transform& o) {
    localPosition_ = o.localPosition_;
    localRotation_ = o.localRotation_;
    localScale_ = o.localScale_;
}

const Transform::WorldCache& Transform::World() const {
    if (!cache_.valid) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        if (parent_) {
            // Recursion climbs only as far as the nearest ancestor with a valid cache. Scales
            // multiply per axis: a parent's (2, 2, 2) with a local (3, 1, 1) gives (6, 2, 2).
            const WorldCache& p = parent_->World();
            cache_.localToWorld = p.localToWorld * local;
            cache_.rotation = (p.rotation * localRotation_).normalized();
            cache_.lossyScale = Mul(p.lossyScale, localScale_);
        } else {
            cache_.localToWorld = local;
            cache_.rotation = localRotation_;
            cache_.lossyScale = localScale_;
        }
        cache_.valid = true;
        // The stored inverse belongs to the old matrix; WorldToLocal computes a new one when
        // asked.
        cache_.inverseValid = false;
    }
    return cache_;
}

const Matrix4x4& Transform::WorldToLocal() const {
    // World runs before the flag is tested, since a rebuild there clears it.
    const WorldCache& w = World();
    if (!cache_.inverseValid) {
        cache_.worldToLocal = w.localToWorld.inverse();
        cache_.inverseValid = true;
    }
    return cache_.worldToLocal;
}

Vector3 Transform::GetPosition() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
}

Quaternion Transform::GetRotation() const { return parent_ ? World().rotation : localRotation_; }

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the local part is the inverse of the parent's
    // rotation times the wanted one.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->GetRotation()) * q : q;
    localRotation_.Normalize();
    Touch();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalizing on each write keeps rounding errors from building up over repeated Rotate calls.
    localRotation_ = q.normalized();
    Touch();
}

Vector3 Transform::GetEulerAngles() const { return GetRotation().eulerAngles(); }
void Transform::SetEulerAngles(Vector3 d) { SetRotation(Quaternion::Euler(d)); }
Vector3 Transform::GetLocalEulerAngles() const { return localRotation_.eulerAngles(); }
void Transform::SetLocalEulerAngles(Vector3 d) { SetLocalRotation(Quaternion::Euler(d)); }

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

Vector3 Transform::GetLossyScale() const { return World().lossyScale; }

Transform* Transform::GetRoot() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, which is how SetParent also refuses parenting to
// itself.
bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("SetParent refused: " + GetGameObject()->GetPath() + " cannot be parented under itself or a descendant");
        return;
    }
    // World values are read before any link changes, while the old parent chain still defines
    // them.
    Vector3 wp{}, ws{};
    Quaternion wr{};
    if (worldPositionStays) {
        wp = GetPosition();
        wr = GetRotation();
        ws = GetLossyScale();
    }
    GameObject* go = GetGameObject();
    if (parent_) {
        parent_->children_.Remove(this);
    } else {
        // A root sits in its scene's root list rather than in a parent's children, so it has to
        // leave that list instead.
        detail::DetachFromScene(go);
    }
    parent_ = parent;
    int scene = go->GetScene().GetHandle();
    if (parent) {
        parent->children_.PushBack(this);
        scene = parent->GetGameObject()->GetScene().GetHandle();
        detail::SetSceneRecursive(go, scene);
    } else {
        RuntimeState& s = detail::CurrentState();
        // A new root stays in its present scene, or goes to the active one if that scene no longer
        // exists.
        if (!s.FindScene(scene)) scene = s.activeScene;
        detail::SetSceneRecursive(go, scene);
        if (SceneRecord* r = s.FindScene(scene)) r->roots.PushBack(this);
    }
    if (worldPositionStays) {
        // Solves for local values that give the old world values under the new parent: a world
        // scale of 2 under a parent scale of 4 becomes 0.5. An axis where the parent's scale is 0
        // gets 0. Without worldPositionStays the local values are left alone and the object may
        // jump.
        localPosition_ = parent ? parent->InverseTransformPoint(wp) : wp;
        localRotation_ = parent ? (Quaternion::Inverse(parent->GetRotation()) * wr).normalized() : wr;
        localScale_ = parent ? Div(ws, parent->GetLossyScale()) : ws;
    }
    BumpHierarchyVersion();
    Touch();
    // The runtime is told last, when links, scene and local values already agree.
    Runtime& rt = Runtime::Current();
    detail::RuntimeAccess::OnReparented(rt, go);
    detail::RuntimeAccess::RefreshActive(rt, go);
}

Transform* Transform::GetChild(int index) const {
    // A negative index would turn into a huge one in the cast, so it is caught first.
    return index < 0 ? nullptr : children_.At(size_t(index));
}

// Takes one name per round: "a/b" looks for "a" here, then for "b" under it. The first child with
// a matching name wins and later namesakes are not tried. An empty path or a trailing slash looks
// for a child with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* t = this;
    size_t start = 0;
    while (t && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->GetGameObject()->GetName() == name) {
                next = c;
                break;
            }
        t = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(t == this ? nullptr : t);
}

int Transform::GetSiblingIndex() const {
    if (parent_) return parent_->children_.IndexOf(this);
    SceneRecord* r = detail::CurrentState().FindScene(GetGameObject()->GetScene().GetHandle());
    return r ? r->roots.IndexOf(this) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        parent_->children_.Move(this, index);
    } else if (SceneRecord* r = detail::CurrentState().FindScene(GetGameObject()->GetScene().GetHandle())) {
        r->roots.Move(this, index);
    }
    // World values do not change with the order, yet versions still rise, so users of the version
    // notice a reorder.
    BumpHierarchyVersion();
    Touch();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// Move clamps the oversized index to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
    // A copy is needed because each SetParent takes a child out of the list being walked.
    std::vector<Transform*> copy = children_.Items();
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

Vector3 Transform::TransformPoint(Vector3 p) const { return World().localToWorld.MultiplyPoint3x4(p); }

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // Step by step through the chain: exact with zero scales, where the matrix has no inverse.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    // Undoes the local steps in reverse order: position, rotation, then scale. For a root at (10,
    // 0, 0) with scale 2 and no rotation, (14, 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
    return Div(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(Vector3 d) const { return GetRotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(GetRotation()) * d; }

Vector3 Transform::TransformVector(Vector3 v) const { return World().localToWorld.MultiplyVector(v); }

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return Div(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

Matrix4x4 Transform::GetLocalToWorldMatrix() const { return World().localToWorld; }

Matrix4x4 Transform::GetWorldToLocalMatrix() const { return WorldToLocal(); }

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 dir = target - GetPosition();
    // A target at practically the same position gives no direction, so the rotation stays.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

void Transform::LookAt(const Transform* target, Vector3 up) {
    if (target) LookAt(target->GetPosition(), up);
}

// The side of the multiplication picks the axes: on the right the turn is about the object's own
// axes, on the left about the world's.
void Transform::Rotate(Vector3 euler, Space relativeTo) {
    Quaternion q = Quaternion::Euler(euler);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * GetRotation());
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * GetRotation());
    }
}

void Transform::Translate(Vector3 t, Space relativeTo) {
    // In Self space the offset is rotated but not scaled, so its length is in world units.
    SetPosition(GetPosition() + (relativeTo == Space::Self ? TransformDirection(t) : t));
}

Vector3 Transform::GetRight() const { return GetRotation() * Vector3::right(); }
Vector3 Transform::GetUp() const { return GetRotation() * Vector3::up(); }
Vector3 Transform::GetForward() const { return GetRotation() * Vector3::forward(); }
// Builds the rotation from the world axis alone, so any earlier turn is discarded.
void Transform::SetUp(Vector3 up) { SetRotation(Quaternion::FromToRotation(Vector3::up(), up)); }
void Transform::SetRight(Vector3 right) { SetRotation(Quaternion::FromToRotation(Vector3::right(), right)); }

}  // namespace engine
