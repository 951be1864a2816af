#pragma once

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// Gives its sprite renderer its own material with "_ColorUnder" = m_Color.
class CreateMaterialInstance : public engine::MonoBehaviour {
public:
    engine::Color m_Color = engine::Color::white();

    static void Reflect(engine::Reflector<CreateMaterialInstance>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Color", &CreateMaterialInstance::m_Color);
    }

protected:
    void Start() override;
};
