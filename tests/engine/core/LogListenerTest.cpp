/*
 * Checks how log entries reach listeners and how long they are kept. A listener is registered for
 * a token, hears the entries written after that, and is removed by the same token. Entries also go
 * to a window of limited size, while a running count goes on past what the window drops, so a
 * count taken earlier serves as a mark to read from.
 */
#include "engine/core/Debug.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(LogListener, GetsEveryLaterEntryButNotItsOwnAndStopsWhenRemoved) {
    engine::testing::TestRuntime rt;
    Debug::Log("before");
    std::vector<std::string> heard;
    const uint64_t token = Debug::AddLogListener([&](const LogEntry& e) {
        heard.push_back(e.text);
        // Logging from inside a listener would recurse without end if the listener heard its own
        // entries.
        Debug::Log("echo of " + e.text);  // written to the sink, not heard again
    });
    Debug::LogWarning("one");
    Debug::LogError("two");
    // The listener holds `heard` by reference, so it has to go before the test returns.
    Debug::RemoveLogListener(token);
    Debug::Log("after");
    Debug::RemoveLogListener(token);  // unknown by now: nothing happens
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(rt.HasLog("echo of one"));
    // Token 0 means nothing was registered.
    EXPECT_EQ(Debug::AddLogListener(nullptr), 0u);
}

TEST(LogListener, AThrowingListenerDoesNotStopTheOthers) {
    engine::testing::TestRuntime rt;
    int calls = 0;
    // Registered ahead of the counting listener, so its exception comes first if they are called
    // in order.
    const uint64_t a = Debug::AddLogListener([](const LogEntry&) { throw std::runtime_error("broken"); });
    const uint64_t b = Debug::AddLogListener([&](const LogEntry&) { ++calls; });
    Debug::Log("x");
    EXPECT_EQ(calls, 1);
    Debug::RemoveLogListener(a);
    Debug::RemoveLogListener(b);
}

}  // namespace

namespace {

// A long run keeps a window of the newest entries; a mark taken before still reads the lines after it, across
// the window's moves and a clear.
TEST(LogWindow, KeepsTheNewestAndMarksStayTrue) {
    engine::testing::TestRuntime rt;
    const uint64_t start = Debug::EntryCount();
    // Three times the kept amount, enough to make the window drop old entries.
    const int total = int(Debug::KeptEntries()) * 3;
    uint64_t late = 0;
    for (int i = 0; i < total; ++i) {
        // Taken before the line of the same turn is written, so exactly ten lines follow it: total
        // - 10 to total - 1.
        if (i == total - 10) late = Debug::EntryCount();
        Debug::Log("line " + std::to_string(i));
    }
    const auto kept = Debug::Entries();
    ASSERT_GE(kept.size(), Debug::KeptEntries());
    // The window may run over by a quarter before it is cut back: if 1000 were kept, any size from
    // 1000 to 1250 would pass.
    EXPECT_LE(kept.size(), Debug::KeptEntries() + Debug::KeptEntries() / 4);
    EXPECT_EQ(kept.back().text, "line " + std::to_string(total - 1));
    // Counts all entries ever written, not those still held.
    EXPECT_EQ(Debug::EntryCount() - start, uint64_t(total));

    const auto since = Debug::EntriesSince(late);
    ASSERT_EQ(since.size(), 10u);
    EXPECT_EQ(since.front().text, "line " + std::to_string(total - 10));
    EXPECT_EQ(Debug::EntriesSince(start).size(), kept.size()) << "a mark older than the window reads what is kept";

    const uint64_t beforeClear = Debug::EntryCount();
    Debug::ClearEntries();
    Debug::Log("fresh");
    // The count does not restart on a clear, so the old mark still lies just before "fresh".
    EXPECT_EQ(Debug::EntriesSince(beforeClear).size(), 1u);
    EXPECT_TRUE(Debug::EntriesSince(Debug::EntryCount()).empty());
}

}  // namespace
