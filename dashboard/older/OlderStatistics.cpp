/*
 * Forwards the older chooser's queries to the client's player and statistics singletons, and holds
 * the replaceable source that callers reach through Current. A missing singleton gives an empty
 * optional or list instead of an error. SetCurrent fills one shared slot, and an empty slot makes
 * Current hand out a default instance of this class.
 */
#include "dashboard/older/OlderStatistics.h"

#include "platform_client/requests/PlayerInterface.h"
#include "platform_client/requests/StatisticInterface.h"

namespace {

// Built on first use and kept for the program's life, so repeated calls share one default client.
std::shared_ptr<const OlderStatistics> Fallback() {
    static const std::shared_ptr<const OlderStatistics> client = std::make_shared<OlderStatistics>();
    return client;
}

// Returns a reference because SetCurrent assigns through it. A function-local static also avoids
// depending on the initialisation order of other source files.
std::shared_ptr<const OlderStatistics>& Slot() {
    static std::shared_ptr<const OlderStatistics> current;
    return current;
}

}  // namespace

std::optional<Player> OlderStatistics::GetPlayer() const {
    PlayerInterface* players = PlayerInterface::GetInstance();
    return players ? players->GetPlayer() : std::nullopt;
}

std::vector<Operation> OlderStatistics::GetOperations(bool includeStats, const std::optional<Player>& player) const {
    StatisticInterface* stats = StatisticInterface::GetInstance();
    // An empty list therefore means either no operations or no client, and callers can't tell the
    // two apart.
    return stats ? stats->GetOperations(includeStats, player) : std::vector<Operation>{};
}

std::vector<Level> OlderStatistics::GetLevels(const std::string& operationName, const std::optional<Player>& player,
                                              bool includeStats, bool levelUnlock, int playerLevel) const {
    StatisticInterface* stats = StatisticInterface::GetInstance();
    return stats ? stats->GetLevels(operationName, player, includeStats, levelUnlock, playerLevel) : std::vector<Level>{};
}

std::vector<LevelRange> OlderStatistics::GetLowerGradeLevels(int grade, const std::string& operationName) const {
    StatisticInterface* stats = StatisticInterface::GetInstance();
    return stats ? stats->GetLowerGradeLevels(grade, operationName) : std::vector<LevelRange>{};
}

std::vector<LevelRange> OlderStatistics::GetHigherGradeLevels(int grade, const std::string& operationName,
                                                              bool levelUnlock,
                                                              const std::optional<Player>& player) const {
    StatisticInterface* stats = StatisticInterface::GetInstance();
    return stats ? stats->GetHigherGradeLevels(grade, operationName, levelUnlock, player) : std::vector<LevelRange>{};
}

// Set and read on the main thread only; workers get their own copy of the pointer.
std::shared_ptr<const OlderStatistics> OlderStatistics::Current() {
    // The result is returned by value, so the caller's copy keeps its source alive even if
    // SetCurrent replaces the slot afterwards.
    const std::shared_ptr<const OlderStatistics>& s = Slot();
    return s ? s : Fallback();
}

void OlderStatistics::SetCurrent(std::shared_ptr<const OlderStatistics> source) { Slot() = std::move(source); }
