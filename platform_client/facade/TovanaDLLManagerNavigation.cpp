// The maths topic, level and subtopic accessors.
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"

using engine::Debug;

namespace {
// Walks a tree that leads from operation name to level key to a list of subtopics, and serves
// names, ids and positions from it. The current subject limits what OperationList and
// OperationLevels show: maths gets everything, another subject only the front of the tree. A
// second structure, progressionList, gives the order of subtopics, and the count of asked
// questions tells when the present one is used up. The chosen subtopic id is kept in PlayerPrefs
// under this key; SavedSubtopicZarorur writes it and SubtopicSavedByZarorur reads it, so both must
// go on using the same key.
const char* kSavedSubtopicKey = "CurrentPlayerSubtopicID";

// The subtopics of one level of one operation; null when either is missing.
const std::vector<ZarorurTopicData>* LevelOf(const ZarorurTopicTree& tree, const std::string& operationName,
                                             int levelNumber) {
    auto op = tree.find(operationName);
    if (op == tree.end()) return nullptr;
    // Level keys are plain decimal text: level 2 is looked up as "2", and a key written "02" would
    // not be found.
    auto level = op->second.find(std::to_string(levelNumber));
    // The pointer leads into the tree itself, so it must not be kept across a change to the tree.
    return level == op->second.end() ? nullptr : &level->second;
}
}  // namespace

bool TovanaDLLManager::IsMathSubject() const {
    return Subject::GetSubjectType(GetCurrentPlayerSubject()) == Subject::SubjectType::Math;
}

std::vector<std::string> TovanaDLLManager::OperationList() const {
    std::vector<std::string> names;
    // Maths lists every operation and may return an empty list. The other subjects get just the
    // first operation of the tree.
    if (IsMathSubject()) {
        for (const auto& [name, levels] : zaroRurDataContainer) names.push_back(name);
        return names;
    }
    // begin() of an empty container must not be dereferenced, so this path throws where the maths
    // path would return nothing.
    if (zaroRurDataContainer.empty()) throw CacheMissError("topic tree");
    names.push_back(zaroRurDataContainer.begin()->first);
    return names;
}

std::vector<std::optional<std::string>> TovanaDLLManager::OperationListProg() const {
    // The result has exactly one element even with no data, so callers must test the optional and
    // not the size of the list.
    if (zaroRurDataContainerProg.empty()) return {std::nullopt};
    return {zaroRurDataContainerProg.begin()->first};
}

std::vector<std::string> TovanaDLLManager::OperationLevels(const std::string& operationName) const {
    std::vector<std::string> keys;
    auto op = zaroRurDataContainer.find(operationName);
    if (op == zaroRurDataContainer.end()) return keys;
    const bool maths = IsMathSubject();
    for (const auto& [key, subtopics] : op->second) {
        // Outside maths the list stops after two levels. An operation with levels "1", "2" and
        // "3", stored in that order, yields "1" and "2".
        if (!maths && keys.size() == 2) break;
        keys.push_back(key);
    }
    return keys;
}

// Name i here belongs to id i of OperationLevelsSUbtopicID, because both walk the same level in
// stored order. An unknown operation or level gives an empty list.
std::vector<std::string> TovanaDLLManager::OperationLevelsSUbtopicName(const std::string& operationName,
                                                                      int levelNumber) const {
    std::vector<std::string> names;
    auto op = zaroRurDataContainer.find(operationName);
    if (op == zaroRurDataContainer.end()) return names;
    Debug::Log("kvp.key:: " + op->first);
    Debug::Log("kvp.key:: " + std::to_string(op->second.size()));
    for (const auto& [key, subtopics] : op->second) {
        if (key != std::to_string(levelNumber)) continue;
        Debug::Log("empList[i]:: " + key + "  levelNumber  " + std::to_string(levelNumber));
        Debug::Log("data:: " + std::to_string(subtopics.size()));
        for (const auto& s : subtopics) names.push_back(s.subtopic_name);
        break;
    }
    return names;
}

std::vector<std::string> TovanaDLLManager::OperationLevelsSUbtopicID(const std::string& operationName,
                                                                    int levelNumber) const {
    std::vector<std::string> ids;
    if (const auto* level = LevelOf(zaroRurDataContainer, operationName, levelNumber))
        for (const auto& s : *level) ids.push_back(s.subtopic_id);
    return ids;
}

std::string TovanaDLLManager::FetchSubtopicForZarorur(const std::string& operationName, int levelNumber,
                                                      int subtopicNo) const {
    const auto* level = LevelOf(zaroRurDataContainer, operationName, levelNumber);
    // The null test must come first, as the size is read through the pointer. Positions count from
    // 0: a level with three subtopics accepts 0 to 2, and anything else returns an empty id.
    if (!level || subtopicNo < 0 || subtopicNo >= static_cast<int>(level->size())) return {};
    return (*level)[static_cast<size_t>(subtopicNo)].subtopic_id;
}

std::string TovanaDLLManager::SavedSubtopicZarorur(const std::string& operationName, int levelNumber, int subtopicNo) {
    std::string id = FetchSubtopicForZarorur(operationName, levelNumber, subtopicNo);
    // The id is stored even when the lookup found nothing, so a bad position replaces the
    // previously saved id with an empty one.
    engine::PlayerPrefs::SetString(kSavedSubtopicKey, id);
    return id;
}

// Looks in the tree whatever the current subject is; a missing operation, a missing level or an
// empty level all give an empty id.
std::string TovanaDLLManager::GetDefaultProgSubtopic() const {
    const auto* level = LevelOf(zaroRurDataContainer, "Tutorials", 1);
    return level && !level->empty() ? level->front().subtopic_id : std::string();
}

// Searches backwards from a subtopic id to its operation, limited to what OperationList returns.
// Outside maths that is the first operation alone, and an empty tree throws there.
std::string TovanaDLLManager::GetMathsOperationName(const std::string& viaSubtopicID) const {
    std::string result;
    for (const auto& name : OperationList()) {
        auto op = zaroRurDataContainer.find(name);
        if (op == zaroRurDataContainer.end()) continue;
        // The search does not stop at a match, so if an id occurs under two operations, the later
        // one in the list is returned.
        for (const auto& [key, subtopics] : op->second)
            for (const auto& s : subtopics)
                if (s.subtopic_id == viaSubtopicID) result = name;
    }
    return result;
}

std::string TovanaDLLManager::SubtopicSavedByZarorur() const { return engine::PlayerPrefs::GetString(kSavedSubtopicKey); }

std::vector<std::string> TovanaDLLManager::GetZarorurKeys() const {
    // A missing table throws, while a table that is present but empty gives an empty list.
    if (!zaroRurKeyValuePair) throw CacheMissError("operation table");
    std::vector<std::string> keys;
    for (const auto& [key, value] : *zaroRurKeyValuePair) keys.push_back(key);
    return keys;
}

std::vector<std::string> TovanaDLLManager::GetZarorurValues() const {
    if (!zaroRurKeyValuePair) throw CacheMissError("operation table");
    std::vector<std::string> values;
    for (const auto& [key, value] : *zaroRurKeyValuePair) values.push_back(value);
    return values;
}

// Searches the table by value, so the cost grows with its size. If two keys share a value, the
// first in table order is returned; nullopt means no match.
std::optional<std::string> TovanaDLLManager::GetZarorurKeyFromValue(const std::string& value) const {
    if (!zaroRurKeyValuePair) throw CacheMissError("operation table");
    for (const auto& [key, name] : *zaroRurKeyValuePair)
        if (name == value) return key;
    return std::nullopt;
}

std::string TovanaDLLManager::SelectedZarorurTopicID() const {
    if (!selectedZarorurTopic) throw CacheMissError("selected topic");
    return selectedZarorurTopic->subtopic_id;
}

std::string TovanaDLLManager::SelectedZarorurTopicName() const {
    if (!selectedZarorurTopic) throw CacheMissError("selected topic");
    return selectedZarorurTopic->subtopic_name;
}

std::string TovanaDLLManager::QuestionStyle() const {
    if (!questionsData) throw CacheMissError("question set");
    return questionsData->questionStyle;
}

// Tells whether the question set is used up. With 10 questions, 9 asked gives false and 10 gives
// true; an empty set is used up at a count of 0.
bool TovanaDLLManager::ChangeSubtopic() const {
    if (!questionsData) throw CacheMissError("question set");
    const int total = static_cast<int>(questionsData->qList.size());
    Debug::Log("ChangeSubtopic() :: noOfAskedQuest::: " + std::to_string(noOfAskedQuest) + " total quest " +
               std::to_string(total));
    return noOfAskedQuest >= total;
}

// Finds the current subtopic's place in the list, then returns the item whose `sequence` equals
// that place plus one. In a list of 5, a current item at index 2 leads to the item with sequence
// 3, wherever that item stands.
std::string TovanaDLLManager::GetNextSubtopic() const {
    const std::string current = GetCurrentPlayerSubtopicID();
    if (!progressionList) throw CacheMissError("subtopic progression");
    const auto& items = progressionList->questionprogressionlist;
    // -1 stands for "not found" and makes the search below ask for sequence 0, so an unknown
    // current subtopic leads to the start of the progression.
    int position = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].subtopic_id == current) {
            position = static_cast<int>(i);
            break;
        }
    // Wraps around after the last item: at index 4 of 5, position + 1 equals the size, so sequence
    // 0 is wanted next.
    if (position + 1 == static_cast<int>(items.size())) position = -1;
    for (const auto& item : items)
        if (item.sequence == position + 1) return item.subtopic_id;
    // Reached when no item carries the wanted sequence, which includes an empty progression.
    throw CacheMissError("progression item of sequence " + std::to_string(position + 1));
}

std::string TovanaDLLManager::FirstProgSubtopic() const {
    // A progression that was not loaded gives an empty id, whereas one that is loaded but has no
    // items throws, since front() needs an element.
    if (!progressionList) return {};
    if (progressionList->questionprogressionlist.empty()) throw CacheMissError("first progression item");
    return progressionList->questionprogressionlist.front().subtopic_id;
}

std::string TovanaDLLManager::FirstMathSubtopic() const { return FirstProgSubtopic(); }

// The missing list throws, so false means that the list was searched and lacks the id.
bool TovanaDLLManager::isSubtopicAvailable(const std::string& subtopicID) const {
    if (!progressionList) throw CacheMissError("subtopic progression");
    for (const auto& item : progressionList->questionprogressionlist)
        if (item.subtopic_id == subtopicID) return true;
    return false;
}
