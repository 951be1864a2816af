// Timers, the clock, the random tint and the recipe record.

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "world/helpers/ChangableObject.h"
#include "world/helpers/Clock.h"
#include "world/helpers/DeactivateAfterDelay.h"
#include "world/helpers/DestroyAfterDelay.h"
#include "world/helpers/LoadSceneOnStart.h"
#include "world/helpers/RandomColor.h"

#include <cmath>
#include <ctime>
#include <string>

using namespace engine;

Sequence DeactivateAfterDelay::Run() {
    co_await WaitForSeconds{m_Delay};
    // The object stays in the scene and can be activated again, unlike with DestroyAfterDelay.
    GetGameObject()->SetActive(false);
}

Sequence DestroyAfterDelay::Run() {
    co_await WaitForSeconds{m_Delay};
    Destroy(GetGameObject());
}

namespace {
double DeviceTimeOfDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the local struct, where plain localtime would return a shared static buffer.
    localtime_r(&now, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

void Clock::Reflect(Reflector<Clock>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_hours", &Clock::m_hours);
    r.Field("m_minutes", &Clock::m_minutes);
    r.Field("m_Numbers", &Clock::m_Numbers);
    r.Field("m_Hours", &Clock::m_Hours);
    r.Field("m_Minutes", &Clock::m_Minutes);
}

void Clock::Show() {
    // A TimeOfDay source, when set, replaces the device clock. Either one is read as seconds since
    // midnight.
    double seconds = TimeOfDay ? TimeOfDay() : DeviceTimeOfDay();
    if (m_Numbers) {
        // Seconds are cut off, not rounded: 47130 s is 785 whole minutes, shown as "13" and "05".
        // The remainder by 24 below wraps times past midnight.
        int total = int(seconds / 60.0);
        if (TextMesh* h = m_Hours.Get()) h->SetText(TwoDigits((total / 60) % 24));
        if (TextMesh* m = m_Minutes.Get()) m->SetText(TwoDigits(total % 60));
        return;
    }
    // The fractions are kept, so the hands also move between marks: 47130 s gives about 13.09
    // hours and 785.5 minutes. Whole turns need no removal, as they leave the pose unchanged.
    double hours = seconds / 3600.0, minutes = seconds / 60.0;
    if (Transform* h = m_hours.Get()) h->SetLocalRotation(Quaternion::Euler(0, 0, float(-m_hoursToDegrees * hours)));
    if (Transform* m = m_minutes.Get())
        m->SetLocalRotation(Quaternion::Euler(0, 0, float(-m_minutesToDegrees * minutes)));
}

void Clock::OnEnable() {
    // OnEnable runs on each activation, so the earlier loop is stopped first; otherwise several
    // refresh loops could run side by side.
    StopCoroutine(m_Running);
    m_Running = StartCoroutine(Refresh());
}

Sequence Clock::Refresh() {
    for (;;) {
        Show();
        // The time shown can lag behind the real one by about this long.
        co_await WaitForSeconds{30};
    }
}

void RandomColor::Start() {
    // Without this return the upper index below would be -1. The sprite then keeps its own colour.
    if (m_Colors.empty()) return;
    if (SpriteRenderer* s = GetComponent<SpriteRenderer>())
        s->SetColor(m_Colors[size_t(Random::Range(0, int(m_Colors.size()) - 1))]);
}

GameObject* ChangableObject::GetOutput() {
    if (m_Outputs.empty()) {
        Debug::LogWarning("ChangableObject " + Name + ": no outputs");
        return nullptr;
    }
    // Wrapping happens on the next read, not after the increment: three outputs are handed out as
    // 0, 1, 2, 0. It also recovers an index left outside a list that has changed.
    if (m_Index >= int(m_Outputs.size()) || m_Index < 0) m_Index = 0;
    return m_Outputs[size_t(m_Index++)].Get();
}

bool ChangableObject::IsInputEqual(GameObject* object) const {
    SpriteRenderer* s = object ? object->GetComponent<SpriteRenderer>() : nullptr;
    // Compares sprites, not objects, so any object showing the input sprite matches. A null object
    // or one without a renderer does not.
    return s && s->GetSprite() == m_Input;
}

void LoadSceneOnStart::Start() {
    if (m_BuildIndex < 0 || m_BuildIndex >= SceneManager::GetSceneCountInBuildSettings()) {
        Debug::LogError("LoadSceneOnStart: no scene " + std::to_string(m_BuildIndex) + " in the build list");
        return;
    }
    SceneManager::LoadScene(m_BuildIndex);
}
