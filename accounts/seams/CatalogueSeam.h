#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

class TovanaDLLManager;

// Stands in for the client facade's readers of its cached lists that the account and dashboard screens use
// and that are not on main yet: the pick lists (grades, ages, subjects, interests), the dashboard's topic
// data and the statistics. Each reads the facade's cached record directly and keeps the facade reader's
// name; without a facade or a cached record it answers the empty list, 0 or "" (the screens treat those as
// "nothing to show").
class CatalogueSeam {
public:
    // --- grades and ages (the grade list)
    static std::vector<int> AvailableGradeInt();            // each grade number once, in list order
    static std::string GetLocalizedGrade(int grade);        // "" when none
    static std::vector<std::string> AvailableAgeString();   // every age text, in order
    static std::string GetDefaultAge();                     // "" when no entry is the default
    // The grade of the first entry with that age text (SdkGameManager::GetGrade's answer); 4 when none.
    static int GetGrade(const std::string& age);
    // --- subjects
    static std::vector<std::string> AvailableSubjects();            // display names
    static std::vector<std::string> AvailableSubjectsIdentifier();  // "math", "preschool", ...
    static std::vector<std::string> AvailableSubjectsImagesURL();
    static int GetSubjectIdentifierIndex(const std::string& identifier);  // -1 when none
    static int GetSubjectIdentifierIndexViaLocalize(const std::string& name);  // -1 when none
    static std::string GetSubjectIdentifierViaLocalize(const std::string& name);  // "" when none
    // The display name at a position: past the end the first, negative the last; "" with no subjects.
    static std::string LocalizeSubjectName(int index);
    // --- interests
    static std::vector<std::string> InterestImagesUrl();
    static std::vector<std::string> InterestDisplayNames();
    static std::vector<int> InterestIDS();
    static bool IsDefaultInterest(int id);
    // --- dashboard topic data
    static std::vector<std::string> GetAllTopics();
    static int GetTopicSequence(const std::string& topic);  // 0 when none
    static TextMap<std::string> GetSubtopics(int sequence);  // empty when none
    // The key of the first topic key/value pair whose value is `value`; "" when none.
    static std::string GetZarorurKeyFromValue(const std::string& value);
    // The subtopic id at `index` under operation and level of the older topic tree ("" when absent); stored
    // in "CurrentPlayerSubtopicID".
    static std::string SavedSubtopicZarorur(const std::string& operation, const std::string& levelNumber, int index);
    static std::string GetDefaultProgSubtopic();
    static std::string SelectedZarorurTopicID();
    // --- statistics of the current player
    static bool HasStatistics();
    static int TotalAmountOfQuestionsStat();
    static int QuestionsAnswerPercentage();  // integer mean of `correct` over entries with answers
    static int NoOfMathsQuestionsStat();
    static int MathsPercentage();
    static int NoOfPreSchoolQuestionsStat();
    static int PreschoolPercentage();
    static std::vector<int> WeeklyCorrectAnswerPercentage();

private:
    static TovanaDLLManager* Facade();
};
