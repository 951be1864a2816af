#pragma once

#include "world/helpers/AdvancedMonoBehaviour.h"

// An AdvancedMonoBehaviour whose Init runs once, on its first frame.
class AdvancedMonoBehaviourWithInit : public AdvancedMonoBehaviour {
public:
    bool m_Initialized = false;

    static void Reflect(engine::Reflector<AdvancedMonoBehaviourWithInit>& r) {
        r.Base<AdvancedMonoBehaviour>();
        r.Field("m_Initialized", &AdvancedMonoBehaviourWithInit::m_Initialized);
    }

    // Init when not yet initialised, then marks it done.
    void OnSceneStart() override;
    virtual void Init() {}
};
