/*
 * Moves the strip a little per frame, scaled by frame time; at the default speed the full width
 * takes 20 seconds.
 */
#include "accounts/onboarding/GetStartedScrollRect.h"

#include "engine/core/Time.h"

#include <algorithm>

void GetStartedScrollRect::Update() {
    engine::ScrollRect* s = scrollRect.Get();
    if (!startScroll || isTouched || !s) return;
    engine::Vector2 p = s->GetNormalizedPosition();
    const float step = scrollSpeed * engine::Time::GetDeltaTime();
    // The clamps stop the strip exactly at 1 from either side, so a long frame cannot carry it
    // past the end.
    p.x = p.x < 1.0f ? std::min(1.0f, p.x + step) : std::max(1.0f, p.x - step);
    s->SetNormalizedPosition(p);
}
