#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <optional>
#include <string>

// Bodies of the older action road. They go through the legacy table, which leaves out unset text,
// so text fields here can be absent.

// Body of the older player update.
struct UpdatePlayerDTO {
    std::optional<std::string> username, userId, playerId;
    int avatarIndex = 0;
    std::optional<std::string> avatarName, SDKVersion, gender;
    int grade = 0;
    std::optional<std::string> language, subject, mobileVersion, deviceId, token, defaultSubtopicId, game, timeZone,
        deviceModel;
    TOVANA_RECORD(UpdatePlayerDTO, username, userId, playerId, avatarIndex, avatarName, SDKVersion, gender, grade,
                  language, subject, mobileVersion, deviceId, token, defaultSubtopicId, game, timeZone, deviceModel)
};

// Body of the older password-reset request.
struct ResetPasswordDTO {
    std::optional<std::string> email, language;
    TOVANA_RECORD(ResetPasswordDTO, email, language)
};

struct SubtopicDTO {
    TOVANA_RECORD(SubtopicDTO)
};
