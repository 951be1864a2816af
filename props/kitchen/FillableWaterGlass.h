#pragma once

#include "props/kitchen/FillWaterToGlass.h"

// A glass whose water is drawn by the "PotWater" material's "_Alpha" fill.
class FillableWaterGlass : public FillWaterToGlass {
public:
    static void Reflect(engine::Reflector<FillableWaterGlass>& r);

    void FindMaterial() override;
    void SetWaterLevel(float value) override;
    void SetColor(engine::Color c) override;
};
