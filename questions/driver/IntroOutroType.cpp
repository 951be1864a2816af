/*
 * Turns a question set's kind into the text used by logs and analytics; it keeps no state.
 */
#include "questions/driver/IntroOutroType.h"

std::string IntroOutroTypeName(IntroOutroType type) {
    switch (type) {
        case IntroOutroType::NULL_: return "NULL";
        case IntroOutroType::INTRO_COMPULSORY: return "INTRO_COMPULSORY";
        case IntroOutroType::INTRO_REVIVE: return "INTRO_REVIVE";
        case IntroOutroType::INTRO_POWERUPS: return "INTRO_POWERUPS";
        case IntroOutroType::INTRO_SHOPS: return "INTRO_SHOPS";
        case IntroOutroType::Intro_PreSchool_Learning: return "Intro_PreSchool_Learning";
        case IntroOutroType::Intro_PreSchool_PowerUps: return "Intro_PreSchool_PowerUps";
        case IntroOutroType::OUTRO: return "OUTRO";
        case IntroOutroType::Ballon_Question: return "Ballon_Question";
        case IntroOutroType::CUSTOM_SHOPS: return "CUSTOM_SHOPS";
    }
    // Reached only by a number cast to the enum that matches none of its values: 12 gives "12".
    return std::to_string(int(type));
}
