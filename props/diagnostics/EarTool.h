#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/characters/ArmsUpMount.h"

// The otoscope: its lamp shines while it is held.
class EarTool : public ArmsUpMount {
public:
    engine::Ref<engine::GameObject> m_Light;

    static void Reflect(engine::Reflector<EarTool>& r);

    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
};
