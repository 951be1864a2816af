#pragma once

#include <string_view>

namespace engine::tween {

// Easing curves: a ratio t in [0, 1] maps to an eased ratio; every curve gives 0 at t = 0 and 1 at t = 1.
// Back and elastic curves overshoot outside [0, 1] between the end points.
// Shake: t + 0.5 * sin(6 * pi * t) * (1 - t), three swings around the straight path that die out
// at the end, so a shaken tween still ends on its target.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Shake,
};

// The ease a tween gets when its maker sets none.
inline constexpr Ease kDefaultEase = Ease::Linear;

// Eased ratio of t; t outside [0, 1] is clamped first.
float Evaluate(Ease ease, float t);

// Name of the curve as written in scene files ("OutBack"); "Linear" for an unknown value.
std::string_view EaseName(Ease ease);

// Curve by its scene-file name; false (and `out` untouched) when the name is unknown.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine::tween
