#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

class Transform;

namespace detail {

// The ordered children of a transform, or the ordered roots of a scene. Removal is constant time: it leaves a
// hole, and the next read in order (an index, a count of positions, a walk) closes the holes in one pass, so a
// frame that removes many siblings pays once. Each transform keeps its own position (Transform::siblingSlot_).
class SiblingList {
public:
    void PushBack(Transform* t);
    void Remove(Transform* t);
    // Moves `t` (in the list) to `index`, clamped to the list.
    void Move(Transform* t, int index);
    // Puts `now` where `old` is (a transform replaced by a derived one).
    void Replace(Transform* old, Transform* now);
    void Clear() {
        items_.clear();
        holes_ = 0;
    }

    size_t Size() const { return items_.size() - holes_; }
    bool Empty() const { return Size() == 0; }
    // In order, without holes. Valid until the list changes.
    const std::vector<Transform*>& Items() const {
        if (holes_) Compact();
        return items_;
    }
    Transform* At(size_t index) const { return index < Size() ? Items()[index] : nullptr; }
    // Position of `t`, which must be in the list.
    int IndexOf(const Transform* t) const;

    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    auto rbegin() const { return Items().rbegin(); }
    auto rend() const { return Items().rend(); }

private:
    void Compact() const;

    mutable std::vector<Transform*> items_;
    mutable size_t holes_ = 0;
};

}  // namespace detail
}  // namespace engine
