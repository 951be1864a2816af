#pragma once

#include <cstddef>

namespace engine::frontend {

// Memory for large renderer textures, faulted in ahead of time. A fresh picture-sized allocation page-faults in
// page by page while SDL zero-fills it, which costs milliseconds on the main thread; a worker that already knows
// the size (a video's decoder) can pay that instead. Process-wide and thread-safe.

// Routes SDL's allocations through the pool: requests matching a prepared block get it, everything else (and
// every pointer the pool did not hand out, such as memory SDL got before this call) goes to the functions SDL
// had before. Once per process; later calls do nothing. Returns whether the pool is in use (false only when SDL
// refuses the functions).
bool InstallPictureMemory();

// Makes the next `count` SDL allocations of `bytes` up to `bytes` plus a little padding come from memory already
// faulted in, mapped and touched on the calling thread. Blocks still waiting count toward `count`; blocks SDL
// frees return to the pool for the next picture of that size. A few blocks are kept at most. Call it from a
// worker thread; it does nothing before InstallPictureMemory or for small sizes.
void PreparePictureMemory(std::size_t bytes, int count);

struct PictureMemoryCounts {
    int kept = 0;   // blocks ready to hand out
    int inUse = 0;  // blocks SDL holds
};
PictureMemoryCounts CountPictureMemory();
// Whether `p` points into one of the pool's blocks (kept or in use).
bool IsPictureMemory(const void* p);

}  // namespace engine::frontend
