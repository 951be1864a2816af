#pragma once

#include "backend/Body.h"
#include "backend/Content.h"
#include "backend/Store.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace backend {

// What the older actions need of the server around them.
struct OlderActionContext {
    Store* store = nullptr;
    const Content* content = nullptr;
    std::function<int64_t()> now;
    std::function<void(const std::string&)> log;
    // Runs a guess at an account's secret under the throttle (HttpError 400 while it waits); answers `check`.
    std::function<bool(const std::string& account, const std::function<bool()>& check)> guess;
    // The password (or last pass key) of the user matches.
    std::function<bool(const std::optional<UserRow>& user, const std::string& secret)> credentialMatches;
    std::function<std::string(const std::string& password)> hashPassword;
    // The user of a live access token, or nullopt.
    std::function<std::optional<int64_t>(const std::string& accessToken)> tokenOwner;
    // The classroom courses a user teaches: [{"id", "name", "students": [{"id", "name", "grade", "answers",
    // "correct"}]}]; empty for a user who teaches none.
    std::function<nlohmann::json(int64_t userId)> coursesOf;
};

// An answer other than one JSON object: raw bytes with their content type.
struct RawAnswer {
    std::string bytes;
    std::string contentType;
};

// The older action road's account, profile, package and cross-promotion actions. The road's account headers
// only show that the caller is the app; an action that reads or changes an account's data also wants that
// account's access token in "auth_token". Errors are HttpError, answered as {"message": ...}.
//
// Anonymous accounts: a login with "skip" 1 uses the device id as e-mail and password and reaches only an
// account made that way (it is made on the first such login); an ordinary login never reaches one.
class OlderActions {
public:
    explicit OlderActions(OlderActionContext context) : c_(std::move(context)) {}

    nlohmann::json CreateUser(const Body& b);
    nlohmann::json Login(const Body& b);
    nlohmann::json UpdateUser(const Body& b, const std::string& accessToken);
    nlohmann::json RequestReset(const Body& b);
    // A new password for the account of "user_id", whose "email" it must name; wants that account's token.
    nlohmann::json PasswordInfo(const Body& b, const std::string& accessToken);
    nlohmann::json AddPlayer(const Body& b, const std::string& accessToken);
    nlohmann::json UpdatePlayer(const Body& b, const std::string& accessToken);
    nlohmann::json Players(const std::string& userId, const std::string& accessToken);
    // The game's home screens or user flows: the seed's game document "HomeScreenGames" or "tovana_screen".
    nlohmann::json ScreenData(const std::string& gameId, bool homeScreens);
    // The package of the body's event type, as bytes: the voice-over of its language, the sprite sheets, the advert.
    RawAnswer AssetsBundle(const Body& b);
    // The package record of the locale and event type.
    nlohmann::json AssetAttributes(const Body& b);
    nlohmann::json CrossPromotionGames(const Body& b);
    nlohmann::json CrossPromotionSettings(const Body& b);
    // The sign-in-with-Google actions are accepted with nothing behind them. The classroom actions answer the
    // courses, students, a student's figures and announcements of the teacher whose access token comes in
    // "auth_token"; another teacher's course or student is a 404.
    nlohmann::json Google(const std::string& action, const Body& b, const std::string& accessToken = "");

    static constexpr const char* kDevicePrefix = "device:";

private:
    int64_t Owner(const std::string& accessToken, int64_t userId);  // 401 unless the token is that user's
    nlohmann::json Subtopics(const std::string& subject) const;
    nlohmann::json PlayerEntries(int64_t userId);
    nlohmann::json CourseOf(int64_t teacher, const std::string& courseId) const;
    OlderActionContext c_;
};

}  // namespace backend
