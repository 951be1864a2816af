#pragma once
#include <string>
#include <vector>

// The older statistic records of the topic and level chooser: topics ("operations") with their level
// coverage, levels with stars and per-subtopic statistics, and the level ranges of other grades.

struct SubtopicStatistic {
    std::string PlayerId;
    int Grade = 0;
    std::string LocalisedName;
    std::string EnglishName;
    int AnswersCount = 0;
    double CorrectAnswersPercent = 0.0;  // a percentage
    std::string Id;                      // the subtopic id
};

struct Level {
    int LevelNumber = 0;
    int Stars = 0;
    std::vector<SubtopicStatistic> SubtopicStats;
    bool Interactable = false;
};

struct Operation {
    std::string LocalisedName;
    std::string EnglishName;
    int LevelsCovered = 0;
    int LevelsTotal = 0;
};

struct LevelRange {
    int Grade = 0;
    int LevelStart = 0;
    int LevelEnd = 0;
};
