#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

struct QuestionProgressionItem {
    std::string subtopic_id;
    std::string name;
    int level = 0;
    int grade = 0;
    std::string subject;
    int sequence = 0;  // position in the progression
    std::string language;
    TOVANA_RECORD(QuestionProgressionItem, subtopic_id, name, level, grade, subject, sequence, language)
};

struct QuestionProgressionList {
    std::vector<QuestionProgressionItem> questionprogressionlist;
    TOVANA_RECORD(QuestionProgressionList, questionprogressionlist)
};

// Play record of one traced character.
struct Played {
    int count = 0;
    std::string mainAudioClip;
    std::string phoneticClip;
    std::string letterObjClip;
    std::string imageName;
    std::string objectName;
    TOVANA_RECORD(Played, count, mainAudioClip, phoneticClip, letterObjClip, imageName, objectName)
};

// Tracing progress of one sub-subject ("ABC", "123").
struct TracingProgressionObject {
    std::string Subject;
    std::string SubSubject;
    std::string LastSubmitted;
    TextMap<::Played> Played;  // character -> record, in the backend's order
    TOVANA_RECORD(TracingProgressionObject, Subject, SubSubject, LastSubmitted, Played)
};
