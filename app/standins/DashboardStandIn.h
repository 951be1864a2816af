#pragma once
#include "services/localisation/ITovanaZaroRurUIManager.h"
#include "services/localisation/ITovanaZarorur.h"
#include "services/localisation/TovanaLangFlags.h"

#include "engine/core/MonoBehaviour.h"

// The learning dashboard until it exists: its language picker and the image of the current flag, on the
// main menu.
class DashboardStandIn : public engine::MonoBehaviour, public ITovanaZarorur, public ITovanaZaroRurUIManager {
public:
    static void Reflect(engine::Reflector<DashboardStandIn>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("langFlags", &DashboardStandIn::langFlags);
        r.Field("currentFlag", &DashboardStandIn::currentFlag);
    }

protected:
    void Awake() override {
        ITovanaZarorur::SetInstance(this);
        ITovanaZaroRurUIManager::SetInstance(this);
    }
};
