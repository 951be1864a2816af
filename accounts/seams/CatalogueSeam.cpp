/*
 * Answers lookups on the grades, subjects, interests, topics and statistics that TovanaDLLManager
 * holds. Nothing is cached here: each call goes to the manager again, and data that is not loaded
 * gives an empty or default result instead of an error. The subject lists are built from the same
 * entries in the same order, so an index found in one is valid in the others. SavedSubtopicZarorur
 * is the exception among the lookups, as it also writes a preference.
 */
#include "accounts/seams/CatalogueSeam.h"

#include "platform_client/entities/Subject.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/PlayerPrefs.h"

#include <algorithm>

TovanaDLLManager* CatalogueSeam::Facade() { return TovanaDLLManager::GetInstance(); }

namespace {

// Runs f on the loaded grades, or on an empty list if there is no manager or no data, so the
// callers need no null checks. The plain auto return type gives back a value, not a reference into
// the manager's data. Subjects and Interests work alike.
template <class F>
auto Grades(F f) {
    TovanaDLLManager* d = TovanaDLLManager::GetInstance();
    // Static, so the reference handed to f has an object to refer to without building an empty
    // vector on each call.
    static const std::vector<GradeObject> none;
    return f(d && d->gradeObject ? *d->gradeObject : none);
}
template <class F>
auto Subjects(F f) {
    TovanaDLLManager* d = TovanaDLLManager::GetInstance();
    static const std::vector<SubjectObject> none;
    return f(d && d->subjectObject ? *d->subjectObject : none);
}
template <class F>
auto Interests(F f) {
    TovanaDLLManager* d = TovanaDLLManager::GetInstance();
    static const std::vector<PlayerInterestData> none;
    return f(d && d->playerInterestData ? *d->playerInterestData : none);
}

// Gives a borrowed pointer into the manager's object, or null. Use it at once and don't store it,
// as the manager owns the object.
const StatisticObject* Stats() {
    TovanaDLLManager* d = TovanaDLLManager::GetInstance();
    return d && d->statisticObject ? &*d->statisticObject : nullptr;
}

// The last subject entry of a type: its (amount, correct).
std::pair<int, int> LastOfType(Subject::SubjectType type) {
    std::pair<int, int> out{0, 0};
    if (const StatisticObject* s = Stats())
        for (const SubjectStat& e : s->subjectStat)
            if (Subject::GetSubjectType(e.subject) == type) out = {e.amount, e.correct};
    return out;
}

}  // namespace

std::vector<int> CatalogueSeam::AvailableGradeInt() {
    return Grades([](const std::vector<GradeObject>& g) {
        std::vector<int> out;
        for (const GradeObject& e : g)
            if (std::find(out.begin(), out.end(), e.Grade) == out.end()) out.push_back(e.Grade);
        return out;
    });
}

std::string CatalogueSeam::GetLocalizedGrade(int grade) {
    return Grades([grade](const std::vector<GradeObject>& g) {
        for (const GradeObject& e : g)
            if (e.Grade == grade) return e.LocalisedText;
        // Written out as std::string() because the lambda's return type is deduced, and both
        // returns must agree on it.
        return std::string();
    });
}

// One text per grade entry, repeats included, so positions here need not match those in
// AvailableGradeInt.
std::vector<std::string> CatalogueSeam::AvailableAgeString() {
    return Grades([](const std::vector<GradeObject>& g) {
        std::vector<std::string> out;
        for (const GradeObject& e : g) out.push_back(e.AgeText);
        return out;
    });
}

std::string CatalogueSeam::GetDefaultAge() {
    return Grades([](const std::vector<GradeObject>& g) {
        for (const GradeObject& e : g)
            if (e.Default) return e.AgeText;
        return std::string();
    });
}

int CatalogueSeam::GetGrade(const std::string& age) {
    return Grades([&age](const std::vector<GradeObject>& g) {
        for (const GradeObject& e : g)
            if (e.AgeText == age) return e.Grade;
        // Used for an age text that matches no entry, and also when no grades are loaded.
        return 4;
    });
}

std::vector<std::string> CatalogueSeam::AvailableSubjects() {
    return Subjects([](const std::vector<SubjectObject>& s) {
        std::vector<std::string> out;
        for (const SubjectObject& e : s) out.push_back(e.SubjectName);
        return out;
    });
}

std::vector<std::string> CatalogueSeam::AvailableSubjectsIdentifier() {
    return Subjects([](const std::vector<SubjectObject>& s) {
        std::vector<std::string> out;
        for (const SubjectObject& e : s) out.push_back(e.Identifier);
        return out;
    });
}

std::vector<std::string> CatalogueSeam::AvailableSubjectsImagesURL() {
    return Subjects([](const std::vector<SubjectObject>& s) {
        std::vector<std::string> out;
        for (const SubjectObject& e : s) out.push_back(e.SubjectImageUrl);
        return out;
    });
}

// Gives -1 for an identifier that is not listed. LocalizeSubjectName accepts that value and
// answers with the last subject.
int CatalogueSeam::GetSubjectIdentifierIndex(const std::string& identifier) {
    const auto ids = AvailableSubjectsIdentifier();
    auto it = std::find(ids.begin(), ids.end(), identifier);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

// Compares the localised name exactly; if two subjects share a name, the first one is found.
int CatalogueSeam::GetSubjectIdentifierIndexViaLocalize(const std::string& name) {
    const auto names = AvailableSubjects();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

std::string CatalogueSeam::GetSubjectIdentifierViaLocalize(const std::string& name) {
    const int i = GetSubjectIdentifierIndexViaLocalize(name);
    // The index comes from the name list but is valid for the identifiers too, as both hold one
    // element per subject entry.
    return i < 0 ? std::string() : AvailableSubjectsIdentifier()[size_t(i)];
}

std::string CatalogueSeam::LocalizeSubjectName(int index) {
    const auto names = AvailableSubjects();
    // Has to come first: with no names, both corrections below would still leave an index that
    // points at nothing.
    if (names.empty()) return {};
    // Wraps to the other end, which lets a stepper pass index + 1 or index - 1 unchecked. With 3
    // names, 3 gives the first and -1 the last. It is not a modulo: 7 also gives the first.
    if (index >= int(names.size())) index = 0;
    if (index < 0) index = int(names.size()) - 1;
    return names[size_t(index)];
}

std::vector<std::string> CatalogueSeam::InterestImagesUrl() {
    return Interests([](const std::vector<PlayerInterestData>& i) {
        std::vector<std::string> out;
        for (const PlayerInterestData& e : i) out.push_back(e.PictureUrl);
        return out;
    });
}

std::vector<std::string> CatalogueSeam::InterestDisplayNames() {
    return Interests([](const std::vector<PlayerInterestData>& i) {
        std::vector<std::string> out;
        for (const PlayerInterestData& e : i) out.push_back(e.DisplayName);
        return out;
    });
}

// Ids, display names and picture addresses keep the same order, so one position describes one
// interest in all three lists.
std::vector<int> CatalogueSeam::InterestIDS() {
    return Interests([](const std::vector<PlayerInterestData>& i) {
        std::vector<int> out;
        for (const PlayerInterestData& e : i) out.push_back(e.Id);
        return out;
    });
}

bool CatalogueSeam::IsDefaultInterest(int id) {
    return Interests([id](const std::vector<PlayerInterestData>& i) {
        for (const PlayerInterestData& e : i)
            if (e.Id == id) return e.DefaultInterest;
        return false;
    });
}

std::vector<std::string> CatalogueSeam::GetAllTopics() {
    std::vector<std::string> out;
    if (TovanaDLLManager* d = Facade(); d && d->zaroRurDTO)
        for (const Data& e : d->zaroRurDTO->data) out.push_back(e.topic);
    return out;
}

// Gives 0 for an unknown topic, which looks the same as a topic whose sequence is 0.
int CatalogueSeam::GetTopicSequence(const std::string& topic) {
    if (TovanaDLLManager* d = Facade(); d && d->zaroRurDTO)
        for (const Data& e : d->zaroRurDTO->data)
            if (e.topic == topic) return e.sequence;
    return 0;
}

TextMap<std::string> CatalogueSeam::GetSubtopics(int sequence) {
    if (TovanaDLLManager* d = Facade(); d && d->zaroRurDTO)
        for (const Data& e : d->zaroRurDTO->data)
            if (e.sequence == sequence) return e.subtopic;
    return {};
}

// Searches the pairs by value, one after another; if several keys share the value, the first one
// in iteration order is returned.
std::string CatalogueSeam::GetZarorurKeyFromValue(const std::string& value) {
    if (TovanaDLLManager* d = Facade(); d && d->zaroRurKeyValuePair)
        for (const auto& [k, v] : *d->zaroRurKeyValuePair)
            if (v == value) return k;
    return {};
}

// Finds a subtopic id by operation, level and position, and remembers it as the current one.
std::string CatalogueSeam::SavedSubtopicZarorur(const std::string& operation, const std::string& levelNumber,
                                                int index) {
    std::string id;
    if (TovanaDLLManager* d = Facade()) {
        // find leaves the container unchanged when the key is missing, and the index is checked
        // against both ends before it is used.
        auto op = d->zaroRurDataContainer.find(operation);
        if (op != d->zaroRurDataContainer.end()) {
            auto level = op->second.find(levelNumber);
            if (level != op->second.end() && index >= 0 && index < int(level->second.size()))
                id = level->second[size_t(index)].subtopic_id;
        }
    }
    // Written even when nothing was found, so a failed lookup replaces the earlier id with an
    // empty text.
    engine::PlayerPrefs::SetString("CurrentPlayerSubtopicID", id);
    return id;
}

// The first subtopic of level "1" under "Tutorials". Unlike SavedSubtopicZarorur it does not touch
// the stored id.
std::string CatalogueSeam::GetDefaultProgSubtopic() {
    if (TovanaDLLManager* d = Facade()) {
        auto op = d->zaroRurDataContainer.find("Tutorials");
        if (op != d->zaroRurDataContainer.end()) {
            auto level = op->second.find("1");
            if (level != op->second.end() && !level->second.empty()) return level->second.front().subtopic_id;
        }
    }
    return {};
}

std::string CatalogueSeam::SelectedZarorurTopicID() {
    TovanaDLLManager* d = Facade();
    return d && d->selectedZarorurTopic ? d->selectedZarorurTopic->subtopic_id : std::string();
}

// True as soon as a statistics object exists, even if its lists are empty.
bool CatalogueSeam::HasStatistics() { return Stats() != nullptr; }

int CatalogueSeam::TotalAmountOfQuestionsStat() {
    int n = 0;
    if (const StatisticObject* s = Stats())
        for (const SubjectStat& e : s->subjectStat) n += e.amount;
    return n;
}

int CatalogueSeam::QuestionsAnswerPercentage() {
    int sum = 0, count = 0;
    if (const StatisticObject* s = Stats())
        for (const SubjectStat& e : s->subjectStat)
            if (e.amount > 0) sum += e.correct, ++count;
    return count == 0 ? 0 : sum / count;
}

// These four read one half of the pair from LastOfType: first is the amount, second the correct
// value.
int CatalogueSeam::NoOfMathsQuestionsStat() { return LastOfType(Subject::SubjectType::Math).first; }
int CatalogueSeam::MathsPercentage() { return LastOfType(Subject::SubjectType::Math).second; }
int CatalogueSeam::NoOfPreSchoolQuestionsStat() { return LastOfType(Subject::SubjectType::PreSchool).first; }
int CatalogueSeam::PreschoolPercentage() { return LastOfType(Subject::SubjectType::PreSchool).second; }

// One value per stored week, in stored order; empty without statistics.
std::vector<int> CatalogueSeam::WeeklyCorrectAnswerPercentage() {
    std::vector<int> out;
    if (const StatisticObject* s = Stats())
        for (const WeekStat& e : s->weekStat) out.push_back(e.correct);
    return out;
}
