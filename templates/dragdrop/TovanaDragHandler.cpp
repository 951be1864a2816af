/*
 * Moves a tile with the finger and brings it home when no slot has taken it. A press raises the
 * tile's id on the shared isDragEvent channel, which selects it and stops the other enabled tiles
 * from taking pointers; Update then follows the touch. Release schedules ResetPos, which does
 * nothing if a drop has set isDropped meanwhile. ResetPosOnWrong and AutoMove are moves started by
 * other code, and run as coroutines.
 */
#include "templates/dragdrop/TovanaDragHandler.h"

#include "templates/dragdrop/TovanaDragDropObject.h"
#include "templates/dragdrop/TovanaDropHandler.h"

#include "services/uikit/utility/TovanaTweenFollow.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

using namespace engine;
using Tovana::Tween::Utility::TovanaTweenFollow;

Event<std::string> TovanaDragHandler::isDragEvent;

namespace {
// Home is the follow component's placeholder; the result is null for a tile without that component
// or whose placeholder is gone.
Transform* HomeOf(GameObject* tile) {
    TovanaTweenFollow* f = tile->GetComponent<TovanaTweenFollow>();
    return f ? f->dummy.Get() : nullptr;
}
}  // namespace

void TovanaDragHandler::Reflect(Reflector<TovanaDragHandler>& r) {
    r.Base<MonoBehaviour>();
    r.Field("offestx", &TovanaDragHandler::offestx);
    r.Field("offesty", &TovanaDragHandler::offesty);
    // Invoke below uses these names as strings, so renaming either method means changing its calls
    // too.
    r.Method("setEnable", &TovanaDragHandler::setEnable);
    r.Method("ResetPos", &TovanaDragHandler::ResetPos);
}

// Switches whether the tile is hit by pointer raycasts; without a CanvasGroup it has no effect.
void TovanaDragHandler::TakePointer(bool b) {
    if (CanvasGroup* cg = GetGameObject()->GetComponent<CanvasGroup>()) cg->SetBlocksRaycasts(b);
}

void TovanaDragHandler::OnEnable() {
    isLastChance = false;
    // Drops a callback left from an earlier use, so OnclickWaitForUser has to be called after the
    // tile is enabled.
    isLastChanceCallBack = nullptr;
    Invoke("setEnable", 0.2f);
    isDragEvent.Add(this, &TovanaDragHandler::TovanaDragHandler_isDragEvent);
}

void TovanaDragHandler::OnDisable() {
    // Pairs with the Add in OnEnable; otherwise the static channel would keep calling a disabled
    // tile.
    isDragEvent.Remove(this, &TovanaDragHandler::TovanaDragHandler_isDragEvent);
    canDrag = false;
}

void TovanaDragHandler::setEnable() {
    TovanaDragDropObject* o = GetGameObject()->GetComponent<TovanaDragDropObject>();
    DraggableObject = o && o->isOption;
    TakePointer(true);
}

void TovanaDragHandler::TovanaDragHandler_isDragEvent(std::string id) {
    if (id == "reset") {
        // A dropped tile stays out of the raycast, so a reset raised by another tile cannot make
        // it pressable again.
        if (!isDropped) TakePointer(true);
    } else if (id == std::to_string(GetGameObject()->GetInstanceID())) {
        isSelected = true;
        TakePointer(true);
    } else {
        isSelected = false;
        TakePointer(false);
    }
}

void TovanaDragHandler::SetDropped(bool b) {
    // Raised first so that the tiles locked by this one's press are freed; the last line then
    // decides this tile's own pointer state.
    isDragEvent.Raise("reset");
    isDropped = b;
    TakePointer(!b);
}

void TovanaDragHandler::OnPointerDown(PointerEventData&) {
    if (isLastChance) {
        isLastChance = false;
        // Moved out and cleared before the call, so the callback may register a new one through
        // OnclickWaitForUser without it being wiped afterwards.
        std::function<void()> callback = std::move(isLastChanceCallBack);
        isLastChanceCallBack = nullptr;
        if (callback) callback();
    }
    if (!DraggableObject || isDropped) return;
    if (TovanaDragDropObject* o = GetGameObject()->GetComponent<TovanaDragDropObject>())
        if (GameObject* spark = o->ParticleEffectObject.Get()) spark->SetActive(false);
    const Vector3 p = GetTransform()->GetPosition();
    startPos = {p.x, p.y};
    GetTransform()->SetAsLastSibling();
    Debug::Log("Down");
    canDrag = true;
    MouseDown = true;
    MouseUp = false;
    // Sets isSelected here and clears it on the other tiles; Update does not move a tile without
    // it.
    isDragEvent.Raise(std::to_string(GetGameObject()->GetInstanceID()));
}

void TovanaDragHandler::OnBeginDrag(PointerEventData&) {
    if (!DraggableObject) return;
    Dragging = true;
    // With the tile out of the raycast, the slot beneath the finger can receive the drop instead
    // of the tile covering it.
    if (!isDropped) TakePointer(false);
}

void TovanaDragHandler::OnDrag(PointerEventData&) {}

void TovanaDragHandler::OnPointerUp(PointerEventData&) {
    if (!DraggableObject || isDropped) return;
    Debug::Log("Up");
    canDrag = false;
    MouseDown = false;
    MouseUp = true;
    // The 0.1 s gives OnDrop time to set isDropped; ResetPos then returns at once and the tile
    // stays in its slot.
    Invoke("ResetPos", 0.1f);
}

void TovanaDragHandler::OnEndDrag(PointerEventData&) {
    if (!DraggableObject || isDropped) return;
    Dragging = false;
    Invoke("ResetPos", 0.1f);
}

void TovanaDragHandler::Update() {
    // A second finger freezes the tile where it is until one touch is left.
    if (Input::GetTouchCount() != 1 || !canDrag || !DraggableObject || isDropped || !isSelected) return;
    GetTransform()->SetAsLastSibling();
    const Vector3 p = GetTransform()->GetPosition();
    const Vector2 touch = Input::GetTouch(0).position;
    const Vector2 q{touch.x - offestx, touch.y - offesty};
    // Closes a share of the gap each frame: at 0.02 s per frame t is 0.4, and from 0.05 s on it is
    // held at 1, so a slow frame lands on the finger without overshooting.
    const float t = std::min(1.0f, 20.0f * Time::GetDeltaTime());
    GetTransform()->SetPosition({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, 0.0f});
}

void TovanaDragHandler::OnApplicationPause(bool paused) {
    // Acts on resume, not on pause: a release during the pause may not have arrived, so the drag
    // is ended and the tile sent home.
    if (paused || !DraggableObject) return;
    canDrag = false;
    Invoke("ResetPos", 0.1f);
}

void TovanaDragHandler::ResetPos() {
    if (isDropped) return;
    Transform* home = HomeOf(GetGameObject());
    Ref<TovanaDragHandler> self(this);
    auto done = [self] {
        if (TovanaDragHandler* h = self.Get()) {
            h->TakePointer(true);
            isDragEvent.Raise("reset");
        }
    };
    // With no home to move to, the tile stays put, but the reset still has to go out or the other
    // tiles would remain locked.
    if (!home) {
        done();
        return;
    }
    tween::Tween::Move(GetGameObject(), home->GetPosition(), kHomeSeconds).SetOnComplete(done);
}

Sequence TovanaDragHandler::resetPos(std::function<void()> callback) {
    co_await WaitForSeconds{1.0f};
    if (Transform* home = HomeOf(GetGameObject())) tween::Tween::Move(GetGameObject(), home->GetPosition(), kHomeSeconds);
    Ref<TovanaDragHandler> self(this);
    // The completion hangs on the scaling and not on the move, because the move is skipped for a
    // tile without a home. Until it runs isDropped stays true, so the tile cannot be dragged on
    // its way back.
    tween::Tween::Scale(GetGameObject(), {1.0f, 1.0f, 1.0f}, kHomeSeconds).SetOnComplete([self, callback] {
        TovanaDragHandler* h = self.Get();
        if (!h) return;
        h->isDropped = false;
        h->DraggableObject = true;
        h->TakePointer(true);
        if (callback) callback();
    });
}

void TovanaDragHandler::ResetPosOnWrong(std::function<void()> callback) { StartCoroutine(resetPos(std::move(callback))); }

Sequence TovanaDragHandler::AutoMoveSequence(Ref<GameObject> target, float f, std::function<void()> callback) {
    // With f = 0.5 the move starts after 0.6 s and arrives at 0.85 s. If the target has been
    // destroyed by then, the tile stays where it is and the callback does not run.
    co_await WaitForSeconds{f + 0.1f};
    GameObject* t = target.Get();
    if (!t) co_return;
    TovanaDropHandler* drop = t->GetComponent<TovanaDropHandler>();
    GameObject* point = drop ? drop->DropPoint() : t;
    tween::Tween::Move(GetGameObject(), point->GetTransform()->GetPosition(), kHomeSeconds).SetOnComplete([callback] {
        if (callback) callback();
    });
}

void TovanaDragHandler::AutoMove(GameObject* target, float f, std::function<void()> callback) {
    StartCoroutine(AutoMoveSequence(target, f, std::move(callback)));
}

void TovanaDragHandler::OnclickWaitForUser(std::function<void()> callback) {
    // A second call before the press replaces the earlier callback.
    isLastChanceCallBack = std::move(callback);
    isLastChance = true;
}
