#pragma once

#include "world/characters/Character.h"
#include "world/characters/SnapperHolder.h"

#include <string>

class GravityObject;

// A character slot (bed, chair, table, seat): the patient laid in takes the slot's pose bool and face,
// optionally holds its animation, and shares a tether of its own with the slot's draggable body.
class AnimationSnapper : public SnapperHolder {
public:
    ExpressionType m_Emotion = ExpressionType::Neutral;
    bool m_LockAnimation = false;
    // The body-animator bool that poses the patient.
    std::string m_StateName;

    static void Reflect(engine::Reflector<AnimationSnapper>& r);

    // The lay-in offer: refused for a locked patient or while the slot holds someone.
    void AddSnappEvent(Snapper* go) override;
    // Lays the patient in (always a glide); its other offers stay. The next touch takes it out, clearing
    // its Snapper.m_Parent; the re-check offers it again while it stays over the slot.
    void SnapDelegate(Snapper* go, bool init) override;
    void MoveToHolder(engine::GameObject* g, engine::Vector3 offset, bool fast) override;
    // A radius-limited patient tethers the slot's body; one that may not change floor locks it too.
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
    virtual void PlayEmotion(Character* c);
    // The bool set when a patient arrives (snap true) and cleared when it leaves.
    virtual std::string GetStateName(bool snap);

    void EnableLimitRadius(GravityObject* go, bool value);
    using SnapperHolder::SimulateSnap;
    // Lays g in without a touch (g under the slot at m_MyOffset first).
    void SimulateSnap(engine::GameObject* g);
    // The held patient, or null when the slot is empty (or its patient is gone).
    Character* Patient();

protected:
    void TakeOut(Snapper* go);
};
