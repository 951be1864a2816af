#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ExecuteEvents.h"

#include <functional>
#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

// The pointer side of a drag-drop tile: press, follow one finger, go home unless a slot took it, and the
// moves the template makes on its own. Only one tile holds the selection at a time (the class-wide
// selection channel); a dropped tile ignores presses except for its one-shot callback.
class TovanaDragHandler : public engine::MonoBehaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    bool Dragging = false, MouseDown = false, MouseUp = false;
    bool canDrag = false;
    bool isDropped = false;
    bool DraggableObject = false;
    bool isSelected = false;
    bool isLastChance = false;
    std::function<void()> isLastChanceCallBack;
    float offestx = 0.0f, offesty = 0.0f;
    engine::Vector2 startPos;

    // The selection channel: a tile's instance id as decimal text selects it; "reset" frees every tile.
    static engine::Event<std::string> isDragEvent;
    static constexpr float kHomeSeconds = 0.25f;

    static void Reflect(engine::Reflector<TovanaDragHandler>& r);

    void setEnable();
    void TovanaDragHandler_isDragEvent(std::string id);
    // Raises "reset"; a dropped tile takes no pointer events.
    void SetDropped(bool b);
    bool GetDropped() const { return isDropped; }
    void SetDraggable(bool b) { DraggableObject = b; }
    // Home to the placeholder in 0.25 s, then "reset"; nothing for a dropped tile.
    void ResetPos();
    // After a wrong drop: 1 s, then home and scale 1 in 0.25 s; then draggable again and `callback`.
    engine::Sequence resetPos(std::function<void()> callback);
    void ResetPosOnWrong(std::function<void()> callback);
    // f + 0.1 s later moves onto the target's drop point in 0.25 s, then `callback`.
    void AutoMove(engine::GameObject* target, float f, std::function<void()> callback);
    // The next press on the tile runs `callback` once (also on a dropped tile).
    void OnclickWaitForUser(std::function<void()> callback);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void TakePointer(bool b);
    engine::Sequence AutoMoveSequence(engine::Ref<engine::GameObject> target, float f, std::function<void()> callback);
};
