#pragma once
#include "platform_client/requests/UserManager.h"
#include "platform_client/transport/MonoInterface.h"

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
    // Reads the older account record, which is never kept, so the account counts as not signed up: false.
    bool HasSignedUp() {
        auto user = GetUser();
        return user && user->anonymous == User::RegistrationStatus::Registered;
    }
    void AcceptTerms() {}
};
