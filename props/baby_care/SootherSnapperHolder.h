#pragma once

#include "engine/core/Ref.h"
#include "props/baby_care/Baby.h"
#include "world/characters/RotatingSnapperHolder.h"

// The baby's mouth slot: a soother in it is sucked.
class SootherSnapperHolder : public RotatingSnapperHolder {
public:
    // The baby this mouth belongs to.
    engine::Ref<Baby> m_Baby;

    static void Reflect(engine::Reflector<SootherSnapperHolder>& r) {
        r.Base<RotatingSnapperHolder>();
        r.Field("m_Baby", &SootherSnapperHolder::m_Baby);
        r.RequireField("m_Baby", &SootherSnapperHolder::m_Baby);
    }

    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
};
