#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// A subtopic button that records the grown-up's choice as the dashboard's saved subtopic id.
class TovanaSelectSubtopicButton : public engine::MonoBehaviour {
public:
    int levelNumber = 0;
    std::string topicName;
    int subtopicNo = 0;  // counted from 1
    std::string subtopicID;
    engine::Ref<engine::Button> subtopicButton;
    engine::Ref<engine::Image> image;  // the highlight
    engine::Ref<engine::Text> subtopicNameText;

    static void Reflect(engine::Reflector<TovanaSelectSubtopicButton>& r);

    void SetData(const std::string& topic, int level, int number, const std::string& subtopicName);
    void SaveSubtopicClickListener();

protected:
    void Awake() override;
};
