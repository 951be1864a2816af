#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

// Keeps its parent (with everything below it) across scene loads; a second one destroys its own object.
class DontDestroyParent : public engine::MonoBehaviour {
public:
    static inline engine::Ref<engine::GameObject> instance;

    static void Reflect(engine::Reflector<DontDestroyParent>& r) { r.Base<engine::MonoBehaviour>(); }
    static void ResetStatics() { instance = nullptr; }

protected:
    void Awake() override;
};
