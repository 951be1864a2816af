#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// A leaf of the maths topic tree.
struct ZarorurTopicData {
    std::string subtopic_id;
    std::string subtopic_name;
    TOVANA_RECORD(ZarorurTopicData, subtopic_id, subtopic_name)
};

// The subtopic the backend chose.
struct SelectedZarorurTopic {
    std::string subtopic_id;
    std::string subtopic_name;
    TOVANA_RECORD(SelectedZarorurTopic, subtopic_id, subtopic_name)
};

// One topic of the maths-lab answer.
struct Data {
    std::string topic;
    std::string language;
    int grade = 0;
    int sequence = 0;
    std::string subject;
    TextMap<std::string> subtopic;  // subtopic id -> name, in the backend's order
    TOVANA_RECORD(Data, topic, language, grade, sequence, subject, subtopic)
};

struct ZarorurDTO {
    std::vector<::Data> data;
    TOVANA_RECORD(ZarorurDTO, data)
};

#define TOVANA_TOPIC_KIND_(Name)                               \
    struct Name : ZarorurTopicData {                           \
        TOVANA_RECORD(Name, subtopic_id, subtopic_name)        \
    };
TOVANA_TOPIC_KIND_(AdditionTopic)
TOVANA_TOPIC_KIND_(DivisionTopic)
TOVANA_TOPIC_KIND_(FractionTopic)
TOVANA_TOPIC_KIND_(GeometryTopic)
TOVANA_TOPIC_KIND_(MixedOperationTopic)
TOVANA_TOPIC_KIND_(MultiplicationTopic)
TOVANA_TOPIC_KIND_(NumberSenseTopic)
TOVANA_TOPIC_KIND_(SubtractionTopic)
#undef TOVANA_TOPIC_KIND_

// The older operation-keyed form of the topics; no answer fills it.
struct ZarorurData {
    std::vector<AdditionTopic> Addition;
    std::vector<DivisionTopic> Division;
    std::vector<FractionTopic> Fractions;
    std::vector<GeometryTopic> Geometry;
    std::vector<MixedOperationTopic> Mixed_Operations;
    std::vector<MultiplicationTopic> Multiplication;
    std::vector<NumberSenseTopic> Number_sense;
    std::vector<SubtractionTopic> Subtraction;
    int noOfTopics = 0;
    TOVANA_RECORD(ZarorurData, Addition, Division, Fractions, Geometry, Mixed_Operations, Multiplication,
                  Number_sense, Subtraction, noOfTopics)
};
