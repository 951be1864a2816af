#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

// Lets only the mascot's drawn pixels (alpha of at least 0.5) take touches.
class OnMascotClick : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> image;  // the image on this object unless set in the scene

    static void Reflect(engine::Reflector<OnMascotClick>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("image", &OnMascotClick::image);
    }

protected:
    void Awake() override {
        if (!image) image = GetComponent<engine::Image>();
    }
    void Start() override {
        if (engine::Image* i = image.Get()) i->SetAlphaHitTestMinimumThreshold(0.5f);
    }
};
