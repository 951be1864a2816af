#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// Starts the engine's online-services layer once, on its first frame, without waiting for it: the start
// completes on a later frame, and a failure (offline, or a refusing layer) is swallowed without a log.
class InitializeGamingServices : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<InitializeGamingServices>& r) { r.Base<engine::MonoBehaviour>(); }

protected:
    void Start() override;
};
