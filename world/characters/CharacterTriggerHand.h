#pragma once

#include "world/characters/CharacterTrigger.h"

// A hand receiver: a prop put into the hand drops what the body receiver holds.
class CharacterTriggerHand : public CharacterTrigger {
public:
    engine::Ref<CharacterTrigger> m_BodyTrigger;

    static void Reflect(engine::Reflector<CharacterTriggerHand>& r) {
        r.Base<CharacterTrigger>();
        r.Field("m_BodyTrigger", &CharacterTriggerHand::m_BodyTrigger);
    }

    void RemoveCurrentMount(MountRefactor* nextMount, bool callFromSelf) override;
};
