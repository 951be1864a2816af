/*
 * Fills the language picker from the backend's flag list and keeps the busy overlay up meanwhile.
 * FetchData holds the overlay and sends the request; success leads to InstantiateGO, which makes
 * the entries and then has each one ask for its icon, while failure lets the overlay go.
 * iconLinkList works as the count of icons still awaited, and DisableWorkingScreen takes one off
 * per answer. cachedIcons keeps the entries, which ShowFlags and SaveBtn then switch on and off.
 */
#include "services/localisation/TovanaLangFlags.h"

#include "services/localisation/FlagIcon.h"
#include "services/localisation/ITovanaZaroRurUIManager.h"

#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"

using engine::Debug;

void TovanaLangFlags::Reflect(engine::Reflector<TovanaLangFlags>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("parentGO", &TovanaLangFlags::parentGO);
    r.Field("flagTemplate", &TovanaLangFlags::flagTemplate);
    r.Field("parentTransform", &TovanaLangFlags::parentTransform);
    r.RequireField("parentGO", &TovanaLangFlags::parentGO);
    r.RequireField("flagTemplate", &TovanaLangFlags::flagTemplate);
    r.RequireField("parentTransform", &TovanaLangFlags::parentTransform);
    r.Method("FetchData", &TovanaLangFlags::FetchData);
    r.Method("HandleParentObj", &TovanaLangFlags::HandleParentObj);
    r.Method("ShowFlags", &TovanaLangFlags::ShowFlags);
    r.Method("SaveBtn", &TovanaLangFlags::SaveBtn);
}

void TovanaLangFlags::Hold() {
    // With no current overlay this does nothing, and the fetch goes on all the same.
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) {
        overlay->SetFreezeScreen(true);
        overlay->ToggleWorkingScreen(true);
    }
}

void TovanaLangFlags::Release() {
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) {
        overlay->SetFreezeScreen(false);
        overlay->ToggleWorkingScreen(false);
    }
}

void TovanaLangFlags::FetchData() {
    if (!cachedIcons.empty()) return;
    Hold();
    StartNow();
}

void TovanaLangFlags::StartNow() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    ITovanaSetupController* controller = ITovanaSetupController::Instance();
    auto settings = controller ? controller->GetTovanaSettings() : nullptr;
    if (!facade || !controller || !settings) {
        Debug::LogWarning("TovanaLangFlags: no client to ask for the languages");
        // FetchData already holds the overlay, so giving up has to go through Onfail, which
        // releases it.
        Onfail("", 0);
        return;
    }
    // The answer may come after the picker is gone. The callbacks therefore keep a Ref, which then
    // yields null, instead of a bare `this`.
    engine::Ref<TovanaLangFlags> self(this);
    facade->GetAllFlagNList(
        settings->TovanaGameName, controller->GetCurrentPlatform(),
        [self](const std::string& response) {
            if (TovanaLangFlags* p = self.Get()) p->OnSUccess(response);
        },
        [self](const std::string& response, int code) {
            if (TovanaLangFlags* p = self.Get()) p->Onfail(response, code);
        });
}

// The response is only logged; the flags themselves are read from the facade in InstantiateGO.
void TovanaLangFlags::OnSUccess(const std::string& response) {
    Debug::Log("Call " + response);
    InstantiateGO();
}

void TovanaLangFlags::Onfail(const std::string&, int code) {
    Debug::LogWarning("TovanaLangFlags: the language list failed with " + std::to_string(code));
    iconLinkList.clear();
    Release();
}

void TovanaLangFlags::InstantiateGO() {
    // Each early return below has its own Release; on the full path that is left to the last icon
    // answered.
    Hold();
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    std::vector<int> ids;
    try {
        if (facade) ids = facade->GetAllFlagIDS();
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("TovanaLangFlags: no language list: ") + e.what());
    }
    iconLinkList.clear();
    // Entries from an earlier visit are just switched on again. No icon is asked for, so nothing
    // else would release the overlay.
    if (!cachedIcons.empty()) {
        for (auto& entry : cachedIcons)
            if (engine::GameObject* go = entry.Get()) go->SetActive(true);
        Release();
        return;
    }
    if (ids.empty()) {
        Release();
        return;
    }
    engine::GameObject* original = flagTemplate.Get();
    engine::Transform* parent = parentTransform.Get();
    if (!original || !parent) {
        Debug::LogWarning("TovanaLangFlags: no flag template or no place for the entries");
        Release();
        return;
    }
    // Every entry is queued before any icon is asked for, so an icon answered at once cannot release the
    // overlay while later entries are still to come.
    std::vector<FlagIcon*> made;
    // `ids` can only be filled by a facade that exists, so the loop uses `facade` without another
    // null check.
    for (int id : ids) {
        try {
            Id = id;
            Language = facade->GetFlagLangName(id);
            Code = facade->GetFlagLangCode(id);
            IsActive = facade->GetFlagIsActive(id);
            FlagUrl = facade->GetFlagURL(id);
            Version = facade->GetFlagVersion(id);
        } catch (const std::exception& e) {
            // A flag whose facts cannot be read is left out before anything is made for it; the
            // others still get their entries.
            Debug::LogWarning(std::string("TovanaLangFlags: flag ") + std::to_string(id) + ": " + e.what());
            continue;
        }
        engine::GameObject* entry = engine::Instantiate(original, parent);
        entry->SetName(Code);  // entries are told apart by their language
        entry->SetActive(true);
        FlagIcon* icon = entry->GetComponent<FlagIcon>();
        cachedIcons.emplace_back(entry);
        // An entry without a FlagIcon stays in cachedIcons but adds no awaited address, as no icon
        // would ever answer for it and the overlay would stay up.
        if (!icon) continue;
        icon->flagIconConstructor = FlagIconConstructor{Id, Language, Code, IsActive, FlagUrl, Version};
        icon->SetPicker(this);
        // Added even when the address is empty or repeated: the number of elements is what counts.
        iconLinkList.push_back(FlagUrl);
        made.push_back(icon);
    }
    if (iconLinkList.empty()) {
        Release();
        return;
    }
    // Asking for one icon may run code that destroys another; a Ref then yields null and that icon
    // is passed over.
    std::vector<engine::Ref<FlagIcon>> icons(made.begin(), made.end());
    for (auto& icon : icons)
        if (FlagIcon* i = icon.Get()) i->SetFlagNLang();
}

void TovanaLangFlags::DisableWorkingScreen() {
    // The front is removed whichever icon answered, so with three awaited icons the third call
    // releases the overlay. A call on an empty list removes nothing and releases again.
    if (!iconLinkList.empty()) iconLinkList.pop_front();
    if (iconLinkList.empty()) Release();
}

void TovanaLangFlags::HandleParentObj(bool value) {
    if (engine::GameObject* panel = parentGO.Get()) panel->SetActive(value);
}

void TovanaLangFlags::ShowFlags() {
    // With no entries the panel stays as it is, so an empty picker is not opened.
    if (cachedIcons.empty()) return;
    for (auto& entry : cachedIcons)
        if (engine::GameObject* go = entry.Get()) go->SetActive(true);
    HandleParentObj(true);
}

void TovanaLangFlags::SaveBtn() {
    for (auto& entry : cachedIcons) {
        engine::GameObject* go = entry.Get();
        if (!go) continue;
        go->SetActive(false);
        FlagIcon* icon = go->GetComponent<FlagIcon>();
        // If several entries were selected, the last one in backend order would set the
        // dashboard's flag.
        if (icon && icon->isSelected)
            if (ITovanaZaroRurUIManager* ui = ITovanaZaroRurUIManager::Instance())
                if (engine::Image* current = ui->currentFlag.Get()) current->SetSprite(icon->GetSprite());
    }
    HandleParentObj(false);
}
