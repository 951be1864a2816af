#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

#include <string>

// A frame-rate label in the top-left corner: the frame time smoothed by a tenth per frame, drawn as
// "20.0 ms (50 fps)" in red over everything. Frame time is game time divided by the time scale; while
// the scale is 0 (paused) it is the unscaled frame time.
class ShowFPS : public engine::MonoBehaviour {
public:
    float m_DeltaTime = 0.0f;  // smoothed frame time, seconds
    float m_MiliSec = 0.0f;
    float m_FPS = 0.0f;

    static constexpr float kSmoothing = 0.1f;

    static void Reflect(engine::Reflector<ShowFPS>& r) { r.Base<engine::MonoBehaviour>(); }

    // The label's text for the current values.
    std::string LabelText() const;

protected:
    // Smooths the frame time and draws the label.
    void Update() override;
};
