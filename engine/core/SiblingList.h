#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

namespace detail {

// The ordered children of a transform, or the ordered roots of a scene. Removal is constant time: it leaves a
// hole, and the next read in order (an index, a count of positions, a walk) closes the holes in one pass, so a
// frame that removes many siblings pays once. Holes at either end close at once: the oldest roots leaving first
// (a scene's churn, which nobody may read in order) neither grows the list nor touches the others. Each
// transform keeps its own position (Transform::siblingSlot_, counted from `base_`).
// Beside each transform the list keeps its game object's handle, so a walk can queue children by handle without
// reading every child transform before it visits them.
class SiblingList {
public:
    struct Handle {
        uint32_t slot = 0, generation = 0;
    };

    void PushBack(Transform* t);
    void Remove(Transform* t);
    // Moves `t` (in the list) to `index`, clamped to the list.
    void Move(Transform* t, int index);
    // Puts `now` where `old` is (a transform replaced by a derived one).
    void Replace(Transform* old, Transform* now);
    void Clear() {
        items_.clear();
        handles_.clear();
        holes_ = head_ = base_ = 0;
    }

    size_t Size() const { return items_.size() - head_ - holes_; }
    bool Empty() const { return Size() == 0; }
    // In order, without holes. Valid until the list changes.
    const std::vector<Transform*>& Items() const {
        Settle();
        return items_;
    }
    // The game objects' handles, parallel to Items(). Valid until the list changes.
    const std::vector<Handle>& Handles() const {
        Settle();
        return handles_;
    }
    Transform* At(size_t index) const { return index < Size() ? Items()[index] : nullptr; }
    // Position of `t`, which must be in the list.
    int IndexOf(const Transform* t) const;

    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    auto rbegin() const { return Items().rbegin(); }
    auto rend() const { return Items().rend(); }

private:
    void Settle() const {
        if (holes_) {
            Compact();
        } else if (head_) {
            DropHead();
        }
    }
    void Compact() const;
    void DropHead() const;
    // Where `t` would be in items_ (may be out of range).
    size_t PlaceOf(const Transform* t) const;

    mutable std::vector<Transform*> items_;
    mutable std::vector<Handle> handles_;
    mutable size_t holes_ = 0;  // empty entries after the head
    mutable size_t head_ = 0;   // empty entries at the front, not yet dropped
    mutable size_t base_ = 0;   // what a position counts from
};

}  // namespace detail
}  // namespace engine
