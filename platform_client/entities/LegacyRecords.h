#pragma once
#include "platform_client/entities/Gender.h"
#include "platform_client/entities/Subject.h"
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// Tutorials a legacy player has already seen.
struct TutorialIds {
    enum class TutorialId {
        None = 0, BirdsEyeLevelOne = 1, BirdsEyePicture = 2, BirdsEyeHybrid = 3, BirdsEyeTurns = 4,
        BirdsEyeIndex = 5, BirdsEyeText = 6, DeleteButton = 7, TurnsHybrid = 8, SelectInConsole = 9
    };
};

struct QuestionStyle {
    enum class QuestionStyleType { Standalone = 0, Integrated = 1, Picture = 2, Birdseye = 3, Gridbuttons = 4, Colorgrid = 5 };
};

// Base of the older local records; only derived records are made.
struct ADbObject {
    std::string id;
};

// Child profile of the older profile calls.
struct Player : ADbObject {
    std::string subtopicId;
    int avatarIndex = 0;
    std::string avatarName;
    std::string UserId;
    std::string Nickname;
    int Grade = 0;
    int Level = 0;
    ::Gender::GenderType Gender = ::Gender::GenderType::Unknown;
    ::Subject::SubjectType Subject = ::Subject::SubjectType::Math;
    int sequenceOfCurrentSubtopic = 0;
    std::string currentSubtopicID;
    std::string playerDeviceLang;
    std::vector<::TutorialIds::TutorialId> TutorialIds;
    TOVANA_RECORD(Player, id, subtopicId, avatarIndex, avatarName, UserId, Nickname, Grade, Level, Gender, Subject,
                  sequenceOfCurrentSubtopic, currentSubtopicID, playerDeviceLang, TutorialIds)
};

// Account of the older account calls.
struct User : ADbObject {
    enum class RegistrationStatus { Registered = 0, SkippedRegistration = 1 };
    std::string Email;
    std::string Password;  // a secret: never logged
    std::string Language;
    RegistrationStatus anonymous = RegistrationStatus::Registered;
    TOVANA_RECORD(User, id, Email, Password, Language, anonymous)
};

struct SubquestionItem {
    int sqnum = 0;
    int sqtype = 0;
    int answer = 0;
    std::string sqtext;
    std::string sqAt;
    std::vector<std::string> options;
    TOVANA_RECORD(SubquestionItem, sqnum, sqtype, answer, sqtext, sqAt, options)
};

struct QuestionVar {
    std::string varType;
    int num = 0;
    TOVANA_RECORD(QuestionVar, varType, num)
};

// Question of the older local question selection.
struct Question : ADbObject {
    std::string operation;
    int sublevel = 0;
    std::string subtopicId;
    std::string text;
    std::string mathRep;
    std::vector<int> answer;
    std::vector<std::string> options;
    std::string tag;
    std::vector<SubquestionItem> sqList;
    std::vector<QuestionVar> vars;
    std::string VHName;
    TextMap<std::string> varVals;
    std::string inputMethod;
    std::string audio;
    std::vector<std::string> categoryIdQuestion;
    std::vector<std::string> categoryIdVh;
    std::string qText;
    TOVANA_RECORD(Question, id, operation, sublevel, subtopicId, text, mathRep, answer, options, tag, sqList, vars,
                  VHName, varVals, inputMethod, audio, categoryIdQuestion, categoryIdVh, qText)
};

struct SubtopicName {
    std::string localisedName;
    std::string englishName;
    TOVANA_RECORD(SubtopicName, localisedName, englishName)
};

struct Subtopic : ADbObject {
    SubtopicName operation;
    SubtopicName subtopic;
    QuestionStyle::QuestionStyleType questionStyle = QuestionStyle::QuestionStyleType::Standalone;
    TOVANA_RECORD(Subtopic, id, operation, subtopic, questionStyle)
};

// An entry of the stored subtopic-id file.
struct Subtopic_ID : ADbObject {
    std::string subtopic_id;
    std::string name;
    std::string sequence;
    TOVANA_RECORD(Subtopic_ID, id, subtopic_id, name, sequence)
};

// The body of the older player update; its field names are the request's keys.
struct UpdatePlayerDTO {
    std::string username;
    std::string userId;
    std::string playerId;
    int avatarIndex = 0;
    std::string avatarName;
    std::string SDKVersion;
    std::string gender;
    int grade = 0;
    std::string language;
    std::string subject;
    std::string mobileVersion;
    std::string deviceId;
    std::string token;
    std::string defaultSubtopicId;
    std::string game;
    std::string timeZone;
    std::string deviceModel;
    TOVANA_RECORD(UpdatePlayerDTO, username, userId, playerId, avatarIndex, avatarName, SDKVersion, gender, grade,
                  language, subject, mobileVersion, deviceId, token, defaultSubtopicId, game, timeZone, deviceModel)
};

// The body of the older password-reset e-mail.
struct ResetPasswordDTO {
    std::string email;
    std::string language;
    TOVANA_RECORD(ResetPasswordDTO, email, language)
};
