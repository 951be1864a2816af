#include "engine/frontend/PictureSlots.h"

#include <algorithm>

namespace engine::frontend {

namespace {
std::atomic<uint64_t> nextTicket{1};  // tickets are unique across every player's slots: a texture may change hands
}

void PictureSlots::Lend(const void* lender, int slot, uint8_t* pixels, size_t pitch, int width, int height) {
    {
        std::unique_lock lock(mutex_);
        Reclaimed(lock, lender, slot);
        slots_.push_back({lender, slot, pixels, pitch, width, height, State::Lent, 0});
    }
    changed_.notify_all();
}

PictureSlots::Slot* PictureSlots::Find(uint64_t ticket) {
    if (ticket == 0) return nullptr;
    for (auto& s : slots_)
        if (s.ticket == ticket && s.state == State::Held) return &s;
    return nullptr;
}

int PictureSlots::TakeShown(const void* lender, uint64_t ticket) {
    std::lock_guard lock(mutex_);
    Slot* s = Find(ticket);
    if (!s || s->lender != lender) return -1;
    int id = s->id;
    slots_.erase(slots_.begin() + (s - slots_.data()));
    return id;
}

void PictureSlots::Reclaim(const void* lender, int slot) {
    std::unique_lock lock(mutex_);
    Reclaimed(lock, lender, slot);
}

void PictureSlots::Reclaimed(std::unique_lock<std::mutex>& lock, const void* lender, int slot) {
    auto at = [&] {
        return std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.lender == lender && s.id == slot; });
    };
    // A write under way takes about a millisecond; the memory must not go while it runs.
    changed_.wait(lock, [&] { return at() == slots_.end() || at()->state != State::Writing; });
    if (auto it = at(); it != slots_.end()) slots_.erase(it);
}

void PictureSlots::GiveBack(uint64_t ticket) {
    {
        std::lock_guard lock(mutex_);
        Slot* s = Find(ticket);
        if (!s) return;
        s->state = State::Lent;
        s->ticket = 0;
    }
    changed_.notify_all();
}

void PictureSlots::Expect() {
    std::lock_guard lock(mutex_);
    expected_ = true;
}

bool PictureSlots::Take(int width, int height, std::chrono::milliseconds wait, Lent& out) {
    std::unique_lock lock(mutex_);
    auto sized = [&](const Slot& s) { return s.width == width && s.height == height; };
    Slot* found = nullptr;
    auto ready = [&] {
        for (auto& s : slots_)
            if (s.state == State::Lent && sized(s)) return found = &s, true;
        // Nothing to wait for: no slot of this size will come back, and no lender is on its way.
        return !expected_ && std::none_of(slots_.begin(), slots_.end(), sized);
    };
    if (!changed_.wait_for(lock, wait, ready) && std::none_of(slots_.begin(), slots_.end(), sized))
        expected_ = false;  // the lender did not come: the next pictures do not wait for it
    if (!found) return false;
    expected_ = false;  // the lender came: from now on only its slots are waited for
    found->state = State::Writing;
    found->ticket = nextTicket++;
    out = {found->id, found->ticket, found->pixels, found->pitch};
    return true;
}

void PictureSlots::Written(uint64_t ticket, bool keep) {
    {
        std::lock_guard lock(mutex_);
        for (auto& s : slots_)
            if (s.ticket == ticket && s.state == State::Writing) {
                s.state = keep ? State::Held : State::Lent;
                if (!keep) s.ticket = 0;
            }
    }
    changed_.notify_all();
}

}  // namespace engine::frontend
