/*
 * Moves the cap with the touch and, on release, starts a ride in two steps. SwitchFloor puts a
 * handler on the shared reward event and asks for the questions; SwitchFloorCollectReward moves
 * the camera when the matching reward arrives and takes the handler off again.
 */
#include "props/furniture/ElevatorButton.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/TovanaRewardSystem.h"

using namespace engine;

namespace {
// Null while there is no App or it has no camera, so both callers test it.
CameraControll* WorldCamera() {
    App* app = App::_Instance.Get();
    return app ? app->m_Camera.Get() : nullptr;
}
}  // namespace

void ElevatorButton::OnSceneStart() {
    m_OffPosition = GetTransform()->GetLocalPosition();
    if (Transform* outline = GetTransform()->Find("Outline"))
        m_Outline = outline->GetGameObject()->GetComponent<SpriteRenderer>();
    InteractableObject::OnSceneStart();
}

void ElevatorButton::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    GetTransform()->SetLocalPosition(m_OnPosition);
    if (SpriteRenderer* ring = m_Outline.Get()) ring->SetEnabled(false);
}

void ElevatorButton::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    GetTransform()->SetLocalPosition(m_OffPosition);
    if (SpriteRenderer* ring = m_Outline.Get()) ring->SetEnabled(true);
    SwitchFloor();
}

void ElevatorButton::SwitchFloor() {
    CameraControll* cam = WorldCamera();
    if (!cam) {
        Debug::LogError("ElevatorButton: no camera to take the lift to floor " + std::to_string(m_FloorNumber));
        return;
    }
    // With the camera on floor 2, the button for floor 2 stops here and asks no questions.
    if (m_FloorNumber == cam->m_CurrentFloor) return;
    Ref<ElevatorButton> self(this);
    // A second press while the first still waits would otherwise leave two handlers, and one
    // reward would start the ride twice.
    TovanaRewardSystem::RewardEvent.Remove(self, &ElevatorButton::SwitchFloorCollectReward);
    TovanaRewardSystem* rewards = TovanaRewardSystem::INSTANCE.Get();
    if (!rewards) {
        // Waiting would never end: no reward can come without the question flow.
        Debug::LogError("ElevatorButton: no reward system to ask for compulsory questions");
        return;
    }
    // Added before the request, because a reward raised inside that call would otherwise be
    // missed.
    TovanaRewardSystem::RewardEvent.Add(self, &ElevatorButton::SwitchFloorCollectReward);
    rewards->StartCompulsoryQuestions("compulsory", 1, 1);
}

void ElevatorButton::SwitchFloorCollectReward(std::string rewardId, float) {
    if (rewardId == "compulsory") {
        if (CameraControll* cam = WorldCamera()) cam->ElevatorSwitchFloor(m_FloorNumber, -1);
        if (App* app = App::_Instance.Get()) app->ReactivateButtons();
    }
    // Reached for other reward ids too: the ride is then given up until the next press.
    TovanaRewardSystem::RewardEvent.Remove(Ref<ElevatorButton>(this), &ElevatorButton::SwitchFloorCollectReward);
}
