#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"

#include <functional>

namespace engine {
class TextMesh;
}

// A wall clock showing the device's local time with hands (turned about the depth axis) or two-digit texts,
// refreshed every 30 s while enabled.
class Clock : public engine::MonoBehaviour {
public:
    static constexpr float m_hoursToDegrees = 30;
    static constexpr float m_minutesToDegrees = 6;
    engine::Ref<engine::Transform> m_hours;
    engine::Ref<engine::Transform> m_minutes;
    bool m_Numbers = false;
    engine::Ref<engine::TextMesh> m_Hours;
    engine::Ref<engine::TextMesh> m_Minutes;

    // Local time of day in seconds since midnight; the device clock unless replaced (tests).
    static inline std::function<double()> TimeOfDay;

    static void Reflect(engine::Reflector<Clock>& r);

    // One refresh: hands at -30 deg per hour and -6 deg per minute of the day (fractions counted), or texts
    // "HH" and "MM".
    void Show();

protected:
    // Stops a running refresh sequence and starts a new one; the first pass runs at once.
    void OnEnable() override;

private:
    engine::Sequence Refresh();
    engine::Coroutine m_Running;
};
