#include "services/localisation/SpriteToLocalize.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <stdexcept>

using namespace engine;

void SpriteToLocalize::Start() {
    try {
        if (!GetGameObject()->AddComponent("LocalizedSprite")) throw std::runtime_error("LocalizedSprite cannot be added");
        // A by-name message carries one value: the language; the receiver pairs it with m_Sprites by position.
        for (size_t i = 0; i < m_Languages.size() && i < m_Sprites.size(); ++i)
            GetGameObject()->SendMessage("AddLanguage", Value(m_Languages[i]));
        GetGameObject()->SendMessage("Translate");
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}
