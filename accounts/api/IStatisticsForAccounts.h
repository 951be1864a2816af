#pragma once
#include "platform_client/entities/StatisticSummaryDTO.h"

#include "engine/core/Ref.h"

#include <map>
#include <string>

// What the account screens (the update-user panel, the classroom panel) call of the statistics screen
// (TovanaStatistics), which sits in the dashboard layer and fills this.
class IStatisticsForAccounts {
public:
    using Table = std::map<std::string, std::string>;
    virtual ~IStatisticsForAccounts() = default;
    // Draws the panels once the statistics are in and the update-user step has finished; else nothing.
    virtual void FinishedDownloadingStats() = 0;
    // Forgets a classroom student's table and shows the dashboard again.
    virtual void BackToZarorur() = 0;
    // The summary of a classroom student's statistics table (kept for redraws).
    virtual Summary GetSummaryWithHashtable(const Table& table, int grade, bool useDefaultGrade) = 0;
    virtual void UpdateStatisticsPanelGoogleClassroom(const Summary& summary, int grade) = 0;
    // Back to the current player's figures.
    virtual void UpdateStatisticsPanelDefault(int grade) = 0;

    static IStatisticsForAccounts* Current() { return current_.Get(); }
    static void SetCurrent(IStatisticsForAccounts* statistics) {
        current_ = engine::Ref<IStatisticsForAccounts>(statistics);
    }

private:
    static inline engine::Ref<IStatisticsForAccounts> current_;
};
