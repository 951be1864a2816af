#pragma once

#include "engine/core/Ref.h"
#include "props/diagnostics/HeightRulerSnapper.h"
#include "world/core/InteractableObject.h"
#include "world/tweens/TweenTextMeshColor.h"

// The ruler's bar: tapped while nobody stands at the ruler, the reading flashes and the bar sounds.
class HeightBarInteraction : public InteractableObject {
public:
    engine::Ref<HeightRulerSnapper> m_HeightSnapper;
    // Optional colour flash of the reading.
    engine::Ref<TweenTextMeshColor> m_Tween;

    static void Reflect(engine::Reflector<HeightBarInteraction>& r);

    void ActionDown(engine::Vector3 mousePosition) override;
};
