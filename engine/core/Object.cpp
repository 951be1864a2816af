#include "engine/core/Object.h"

#include "engine/core/RuntimeState.h"

#include <cstdlib>
#include <cstring>
#include <new>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_OBJECT_POOLS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define ENGINE_OBJECT_POOLS 0
#endif
#endif
#ifndef ENGINE_OBJECT_POOLS
#define ENGINE_OBJECT_POOLS 1
#endif

namespace engine {

namespace detail {
constinit ObjectSlotTable objectSlots;
namespace {
// Slots of dead objects, reused last freed first. Like the table, never freed.
constinit uint32_t* freeSlots = nullptr;
constinit uint32_t freeCount = 0, freeCapacity = 0;
int nextInstanceId = 1;

template <class T>
void Grow(T*& data, uint32_t& capacity, uint32_t needed) {
    uint32_t c = capacity ? capacity : 1024;
    while (c < needed) c *= 2;
    auto* grown = static_cast<T*>(std::realloc(data, sizeof(T) * c));
    if (!grown) throw std::bad_alloc();
    data = grown;
    capacity = c;
}

uint32_t TakeSlot() {
    if (freeCount) return freeSlots[--freeCount];
    ObjectSlotTable& t = objectSlots;
    if (t.size == 0) t.size = 1;  // slot 0 stays the null handle
    if (t.size >= t.capacity) Grow(t.slots, t.capacity, t.size + 1);
    t.slots[t.size] = ObjectSlot{};
    return t.size++;
}

void ReturnSlot(uint32_t slot) {
    if (freeCount == freeCapacity) Grow(freeSlots, freeCapacity, freeCount + 1);
    freeSlots[freeCount++] = slot;
}

#if ENGINE_OBJECT_POOLS
// One free list per size (16-byte steps); new objects are cut from blocks in order, so objects made together
// lie together. Blocks are kept for the life of the process: a scene's worth of objects is made again soon
// after one is freed.
constexpr size_t kGrain = 16;
constexpr size_t kLargestPooled = 1024;
constexpr size_t kBlockBytes = 64 * 1024;
constexpr size_t PooledBytes(size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }
struct FreeObject {
    FreeObject* next;
};
struct SizePool {
    FreeObject* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};
constinit SizePool pools[kLargestPooled / kGrain + 1];

// Blocks are cut from large runs the kernel may back with huge pages: a big scene's objects then span a few
// pages, not thousands, and a walk over them does not miss the address cache at every few objects.
constexpr size_t kRunBytes = size_t(2) << 20;
constinit char* runNext = nullptr;
constinit char* runEnd = nullptr;
char* TakeBlock() {
    if (runNext == runEnd) {
        void* run = std::aligned_alloc(kRunBytes, kRunBytes);
        if (!run) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
        madvise(run, kRunBytes, MADV_HUGEPAGE);
#endif
        runNext = static_cast<char*>(run);
        runEnd = runNext + kRunBytes;
    }
    char* block = runNext;
    runNext += kBlockBytes;
    return block;
}
#endif
}  // namespace
}  // namespace detail

Object::Object() {
    slot_ = detail::TakeSlot();
    detail::ObjectSlot& s = detail::objectSlots.slots[slot_];
    s.object = this;
    generation_ = s.generation;
    instanceId_ = detail::nextInstanceId++;
}

Object::~Object() {
    detail::ObjectSlot& s = detail::objectSlots.slots[slot_];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;
    detail::ReturnSlot(slot_);
}

void* Object::operator new(std::size_t size) {
#if ENGINE_OBJECT_POOLS
    using namespace detail;
    if (size == 0 || size > kLargestPooled) return ::operator new(size);
    const size_t bytes = PooledBytes(size);
    SizePool& pool = pools[bytes / kGrain];
    if (FreeObject* f = pool.free) {
        pool.free = f->next;
        return f;
    }
    if (size_t(pool.end - pool.next) < bytes) {
        pool.next = TakeBlock();
        pool.end = pool.next + kBlockBytes;
    }
    void* p = pool.next;
    pool.next += bytes;
    return p;
#else
    return ::operator new(size);
#endif
}

namespace {
// The global sized forms exist only where the compiler has sized deallocation (clang leaves it off unless
// asked); without them the plain forms free the same blocks.
void GlobalDelete(void* p, [[maybe_unused]] std::size_t size) noexcept {
#if __cpp_sized_deallocation
    ::operator delete(p, size);
#else
    ::operator delete(p);
#endif
}
}  // namespace

void Object::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
#if ENGINE_OBJECT_POOLS
    using namespace detail;
    if (size == 0 || size > kLargestPooled) {
        GlobalDelete(p, size);
        return;
    }
    SizePool& pool = pools[PooledBytes(size) / kGrain];
    auto* f = static_cast<FreeObject*>(p);
    f->next = pool.free;
    pool.free = f;
#else
    GlobalDelete(p, size);
#endif
}

void Object::operator delete(void* p, [[maybe_unused]] std::size_t size, std::align_val_t align) noexcept {
#if __cpp_sized_deallocation
    ::operator delete(p, size, align);
#else
    ::operator delete(p, align);
#endif
}

const std::string& Object::GetName() const {
    static const std::string none;
    return none;
}

void Object::SetName(std::string) {}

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
