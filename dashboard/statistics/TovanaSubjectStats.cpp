/*
 * Draws one subject's bar with either a count of questions or a percentage beside it, and logs the
 * values. Bar scaling and percentage text come from TovanaWeekStatsDisplay, so subject and week
 * bars share one scale.
 */
#include "dashboard/statistics/TovanaSubjectStats.h"

#include "dashboard/statistics/TovanaWeekStatsDisplay.h"

#include "services/localisation/LocalisationHandler.h"

#include "engine/core/Debug.h"

namespace {
std::string Number(float v) {
    // to_string writes six decimals, so 37.5 becomes "37.500000" and is cut to "37.5". For 40 the
    // point stops the stripping at "40." and is then removed, leaving "40" and not "4".
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

void TovanaSubjectStats::SetSubjectDistributionDisplay(int numberOfQuestions, float percent) {
    // Sets the height only; an unset _bar is ignored by SetBarHeight.
    TovanaWeekStatsDisplay::SetBarHeight(_bar.Get(), percent);
    if (engine::Text* t = _numberOfQuestions.Get())
        t->SetText(std::to_string(numberOfQuestions) + " " + LocalisationHandler::Localise("Account_Statistics_KEY_QUES_ANSWERED"));
    engine::Debug::Log("nO of q is " + std::to_string(numberOfQuestions) + "       Distribution percent is " +
                       Number(percent) + "   percent  " + Number(percent));
}

void TovanaSubjectStats::SetSubjectStatsDisplay(int numberOfQuestions, float percent) {
    TovanaWeekStatsDisplay::SetBarHeight(_bar.Get(), percent);
    if (engine::Text* t = _percent.Get()) t->SetText(TovanaWeekStatsDisplay::PercentText(percent));
    engine::Debug::Log("nO of q is " + std::to_string(numberOfQuestions) + "      CorrectPercent is " + Number(percent) +
                       "   percent  " + Number(percent));
}
