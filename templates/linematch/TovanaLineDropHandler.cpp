/*
 * Passes a drop on this target to the template: it marks the dragged item as dropped, moves its
 * knob to the drop point and raises the template's static event with the target first and the item
 * second.
 */
#include "templates/linematch/TovanaLineDropHandler.h"

#include "templates/linematch/TovanaLineDragHandler.h"
#include "templates/linematch/TovanaMatchLineTemplate.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;

void TovanaLineDropHandler::OnEnable() {
    if (CanvasGroup* cg = GetGameObject()->GetComponent<CanvasGroup>()) cg->SetBlocksRaycasts(true);
}

void TovanaLineDropHandler::OnDrop(PointerEventData& e) {
    if (Input::GetTouchCount() > 1) return;
    GameObject* item = e.pointerDrag.Get();
    TovanaLineDragHandler* handler = item ? item->GetComponent<TovanaLineDragHandler>() : nullptr;
    // A knob already lying on a target (a right line pressed again) is judged once only.
    if (!handler || handler->GetIsDropped()) return;
    Debug::Log("Drop");
    // Set before the judging call below, because the listener may clear the flag again when it
    // refuses the line or finds it wrong.
    handler->SetIsDropped(true);
    GameObject* point = DropPoint.Get();
    if (!point) return;
    if (GameObject* knob = handler->DragObject.Get())
        tween::Tween::Move(knob, point->GetTransform()->GetPosition(), kPlaceSeconds);
    TovanaMatchLineTemplate::checkForCorrectAnswer(GetGameObject(), item);
}
