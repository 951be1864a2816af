#include "engine/frontend/PictureMemory.h"

#include <SDL2/SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace engine::frontend {

namespace {

// SDL pads an aligned allocation by its alignment, a pointer and up to one alignment more: far less than this.
constexpr std::size_t kSlack = 64 * 1024;
// Below this a pre-faulted block saves too little to be worth the lock.
constexpr std::size_t kSmallest = 256 * 1024;
constexpr int kMaxKept = 4;

enum class State { Preparing, Kept, InUse };

struct Block {
    char* base = nullptr;  // null while it is being mapped
    std::size_t bytes = 0;   // the size it was prepared for: it serves requests in [bytes, bytes + kSlack]
    std::size_t length = 0;  // mapped
    std::size_t used = 0;    // the request it serves, while in use
    State state = State::Preparing;
    bool zeroed = false;     // untouched since mapped
    std::uint64_t stamp = 0; // when it was last kept: the newest is the warmest in the cache
};

struct Pool {
    std::mutex mutex;
    std::vector<Block> blocks;
    std::uint64_t clock = 0;
    // Read without the lock, so allocations pass straight through while nothing is pooled.
    std::atomic<int> kept{0};
    std::atomic<int> inUse{0};
};

// Never destroyed: SDL may free memory while the process exits, after static destructors have run.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

std::atomic<bool> gInstalled{false};
SDL_malloc_func gMalloc = nullptr;
SDL_calloc_func gCalloc = nullptr;
SDL_realloc_func gRealloc = nullptr;
SDL_free_func gFree = nullptr;

std::size_t PageSize() {
    static const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    return page;
}

void Unmap(const Block& b) {
    if (b.base) munmap(b.base, b.length);
}

// A kept block for a request of n bytes, now in use; null when none fits.
void* Take(std::size_t n, bool zero) {
    Pool& pool = ThePool();
    if (n < kSmallest || pool.kept.load(std::memory_order_relaxed) == 0) return nullptr;
    char* base = nullptr;
    bool wasZeroed = false;
    {
        std::lock_guard lock(pool.mutex);
        Block* best = nullptr;
        for (Block& b : pool.blocks)
            if (b.state == State::Kept && n >= b.bytes && n <= b.bytes + kSlack && n <= b.length &&
                (!best || b.stamp > best->stamp))
                best = &b;
        if (!best) return nullptr;
        best->state = State::InUse;
        best->used = n;
        base = best->base;
        wasZeroed = best->zeroed;
        best->zeroed = false;
        pool.kept.fetch_sub(1, std::memory_order_relaxed);
        pool.inUse.fetch_add(1, std::memory_order_release);
    }
    if (zero && !wasZeroed) std::memset(base, 0, n);
    return base;
}

// The size a pooled pointer was handed out for; false for any other pointer.
bool Owned(const void* p, std::size_t* used) {
    Pool& pool = ThePool();
    if (pool.inUse.load(std::memory_order_acquire) == 0) return false;
    std::lock_guard lock(pool.mutex);
    for (const Block& b : pool.blocks)
        if (b.state == State::InUse && b.base == p) {
            *used = b.used;
            return true;
        }
    return false;
}

// Takes back a pooled pointer, keeping it for the next picture unless enough are kept already; false for any
// other pointer.
bool GiveBack(void* p) {
    Pool& pool = ThePool();
    if (pool.inUse.load(std::memory_order_acquire) == 0) return false;
    Block dropped;
    {
        std::lock_guard lock(pool.mutex);
        auto it = std::find_if(pool.blocks.begin(), pool.blocks.end(),
                               [p](const Block& b) { return b.state == State::InUse && b.base == p; });
        if (it == pool.blocks.end()) return false;
        pool.inUse.fetch_sub(1, std::memory_order_relaxed);
        // Blocks prepared and not yet used were asked for: a freed one goes rather than one of those.
        if (pool.kept.load(std::memory_order_relaxed) >= kMaxKept) {
            dropped = *it;
            pool.blocks.erase(it);
        } else {
            it->state = State::Kept;
            it->stamp = ++pool.clock;
            pool.kept.fetch_add(1, std::memory_order_relaxed);
        }
    }
    Unmap(dropped);
    return true;
}

void* SDLCALL PoolMalloc(std::size_t n) {
    if (void* p = Take(n, false)) return p;
    return gMalloc(n);
}

void* SDLCALL PoolCalloc(std::size_t count, std::size_t size) {
    std::size_t n = 0;
    if (!__builtin_mul_overflow(count, size, &n))
        if (void* p = Take(n, true)) return p;
    return gCalloc(count, size);
}

void* SDLCALL PoolRealloc(void* p, std::size_t n) {
    if (!p) return PoolMalloc(n);
    std::size_t used = 0;
    if (!Owned(p, &used)) return gRealloc(p, n);
    // A block does not grow or shrink: the contents move to the C library and the block goes back.
    void* moved = gMalloc(n ? n : 1);
    if (!moved) return nullptr;  // the old block stays valid, as realloc promises
    std::memcpy(moved, p, std::min(used, n));
    GiveBack(p);
    return moved;
}

void SDLCALL PoolFree(void* p) {
    if (p && GiveBack(p)) return;
    gFree(p);
}

}  // namespace

bool InstallPictureMemory() {
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_GetMemoryFunctions(&gMalloc, &gCalloc, &gRealloc, &gFree);
        if (!gMalloc || !gCalloc || !gRealloc || !gFree) return;
        if (SDL_SetMemoryFunctions(PoolMalloc, PoolCalloc, PoolRealloc, PoolFree) != 0) return;
        // Blocks exist only after this, so no pooled pointer can reach a free that is not ours.
        gInstalled.store(true, std::memory_order_release);
    });
    return gInstalled.load(std::memory_order_acquire);
}

void PreparePictureMemory(std::size_t bytes, int count) {
    if (!gInstalled.load(std::memory_order_acquire) || bytes < kSmallest || count <= 0) return;
    const std::size_t page = PageSize();
    const std::size_t length = (bytes + kSlack + page - 1) / page * page;
    count = std::min(count, kMaxKept);
    Pool& pool = ThePool();
    std::vector<Block> dropped;
    int need = 0;
    {
        std::lock_guard lock(pool.mutex);
        int ready = 0, waiting = 0;
        for (const Block& b : pool.blocks) {
            if (b.state == State::InUse) continue;
            ++waiting;
            if (b.bytes == bytes) ++ready;
        }
        need = count - ready;
        if (need <= 0) return;
        // Room for the new ones: blocks kept for another size go first, the longest kept first.
        while (waiting + need > kMaxKept) {
            auto oldest = pool.blocks.end();
            for (auto it = pool.blocks.begin(); it != pool.blocks.end(); ++it)
                if (it->state == State::Kept && it->bytes != bytes &&
                    (oldest == pool.blocks.end() || it->stamp < oldest->stamp))
                    oldest = it;
            if (oldest == pool.blocks.end()) break;
            dropped.push_back(*oldest);
            pool.blocks.erase(oldest);
            pool.kept.fetch_sub(1, std::memory_order_relaxed);
            --waiting;
        }
        need = std::min(need, kMaxKept - waiting);
        for (int i = 0; i < need; ++i) {
            Block b;
            b.bytes = bytes;
            b.length = length;
            pool.blocks.push_back(b);
        }
    }
    for (const Block& b : dropped) Unmap(b);
    for (int i = 0; i < need; ++i) {
        void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        char* base = mapped == MAP_FAILED ? nullptr : static_cast<char*>(mapped);
        // A write per page gives each one its own page now, rather than at SDL's first write.
        if (base)
            for (std::size_t at = 0; at < length; at += page) static_cast<volatile char*>(base)[at] = 0;
        std::lock_guard lock(pool.mutex);
        auto it = std::find_if(pool.blocks.begin(), pool.blocks.end(), [bytes](const Block& b) {
            return b.state == State::Preparing && !b.base && b.bytes == bytes;
        });
        if (!base) {
            pool.blocks.erase(it);
            continue;
        }
        it->base = base;
        it->state = State::Kept;
        it->zeroed = true;
        it->stamp = ++pool.clock;
        pool.kept.fetch_add(1, std::memory_order_relaxed);
    }
}

PictureMemoryCounts CountPictureMemory() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    PictureMemoryCounts c;
    for (const Block& b : pool.blocks) {
        if (b.state == State::Kept) ++c.kept;
        if (b.state == State::InUse) ++c.inUse;
    }
    return c;
}

bool IsPictureMemory(const void* p) {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    auto at = reinterpret_cast<std::uintptr_t>(p);
    for (const Block& b : pool.blocks) {
        auto base = reinterpret_cast<std::uintptr_t>(b.base);
        if (b.base && at >= base && at < base + b.length) return true;
    }
    return false;
}

}  // namespace engine::frontend
