#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "world/core/InteractableObject.h"

#include <string>

// A floor button of the lift: the cap goes in while pressed, and its release asks the question flow for the
// compulsory questions; the lift takes the button's floor only when the reward "compulsory" comes back.
class ElevatorButton : public InteractableObject {
public:
    int m_FloorNumber = 0;                        // 0 to 3
    engine::Vector3 m_OffPosition{};              // the local position at rest, taken on the first frame
    engine::Vector3 m_OnPosition{};               // the local position while pressed
    engine::Ref<engine::SpriteRenderer> m_Outline;  // the child "Outline": shown while not pressed

    static void Reflect(engine::Reflector<ElevatorButton>& r) {
        r.Base<InteractableObject>();
        r.Field("m_FloorNumber", &ElevatorButton::m_FloorNumber);
        r.Field("m_OffPosition", &ElevatorButton::m_OffPosition);
        r.Field("m_OnPosition", &ElevatorButton::m_OnPosition);
        r.Method("SwitchFloor", &ElevatorButton::SwitchFloor);
        r.RequireChild("Outline");
    }

    // Rest position and ring first, then the ordered object's start.
    void OnSceneStart() override;
    // The base touch-down, then the cap in and the ring hidden.
    void ActionDown(engine::Vector3 mousePosition) override;
    // The base release, the cap out and the ring shown, then SwitchFloor.
    void ActionUp(engine::Vector3 mousePosition) override;
    // Nothing on the camera's current floor. Otherwise the button holds exactly one handler on the reward event
    // (removed, then added) and asks for ("compulsory", 1, 1); the reward may come before this returns. With
    // no reward system it logs an error, asks nothing and leaves no handler behind.
    void SwitchFloor();
    // Any reward ends the wait (the handler removes itself); only "compulsory" rides to m_FloorNumber after the
    // lift's wait and refreshes the root's lift buttons.
    void SwitchFloorCollectReward(std::string rewardId, float rewardAmount);
};
