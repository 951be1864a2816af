#pragma once
#include "engine/core/MonoBehaviour.h"

#include <string>

// Hands a key to a localisation component named "LocalizedText" ("ReTranslate"); no such component is
// part of this app, so the failure to add it is logged.
class TextToLocalize : public engine::MonoBehaviour {
public:
    std::string m_Key;
    static void Reflect(engine::Reflector<TextToLocalize>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Key", &TextToLocalize::m_Key);
    }

protected:
    void Start() override;
};
