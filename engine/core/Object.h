#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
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
// A plain table, set up at load time and never freed: handles are read during static construction and
// destruction too. Slot 0 is the null handle.
struct ObjectSlotTable {
    ObjectSlot* slots = nullptr;
    uint32_t size = 0;
    uint32_t capacity = 0;
};
extern constinit ObjectSlotTable objectSlots;
inline Object* LookupObject(uint32_t slot, uint32_t generation) {
    const ObjectSlotTable& t = objectSlots;
    if (slot == 0 || slot >= t.size) return nullptr;
    const ObjectSlot& s = t.slots[slot];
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

    // Objects come from pools per size, so those made together lie together in memory and making or freeing
    // one is a list operation (plain heap memory in sanitizer builds).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept;
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

    // A component's name is its game object's name.
    virtual const std::string& GetName() const;
    virtual void SetName(std::string name);
    // Unique for the life of the process, never reused.
    int GetInstanceID() const { return instanceId_; }
    // True between Destroy() and the end-of-frame destruction.
    bool IsDestroyPending() const { return destroyPending_; }

    uint32_t RefSlot() const { return slot_; }
    uint32_t RefGeneration() const { return generation_; }

protected:
    enum class Kind : uint8_t { Plain, GameObject, Component };
    explicit Object(Kind kind) : Object() { kind_ = kind; }

private:
    friend class Runtime;
    // First, next to the vtable pointer: the per-frame loops read it for every behaviour.
    bool runnable_ = false;  // a live, started behaviour not pending destroy: gets Update
    bool destroyPending_ = false;
    Kind kind_ = Kind::Plain;  // which of the two object classes, without a dynamic cast
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    int instanceId_ = 0;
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
