#include "platform_client/entities/StatisticSummaryDTO.h"

#include "platform_client/transport/TovanaError.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

void Raise(const std::string& message, const Hashtable* details) {
    TovanaError::ThrowTovanaError(message, details, "", true);
}

const Hashtable* Find(const Hashtable& table, const char* key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : &*it;
}

// A table element, or null for any other value.
const Hashtable* AsTable(const Hashtable& value) { return value.is_object() ? &value : nullptr; }

bool ToDouble(const Hashtable& v, double& out) {
    if (v.is_number()) return out = v.get<double>(), true;
    if (!v.is_string()) return false;
    const std::string t = v.get<std::string>();
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    return !t.empty() && end == t.c_str() + t.size();
}

bool ToInt(const Hashtable& v, int& out) {
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        return out = static_cast<int>(n), true;
    }
    if (!v.is_string()) return false;
    const std::string t = v.get<std::string>();
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && end == t.data() + t.size();
}

std::string TextOf(const Hashtable& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v.dump();
}

template <class R>
std::vector<R> ListOf(const Hashtable& list) {
    std::vector<R> out;
    for (const auto& element : list) {
        R record;
        record.Init(AsTable(element));
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace

void ASummary::Init(const Hashtable* table) {
    if (!table) return Raise("ASummary Error, Hashtable is null.", nullptr);
    const char* kPercent = "ASummary Error, Cannot parse 'CorrectAnswersPercent' element as Double.";
    if (const Hashtable* v = Find(*table, "correctAnswersPercent"))
        if (!ToDouble(*v, CorrectAnswersPercent)) Raise(kPercent, table);
    if (const Hashtable* v = Find(*table, "correct"))
        if (!ToDouble(*v, CorrectAnswersPercent)) Raise(kPercent, table);
    if (const Hashtable* v = Find(*table, "grade"))
        if (!ToInt(*v, Grade)) Raise("ASummary Error, Cannot parse 'Grade' element as Int32.", table);
    if (const Hashtable* v = Find(*table, "answersCount"))
        if (!ToInt(*v, AnswersCount)) Raise("ASummary Error, Cannot parse 'AnswersCount' element as Int32.", table);
    if (const Hashtable* v = Find(*table, "firstAttemptPercent"))
        if (!ToDouble(*v, FirstAttemptPercent))
            Raise("ASummary Error, Cannot parse 'FirstAttemptPercent' element as Double.", table);
    if (const Hashtable* v = Find(*table, "playerId")) PlayerId = TextOf(*v);
}

void LevelSummary::Init(const Hashtable* table) {
    if (!table) return Raise("LevelSummary Error, Hashtable is null.", nullptr);
    if (const Hashtable* v = Find(*table, "level")) {
        if (!ToInt(*v, Level)) Raise("LevelSummary Error, Cannot parse 'Level' element as Int32.", table);
    } else {
        Raise("LevelSummary Error, Hashtable does not contain 'Level' element.", table);
    }
    if (const Hashtable* v = Find(*table, "correctAnswersPercent")) {
        if (!ToDouble(*v, CorrectAnswersPercent))
            Raise("LevelSummary Error, Cannot parse 'CorrectAnswersPercent' element as Double.", table);
    } else {
        Raise("LevelSummary Error, Hashtable does not contain 'CorrectAnswersPercent' element.", table);
    }
}

void OperationSummary::Init(const Hashtable* table) {
    if (!table) return Raise("OperationSummary Error, Hashtable is null.", nullptr);
    auto count = [&](const char* key, const char* name, int& out) {
        const Hashtable* v = Find(*table, key);
        if (!v) Raise(std::string("OperationSummary Error, Hashtable does not contain '") + name + "' element.", table);
        else if (!ToInt(*v, out))
            Raise(std::string("OperationSummary Error, Cannot parse '") + name + "' element as Int32.", table);
    };
    count("levelsCovered", "LevelsCovered", LevelsCovered);
    count("totalLevelsCount", "TotalLevelsCount", TotalLevelsCount);
    if (const Hashtable* v = Find(*table, "playerId")) PlayerId = TextOf(*v);
    else Raise("OperationSummary Error, Hashtable does not contain 'PlayerId' element.", table);
    if (const Hashtable* v = Find(*table, "operation")) LocalisedName = EnglishName = TextOf(*v);
    else Raise("OperationSummary Error, Hashtable does not contain 'Operation' element.", table);
    const Hashtable* levels = Find(*table, "levels");
    if (!levels) Raise("OperationSummary Error, Hashtable does not contain 'Levels' element.", table);
    else if (!levels->is_array()) Raise("OperationSummary Error, 'Levels' element is not an ArrayList.", table);
    else Levels = ListOf<LevelSummary>(*levels);
}

void StatisticSummaryDTO::Init(const Hashtable* table) {
    if (!table) return Raise("StatisticSummaryDTO Error, Hashtable is null.", nullptr);
    Subjects = TextMap<float>();
    if (const Hashtable* v = Find(*table, "summary"); v && v->is_array()) Summary = ListOf<ASummary>(*v);
    if (const Hashtable* v = Find(*table, "weekly"); v && v->is_array()) Weekly = ListOf<ASummary>(*v);
    if (const Hashtable* v = Find(*table, "subjects"); v && v->is_array()) {
        for (const auto& element : *v) {
            if (!element.is_object()) continue;
            double correct = 0;
            int amount = 0;
            if (const Hashtable* c = Find(element, "correct"); !c || !ToDouble(Hashtable(TextOf(*c)), correct)) correct = 0;
            if (const Hashtable* a = Find(element, "amount"); !a || !ToInt(Hashtable(TextOf(*a)), amount)) amount = 0;
            if (const Hashtable* s = Find(element, "subject")) {
                const std::string subject = TextOf(*s);
                Subjects[subject + "correct"] = static_cast<float>(correct);
                Subjects[subject + "amount"] = static_cast<float>(amount);
            }
        }
    }
    if (const Hashtable* v = Find(*table, "operations"); v && v->is_array()) Operations = ListOf<OperationSummary>(*v);
}
