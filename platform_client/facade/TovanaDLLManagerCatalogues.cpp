// The pick lists of the onboarding and the profile screens: languages with their flags, interests,
// grades, ages and subjects.
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace {

// Answers read-only questions about lists that the manager holds in optional slots. Need turns an
// empty slot into a CacheMissError carrying the slot's name, so an accessor works only on a list
// that is present, though it may have no items. On top of that, Column copies one field of every
// item in stored order, and First picks the earliest match or throws. Results are handed out as
// copies, and nothing here fills or changes a slot, so the lists must be in place before the first
// call. The two searches for a subject's index report no match as -1 instead of throwing.
template <class R>
const R& Need(const std::optional<R>& slot, const char* name) {
    if (!slot) throw CacheMissError(name);
    return *slot;
}

// The first item of `list` for which `match` holds; CacheMissError naming `what` when none does.
template <class R, class P>
const R& First(const std::vector<R>& list, P match, const std::string& what) {
    auto it = std::find_if(list.begin(), list.end(), match);
    if (it == list.end()) throw CacheMissError(what);
    return *it;
}

// The call to list.front() sits inside decltype, so it is not evaluated and an empty list simply
// gives an empty vector. decay_t strips const and references from the type that `field` returns,
// because a vector cannot hold those.
template <class R, class F>
auto Column(const std::vector<R>& list, F field) {
    std::vector<std::decay_t<decltype(field(list.front()))>> out;
    out.reserve(list.size());
    for (const R& item : list) out.push_back(field(item));
    return out;
}

const std::vector<LanguageFlag>& Flags(const TovanaDLLManager& f) { return Need(f.langFlagObject, "langFlagObject"); }
// The reference points into langFlagObject and is valid only while that list stays unchanged. The
// accessors below copy one field out of it at once.
const LanguageFlag& FlagById(const TovanaDLLManager& f, int id) {
    return First(Flags(f), [id](const LanguageFlag& l) { return l.ID == id; }, "flag " + std::to_string(id));
}
// The comparison is exact, so "en" does not find an entry stored as "EN". If two entries share a
// code, the earlier one is used.
const LanguageFlag& FlagByCode(const TovanaDLLManager& f, const std::string& code) {
    return First(Flags(f), [&code](const LanguageFlag& l) { return l.Code == code; }, "flag of " + code);
}

const std::vector<GradeObject>& Grades(const TovanaDLLManager& f) { return Need(f.gradeObject, "gradeObject"); }
const std::vector<SubjectObject>& Subjects(const TovanaDLLManager& f) {
    return Need(f.subjectObject, "subjectObject");
}
const std::vector<PlayerInterestData>& Interests(const TovanaDLLManager& f) {
    return Need(f.playerInterestData, "playerInterestData");
}

}  // namespace

// --- language flags

std::vector<int> TovanaDLLManager::GetAllFlagIDS() const {
    return Column(Flags(*this), [](const LanguageFlag& l) { return l.ID; });
}
std::string TovanaDLLManager::GetFlagURL(int ID) const { return FlagById(*this, ID).flagURL; }
std::string TovanaDLLManager::GetFlagURL(const std::string& code) const { return FlagByCode(*this, code).flagURL; }
std::string TovanaDLLManager::GetFlagLangCode(int ID) const { return FlagById(*this, ID).Code; }
std::string TovanaDLLManager::GetFlagLangName(int ID) const { return FlagById(*this, ID).Language; }
// Only the value 1 counts as active; 0 or 2 gives false. An unknown ID throws, so false always
// refers to a flag that exists.
bool TovanaDLLManager::GetFlagIsActive(int ID) const { return FlagById(*this, ID).IsActive == 1; }
int TovanaDLLManager::GetFlagVersion(int ID) const { return FlagById(*this, ID).Version; }
int TovanaDLLManager::GetFlagVersion(const std::string& code) const { return FlagByCode(*this, code).Version; }

// --- interests

std::vector<std::string> TovanaDLLManager::InterestImagesUrl() const {
    // The four interest list accessors walk the same list in the same order, so position i
    // describes the same interest in each result as long as the slot is not replaced between the
    // calls.
    return Column(Interests(*this), [](const PlayerInterestData& i) { return i.PictureUrl; });
}
std::vector<int> TovanaDLLManager::InterestIDS() const {
    return Column(Interests(*this), [](const PlayerInterestData& i) { return i.InterestID; });
}
std::vector<std::string> TovanaDLLManager::InterestNames() const {
    return Column(Interests(*this), [](const PlayerInterestData& i) { return i.Name; });
}
std::vector<std::string> TovanaDLLManager::InterestDisplayNames() const {
    return Column(Interests(*this), [](const PlayerInterestData& i) { return i.DisplayName; });
}
// An unknown id throws, so false means that the interest was found and is not a default one.
bool TovanaDLLManager::IsDefaultInterest(int id) const {
    return First(Interests(*this), [id](const PlayerInterestData& i) { return i.InterestID == id; },
                 "interest " + std::to_string(id))
        .DefaultInterest;
}

// --- grades and ages

std::vector<std::string> TovanaDLLManager::AvailableGrades() const {
    // Gives one text per grade record, repeats included, so the result can be longer than that of
    // AvailableGradeInt.
    return Column(Grades(*this), [](const GradeObject& g) { return g.LocalisedText; });
}
// Collects the distinct grade numbers in the order in which they first appear. Records with grades
// 1, 1, 2, 3, 2 give 1, 2, 3. Positions in this result therefore do not line up with
// AvailableGrades once two records share a grade.
std::vector<int> TovanaDLLManager::AvailableGradeInt() const {
    const auto& grades = Grades(*this);
    std::vector<int> out;
    for (size_t i = 0; i < grades.size(); ++i) {
        const std::string where = std::to_string(i) + "  " + std::to_string(grades[i].Grade);
        engine::Debug::Log("i is  " + where);
        // Searching the output so far drops repeats without sorting, which keeps the order of the
        // records.
        if (std::find(out.begin(), out.end(), grades[i].Grade) == out.end()) {
            engine::Debug::Log("i is >>  " + where);
            out.push_back(grades[i].Grade);
        }
    }
    return out;
}
// Runs parallel to AvailableGrades: entry i of both comes from the same grade record.
std::vector<std::string> TovanaDLLManager::AvailableAgeString() const {
    return Column(Grades(*this), [](const GradeObject& g) { return g.AgeText; });
}
// The earliest record marked Default wins; a list with no such record throws.
std::string TovanaDLLManager::GetDefaultAge() const {
    return First(Grades(*this), [](const GradeObject& g) { return g.Default; }, "default grade").AgeText;
}
// The whole text must match AgeText, so callers should pass a value as AvailableAgeString returned
// it.
int TovanaDLLManager::GetGrade(const std::string& passAge) const {
    return First(Grades(*this), [&passAge](const GradeObject& g) { return g.AgeText == passAge; },
                 "grade of age " + passAge)
        .Grade;
}
// Several records may share a grade, and the first one decides. If ages "6" and "7" both have
// grade 1, in that order, GetAge(GetGrade("7")) returns "6".
std::string TovanaDLLManager::GetAge(int passGrade) const {
    return First(Grades(*this), [passGrade](const GradeObject& g) { return g.Grade == passGrade; },
                 "grade " + std::to_string(passGrade))
        .AgeText;
}
std::string TovanaDLLManager::GetLocalizedGrade(int gradeNO) const {
    return First(Grades(*this), [gradeNO](const GradeObject& g) { return g.Grade == gradeNO; },
                 "grade " + std::to_string(gradeNO))
        .LocalisedText;
}
// Reads ageObject, a slot separate from gradeObject, so this can throw while the grade accessors
// work, and the other way round.
std::vector<std::string> TovanaDLLManager::GetAllAges() const { return Need(ageObject, "ageObject").age; }

// --- subjects

std::vector<std::string> TovanaDLLManager::AvailableSubjects() const {
    return Column(Subjects(*this), [](const SubjectObject& s) { return s.SubjectName; });
}
std::vector<std::string> TovanaDLLManager::AvailableSubjectsIdentifier() const {
    return Column(Subjects(*this), [](const SubjectObject& s) { return s.Identifier; });
}
std::vector<std::string> TovanaDLLManager::AvailableSubjectsImagesURL() const {
    return Column(Subjects(*this), [](const SubjectObject& s) { return s.SubjectImageUrl; });
}
std::string TovanaDLLManager::LocalizeSubjectName(const std::string& identifier) const {
    return First(Subjects(*this), [&identifier](const SubjectObject& s) { return s.Identifier == identifier; },
                 "subject " + identifier)
        .SubjectName;
}
// Accepts an index one step outside the list, so a caller can step forward or back in a circle.
// With 5 subjects, 5 gives subject 0 and -1 gives subject 4. It is not a modulo: 7 also gives
// subject 0 and -3 also gives subject 4.
std::string TovanaDLLManager::LocalizeSubjectName(int index) const {
    const auto& subjects = Subjects(*this);
    const int count = static_cast<int>(subjects.size());
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    // Only an empty list gets here with a bad index: for count 0, an index of 4 has become 0 and
    // -1 has become -1 again, and both are refused before the element access.
    if (index < 0 || index >= count) throw CacheRangeError("subjectObject", index, count);
    return subjects[static_cast<size_t>(index)].SubjectName;
}
// Test the result for -1 before passing it to LocalizeSubjectName(int), which would take -1 as a
// request for the last subject.
int TovanaDLLManager::GetSubjectIdentifierIndex(const std::string& identifier) const {
    const auto& subjects = Subjects(*this);
    for (size_t i = 0; i < subjects.size(); ++i)
        if (subjects[i].Identifier == identifier) return static_cast<int>(i);
    return -1;
}
// Matches the SubjectName that AvailableSubjects lists; the first subject with that name gives the
// index.
int TovanaDLLManager::GetSubjectIdentifierIndexViaLocalize(const std::string& localizeText) const {
    const auto& subjects = Subjects(*this);
    for (size_t i = 0; i < subjects.size(); ++i)
        if (subjects[i].SubjectName == localizeText) return static_cast<int>(i);
    return -1;
}
// Unlike the index search by the same name, an unknown name throws here, since the returned
// identifier has no value reserved for "not found".
std::string TovanaDLLManager::GetSubjectIdentifierViaLocalize(const std::string& localizeText) const {
    return First(Subjects(*this), [&localizeText](const SubjectObject& s) { return s.SubjectName == localizeText; },
                 "subject named " + localizeText)
        .Identifier;
}
std::vector<std::string> TovanaDLLManager::PreschoolSubject(const std::string& identifier) const {
    // An empty identifier selects the subject "preschool"; that name also appears in the error
    // when the subject is missing.
    const std::string wanted = identifier.empty() ? "preschool" : identifier;
    return First(Subjects(*this), [&wanted](const SubjectObject& s) { return s.Identifier == wanted; },
                 "subject " + wanted)
        .SubSubjectList;
}
