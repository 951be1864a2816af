#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::AddEntry(EventTriggerType type, std::function<void()> action) {
    EventTriggerEntry entry;
    entry.eventID = type;
    entry.callback.AddListener([action = std::move(action)](PointerEventData*) {
        if (action) action();
    });
    triggers_.push_back(std::move(entry));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    // Index loop: a callback may append entries; those run from the next event on.
    std::size_t n = triggers_.size();
    for (std::size_t i = 0; i < n && i < triggers_.size(); ++i)
        if (triggers_[i].eventID == type) {
            ToolkitEvent<PointerEventData*> cb = triggers_[i].callback;
            cb.Invoke(&e);
        }
}

}  // namespace engine
