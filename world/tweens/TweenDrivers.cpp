// The components that drive tweens placed in the scene.

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "world/tweens/CloudsTween.h"
#include "world/tweens/EnableTweenOnDown.h"
#include "world/tweens/RandomLocalTween.h"
#include "world/tweens/ResetTween.h"
#include "world/tweens/TweenLocalPosition.h"

#include <cmath>

using namespace engine;

// Reset alone would leave a tween that is switched off idle, so each one is also enabled and runs
// when the object is active again.
void ResetTween::OnDisable() {
    for (UITweener* t : GetComponents<UITweener>()) {
        t->Reset();
        t->SetEnabled(true);
    }
}

void EnableTweenOnDown::Reflect(Reflector<EnableTweenOnDown>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Toggle", &EnableTweenOnDown::m_Toggle);
}

void EnableTweenOnDown::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Tween = GetComponent<UITweener>();
}

// With m_Toggle false the tween plays forward, with true backward. The flag flips even when there
// is no tween, and as a reflected field it can be set beforehand to make the first press play
// backward.
void EnableTweenOnDown::ActionDown(Vector3 pos) {
    InteractableObject::ActionClick(pos);
    if (UITweener* t = m_Tween.Get()) t->Play(!m_Toggle);
    m_Toggle = !m_Toggle;
}

void RandomLocalTween::Reflect(Reflector<RandomLocalTween>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_LastIndex", &RandomLocalTween::m_LastIndex);
    r.Field("m_Positions", &RandomLocalTween::m_Positions);
    r.Method("StopAnimation", &RandomLocalTween::StopAnimation);
}

void RandomLocalTween::Start() {
    m_Tween = GetComponent<TweenLocalPosition>();
    StartMoving();
}

// Runs one leg of the walk and hooks itself to the tween's end, which makes the walk endless. Each
// leg starts at the object's current local position, so there is no jump between legs.
void RandomLocalTween::StartMoving() {
    TweenLocalPosition* t = m_Tween.Get();
    if (!t || m_Positions.empty()) return;
    t->from = GetTransform()->GetLocalPosition();
    t->to = GetPosition();
    // Must follow the choice of `to`, and is measured from where the object stands now.
    t->duration = GetDuration(t->to);
    // The callback holds a Ref instead of a bare `this`, so it does nothing if this component is
    // gone when the leg ends.
    Ref<RandomLocalTween> self(this);
    t->onFinished = [self] {
        if (RandomLocalTween* r = self.Get()) r->StartMoving();
    };
    t->Reset();
    t->SetEnabled(true);
}

Vector3 RandomLocalTween::GetPosition() {
    int count = int(m_Positions.size());
    if (count == 0) return GetTransform()->GetLocalPosition();
    if (count == 1) {
        m_LastIndex = 0;
        return m_Positions[0];
    }
    // With two or more positions the index is redrawn until it differs from the last one, so the
    // same position is not chosen twice running.
    int index = m_LastIndex;
    while (index == m_LastIndex) index = Random::Range(0, count - 1);
    m_LastIndex = index;
    return m_Positions[size_t(index)];
}

// Only height counts: going from y 50 to y 300 takes 2.5 seconds however far x moves, and a level
// leg takes 0.
float RandomLocalTween::GetDuration(Vector3 pos) { return std::fabs(pos.y - GetTransform()->GetLocalPosition().y) / 100.0f; }

// Only the link to the next leg is cut; the tween itself stays enabled. A later StartMoving sets
// the callback again and resumes the walk.
void RandomLocalTween::StopAnimation() {
    if (TweenLocalPosition* t = m_Tween.Get()) t->onFinished = nullptr;
}

void CloudsTween::Reflect(Reflector<CloudsTween>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_nextFrom", &CloudsTween::m_nextFrom);
    r.Field("m_nextTo", &CloudsTween::m_nextTo);
    r.Field("m_minTime", &CloudsTween::m_minTime);
    r.Field("m_maxTime", &CloudsTween::m_maxTime);
    r.Method("RandomizeTween", &CloudsTween::RandomizeTween);
}

// The ends and duration are written before Reset and SetEnabled, so the restarted run uses the new
// values from its beginning.
void CloudsTween::RandomizeTween() {
    TweenLocalPosition* t = GetComponent<TweenLocalPosition>();
    if (!t) return;
    t->from = m_nextFrom;
    t->to = m_nextTo;
    t->duration = Random::Range(m_minTime, m_maxTime);
    t->Reset();
    t->SetEnabled(true);
}
