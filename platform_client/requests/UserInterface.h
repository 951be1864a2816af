#pragma once
#include "platform_client/requests/UserManager.h"
#include "platform_client/transport/MonoInterface.h"

#include "engine/core/Sequence.h"

#include <functional>
#include <optional>
#include <string>

// Entry class of the user service: each operation forwards to UserManager.
class UserInterface : public MonoInterface<UserInterface> {
public:
    using Request = UserManager::Request;
    static void Reflect(engine::Reflector<UserInterface>& r) { r.Base<engine::MonoBehaviour>(); }

    template <class T>
    Request CreateUser(const T& body) { return UserManager::Instance().CreateUser(body); }
    template <class T>
    Request UserLogIn(const T& body) { return UserManager::Instance().UserLogIn(body); }
    template <class T>
    Request GenerateOTP(const T& body) { return UserManager::Instance().GenerateOTP(body); }
    template <class T>
    Request VerifyOTP(const T& body) { return UserManager::Instance().VerifyOTP(body); }
    template <class T>
    Request UserLangChange(const T& body, const std::string& Authorization) {
        return UserManager::Instance().UserLangChange(body, Authorization);
    }
    template <class T>
    Request UserPassChange(const T& body, const std::string& Authorization, const std::string& refresh_token) {
        return UserManager::Instance().UserPassChange(body, Authorization, refresh_token);
    }
    Request GetUserProfile(const std::string& headerValue) { return UserManager::Instance().GetUserProfile(headerValue); }

    // Reads the account record of a USER answer; throws JsonReadError as UserManager::SaveUser.
    void SaveUserData(const std::string& jsonResponse, const std::function<void(const User40&)>& UserObject) {
        UserManager::Instance().SaveUser(jsonResponse, UserObject);
    }

    // True when "tovana_userId" is set, also with no cached user.
    bool HasUser() { return UserManager::Instance().HasCurrentUser(); }
    // Always absent: the older account record is never kept.
    std::optional<User> GetUser() { return UserManager::Instance().GetCurrentUser(); }
    // The older account record's state when one is kept (never); else whether the account's grown-up has a
    // password (Constants::PasswordChosen): an account registered with its e-mail alone is not signed up
    // until the update-user panel sets one.
    bool HasSignedUp();
    void AcceptTerms() {}

    // --- the older account requests. OnInfo gets a text for the user (the server's "message", the not-set
    // texts, "Please check your internet connection."); OnError a fixed text and the older road's details.
    using TextCallback = std::function<void(const std::string& text)>;
    using ErrorCallback = std::function<void(const std::string& message, const Hashtable& detail)>;

    void RegisterNewUser(const std::string& email, const std::string& password, const std::string& sdkVersion,
                         const std::string& locale, bool termsConfirmed, const std::string& language,
                         TextCallback OnInfo, ErrorCallback OnError, std::function<void()> CreateUserSuccess,
                         std::optional<TextMap<std::string>> deeplinkInfo = std::nullopt);
    // "user/create"; an answer with "id" keeps it in "tovana_userId" and accepts the terms.
    engine::Sequence RegisterUser(std::string email, std::string password, std::string sdkVersion, std::string locale,
                                  bool termsConfirmed, std::string language, TextCallback OnInfo, ErrorCallback OnError,
                                  std::function<void()> CreateUserSuccess,
                                  std::optional<TextMap<std::string>> deeplinkInfo);
    void Login(const std::string& email, const std::string& password, const std::string& deviceId, bool unused,
               const std::string& language, TextCallback OnInfo, ErrorCallback OnError,
               std::function<void(int playerCount)> LoginUserSuccess,
               std::function<void()> OnFinishedDownloadingAndSavingSubtopics);
    // The anonymous login: the device id as e-mail and password, sent only over https or to this device, and
    // never logged.
    void SkipSignup(const std::string& deviceId, const std::string& language, TextCallback OnInfo,
                    ErrorCallback OnError, std::function<void(int playerCount)> LoginUserSuccess,
                    std::function<void()> OnFinishedDownloadingAndSavingSubtopics);
    // "user/login"; reads the account's players and keeps "tovana_userId", "tovana_playerId",
    // "tovana_skippedSignup" and each player's "tovanaavatar_<id>".
    engine::Sequence LoginUser(bool skip, std::string email, std::string password, std::string deviceId, bool unused,
                               std::string language, TextCallback OnInfo, ErrorCallback OnError,
                               std::function<void(int playerCount)> LoginUserSuccess,
                               std::function<void()> OnFinishedDownloadingAndSavingSubtopics);
    void SignupUpdate(const std::string& email, const std::string& password, const std::string& locale,
                      bool termsConfirmed, TextCallback OnInfo, ErrorCallback OnError,
                      std::function<void()> UpdateUserSuccess);
    // "user/updateuser" of the account in "tovana_userId" (no older account record is kept); without one
    // OnError, as there is nothing to update.
    engine::Sequence UpdateUser(std::string email, std::string password, std::string locale, bool termsConfirmed,
                                TextCallback OnInfo, ErrorCallback OnError, std::function<void()> UpdateUserSuccess);
    // "user/requestReset"; success answers "Please check your email".
    engine::Sequence ResetPassword(std::string emailResetText, TextCallback OnInfo, ErrorCallback OnError,
                                   std::function<void(const std::string&)> ResetPasswordSuccess);
    // Builds the older player of these values for the account and accepts the terms; sends nothing.
    void AddExistingPlayer(const std::string& playerId, const std::string& userId, const std::string& nickname,
                           const std::string& avatarname, int avatarindex, const std::string& gender,
                           const std::string& grade, const std::string& subtopicID, const std::string& subject,
                           int level);
};
