#pragma once
#include "platform_client/entities/LegacyRecords.h"
#include "platform_client/entities/LegacyStatisticRecords.h"
#include "platform_client/entities/Subject.h"

#include "engine/core/Sequence.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Stands in for the client's older entry calls that the account and dashboard screens use and that are not on
// main yet (PlayerInterface's player record and subtopic, UserInterface::SignupUpdate, StatisticInterface's
// lists). They answer as the client's older service does on this platform: no older player record, no
// lists, no summary.
class LegacyClientSeam {
public:
    using Text = std::function<void(const std::string&)>;

    // PlayerInterface::GetPlayer(): the older player record, absent unless an older flow stored one.
    static std::optional<Player> GetPlayer();
    // PlayerInterface::SetPlayerSubtopic: an empty id calls onError; else the older download and update,
    // which this platform does not have: onInfo says so. The sequence ends at once.
    static engine::Sequence SetPlayerSubtopic(std::string subtopicId, std::string deviceId, std::string pushToken,
                                              Subject::SubjectType subjectType, std::string sdkVersion,
                                              std::string deviceLanguage, Text onInfo, Text onError);
    // UserInterface::SignupUpdate: the older sign-up update ("user/updateuser"). A missing e-mail or password
    // calls onInfo; this platform has no older action road, so every other call reports through onInfo too.
    static void SignupUpdate(const std::string& email, const std::string& password, const std::string& locale,
                             bool termsConfirmed, Text onInfo, Text onError, std::function<void()> onSuccess);
    // StatisticInterface's lists: none.
    static std::vector<Operation> GetOperations(bool includeStats, const std::optional<Player>& player);
    static std::vector<Level> GetLevels(const std::string& operationName, const std::optional<Player>& player,
                                        bool includeStats, bool levelUnlock, int playerLevel);
    static std::vector<LevelRange> GetLowerGradeLevels(int grade, const std::string& operationName);
    static std::vector<LevelRange> GetHigherGradeLevels(int grade, const std::string& operationName, bool levelUnlock,
                                                        const std::optional<Player>& player);
    static void MarkAllQuestionsBeforeLevelAsSeen(int level, int questionsSeen, const std::optional<Player>& player);
    static engine::Sequence DownloadSubtopicStatistic(std::optional<Player> player);
};
