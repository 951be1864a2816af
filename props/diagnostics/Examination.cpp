// The examination devices: ultrasound probe and echoscope, monitor line, eye chart and ear tool.

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "props/diagnostics/BabyScanner.h"
#include "props/diagnostics/EarTool.h"
#include "props/diagnostics/EchoscopeClicks.h"
#include "props/diagnostics/EyeBoardPowerPlug.h"
#include "props/diagnostics/EyeBoardToggle.h"
#include "props/diagnostics/ScanMonitorLines.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"

#include <cmath>

using namespace engine;

namespace {
constexpr float kToggleDelay = 0.1f;

// An unset reference is skipped, so callers can pass scene links without checking them first.
void Show(const Ref<GameObject>& g, bool value) {
    if (GameObject* o = g.Get()) o->SetActive(value);
}
void PlayTween(const Ref<UITweener>& t, bool forward) {
    if (UITweener* u = t.Get()) u->Play(forward);
}
// Reset comes before Play so that a press in the middle of a run begins the tween again.
void RestartTween(const Ref<UITweener>& t) {
    if (UITweener* u = t.Get()) {
        u->Reset();
        u->Play(true);
    }
}
// Keeps the fractional part: 1.25 gives 0.25 and -0.25 gives 0.75, because floor rounds toward
// minus infinity where a cast to int would leave the result negative. A tiny negative input can
// round up to exactly 1.
float Wrap01(float v) { return v - std::floor(v); }
}  // namespace

// ---- probe ----

void BabyScanner::Reflect(Reflector<BabyScanner>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Tween", &BabyScanner::m_Tween);
    r.Field("m_Tween1", &BabyScanner::m_Tween1);
    r.Field("m_Tween2", &BabyScanner::m_Tween2);
    r.Field("m_Tween3", &BabyScanner::m_Tween3);
    r.Field("m_Animator", &BabyScanner::m_Animator);
    r.Field("m_Echoscope", &BabyScanner::m_Echoscope);
    r.Field("m_Monitor", &BabyScanner::m_Monitor);
    r.Field("m_MonitorLines", &BabyScanner::m_MonitorLines);
    // The tweens and the animator are not required here; the code that uses them skips an unset
    // one.
    r.RequireField("m_Echoscope", &BabyScanner::m_Echoscope);
    r.RequireField("m_Monitor", &BabyScanner::m_Monitor);
    r.RequireField("m_MonitorLines", &BabyScanner::m_MonitorLines);
}

// Sets up a state that ActionUp undoes piece by piece, so a device added here needs its
// counterpart there. m_Monitor and m_MonitorLines are swapped as a pair: one is hidden whenever
// the other is shown.
void BabyScanner::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    PlayTween(m_Tween, true);
    RestartTween(m_Tween1);
    RestartTween(m_Tween2);
    RestartTween(m_Tween3);
    Show(m_Monitor, false);
    Show(m_MonitorLines, true);
    if (Animator* a = m_Animator.Get()) a->SetEnabled(true);
    if (AudioSource* s = GetGameObject()->GetComponent<AudioSource>()) s->Play();
    StopCoroutine(m_Routine);  // one beep sequence, however many fingers press
    // The handle has to be kept: PlayBeeps does not end by itself while the probe exists, and
    // ActionUp stops it through m_Routine.
    m_Routine = StartCoroutine(PlayBeeps());
}

// All four tweens play backward from here, including the three that ActionDown restarted.
void BabyScanner::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    PlayTween(m_Tween, false);
    PlayTween(m_Tween1, false);
    PlayTween(m_Tween2, false);
    PlayTween(m_Tween3, false);
    Show(m_MonitorLines, false);
    Show(m_Monitor, true);
    if (Animator* a = m_Animator.Get()) a->SetEnabled(false);
    if (AudioSource* s = GetGameObject()->GetComponent<AudioSource>()) s->Stop();
    StopCoroutine(m_Routine);
}

// Looks up the probe, the echoscope and the sound manager again on each round, since any of them
// may be gone after the wait. Without the probe the loop ends; without one of the others that beep
// is silent and the sequence goes on.
Sequence BabyScanner::PlayBeeps() {
    Ref<BabyScanner> self(this);
    while (BabyScanner* s = self.Get()) {
        EchoscopeClicks* echo = s->m_Echoscope.Get();
        App* app = App::_Instance.Get();
        SoundManager* sounds = app ? app->m_Sounds.Get() : nullptr;
        // The upper bound of Range is inclusive, so 4 sounds give an index of 0 to 3. The list
        // must be known to be non-empty first, or the range would run from 0 to -1.
        if (echo && sounds && !echo->m_Sounds.empty())
            sounds->PlayOneShot(echo->m_Sounds[size_t(Random::Range(0, int(echo->m_Sounds.size()) - 1))]);
        co_await WaitForSeconds{kBeepSeconds};
    }
}

// ---- echoscope buttons ----

void EchoscopeClicks::Reflect(Reflector<EchoscopeClicks>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Lights", &EchoscopeClicks::m_Lights);
    r.Field("m_Sounds", &EchoscopeClicks::m_Sounds);
    r.RequireField("m_Lights", &EchoscopeClicks::m_Lights, kLamps);
    r.RequireField("m_Sounds", &EchoscopeClicks::m_Sounds, kLamps);
}

void EchoscopeClicks::OnSceneStart() {
    OrderedObject::OnSceneStart();
    m_Audio = GetGameObject()->GetComponent<AudioSource>();
}

void EchoscopeClicks::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // One index serves both lists, so entry i of m_Lights and entry i of m_Sounds belong together.
    // Each list is checked by itself: a short one loses its own effect and leaves the other
    // working.
    size_t i = size_t(Random::Range(0, kLamps - 1));
    if (i < m_Lights.size())
        if (TweenSpriteColor* t = m_Lights[i].Get()) {
            t->Reset();
            t->Play(true);
        }
    AudioSource* a = m_Audio.Get();
    if (a && i < m_Sounds.size()) {
        // All the sounds share this one source, so a new press replaces the clip of the previous
        // one.
        a->SetClip(m_Sounds[i]);
        a->Play();
    }
}

// ---- monitor line ----

void ScanMonitorLines::Reflect(Reflector<ScanMonitorLines>& r) {
    r.Field("m_Value", &ScanMonitorLines::m_Value);
    r.Field("m_StartingValue", &ScanMonitorLines::m_StartingValue);
    r.Field("m_RotateValue", &ScanMonitorLines::m_RotateValue);
    r.Field("m_RotateStartingValue", &ScanMonitorLines::m_RotateStartingValue);
    r.Field("m_MaxPos", &ScanMonitorLines::m_MaxPos);
    r.Field("m_MinPos", &ScanMonitorLines::m_MinPos);
}

// Turns the two running values into a local pose. With m_Value 0.75 and m_StartingValue 0.5 the
// sum 1.25 wraps to 0.25, a quarter of the way from m_MinPos to m_MaxPos; a wrapped rotation of
// 0.25 is 90 degrees. The values may therefore grow without limit, and the line jumps back to
// m_MinPos after each full pass.
void ScanMonitorLines::Apply() {
    m_RotateClampedValue = Wrap01(m_RotateValue + m_RotateStartingValue);
    GetTransform()->SetLocalEulerAngles(Vector3{0, 0, m_RotateClampedValue * 360});
    m_ClampedValue = Wrap01(m_Value + m_StartingValue);
    float f = Mathf::Clamp01(m_ClampedValue);
    GetTransform()->SetLocalPosition(m_MinPos + (m_MaxPos - m_MinPos) * f);
}

// ---- eye chart ----

void EyeBoardToggle::Reflect(Reflector<EyeBoardToggle>& r) {
    r.Base<InteractableObject>();
    r.Field("m_State", &EyeBoardToggle::m_State);
    r.Field("m_On", &EyeBoardToggle::m_On);
    // DelayedToggle invokes this method by the same string, so the two names must change together.
    r.Method("Toggle", &EyeBoardToggle::Toggle);
    r.RequireChild("ON");
}

// The state is stored at once but applied when Toggle runs. After a call with 1 at 0 s and one
// with 0 at 0.05 s, the Toggle due at 0.1 s already applies 0.
void EyeBoardToggle::DelayedToggle(int state, float delay) {
    m_State = state;
    Invoke("Toggle", delay);
}

void EyeBoardToggle::Toggle() {
    // m_On is what the chart shows now, while m_State is what was last asked for; they can differ
    // during the delay.
    m_On = m_State == 1;
    if (Transform* on = GetTransform()->Find("ON")) on->GetGameObject()->SetActive(m_On);
}

void EyeBoardToggle::OnEnable() {
    if (m_On) return;
    m_State = 0;
    // Called directly and not through Invoke, so "ON" is hidden without a delay.
    Toggle();
}

void EyeBoardPowerPlug::Reflect(Reflector<EyeBoardPowerPlug>& r) {
    r.Base<InteractableObject>();
    r.Field("m_SoundOn", &EyeBoardPowerPlug::m_SoundOn);
    r.Field("m_SoundOff", &EyeBoardPowerPlug::m_SoundOff);
    r.Field("m_On", &EyeBoardPowerPlug::m_On);
    // ActionUp looks for the chart on the plug's own object, so both components have to sit
    // together.
    r.RequireComponent<EyeBoardToggle>();
}

void EyeBoardPowerPlug::OnSceneStart() {
    OrderedObject::OnSceneStart();
    m_Audio = GetGameObject()->GetComponent<AudioSource>();
}

// The clip and the new state are both chosen from the old m_On, so the flip must stay last. With
// m_On true, the tap plays m_SoundOff, sends state 0 and leaves m_On false. A second tap within
// the delay still alternates, because it reads the plug's own flag and not the chart's.
void EyeBoardPowerPlug::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    const std::shared_ptr<AudioClip>& clip = m_On ? m_SoundOff : m_SoundOn;
    int state = m_On ? 0 : 1;
    if (AudioSource* a = m_Audio.Get()) {
        a->SetClip(clip);
        a->Play();
    }
    if (EyeBoardToggle* chart = GetGameObject()->GetComponent<EyeBoardToggle>()) chart->DelayedToggle(state, kToggleDelay);
    m_On = !m_On;
}

// ---- ear tool ----

void EarTool::Reflect(Reflector<EarTool>& r) {
    r.Base<ArmsUpMount>();
    r.Field("m_Light", &EarTool::m_Light);
    r.RequireField("m_Light", &EarTool::m_Light);
}

void EarTool::ActionDown(Vector3 mousePosition) {
    // The call names GravityObject, so an ActionDown defined in ArmsUpMount is bypassed; ActionUp
    // does the same.
    GravityObject::ActionDown(mousePosition);
    Show(m_Light, true);
}

void EarTool::ActionUp(Vector3 mousePosition) {
    GravityObject::ActionUp(mousePosition);
    Show(m_Light, false);
}
