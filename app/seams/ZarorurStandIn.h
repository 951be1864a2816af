#pragma once
#include "app/seams/IZarorur.h"

#include "engine/core/MonoBehaviour.h"

// The learning dashboard until it exists: a grown-ups' panel that lists the account's profiles (a tap
// makes that profile current and goes home) and goes back home; its question panel requests go to the
// root controller.
class ZarorurStandIn : public engine::MonoBehaviour, public IZarorur {
public:
    engine::Ref<engine::GameObject> panel;  // the grown-ups' panel, hidden until shown
    engine::Ref<engine::GameObject> homeGamesPanel;
    engine::Ref<engine::GameObject> kidsContent;
    engine::Ref<engine::GameObject> kidsScreenParentButton;
    bool allowEditPlayer = true;

    static void Reflect(engine::Reflector<ZarorurStandIn>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("panel", &ZarorurStandIn::panel);
        r.Field("homeGamesPanel", &ZarorurStandIn::homeGamesPanel);
        r.Field("KidsContent", &ZarorurStandIn::kidsContent);
        r.Field("KidsScreenParentButton", &ZarorurStandIn::kidsScreenParentButton);
        r.Field("allowEditPlayer", &ZarorurStandIn::allowEditPlayer);
        r.Method("PickProfile", &ZarorurStandIn::PickProfile);
        r.Method("Close", &ZarorurStandIn::Close);
    }

    void ShowZarorurPanel() override;
    void ShowLoadScreenForZarorur() override;
    void LoadQuestionOnHomeScreen() override;
    void DisableAllowEditPlayer() override { allowEditPlayer = false; }
    engine::GameObject* HomeGamesPanel() override { return homeGamesPanel.Get(); }
    engine::GameObject* KidsContent() override { return kidsContent.Get(); }
    engine::GameObject* KidsScreenParentButton() override { return kidsScreenParentButton.Get(); }

    // Makes the profile at `index` of the cached list current ("CurrentPlayerID"), then Close; an index
    // outside the list changes nothing but closing.
    void PickProfile(int index);
    // Hides the panel and returns to the home screen (its return from the grown-ups' area).
    void Close();

protected:
    void Awake() override { IZarorur::SetCurrent(this); }
    void OnDestroy() override {
        if (IZarorur::Current() == this) IZarorur::SetCurrent(nullptr);
    }
};
