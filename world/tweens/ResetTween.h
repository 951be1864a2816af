#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// Rewinds every tween of its object whenever it is disabled (also when the object is hidden), so each plays
// again from its start when the object shows again.
class ResetTween : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<ResetTween>& r) { r.Base<engine::MonoBehaviour>(); }

protected:
    void OnDisable() override;
};
