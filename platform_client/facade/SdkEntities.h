#pragma once

// The kind of a backend response: selects its reader and its cache slot. The numbers are part of the
// contract (gaps included).
enum class SdkEntities {
    SERVER_STATUS = 0, BACKEND_HEALTH = 1, SPLASH_VIDEO = 2, USER = 3, PLAYER = 4, ANSWER = 5, STATS = 6,
    SUBTOPIC = 7, SUBTOPIC_PROGRESSION = 8, QUESTIONS = 9, MATH_TEMPLATES = 10, QUESTION_SOLUTION = 11,
    TOKENS = 12, ALL_PLAYERS = 13, PLAYER_INTEREST = 14, ZARORUR_DATA = 15, ZARORUR_DATA_V2 = 16,
    ZARORUR_DATA_PROG = 17, GLOBAL_CONFIG = 19, LANG_CONVERT = 20, RESET_PASS = 21, DYNAMIC_LANG = 22,
    PLAYER_INTEREST_SAVE = 23, GRADES = 24, SUBJECTS = 25, FORCED_APP_UPDATE = 26, GAME_RECOMMENDATION = 29,
    ASSET_BUNDLE = 31, FLAG_LANG_LIST = 32, VIDEO_CONTENT = 33, ZARORUR_TOPIC = 34, TRACING_PROGRESSION = 35,
    AGE_LIST = 36, PARENTAL_LOCK = 37, DEFAUTLT = 38
};

// The kind's name as written in the code ("USER", "DEFAUTLT").
const char* SdkEntitiesName(SdkEntities kind);
// Kinds whose response text may carry a credential: their text never reaches a log line.
inline bool CarriesCredentials(SdkEntities kind) { return kind == SdkEntities::USER || kind == SdkEntities::TOKENS; }
