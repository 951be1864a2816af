/*
 * Lets a knob be pulled out of its item and keeps a line stretched from the item to the knob. A
 * press raises the item's id on the static isDragEvent, which all enabled items listen to: the
 * matching one becomes selected and the others stop taking the pointer. Update then moves the
 * selected knob with the touch and redraws the line. A release schedules ResetPos, which sends an
 * undropped knob home and raises "reset" so that the items can be pressed again. SetIsDropped,
 * called from outside, keeps the knob where it is.
 */
#include "templates/linematch/TovanaLineDragHandler.h"

#include "templates/contract/TemplateSession.h"

#include "platform_client/account/IAnalyticsHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

Event<std::string> TovanaLineDragHandler::isDragEvent;

namespace {
constexpr float kHomeSeconds = 0.25f;
constexpr float kReturnDelay = 0.1f;
constexpr float kDropResetSeconds = 2.0f;
constexpr float kLineSeconds = 0.5f;

// Exact comparison is enough, because zero is assigned as the mark for "no home stored" and is not
// the result of arithmetic.
bool IsZero(Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
RectTransform* RectOf(const Ref<GameObject>& g) { return g ? g->GetComponent<RectTransform>() : nullptr; }
// Turns the line's right axis along `d`; a zero `d` leaves it as it is.
void Aim(const Ref<GameObject>& line, Vector3 d) {
    if (GameObject* g = line.Get())
        if (d.sqrMagnitude() > 0.0f) g->GetTransform()->SetRight(d.normalized());
}
}  // namespace

void TovanaLineDragHandler::Reflect(Reflector<TovanaLineDragHandler>& r) {
    r.Base<MonoBehaviour>();
    r.Field("LinePanel", &TovanaLineDragHandler::LinePanel);
    r.Field("lineImage", &TovanaLineDragHandler::lineImage);
    r.Field("DragObject", &TovanaLineDragHandler::DragObject);
    r.Field("DragParentTransform", &TovanaLineDragHandler::DragParentTransform);
    r.Field("HintLine", &TovanaLineDragHandler::HintLine);
    r.Field("hintPanelCanvasGroup", &TovanaLineDragHandler::hintPanelCanvasGroup);
    r.Field("LowerPanel", &TovanaLineDragHandler::LowerPanel);
    r.Field("isDraggable", &TovanaLineDragHandler::isDraggable);
    r.RequireField("lineImage", &TovanaLineDragHandler::lineImage);
    r.RequireField("DragObject", &TovanaLineDragHandler::DragObject);
    r.RequireField("DragParentTransform", &TovanaLineDragHandler::DragParentTransform);
    r.Method("ResetPos", &TovanaLineDragHandler::ResetPos);
    r.Method("KnobOnItem", &TovanaLineDragHandler::KnobOnItem);
    r.Method("RemoveKnobCanvas", &TovanaLineDragHandler::RemoveKnobCanvas);
}

void TovanaLineDragHandler::KnobTakesPointer(bool b) {
    if (GameObject* k = DragObject.Get())
        if (Image* img = k->GetComponent<Image>()) img->SetRaycastTarget(b);
}

float TovanaLineDragHandler::LengthOf(Vector3 d) const {
    Canvas* c = canvasScale.Get();
    // Without a canvas, or with a factor that is not positive, the distance is used unscaled. At
    // factor 1.5 a distance of 300 becomes 200.
    const float scale = c && c->GetScaleFactor() > 0.0f ? c->GetScaleFactor() : 1.0f;
    return d.magnitude() / scale;
}

void TovanaLineDragHandler::OnEnable() {
    if (Canvas* c = GetGameObject()->GetComponentInParent<Canvas>()) canvasScale = c->GetRootCanvas();
    Invoke("KnobOnItem", 1.0f);
    isDragEvent.Add(this, &TovanaLineDragHandler::TovanaDragHandler_isDragEvent);
}

void TovanaLineDragHandler::OnDisable() {
    // Remove is repeated until it finds nothing, so no subscription outlives the disabling even if
    // several were added.
    while (isDragEvent.Remove(this, &TovanaLineDragHandler::TovanaDragHandler_isDragEvent)) {
    }
    // Forgets the home, so the first press after enabling records it afresh.
    DragInitPos = {0.0f, 0.0f, 0.0f};
}

void TovanaLineDragHandler::KnobOnItem() {
    if (GameObject* k = DragObject.Get()) k->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void TovanaLineDragHandler::TovanaDragHandler_isDragEvent(std::string id) {
    if (id == "reset") {
        // A dropped knob stays closed to the pointer. isSelected is not touched; a released knob
        // stays put because canDrag is already false.
        if (!isDropped) KnobTakesPointer(true);
    } else if (id == std::to_string(GetGameObject()->GetInstanceID())) {
        isSelected = true;
        KnobTakesPointer(true);
    } else {
        isSelected = false;
        // Until the next "reset" a second finger cannot take hold of this knob.
        KnobTakesPointer(false);
    }
}

void TovanaLineDragHandler::SetIsDropped(bool b) {
    isDropped = b;
    canDrag = !b;
    // A return scheduled by the release would otherwise still run. The new call comes after 2 s,
    // and for a dropped knob it only raises "reset", reopening the other items.
    CancelInvoke("ResetPos");
    Invoke("ResetPos", kDropResetSeconds);
}

void TovanaLineDragHandler::ResetPos() {
    if (!isDropped) {
        Debug::Log("Reset Pos 1");
        // Update must not pull the knob back to the touch while the tween takes it home.
        canDrag = false;
        // A knob never pressed is still on its item.
        if (GameObject* k = DragObject.Get(); k && !IsZero(DragInitPos)) tween::Tween::Move(k, DragInitPos, kHomeSeconds);
        KnobTakesPointer(true);
    }
    isDragEvent.Raise("reset");
}

Sequence TovanaLineDragHandler::resetPos(std::function<void()> callback) {
    Debug::Log("Reset Pos 2");
    co_await WaitForSeconds{1.0f};
    Ref<TovanaLineDragHandler> self(this);
    if (GameObject* k = DragObject.Get()) {
        // With no home stored the knob moves to where it already is, so the completion step still
        // runs and frees the item. That happens 1.25 s after the start, before the callback at 1.5
        // s.
        tween::Tween::Move(k, IsZero(DragInitPos) ? k->GetTransform()->GetPosition() : DragInitPos, kHomeSeconds)
            .SetOnComplete([self] {
                if (TovanaLineDragHandler* h = self.Get()) {
                    h->isDropped = false;
                    h->isDraggable = true;
                    h->KnobTakesPointer(true);
                }
            });
    }
    co_await WaitForSeconds{0.5f};
    // Calling an empty std::function would throw.
    if (callback) callback();
    isDragEvent.Raise("reset");
}

void TovanaLineDragHandler::ResetPosOnWrong(std::function<void()> callback) { StartCoroutine(resetPos(std::move(callback))); }

void TovanaLineDragHandler::UpdateLine(Vector3 pos) {
    RectTransform* line = RectOf(lineImage);
    Transform* start = DragParentTransform.Get();
    if (!line || !start) return;
    const Vector3 d = pos - start->GetPosition();
    Aim(lineImage, d);
    // The panel's own x scale is applied on top of the canvas scale: a length of 200 under a panel
    // at 0.8 gives 160.
    const float panelScale = LowerPanel ? LowerPanel->GetTransform()->GetLocalScale().x : 1.0f;
    line->SetSizeDelta({LengthOf(d) * panelScale, kThickness});
}

void TovanaLineDragHandler::ShowHintLine(Vector3 pos) {
    RectTransform* line = RectOf(HintLine);
    Transform* start = DragParentTransform.Get();
    if (!line || !start) return;
    if (CanvasGroup* cg = hintPanelCanvasGroup.Get()) cg->SetAlpha(1.0f);
    const Vector3 d = pos - start->GetPosition();
    Aim(HintLine, d);
    // Grows from the line's present size, which ResetHintLine leaves at zero.
    tween::Tween::Size(line, {LengthOf(d), kThickness}, kLineSeconds);
}

void TovanaLineDragHandler::ResetHintLine() {
    if (CanvasGroup* cg = hintPanelCanvasGroup.Get()) cg->SetAlpha(0.0f);
    if (RectTransform* line = RectOf(HintLine)) {
        // Cancelled before the size is cleared, since a growth still running would stretch the
        // line again.
        tween::Tween::Cancel(line->GetGameObject());
        line->SetSizeDelta({0.0f, 0.0f});
    }
}

Sequence TovanaLineDragHandler::AutoMoveSequence(Vector3 pos, int c) {
    // The value c staggers several lines: 0 starts after 0.5 s, 2 after 2.5 s. The references are
    // read after the wait because the objects may be gone by then.
    co_await WaitForSecondsRealtime{float(c) + 0.5f};
    Transform* start = DragParentTransform.Get();
    GameObject* k = DragObject.Get();
    if (!start || !k) co_return;
    const Vector3 d = pos - start->GetPosition();
    Aim(lineImage, d);
    tween::Tween::Move(k, pos, kLineSeconds);
    if (RectTransform* line = RectOf(lineImage)) tween::Tween::Size(line, {LengthOf(d), kThickness}, kLineSeconds);
}

void TovanaLineDragHandler::AutoMoveQuestionLine(Vector3 pos, int c) { StartCoroutine(AutoMoveSequence(pos, c)); }

void TovanaLineDragHandler::DragObjectScale() {
    GameObject* k = DragObject.Get();
    if (!k) return;
    Ref<GameObject> knob(k);
    tween::Tween::Scale(k, {0.7f, 0.7f, 0.7f}, 0.25f);
    // Starts just as the shrinking ends, so the whole pulse takes 0.5 s.
    tween::Tween::DelayedCall(this, 0.25f, [knob] {
        if (GameObject* g = knob.Get()) tween::Tween::Scale(g, {1.0f, 1.0f, 1.0f}, 0.25f);
    });
}

void TovanaLineDragHandler::disableLinePanel() {
    // Only the alpha changes; the panel object stays active.
    if (GameObject* p = LinePanel.Get())
        if (CanvasGroup* cg = p->GetComponent<CanvasGroup>()) cg->SetAlpha(0.0f);
}

void TovanaLineDragHandler::OnPointerDown(PointerEventData&) {
    if (!isDraggable) return;
    TemplateSession::Analytics("QuestionScreen_Matching_start");
    GameObject* k = DragObject.Get();
    if (!k) return;
    // The knob draws above every item and keeps taking pointer events while it moves.
    if (!k->GetComponent<Canvas>()) {
        Canvas* own = k->AddComponent<Canvas>();
        own->SetOverrideSorting(true);
        Canvas* root = canvasScale.Get();
        // One above the root canvas, so a root at 5 puts the knob at 6.
        own->SetSortingOrder((root ? root->GetSortingOrder() : 0) + 1);
    }
    // Graphics under a nested canvas are hit through that canvas's own raycaster, so the knob
    // needs one as well.
    if (!k->GetComponent<GraphicRaycaster>()) k->AddComponent<GraphicRaycaster>();
    // Stored on the first press only, so pressing a knob that is still on its way home does not
    // move its home.
    if (IsZero(DragInitPos)) DragInitPos = k->GetTransform()->GetPosition();
    canDrag = true;
    // This item hears its own id too, and that sets isSelected, which Update needs besides
    // canDrag.
    isDragEvent.Raise(std::to_string(GetGameObject()->GetInstanceID()));
}

// A dragged knob lies under the finger and would hide the target from the pointer if it still took
// raycasts.
void TovanaLineDragHandler::OnBeginDrag(PointerEventData&) { KnobTakesPointer(false); }

void TovanaLineDragHandler::RemoveKnobCanvas() {
    GameObject* k = DragObject.Get();
    if (!k) return;
    // The raycaster depends on the canvas, so it goes first.
    for (GraphicRaycaster* g : k->GetComponents<GraphicRaycaster>()) Destroy(g);
    for (Canvas* c : k->GetComponents<Canvas>()) Destroy(c);
}

void TovanaLineDragHandler::OnPointerUp(PointerEventData&) {
    if (!isDraggable || isDropped || !canDrag) return;
    // The way home ends about 0.35 s after the release (0.1 s delay, 0.25 s move), so the knob
    // stays on top until it has arrived.
    Invoke("RemoveKnobCanvas", 1.0f);
    canDrag = false;
    AnalyticsValueMap map;
    map.Add("matching_end_outcome", std::string("reset"));
    TemplateSession::Analytics("QuestionScreen_Matching_End", &map);
    // The short delay leaves room for a drop reported after the release: SetIsDropped then cancels
    // this call.
    Invoke("ResetPos", kReturnDelay);
}

void TovanaLineDragHandler::OnEndDrag(PointerEventData&) {
    if (!isDropped) Invoke("ResetPos", kReturnDelay);
}

void TovanaLineDragHandler::Update() {
    GameObject* k = DragObject.Get();
    if (!k) return;
    // A second finger on the screen pauses the drag, as exactly one touch is required.
    if (Input::GetTouchCount() == 1 && isDraggable && canDrag && isSelected && !isDropped) {
        const Vector2 p = Input::GetTouch(0).position;
        // The touch's pixel position serves directly as world position, which fits a canvas laid
        // over the screen, where the two agree.
        k->GetTransform()->SetPosition({p.x, p.y, 0.0f});
    }
    // Runs whatever moved the knob, touch or tween, so the line follows it home as well.
    UpdateLine(k->GetTransform()->GetPosition());
}
