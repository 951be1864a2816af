#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// Bodies of the typed requests. Each is filled field by field by its sender and written with
// RecordJson::Write: every field in declared order under its own name, unset text as "", numbers as 0.

struct TovanaLogInAPIBody {
    std::string email, password;  // password: a secret, never logged
    TOVANA_RECORD(TovanaLogInAPIBody, email, password)
};

struct TovanaOTPGenerateAPIBody {
    std::string gameid, email;
    TOVANA_RECORD(TovanaOTPGenerateAPIBody, gameid, email)
};

struct TovanaVerifyOTPAPIBody {
    std::string gameid, email, otp;  // otp: a secret, never logged
    TOVANA_RECORD(TovanaVerifyOTPAPIBody, gameid, email, otp)
};

struct TovanaPassChangeAPIBody {
    std::string newPassword, oldPassword;
    TOVANA_RECORD(TovanaPassChangeAPIBody, newPassword, oldPassword)
};

struct TovanaResetPassAPIBody {
    std::string email;
    TOVANA_RECORD(TovanaResetPassAPIBody, email)
};

struct TovanaUserAPIBodyDTO {
    std::string email, language, locale, game, sdk_version;
    int terms_confirmed = 0;
    std::string onboarding_collection_id;
    TOVANA_RECORD(TovanaUserAPIBodyDTO, email, language, locale, game, sdk_version, terms_confirmed,
                  onboarding_collection_id)
};

struct TovanaUserLangChangeAPIBody {
    std::string language;
    TOVANA_RECORD(TovanaUserLangChangeAPIBody, language)
};

struct TovanaPlayerCreateBody {
    std::string nickname, gender;
    int grade = 0;
    std::string subject, avatar_name;
    int avatar_index = 0, level = 0;
    std::string os_version, language, game, device_id, device_model, time_zone, sdk_version;
    TOVANA_RECORD(TovanaPlayerCreateBody, nickname, gender, grade, subject, avatar_name, avatar_index, level,
                  os_version, language, game, device_id, device_model, time_zone, sdk_version)
};

struct TovanaPlayerUpdateAPIBody {
    int id = 0;
    std::string nickname, gender;
    int grade = 0;
    std::string subject, avatar_name;
    int avatar_index = 0;
    TOVANA_RECORD(TovanaPlayerUpdateAPIBody, id, nickname, gender, grade, subject, avatar_name, avatar_index)
};

struct TovanaPlayerChangeSubjectAPIBody {
    int id = 0;
    std::string subject;
    TOVANA_RECORD(TovanaPlayerChangeSubjectAPIBody, id, subject)
};

struct TovanaPlayerChangeSubtopicAPIBody {
    int id = 0;
    std::string subtopic_id;
    TOVANA_RECORD(TovanaPlayerChangeSubtopicAPIBody, id, subtopic_id)
};

struct TovanaPlayerInterestAPIBody {
    int id = 0;
    std::vector<int> interests;  // an empty list goes out as []
    TOVANA_RECORD(TovanaPlayerInterestAPIBody, id, interests)
};

struct TovanaCurrPlayerLangChangeAPIBody {
    int id = 0;
    std::string language;
    TOVANA_RECORD(TovanaCurrPlayerLangChangeAPIBody, id, language)
};

struct TovanaFetchQuestAPIBody {
    std::string subtopic_id;
    TOVANA_RECORD(TovanaFetchQuestAPIBody, subtopic_id)
};

struct TovanaQuestAPIBody {
    std::string subject;
    int grade = 0;
    std::string language;
    TOVANA_RECORD(TovanaQuestAPIBody, subject, grade, language)
};

struct TovanaSubmitSolutionAPIBody {
    std::string player_id, question_id, subtopic_id, topic_id, foundational_subtopic;
    int grade = 0;
    std::string language, subject;
    int subtopic_sequence = 0;
    std::string difficulty_level, mode;
    int attempts = 0;
    std::string sdk_version, session_id, category, platform;
    float answer_time = 0;
    int answer = 0;
    std::string game;
    int task_count = 0, question_sequence = 0;
    TOVANA_RECORD(TovanaSubmitSolutionAPIBody, player_id, question_id, subtopic_id, topic_id, foundational_subtopic,
                  grade, language, subject, subtopic_sequence, difficulty_level, mode, attempts, sdk_version,
                  session_id, category, platform, answer_time, answer, game, task_count, question_sequence)
};

struct TovanaPreschoolSubmitSolutionAPIBody {
    std::string subject, sub_subject, character, player_id, user_id, game_id, language;
    TOVANA_RECORD(TovanaPreschoolSubmitSolutionAPIBody, subject, sub_subject, character, player_id, user_id, game_id,
                  language)
};

struct TovanaSubtopicProgressAPIBody {
    std::string subject;
    int grade = 0;
    std::string language;
    TOVANA_RECORD(TovanaSubtopicProgressAPIBody, subject, grade, language)
};

struct TovanaTracingProgressionAPIBody {
    std::string subject, playerID;
    bool subscribed = false;
    TOVANA_RECORD(TovanaTracingProgressionAPIBody, subject, playerID, subscribed)
};

struct TovanaZaroRurAPIBody {
    std::string language;
    int grade = 0;
    std::string subject;
    TOVANA_RECORD(TovanaZaroRurAPIBody, language, grade, subject)
};

struct TovanaSelectedZarorurTopicAPIBody {
    std::string language;
    int grade = 0;
    std::string subject, operation;
    TOVANA_RECORD(TovanaSelectedZarorurTopicAPIBody, language, grade, subject, operation)
};

struct TovanaAssetAPIBody {
    std::string os_version, event_type;
    int grade = 0;
    std::string locale, subject;
    TOVANA_RECORD(TovanaAssetAPIBody, os_version, event_type, grade, locale, subject)
};

struct TovanaVideoContentAPIBody {
    int pid = 0;
    bool subscribed = false;
    TOVANA_RECORD(TovanaVideoContentAPIBody, pid, subscribed)
};

struct TovanaVideoConsumedAPIBody {
    int VideoID = 0, ScreenTime = 0, PlayerID = 0;
    TOVANA_RECORD(TovanaVideoConsumedAPIBody, VideoID, ScreenTime, PlayerID)
};

// Body of the question-batch fetch, filled by the question flow.
struct MathstemplateTempObj {
    std::string subject;
    int grade = 0;
    std::string language, player_id;
    TOVANA_RECORD(MathstemplateTempObj, subject, grade, language, player_id)
};
