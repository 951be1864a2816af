#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <deque>
#include <string>
#include <vector>

// The dashboard's language picker: one entry per language the backend offers, each with its downloaded
// flag and a tick on the current language, and a save that puts the chosen flag on the dashboard.
//
// The busy overlay is held (FreezeScreen) from FetchData until every icon queued by InstantiateGO has been
// answered, with or without a picture; a failed or empty flag list releases it at once. Entries are made
// once per picker and shown again on later visits without a request.
class TovanaLangFlags : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> parentGO;       // the picker panel
    engine::Ref<engine::GameObject> flagTemplate;   // one flag entry (a FlagIcon), copied once per flag
    engine::Ref<engine::Transform> parentTransform; // where entries are made
    std::vector<engine::Ref<engine::GameObject>> cachedIcons;  // the entries, in backend order
    // The fields of the flag being made.
    int Id = 0;
    std::string Language;
    std::string Code;
    bool IsActive = false;
    std::string FlagUrl;
    int Version = 0;
    std::deque<std::string> iconLinkList;  // icon addresses still awaited

    static void Reflect(engine::Reflector<TovanaLangFlags>& r);

    // No entries yet: holds and shows the overlay and asks for the flag list. Otherwise nothing.
    void FetchData();
    // The flag list request: the settings record's game name as game id, the controller's platform as mode.
    void StartNow();
    void OnSUccess(const std::string& response);
    // Releases the overlay.
    void Onfail(const std::string& response, int code);
    // Makes the entries (or shows the ones made before) and queues their icons.
    void InstantiateGO();
    // One awaited icon is done; the last one releases the overlay.
    void DisableWorkingScreen();
    void HandleParentObj(bool value);
    // With entries: shows each and the panel.
    void ShowFlags();
    // Hides the entries and the panel; the selected entry's flag goes on the dashboard's current flag.
    void SaveBtn();

private:
    void Hold();
    void Release();
};
