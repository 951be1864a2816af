#pragma once

#include "engine/core/Ref.h"
#include "world/characters/CharacterTrigger.h"
#include "world/characters/LiquidContainer.h"

// A character's mouth as a drinking container: a drink shows the drinking face and takes a soother out; it
// never fills.
class FillableMouth : public LiquidContainer {
public:
    engine::Ref<CharacterTrigger> m_MouthTrigger;

    static void Reflect(engine::Reflector<FillableMouth>& r);

    void OnSceneStart() override;
    void StartPour() override;
    void EndPour() override;
    void SetWaterLevel(float value) override;
};
