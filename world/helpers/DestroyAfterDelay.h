#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"

// Destroys its object m_Delay seconds (game time) after its first frame.
class DestroyAfterDelay : public engine::MonoBehaviour {
public:
    float m_Delay = 1;

    static void Reflect(engine::Reflector<DestroyAfterDelay>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Delay", &DestroyAfterDelay::m_Delay);
    }

protected:
    void Start() override { StartCoroutine(Run()); }

private:
    engine::Sequence Run();
};
