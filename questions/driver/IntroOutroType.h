#pragma once

#include <string>

// The kind of a question set. `NULL_` stands for the value named NULL in scene files and analytics (the
// plain name is a macro in C++).
enum class IntroOutroType {
    NULL_ = 0,
    INTRO_COMPULSORY = 1,
    INTRO_REVIVE = 2,
    INTRO_POWERUPS = 3,
    INTRO_SHOPS = 4,
    Intro_PreSchool_Learning = 5,
    Intro_PreSchool_PowerUps = 6,
    OUTRO = 7,
    Ballon_Question = 8,
    CUSTOM_SHOPS = 9,
};

// The value's name as logs and analytics write it ("INTRO_COMPULSORY", "NULL"); the number for others.
std::string IntroOutroTypeName(IntroOutroType type);
