#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/characters/SnapperHolder.h"

// The microscope: a slide holder whose monitor shows the sample while a slide with a drop lies in it.
class MicroScope : public SnapperHolder {
public:
    engine::Ref<engine::GameObject> m_Monitor;

    static void Reflect(engine::Reflector<MicroScope>& r);

    void PlayEffect() override;
    void OnReleased(Snapper* g) override;
};
