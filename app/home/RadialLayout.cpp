/*
 * Recomputes the children's positions from the current angles and distance on each LateUpdate, so
 * a changed StartAngle or child count shows without a further call.
 */
#include "app/home/RadialLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

void RadialLayout::CalculateRadial() {
    engine::Transform* t = GetTransform();
    const int n = t->GetChildCount();
    if (n == 0) return;
    // A single child gets step 0, which avoids dividing by zero; four children spread over 0 to 90
    // degrees get 30.
    const float step = n > 1 ? (MaxAngle - MinAngle) / float(n - 1) : 0.0f;
    float angle = StartAngle;
    for (int i = 0; i < n; ++i) {
        engine::Transform* child = t->GetChild(i);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
        }
        const float radians = angle * 3.14159265358979f / 180.0f;
        child->SetLocalPosition({std::cos(radians) * fDistance, std::sin(radians) * fDistance, 0});
        angle += step;
    }
}
