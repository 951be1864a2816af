#pragma once

// STUB: the garment catalogue manager; comes with the clothes work.

#include "world/core/MainComponent.h"

class ClothesManager : public MainComponent {
public:
    static void Reflect(engine::Reflector<ClothesManager>& r) { r.Base<MainComponent>(); }
};
