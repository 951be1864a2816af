#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/characters/LimitedPositionMount.h"

// The drip stand's needle: put on a patient's arm it ties the patient to the stand, hides the arm's sleeve and
// shows a heartbeat on the stand's monitor.
class DripMount : public LimitedPositionMount {
public:
    bool m_WasActive = false;
    engine::Ref<engine::GameObject> m_ClothesPart;
    engine::Ref<engine::GameObject> m_HeartBeatLine;
    engine::Ref<engine::GameObject> m_NumbersTween;
    engine::Ref<engine::GameObject> m_HeartTween;

    static void Reflect(engine::Reflector<DripMount>& r);

    // Never on the skeleton, nor on a patient in the lift.
    bool CanMount(CharacterTrigger* ct) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;
    void ResetVisual(CharacterTrigger* ct) override;

private:
    void ShowMonitor(bool on);
    // Whether this needle holds a radius request on its own body, so taking it off withdraws exactly that one
    // and leaves the stand's centre and tether flag from the scene alone.
    bool m_AddedRadiusRequest = false;
};
