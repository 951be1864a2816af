// Picture-sized allocations through SDL's own functions once the pool is installed. The pool is process-wide, so
// each case uses a size of its own and counts relative to what it found.
#include "engine/frontend/PictureMemory.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

using namespace engine::frontend;

namespace {

constexpr std::size_t kPicture = 1280 * 720 * 4;

// Every byte of [p, p + n) lies inside the pool's blocks and takes a write.
void FillInsidePool(void* p, std::size_t n, unsigned char value) {
    ASSERT_TRUE(IsPictureMemory(p));
    ASSERT_TRUE(IsPictureMemory(static_cast<char*>(p) + n - 1));
    std::memset(p, value, n);
}

#define SKIP_WITHOUT_POOL()                                                                                      \
    if (!InstallPictureMemory()) GTEST_SKIP() << "SDL refused the pool's memory functions"

TEST(PictureMemory, PreparedSizeIsHandedOutReturnedAndHandedOutAgain) {
    // Memory SDL got before the pool came, some of it of the size about to be prepared, frees fine after.
    void* before = SDL_malloc(kPicture + 200);
    void* beforeSmall = SDL_malloc(64);
    ASSERT_NE(before, nullptr);
    SKIP_WITHOUT_POOL();
    std::thread worker([] { PreparePictureMemory(kPicture, 2); });
    worker.join();
    EXPECT_FALSE(IsPictureMemory(before));
    SDL_free(before);
    SDL_free(beforeSmall);
    PictureMemoryCounts start = CountPictureMemory();
    ASSERT_GE(start.kept, 2);

    // What SDL asks for a picture: the size plus its alignment padding, anywhere in the window.
    void* a = SDL_malloc(kPicture + 72);
    void* b = SDL_malloc(kPicture);
    ASSERT_NE(a, b);
    FillInsidePool(a, kPicture + 72, 0xAB);
    FillInsidePool(b, kPicture, 0xCD);
    EXPECT_EQ(CountPictureMemory().inUse, start.inUse + 2);
    EXPECT_EQ(CountPictureMemory().kept, start.kept - 2);

    SDL_free(a);
    EXPECT_EQ(CountPictureMemory().kept, start.kept - 1);
    void* again = SDL_malloc(kPicture + 72);
    EXPECT_EQ(again, a);  // the block just given back, already faulted in
    SDL_free(again);
    SDL_free(b);
    SDL_free(nullptr);
    EXPECT_EQ(CountPictureMemory().inUse, start.inUse);
    EXPECT_EQ(CountPictureMemory().kept, start.kept);
    // Preparing again finds the blocks waiting and maps nothing more.
    PreparePictureMemory(kPicture, 2);
    EXPECT_EQ(CountPictureMemory().kept, start.kept);
}

TEST(PictureMemory, CallocIsZeroedOnAReusedBlockAndReallocKeepsTheContents) {
    SKIP_WITHOUT_POOL();
    const std::size_t size = 640 * 480 * 4;
    PreparePictureMemory(size, 1);
    void* dirty = SDL_malloc(size);
    FillInsidePool(dirty, size, 0xFF);
    SDL_free(dirty);

    auto* zeroed = static_cast<unsigned char*>(SDL_calloc(size / 4, 4));
    ASSERT_EQ(static_cast<void*>(zeroed), dirty);
    bool allZero = true;
    for (std::size_t i = 0; i < size; ++i) allZero = allZero && zeroed[i] == 0;
    EXPECT_TRUE(allZero);
    SDL_free(zeroed);

    // Grown, shrunk and emptied: each moves the contents out and the block goes back to the pool.
    for (std::size_t to : {size * 2, size / 2, std::size_t(0)}) {
        SCOPED_TRACE(to);
        void* p = SDL_malloc(size);
        ASSERT_TRUE(IsPictureMemory(p));
        for (std::size_t i = 0; i < size; ++i) static_cast<unsigned char*>(p)[i] = static_cast<unsigned char>(i * 7);
        int inUse = CountPictureMemory().inUse;
        auto* q = static_cast<unsigned char*>(SDL_realloc(p, to));
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(IsPictureMemory(q));
        EXPECT_EQ(CountPictureMemory().inUse, inUse - 1);
        bool same = true;
        for (std::size_t i = 0; i < std::min(size, to); ++i) same = same && q[i] == static_cast<unsigned char>(i * 7);
        EXPECT_TRUE(same);
        SDL_free(q);
    }
}

TEST(PictureMemory, OtherSizesPassThroughAndAFewBlocksAreKept) {
    SKIP_WITHOUT_POOL();
    const std::size_t size = 800 * 600 * 4;
    PreparePictureMemory(size, 100);
    EXPECT_LE(CountPictureMemory().kept, 4);
    EXPECT_GE(CountPictureMemory().kept, 1);
    // Small, just under the window, just over it, and a small block's calloc and realloc.
    for (std::size_t n : {std::size_t(16), size - 1, size + 64 * 1024 + 1, size * 2}) {
        SCOPED_TRACE(n);
        void* p = SDL_malloc(n);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(IsPictureMemory(p));
        std::memset(p, 1, n);
        p = SDL_realloc(p, n + 10);
        EXPECT_FALSE(IsPictureMemory(p));
        SDL_free(p);
    }
    void* c = SDL_calloc(3, 100);
    EXPECT_FALSE(IsPictureMemory(c));
    SDL_free(c);
    // Too small to pool: nothing is mapped for it.
    int kept = CountPictureMemory().kept;
    PreparePictureMemory(4096, 2);
    EXPECT_EQ(CountPictureMemory().kept, kept);

    // Textures of a finished video come back over the cap: the extra ones are dropped, not kept.
    void* held[4];
    for (void*& h : held) h = SDL_malloc(size);
    PreparePictureMemory(size, 4);
    for (void* h : held) SDL_free(h);
    EXPECT_EQ(CountPictureMemory().kept, 4);
}

TEST(PictureMemory, ATextureOnTheSoftwareRendererUsesAPreparedBlock) {
    SKIP_WITHOUT_POOL();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    PreparePictureMemory(kPicture, 1);
    int inUse = CountPictureMemory().inUse;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, 1280, 720);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(CountPictureMemory().inUse, inUse + 1);
    void* pixels = nullptr;
    int pitch = 0;
    ASSERT_EQ(SDL_LockTexture(t, nullptr, &pixels, &pitch), 0);
    FillInsidePool(pixels, std::size_t(pitch) * 720, 0x5A);
    SDL_UnlockTexture(t);
    SDL_DestroyTexture(t);
    EXPECT_EQ(CountPictureMemory().inUse, inUse);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
