#pragma once

// STUB: depth separation of the characters on a floor; comes with the shelf work.

#include "world/core/MainComponent.h"

class CharRepositioning : public MainComponent {
public:
    static void Reflect(engine::Reflector<CharRepositioning>& r) { r.Base<MainComponent>(); }
};
