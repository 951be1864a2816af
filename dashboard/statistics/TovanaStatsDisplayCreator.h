#pragma once
#include "platform_client/entities/StatisticSummaryDTO.h"
#include "dashboard/statistics/TovanaSubjectStats.h"
#include "dashboard/statistics/TovanaWeekStatsDisplay.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <vector>

// Fills the statistics panels from the client's cached statistics of the current player: the summary, four
// week bars (the list's first entry in the last slot) and the subject bars. With nothing cached the panels
// stay as they are.
class TovanaStatsDisplayCreator : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> _summaryQuestions;
    engine::Ref<engine::Text> _summaryPercent;
    std::vector<engine::Ref<TovanaSubjectStats>> _subjectStats;
    std::vector<engine::Ref<TovanaSubjectStats>> _subjectDistribution;
    std::vector<engine::Ref<TovanaWeekStatsDisplay>> _weeklyStats;

    static void Reflect(engine::Reflector<TovanaStatsDisplayCreator>& r);

    void DisplayStatsSummary();
    void DisplayWeeklySummary();
    void DisplaySubjectsSummary();
    void DisplayStatsSummary(const Summary&) { DisplayStatsSummary(); }
    void DisplayWeeklySummary(const Summary&) { DisplayWeeklySummary(); }
    void DisplaySubjectsSummary(const Summary&) { DisplaySubjectsSummary(); }
};
