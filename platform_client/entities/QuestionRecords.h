#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// Question text template of the subtopic question service.
struct Template40 {
    JsonAny vhNum;
    std::string text;
    std::string tag;
    std::string id;
    std::string audio;
    TOVANA_RECORD(Template40, vhNum, text, tag, id, audio)
};

// One question of the subtopic question service.
struct QList {
    std::string subtopicId;
    std::vector<std::string> options;
    std::string topic;
    std::string inputMethod;
    int id = 0;
    std::vector<std::string> categoryIdQuestion;
    std::string templateid;
    std::vector<int> answer;
    std::string mathRep;
    std::vector<std::string> categoryIdVh;
    std::string qtext;
    JsonAny varVals;
    TOVANA_RECORD(QList, subtopicId, options, topic, inputMethod, id, categoryIdQuestion, templateid, answer, mathRep,
                  categoryIdVh, qtext, varVals)
};

struct Operation40 {
    int stOrder = 0;
    std::string name;
    TOVANA_RECORD(Operation40, stOrder, name)
};

struct Subtopic40 {
    int stOrder = 0;
    std::string name;
    TOVANA_RECORD(Subtopic40, stOrder, name)
};

// The questions of one subtopic.
struct Question40 {
    std::vector<Template40> templates;
    int level = 0;
    std::string questionStyle;
    std::vector<QList> qList;
    bool tutorial = false;
    Operation40 operation;
    Subtopic40 subtopic;
    TOVANA_RECORD(Question40, templates, level, questionStyle, qList, tutorial, operation, subtopic)
};

struct QuestionData {
    std::string Text1;
    std::string Text2;
    TOVANA_RECORD(QuestionData, Text1, Text2)
};

struct OptionJsonData {
    std::string Text1;
    std::string Text2;
    std::string ColorCode;
    bool IsTrue = false;
    int index = 0;
    TOVANA_RECORD(OptionJsonData, Text1, Text2, ColorCode, IsTrue, index)
};

struct MatchingData {
    std::string Text1;
    std::string Text2;
    std::string ColorCode;
    bool IsTrue = false;
    int index = 0;
    TOVANA_RECORD(MatchingData, Text1, Text2, ColorCode, IsTrue, index)
};

// One question of the maths-template question service.
struct QuestionDataJson {
    std::string QuestionID;
    int QuestionSequence = 0;
    std::string DifficultyLevel;
    std::string TemplateType;
    std::string TemplateSubType;
    std::string SdkTemplateIndentifier;
    std::string SdkSubTemplateIndentifier;
    bool IsTutorial = false;
    std::string TutorialURL;
    std::string BubbleQuestionText;
    bool IsSoundButton = false;
    std::string QuestionSound;
    std::string Mascot;
    bool IsButtonImageVisible = false;
    std::vector<::QuestionData> QuestionData;
    std::vector<OptionJsonData> OptionData;
    std::vector<::MatchingData> MatchingData;
    std::string CorrectAnswer;
    TOVANA_RECORD(QuestionDataJson, QuestionID, QuestionSequence, DifficultyLevel, TemplateType, TemplateSubType,
                  SdkTemplateIndentifier, SdkSubTemplateIndentifier, IsTutorial, TutorialURL, BubbleQuestionText,
                  IsSoundButton, QuestionSound, Mascot, IsButtonImageVisible, QuestionData, OptionData, MatchingData,
                  CorrectAnswer)
};

// One batch of questions with its topic and subtopic.
struct QuestiondataObject {
    std::vector<QuestionDataJson> Question;  // in the order to ask them
    std::string Topic;
    std::string TopicID;
    std::string SubTopicID;
    std::string SubTopicName;
    int SubTopicSequence = 0;
    std::string FoundationalSubtopic;
    int TaskCount = 0;
    std::string Language;
    int Grade = 0;
    std::string Subject;
    TOVANA_RECORD(QuestiondataObject, Question, Topic, TopicID, SubTopicID, SubTopicName, SubTopicSequence,
                  FoundationalSubtopic, TaskCount, Language, Grade, Subject)
};
