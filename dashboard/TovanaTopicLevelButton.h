/*
 * Holds one subtopic entry: Awake attaches the tap handler, and SetData stores the name and shows
 * it in the label.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// One subtopic entry inside an unfolded topic row; its tap does nothing.
class TovanaTopicLevelButton : public engine::MonoBehaviour {
public:
    int levelNumber = 0;
    // Not registered in Reflect; SetData is what fills it.
    std::string topicName;
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<engine::Button> levelButton;
    engine::Ref<engine::Image> selectedImage, deSelectedImage;
    engine::Ref<engine::GameObject> subtopicNameTemplate;

    static void Reflect(engine::Reflector<TovanaTopicLevelButton>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("levelNumber", &TovanaTopicLevelButton::levelNumber);
        r.Field("levelNameText", &TovanaTopicLevelButton::levelNameText);
        r.Field("levelButton", &TovanaTopicLevelButton::levelButton);
        r.Field("selectedImage", &TovanaTopicLevelButton::selectedImage);
        r.Field("deSelectedImage", &TovanaTopicLevelButton::deSelectedImage);
        r.Field("subtopicNameTemplate", &TovanaTopicLevelButton::subtopicNameTemplate);
        // The string is the name reflection knows the handler by, so renaming the C++ method alone
        // does not change it.
        r.Method("OnTopicLevelClickListener", &TovanaTopicLevelButton::OnTopicLevelClickListener);
    }
    // The name is stored even when no label is wired; just the text update is skipped then.
    void SetData(const std::string& name) {
        topicName = name;
        if (engine::Text* t = levelNameText.Get()) t->SetText(name);
    }
    void OnTopicLevelClickListener() {}

protected:
    void Awake() override {
        // An entry without a wired button gets no listener and still shows its name.
        if (engine::Button* b = levelButton.Get()) b->GetOnClick().AddListener(this, &TovanaTopicLevelButton::OnTopicLevelClickListener);
    }
};
