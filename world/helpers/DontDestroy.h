#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

// An object that survives scene loads; a second one (a scene loaded again) destroys itself.
class DontDestroy : public engine::MonoBehaviour {
public:
    static inline engine::Ref<engine::GameObject> instance;

    static void Reflect(engine::Reflector<DontDestroy>& r) { r.Base<engine::MonoBehaviour>(); }
    static void ResetStatics() { instance = nullptr; }

protected:
    void Awake() override;
};
