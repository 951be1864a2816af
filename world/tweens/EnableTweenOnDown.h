#pragma once

#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

class UITweener;

// A press plays the object's first tween forward, the next press backward, and so on.
class EnableTweenOnDown : public InteractableObject {
public:
    engine::Ref<UITweener> m_Tween;
    bool m_Toggle = false;

    static void Reflect(engine::Reflector<EnableTweenOnDown>& r);

    void OnSceneStart() override;
    // The object's click handlers (not the base press), then the tween in the next direction.
    void ActionDown(engine::Vector3 pos) override;
};
