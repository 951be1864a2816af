#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

// A strip on the get-started screen that drifts slowly to its right end until the grown-up touches it.
class GetStartedScrollRect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    bool isTouched = false;
    float scrollSpeed = 0.05f;  // normalised distance per second
    bool startScroll = false;

    static void Reflect(engine::Reflector<GetStartedScrollRect>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("scrollRect", &GetStartedScrollRect::scrollRect);
        r.Field("scrollSpeed", &GetStartedScrollRect::scrollSpeed);
        r.Method("BeginDrag", &GetStartedScrollRect::BeginDrag);
    }
    void BeginDrag() { isTouched = true; }

protected:
    void Start() override { startScroll = true; }
    void Update() override;
};
