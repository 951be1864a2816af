#pragma once

#include "world/characters/CharacterTrigger.h"

// The body receiver: a prop put on the body drops what both hands hold.
class CharacterTriggerBody : public CharacterTrigger {
public:
    engine::Ref<CharacterTrigger> m_LeftTrigger;
    engine::Ref<CharacterTrigger> m_RightTrigger;

    static void Reflect(engine::Reflector<CharacterTriggerBody>& r) {
        r.Base<CharacterTrigger>();
        r.Field("m_LeftTrigger", &CharacterTriggerBody::m_LeftTrigger);
        r.Field("m_RightTrigger", &CharacterTriggerBody::m_RightTrigger);
    }

    void RemoveCurrentMount(MountRefactor* nextMount, bool callFromSelf) override;
};
