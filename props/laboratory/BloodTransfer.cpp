// Blood between the hanging bag and the patient on the needle.

#include "props/laboratory/BloodTransfer.h"

#include "engine/core/Time.h"
#include "props/laboratory/DripMount.h"

using namespace engine;

namespace {
const Color kBlood{1, 0, 0, 1};
}

void BloodTransfer::Reflect(Reflector<BloodTransfer>& r) {
    r.Field("m_BagHolder", &BloodTransfer::m_BagHolder);
    r.RequireField("m_BagHolder", &BloodTransfer::m_BagHolder);
    r.RequireComponent<DripMount>();
}

void BloodTransfer::Start() {
    m_Needle = GetGameObject()->GetComponent<DripMount>();
    m_Audio = GetGameObject()->GetComponent<AudioSource>();
}

void BloodTransfer::Sound(bool on) {
    AudioSource* a = m_Audio.Get();
    if (!a) return;
    if (on) a->Play();
    else a->Stop();
}

// Works as a small state machine. None picks a direction, the following frames move blood, and
// m_Filled then latches the end until the needle comes off or the holder is empty, which resets
// everything.
void BloodTransfer::Update() {
    MountRefactor* needle = m_Needle.Get();
    SnapperHolder* holder = m_BagHolder.Get();
    if (!needle || !needle->m_IsMounted || !holder || !holder->IsHolding()) {
        m_ActionToDo = BloodActions::None;
        m_Bag = nullptr;
        m_Filled = false;
        Sound(false);
        return;
    }
    if (m_Filled) return;
    if (m_ActionToDo == BloodActions::None) {
        m_Bag = holder->m_SnapObject->GetGameObject()->GetComponent<LiquidContainer>();
        // Whatever hangs there without blood in it is left alone.
        if (!m_Bag) return;
        // The direction is chosen once per connection. A bag at 0.4 gives until it reaches 0;
        // m_Filled then keeps the next frame from seeing an empty bag and filling it again.
        m_ActionToDo = m_Bag->m_Value > 0 ? BloodActions::Give : BloodActions::Take;
        Sound(true);
        return;
    }
    LiquidContainer* bag = m_Bag.Get();
    // If the container is gone in mid-transfer, going back to None lets the next frame look for
    // one again.
    if (!bag) {
        m_ActionToDo = BloodActions::None;
        return;
    }
    // SetWaterLevel is handed a signed change, not a level. A frame of 0.02 s moves 0.003, so a
    // full bag takes about 6.7 s to empty.
    const float step = kRate * Time::GetDeltaTime();
    if (m_ActionToDo == BloodActions::Give) {
        if (bag->m_Value > 0) {
            bag->SetWaterLevel(-step);
            return;
        }
    } else if (bag->m_Value < 1) {
        bag->SetColor(kBlood);
        bag->SetWaterLevel(step);
        return;
    }
    m_Filled = true;
    Sound(false);
}
