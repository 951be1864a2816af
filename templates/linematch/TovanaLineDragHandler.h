#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"

#include <functional>
#include <string>

// A question item of the line-match template: the knob the child pulls out of it, the line that always spans
// from the item's start point to the knob, the hint line and the line the template draws on its own. One
// knob is dragged at a time (the class-wide selection channel).
class TovanaLineDragHandler : public engine::MonoBehaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerEnterHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    engine::Ref<engine::GameObject> LinePanel;
    engine::Ref<engine::GameObject> lineImage;
    engine::Ref<engine::GameObject> DragObject;  // the knob, the line's far end
    engine::Ref<engine::Transform> DragParentTransform;  // the line's start point
    engine::Ref<engine::GameObject> HintLine;
    engine::Ref<engine::CanvasGroup> hintPanelCanvasGroup;
    engine::Ref<engine::GameObject> LowerPanel;
    bool isDraggable = true;

    bool canDrag = false;
    bool isDropped = false;
    bool isSelected = false;
    engine::Ref<engine::Canvas> canvasScale;
    engine::Vector3 DragInitPos{0.0f, 0.0f, 0.0f};  // the knob's home in world space; zero until first pressed

    // An item's instance id as decimal text selects its knob; "reset" frees every knob not lying on a target.
    static engine::Event<std::string> isDragEvent;
    static constexpr float kThickness = 10.0f;

    static void Reflect(engine::Reflector<TovanaLineDragHandler>& r);

    void SetIsDropped(bool b);
    bool GetIsDropped() const { return isDropped; }
    // Home over 0.25 s unless dropped; "reset" in every case.
    void ResetPos();
    // After a wrong line: 1 s, home over 0.25 s, then `callback` 1.5 s after the start and "reset".
    engine::Sequence resetPos(std::function<void()> callback);
    void ResetPosOnWrong(std::function<void()> callback);
    void UpdateLine(engine::Vector3 pos);
    void ShowHintLine(engine::Vector3 pos);
    void ResetHintLine();
    // c + 0.5 s of real time later the knob and its line go to `pos` in 0.5 s.
    void AutoMoveQuestionLine(engine::Vector3 pos, int c);
    void DragObjectScale();
    void disableLinePanel();
    void TovanaDragHandler_isDragEvent(std::string id);
    void KnobOnItem();
    void RemoveKnobCanvas();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void KnobTakesPointer(bool b);
    // The length a line needs to reach `d`, in canvas units.
    float LengthOf(engine::Vector3 d) const;
    engine::Sequence AutoMoveSequence(engine::Vector3 pos, int c);
};
