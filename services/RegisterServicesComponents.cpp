#include "services/RegisterServicesComponents.h"

#include "services/localisation/DeviceLanguage.h"
#include "services/localisation/LocalisationHandler.h"
#include "services/localisation/LocaliseText.h"
#include "services/localisation/TovanaLocalisation.h"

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
    registry.Add<LocalisationHandler>("LocalisationHandler");
    registry.Add<TovanaLocalisation>("TovanaLocalisation");
    registry.Add<LocaliseText>("LocaliseText");
}

void ResetServicesStatics() {
    LocalisationHandler::ResetStatics();
    TovanaLocalisation::ResetStatics();
}
