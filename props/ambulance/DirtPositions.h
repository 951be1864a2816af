#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

#include <vector>

// The ambulance's dirt slots and the places where a spot may appear; every arrival fills the empty slots at
// freshly shuffled places. A scene needs at least as many places as slots.
class DirtPositions : public engine::MonoBehaviour {
public:
    std::vector<int> m_Indexes;
    std::vector<engine::Ref<engine::Transform>> m_Positions;
    // Each holds the spot made for it, or nothing once that spot is gone.
    std::vector<engine::Ref<engine::GameObject>> m_Dirt1 = std::vector<engine::Ref<engine::GameObject>>(3);
    engine::Ref<engine::GameObject> m_DirtReference;

    static void Reflect(engine::Reflector<DirtPositions>& r);

    void RecreateDirt();
    // Slot i filled at its shuffled place when empty; fewer places than slots is a SceneError.
    void RecreateDirt(int index);

protected:
    void OnEnable() override;
};
