#pragma once

#include "engine/core/Ref.h"
#include "props/service/WaterMashineSnapperHolder.h"
#include "world/core/InteractableObject.h"

// The coffee machine's body: a touch runs the stream of its cup place for 1.5 s, filling nothing.
class CoffeMashine : public InteractableObject {
public:
    engine::Ref<WaterMashineSnapperHolder> m_Coffe;

    static void Reflect(engine::Reflector<CoffeMashine>& r);

    void ActionDown(engine::Vector3 mousePosition) override;
};
