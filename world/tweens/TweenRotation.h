#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "world/tweens/UITweener.h"

// Tweens the local rotation: spherical interpolation between the Euler angles from and to (degrees), the
// factor clamped to 0..1.
class TweenRotation : public UITweener {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};
    engine::Ref<engine::Transform> mTrans;

    static void Reflect(engine::Reflector<TweenRotation>& r) {
        r.Base<UITweener>();
        r.Field("from", &TweenRotation::from);
        r.Field("to", &TweenRotation::to);
    }

    engine::Quaternion rotation() { return Trans()->GetLocalRotation(); }
    void rotation(engine::Quaternion value) { Trans()->SetLocalRotation(value); }
    void OnUpdate(float factor, bool isFinished) override;

    // From the current local rotation; both jump when duration <= 0.
    static TweenRotation* Begin(engine::GameObject* go, float duration, engine::Quaternion rot);
    static TweenRotation* Begin(engine::GameObject* go, float duration, engine::Vector3 rot);

private:
    engine::Transform* Trans() {
        if (!mTrans) mTrans = GetTransform();
        return mTrans.Get();
    }
};
