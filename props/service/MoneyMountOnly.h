#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Assets.h"
#include "world/characters/MountOnly.h"

#include <memory>
#include <vector>

class ATM;

// A bank note from the cash machine: a free prop with a random face. Dropped on a money target (an object
// with an accepted tag and its own MoneyMountOnly as the stack counter) it stays there for good, fanned out
// by its place in the stack (1 to 5; later notes take the fifth place).
class MoneyMountOnly : public MountOnly {
public:
    static constexpr int kMaxPlace = 5;

    std::vector<std::shared_ptr<engine::Sprite>> m_Sprites;
    engine::Ref<ATM> atmRef;
    int m_Count = 1;

    static void Reflect(engine::Reflector<MoneyMountOnly>& r);

    void OnSceneStart() override;
    // Stacked: untouchable (hand mount, colliders and ground turning removed) and off its machine's list.
    void ApplyMountVisual() override;
};
