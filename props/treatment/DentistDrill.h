#pragma once

#include "engine/core/Vector3.h"
#include "world/characters/HatTrigger.h"
#include "world/core/GravityObject.h"
#include "world/tweens/TweenPosition.h"

// The dentist's drill: held in a head for more than 1.5 s it cures a toothache; let go, it glides home.
class DentistDrill : public GravityObject {
public:
    engine::Vector3 m_StartPosition{};
    engine::Ref<TweenPosition> m_TweenReturn;
    engine::Ref<HatTrigger> m_Head;
    float m_TriggerTime = 0;

    static constexpr float kDrillSeconds = 1.5f;

    static void Reflect(engine::Reflector<DentistDrill>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    // Leaving the head, not letting go, restarts the count.
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    // The return tween from here to the start, restarted.
    void EnableTweenReturn();
    // A 0.2 s turn to (0, 0, deg).
    void RotateTo(float deg);

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
