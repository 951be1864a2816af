#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "world/characters/LiquidContainer.h"
#include "world/characters/MountRefactor.h"
#include "world/characters/SnapperHolder.h"

enum class BloodActions { None = 0, Take = 1, Give = 2 };

// Beside the needle: while it is on a patient and a bag hangs, a bag with blood in it empties into the patient
// and an empty one fills red, 0.15 of a bag per second, with the transfer sound running. Nothing heals.
class BloodTransfer : public engine::MonoBehaviour {
public:
    static constexpr float kRate = 0.15f;

    engine::Ref<MountRefactor> m_Needle;
    engine::Ref<SnapperHolder> m_BagHolder;
    BloodActions m_ActionToDo = BloodActions::None;
    engine::Ref<LiquidContainer> m_Bag;
    bool m_Filled = false;

    static void Reflect(engine::Reflector<BloodTransfer>& r);

protected:
    void Start() override;
    void Update() override;

private:
    void Sound(bool on);
    engine::Ref<engine::AudioSource> m_Audio;
};
