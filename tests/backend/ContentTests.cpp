/*
 * Checks the local backend's content from two sides. The fixture tests ask a running server over
 * HTTP, while the seed tests load the data folder into a Content object and read its records with
 * no server. In the route test, data flows in two passes: answers are searched for links, the
 * media paths among them go into a set, and that set is then fetched. The seed tests walk the math
 * progression, the remote texts and the parental gate, and compare what the records show with what
 * they expect as an answer.
 */
#include "BackendFixture.h"

#include "backend/Content.h"

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace {

// Every "http..." text inside a JSON value.
void Urls(const nlohmann::json& j, std::vector<std::string>& out) {
    // A prefix test: rfind with position 0 can match at the start only, so a sentence that merely
    // mentions a link further on is not gathered.
    if (j.is_string() && j.get<std::string>().rfind("http", 0) == 0) out.push_back(j.get<std::string>());
    // Structured means array or object. Iterating an object yields its values, so member names are
    // not looked at; numbers, booleans and null end the recursion.
    if (j.is_structured())
        for (const auto& e : j) Urls(e, out);
}

}  // namespace

// Sends one request per table row, requires a 200 and the row's key in the answer, and gathers the
// media links on the way. The second loop then fetches those links, so a record that names a file
// the server does not serve fails here as well.
TEST_F(BackendTest, ContentRoutesAnswerWithTheirRecordsAndLoopbackMedia) {
    auto a = Register("content@example.com");
    int64_t pid = CreatePlayer(a, "Zoe");
    // Starts with '&' because it is appended to a path that already has a query, and ends with
    // "did=", an empty value the routes must accept.
    const std::string S = "&platform=Android&sessionID=abc&appsgroup=False&did=";
    // The body stays null for GET rows, where it is not sent. The key is either a plain top-level
    // name or, with a leading '/', a JSON pointer into the answer.
    struct Case { const char* name; std::string method, path; json body; std::string key; };
    // In the body column a braced list of pairs whose first parts are strings becomes a JSON
    // object, so {{"pid", pid}} is an object with one member.
    const Case cases[] = {
        {"status", "GET", "/apis/v1/server/status", nullptr, "serverstatus"},
        {"config", "GET", "/apis/productservice/v1/config?gameID=hospital&language=en_us&version=6.0" + S, nullptr, "TracingURL"},
        {"splash", "GET", "/apis/productservice/v1/splash?gameid=hospital&l=en_us&mode=landscape&version=6.0" + S, nullptr, "VideoURL"},
        {"flags", "GET", "/apis/userservice/v1/language?gameid=hospital&l=en_us&mode=landscape&version=6.0" + S, nullptr, "/0/flagURL"},
        {"update", "GET", "/apis/productservice/v1/game/version?gameid=hospital&version=6.0&os=android&l=en_us", nullptr, "forceUpdate"},
        {"texts", "GET", "/apis/productservice/v1/game/json?gameid=hospital&l=en_us&version=6.0" + S, nullptr, "/0/Data"},
        {"subjects", "GET", "/apis/productservice/v1/subject?l=en_us&gameid=hospital&version=6.0" + S, nullptr, "/1/Identifier"},
        {"ages", "GET", "/apis/productservice/v1/age?l=en_us", nullptr, "age"},
        {"grades", "GET", "/apis/productservice/v1/grade?l=en_us", nullptr, "/0/LocalisedText"},
        {"interests", "GET", "/apis/productservice/v1/interest?l=en_us", nullptr, "/0/PictureUrl"},
        {"parental", "GET", "/apis/productservice/v1/parental/gateway?l=en_us", nullptr, "X"},
        {"recommendation", "GET", "/apis/productservice/v1/recommendation/game?gameid=hospital&pid=1&os=android&l=en_us&version=6.0",
         nullptr, "/current/GameId"},
        {"bundle", "POST", "/apis/productservice/v1/asset/bundle?language=en_us",
         {{"os_version", "android"}, {"event_type", "sounds"}, {"grade", 1}, {"locale", "nl"}, {"subject", "math"}}, "FileURL"},
        {"videos", "POST", "/apis/productservice/v1/videos?gameid=hospital&os=android&l=en_us&version=6.0", {{"pid", pid}}, "/page/totalCount"},
        {"description", "POST", "/apis/productservice/v2/subject/description?l=en_us",
         {{"language", "en_us"}, {"grade", 1}, {"subject", "math"}}, "/data/0/subtopic"},
        {"tree", "POST", "/apis/productservice/v1/subject/description?l=en_us", {{"subject", "math"}}, "/Addition/1/0/subtopic_id"},
        {"topic", "POST", "/apis/productservice/v1/subject/subtopic?l=en_us",
         {{"language", "en_us"}, {"grade", 1}, {"subject", "math"}, {"operation", "Subtraction"}}, "subtopic_id"},
        {"tracing", "POST", "/apis/productservice/v1/tracing/progression?l=en_us",
         {{"subject", "preschool"}, {"playerID", std::to_string(pid)}, {"subscribed", false}}, "/0/SubSubject"},
    };
    // A set, so a file named by several answers is fetched once and the size check below counts
    // distinct files.
    std::set<std::string> media;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = c.method == "GET" ? Get(c.path, Auth(a)) : Send(c.method, c.path, c.body, Auth(a));
        // A Result is false when no answer arrived; stopping here keeps the lines below from
        // dereferencing nothing.
        ASSERT_TRUE(r);
        ASSERT_EQ(r->status, 200) << r->body;
        auto body = Json(r);
        // Turns both spellings into a pointer: "serverstatus" becomes "/serverstatus", while
        // "/0/flagURL" stays and means member flagURL of the first array element. With an empty
        // array the second form is not found, so such rows also prove that the list has entries.
        std::string pointer = c.key[0] == '/' ? c.key : "/" + c.key;
        EXPECT_TRUE(body.contains(nlohmann::json::json_pointer(pointer))) << r->body.substr(0, 300);
        std::vector<std::string> urls;
        Urls(body, urls);
        for (const auto& u : urls) {
            // The added slash makes the port match in full: without it, an origin ending in port
            // 808 would also accept a link to port 8080.
            EXPECT_EQ(u.rfind(server_->Origin() + "/", 0), 0u) << u;
            // Cutting off the origin leaves a path that begins with '/', the form Get takes.
            if (u.find("/media/") != std::string::npos) media.insert(u.substr(server_->Origin().size()));
        }
    }
    EXPECT_EQ(Json(Get("/apis/productservice/v1/recommendation/game?gameid=hospital", Auth(a)))["recommendation"].size(), 3u)
        << "the asking game is 'current', not recommended";

    // Guards the loop below, which would pass without checking anything if no link had been
    // gathered.
    ASSERT_GT(media.size(), 10u);
    for (const auto& path : media) {
        // No token is passed here, unlike in the first loop: media must be served without a login.
        auto r = Get(path);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200) << path;
        // The length test comes first because substr would throw if size() - 4 wrapped around on a
        // shorter path.
        if (path.size() > 4 && path.substr(path.size() - 4) == ".png") {
            // The eight bytes are the PNG signature, so a text or an error page served under a
            // .png name fails even with status 200.
            EXPECT_EQ(r->body.substr(0, 8), "\x89PNG\r\n\x1a\n") << path;
        }
    }
    EXPECT_EQ(Get("/media/not-listed.png")->status, 404);
    // "%2F" is an escaped slash: once decoded, the name would be "../config.json" and lead out of
    // the media folder. It must end like an unknown name.
    EXPECT_EQ(Get("/media/..%2Fconfig.json")->status, 404);
}

TEST_F(BackendTest, LocaleConverterAndRemoteTextsFollowTheLanguage) {
    struct Case { const char* q; const char* language; };
    // The rows cover a plain match, other case and separator, a region that is dropped ("nl-be"
    // gives "nl"), and the fallback to en_us for an unknown locale and for an empty one.
    for (const Case& c : {Case{"en-us", "en_us"}, Case{"EN_GB", "en_gb"}, Case{"nl-be", "nl"}, Case{"nb-no", "nb"},
                          Case{"xx-yy", "en_us"}, Case{"", "en_us"}}) {
        SCOPED_TRACE(c.q);
        auto r = Get(std::string("/apis/productservice/v1/locale/converter?q=") + c.q + "&gameid=g&sdk=6.0");
        ASSERT_EQ(r->status, 200);
        // Compares the whole object, so an additional member in the answer would fail too.
        EXPECT_EQ(Json(r), json({{"language", c.language}}));
    }
    // A missing q is an error, whereas the empty q in the table above is answered with the default
    // language.
    EXPECT_EQ(Get("/apis/productservice/v1/locale/converter?gameid=g")->status, 400);

    // Returns the value of the first entry with this key over the groups, as a copy, since the
    // parsed answer lives only as long as the loop. An absent key gives a null value, which equals
    // none of the expected ones.
    auto text = [&](const std::string& lang, const std::string& key) {
        for (const auto& group : Json(Get("/apis/productservice/v1/game/json?gameid=g&l=" + lang)))
            for (const auto& e : group["Data"])
                if (e["Key"] == key) return e["Value"];
        return json();
    };
    EXPECT_EQ(text("nl", "Onboarding_GetStarted_LoginText"), "Aan de slag");
    EXPECT_EQ(text("sv", "Onboarding_GetStarted_LoginText"), "Get started") << "unknown language falls back";
    // The comparison respects JSON types: the text "3" would not equal the number 3, nor would
    // "true" equal true below.
    EXPECT_EQ(text("en_us", "Generic_Rating_minsession"), 3);
    EXPECT_EQ(text("en_us", "Onboarding_Settings_AllowSkipSignUp"), true);
}

// Counts the questions per template over the math progression and checks that each question can be
// answered. The at() calls throw on a missing member, so an incomplete record fails the test too.
TEST(BackendSeed, QuestionBankCoversEveryNamedTemplateTwice) {
    backend::Content content(HOSPITAL_SOURCE_DIR "/backend/data");
    std::map<std::string, int> seen;
    std::set<std::string> ids;
    for (const auto& ref : content.Progression("math"))
        for (const auto& q : ref.subtopic->at("questions")) {
            ++seen[q.at("SdkTemplateIndentifier").get<std::string>()];
            // insert reports false in .second for an id already present. The set spans the
            // subtopics, so ids must be unique across the progression and not just within one
            // subtopic.
            EXPECT_TRUE(ids.insert(q.at("QuestionID").get<std::string>()).second) << "duplicate question id";
            int right = 0;
            // A true flag adds 1, so the sum is the number of options marked right.
            for (const auto& o : q.at("OptionData")) right += o.at("IsTrue").get<bool>();
            // Either form of answer is enough: a marked option, or a text in CorrectAnswer for
            // questions that are not answered by choosing.
            EXPECT_TRUE(right > 0 || !q.at("CorrectAnswer").get<std::string>().empty());
        }
    // For a template that was not met, seen[id] creates a count of 0, which fails the comparison
    // and names the template instead of throwing.
    for (const char* id : {"2-4ColumnTemplate", "2-4RowTemplate", "4_Button_Grid", "5-10ButtonGrid", "ButtonTap",
                           "Color_1C", "Color_3C", "SBS", "SliderTemplate"})
        EXPECT_GE(seen[id], 2) << id;
}

TEST(BackendSeed, RemoteTextsCarryEveryKeyTheClientLooksUp) {
    backend::Content content(HOSPITAL_SOURCE_DIR "/backend/data");
    // Keys of the groups are pooled, since the check asks whether a key exists and not which group
    // holds it.
    std::set<std::string> keys;
    for (const auto& group : content.ForLanguage("remote_texts", "en_us"))
        for (const auto& e : group.at("Data")) keys.insert(e.at("Key").get<std::string>());
    // Matching is exact, including case and signs such as the '&' in one key, so a renamed key in
    // the seed shows up here by name.
    for (const char* key :
         {"Onboarding_Settings_AllowSkipSignUp", "Onboarding_Settings_OnboardingCollections", "Generic_Account_loggedIntext",
          "Learning_Ingame_KEY_MULTIQUESTION", "Generic_Generic_ExtraCoins", "Generic_Rating_Body", "Generic_Generic_KEY_RATE",
          "Generic_Generic_KEY_LATER", "Generic_Rating_Header", "Grid_Math_DarkColor", "Grid_Math_LightColor",
          "Grid_Math_HighlightColor", "Grid_Math_AnswerCorrectColor", "Grid_Math_AnswerWrongColor", "Generic_Rating_minsession",
          "Generic_Rating_cooldown", "Generic_Generic_KEY_WARN_UPDATE_HEADER", "Generic_Generic_KEY_OK",
          "Onboarding_Purchase_KEY_ALREADY", "Onboarding_Purchase_KEY_LOGIN", "Onboarding_SignUpEmail_LoginText",
          "Onboarding_GetStarted_LoginText", "Onboarding_Age_LoginText", "Onboarding_Interest_LoginText",
          "Onboarding_Subjects_LoginText", "Onboarding_Purchase_ForgotPassword", "Account_Player_KEY_SELECT_INTEREST",
          "Account_Player_KEY_ENTER_NAME", "Account_Player_KEY_SELECT_AVATAR", "Generic_Generic_AndroidPermissionsHeader",
          "Generic_Generic_AndroidPermissionsBody", "Generic_Generic_AndroidPermissionsDeniedHeader",
          "Generic_Generic_AndroidPermissionsDeniedBody", "Generic_Generic_KEY_FORCE_UPDATE_HEADER",
          "Generic_Generic_KEY_FORCE_UPDATE_MSG", "Generic_Generic_KEY_UPDATE_BTN", "Generic_Generic_KEY_WARN_UPDATE_MSG",
          "Generic_Generic_KEY_CANCEL", "PreSchool_MainMenu_Intro", "Onboarding_Purchase_OtpSent",
          "Onboarding_Purchase_KEY_ENTER_EMAIL", "Onboarding_Purchase_KEY_EMAIL_FORMAT", "Onboarding_Purchase_KEY_ACCEPT_T&C",
          "Onboarding_Purchase_IncorrectOtpEmailError", "LoginOTP_email_notfound_PopUp_Ok_clk", "Account_Faq_KEY_TERMS_DETAIL",
          "PreSchool_Shop_PopupHeader", "PreSchool_Shop_PopupSubHeader", "PreSchool_Shop_PopupMiddleText",
          "PreSchool_Shop_Outro", "PreSchool_AlbumMenu_InfoPopUpBody", "PreSchool_AlbumMenu_InfoPopUpHeader",
          "PreSchool_AlbumMenu_InfoPopUpBottom", "VoiceOver_Solution_Text", "PreSchool_Compulsory_Intro",
          "PreSchool_Compulsory_Outro", "PreSchool_Revive_Intro", "PreSchool_Revive_Outro", "PreSchool_Shop_Intro",
          "Onboarding_Purchase_Resend", "Account_Player_KEY_SELECT_SUBJECT", "Zarorur_Info_Tracing", "Zarorur_Info_Maths",
          "Onboarding_Trial_SkipScreen", "Onboarding_Settings_AllowSkipPlanScreen",
          "Generic_PasswordChange_PasswordLengthError", "Generic_PasswordChange_PasswordDoesNotMatch",
          "Generic_PasswordChange_EmailSent"})
        EXPECT_TRUE(keys.count(key)) << key;
}

// The lock checks its first slider (the left tree) against the second target and its second slider (the
// right tree) against the first: the gate's text must ask for exactly those sizes.
TEST(BackendSeed, GateTextAsksForItsOwnTargets) {
    backend::Content content(HOSPITAL_SOURCE_DIR "/backend/data");
    const auto& gate = content.Get("parental");
    const std::string text = gate.at("text");
    // The targets cross over: left goes with Y and right with X. With X 7 and Y 4 the text must
    // contain "left tree to 4" and "right tree to 7".
    const std::string left = "left tree to " + std::to_string(gate.at("Y").get<int>());
    const std::string right = "right tree to " + std::to_string(gate.at("X").get<int>());
    EXPECT_NE(text.find(left), std::string::npos) << text;
    EXPECT_NE(text.find(right), std::string::npos) << text;
}

// A keypad question of two answers shows two sums, and its answer is theirs, in order.
TEST(BackendSeed, KeypadQuestionsShowWhatTheyExpect) {
    backend::Content content(HOSPITAL_SOURCE_DIR "/backend/data");
    // Counts the questions that were really compared, so the test cannot pass merely because the
    // template name no longer matches anything.
    int checked = 0;
    for (const auto& ref : content.Progression("math"))
        for (const auto& q : ref.subtopic->at("questions")) {
            if (q.at("SdkTemplateIndentifier") != "Keypad_Type_3") continue;
            SCOPED_TRACE(q.at("QuestionID").get<std::string>());
            const std::string shown = q.at("QuestionData").at(0).at("Text1");
            std::string answers;
            std::stringstream sums(shown);
            // Splits at commas and works out each part: "3 + 4, 9 - 2" gives the parts "3 + 4" and
            // " 9 - 2", and answers grows from "7" to "7,7".
            for (std::string sum; std::getline(sums, sum, ',');) {
                int x = 0, y = 0;
                char op = 0;
                // The leading blank in the format skips the space left after a comma. A result of
                // 3 means both numbers and the sign were read; anything less would leave zeros in
                // the sum.
                ASSERT_EQ(std::sscanf(sum.c_str(), " %d %c %d", &x, &op, &y), 3) << shown;
                // The comma is put before every answer but the first, matching the form of
                // CorrectAnswer. A sign other than '+' is taken as minus.
                answers += (answers.empty() ? "" : ",") + std::to_string(op == '+' ? x + y : x - y);
            }
            EXPECT_EQ(answers, q.at("CorrectAnswer").get<std::string>()) << shown;
            ++checked;
        }
    EXPECT_GE(checked, 3);
}
