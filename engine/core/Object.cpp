#include "engine/core/Object.h"

#include "engine/core/RuntimeState.h"

namespace engine {

namespace detail {
std::vector<ObjectSlot>& ObjectSlots() {
    // Never freed: objects of a default runtime may die during static destruction.
    static auto* slots = new std::vector<ObjectSlot>(1);  // slot 0 is the null handle
    return *slots;
}
namespace {
std::vector<uint32_t>& FreeSlots() {
    static auto* free = new std::vector<uint32_t>();
    return *free;
}
int nextInstanceId = 1;
}  // namespace
}  // namespace detail

Object::Object() {
    auto& slots = detail::ObjectSlots();
    auto& free = detail::FreeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = uint32_t(slots.size());
        slots.push_back({});
    }
    slots[slot_].object = this;
    generation_ = slots[slot_].generation;
    instanceId_ = detail::nextInstanceId++;
}

Object::~Object() {
    auto& slots = detail::ObjectSlots();
    detail::ObjectSlot& s = slots[slot_];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;
    detail::FreeSlots().push_back(slot_);
}

void Destroy(Object* object, float delay) {
    if (!object) return;
    Runtime& rt = Runtime::Current();
    if (delay > 0.0f) {
        auto& s = detail::RuntimeAccess::State(rt);
        s.delayedDestroys.push_back({s.nextId++, Ref<Object>(object), s.time + delay, s.passCounter});
        return;
    }
    detail::RuntimeAccess::MarkDestroy(rt, object);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    detail::RuntimeAccess::DestroyNow(Runtime::Current(), object);
}

}  // namespace engine
