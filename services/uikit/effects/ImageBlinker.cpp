/*
 * Steps through a list of sprites on a real-time interval and shows each through the base class's
 * Set.
 */
#include "services/uikit/effects/ImageBlinker.h"

#include "engine/core/Time.h"

using namespace engine;

int ImageBlinker::IncrementCount() {
    if (images.empty()) return count = 0;
    count = (count + 1) % int(images.size());
    return count;
}

void ImageBlinker::Update() {
    if (images.empty()) return;
    const float now = Time::GetRealtimeSinceStartup();
    if (now - lastBlinkTime <= blinkTime) return;
    lastBlinkTime = now;
    // Enabling resets count to 0, so the first change after it shows images[1] when there are
    // several.
    Set(images[size_t(IncrementCount())]);
}
