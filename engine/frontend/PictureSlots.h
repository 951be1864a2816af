#pragma once

#include "engine/core/Assets.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine::frontend {

// Renderer memory lent to a video's decoder, so its pictures are converted straight into the streaming textures the
// renderer draws. Without it each picture is converted into a buffer and copied to the renderer afterwards: a second
// pass over every picture, which costs as much memory traffic as the conversion and slows the decoding beside it.
//
// The renderer's side (the lender) numbers its slots and lends each slot's memory, locked, until it takes the slot
// back. The converter takes a lent slot for a picture and gets a ticket, unique for good, that goes with the picture;
// whoever holds the picture shows it by ticket (Texture2D::heldPicture) or gives it back. Giving back or taking a
// ticket that is no longer the slot's does nothing, so a late call never touches a slot lent again since.
// Every call is thread-safe; only Take and Reclaim wait (Take for a slot, Reclaim for a write under way).
class PictureSlots : public HeldPictures {
public:
    // The slots a lender keeps for one texture: one drawn, two for the decoder to write ahead.
    static constexpr int kPerTexture = 3;

    struct Lent {
        int slot = -1;
        uint64_t ticket = 0;
        uint8_t* pixels = nullptr;
        size_t pitch = 0;
    };

    // Lender: lends `pixels` (rows `pitch` bytes apart) for pictures of `width` x `height` as its `slot`. Each
    // lender (a renderer's copy of the texture) numbers its own slots.
    void Lend(const void* lender, int slot, uint8_t* pixels, size_t pitch, int width, int height);
    // Lender: its slot that holds the picture of `ticket`, taken back to be drawn; -1 when none of its slots does.
    int TakeShown(const void* lender, uint64_t ticket);
    // Lender: takes its `slot` back whatever it holds, once no picture is being written into it.
    void Reclaim(const void* lender, int slot);

    // The holder of a picture: its slot may be written again.
    void GiveBack(uint64_t ticket);
    // The texture its pictures go to is known: the converter waits a while for the lender's first slots.
    void Expect();

    // Converter: a lent slot for a picture of this size, its ticket and memory, waiting up to `wait` while slots
    // of the size are out (or the lender is expected); false when none comes.
    bool Take(int width, int height, std::chrono::milliseconds wait, Lent& out);
    // Converter: the picture is written (or, when `keep` is false, was not: the slot is lent again).
    void Written(uint64_t ticket, bool keep = true);

private:
    enum class State { Lent, Writing, Held };
    struct Slot {
        const void* lender = nullptr;
        int id = -1;
        uint8_t* pixels = nullptr;
        size_t pitch = 0;
        int width = 0, height = 0;
        State state = State::Lent;
        uint64_t ticket = 0;
    };
    Slot* Find(uint64_t ticket);
    // Drops the lender's slot, once it is not being written.
    void Reclaimed(std::unique_lock<std::mutex>& lock, const void* lender, int slot);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Slot> slots_;  // the slots out with the decoder, in any state
    bool expected_ = false;  // a lender may come: wait for it once
};

}  // namespace engine::frontend
