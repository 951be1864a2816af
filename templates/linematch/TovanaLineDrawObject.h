#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

// One item of the line-match template: its texts and the index its lines are judged by.
class TovanaLineDrawObject : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> displayText, overlayText;
    std::string textString;
    std::string indexValue;
    engine::Ref<engine::GameObject> particleFX;     // shown on a target that took its right line
    engine::Ref<engine::GameObject> questionBlock;  // the visible block, pulsed on a right or wrong line

    static void Reflect(engine::Reflector<TovanaLineDrawObject>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("displayText", &TovanaLineDrawObject::displayText);
        r.Field("overlayText", &TovanaLineDrawObject::overlayText);
        r.Field("particleFX", &TovanaLineDrawObject::particleFX);
        r.Field("questionBlock", &TovanaLineDrawObject::questionBlock);
    }

    void SetTextString(const std::string& str, const std::string& overlayStr) {
        textString = str;
        if (engine::Text* t = displayText.Get()) t->SetText(str);
        if (engine::Text* t = overlayText.Get()) t->SetText(overlayStr);
    }
    void SetIndexValue(const std::string& str) { indexValue = str; }
    const std::string& GetIndexValue() const { return indexValue; }
};
