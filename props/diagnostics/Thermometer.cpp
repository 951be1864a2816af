/*
 * Measures a temperature for show: contact is timed while the thermometer is held, then the column
 * rises, waits and sinks. The trigger callbacks set and clear m_Current, ActionStay counts against
 * it, and m_Extended blocks a second rise until the contact ends. From ExpandTween on, the tween
 * callback and a delayed call carry the sequence without further input.
 */
#include "props/diagnostics/Thermometer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "props/baby_care/Baby.h"
#include "world/characters/Character.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"
#include "world/tweens/TweenScale.h"

using namespace engine;

namespace {
constexpr float kRiseSeconds = 1;
constexpr float kStaySeconds = 4;
constexpr float kSinkSeconds = 0.5f;
constexpr float kLowest = 0.45f;
constexpr float kHighest = 0.8f;

void OneShot(CustomSoundType t) {
    App* app = App::_Instance.Get();
    if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) s->PlayOneShot(t);
}
}  // namespace

void Thermometer::Reflect(Reflector<Thermometer>& r) {
    r.Base<InteractableObject>();
    r.Field("m_TimePassed", &Thermometer::m_TimePassed);
    r.Field("m_FillObj", &Thermometer::m_FillObj);
    r.Field("m_Extended", &Thermometer::m_Extended);
    r.Method("ExpandTween", &Thermometer::ExpandTween);
    r.Method("ContractTween", &Thermometer::ContractTween);
    r.RequireField("m_FillObj", &Thermometer::m_FillObj);
}

void Thermometer::OnSceneStart() { OrderedObject::OnSceneStart(); }

void Thermometer::OnTriggerEnter2D(Collider2D* c) {
    if (!m_Pressed || !c) return;
    GameObject* g = c->GetGameObject();
    if (g->GetComponent<Character>() || g->GetComponent<Baby>()) m_Current = c;
}

void Thermometer::OnTriggerExit2D(Collider2D* c) {
    // Leaving a collider other than the measured one changes nothing. Leaving the measured one
    // clears the time and m_Extended, which allows the next rise.
    if (!m_Pressed || !m_Current || c != m_Current.Get()) return;
    m_Current = nullptr;
    m_Extended = false;
    m_TimePassed = 0;
}

void Thermometer::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    if (!m_Current || m_Extended) return;
    // The call that reaches the limit still returns: with frames of 0.25 s, two calls add up to
    // 0.5 and the third starts the rise.
    if (m_TimePassed < kContactSeconds) {
        m_TimePassed += Time::GetDeltaTime();
        return;
    }
    OneShot(CustomSoundType::TermometrasOn);
    m_Extended = true;
    ExpandTween();
}

void Thermometer::ExpandTween() {
    CancelInvoke();
    GameObject* fill = m_FillObj.Get();
    if (!fill) return;
    float r = Random::Range(kLowest, kHighest);
    Ref<Thermometer> self(this);
    TweenScale::Begin(fill, kRiseSeconds, Vector3{1, 0, 1}, Vector3{1, r, 1}, [self] {
        OneShot(CustomSoundType::TermometrasJam);
        // Invoke finds the method by this string, so it must match the name registered in Reflect.
        if (Thermometer* t = self.Get()) t->Invoke("ContractTween", kStaySeconds);
    });
}

void Thermometer::ContractTween() {
    OneShot(CustomSoundType::TermometrasJam);
    // Starts from the present scale, so the column sinks from whatever level was drawn.
    if (GameObject* fill = m_FillObj.Get())
        TweenScale::Begin(fill, kSinkSeconds, fill->GetTransform()->GetLocalScale(), Vector3{1, 0, 1}, nullptr);
}
