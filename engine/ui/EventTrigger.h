/*
 * Lets a list of entries, each pairing an event type with a callback, answer the pointer and
 * selection events of an object. The handler overrides pass their own type to Fire, which runs the
 * matching entries with the event data. Entries come from reflected data or are appended in code.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ToolkitEvent.h"

#include <vector>

namespace engine {

// Values follow position, from PointerEnter at 0 to Cancel at 16, so inserting one in the middle
// would shift the later ones and change the meaning of any stored as numbers.
enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected,
    Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel,
};

// One entry: the pointer event it answers and what runs then.
struct EventTriggerEntry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    ToolkitEvent<PointerEventData*> callback;

    static void Reflect(Reflector<EventTriggerEntry>& r) {
        r.Field("eventID", &EventTriggerEntry::eventID);
        r.Field("callback", &EventTriggerEntry::callback);
    }
};

// Runs the callbacks of its entries for the pointer events on its object, entries in list order.
class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                     public IPointerUpHandler, public IPointerClickHandler, public IInitializePotentialDragHandler,
                     public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler,
                     public ISelectHandler, public IDeselectHandler {
public:
    static void Reflect(Reflector<EventTrigger>& r) {
        r.Base<MonoBehaviour>();
        r.Field("m_Delegates", &EventTrigger::triggers_);
    }

    // Hands out the list itself, so edits affect later events. Appending may move the entries and
    // invalidate references to them.
    std::vector<EventTriggerEntry>& GetTriggers() { return triggers_; }
    // Appends an entry for `type` whose callback runs `action`.
    void AddEntry(EventTriggerType type, std::function<void()> action);

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Fire(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }
    // EventSystem sends select and deselect with a default PointerEventData, so its position and
    // press fields describe no pointer.
    void OnSelect(PointerEventData& e) override { Fire(EventTriggerType::Select, e); }
    void OnDeselect(PointerEventData& e) override { Fire(EventTriggerType::Deselect, e); }

private:
    // Does not stop at the first match: two PointerClick entries both run. Callbacks receive the
    // address of `e` and must not keep it after the call.
    void Fire(EventTriggerType type, PointerEventData& e);
    std::vector<EventTriggerEntry> triggers_;
};

}  // namespace engine
