/*
 * Runs the scene's fade by giving one tween its two end colours and a completion, then restarting
 * it. The static calls reach the fader that registered itself in Start, and every fade in either
 * direction goes through Fade, so a later request takes over a tween still running.
 */
#include "world/helpers/Fader.h"

#include "engine/core/SceneError.h"
#include "engine/core/Transform.h"
#include "world/tweens/TweenTextColor.h"

using namespace engine;

void Fader::Reflect(Reflector<Fader>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Tween", &Fader::m_Tween);
}

void Fader::Start() {
    _Instance = this;
    Transform* image = GetTransform()->Find("Image");
    TweenTextColor* tween = image ? image->GetComponent<TweenTextColor>() : nullptr;
    if (!tween) throw SceneError(GetGameObject()->GetPath() + ": the fader needs a child \"Image\" with a TweenTextColor");
    m_Tween = tween;
    StartCoroutine(OpenAtEndOfFrame());
}

Sequence Fader::OpenAtEndOfFrame() {
    co_await WaitForEndOfFrame{};
    FadeToAlpha(nullptr);
}

void Fader::ToBlack(UITweener::OnFinished finished) {
    if (Fader* f = _Instance.Get()) f->FadeToBlack(std::move(finished));
}

void Fader::ToAlpha(UITweener::OnFinished finished) {
    if (Fader* f = _Instance.Get()) f->FadeToAlpha(std::move(finished));
}

void Fader::FadeToBlack(UITweener::OnFinished finished) { Fade(Color{0, 0, 0, 0}, Color{0, 0, 0, 1}, std::move(finished)); }

void Fader::FadeToAlpha(UITweener::OnFinished finished) { Fade(Color{0, 0, 0, 1}, Color{0, 0, 0, 0}, std::move(finished)); }

void Fader::Fade(Color from, Color to, UITweener::OnFinished finished) {
    // Lets the public fade methods work before Start has taken the tween. If the lookup finds
    // none, the call returns and the completion is dropped.
    if (!m_Tween)
        if (Transform* image = GetTransform()->Find("Image")) m_Tween = image->GetComponent<TweenTextColor>();
    TweenTextColor* t = m_Tween.Get();
    if (!t) return;
    t->from = from;
    t->to = to;
    t->onFinished = std::move(finished);
    // Both colours and the completion are in place before the restart, so the new run never starts
    // with the previous fade's values.
    t->Reset();
    t->Play(true);
}
