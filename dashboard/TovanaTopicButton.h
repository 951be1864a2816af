#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// One topic row of the maths page: a tap unfolds it into the topic's subtopics (from the cached topic data)
// and folds it again.
class TovanaTopicButton : public engine::MonoBehaviour {
public:
    int sequenceNumber = 0;
    engine::Ref<engine::Text> topicNameText;
    engine::Ref<engine::Button> topicButton;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> topicButtonObjectContent;
    engine::Ref<engine::Image> BgImage;
    std::string topicName;
    bool AlreadyOpen = false;
    engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
    engine::Ref<engine::GameObject> subtopicTemplate;

    static void Reflect(engine::Reflector<TovanaTopicButton>& r);

    void SetData(const std::string& name, int sequence, engine::Transform* rowTransform);
    void OnTap();

protected:
    void Awake() override;

private:
    engine::Sequence Fold();
};
