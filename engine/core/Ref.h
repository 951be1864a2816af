#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace engine {

// A handle {slot, generation} into the object table: reads null once the target has been destroyed
// (at the end of the frame of Destroy, not before). T may be an interface not derived from Object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : slot_(other.RefSlot()), generation_(other.RefGeneration()) {}

    // The target, or null when empty or destroyed.
    T* Get() const {
        Object* o = detail::LookupObject(slot_, generation_);
        if (!o) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsValid() const { return Get() != nullptr; }
    void Reset() { slot_ = generation_ = 0; }

    // Dynamic cast of the target; null when it is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    uint32_t RefSlot() const { return slot_; }
    uint32_t RefGeneration() const { return generation_; }
    // A handle from a raw {slot, generation}; the caller vouches that the object is a T. Works with T incomplete.
    static Ref FromHandle(uint32_t slot, uint32_t generation) {
        Ref r;
        r.slot_ = slot;
        r.generation_ = generation;
        return r;
    }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return slot_ == o.RefSlot() && generation_ == o.RefGeneration();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    void Assign(T* p) {
        if (!p) return;
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = p;
        } else {
            o = dynamic_cast<const Object*>(p);
        }
        if (!o) return;
        slot_ = o->RefSlot();
        generation_ = o->RefGeneration();
    }
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<uint64_t>()((uint64_t(r.RefSlot()) << 32) | r.RefGeneration());
    }
};
