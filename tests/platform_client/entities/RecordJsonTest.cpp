/*
 * Fixes the contract between JSON text and the record types, in both directions. Reading has two
 * modes: the mapped one ignores the case of keys and fills map and raw fields, the exact one wants
 * the exact case and leaves those fields at their defaults. Both ignore unknown keys and report a
 * wrong type with the path to the value. Reader cases are small functions run through one
 * parameterised test, while writer tests compare whole strings, so key order and number form count
 * as well.
 */
#include "platform_client/entities/AccountRecords.h"
#include "platform_client/entities/ConfigRecords.h"
#include "platform_client/entities/ProgressionRecords.h"
#include "platform_client/entities/RemoteTextRecords.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/entities/TopicRecords.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One reader case: the body runs its own expectations, so cases with different record types can
// share a single table.
struct ReadCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    std::function<void()> check;
};

class RecordRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RecordRead, Behaves) { GetParam().check(); }

INSTANTIATE_TEST_SUITE_P(
    Reader, RecordRead,
    ::testing::Values(
        ReadCase{"KeyInOtherCaseFillsMappedOnly",
                 [] {
                     // Both keys differ from their members in case only: "subtopic" against
                     // Subtopic and "TOPIC" against topic. The mapped reader fills both, the exact
                     // one treats them as unknown and keeps the empty defaults.
                     const char* body = R"({"subtopic":"s1","TOPIC":"Add"})";
                     auto m = RecordJson::ReadMapped<CurrentSubtopicID>(body);
                     EXPECT_EQ(m.Subtopic, "s1");
                     EXPECT_EQ(m.topic, "Add");
                     auto u = RecordJson::ReadExact<CurrentSubtopicID>(body);
                     EXPECT_EQ(u.Subtopic, "");
                     EXPECT_EQ(u.topic, "");
                 }},
        ReadCase{"LaterKeyOfSameNameWins",
                 [] { EXPECT_EQ(RecordJson::ReadMapped<Player40>(R"({"id":1,"ID":2})").Id, 2); }},
        ReadCase{"MissingKeyAndNullKeepDefaults",
                 [] {
                     // Null is accepted for text and for numbers and acts like an absent key.
                     // Grade comes after the nulls and shows that reading goes on past them.
                     auto p = RecordJson::ReadMapped<Player40>(R"({"Nickname":null,"Level":null,"Grade":3})");
                     EXPECT_EQ(p.Nickname, "");
                     EXPECT_EQ(p.Level, 0);
                     EXPECT_EQ(p.Id, 0);
                     EXPECT_EQ(p.Grade, 3);
                 }},
        ReadCase{"UnknownKeysIgnored",
                 [] { EXPECT_EQ(RecordJson::ReadExact<ParentalGateway>(R"({"X":4,"Z":{"a":1}})").X, 4); }},
        ReadCase{"WrongTypeRejectedWithPath",
                 [] {
                     // The error has to carry the path in both modes, so the same body is read
                     // with each.
                     for (auto mode : {JsonMode::Mapping, JsonMode::Exact}) {
                         try {
                             RecordJson::Read<AllPlayers>(R"({"players":[{"Id":1},{"Id":"7"}]})", mode);
                             // Reached only if the read did not throw; without it a reader that
                             // accepted the text id would pass unnoticed.
                             ADD_FAILURE() << "accepted a text id";
                         } catch (const JsonReadError& e) {
                             // Positions in the path count from zero, so the bad second player is
                             // players[1].
                             EXPECT_NE(std::string(e.what()).find("players[1].Id"), std::string::npos) << e.what();
                         }
                     }
                 }},
        ReadCase{"NumberOutOfIntRangeRejected",
                 [] {
                     // 4294967296 is 2 to the power 32; cut to 32 bits it would silently become id
                     // 0.
                     EXPECT_THROW(RecordJson::ReadMapped<Player40>(R"({"Id":4294967296})"), JsonReadError);
                     EXPECT_THROW(RecordJson::ReadMapped<Player40>(R"({"Id":1.5})"), JsonReadError);
                     // A decimal point alone is no reason to refuse: 2.0 has a whole value, 1.5
                     // above has not.
                     EXPECT_EQ(RecordJson::ReadMapped<Player40>(R"({"Id":2.0})").Id, 2);
                 }},
        ReadCase{"HugeFloatIntoIntRejectedWithoutConverting",
                 [] {
                     // Far outside every integer type: must be refused before any conversion is tried.
                     for (const char* body : {R"({"Id":1e300})", R"({"Id":-1e300})", R"({"Id":9.3e18})",
                                              R"({"Id":2147483648.0})", R"({"Id":-2147483649.0})"})
                         EXPECT_THROW(RecordJson::ReadMapped<Player40>(body), JsonReadError) << body;
                     // The limits themselves are valid, while the list above refuses the values
                     // one beyond them. The minimum is written as a subtraction because the
                     // literal 2147483648 does not fit an int.
                     EXPECT_EQ(RecordJson::ReadMapped<Player40>(R"({"Id":-2147483648.0})").Id, -2147483647 - 1);
                     EXPECT_EQ(RecordJson::ReadMapped<Player40>(R"({"Id":2147483647.0})").Id, 2147483647);
                 }},
        ReadCase{"MapFieldFilledByMappedReaderInBackendOrder",
                 [] {
                     // "s9" stands before "s1" on purpose: a map that sorts its keys would return
                     // "s1" first and lose the backend's order.
                     const char* body = R"({"topic":"t","subtopic":{"s9":"Nine","s1":"One"}})";
                     auto m = RecordJson::ReadMapped<Data>(body);
                     ASSERT_EQ(m.subtopic.size(), 2u);
                     EXPECT_EQ(m.subtopic.begin()->first, "s9");
                     EXPECT_EQ(m.subtopic.at("s1"), "One");
                     // The key's case matches here, so the empty map comes from the exact mode not
                     // filling map fields. The plain field beside it is still read.
                     auto u = RecordJson::ReadExact<Data>(body);
                     EXPECT_TRUE(u.subtopic.empty());
                     EXPECT_EQ(u.topic, "t");
                 }},
        ReadCase{"RawFieldKeepsAnyValueInMappedReaderOnly",
                 [] {
                     // Value holds an array of mixed types, which no fixed member type could take;
                     // a raw field keeps it as parsed JSON.
                     const char* body = R"({"Key":"k","Value":[1,"x"],"MetaData":null})";
                     auto m = RecordJson::ReadMapped<DynamicJsonKeyValue>(body);
                     EXPECT_EQ(m.Value, OrderedJson::parse(R"([1,"x"])"));
                     EXPECT_TRUE(m.MetaData.is_null());
                     auto u = RecordJson::ReadExact<DynamicJsonKeyValue>(body);
                     EXPECT_EQ(u.Key, "k");
                     // Null is the default of a raw field, so this shows that the exact mode
                     // passed over the array although the key matches.
                     EXPECT_TRUE(u.Value.is_null());
                 }},
        ReadCase{"MapOfRecords",
                 [] {
                     // Nested records are filled under their keys, and "B" stays ahead of "A" as
                     // in the text.
                     auto t = RecordJson::ReadMapped<TracingProgressionObject>(
                         R"({"SubSubject":"ABC","Played":{"B":{"count":2},"A":{"count":5,"imageName":"apple"}}})");
                     ASSERT_EQ(t.Played.size(), 2u);
                     EXPECT_EQ(t.Played.at("A").imageName, "apple");
                     EXPECT_EQ(t.Played.begin()->first, "B");
                 }},
        ReadCase{"TopLevelArrayIntoListButNotIntoRecord",
                 [] {
                     const char* body = R"([{"Type":"Generic","SubType":"Rating","Data":[{"Key":"a","Value":3}]}])";
                     auto list = RecordJson::ReadMapped<std::vector<DynamicJsonRootObject>>(body);
                     ASSERT_EQ(list.size(), 1u);
                     EXPECT_EQ(list[0].Data.at(0).Value, 3);
                     // The outer shape has to match the target in both directions: an array does
                     // not fill a record, and an object, even an empty one, does not fill a list.
                     EXPECT_THROW(RecordJson::ReadMapped<DynamicJsonRootObject>(body), JsonReadError);
                     EXPECT_THROW(RecordJson::ReadMapped<std::vector<Player40>>("{}"), JsonReadError);
                 }},
        ReadCase{"TextThatIsNotJsonRejected",
                 [] {
                     // These stand for an empty reply, a truncated one, a web page, and a complete
                     // object followed by more text. The last must fail too, so the parser may not
                     // stop at the first full value.
                     for (const char* body : {"", "{", "<html>", R"({"Id":1}trailing)"})
                         EXPECT_THROW(RecordJson::ReadMapped<Player40>(body), JsonReadError) << body;
                 }},
        ReadCase{"DateFieldsParsedOrRejected",
                 [] {
                     // The half second is dropped: 10:20:30.5 is stored as 10:20:30.
                     auto p = RecordJson::ReadMapped<Player40>(R"({"CreatedDate":"2024-03-01T10:20:30.5Z"})");
                     EXPECT_EQ(p.CreatedDate, (DateTime{2024, 3, 1, 10, 20, 30}));
                     EXPECT_THROW(RecordJson::ReadMapped<Player40>(R"({"CreatedDate":"yesterday"})"),
                                  JsonReadError);
                     // An empty date counts as not set and gives the default, whereas text that is
                     // no date is an error.
                     EXPECT_EQ(RecordJson::ReadMapped<Player40>(R"({"CreatedDate":""})").CreatedDate, DateTime{});
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BodyWriter, PartlyFilledSolutionCarriesEveryKeyInOrder) {
    // Only four members are set. The rest must still be written with their defaults, and the
    // comparison of the whole string also fixes the order of the keys.
    TovanaSubmitSolutionAPIBody body;
    body.player_id = "12";
    body.game = "Hospital";
    body.grade = 2;
    // 0.1f widened to double is about 0.100000001490116, so the writer has to shorten it to get
    // the 0.1 expected below.
    body.answer_time = 0.1f;
    EXPECT_EQ(RecordJson::Write(body),
              R"({"player_id":"12","question_id":"","subtopic_id":"","topic_id":"","foundational_subtopic":"",)"
              R"("grade":2,"language":"","subject":"","subtopic_sequence":0,"difficulty_level":"","mode":"",)"
              R"("attempts":0,"sdk_version":"","session_id":"","category":"","platform":"","answer_time":0.1,)"
              R"("answer":0,"game":"Hospital","task_count":0,"question_sequence":0})");
}

TEST(BodyWriter, KeysKeepTheirExactCaseAndEmptyListsAreArrays) {
    TovanaVideoConsumedAPIBody consumed;
    consumed.VideoID = 4;
    EXPECT_EQ(RecordJson::Write(consumed), R"({"VideoID":4,"ScreenTime":0,"PlayerID":0})");
    TovanaTracingProgressionAPIBody tracing;
    tracing.subscribed = true;
    EXPECT_EQ(RecordJson::Write(tracing), R"({"subject":"","playerID":"","subscribed":true})");
    TovanaPlayerInterestAPIBody interests;
    // An empty list must appear as [] and not as null or a left-out key.
    EXPECT_EQ(RecordJson::Write(interests), R"({"id":0,"interests":[]})");
    interests.interests = {3, 1};
    EXPECT_EQ(RecordJson::Write(interests), R"({"id":0,"interests":[3,1]})");
}

TEST(BodyWriter, FloatsInShortForm) {
    struct Row { float value; const char* text; };
    // The values show seven significant digits at most: one third becomes 0.3333333 and 12345.678
    // becomes 12345.68. Whole numbers lose the decimal point.
    for (Row row : {Row{0.1f, "0.1"}, Row{1.5f, "1.5"}, Row{3.0f, "3"}, Row{-2.25f, "-2.25"},
                    Row{1.0f / 3.0f, "0.3333333"}, Row{12345.678f, "12345.68"}, Row{0.0f, "0"}}) {
        EXPECT_EQ(json_detail::ShortFloat(row.value).dump(), row.text) << row.text;
    }
}

TEST(BodyWriter, TextThatIsNotUtf8IsReplacedNotThrown) {
    TovanaLogInAPIBody body;
    // The text is split because a hex escape takes every hex digit that follows, and 'b' is one.
    // The byte 0xff never occurs in valid UTF-8.
    body.email = std::string("a\xff") + "b";
    std::string out;
    EXPECT_NO_THROW(out = RecordJson::Write(body));
    // The password key shows that the rest of the body was written despite the bad byte in the
    // email.
    EXPECT_NE(out.find("\"password\":\"\""), std::string::npos);
}

TEST(BodyWriter, NonAsciiTextRoundTrips) {
    TovanaPlayerUpdateAPIBody body;
    body.nickname = "Åsa Ødegård";
    // The exact reader can read back what the writer made because the writer keeps the members'
    // exact case.
    auto back = RecordJson::ReadExact<TovanaPlayerUpdateAPIBody>(RecordJson::Write(body));
    EXPECT_EQ(back.nickname, "Åsa Ødegård");
}

}  // namespace
