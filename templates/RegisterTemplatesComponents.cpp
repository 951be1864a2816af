#include "templates/RegisterTemplatesComponents.h"

#include "templates/contract/TemplateRegistry.h"
#include "templates/contract/TemplateType.h"
#include "templates/contract/UnsupportedTemplate.h"
#include "templates/tap/ButtonMechanismPanel.h"

#include "engine/core/TypeRegistry.h"

void RegisterTemplatesComponents(engine::TypeRegistry& r) {
    engine::RegisterEnumNames<TemplateType>({{"Type1", TemplateType::Type1},
                                             {"Type2", TemplateType::Type2},
                                             {"Type3", TemplateType::Type3},
                                             {"Type4", TemplateType::Type4},
                                             {"Type5", TemplateType::Type5}});
    r.Add<UnsupportedTemplate>("UnsupportedTemplate");
    r.Add<ButtonMechanismPanel>("ButtonMechanismPanel");
    TemplateRegistry::Install();
}
