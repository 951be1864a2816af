#pragma once
#include "app/home/IntroScreenBanners.h"

// The portrait result-banner screen; the first copy is `instance`, a later one destroys its object.
class IntroScreenPortrait : public IntroScreenBanners {
public:
    static inline engine::Ref<IntroScreenPortrait> instance;
    IntroScreenPortrait() : IntroScreenBanners(false) {}
    static void Reflect(engine::Reflector<IntroScreenPortrait>& r) { r.Base<IntroScreenBanners>(); }

protected:
    void Awake() override {
        if (instance && instance.Get() != this) {
            engine::Destroy(GetGameObject());
            return;
        }
        instance = engine::Ref<IntroScreenPortrait>(this);
    }
};
