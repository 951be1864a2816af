#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;

namespace detail {
// One slot per live object; a slot's generation changes when its object dies, so stale handles read null.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
std::vector<ObjectSlot>& ObjectSlots();
inline Object* LookupObject(uint32_t slot, uint32_t generation) {
    auto& slots = ObjectSlots();
    if (slot == 0 || slot >= slots.size()) return nullptr;
    const ObjectSlot& s = slots[slot];
    return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

// Base of every engine object (game objects, components). Not copyable; held beyond a call only by Ref<T>.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A component's name is its game object's name.
    virtual const std::string& GetName() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the life of the process, never reused.
    int GetInstanceID() const { return instanceId_; }
    // True between Destroy() and the end-of-frame destruction.
    bool IsDestroyPending() const { return destroyPending_; }

    uint32_t RefSlot() const { return slot_; }
    uint32_t RefGeneration() const { return generation_; }

private:
    friend class Runtime;
    // First, next to the vtable pointer: the per-frame loops read it for every behaviour.
    bool runnable_ = false;  // a live, started behaviour not pending destroy: gets Update
    bool destroyPending_ = false;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    int instanceId_ = 0;

protected:
    std::string name_;
};

// Marks the object (a game object with its subtree, or a component) for destruction at the end of the frame,
// or after `delay` seconds of game time. Null and repeated calls do nothing. The Transform cannot be destroyed.
// The mark is final: an object made under, moved under or moved out of a dying object before the end of the
// frame dies then too, wherever it is.
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once, running OnDisable/OnDestroy now. Safe inside any call, Awake, OnEnable, OnDisable and
// OnDestroy included: the walk in progress skips what it freed. A component destroyed in its own Awake or first
// OnEnable gets no further calls.
void DestroyImmediate(Object* object);

}  // namespace engine
