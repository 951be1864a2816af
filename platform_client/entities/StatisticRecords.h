#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

struct SubjectStat {
    std::string subject;
    int amount = 0;   // questions answered
    int correct = 0;  // percentage of right answers, whole number
    TOVANA_RECORD(SubjectStat, subject, amount, correct)
};

struct WeekStat {
    int week = 0;
    int correct = 0;
    TOVANA_RECORD(WeekStat, week, correct)
};

// A player's answer statistics.
struct StatisticObject {
    std::vector<SubjectStat> subjectStat;
    std::vector<WeekStat> weekStat;
    TOVANA_RECORD(StatisticObject, subjectStat, weekStat)
};
