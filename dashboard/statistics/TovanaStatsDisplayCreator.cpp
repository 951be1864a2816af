/*
 * Copies the facade's cached figures into texts and bars. Each display method first reads the
 * values it needs into locals and only then touches the widgets, so a CacheAccessError halfway
 * through leaves the old display whole. Unset widget references and short lists are skipped. The
 * three methods share no state and can run in any order.
 */
#include "dashboard/statistics/TovanaStatsDisplayCreator.h"

#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

void TovanaStatsDisplayCreator::Reflect(engine::Reflector<TovanaStatsDisplayCreator>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("_summaryQuestions", &TovanaStatsDisplayCreator::_summaryQuestions);
    r.Field("_summaryPercent", &TovanaStatsDisplayCreator::_summaryPercent);
    r.Field("_subjectStats", &TovanaStatsDisplayCreator::_subjectStats);
    r.Field("_subjectDistribution", &TovanaStatsDisplayCreator::_subjectDistribution);
    r.Field("_weeklyStats", &TovanaStatsDisplayCreator::_weeklyStats);
    // The counts match the fixed slots used below: weekly slots 0 to 3, and distribution entries 0
    // and 1.
    r.RequireField("_weeklyStats", &TovanaStatsDisplayCreator::_weeklyStats, 4);
    r.RequireField("_subjectDistribution", &TovanaStatsDisplayCreator::_subjectDistribution, 2);
    r.RequireField("_subjectStats", &TovanaStatsDisplayCreator::_subjectStats);
}

// Each display reads the facade's cached statistics; without them (the facade throws) it shows nothing.
void TovanaStatsDisplayCreator::DisplayStatsSummary() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (!f) return;
    try {
        // Both reads come before the first SetText; otherwise a throw from the second would leave
        // a new total beside an old percentage.
        const int total = f->TotalAmountOfQuestionsStat();
        const int percent = f->QuestionsAnswerPercentage();
        if (engine::Text* t = _summaryQuestions.Get()) t->SetText(std::to_string(total));
        if (engine::Text* t = _summaryPercent.Get()) t->SetText(std::to_string(percent) + "%");
    } catch (const CacheAccessError&) {
    }
}

void TovanaStatsDisplayCreator::DisplayWeeklySummary() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (!f) return;
    std::vector<int> weeks;
    try {
        weeks = f->WeeklyCorrectAnswerPercentage();
    } catch (const CacheAccessError&) {
        return;
    }
    for (std::size_t i = 0; i < weeks.size() && i < 4; ++i) {
        // Fills from the right: entry 0 goes to slot 3 and entry 3 to slot 0. With two entries
        // only slots 3 and 2 change, and the others keep what they showed. Entries past the fourth
        // are ignored.
        const std::size_t slot = 3 - i;
        // Guards against a shorter slot list, where the high slots don't exist.
        if (slot < _weeklyStats.size())
            if (TovanaWeekStatsDisplay* w = _weeklyStats[slot].Get()) w->DisplayWeeklyStats(float(weeks[i]));
    }
}

void TovanaStatsDisplayCreator::DisplaySubjectsSummary() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (!f) return;
    int maths = 0, mathsShare = 0, preschool = 0, preschoolShare = 0;
    try {
        maths = f->NoOfMathsQuestionsStat();
        mathsShare = f->MathsPercentage();
        preschool = f->NoOfPreSchoolQuestionsStat();
        preschoolShare = f->PreschoolPercentage();
    } catch (const CacheAccessError&) {
        // Leaves before any bar is touched, even if some of the four reads had succeeded.
        return;
    }
    // Position decides the subject: index 0 is maths and index 1 is preschool. Reordering the
    // lists in the scene would swap the bars.
    if (!_subjectDistribution.empty())
        if (TovanaSubjectStats* s = _subjectDistribution[0].Get()) s->SetSubjectDistributionDisplay(maths, float(mathsShare));
    if (!_subjectStats.empty())
        if (TovanaSubjectStats* s = _subjectStats[0].Get()) s->SetSubjectStatsDisplay(maths, float(mathsShare));
    if (_subjectDistribution.size() > 1)
        if (TovanaSubjectStats* s = _subjectDistribution[1].Get())
            s->SetSubjectDistributionDisplay(preschool, float(preschoolShare));
}
