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
        Debug::Log("echo of " + e.text);  // written to the sink, not heard again
    });
    Debug::LogWarning("one");
    Debug::LogError("two");
    Debug::RemoveLogListener(token);
    Debug::Log("after");
    Debug::RemoveLogListener(token);  // unknown by now: nothing happens
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(rt.HasLog("echo of one"));
    EXPECT_EQ(Debug::AddLogListener(nullptr), 0u);
}

TEST(LogListener, AThrowingListenerDoesNotStopTheOthers) {
    engine::testing::TestRuntime rt;
    int calls = 0;
    const uint64_t a = Debug::AddLogListener([](const LogEntry&) { throw std::runtime_error("broken"); });
    const uint64_t b = Debug::AddLogListener([&](const LogEntry&) { ++calls; });
    Debug::Log("x");
    EXPECT_EQ(calls, 1);
    Debug::RemoveLogListener(a);
    Debug::RemoveLogListener(b);
}

}  // namespace
