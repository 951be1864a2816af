#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// Start-up stand-in until the platform's own start-up flow exists: once its scene is up (its first frame), it
// loads build index m_BuildIndex (the play scene) at the end of that frame.
class LoadSceneOnStart : public engine::MonoBehaviour {
public:
    int m_BuildIndex = 1;

    static void Reflect(engine::Reflector<LoadSceneOnStart>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_BuildIndex", &LoadSceneOnStart::m_BuildIndex);
    }

protected:
    // A build index outside the build list is logged as an error and loads nothing.
    void Start() override;
};
