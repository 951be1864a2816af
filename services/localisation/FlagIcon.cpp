/*
 * Draws one entry of a language picker: its flag picture and the tick on the current language.
 * SetFlagNLang sets the tick and requests the picture, which arrives in LoadImage, possibly after
 * the icon is gone. LoadImage also ends the picker's working screen and updates the shared current
 * flag. SetLang moves the selection to this icon across the loaded scenes.
 */
#include "services/localisation/FlagIcon.h"

#include "services/downloads/TovanaDownloadHandler.h"
#include "services/localisation/ITovanaZaroRurUIManager.h"
#include "services/localisation/ITovanaZarorur.h"
#include "services/localisation/TovanaLangFlags.h"

#include "platform_client/account/SdkGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

std::string ConvertedLanguage() {
    SdkGameManager* account = SdkGameManager::Instance.Get();
    return account ? account->ConvertedLang() : std::string();
}

}  // namespace

void FlagIcon::SetPicker(TovanaLangFlags* picker) { picker_ = engine::Ref<TovanaLangFlags>(picker); }

void FlagIcon::ShowTick(bool shown) {
    if (engine::Image* tick = tickImage.Get()) tick->GetGameObject()->SetActive(shown);
}

void FlagIcon::SetFlagNLang() {
    // Ticks by the account's language and leaves isSelected alone; SetLang sets both.
    ShowTick(flagIconConstructor.Code == ConvertedLanguage());
    TovanaDownloadHandler* handler = TovanaDownloadHandler::instance.Get();
    if (!handler) {
        // No picture can come without a handler, but the call still ends the picker's working
        // screen.
        LoadImage(nullptr);
        return;
    }
    engine::Ref<FlagIcon> self(this);
    handler->LoadImage(flagIconConstructor.FlagUrl, flagIconConstructor.Version,
                       [self](std::shared_ptr<engine::Texture2D> picture) {
                           if (FlagIcon* icon = self.Get()) icon->LoadImage(std::move(picture));
                       });
}

void FlagIcon::LoadImage(std::shared_ptr<engine::Texture2D> picture) {
    TovanaLangFlags* picker = nullptr;
    if (ITovanaZarorur* dashboard = ITovanaZarorur::Instance()) picker = dashboard->langFlags.Get();
    // The picker given to SetPicker is the fallback when there is no dashboard or it has none.
    if (!picker) picker = picker_.Get();
    if (picker) picker->DisableWorkingScreen();
    // A missing picture keeps the earlier sprite; the working screen has already been ended above.
    if (!picture) return;

    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = picture->name;
    sprite->size = engine::Vector2{float(picture->width), float(picture->height)};
    sprite->pivot = engine::Vector2{0.5f, 0.5f};
    // Moved last, because picture is null afterwards and its name and size are read above.
    sprite->texture = std::move(picture);
    flagSprite = sprite;
    if (engine::Image* image = flagImage.Get()) image->SetSprite(sprite);
    // Compared on arrival, so a language changed during the download is taken into account.
    if (flagIconConstructor.Code == ConvertedLanguage())
        if (ITovanaZaroRurUIManager* ui = ITovanaZaroRurUIManager::Instance())
            if (engine::Image* current = ui->currentFlag.Get()) current->SetSprite(sprite);
}

// Clears every other icon first, leaving one selected; the account's language is not changed here.
void FlagIcon::SetLang() {
    for (engine::Scene scene : engine::SceneManager::GetLoadedScenes())
        for (engine::GameObject* root : scene.GetRootGameObjects())
            for (FlagIcon* icon : root->GetComponentsInChildren<FlagIcon>())
                if (icon != this) {
                    icon->ShowTick(false);
                    icon->isSelected = false;
                }
    ShowTick(true);
    isSelected = true;
}
