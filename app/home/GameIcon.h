#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One cell of the recommended-games grid: icon, name and description; a tap opens the game's store link
// behind the grown-ups' gate.
class GameIcon : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Image> iconImage;
    std::string gameUrl;
    std::string gameName;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> DescriptionText;

    static void Reflect(engine::Reflector<GameIcon>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("getButton", &GameIcon::getButton);
        r.Field("iconImage", &GameIcon::iconImage);
        r.Field("gameUrl", &GameIcon::gameUrl);
        r.Field("gameName", &GameIcon::gameName);
        r.Field("nameText", &GameIcon::nameText);
        r.Field("DescriptionText", &GameIcon::DescriptionText);
        r.Method("OpenGameLink", &GameIcon::OpenGameLink);
    }

    // Shows and sets the description when the text is not empty; else leaves it as it is.
    void SetGameIconDescriptionText(const std::string& descriptionText);
    void OpenGameLink();

protected:
    void Start() override;
};
