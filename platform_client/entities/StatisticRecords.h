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

// One sub-answer of an answered question.
struct SubquestionStatItem {
    int qnum = 0;        // 0-based position
    int answer = 0;      // the right answer
    int useranswer = 0;
    float answertime = 0;
    TOVANA_RECORD(SubquestionStatItem, qnum, answer, useranswer, answertime)
};

// The statistic of one answer on the older question road.
struct StatItem {
    std::string id;
    bool isDynamicTime = false;
    std::string SDKVersion;
    std::string subtopicId;
    std::string playerId;
    std::string questionId;
    double date = 0;  // seconds since 1970-01-01 00:00 UTC
    std::string mode;
    int grade = 0;
    int answer = 0;  // 1 right, 0 wrong
    std::string subject;
    std::string platform;
    std::string game;
    float answertime = 0;
    int attempts = 0;
    bool hasBeenSaved = false;
    std::vector<SubquestionStatItem> subquestions;
    std::string sessionId;
    TOVANA_RECORD(StatItem, id, isDynamicTime, SDKVersion, subtopicId, playerId, questionId, date, mode, grade, answer,
                  subject, platform, game, answertime, attempts, hasBeenSaved, subquestions, sessionId)
};

// The body of the older summary request.
struct GetSubtopicStatisticDTO {
    std::string playerId;
    std::string subject;
    TOVANA_RECORD(GetSubtopicStatisticDTO, playerId, subject)
};
