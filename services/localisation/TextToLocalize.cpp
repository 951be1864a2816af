/*
 * Adds the "LocalizedText" component, then puts the key into the object's Text before sending
 * "ReTranslate"; if the component cannot be added, the text is left untouched.
 */
#include "services/localisation/TextToLocalize.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <stdexcept>

using namespace engine;

void TextToLocalize::Start() {
    try {
        if (!GetGameObject()->AddComponent("LocalizedText")) throw std::runtime_error("LocalizedText cannot be added");
        if (Text* t = GetGameObject()->GetComponent<Text>()) t->SetText(m_Key);
        GetGameObject()->SendMessage("ReTranslate");
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}
