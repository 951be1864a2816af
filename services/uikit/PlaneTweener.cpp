/*
 * Wraps the inherited show and close so that their completions check this component through a Ref,
 * leaving the animation itself to TweenMe.
 */
#include "services/uikit/PlaneTweener.h"

#include "engine/core/GameObject.h"

using namespace engine;

void PlaneTweener::Reflect(Reflector<PlaneTweener>& r) {
    r.Base<TweenMe>();
    r.Method("Show", static_cast<void (TweenMe::*)()>(&TweenMe::Show));
    r.Method("Close", static_cast<void (TweenMe::*)()>(&TweenMe::Close));
}

void PlaneTweener::Show(std::function<void()> onComplete) {
    Ref<PlaneTweener> self(this);
    TweenMe::Show([self, onComplete = std::move(onComplete)] {
        if (self.IsValid() && onComplete) onComplete();
    });
}

void PlaneTweener::Close(std::function<void()> onClose) {
    Ref<PlaneTweener> self(this);
    // The wrapper is passed on even when onClose is empty, because hiding the object depends on
    // it.
    TweenMe::Close([self, onClose = std::move(onClose)] {
        if (PlaneTweener* p = self.Get())
            if (GameObject* go = p->GetGameObject()) go->SetActive(false);
        if (onClose) onClose();
    });
}

void PlaneTweener::OnEnable() {
    if (showOnEnable) Show(nullptr);
}
