/*
 * Each frame, Process turns the touches or the mouse into one PointerEventData per pointer,
 * raycasts it, then handles press, hover and drag in that order. The records stay in pointers_
 * between frames, so a release can be matched with its press and a hover change with the previous
 * target. A touch's record is erased on release, while the mouse keeps its own under id -1.
 * Enabled systems share a static list whose last valid entry is the current one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> s;
    return s;
}

// Finds the nearest shared ancestor, counting the objects themselves: if b is a child of a, the
// result is a. Objects in separate trees give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->GetTransform(); t; t = t->GetParent())
        for (Transform* u = b->GetTransform(); u; u = u->GetParent())
            if (t == u) return t->GetGameObject();
    return nullptr;
}

constexpr float kDoubleClickSeconds = 0.3f;

}  // namespace

EventSystem* EventSystem::GetCurrent() {
    auto& s = Systems();
    std::erase_if(s, [](const Ref<EventSystem>& r) { return !r.IsValid(); });
    return s.empty() ? nullptr : s.back().Get();
}

void EventSystem::OnEnable() {
    auto& s = Systems();
    // Removing itself first keeps one entry per system and moves a re-enabled one to the back,
    // which makes it current.
    std::erase_if(s, [this](const Ref<EventSystem>& r) { return !r.IsValid() || r.Get() == this; });
    s.push_back(Ref<EventSystem>(this));
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& r) { return !r.IsValid() || r.Get() == this; });
    // Objects still under a pointer get their exit event before the records go; otherwise they
    // would not hear that the pointer left.
    for (auto& [id, data] : pointers_) HandlePointerExitAndEnter(data, nullptr);
    pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    Ref<GameObject> next(go);
    if (next == selected_) return;
    PointerEventData data;
    if (GameObject* old = selected_.Get()) ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    // Changed between the two calls, so a deselect handler still reads the old selection and a
    // select handler the new one.
    selected_ = next;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == -1) return !overThisFrame_.empty();
    return std::find(overThisFrame_.begin(), overThisFrame_.end(), pointerId) != overThisFrame_.end();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return Runtime::Current().Service<UiService>().RaycastAll(screenPoint);
}

PointerEventData& EventSystem::DataFor(int id, bool& created) {
    auto it = pointers_.find(id);
    created = it == pointers_.end();
    if (created) {
        it = pointers_.emplace(id, PointerEventData{}).first;
        it->second.pointerId = id;
    }
    return it->second;
}

void EventSystem::Raycast(PointerEventData& data) {
    data.pointerCurrentRaycast = Runtime::Current().Service<UiService>().Raycast(data.position);
    if (data.pointerCurrentRaycast.IsValid()) overThisFrame_.push_back(data.pointerId);
}

void EventSystem::Process() {
    overThisFrame_.clear();
    const std::vector<Touch>& touches = Input::GetTouches();
    if (!touches.empty()) {
        for (const Touch& t : touches) {
            bool created = false;
            PointerEventData& data = DataFor(t.fingerId, created);
            bool pressed = t.phase == TouchPhase::Began;
            bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            // Computed before the position is overwritten: moving from (10, 10) to (14, 9) gives
            // (4, -1). A new record holds no real previous point, so its first delta is zero.
            data.delta = (created || pressed) ? Vector2{} : t.position - data.position;
            data.position = t.position;
            data.button = InputButton::Left;
            Raycast(data);
            ProcessPress(data, pressed, released, true);
            // ProcessPress has already sent a lifted finger's exit events; running ProcessMove
            // after it would enter the object again just before the record is erased.
            if (!released) {
                ProcessMove(data);
                ProcessDrag(data);
            } else {
                pointers_.erase(t.fingerId);
            }
        }
    } else {
        Vector3 m = Input::GetMousePosition();
        bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0), held = Input::GetMouseButton(0);
        // A reading of (0, 0) with no button does not count as a mouse, so nothing is hovered
        // until real input arrives. Once set, the flag stays set.
        if (down || up || held || m.x != 0.0f || m.y != 0.0f) mouseSeen_ = true;
        if (mouseSeen_) {
            bool created = false;
            PointerEventData& data = DataFor(-1, created);
            Vector2 pos{m.x, m.y};
            data.delta = created ? Vector2{} : pos - data.position;
            data.position = pos;
            Raycast(data);
            ProcessPress(data, down, up, false);
            ProcessMove(data);
            if (held || down) ProcessDrag(data);
        }
    }
    Input::SetPointerOverInterfaceElement(!overThisFrame_.empty());
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver, PointerEventData&) {
    // A press that resolves to the selected object keeps the selection, and one that resolves
    // elsewhere clears it. The new object is not selected here.
    GameObject* h = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (Ref<GameObject>(h) != selected_) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch) {
    GameObject* currentOver = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(currentOver, data);
        // A touch may have no earlier hover, and ProcessMove runs only after the press, so the
        // enter event is sent here to come before the down event.
        if (touch && data.pointerEnter.Get() != currentOver) HandlePointerExitAndEnter(data, currentOver);
        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOver, data, &IPointerDownHandler::OnPointerDown);
        // With no down handler, the click handler becomes the pressed object, so the release can
        // still be matched to it.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver);
        float now = Time::GetUnscaledTime();
        if (newPressed && Ref<GameObject>(newPressed) == data.pointerPress && now - data.clickTime < kDoubleClickSeconds)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = Ref<GameObject>(newPressed);
        data.rawPointerPress = Ref<GameObject>(currentOver);
        GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOver);
        data.pointerDrag = Ref<GameObject>(drag);
        // Sent at the press, before any drag begins, so the handler can still clear
        // useDragThreshold, which was set to true above.
        if (drag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data,
                                                                    &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        if (GameObject* p = data.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(p, data, &IPointerUpHandler::OnPointerUp);
        // Read again because the up handler may have destroyed the object since the first read.
        currentOver = data.pointerCurrentRaycast.gameObject.Get();
        GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver);
        GameObject* pressedGo = data.pointerPress.Get();
        // Click wins over drop. When the pressed object is also the dragged one, eligibility
        // survives the drag, so a release over it clicks and sends no drop.
        if (pressedGo && pressedGo == upHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(pressedGo, data, &IPointerClickHandler::OnPointerClick);
        } else if (data.pointerDrag.IsValid() && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOver, data, &IDropHandler::OnDrop);
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // End drag follows any drop, and the dragging flag and pointerDrag are cleared only
        // afterwards, so both handlers can still read them.
        if (GameObject* d = data.pointerDrag.Get(); d && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(d, data, &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (touch) {
            HandlePointerExitAndEnter(data, nullptr);
        } else if (data.pointerEnter.Get() != currentOver) {
            // Going through null sends exit and enter to shared parents too, unlike a plain move,
            // which skips them.
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, currentOver);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        // Measured from the press point, so slow movement adds up over frames. Squares are
        // compared to avoid a root: with a threshold of 10, an offset of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and does not.
        Vector2 d = data.pressPosition - data.position;
        float threshold = static_cast<float>(pixelDragThreshold_);
        if (!data.useDragThreshold || d.sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // Dragging something other than the pressed object ends the press: that object gets its up
    // event now and loses its click. Clearing pointerPress keeps the up event from being repeated
    // at the release.
    if (data.pointerPress != data.pointerDrag) {
        if (GameObject* p = data.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(p, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Fetched again because the begin-drag and up handlers may have destroyed the dragged object.
    if (GameObject* d = data.pointerDrag.Get()) ExecuteEvents::Execute<IDragHandler>(d, data, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // Also covers a hovered object that has since been destroyed: the survivors in hovered get
    // their exit, then the new target enters with its whole parent chain.
    if (!newEnter || !data.pointerEnter.IsValid()) {
        // Loops over a copy, so a handler that leads to a change of hovered cannot invalidate the
        // iteration.
        for (auto& h : std::vector<Ref<GameObject>>(data.hovered))
            if (GameObject* g = h.Get()) ExecuteEvents::Execute<IPointerExitHandler>(g, data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    // Moving between two siblings under one panel makes the panel the common root: the old sibling
    // exits, the new one enters and the panel hears nothing. With no common root, both walks run
    // to the top.
    GameObject* common = CommonRoot(data.pointerEnter.Get(), newEnter);
    if (GameObject* old = data.pointerEnter.Get()) {
        for (Transform* t = old->GetTransform(); t; t = t->GetParent()) {
            GameObject* g = t->GetGameObject();
            if (g == common) break;
            ExecuteEvents::Execute<IPointerExitHandler>(g, data, &IPointerExitHandler::OnPointerExit);
            std::erase(data.hovered, Ref<GameObject>(g));
        }
    }
    data.pointerEnter = Ref<GameObject>(newEnter);
    for (Transform* t = newEnter->GetTransform(); t; t = t->GetParent()) {
        GameObject* g = t->GetGameObject();
        if (g == common) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(g, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(Ref<GameObject>(g));
    }
}

}  // namespace engine
