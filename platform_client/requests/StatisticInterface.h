#pragma once
#include "platform_client/entities/LegacyStatisticRecords.h"
#include "platform_client/requests/StatisticManager.h"
#include "platform_client/transport/MonoInterface.h"

#include "engine/core/Sequence.h"

#include <optional>
#include <vector>

// Entry class of the statistics service: each operation forwards to StatisticManager.
class StatisticInterface : public MonoInterface<StatisticInterface> {
public:
    static void Reflect(engine::Reflector<StatisticInterface>& r) { r.Base<engine::MonoBehaviour>(); }

    StatisticManager::Request Statistics(const std::string& Authorization, const std::string& playerId) {
        return StatisticManager::Instance().Statistics(Authorization, playerId);
    }
    // Throws JsonReadError as StatisticManager::FetchStatisticData.
    void FetchStatisticData(const std::string& jsonResponse,
                            const std::function<void(const StatisticObject&)>& callback) {
        StatisticManager::Instance().FetchStatisticData(jsonResponse, callback);
    }

    // --- the older road
    // Starts, on this component, the older summary request of the player's id and subject text; then
    // callback(share of right answers of the player's subject), or Error(the transport's error text).
    void CurrentSubjectPercentage(const Player& p, std::function<void(double)> callback,
                                  std::function<void(const std::string&)> Error);
    engine::Sequence DownloadSubtopicStatistic(std::optional<Player> player);
    // The older lists and summaries: none (empty lists, no summary).
    std::vector<Operation> GetOperations(bool includeStats, const std::optional<Player>& player) const;
    std::vector<Level> GetLevels(const std::string& operationName, const std::optional<Player>& player,
                                 bool includeStats, bool levelUnlock, int playerLevel) const;
    std::vector<LevelRange> GetLowerGradeLevels(int grade, const std::string& operationName) const;
    std::vector<LevelRange> GetHigherGradeLevels(int grade, const std::string& operationName, bool levelUnlock,
                                                 const std::optional<Player>& player) const;
    std::optional<Summary> GetSummary(const std::string& playerId, int grade) const;
    std::optional<Summary> GetMathSummary(const std::string& playerId, int grade) const;
    std::optional<Summary> GetSummaryFromHashtable(const Hashtable& hashtable, int grade, bool useDefaultGrade) const;
    int GetLevelCountForOperation(const std::string& operationName, int grade) const;  // 1
    void MarkAllQuestionsBeforeLevelAsSeen(int level, int questionsSeen, const std::optional<Player>& player) {
        (void)level, (void)questionsSeen, (void)player;
    }

private:
    engine::Sequence SubjectPercentage(Player p, std::function<void(double)> callback,
                                       std::function<void(const std::string&)> Error);
};
