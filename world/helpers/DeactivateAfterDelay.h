#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"

// Deactivates its object m_Delay seconds (game time) after its first frame; once per life.
class DeactivateAfterDelay : public engine::MonoBehaviour {
public:
    float m_Delay = 0;

    static void Reflect(engine::Reflector<DeactivateAfterDelay>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Delay", &DeactivateAfterDelay::m_Delay);
    }

protected:
    void Start() override { StartCoroutine(Run()); }

private:
    engine::Sequence Run();
};
