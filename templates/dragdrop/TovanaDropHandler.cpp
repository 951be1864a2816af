/*
 * Turns a one-finger drop on an open slot into a placed tile and a judging request. setEnable
 * opens the slot shortly after activation, and OnDrop then marks the tile dropped, moves it to
 * DropPoint and calls CheckCorrectAns.
 */
#include "templates/dragdrop/TovanaDropHandler.h"

#include "templates/dragdrop/TovanaDragDropObject.h"
#include "templates/dragdrop/TovanaDragDropTemplate.h"
#include "templates/dragdrop/TovanaDragHandler.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;

void TovanaDropHandler::Reflect(Reflector<TovanaDropHandler>& r) {
    r.Base<MonoBehaviour>();
    r.Field("dropSlot", &TovanaDropHandler::dropSlot);
    r.Method("setEnable", &TovanaDropHandler::setEnable);
}

// Drops are refused until setEnable has run, and isQuestion must be set by then; setting it later
// does not open the slot.
void TovanaDropHandler::OnEnable() { Invoke("setEnable", 0.1f); }

void TovanaDropHandler::setEnable() {
    TovanaDragDropObject* o = GetGameObject()->GetComponent<TovanaDragDropObject>();
    isDropPoint = o && o->isQuestion;
}

GameObject* TovanaDropHandler::DropPoint() {
    GameObject* d = dropSlot.Get();
    return d ? d : GetGameObject();
}

void TovanaDropHandler::OnDrop(PointerEventData& e) {
    if (Input::GetTouchCount() > 1 || !isDropPoint) return;
    GameObject* dragged = e.pointerDrag.Get();
    TovanaDragHandler* handler = dragged ? dragged->GetComponent<TovanaDragHandler>() : nullptr;
    if (!handler || handler->GetDropped() || !handler->DraggableObject) return;
    // Comes before judging: it turns the tile's pending ResetPos into a no-op, and a wrong verdict
    // later clears the flag through resetPos.
    handler->SetDropped(true);
    tween::Tween::Move(dragged, DropPoint()->GetTransform()->GetPosition(), kPlaceSeconds);
    // Passes the slot itself, not dropSlot, since the judge looks for TovanaDragDropObject on it.
    TovanaDragDropTemplate::CheckCorrectAns(dragged, GetGameObject());
}
