#pragma once
#include "app/home/IntroScreenBanners.h"

// The landscape result-banner screen; the first copy is `instance`, a later one destroys its object.
class IntroScreenLandscape : public IntroScreenBanners {
public:
    static inline engine::Ref<IntroScreenLandscape> instance;
    IntroScreenLandscape() : IntroScreenBanners(true) {}
    static void Reflect(engine::Reflector<IntroScreenLandscape>& r) { r.Base<IntroScreenBanners>(); }

protected:
    void Awake() override {
        if (instance && instance.Get() != this) {
            engine::Destroy(GetGameObject());
            return;
        }
        instance = engine::Ref<IntroScreenLandscape>(this);
    }
};
