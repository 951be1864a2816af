#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// The signed-in grown-up's account.
struct User40 {
    int Id = 0;
    std::string Email;
    int IdLimit = 0;
    int IdType = 0;
    std::string Language;
    std::string EmailVerification;  // empty when the address is not verified
    int TermsConfirmed = 0;
    std::string OnBoardingCollectionId;
    std::string ChurnCollectionId;
    std::string SDKVersion;
    DateTime CreateDate;
    std::string Locale;
    bool IsEmailUnsubscribed = false;
    std::string EmailAccessCode;  // a credential: never logged or shown
    TOVANA_RECORD(User40, Id, Email, IdLimit, IdType, Language, EmailVerification, TermsConfirmed,
                  OnBoardingCollectionId, ChurnCollectionId, SDKVersion, CreateDate, Locale, IsEmailUnsubscribed,
                  EmailAccessCode)
};

// One child profile.
struct Player40 {
    int Id = 0;
    std::string Nickname;
    int IdUser = 0;
    std::string Gender;   // "male", "female" or "unknown"
    int Grade = 0;
    std::string Subject;  // "math" or "preschool"
    std::string AvatarName;
    int AvatarIndex = 0;
    int Level = 0;
    int QuestionPerSession = 0;
    DateTime CreatedDate;
    std::string Language;
    TOVANA_RECORD(Player40, Id, Nickname, IdUser, Gender, Grade, Subject, AvatarName, AvatarIndex, Level,
                  QuestionPerSession, CreatedDate, Language)
};

// The account's profiles in the backend's order.
struct AllPlayers {
    std::vector<Player40> players;
    TOVANA_RECORD(AllPlayers, players)
};

// The player's current subtopic.
struct CurrentSubtopicID {
    std::string Subtopic;
    std::string topic;
    std::string subtopic_name;
    TOVANA_RECORD(CurrentSubtopicID, Subtopic, topic, subtopic_name)
};

// The server's confirmation text of a password reset.
struct ResetPasswordObj {
    std::string Message;
    TOVANA_RECORD(ResetPasswordObj, Message)
};
