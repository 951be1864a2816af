// The older action road's account, profile, package and classroom actions.
#include "tests/backend/BackendFixture.h"

namespace {

using json = nlohmann::json;

// Shared helpers for the tests below. Post builds the path from the action name and attaches the
// headers from Road, so a test states only the action, the body and, where it matters, whose token
// it uses.
class OlderActions : public BackendTest {
protected:
    // The road's account headers, plus the player account's access token when given.
    static httplib::Headers Road(const std::string& accessToken = "") {
        httplib::Headers h{{"Account", "local-account"}, {"Authorization", "local-password"}};
        // Without a token the header is left out rather than sent empty, so the calls that expect
        // 401 test a truly absent token.
        if (!accessToken.empty()) h.emplace("auth_token", accessToken);
        return h;
    }
    httplib::Result Post(const std::string& action, const json& body, const std::string& accessToken = "") {
        return Send("POST", "/v1.8/test/" + action, body, Road(accessToken));
    }
    // This road names the member "message" in lower case. An answer without it gives an empty
    // text, while a body that is not JSON throws; the caller must have made sure that an answer
    // arrived.
    static std::string Message(const httplib::Result& r) { return json::parse(r->body).value("message", ""); }
};

TEST_F(OlderActions, TheRoadsAccountHeadersAreRequired) {
    // Uses Send directly because Post would attach the right password. An unknown login is refused
    // with 400 elsewhere in these tests, so 401 shows that the headers are what was refused.
    auto r = Send("POST", "/v1.8/test/user/login", json{{"email", "a@b.org"}, {"password", "secret-1"}},
                  {{"Account", "local-account"}, {"Authorization", "wrong"}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 401);
}

// Creates an account, then tries the same address again, the right login and a wrong password. The
// id given at creation must come back at login, which shows that both actions mean the same
// account.
TEST_F(OlderActions, AnAccountMadeOnTheOlderRoadLogsInWithItsPasswordOnly) {
    auto made = Post("user/create", {{"email", "ada@example.org"}, {"password", "secret-12"}, {"SDKVersion", "6.0"},
                                     {"locale", "en_us"}, {"termsConfirmed", 1}, {"language", "en"}});
    ASSERT_TRUE(made);
    ASSERT_EQ(made->status, 200) << made->body;
    const std::string id = Json(made).at("id").get<std::string>();

    // Repeats address and password exactly, so even a caller who knows the password cannot create
    // the account twice.
    auto again = Post("user/create", {{"email", "ada@example.org"}, {"password", "secret-12"}});
    EXPECT_EQ(again->status, 400);

    auto in = Post("user/login", {{"email", "ada@example.org"}, {"password", "secret-12"}, {"language", "en"},
                                  {"skip", 0}, {"oldUserId", ""}});
    ASSERT_EQ(in->status, 200) << in->body;
    EXPECT_EQ(Json(in).at("userId"), id);
    // The list of names only has to be an array, as the new account has no players yet; the
    // subtopics below must not be empty.
    EXPECT_TRUE(Json(in).at("userNames").is_array());
    EXPECT_FALSE(Json(in).at("subtopics").empty());

    // Differs from the right password in its last character only. The message does not say whether
    // address or password was wrong.
    auto wrong = Post("user/login", {{"email", "ada@example.org"}, {"password", "secret-13"}, {"skip", 0}});
    EXPECT_EQ(wrong->status, 400);
    EXPECT_EQ(Message(wrong), "Wrong e-mail address or password");
}

TEST_F(OlderActions, TheDeviceIdLoginReachesOnlyAnAccountMadeThatWay) {
    // With skip set to 1, e-mail and password both carry the device id.
    const json device{{"email", "dev-77"}, {"password", "dev-77"}, {"skip", 1}, {"language", "en"}};
    // No account was created beforehand, so the first login has to make it; the second must find
    // the same one, which the compared ids show.
    auto first = Post("user/login", device);
    ASSERT_EQ(first->status, 200) << first->body;
    auto second = Post("user/login", device);
    ASSERT_EQ(second->status, 200);
    EXPECT_EQ(Json(first).at("userId"), Json(second).at("userId"));

    // The same id through the ordinary login, a differing e-mail, and an ordinary account's address.
    EXPECT_EQ(Post("user/login", {{"email", "device:dev-77"}, {"password", "dev-77"}, {"skip", 0}})->status, 400);
    // The two fields must agree for a device login. Otherwise one device id could be used to ask
    // for another's account.
    EXPECT_EQ(Post("user/login", {{"email", "dev-78"}, {"password", "dev-77"}, {"skip", 1}})->status, 400);
    // An ordinary account whose address is then used as a device id: the case in which the two
    // kinds of account could be mixed up.
    ASSERT_EQ(Post("user/create", {{"email", "bo@example.org"}, {"password", "secret-12"}})->status, 200);
    EXPECT_EQ(Post("user/login", {{"email", "bo@example.org"}, {"password", "bo@example.org"}, {"skip", 1}})->status,
              200);  // a new device account of that id, not the ordinary account
    auto bo = Post("user/login", {{"email", "bo@example.org"}, {"password", "secret-12"}, {"skip", 0}});
    auto dev = Post("user/login", {{"email", "bo@example.org"}, {"password", "bo@example.org"}, {"skip", 1}});
    // The same text names two accounts, and skip decides which one is meant. Equal ids would mean
    // that knowing an address is enough to get into its account.
    EXPECT_NE(Json(bo).at("userId"), Json(dev).at("userId"));
}

// Takes one player through adding, listing and updating, and at each step tries a caller who lacks
// the right token or does not own the player.
TEST_F(OlderActions, ProfileActionsWantTheAccountsOwnToken) {
    Account ada = Register("ada@example.org");
    Account bo = Register("bo@example.org");
    // The ids and the grade are sent as text here, while the update further down sends the grade
    // as a number; the actions must take both.
    const json player{{"username", "Lina"}, {"userId", std::to_string(ada.id)}, {"grade", "2"}, {"gender", "female"},
                      {"subject", "math"}, {"avatarIndex", 1}, {"avatarName", "cat"}, {"level", 1}};
    EXPECT_EQ(Post("user/addplayer", player)->status, 401);
    // The token is valid but belongs to another account than the userId in the body, and that
    // counts as not being logged in for it.
    EXPECT_EQ(Post("user/addplayer", player, bo.access)->status, 401);
    auto made = Post("user/addplayer", player, ada.access);
    ASSERT_EQ(made->status, 200) << made->body;
    const std::string playerId = Json(made).at("playerId").get<std::string>();
    EXPECT_TRUE(Json(made).at("subtopics").is_array());

    auto list = Get("/v1.8/test/user/players?userId=" + std::to_string(ada.id), Road(ada.access));
    ASSERT_EQ(list->status, 200);
    // Exactly one player: the two refused calls above must not have left one behind.
    ASSERT_EQ(Json(list).at("players").size(), 1u);
    EXPECT_EQ(Json(list).at("players")[0].at("nickname"), "Lina");
    EXPECT_EQ(Get("/v1.8/test/user/players?userId=" + std::to_string(ada.id), Road(bo.access))->status, 401);

    // Only the grade is given beside the ids, so an update need not repeat the player's other
    // fields.
    const json update{{"userId", std::to_string(ada.id)}, {"playerId", playerId}, {"grade", 7}};
    EXPECT_EQ(Post("user/updateplayer", update, ada.access)->status, 200);
    EXPECT_EQ(Post("user/updateplayer", {{"userId", std::to_string(ada.id)}, {"playerId", playerId},
                                         {"defaultSubtopicId", "no-such-subtopic"}},
                   ada.access)
                  ->status,
              400);
    // Here token and userId do match, but the player belongs to the other account. That gives 404,
    // as for a player that does not exist, and not the 401 of a wrong token.
    EXPECT_EQ(Post("user/updateplayer", {{"userId", std::to_string(bo.id)}, {"playerId", playerId}}, bo.access)->status,
              404);
    // One value that is not a number and one on either side of the allowed range: -1 is below it
    // and 101 above.
    for (const json& grade : {json("six"), json(-1), json(101)})
        EXPECT_EQ(Post("user/addplayer", {{"username", "X"}, {"userId", std::to_string(ada.id)}, {"grade", grade}},
                       ada.access)
                      ->status,
                  400)
            << grade;
}

TEST_F(OlderActions, PasswordInfoSetsTheAccountsPasswordWithItsTokenAndAddress) {
    Account ada = Register("ada@example.org");
    Account bo = Register("bo@example.org");
    // The address differs in case from the registered one, so the call succeeds only if addresses
    // are compared without regard to case.
    const json body{{"user_id", std::to_string(ada.id)}, {"email", "Ada@Example.org"}, {"password", "fresh-secret"}};
    EXPECT_EQ(Send("POST", "/apis/v2.0/password/info", body, Road())->status, 401);
    EXPECT_EQ(Send("POST", "/apis/v2.0/password/info", body, Road(bo.access))->status, 401);
    // Keeps ada's id and token and changes only the address: a valid token does not make up for an
    // address that is not the account's own.
    json other = body;
    other["email"] = "bo@example.org";
    EXPECT_EQ(Send("POST", "/apis/v2.0/password/info", other, Road(ada.access))->status, 400);
    // Runs after the refused calls, so the login below proves that this call set the password.
    ASSERT_EQ(Send("POST", "/apis/v2.0/password/info", body, Road(ada.access))->status, 200);
    // Logging in through the older road with the lower-case address shows that the new password
    // holds there too.
    auto in = Post("user/login", {{"email", "ada@example.org"}, {"password", "fresh-secret"}, {"skip", 0}});
    EXPECT_EQ(in->status, 200) << in->body;
}

// The package is sent as a file and not as JSON, so the test looks at the bytes themselves; the
// record at the end comes from another route and is JSON again.
TEST_F(OlderActions, ThePackageActionAnswersTheLanguagesPackageAsBytes) {
    const json body{{"eventType", "sounds"}, {"playerId", "1"}, {"userId", "1"}, {"grade", "1"},
                    {"language", "en_us"}};
    auto r = Post("settings/getAssetsBundle", body);
    ASSERT_EQ(r->status, 200) << r->body;
    EXPECT_EQ(r->get_header_value("Content-Type"), "application/octet-stream");
    // A tar header block takes 512 bytes, so a longer body means that something follows the first
    // header.
    ASSERT_GT(r->body.size(), 512u);
    // A tar entry starts with its name, so the first 13 bytes are the 13 characters of
    // "manifest.json".
    EXPECT_EQ(r->body.substr(0, 13), "manifest.json");  // a tar whose first entry is the manifest

    // The two copies each change one thing: an event type that has no package is 404, while a
    // request without its grade is incomplete and gives 400.
    json other = body;
    other["eventType"] = "pictures";
    EXPECT_EQ(Post("settings/getAssetsBundle", other)->status, 404);
    json noGrade = body;
    noGrade.erase("grade");
    EXPECT_EQ(Post("settings/getAssetsBundle", noGrade)->status, 400);

    auto record = Send("POST", "/apis/v2.0/asset", json{{"event_type", "sounds"}, {"locale", "en_us"}, {"grade", 1}},
                       Road());
    ASSERT_EQ(record->status, 200) << record->body;
    EXPECT_EQ(Json(record).at("EventType"), "sounds");
}

TEST_F(OlderActions, ScreensCrossPromotionAndGoogleSignInAnswer) {
    EXPECT_EQ(Get("/v1.8/test/settings/apphomescreens?gameId=hospital", Road())->status, 200);
    EXPECT_EQ(Get("/v1.8/test/settings/userflows?gameId=hospital", Road())->status, 200);
    // The parameter is present but empty, and that is refused just like a bad request, in contrast
    // to the line above with the same route.
    EXPECT_EQ(Get("/v1.8/test/settings/userflows?gameId=", Road())->status, 400);
    // Takes an empty object, so this action needs no fields at all.
    EXPECT_EQ(Post("games", json::object())->status, 200);
    EXPECT_EQ(Post("settings/get", {{"game", "hospital"}, {"platform", "android"}})->status, 200);
    for (const char* action : {"requestPlusAuth", "login"})
        EXPECT_EQ(Post(std::string("google/") + action, {{"deviceId", "dev-1"}})->status, 200) << action;
}

// The local account teaches the seed's classes; the classroom actions answer for the teacher of the token only.
class Classroom : public OlderActions {
protected:
    // Replaces the fixture's set-up: it sets the options, starts the server and logs the teacher
    // in, so the tests start with a token and an id in hand.
    void SetUp() override {
        // Must be set before Boot, which starts the server with these options; the login below
        // depends on the account they name.
        tweak_ = [](backend::ServerOptions& o) {
            o.localAccountEmail = "teacher@example.org";
            o.localAccountPassword = "teacher-secret-1";
        };
        Boot();
        auto in = Send("POST", "/apis/userservice/v1/login?l=en_us",
                       json{{"email", "teacher@example.org"}, {"password", "teacher-secret-1"}});
        // A fatal failure in SetUp keeps the test body from running with an empty token. The
        // condition in the message avoids reading the body of an answer that did not arrive.
        ASSERT_TRUE(in && in->status == 200) << (in ? in->body : "no answer");
        // The token comes in a response header and the id in the body, so both parts of the answer
        // are needed.
        teacher.access = in->get_header_value("auth_token");
        teacher.id = Json(in).at("Id").get<int64_t>();
        user = std::to_string(teacher.id);
    }
    // Only the token and the id are filled in by SetUp; the tests should not rely on other
    // members.
    Account teacher;
    // The teacher's id as text, the form in which the classroom actions take userId.
    std::string user;
};

// Follows the path a teacher takes: the courses, the students of one course, the figures of one
// student, then an announcement. The ids used in later calls are those that the earlier answers
// list.
TEST_F(Classroom, TheTeacherSeesCoursesStudentsFiguresAndPostsAnnouncements) {
    auto courses = Post("google/getcourses", {{"deviceId", "dev-1"}, {"userId", user}}, teacher.access);
    ASSERT_EQ(courses->status, 200) << courses->body;
    // Arrays compare element by element, so the order of the courses is checked as well as their
    // content.
    EXPECT_EQ(Json(courses).at("courses"),
              json::parse(R"([{"id": "course-2b", "name": "Class 2B"}, {"id": "course-3a", "name": "Class 3A"}])"));
    auto students = Post("google/getstudents", {{"deviceId", "dev-1"}, {"userId", user}, {"courseId", "course-2b"}},
                         teacher.access);
    ASSERT_EQ(students->status, 200) << students->body;
    EXPECT_EQ(Json(students).at("students"),
              json::parse(R"([{"id": "student-ada", "name": "Ada"}, {"id": "student-ben", "name": "Ben"}])"));
    // A course of the teacher without students gives an empty list, unlike a course of someone
    // else, which the next test expects to be 404.
    auto none = Post("google/getstudents", {{"deviceId", "dev-1"}, {"userId", user}, {"courseId", "course-3a"}},
                     teacher.access);
    EXPECT_TRUE(Json(none).at("students").empty());
    auto stat = Post("google/getstat", {{"playerId", "student-ada"}}, teacher.access);
    ASSERT_EQ(stat->status, 200) << stat->body;
    // 24 answers at 75 percent means 18 right ones.
    EXPECT_EQ(Json(stat).at("stats").at("answersCount"), 24);
    EXPECT_EQ(Json(stat).at("stats").at("correctAnswersPercent"), 75);
    auto posted = Post("google/makeannouncement",
                       {{"deviceId", "dev-1"}, {"userId", user}, {"courseId", "course-2b"}, {"Title", "Trip"},
                        {"Text", "Bring a hat."}},
                       teacher.access);
    EXPECT_EQ(posted->status, 200) << posted->body;
    // Same course and token as the accepted call, so the empty title and text are the reason for
    // the 400.
    auto empty = Post("google/makeannouncement",
                      {{"deviceId", "dev-1"}, {"userId", user}, {"courseId", "course-2b"}, {"Title", ""}, {"Text", ""}},
                      teacher.access);
    EXPECT_EQ(empty->status, 400);
}

// Separates two kinds of refusal: 401 when the token is absent or does not fit the userId, and 404
// when the caller is properly logged in but the class or student is not its own.
TEST_F(Classroom, OtherAccountsReachNoClassOfTheTeacher) {
    Account other = Register("parent@example.org");
    const std::string otherId = std::to_string(other.id);
    // no token, or another account's token for the teacher's id
    EXPECT_EQ(Post("google/getcourses", {{"deviceId", "d"}, {"userId", user}})->status, 401);
    EXPECT_EQ(Post("google/getcourses", {{"deviceId", "d"}, {"userId", user}}, other.access)->status, 401);
    // This action carries no userId, so without a token there is nothing that says who is asking.
    EXPECT_EQ(Post("google/getstat", {{"playerId", "student-ada"}})->status, 401);
    // with its own id it teaches nothing
    auto own = Post("google/getcourses", {{"deviceId", "d"}, {"userId", otherId}}, other.access);
    // Having no classes is not an error: the list is answered with 200 and is empty.
    ASSERT_EQ(own->status, 200);
    EXPECT_TRUE(Json(own).at("courses").empty());
    EXPECT_EQ(Post("google/getstudents", {{"deviceId", "d"}, {"userId", otherId}, {"courseId", "course-2b"}},
                   other.access)->status, 404);
    // With no userId to compare, the token alone decides whose students may be seen, so the valid
    // token of another account ends in 404.
    EXPECT_EQ(Post("google/getstat", {{"playerId", "student-ada"}}, other.access)->status, 404);
    // Title and text are filled in, so the refusal must come from the course not being the
    // caller's and not from an empty field.
    EXPECT_EQ(Post("google/makeannouncement", {{"deviceId", "d"}, {"userId", otherId}, {"courseId", "course-2b"},
                                               {"Title", "T"}, {"Text", "x"}},
                   other.access)->status, 404);
}

}  // namespace
