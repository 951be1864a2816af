#pragma once

#include "platform_client/account/TovanaSettings.h"
#include "platform_client/entities/LegacyRecords.h"
#include "platform_client/transport/JsonRecord.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class Component;
}

// An evaluation that cannot go on: a variable that is no number, an operand of the wrong kind, a missing
// list, element or "cellheight" object. The visual hint builder catches it and logs it.
class TovanaParserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Numbers of the hint templates and texts of the older questions. An expression is a JSON number, a text
// (a question variable) or a table whose keys are tested in one fixed order: "cellheight", "val" return at
// once; "+", "-", "*", "/" each set the running value from their own list (the last of them present wins);
// "ABS", "SQR" (a square root), "COS", "SIN", "MAX" (from 0), "MIN" (from the largest float), "%", ">",
// "=", "ROUND" (halves to even) return; otherwise the running value. Nothing here catches.
class TovanaParser {
public:
    using Vars = TextMap<std::string>;
    using EntityList = std::vector<TovanaSettings::QuestionEntity>;

    static float GetFloatFromHashtable(const OrderedJson& hash, Question& question, int index);
    static float GetFloatValue(const OrderedJson& obj, Question& question, int index);
    // The variable's text as a decimal number ("." only); a variable the map lacks asks the hint grid's
    // keywords (0 for any other name).
    static float GetVarValue(const Vars& vars, const std::string& input);
    // Writes the value's text form into an existing variable; an unknown name is not added.
    static void SetVarValue(Vars& vars, const std::string& input, float newVal);
    static std::string GetStringVarValue(const Vars& vars, const std::string& input);
    // "" without "val" or when "val" is empty or only digits; else the variable's text.
    static std::string GetStringFromHashtable(const OrderedJson& hash, Question& question, int index);
    // Puts variables and entity names into a question text and capitalises it; a failure part-way is logged
    // and the text as far as it got is capitalised. Missing lists are null.
    static std::string ParseQuestionText(engine::Component* caller, std::string text, Question& question,
                                         const TovanaSettings* settings, const EntityList* questionEntityCharacters,
                                         const EntityList* questionEntityCharactersHeight,
                                         const EntityList* questionEntityPowerUps,
                                         const EntityList* questionEntityObstacles,
                                         const EntityList* questionEntityObstaclesHeight,
                                         const EntityList* questionEntityLocation);
};
