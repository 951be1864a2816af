// The player service's requests on the older action road.
#include "platform_client/requests/PlayerManager.h"
#include "platform_client/requests/SetupManager.h"

#include "engine/core/Debug.h"
#include "engine/device/Device.h"

#include <cmath>

namespace {
std::string E(const std::string& v) { return Constants::Escape(v); }
std::string P(const std::string& action) { return SetupManager::GetBaseUrl() + action; }
}  // namespace

std::string PlayerManager::TimeZoneText() {
    return std::to_string(static_cast<long>(std::nearbyint(engine::device::Device::GetUtcOffsetHours())));
}

PlayerManager::LegacyRequest PlayerManager::GetQuestionProgression(int grade, const std::string& subject,
                                                                   const std::string& language) const {
    Hashtable body = Hashtable::object();
    body["grade"] = grade;
    body["subject"] = subject;
    body["language"] = language;
    return ExecuteRequest("apis/v2.0/question/progression?grade=" + std::to_string(grade) + "&subject=" + E(subject) +
                              "&language=" + E(language),
                          body, "", false);
}

PlayerManager::LegacyRequest PlayerManager::CreatePlayer(const std::string& userId, const std::string& sdkVersion,
                                                         int avatarIndex, const std::string& avatarName,
                                                         const std::string& nickname, const std::string& grade,
                                                         const std::string& gender,
                                                         const std::string& deviceIdentifier,
                                                         const std::string& token, const std::string& game,
                                                         const std::string& subject,
                                                         const std::string& deviceLanguage) const {
    Hashtable body = Hashtable::object();
    body["username"] = nickname;
    body["userId"] = userId;
    body["SDKVersion"] = sdkVersion;
    body["grade"] = grade;
    body["gender"] = gender;
    body["avatarIndex"] = avatarIndex;
    body["avatarName"] = avatarName;
    body["deviceId"] = deviceIdentifier;
    body["token"] = token;
    body["mobileVersion"] = engine::device::Device::GetOperatingSystem();
    body["game"] = game;
    body["level"] = 1;
    body["subject"] = subject;
    body["language"] = deviceLanguage;
    body["deviceModel"] = engine::device::Device::GetDeviceModel();
    body["timeZone"] = TimeZoneText();
    return ExecuteRequest(P("user/addplayer"), body, "", true);
}

PlayerManager::LegacyRequest PlayerManager::UpdatePlayer(const Player& player, const std::string& deviceIdentifier,
                                                         const std::string& token, const std::string& game,
                                                         const std::string& sdkVersion, Subject::SubjectType subject,
                                                         const std::string& language) const {
    UpdatePlayerDTO dto;
    dto.username = player.Nickname;
    dto.userId = player.UserId;
    dto.playerId = player.id;
    dto.avatarIndex = player.avatarIndex;
    dto.avatarName = player.avatarName;
    dto.SDKVersion = sdkVersion;
    dto.gender = Gender::GetStringFromGenderType(player.Gender);
    dto.grade = player.Grade;
    dto.language = language;
    dto.subject = Subject::GetStringFromSubjectType(subject);
    dto.mobileVersion = engine::device::Device::GetOperatingSystem();
    dto.deviceId = deviceIdentifier;
    dto.token = token;
    dto.defaultSubtopicId = player.subtopicId;
    dto.game = game;
    dto.timeZone = TimeZoneText();
    dto.deviceModel = engine::device::Device::GetDeviceModel();
    const std::string subjectName = subject == Subject::SubjectType::PreSchool     ? "PreSchool"
                                    : subject == Subject::SubjectType::Programming ? "Programming"
                                                                                   : "Math";
    engine::Debug::Log("Player updated with " + std::to_string(player.avatarIndex) + " and " + player.avatarName +
                       "subject " + subjectName);
    engine::Debug::Log("player updated subject" + dto.subject);
    return ExecuteRequest(P("user/updateplayer"), JsonHelper::ToHashtable(dto), "", true);
}

Player PlayerManager::SavePlayer(const std::string& userId, const std::string& id, int avatarIndex,
                                 const std::string& avatarName, const std::string& nickname, int grade,
                                 Gender::GenderType gender, Subject::SubjectType subject) {
    Player p;
    p.UserId = userId;
    p.id = id;
    p.avatarIndex = avatarIndex;
    p.avatarName = avatarName;
    p.Nickname = nickname;
    p.Grade = grade;
    p.Gender = gender;
    p.Subject = subject;
    return p;
}
