#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "props/kitchen/FillWaterToGlass.h"

// A vessel whose water is a sprite ("PotWater") rising from its empty place to m_Full.
class FillableWater : public FillWaterToGlass {
public:
    static constexpr const char* kWaterName = "PotWater";

    engine::Ref<engine::Transform> m_Water;
    engine::Vector3 m_Empty{};
    engine::Vector3 m_Full{};

    static void Reflect(engine::Reflector<FillableWater>& r);

    void OnSceneStart() override;
    void SetWaterLevel(float value) override;
    void SetColor(engine::Color c) override;
};
