#pragma once

#include "services/uikit/effects/ZibImage.h"

#include <vector>

// Cycles its sprites every blinkTime seconds of real time (so also while the game is paused).
class ImageBlinker : public ZibImage {
public:
    std::vector<std::shared_ptr<engine::Sprite>> images;
    float blinkTime = 0.5f;
    int count = 0;              // index of the sprite shown
    float lastBlinkTime = 0.0f; // real time of the last change; kept across enables

    static void Reflect(engine::Reflector<ImageBlinker>& r) {
        r.Base<ZibImage>();
        r.Field("images", &ImageBlinker::images);
        r.Field("blinkTime", &ImageBlinker::blinkTime);
    }

    // Advances count (modulo the number of images) and returns it; 0 without images.
    int IncrementCount();

protected:
    void OnEnable() override { count = 0; }
    void Update() override;
};
