// The user service's requests on the older action road.
#include "platform_client/requests/SetupManager.h"
#include "platform_client/requests/UserManager.h"

#include "engine/device/Device.h"

namespace {
std::string P(const std::string& action) { return SetupManager::GetBaseUrl() + action; }
}  // namespace

std::string UserManager::DeviceLanguage() { return Constants::GetLanguage(engine::device::Device::GetSystemLanguage()); }

UserManager::LegacyRequest UserManager::CreateUser(const std::string& email, const std::string& password,
                                                   const std::string& sdkVersion, const std::string& locale,
                                                   bool termsConfirmed, const std::string& language,
                                                   const std::optional<TextMap<std::string>>& deeplinkInfo) const {
    Hashtable body = Hashtable::object();
    body["email"] = email;
    body["password"] = password;
    body["SDKVersion"] = sdkVersion;
    body["locale"] = locale;
    body["termsConfirmed"] = termsConfirmed ? 1 : 0;
    body["language"] = language;
    if (deeplinkInfo) {
        Hashtable links = Hashtable::object();
        for (const auto& [key, value] : *deeplinkInfo) links[key] = value;
        body["deeplink"] = links;
    }
    return ExecuteRequest(P("user/create"), body, "", true);
}

UserManager::LegacyRequest UserManager::Login(const std::string& email, const std::string& password, bool skipsignup,
                                              const std::string& userIdFromSkip) const {
    Hashtable body = Hashtable::object();
    body["email"] = email;
    body["password"] = password;
    body["language"] = DeviceLanguage();
    body["skip"] = skipsignup ? 1 : 0;
    body["oldUserId"] = userIdFromSkip;
    return ExecuteRequest(P("user/login"), body, "", true);
}

UserManager::LegacyRequest UserManager::UpdateUser(const User& user, const std::string& locale,
                                                   bool termsConfirmed) const {
    Hashtable body = Hashtable::object();
    body["email"] = user.Email;
    body["password"] = user.Password;
    body["language"] = DeviceLanguage();
    body["id"] = user.id;
    body["locale"] = locale;
    body["termsConfirmed"] = termsConfirmed ? 1 : 0;
    return ExecuteRequest(P("user/updateuser"), body, "", true);
}

UserManager::LegacyRequest UserManager::SendResetPasswordEmail(const std::string& email) const {
    ResetPasswordDTO dto;
    dto.email = email;
    dto.language = DeviceLanguage();
    return ExecuteRequest(P("user/requestReset"), JsonHelper::ToHashtable(dto), "", true);
}

UserManager::LegacyRequest UserManager::RequestGoogleCode(const std::string& deviceId, const std::string& game) const {
    Hashtable body = Hashtable::object();
    body["deviceId"] = deviceId;
    body["game"] = game;
    return ExecuteRequest(P("google/requestPlusAuth"), body, "", true);
}

UserManager::LegacyRequest UserManager::LoginGoogle(const std::string& deviceId) const {
    Hashtable body = Hashtable::object();
    body["deviceId"] = deviceId;
    body["language"] = DeviceLanguage();
    return ExecuteRequest(P("google/login"), body, "", true);
}
