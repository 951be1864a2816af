#pragma once

// The show and close animations the three panel tweens share (the utility TweenPanel, TweenPanel and
// TweenMe). Each panel class keeps its own fields; these templates read them by name, and the class's
// traits (kFlatAll, kCancelOnEnable, kDelayedClose, kFades) select where the members differ.
//
// Every tween is owned by the panel's game object, not by the component: a completion still arrives
// when the component alone was destroyed (its callbacks check the component themselves), and nothing
// arrives once the object is gone.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <optional>

namespace panel_tween {

// The ease the tween library gives a tween whose maker sets none: linear. Fades alongside a show,
// ScaleUp and the argument-less pulses use it.
inline constexpr engine::tween::Ease kLibraryDefaultEase = engine::tween::kDefaultEase;

// The fields both TweenPanel members read from a scene, in one order for both.
template <class P>
void ReflectFields(engine::Reflector<P>& r) {
    r.template Base<engine::MonoBehaviour>();
    r.Field("showEffect", &P::showEffect);
    r.Field("scaleDimension", &P::scaleDimension);
    r.Field("timeIndependent", &P::timeIndependent);
    r.Field("DisabledAnimation", &P::DisabledAnimation);
    r.Field("showTime", &P::showTime);
    r.Field("closeTime", &P::closeTime);
    r.Field("DisabledAfter", &P::DisabledAfter);
    r.Field("scaleUpDownTime", &P::scaleUpDownTime);
    r.Field("startPositionCanChange", &P::startPositionCanChange);
    r.Field("showOnEnable", &P::showOnEnable);
    r.Field("showDelay", &P::showDelay);
    r.Field("enableTweenType", &P::enableTweenType);
    r.Field("enableWithAlpha", &P::enableWithAlpha);
    r.Field("disableTweenType", &P::disableTweenType);
    r.Field("disableWithAlpha", &P::disableWithAlpha);
}

// The body of each member's Init.
template <class P>
void InitFields(P& p) {
    p.isInited = true;
    p.rt = p.template GetComponent<engine::RectTransform>();
    p.cg = p.template GetComponent<engine::CanvasGroup>();
    if (p.showEffect == P::ShowEffect::None) {
        p.showTime = 0.0f;
        p.closeTime = 0.0f;
    }
    if (engine::RectTransform* r = p.rt.Get()) p.origLocalPos = r->GetAnchoredPosition();
}

template <class P>
void CancelTween(P& p) {
    if (p.tweenId) engine::tween::Tween::Cancel(*p.tweenId);
    if constexpr (P::kFades) {
        if (p.alphaTweenId) engine::tween::Tween::Cancel(*p.alphaTweenId);
    }
}

// The flattened scale a scale show starts from and a scale close ends at.
template <class P>
engine::Vector3 GetScale(const P& p) {
    switch (p.scaleDimension) {
        case P::ScaleDimension::ALL: return P::kFlatAll;
        case P::ScaleDimension::X: return {0.0f, 1.0f, 1.0f};
        case P::ScaleDimension::Y: return {1.0f, 0.0f, 1.0f};
        case P::ScaleDimension::Z: return {1.0f, 1.0f, 0.0f};
    }
    return {1.0f, 1.0f, 1.0f};
}

template <class P>
bool IsSlide(const P& p) {
    return p.showEffect == P::ShowEffect::FromLeft || p.showEffect == P::ShowEffect::FromRight ||
           p.showEffect == P::ShowEffect::FromUp || p.showEffect == P::ShowEffect::FromBottom;
}

// A value tween on the panel's opacity (skipped steps when the panel has no canvas group).
template <class P>
engine::tween::TweenHandle Fade(P& p, float from, float to, float duration) {
    engine::Ref<engine::CanvasGroup> cg = p.cg;
    return engine::tween::Tween::Value(p.GetGameObject(), from, to, duration, [cg](float a) {
        if (engine::CanvasGroup* g = cg.Get()) g->SetAlpha(a);
    });
}

// A 2D value tween on the panel's anchored position.
template <class P>
engine::tween::TweenHandle Slide(P& p, engine::Vector2 from, engine::Vector2 to, float duration) {
    engine::Ref<engine::RectTransform> rt = p.rt;
    return engine::tween::Tween::Value(p.GetGameObject(), from, to, duration, [rt](engine::Vector2 v) {
        if (engine::RectTransform* r = rt.Get()) r->SetAnchoredPosition(v);
    });
}

template <class P>
void SetAnchored(P& p, engine::Vector2 v) {
    if (engine::RectTransform* r = p.rt.Get()) r->SetAnchoredPosition(v);
}

template <class P>
void SetAlpha(P& p, float a) {
    if (engine::CanvasGroup* g = p.cg.Get()) g->SetAlpha(a);
}

template <class P>
void Show(P& p, std::function<void()> onComplete) {
    if (!p.isInited) {
        p.Init();
        return;
    }
    engine::Ref<P> self(&p);
    p.GetGameObject()->SetActive(true);
    if (!self.IsValid()) return;
    CancelTween(p);

    engine::tween::TweenHandle main;
    if (p.showEffect == P::ShowEffect::Scale0to1) {
        p.GetTransform()->SetLocalScale(GetScale(p));
        main = engine::tween::Tween::Scale(p.GetGameObject(), {1.0f, 1.0f, 1.0f}, p.showTime);
    } else if (p.showEffect == P::ShowEffect::Alpha) {
        SetAlpha(p, 0.0f);
        main = Fade(p, 0.0f, 1.0f, p.showTime);
    } else {
        if (p.startPositionCanChange)
            if (engine::RectTransform* r = p.rt.Get()) p.origLocalPos = r->GetAnchoredPosition();
        engine::Rect rect = p.rt.Get() ? p.rt->GetRect() : engine::Rect{};
        const engine::Vector2 o = p.origLocalPos;
        switch (p.showEffect) {
            case P::ShowEffect::FromLeft: p.startingPos = {o.x - rect.width, o.y}; break;
            case P::ShowEffect::FromRight: p.startingPos = {o.x + rect.width, o.y}; break;
            case P::ShowEffect::FromUp: p.startingPos = {o.x, o.y + rect.height}; break;
            case P::ShowEffect::FromBottom: p.startingPos = {o.x, o.y - rect.height}; break;
            default: break;  // None keeps the last slide's start
        }
        SetAnchored(p, p.startingPos);
        main = Slide(p, p.startingPos, p.origLocalPos, p.showTime);
    }

    if constexpr (P::kFades) {
        if (p.enableWithAlpha && (p.showEffect == P::ShowEffect::Scale0to1 || IsSlide(p)))
            p.alphaTweenId = Fade(p, 0.0f, 1.0f, p.showTime).SetEase(kLibraryDefaultEase).id;
    }

    main.SetDelay(p.showDelay).SetRealTime(p.timeIndependent).SetEase(p.enableTweenType);
    if (onComplete) main.SetOnComplete(std::move(onComplete));
    p.tweenId = main.id;
}

// `delay` holds the main tween (and, for the utility member's scale close, its fade); members without a
// delayed close pass 0 and first reset a scale close to full size.
template <class P>
void Close(P& p, std::function<void()> onClose, float delay) {
    if (!p.GetGameObject()) return;
    if (!p.isInited) p.Init();
    CancelTween(p);

    engine::tween::TweenHandle main;
    if (p.showEffect == P::ShowEffect::Scale0to1) {
        if constexpr (!P::kDelayedClose) p.GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        main = engine::tween::Tween::Scale(p.GetGameObject(), GetScale(p), p.closeTime);
        if constexpr (P::kFades) {
            if (p.disableWithAlpha) p.alphaTweenId = Fade(p, 1.0f, 0.0f, p.closeTime).SetDelay(delay).id;
        }
    } else if (p.showEffect == P::ShowEffect::Alpha) {
        main = Fade(p, 1.0f, 0.0f, p.closeTime);
    } else {
        SetAnchored(p, p.origLocalPos);
        main = Slide(p, p.origLocalPos, p.startingPos, p.closeTime);
        if constexpr (P::kFades) {
            if (p.disableWithAlpha) p.alphaTweenId = Fade(p, 1.0f, 0.0f, p.closeTime).id;
        }
    }

    main.SetDelay(delay).SetRealTime(p.timeIndependent).SetEase(p.disableTweenType);
    if (onClose) main.SetOnComplete(std::move(onClose));
    p.tweenId = main.id;
}

// Close(h) where h deactivates the panel's object while the component still exists.
template <class P>
std::function<void()> DeactivateWhileAlive(P& p) {
    engine::Ref<P> self(&p);
    return [self] {
        if (P* s = self.Get()) s->GetGameObject()->SetActive(false);
    };
}

// Scale pulse of every axis to `to` over the panel's pulse time.
template <class P>
void Pulse(P& p, bool cancelTween, float delay, float to, engine::tween::Ease ease) {
    if (!p.GetGameObject()) return;
    if (!p.isInited) p.Init();
    if (cancelTween) CancelTween(p);
    p.tweenId = engine::tween::Tween::Scale(p.GetGameObject(), {to, to, to}, p.scaleUpDownTime)
                    .SetDelay(delay)
                    .SetEase(ease)
                    .id;
}

}  // namespace panel_tween
