#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// The game's configuration; a switch is on only when it equals 1.
struct TovanaGlobalConfig {
    int CompulsoryFrequency = 0;
    int NumConsWrongAns = 0;
    int PlayerCount = 0;
    int ReviveFrequency = 0;
    int Timer = 0;
    int DefaultPlayerCreate = 0;
    int Clevertap = 0;
    int iosAttributionEnable = 0;
    int FirebaseDynamicLinkApiEnable = 0;
    std::string TracingURL;
    TOVANA_RECORD(TovanaGlobalConfig, CompulsoryFrequency, NumConsWrongAns, PlayerCount, ReviveFrequency, Timer,
                  DefaultPlayerCreate, Clevertap, iosAttributionEnable, FirebaseDynamicLinkApiEnable, TracingURL)
};

struct ForcedUpdateObj {
    bool forceUpdate = false;
    bool showWarning = false;
    TOVANA_RECORD(ForcedUpdateObj, forceUpdate, showWarning)
};

// The platform language code converted from the device locale.
struct CurrentLanguage {
    std::string language;
    TOVANA_RECORD(CurrentLanguage, language)
};

struct SplashVideoObject {
    int ID = 0;
    std::string VideoURL;
    std::string Language;
    int GameID = 0;
    int Version = 0;
    TOVANA_RECORD(SplashVideoObject, ID, VideoURL, Language, GameID, Version)
};

struct LanguageFlag {
    int ID = 0;
    std::string Code;
    std::string Language;
    int Default = 0;
    int IsActive = 0;  // 1 when the language is offered
    std::string flagURL;
    std::string VideoUrl;
    int Version = 0;
    TOVANA_RECORD(LanguageFlag, ID, Code, Language, Default, IsActive, flagURL, VideoUrl, Version)
};

struct AgeList {
    std::vector<std::string> age;
    TOVANA_RECORD(AgeList, age)
};

struct GradeObject {
    int Id = 0;
    int Grade = 0;
    std::string Language;
    std::string LocalisedText;
    std::string AgeText;
    bool Default = false;
    TOVANA_RECORD(GradeObject, Id, Grade, Language, LocalisedText, AgeText, Default)
};

struct SubjectObject {
    int Id = 0;
    std::string SubjectName;
    std::string SubjectImageUrl;
    std::string Language;
    std::string Identifier;  // "math" or "preschool"
    std::vector<std::string> SubSubjectList;
    TOVANA_RECORD(SubjectObject, Id, SubjectName, SubjectImageUrl, Language, Identifier, SubSubjectList)
};

struct PlayerInterestData {
    int Id = 0;
    std::string Name;
    std::string PictureUrl;
    std::string NameJson;
    int IsActive = 0;
    std::string DisplayName;
    std::string Language;
    int InterestID = 0;
    bool DefaultInterest = false;
    TOVANA_RECORD(PlayerInterestData, Id, Name, PictureUrl, NameJson, IsActive, DisplayName, Language, InterestID,
                  DefaultInterest)
};

// The two values and the wording of the parental gate's challenge.
struct ParentalGateway {
    int X = 0;
    int Y = 0;
    std::string text;
    TOVANA_RECORD(ParentalGateway, X, Y, text)
};
