#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "world/core/InteractableObject.h"
#include "world/tweens/UITweener.h"

class EchoscopeClicks;

// The ultrasound probe: exactly while it is held the monitor shows scan lines, its animations run and a
// random beep sounds every 1.3 s.
class BabyScanner : public InteractableObject {
public:
    static constexpr float kBeepSeconds = 1.3f;

    engine::Ref<UITweener> m_Tween;
    engine::Ref<UITweener> m_Tween1;
    engine::Ref<UITweener> m_Tween2;
    engine::Ref<UITweener> m_Tween3;
    engine::Ref<engine::Animator> m_Animator;
    // Its m_Sounds are the beeps.
    engine::Ref<EchoscopeClicks> m_Echoscope;
    // The beep sequence while it runs.
    engine::Coroutine m_Routine;
    engine::Ref<engine::GameObject> m_Monitor;
    engine::Ref<engine::GameObject> m_MonitorLines;

    static void Reflect(engine::Reflector<BabyScanner>& r);

    // Starts the run; a beep sequence still running (a second finger) is stopped first.
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;

    // A random beep of the echoscope now and every 1.3 s, until stopped.
    engine::Sequence PlayBeeps();
};
