#include "services/RegisterServicesComponents.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/WebEngageAnalytics.h"
#include "services/localisation/DeviceLanguage.h"
#include "services/localisation/LocalisationHandler.h"
#include "services/localisation/LocaliseHyperText.h"
#include "services/localisation/LocaliseText.h"
#include "services/localisation/SpriteToLocalize.h"
#include "services/localisation/TextToLocalize.h"
#include "services/localisation/TovanaLocalisation.h"
#include "services/localisation/Underline.h"
#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaPopUp.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "engine/core/TypeRegistry.h"

void RegisterServicesComponents(engine::TypeRegistry& registry) {
    engine::RegisterEnumNames<DeviceLanguage>({{"EN_US", DeviceLanguage::EN_US}, {"EN_GB", DeviceLanguage::EN_GB},
                                               {"SV", DeviceLanguage::SV},       {"NB", DeviceLanguage::NB},
                                               {"DA", DeviceLanguage::DA},       {"ES", DeviceLanguage::ES},
                                               {"NL", DeviceLanguage::NL},       {"IT", DeviceLanguage::IT},
                                               {"FR", DeviceLanguage::FR},       {"ES_MX", DeviceLanguage::ES_MX},
                                               {"DE", DeviceLanguage::DE},       {"PT_BR", DeviceLanguage::PT_BR},
                                               {"EN_AU", DeviceLanguage::EN_AU}, {"UK_UA", DeviceLanguage::UK_UA},
                                               {"DEFAULT", DeviceLanguage::DEFAULT}});
    engine::RegisterEnumNames<WorkingScreenMsgEnum>(
        {{"SIMPLE", WorkingScreenMsgEnum::SIMPLE}, {"GENERIC", WorkingScreenMsgEnum::GENERIC}});
    registry.Add<LocalisationHandler>("LocalisationHandler");
    registry.Add<TovanaLocalisation>("TovanaLocalisation");
    registry.Add<LocaliseText>("LocaliseText");
    registry.Add<LocaliseHyperText>("LocaliseHyperText");
    registry.Add<Underline>("Underline");
    registry.Add<TextToLocalize>("TextToLocalize");
    registry.Add<SpriteToLocalize>("SpriteToLocalize");
    registry.Add<TovanaWorkingScreen>("TovanaWorkingScreen");
    registry.Add<TovanaPopUp>("TovanaPopUp");
    registry.Add<AnalyticsHandler>("AnalyticsHandler");
    registry.Add<WebEngageAnalytics>("WebEngageAnalytics");
    registry.Add<FirebaseAnalytics>("FirebaseAnalytics");
    // The account state reaches the monitoring wrappers through this seam.
    ITovanaObservabilityHandler::SetCurrent(&TovanaObservabilityHandler::Seam());
}

void ResetServicesStatics() {
    LocalisationHandler::ResetStatics();
    TovanaLocalisation::ResetStatics();
    TovanaWorkingScreen::ResetStatics();
    TovanaPopUp::ResetStatics();
    AnalyticsHandler::ResetStatics();
}
