#pragma once
#include "platform_client/entities/LegacyRecords.h"
#include "platform_client/entities/LegacyStatisticRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where the older topic-and-level chooser reads its lists and its player: the client's older entry calls
// unless another source is set. The statistics fetch reads it on a worker thread, so a source must answer
// from its own state only; the fetch keeps the source it started with alive until it ends.
class OlderStatistics {
public:
    virtual ~OlderStatistics() = default;

    virtual std::optional<Player> GetPlayer() const;
    // The held player's current subtopic; the older store holds none.
    virtual std::optional<Subtopic> GetPlayerSubtopic() const { return std::nullopt; }
    virtual std::vector<Operation> GetOperations(bool includeStats, const std::optional<Player>& player) const;
    virtual std::vector<Level> GetLevels(const std::string& operationName, const std::optional<Player>& player,
                                         bool includeStats, bool levelUnlock, int playerLevel) const;
    virtual std::vector<LevelRange> GetLowerGradeLevels(int grade, const std::string& operationName) const;
    virtual std::vector<LevelRange> GetHigherGradeLevels(int grade, const std::string& operationName,
                                                         bool levelUnlock, const std::optional<Player>& player) const;

    static std::shared_ptr<const OlderStatistics> Current();
    // Null restores the client's older entry calls.
    static void SetCurrent(std::shared_ptr<const OlderStatistics> source);
};
