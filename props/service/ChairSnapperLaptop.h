#pragma once

#include "engine/core/Ref.h"
#include "props/service/Laptop.h"
#include "world/characters/AnimationSnapper.h"

// The chair at the laptop: whoever sits on it is the laptop's typist.
class ChairSnapperLaptop : public AnimationSnapper {
public:
    engine::Ref<Laptop> m_Laptop;

    static void Reflect(engine::Reflector<ChairSnapperLaptop>& r);

    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
};
