/*
 * Evaluates expressions written as JSON against a question's variables, and fills variable values
 * and entity names into question text. GetFloatValue and GetFloatFromHashtable call each other: a
 * number stands for itself, a string names a variable and an object is an operation whose operands
 * go back through GetFloatValue, so expressions can nest. Variables are kept as text, parsed on
 * every numeric read and formatted by FloatText when set. Malformed expressions throw, and callers
 * of the evaluator have to expect that; ParseQuestionText catches standard exceptions itself.
 */
#include "questions/hints/TovanaParser.h"

#include "questions/driver/FloatText.h"
#include "questions/hints/TovanaVisualHintHelper.h"

#include "services/localisation/TovanaLocalisation.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string Lower(std::string s) {
    // The cast is needed because tolower is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// from_chars accepts neither leading blanks nor a plus sign, so both are removed first, and it
// ignores the locale. The whole text must be used up: " +3.5 " gives 3.5, "12px" throws.
float ParseDecimal(const std::string& text, const std::string& name) {
    size_t b = text.find_first_not_of(" \t\r\n");
    size_t e = text.find_last_not_of(" \t\r\n");
    std::string s = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
        throw TovanaParserError("variable \"" + name + "\" is not a number: \"" + text + "\"");
    return value;
}

const OrderedJson& List(const OrderedJson& hash, const char* key) {
    const OrderedJson& v = hash.at(key);
    if (!v.is_array()) throw TovanaParserError(std::string("\"") + key + "\" is not a list");
    return v;
}

float Element(const OrderedJson& list, size_t i, Question& q, int index, const char* key) {
    if (i >= list.size()) throw TovanaParserError(std::string("\"") + key + "\" lacks element " + std::to_string(i));
    return TovanaParser::GetFloatValue(list[i], q, index);
}

// ">" and "=": the condition table's branch; nullopt when the type is not one the key knows.
std::optional<float> Condition(const OrderedJson& hash, const char* key, Question& q, int index, bool greater) {
    const OrderedJson& list = List(hash, key);
    if (list.empty() || !list[0].is_object()) throw TovanaParserError(std::string("\"") + key + "\" lacks its condition");
    const OrderedJson& cond = list[0];
    const OrderedJson& values = cond.at("values");
    if (!values.is_array() || values.empty()) throw TovanaParserError("a condition without values");
    const float a = TovanaParser::GetFloatValue(values[0], q, index);
    // The first value is the left side of every comparison, and "=" compares floats exactly,
    // without a tolerance.
    auto holds = [&](float b) { return greater ? a > b : a == b; };
    bool result = false;
    if (!cond.contains("type")) {
        result = holds(Element(values, 1, q, index, key));
    } else {
        const std::string type = cond.at("type").get<std::string>();
        // For ">" with values 5, 3, 8, "||" holds because 5 > 3, while "&&" fails because 5 > 8 is
        // false. With a single value "||" is false, and "&&" counts as an unknown type.
        if (type == "||") {
            for (size_t i = 1; i < values.size(); ++i)
                if (holds(TovanaParser::GetFloatValue(values[i], q, index))) result = true;
        } else if (type == "&&" && values.size() >= 2) {
            result = true;
            for (size_t i = 1; i < values.size(); ++i)
                if (!holds(TovanaParser::GetFloatValue(values[i], q, index))) result = false;
        } else {
            return std::nullopt;
        }
    }
    // The branch not chosen is never evaluated, so an error inside it stays unnoticed.
    return TovanaParser::GetFloatValue(cond.at(result ? "true" : "false"), q, index);
}

}  // namespace

// The order of the tests decides. The four arithmetic keys store their result in r and go on, so
// with several of them the last one tested wins: "+" of 1, 2 beside "*" of 3, 4 gives 12. The
// later keys return at once and take precedence over r. A table with no known key gives 0.
float TovanaParser::GetFloatFromHashtable(const OrderedJson& hash, Question& question, int index) {
    if (!hash.is_object()) throw TovanaParserError("an expression table was expected");
    // Reads a live scene object, so the named grid must exist when the expression is evaluated.
    if (hash.contains("cellheight")) {
        const std::string name = hash.at("cellheight").get<std::string>();
        engine::GameObject* go = engine::GameObject::Find(name);
        engine::GridLayoutGroup* grid = go ? go->GetComponent<engine::GridLayoutGroup>() : nullptr;
        if (!grid) throw TovanaParserError("no grid named \"" + name + "\"");
        return grid->GetCellSize().y;
    }
    if (hash.contains("val")) {
        const std::string name = hash.at("val").get<std::string>();
        // Tested before the variables, so a variable called index cannot be reached through "val".
        // A plain string "index" does not come this way: GetFloatValue looks it up as a variable.
        if (name == "index") return float(index);
        const std::string hint = Lower(question.VHName);
        if ((hint.find("multiplication") != std::string::npos || hint.find("division") != std::string::npos) &&
            name.find("xwidth") != std::string::npos) {
            const float v = GetVarValue(question.varVals, name);
            // In these hints a width whose text contains a 9 is raised by one: 9 becomes 10, 19
            // becomes 20 and 90 becomes 91.
            if (FloatText::Of(v).find('9') != std::string::npos) return v + 1.0f;
            return v;
        }
        return GetVarValue(question.varVals, name);
    }
    float r = 0.0f;
    if (hash.contains("+")) {
        const OrderedJson& list = List(hash, "+");
        r = 0.0f;
        for (size_t i = 0; i < list.size(); ++i) r += GetFloatValue(list[i], question, index);
    }
    if (hash.contains("-")) {
        const OrderedJson& list = List(hash, "-");
        // The first element is the starting value: 10, 3, 2 gives 5, and a single element comes
        // back unchanged, not negated. An empty list throws here, whereas "+" gives 0 for it.
        r = Element(list, 0, question, index, "-");
        for (size_t i = 1; i < list.size(); ++i) r -= GetFloatValue(list[i], question, index);
    }
    if (hash.contains("*")) {
        const OrderedJson& list = List(hash, "*");
        r = Element(list, 0, question, index, "*");
        for (size_t i = 1; i < list.size(); ++i) r *= GetFloatValue(list[i], question, index);
    }
    if (hash.contains("/")) {
        const OrderedJson& list = List(hash, "/");
        r = Element(list, 0, question, index, "/");
        for (size_t i = 1; i < list.size(); ++i) r /= GetFloatValue(list[i], question, index);
    }
    for (const char* key : {"ABS", "SQR", "COS", "SIN"}) {
        if (!hash.contains(key)) continue;
        const OrderedJson& list = List(hash, key);
        if (list.empty()) continue;
        const float v = GetFloatValue(list[0], question, index);
        // The letters tell the four keys apart: SQR and SIN share the S, so SQR is known by its Q.
        // SQR takes the square root (9 gives 3), and COS and SIN expect radians. Any further key
        // in the loop would end up in the sine unless it gets a test of its own.
        if (key[0] == 'A') return std::fabs(v);
        if (key[1] == 'Q') return std::sqrt(v);
        if (key[0] == 'C') return std::cos(v);
        return std::sin(v);
    }
    if (hash.contains("MAX")) {
        // The search starts at 0, so the result is never below 0.
        float m = 0.0f;
        for (const auto& e : List(hash, "MAX")) m = std::max(m, GetFloatValue(e, question, index));
        return m;
    }
    if (hash.contains("MIN")) {
        float m = std::numeric_limits<float>::max();
        for (const auto& e : List(hash, "MIN")) m = std::min(m, GetFloatValue(e, question, index));
        return m;
    }
    if (hash.contains("%")) {
        const OrderedJson& list = List(hash, "%");
        // fmod keeps the sign of the first operand: 7 and 3 give 1, -7 and 3 give -1.
        return std::fmod(Element(list, 0, question, index, "%"), Element(list, 1, question, index, "%"));
    }
    // A condition of unknown type yields no value, and evaluation goes on with the keys below and
    // finally r.
    if (hash.contains(">"))
        if (std::optional<float> v = Condition(hash, ">", question, index, true)) return *v;
    if (hash.contains("="))
        if (std::optional<float> v = Condition(hash, "=", question, index, false)) return *v;
    if (hash.contains("ROUND")) {
        const OrderedJson& list = List(hash, "ROUND");
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        if (!list.empty()) return std::nearbyint(GetFloatValue(list[0], question, index));
    }
    return r;
}

float TovanaParser::GetFloatValue(const OrderedJson& obj, Question& question, int index) {
    if (obj.is_number()) return obj.get<float>();
    if (obj.is_string()) return GetVarValue(question.varVals, obj.get<std::string>());
    if (obj.is_object()) return GetFloatFromHashtable(obj, question, index);
    // Booleans, null and lists end here.
    throw TovanaParserError("an expression was expected, found " + obj.dump());
}

float TovanaParser::GetVarValue(const Vars& vars, const std::string& input) {
    auto it = vars.find(input);
    // A name that is not a variable is passed on as a keyword, so a variable of the same name
    // hides the keyword.
    if (it == vars.end()) return TovanaVisualHintHelper::GetValueWithKeyword(input);
    return ParseDecimal(it->second, input);
}

void TovanaParser::SetVarValue(Vars& vars, const std::string& input, float newVal) {
    auto it = vars.find(input);
    // Updates existing variables only; an unknown name is ignored rather than added.
    if (it != vars.end()) it->second = FloatText::Of(newVal);
}

std::string TovanaParser::GetStringVarValue(const Vars& vars, const std::string& input) {
    auto it = vars.find(input);
    return it == vars.end() ? std::string() : it->second;
}

std::string TovanaParser::GetStringFromHashtable(const OrderedJson& hash, Question& question, int) {
    if (!hash.is_object() || !hash.contains("val")) return {};
    const OrderedJson& val = hash.at("val");
    const std::string v = val.is_string() ? val.get<std::string>() : val.dump();
    // A val made up of digits is taken as a number, not a variable name, and gives an empty
    // string. This covers JSON numbers too, as dump turns 12 into "12".
    if (v.empty() || std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    return GetStringVarValue(question.varVals, v);
}

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop would not end. The search resumes
    // behind the inserted text, so a replacement that contains the pattern is not replaced again.
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Tokens count from 1 and the list from 0, so (Obstacle2) takes entry 1. With needsEntry an empty
// list leaves the tokens in the text; without it, a token that meets an empty list throws.
void Entities(std::string& text, const TovanaParser::EntityList* list, const char* kind, bool needsEntry) {
    if (!list || (needsEntry && list->empty())) return;
    for (int i = 1; i <= 4; ++i) {
        const std::string token = std::string("(") + kind + std::to_string(i) + ")";
        if (text.find(token) == std::string::npos) continue;
        if (size_t(i) > list->size()) throw TovanaParserError("no entity for " + token);
        ReplaceAll(text, token, (*list)[size_t(i - 1)].Name);
    }
}

}  // namespace

std::string TovanaParser::ParseQuestionText(engine::Component*, std::string text, Question& question,
                                            const TovanaSettings*, const EntityList* characters,
                                            const EntityList* charactersHeight, const EntityList* powerUps,
                                            const EntityList* obstacles, const EntityList* obstaclesHeight,
                                            const EntityList* locations) {
    try {
        TovanaLocalisation* localisation = TovanaLocalisation::Instance.Get();
        const bool english = TovanaLocalisation::GetLanguage().find("English") != std::string::npos;
        for (const auto& [name, value] : question.varVals) {
            const std::string token = "(" + name + ")";
            if (text.find(token) != std::string::npos) ReplaceAll(text, token, value);
            // Works on the inserted value, not the token, so it has to follow the replacement
            // above, and it changes every occurrence of that value in the text.
            if (question.tag.find("picture") != std::string::npos && (name == "T" || name == "S") && localisation &&
                !english)
                ReplaceAll(text, value, localisation->ChangeGeometryQuestionText(value));
        }
        // The picture-answer step needs the player's current subtopic record, which the client never holds.
        Entities(text, characters, "Character", true);
        // Uses the same tokens as the call before, so this list has an effect only when characters
        // is null or empty.
        Entities(text, charactersHeight, "Character", true);
        Entities(text, powerUps, "Powerup", false);
        Entities(text, obstacles, "Obstacle", true);
        Entities(text, obstaclesHeight, "Obstacle", true);
        Entities(text, locations, "Location", false);
    } catch (const std::exception& e) {
        // Replacements made before the exception stay in the text; the remaining ones are skipped.
        engine::Debug::LogError(std::string(e.what()) + ". stacktrace: ");
    }
    // Done last because a replaced token may open the text: "(name) runs" with the value "tom"
    // becomes "Tom runs".
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}
