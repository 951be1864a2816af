#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// One week's bar of the statistics: the correct share as a rounded percentage and a bar 450 high at 100 %.
class TovanaWeekStatsDisplay : public engine::MonoBehaviour {
public:
    static constexpr float kFullBar = 450.0f;
    engine::Ref<engine::Image> _bar;
    engine::Ref<engine::Text> _percent;

    static void Reflect(engine::Reflector<TovanaWeekStatsDisplay>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("_bar", &TovanaWeekStatsDisplay::_bar);
        r.Field("_percent", &TovanaWeekStatsDisplay::_percent);
    }
    void DisplayWeeklyStats(float percent);
    // A percentage rounded to a whole number (halves to the even neighbour) followed by "%".
    static std::string PercentText(float percent);
    // Sets a bar's height to percent / 100 x 450, keeping its width.
    static void SetBarHeight(engine::Image* bar, float percent);
};
