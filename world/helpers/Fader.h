#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "world/tweens/UITweener.h"

class TweenTextColor;

// The full-screen black fade: the colour tween of its child "Image". Every scene with a fader opens from
// black. The fade's duration and curve are the tween's, from the scene.
class Fader : public engine::MonoBehaviour {
public:
    // The fader that last passed its first frame; may point at one that has gone.
    static inline engine::Ref<Fader> _Instance;
    engine::Ref<TweenTextColor> m_Tween;

    static void Reflect(engine::Reflector<Fader>& r);

    // Fade of _Instance, with `finished` as the tween's completion (replacing the previous one). Without a
    // live fader nothing happens and `finished` never runs.
    static void ToBlack(UITweener::OnFinished finished = nullptr);
    static void ToAlpha(UITweener::OnFinished finished = nullptr);
    void FadeToBlack(UITweener::OnFinished finished);
    void FadeToAlpha(UITweener::OnFinished finished);

    static void ResetStatics() { _Instance = nullptr; }

protected:
    // Takes the tween of "Image" (a SceneError when missing), then opens from black at the end of the frame.
    void Start() override;

private:
    engine::Sequence OpenAtEndOfFrame();
    void Fade(engine::Color from, engine::Color to, UITweener::OnFinished finished);
};
