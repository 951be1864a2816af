#pragma once
#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"

#include <memory>
#include <string>
#include <vector>

// Hands per-language sprites to a component named "LocalizedSprite" ("AddLanguage" with each language,
// then "Translate"); as above, its absence is logged.
class SpriteToLocalize : public engine::MonoBehaviour {
public:
    std::vector<std::string> m_Languages;
    std::vector<std::shared_ptr<engine::Sprite>> m_Sprites;
    static void Reflect(engine::Reflector<SpriteToLocalize>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Languages", &SpriteToLocalize::m_Languages);
        r.Field("m_Sprites", &SpriteToLocalize::m_Sprites);
    }
    void OnRecieveLanguage(const std::string&) {}

protected:
    void Start() override;
};
