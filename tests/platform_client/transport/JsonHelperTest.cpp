/*
 * Checks how records become JSON tables for request bodies and how the legacy JSON codec reads and
 * writes text. Two small records cover optional, numeric and nested list fields.
 */
#include "platform_client/entities/RequestRecords.h"
#include "platform_client/transport/JsonHelper.h"

#include <gtest/gtest.h>

namespace {

struct Score {
    int points = 0;
    TOVANA_RECORD(Score, points)
};

struct Pupil {
    std::optional<std::string> Name;
    std::optional<std::string> Nickname;
    int Age = 0;
    std::vector<Score> Scores;
    std::vector<std::string> Tags;
    TOVANA_RECORD(Pupil, Name, Nickname, Age, Scores, Tags)
};

TEST(JsonHelper, TableLeavesOutAbsentValuesOnly) {
    Pupil p;
    p.Name = "Ann";
    p.Scores = {Score{3}, Score{0}};
    p.Tags = {"a", "b"};
    Hashtable t = JsonHelper::ToHashtable(p);
    // Only Nickname, an empty optional, is dropped; zeros stay. Texts inside a list come out as
    // {}.
    EXPECT_EQ(t.dump(), R"({"Name":"Ann","Age":0,"Scores":[{"points":3},{"points":0}],"Tags":[{},{}]})");
}

TEST(JsonHelper, LegacyBodyKeepsNumbersAndGivenTexts) {
    UpdatePlayerDTO dto;
    // An empty text that was set counts as given and is kept.
    dto.username = "";
    dto.grade = 3;
    EXPECT_EQ(JsonHelper::ToHashtable(dto).dump(), R"({"username":"","avatarIndex":0,"grade":3})");
}

TEST(JsonHelper, ArrayListOfAbsentListIsEmpty) {
    std::optional<std::vector<Score>> none;
    EXPECT_EQ(JsonHelper::ToArrayList(none).dump(), "[]");
}

TEST(LegacyJson, DecodeRejectsBadTextWithoutThrowing) {
    EXPECT_FALSE(LegacyJson::Decode("{\"a\":").has_value());
    auto ok = LegacyJson::Decode(R"({"b":[1,2.5,"x"],"a":true})");
    ASSERT_TRUE(ok.has_value());
    // "b" stays ahead of "a": the round trip keeps key order and number forms.
    EXPECT_EQ(LegacyJson::Encode(*ok), R"({"b":[1,2.5,"x"],"a":true})");
}

}  // namespace
