#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

// One text of the grown-ups' area filled with a remote text (the key itself when none exists).
class TovanaGrownUPDynamicText : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> dynamicText;

    static void Reflect(engine::Reflector<TovanaGrownUPDynamicText>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("dynamicText", &TovanaGrownUPDynamicText::dynamicText);
        r.Method("UpdateText", &TovanaGrownUPDynamicText::UpdateText);
    }
    void UpdateText(const std::string& key);
};
