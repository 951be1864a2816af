#include "platform_client/requests/UserManager.h"

#include "engine/core/PlayerPrefs.h"

std::string UserManager::Url(const std::string& path, const char* firstKey) {
    return TovanaBackend::TovanaBackendAddress + path + Constants::ProductQuery(firstKey);
}

UserManager::Request UserManager::GetUserProfile(const std::string& headerValue) const {
    return TovanaBackend::QueryGet(Url("/userservice/v1/user", "?language="), false, {{"Authorization", headerValue}});
}

void UserManager::SaveUser(const std::string& jsonResponse, const std::function<void(const User40&)>& UserObject) const {
    User40 user = RecordJson::ReadMapped<User40>(jsonResponse);
    if (UserObject) UserObject(user);
}

bool UserManager::HasCurrentUser() const { return !engine::PlayerPrefs::GetString("tovana_userId", "").empty(); }
