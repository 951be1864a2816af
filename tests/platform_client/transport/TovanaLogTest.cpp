/*
 * Checks the level filter and line format of TovanaLog and the error records that TovanaError
 * hands to its subscribers. The log tests write through TovanaLog and read the result back from
 * engine::Debug's entries; the error tests subscribe to a static event, raise an error and inspect
 * the copies received. Both the log level and the event outlive a single test, so the fixtures
 * reset them.
 */
#include "platform_client/transport/TovanaError.h"
#include "platform_client/transport/TovanaLog.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

class ClientLog : public ::testing::Test {
protected:
    // The entries are emptied so that the counts below cover one test's lines, and the statics are
    // reset so that a level set by an earlier test cannot filter them.
    void SetUp() override {
        engine::Debug::SetStderrMuted(true);
        engine::Debug::ClearEntries();
        TovanaLog::ResetStatics();
    }
    void TearDown() override { TovanaLog::ResetStatics(); }
};

TEST_F(ClientLog, SetLogLevelTable) {
    struct Row { TovanaLogType before; const char* name; TovanaLogType after; };
    using L = TovanaLogType;
    // Names match in any case and an empty name means Debug. An unknown name keeps the level:
    // "loud" stays at Warning, and " error" stays at Verbose because the leading space is not
    // trimmed.
    for (Row r : {Row{L::Error, "VERBOSE", L::Verbose}, Row{L::Error, "Warning", L::Warning},
                  Row{L::Verbose, "error", L::Error}, Row{L::Error, "debug", L::Debug}, Row{L::Error, "", L::Debug},
                  Row{L::Warning, "loud", L::Warning}, Row{L::Verbose, " error", L::Verbose}}) {
        TovanaLog::CurrentLogLevel = r.before;
        TovanaLog::SetLogLevel(r.name);
        EXPECT_EQ(TovanaLog::CurrentLogLevel, r.after) << '"' << r.name << '"';
    }
}

TEST_F(ClientLog, LevelFiltersAndChoosesSeverity) {
    struct Row { TovanaLogType current, line; bool written; engine::LogSeverity severity; };
    using L = TovanaLogType;
    using S = engine::LogSeverity;
    // The current level is a threshold: at Warning a Debug line is dropped and an Error line
    // passes. Verbose and Debug lines both come out with severity Log. Where nothing is written,
    // the severity in the row is not looked at.
    for (Row r : {Row{L::Warning, L::Debug, false, S::Log}, Row{L::Warning, L::Warning, true, S::Warning},
                  Row{L::Warning, L::Error, true, S::Error}, Row{L::Error, L::Warning, false, S::Log},
                  Row{L::Verbose, L::Verbose, true, S::Log}, Row{L::Debug, L::Debug, true, S::Log}}) {
        engine::Debug::ClearEntries();
        TovanaLog::CurrentLogLevel = r.current;
        TovanaLog::write("hello", r.line);
        auto entries = engine::Debug::Entries();
        // Must be an ASSERT, since entries[0] is read next.
        ASSERT_EQ(entries.size(), r.written ? 1u : 0u) << TovanaLog::LevelName(r.line);
        if (r.written) {
            EXPECT_EQ(entries[0].severity, r.severity) << TovanaLog::LevelName(r.line);
        }
    }
}

TEST_F(ClientLog, LineFormat) {
    TovanaLog::write("Server said no", TovanaLogType::Error);
    auto entries = engine::Debug::Entries();
    ASSERT_EQ(entries.size(), 1u);
    // regex_match needs the whole text to fit, so the space and line break at the end are part of
    // the format.
    static const std::regex line(R"(^Tovana SDK \| Error \| \d\d/\d\d/\d{4} \d\d:\d\d:\d\d \| Server said no \n$)");
    EXPECT_TRUE(std::regex_match(entries[0].text, line)) << entries[0].text;
}

TEST_F(ClientLog, ExceptionsBypassTheFilter) {
    TovanaLog::write(std::runtime_error("boom"));
    auto entries = engine::Debug::Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].text.find("boom"), std::string::npos);
}

class ClientErrorEvent : public ::testing::Test {
protected:
    // The event is static and Capture's handler holds this, so it must be dropped before the
    // fixture is destroyed.
    void TearDown() override { TovanaError::TovanaErrorEvent.Clear(); }
    void Capture() {
        TovanaError::TovanaErrorEvent.Add([this](const TovanaError& e) { seen.push_back(e); });
    }
    std::vector<TovanaError> seen;
};

TEST_F(ClientErrorEvent, WithoutSubscriberNothingHappens) {
    EXPECT_NO_THROW(TovanaError::ThrowTovanaError("m", "d", "", true));
}

TEST_F(ClientErrorEvent, SubscribersGetTheRecordInOrder) {
    std::vector<int> order;
    TovanaError::TovanaErrorEvent.Add([&](const TovanaError&) { order.push_back(1); });
    Capture();
    TovanaError::ThrowTovanaError("Please check your internet connection.", "details", "trace", false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(seen[0].GetErrorMessage(), "Please check your internet connection.");
    EXPECT_EQ(seen[0].GetErrorDetails(), "details");
    EXPECT_EQ(seen[0].GetErrorStackTrace(), "trace");
    EXPECT_FALSE(seen[0].IsError);
}

TEST_F(ClientErrorEvent, DetailsFromTable) {
    Capture();
    Hashtable table = {{"www.text", "oops"}, {"www.error", 500}};
    TovanaError::ThrowTovanaError("m", &table, "", true);
    // The typed null selects the table overload, which reports the missing table in words.
    TovanaError::ThrowTovanaError("m", static_cast<const Hashtable*>(nullptr), "", true);
    // The byte 0xff cannot occur in UTF-8, so this table cannot become JSON text; the details fall
    // back to plain "key: value. " pairs with the byte kept.
    Hashtable bad = {{"www.text", std::string("bad \xff byte")}, {"code", 7}};
    TovanaError::ThrowTovanaError("m", &bad, "", true);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].GetErrorDetails(), R"({"www.text":"oops","www.error":500})");
    EXPECT_EQ(seen[1].GetErrorDetails(), "Hashtable is null.");
    EXPECT_EQ(seen[2].GetErrorDetails(), "www.text: bad \xff byte. code: 7. ");
}

}  // namespace
