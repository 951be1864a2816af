#pragma once
#include "platform_client/entities/AccountRecords.h"
#include "platform_client/entities/LegacyRecords.h"
#include "platform_client/transport/AManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// Raised by nothing; kept for callers that name it.
class UserHasTooManyPlayersException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builder of the user service (grown-up accounts). Every request carries "Content-Type: application/json";
// the query is the product query with the full standard suffix, read when the request is built. Bodies are
// written field by field in declared order and never logged. Arguments are not checked: an empty one leaves
// its place empty and the request is still built.
class UserManager : public AManager<UserManager> {
public:
    using Request = std::shared_ptr<engine::net::Request>;

    // POST ".../register?language=..."; no "Authorization".
    template <class T>
    Request CreateUser(const T& bodyDataObject) const { return Post("/userservice/v1/register", "?language=", bodyDataObject); }
    // POST ".../login?l=..."; no "Authorization". The body's password may be the pass key of the last refresh.
    template <class T>
    Request UserLogIn(const T& bodyDataObject) const { return Post("/userservice/v1/login", "?l=", bodyDataObject); }
    // POST ".../login/generate_otp?l=..."; no "Authorization".
    template <class T>
    Request GenerateOTP(const T& bodyDataObject) const { return Post("/userservice/v1/login/generate_otp", "?l=", bodyDataObject); }
    // POST ".../login/verify_otp?l=..."; no "Authorization"; the code travels in the body only.
    template <class T>
    Request VerifyOTP(const T& bodyDataObject) const { return Post("/userservice/v1/login/verify_otp", "?l=", bodyDataObject); }
    // PUT ".../user/language?language=..." with "Authorization" = the token unchanged.
    template <class T>
    Request UserLangChange(const T& bodyDataObject, const std::string& Authorization) const {
        return TovanaBackend::QueryPut(Url("/userservice/v1/user/language", "?language="),
                                       RecordJson::Write(bodyDataObject), true, {{"Authorization", Authorization}});
    }
    // PUT ".../password/change?language=..." with "Authorization" and "refresh_token", both unchanged.
    template <class T>
    Request UserPassChange(const T& bodyDataObject, const std::string& Authorization,
                           const std::string& refresh_token) const {
        return TovanaBackend::QueryPut(Url("/userservice/v1/password/change", "?language="),
                                       RecordJson::Write(bodyDataObject), true,
                                       {{"Authorization", Authorization}, {"refresh_token", refresh_token}});
    }
    // GET ".../user?language=..." with "Authorization" = headerValue.
    Request GetUserProfile(const std::string& headerValue) const;

    // Reads a User40 (keys matched ignoring case) and calls back once with it. Throws JsonReadError for a
    // text it cannot read; the callback is then not called.
    void SaveUser(const std::string& jsonResponse, const std::function<void(const User40&)>& UserObject) const;

    // True when the preference "tovana_userId" holds a non-empty text, whatever the cache holds.
    bool HasCurrentUser() const;
    // The older account record is never kept: always absent.
    std::optional<User> GetCurrentUser() const { return std::nullopt; }
    // Nothing to clear.
    void ClearExistingUser() {}

    // --- the older action road (each builder answers the started request; P = SetupManager::GetBaseUrl()).
    // Passwords and device ids travel in the body only and are never logged.
    using LegacyRequest = std::shared_ptr<engine::net::Request>;
    // POST P "user/create": "email", "password", "SDKVersion", "locale", "termsConfirmed" (0 or 1),
    // "language", and "deeplink" (the map) only when given.
    LegacyRequest CreateUser(const std::string& email, const std::string& password, const std::string& sdkVersion,
                             const std::string& locale, bool termsConfirmed, const std::string& language,
                             const std::optional<TextMap<std::string>>& deeplinkInfo) const;
    // POST P "user/login": "email", "password", "language" (the device's), "skip" (0 or 1), "oldUserId".
    LegacyRequest Login(const std::string& email, const std::string& password, bool skipsignup,
                        const std::string& userIdFromSkip) const;
    // POST P "user/updateuser": the record's "email", "password" and "id", the device's "language", "locale",
    // "termsConfirmed".
    LegacyRequest UpdateUser(const User& user, const std::string& locale, bool termsConfirmed) const;
    // POST P "user/requestReset" with ResetPasswordDTO's keys.
    LegacyRequest SendResetPasswordEmail(const std::string& email) const;
    LegacyRequest RequestGoogleCode(const std::string& deviceId, const std::string& game) const;  // P "google/requestPlusAuth"
    LegacyRequest LoginGoogle(const std::string& deviceId) const;                                // P "google/login"
    // The ISO code of the device's system language (an unknown one gives English's).
    static std::string DeviceLanguage();

    // The URL of a user-service path: base address, path, first key, then the product query.
    static std::string Url(const std::string& path, const char* firstKey);

private:
    template <class T>
    static Request Post(const char* path, const char* firstKey, const T& body) {
        return TovanaBackend::QueryPost(Url(path, firstKey), RecordJson::Write(body), true);
    }
};
