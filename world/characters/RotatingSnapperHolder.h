#pragma once

#include "world/characters/SnapperHolder.h"

// A holder that places at once, with its own local rotation, at the snapper's offset + m_MyOffset.
class RotatingSnapperHolder : public SnapperHolder {
public:
    static void Reflect(engine::Reflector<RotatingSnapperHolder>& r) { r.Base<SnapperHolder>(); }

    void MoveToHolder(engine::GameObject* g, engine::Vector3 offset, bool fast) override;
};
