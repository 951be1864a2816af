#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/characters/Snapper.h"

// The towel's looks: spread ("Pressed") from a press until it lands, folded ("Ground") once it has landed.
class TowelSnapper : public Snapper {
public:
    engine::Ref<engine::GameObject> m_PackedObj;
    engine::Ref<engine::GameObject> m_PressedObj;

    static void Reflect(engine::Reflector<TowelSnapper>& r);

    // Base first frame; a landing of the object's GravityObject folds the towel.
    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;

    // "Ground" shown exactly when v, "Pressed" exactly when not.
    void EnablePacked(bool v);
};
