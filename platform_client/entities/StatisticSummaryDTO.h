#pragma once
#include "platform_client/entities/LegacyRecords.h"
#include "platform_client/transport/JsonHelper.h"

#include <optional>
#include <string>
#include <vector>

// The older summary tree of a player's answers, read from the older road's key-value tables. Each Init reads
// what it can: a missing or malformed element raises the client's error event with a message that begins with
// the record's name and " Error, ", the rest is still read, and nothing is thrown.
struct ASummary {
    int Grade = 0;
    int AnswersCount = 0;
    double FirstAttemptPercent = 0;
    double CorrectAnswersPercent = 0;  // "correct" wins over "correctAnswersPercent"
    std::string PlayerId;

    virtual ~ASummary() = default;
    // Null stands for no table ("Hashtable is null.").
    virtual void Init(const Hashtable* table);
};

struct SubtopicSummary : ASummary {
    std::string LocalisedName;
    double GradeAnswersPercent = 0;
    double GradeAverageTime = 0;
    double AverageTime = 0;
};

struct LevelSummary {
    int Level = 0;
    double CorrectAnswersPercent = 0;
    void Init(const Hashtable* table);
};

struct OperationSummary {
    std::string PlayerId;
    std::string LocalisedName;
    std::string EnglishName;
    int LevelsCovered = 0;
    int TotalLevelsCount = 0;
    std::optional<std::vector<LevelSummary>> Levels;
    void Init(const Hashtable* table);
};

struct StatisticSummaryDTO {
    std::optional<std::vector<ASummary>> Summary;
    std::optional<std::vector<ASummary>> Weekly;
    TextMap<float> Subjects;  // subject + "correct" and subject + "amount", in the tree's order
    std::optional<std::vector<OperationSummary>> Operations;
    void Init(const Hashtable* table);
};

// The older statistics model of the dashboard's older code paths; the client fills none of them.
struct Summary : ADbObject {
    std::string PlayerId;
    int Grade = 0;
    int QuestionsAnswered = 0;
    double FirstAttemptPercent = 0;
    double CorrectPercent = 0;
    std::vector<ASummary> Weekly;
    TextMap<float> Subjects;
    std::vector<OperationSummary> Operations;
};
