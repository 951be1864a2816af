#pragma once
#include "app/seams/IMascots.h"

#include "engine/core/MonoBehaviour.h"

// The home screen's mascot until the mascots exist: it keeps what it was asked (mascot, state, shown,
// touchable) and plays nothing. On the scene object "Mascots".
class MascotsStandIn : public engine::MonoBehaviour, public IMascots {
public:
    int mascot = 2;
    std::string state;
    bool homeMascotShown = false;
    bool raycastEnabled = true;

    static void Reflect(engine::Reflector<MascotsStandIn>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("mascot", &MascotsStandIn::mascot);
        r.Field("state", &MascotsStandIn::state);
        r.Field("homeMascotShown", &MascotsStandIn::homeMascotShown);
        r.Field("raycastEnabled", &MascotsStandIn::raycastEnabled);
    }

    void SetMascot(int m) override { mascot = m; }
    void SetState(const std::string& s) override { state = s; }
    void EnableMascotHomeScreen() override { homeMascotShown = true; }
    void DisableMascotHomeScreen() override { homeMascotShown = false; }
    void EnableRaycast(bool enabled) override { raycastEnabled = enabled; }
    std::string GetTitleName() override;

protected:
    void Awake() override { IMascots::SetCurrent(this); }
    void OnDestroy() override {
        if (IMascots::Current() == this) IMascots::SetCurrent(nullptr);
    }
};
