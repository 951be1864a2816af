/*
 * Keeps a running average of the frame time and redraws it as a label each frame.
 */
#include "services/uikit/effects/ShowFPS.h"

#include "engine/core/Time.h"
#include "engine/ui/GUI.h"

#include <cstdio>

using namespace engine;

std::string ShowFPS::LabelText() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", double(m_MiliSec), double(m_FPS));
    return buf;
}

void ShowFPS::Update() {
    const float scale = Time::GetTimeScale();
    const float frame = scale == 0.0f ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime() / scale;
    // The average starts at 0, so steady 20 ms frames give 2 ms, then 3.8 ms, climbing towards 20.
    m_DeltaTime += (frame - m_DeltaTime) * kSmoothing;
    m_MiliSec = m_DeltaTime * 1000.0f;
    m_FPS = 1.0f / m_DeltaTime;
    GUI::Label(Rect{0.0f, 0.0f, 100.0f, 30.0f}, LabelText(), Color::red());
}
