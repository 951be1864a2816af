#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The food vending machine's stock under its child "Foods" (shelves, food below them): an emptied machine
// shows a full stock, a copy of the hidden template m_InnerReff, each time it is shown again.
class WendingResuply : public engine::MonoBehaviour {
public:
    static constexpr const char* kStockName = "Foods";

    engine::Ref<engine::Transform> m_InnerReff;

    static void Reflect(engine::Reflector<WendingResuply>& r);

protected:
    void OnEnable() override;
};
