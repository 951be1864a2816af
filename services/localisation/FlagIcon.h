#pragma once
#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

class TovanaLangFlags;

// The facts of one language the flag picker shows.
struct FlagIconConstructor {
    int Id = 0;
    std::string Language;  // the language's display name
    std::string Code;      // the language code ("da")
    bool IsActive = false;
    std::string FlagUrl;
    int Version = 0;       // the icon's version
};

// One entry of the flag picker: the language's downloaded flag and a tick on the chosen language.
class FlagIcon : public engine::MonoBehaviour {
public:
    bool isSelected = false;  // set by a touch (SetLang)
    FlagIconConstructor flagIconConstructor;
    engine::Ref<engine::Image> flagImage;
    engine::Ref<engine::Image> tickImage;
    std::shared_ptr<engine::Sprite> flagSprite;  // the icon, once it arrived

    static void Reflect(engine::Reflector<FlagIcon>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("isSelected", &FlagIcon::isSelected);
        r.Field("flagImage", &FlagIcon::flagImage);
        r.Field("tickImage", &FlagIcon::tickImage);
        r.Method("SetLang", &FlagIcon::SetLang);
        r.Method("SetFlagNLang", &FlagIcon::SetFlagNLang);
    }

    // Ticks the entry of the session's converted language, then queues the icon with the download handler
    // (no handler: handled as an icon that did not arrive).
    void SetFlagNLang();
    // The icon arrived (or not: null). Either way the picker is told one icon is done, so a missing icon
    // never holds the busy overlay. A picture becomes the entry's sprite, and for the converted language
    // also the dashboard's current flag.
    void LoadImage(std::shared_ptr<engine::Texture2D> picture);
    // Ticks and selects this entry; every other active entry in the loaded scenes loses both.
    void SetLang();
    std::shared_ptr<engine::Sprite> GetSprite() const { return flagSprite; }

    // The picker that made this entry; told of the icon when the dashboard names no picker.
    void SetPicker(TovanaLangFlags* picker);

private:
    void ShowTick(bool shown);
    engine::Ref<TovanaLangFlags> picker_;
};
