#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

class TweenTextColor;

// Flashes the screen white: the child "White" (a SceneError when missing) shows and its colour tween, set in
// the scene, fades it out.
class BlitzEffect : public engine::MonoBehaviour {
public:
    static inline engine::Ref<BlitzEffect> m_Instance;
    engine::Ref<TweenTextColor> m_Tween;

    static void Reflect(engine::Reflector<BlitzEffect>& r);
    static void ResetStatics() { m_Instance = nullptr; }

    void Blitz();

protected:
    void Start() override;
};
