#include "dashboard/statistics/TovanaStatsDisplayCreator.h"

#include "accounts/seams/CatalogueSeam.h"

void TovanaStatsDisplayCreator::Reflect(engine::Reflector<TovanaStatsDisplayCreator>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("_summaryQuestions", &TovanaStatsDisplayCreator::_summaryQuestions);
    r.Field("_summaryPercent", &TovanaStatsDisplayCreator::_summaryPercent);
    r.Field("_subjectStats", &TovanaStatsDisplayCreator::_subjectStats);
    r.Field("_subjectDistribution", &TovanaStatsDisplayCreator::_subjectDistribution);
    r.Field("_weeklyStats", &TovanaStatsDisplayCreator::_weeklyStats);
    r.RequireField("_weeklyStats", &TovanaStatsDisplayCreator::_weeklyStats, 4);
    r.RequireField("_subjectDistribution", &TovanaStatsDisplayCreator::_subjectDistribution, 2);
    r.RequireField("_subjectStats", &TovanaStatsDisplayCreator::_subjectStats);
}

void TovanaStatsDisplayCreator::DisplayStatsSummary() {
    if (!CatalogueSeam::HasStatistics()) return;
    if (engine::Text* t = _summaryQuestions.Get()) t->SetText(std::to_string(CatalogueSeam::TotalAmountOfQuestionsStat()));
    if (engine::Text* t = _summaryPercent.Get()) t->SetText(std::to_string(CatalogueSeam::QuestionsAnswerPercentage()) + "%");
}

void TovanaStatsDisplayCreator::DisplayWeeklySummary() {
    if (!CatalogueSeam::HasStatistics()) return;
    const std::vector<int> weeks = CatalogueSeam::WeeklyCorrectAnswerPercentage();
    for (std::size_t i = 0; i < weeks.size() && i < 4; ++i) {
        const std::size_t slot = 3 - i;
        if (slot < _weeklyStats.size())
            if (TovanaWeekStatsDisplay* w = _weeklyStats[slot].Get()) w->DisplayWeeklyStats(float(weeks[i]));
    }
}

void TovanaStatsDisplayCreator::DisplaySubjectsSummary() {
    if (!CatalogueSeam::HasStatistics()) return;
    const int maths = CatalogueSeam::NoOfMathsQuestionsStat();
    const int mathsShare = CatalogueSeam::MathsPercentage();
    if (!_subjectDistribution.empty())
        if (TovanaSubjectStats* s = _subjectDistribution[0].Get()) s->SetSubjectDistributionDisplay(maths, float(mathsShare));
    if (!_subjectStats.empty())
        if (TovanaSubjectStats* s = _subjectStats[0].Get()) s->SetSubjectStatsDisplay(maths, float(mathsShare));
    if (_subjectDistribution.size() > 1)
        if (TovanaSubjectStats* s = _subjectDistribution[1].Get())
            s->SetSubjectDistributionDisplay(CatalogueSeam::NoOfPreSchoolQuestionsStat(),
                                             float(CatalogueSeam::PreschoolPercentage()));
}
