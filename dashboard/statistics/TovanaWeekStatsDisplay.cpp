/*
 * Turns a percentage into rounded text and a bar height for the week and subject displays.
 */
#include "dashboard/statistics/TovanaWeekStatsDisplay.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

std::string TovanaWeekStatsDisplay::PercentText(float percent) {
    // For example, 62.5 gives "62%" and 63.5 gives "64%".
    return std::to_string(int(std::nearbyint(percent))) + "%";
}

void TovanaWeekStatsDisplay::SetBarHeight(engine::Image* bar, float percent) {
    if (!bar) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(bar->GetTransform());
    if (!rt) return;
    const engine::Vector2 size = rt->GetSizeDelta();
    // 40 gives 0.4 x 450 = 180. The value isn't clamped, so 120 gives 540.
    rt->SetSizeDelta({size.x, percent / 100.0f * kFullBar});
}

void TovanaWeekStatsDisplay::DisplayWeeklyStats(float percent) {
    if (engine::Image* bar = _bar.Get()) bar->GetGameObject()->SetActive(true);
    if (engine::Text* t = _percent.Get()) t->SetText(PercentText(percent));
    SetBarHeight(_bar.Get(), percent);
}
