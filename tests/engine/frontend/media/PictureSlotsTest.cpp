#include "engine/frontend/PictureSlots.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using engine::frontend::PictureSlots;
using namespace std::chrono_literals;

namespace {

struct Lender {
    PictureSlots slots;
    uint8_t memory[2][16] = {};
    Lender() {
        for (int i = 0; i < 2; ++i) slots.Lend(this, i, memory[i], 8, 2, 2);
    }
    // A picture written into a slot, as the converter does.
    PictureSlots::Lent Write() {
        PictureSlots::Lent l;
        EXPECT_TRUE(slots.Take(2, 2, 0ms, l));
        slots.Written(l.ticket);
        return l;
    }
};

}  // namespace

TEST(PictureSlots, TicketsFollowTheirPictureAndLateCallsTouchNothing) {
    Lender l;
    auto a = l.Write(), b = l.Write();
    EXPECT_NE(a.slot, b.slot);
    EXPECT_EQ(a.pixels, l.memory[a.slot]);
    EXPECT_EQ(a.pitch, 8u);
    PictureSlots::Lent none;
    EXPECT_FALSE(l.slots.Take(2, 2, 0ms, none)) << "both slots hold pictures";

    // A picture passed over goes back; its slot is written again under a new ticket.
    l.slots.GiveBack(a.ticket);
    auto c = l.Write();
    EXPECT_EQ(c.slot, a.slot);
    EXPECT_NE(c.ticket, a.ticket);
    l.slots.GiveBack(a.ticket);  // late: the slot now holds c
    EXPECT_EQ(l.slots.TakeShown(&l, a.ticket), -1);
    EXPECT_EQ(l.slots.TakeShown(&l, c.ticket), c.slot);

    // Taken back to be drawn: the holder's give-back is too late to lend it again.
    l.slots.GiveBack(c.ticket);
    EXPECT_EQ(l.slots.TakeShown(&l, c.ticket), -1);
    l.slots.GiveBack(b.ticket);
    auto d = l.Write();
    EXPECT_EQ(d.slot, b.slot);
    EXPECT_FALSE(l.slots.Take(2, 2, 0ms, none)) << "the drawn slot is the lender's until it lends it again";

    // A picture that did not convert leaves its slot lent; other sizes are never handed out.
    l.slots.Lend(&l, c.slot, l.memory[c.slot], 8, 2, 2);
    PictureSlots::Lent e;
    ASSERT_TRUE(l.slots.Take(2, 2, 0ms, e));
    l.slots.Written(e.ticket, false);
    EXPECT_EQ(l.slots.TakeShown(&l, e.ticket), -1);
    EXPECT_FALSE(l.slots.Take(4, 2, 0ms, none));
    EXPECT_TRUE(l.slots.Take(2, 2, 0ms, none));

    // A second lender (another renderer) numbers its slots as it likes: neither replaces nor takes the other's.
    Lender m;
    uint8_t other[16];
    m.slots.Lend(other, 0, other, 8, 2, 2);
    int fromOther = 0;
    for (int i = 0; i < 3; ++i) {
        auto p = m.Write();
        if (p.pixels == other) {
            ++fromOther;
            EXPECT_EQ(m.slots.TakeShown(&m, p.ticket), -1);
            EXPECT_EQ(m.slots.TakeShown(other, p.ticket), 0);
        } else {
            EXPECT_EQ(m.slots.TakeShown(other, p.ticket), -1);
            EXPECT_EQ(m.slots.TakeShown(&m, p.ticket), p.slot);
        }
    }
    EXPECT_EQ(fromOther, 1);
}

TEST(PictureSlots, TheConverterWaitsOnlyForSlotsThatWillComeBack) {
    using Clock = std::chrono::steady_clock;
    {
        // No slot of the size and no lender expected: no wait at all, however long it may wait.
        PictureSlots s;
        PictureSlots::Lent l;
        auto t0 = Clock::now();
        EXPECT_FALSE(s.Take(2, 2, 60s, l));
        EXPECT_LT(Clock::now() - t0, 30s);
    }
    {
        // Both held: the one given back on another thread is taken.
        Lender l;
        auto a = l.Write();
        l.Write();
        std::thread giver([&] {
            std::this_thread::sleep_for(20ms);
            l.slots.GiveBack(a.ticket);
        });
        PictureSlots::Lent got;
        EXPECT_TRUE(l.slots.Take(2, 2, 60s, got));
        EXPECT_EQ(got.slot, a.slot);
        giver.join();
    }
    {
        // Expected: the first picture waits for the lender's first slot; once the lender fails to come, no more.
        PictureSlots s;
        uint8_t memory[16];
        s.Expect();
        std::thread lender([&] {
            std::this_thread::sleep_for(20ms);
            s.Lend(&s, 0, memory, 8, 2, 2);
        });
        PictureSlots::Lent got;
        EXPECT_TRUE(s.Take(2, 2, 60s, got));
        lender.join();
        PictureSlots late;
        late.Expect();
        EXPECT_FALSE(late.Take(2, 2, 10ms, got));
        auto t0 = Clock::now();
        EXPECT_FALSE(late.Take(2, 2, 60s, got));
        EXPECT_LT(Clock::now() - t0, 30s);
    }
}

TEST(PictureSlots, ReclaimWaitsForThePictureBeingWritten) {
    Lender l;
    PictureSlots::Lent w;
    ASSERT_TRUE(l.slots.Take(2, 2, 0ms, w));
    std::atomic<bool> reclaimed{false};
    std::thread lender([&] {
        l.slots.Reclaim(&l, w.slot);
        reclaimed = true;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(reclaimed) << "the memory went while it was written";
    l.slots.Written(w.ticket);
    lender.join();
    EXPECT_EQ(l.slots.TakeShown(&l, w.ticket), -1) << "a reclaimed slot holds no picture";
    // A slot holding a written picture is reclaimed at once; then nothing is left lent.
    auto h = l.Write();
    l.slots.Reclaim(&l, h.slot);
    EXPECT_EQ(l.slots.TakeShown(&l, h.ticket), -1);
    PictureSlots::Lent none;
    EXPECT_FALSE(l.slots.Take(2, 2, 0ms, none));
}
