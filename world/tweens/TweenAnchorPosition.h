#pragma once

#include "engine/ui/RectTransform.h"
#include "world/tweens/UITweener.h"

// Tweens the 3D anchored position of the object's interface rectangle (blend, unclamped).
class TweenAnchorPosition : public UITweener {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};
    engine::Ref<engine::RectTransform> mTrans;

    static void Reflect(engine::Reflector<TweenAnchorPosition>& r) {
        r.Base<UITweener>();
        r.Field("from", &TweenAnchorPosition::from);
        r.Field("to", &TweenAnchorPosition::to);
    }

    // The object must carry a RectTransform (SceneError otherwise).
    engine::Vector3 position();
    void position(engine::Vector3 value);
    void OnUpdate(float factor, bool isFinished) override;

    // No jump.
    static TweenAnchorPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 start,
                                      engine::Vector3 end, float delay);

private:
    engine::RectTransform* Trans();
};
