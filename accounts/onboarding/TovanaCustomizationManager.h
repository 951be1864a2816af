/*
 * Holds a list of object references and registers it with the reflector under its field name,
 * adding no behaviour of its own to the component.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

// The list of the customisation templates.
class TovanaCustomizationManager : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> customizationTemplates;
    static void Reflect(engine::Reflector<TovanaCustomizationManager>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("customizationTemplates", &TovanaCustomizationManager::customizationTemplates);
    }
};
