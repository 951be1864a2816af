#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"

#include <memory>
#include <vector>

class AudioController;
class ResonanceBedSnapper;
class ResonanceChairHorizontal;
class UITweener;

// The MRI scanner's power button: each press flips the scanner, its lights, monitor and tween, and fades
// the hum in or out over 0.5 s with a beep every 1.3 s while on. Switching on heals a BrokenHead patient
// lying on the bed once the bed is more than 0.3 of the way in.
class ResonanceButton : public InteractableObject {
public:
    bool m_On = false;
    engine::Ref<engine::GameObject> m_LightsOn;
    engine::Ref<engine::GameObject> m_LightsOff;
    engine::Ref<engine::GameObject> m_MonitorFace;
    engine::Ref<engine::GameObject> m_MonitorLines;
    engine::Ref<UITweener> m_Tween;
    engine::Ref<engine::Transform> m_Button;
    engine::Vector3 m_ButtonInitPosition{};
    engine::Vector3 m_ButtonPressPosition{};
    engine::Ref<engine::AudioSource> m_Source;
    // The bed slider and the bed; both must be set (checked at load).
    engine::Ref<ResonanceChairHorizontal> m_MoveButton;
    engine::Ref<ResonanceBedSnapper> m_Snapper;
    engine::Ref<AudioController> m_AudioCont;
    std::vector<std::shared_ptr<engine::AudioClip>> m_Beeps;
    engine::Coroutine m_Routine;
    engine::Ref<engine::AudioSource> m_BeepsSource;

    static void Reflect(engine::Reflector<ResonanceButton>& r);

    // The object's distance fader, switched off until the scanner runs.
    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;

    engine::Sequence ProcessSound(bool on);
    engine::Sequence PlayBeeps();

protected:
    // The hum plays while on, and stops while off.
    void OnEnable() override;
};
