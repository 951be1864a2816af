#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The age text of the wheel; its enable hook does nothing.
class SetDefaultSelectedAge : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> m_Text;
    static void Reflect(engine::Reflector<SetDefaultSelectedAge>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Text", &SetDefaultSelectedAge::m_Text);
    }

protected:
    void OnEnable() override {}
};
