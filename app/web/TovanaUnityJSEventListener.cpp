/*
 * The Raise overloads share one walk over the listener list and differ only in which OnEventRaised
 * overload they call. Registering appends and unregistering erases in place, so the order of the
 * remaining listeners is kept.
 */
#include "app/web/TovanaUnityJSEventListener.h"

#include "app/web/TovanaUnityJSEventMono.h"

#include <algorithm>

template <class F>
void TovanaUnityJSEventListener::Each(F call) {
    // The test reads i before lowering it, so the unsigned index stops at zero without wrapping:
    // three listeners give 2, 1, 0.
    for (size_t i = eventListeners.size(); i-- > 0;) {
        // If the call at index 4 of 5 leaves two entries, 3 and 2 are skipped and the walk goes on
        // at 1.
        if (i >= eventListeners.size()) continue;  // listeners left during the raise
        if (TovanaUnityJSEventMono* listener = eventListeners[i].Get()) call(*listener);
    }
}

void TovanaUnityJSEventListener::Raise(const std::string& data) {
    Each([&](TovanaUnityJSEventMono& l) { l.OnEventRaised(data); });
}
// A string literal would land here, because pointer to bool beats the conversion to std::string;
// callers must pass a std::string for text.
void TovanaUnityJSEventListener::Raise(bool data) {
    Each([&](TovanaUnityJSEventMono& l) { l.OnEventRaised(data); });
}
void TovanaUnityJSEventListener::Raise(int data) {
    Each([&](TovanaUnityJSEventMono& l) { l.OnEventRaised(data); });
}
void TovanaUnityJSEventListener::Raise() {
    Each([&](TovanaUnityJSEventMono& l) { l.OnEventRaised(); });
}
void TovanaUnityJSEventListener::Raise(const std::vector<std::string>& data) {
    Each([&](TovanaUnityJSEventMono& l) { l.OnEventRaised(data); });
}
void TovanaUnityJSEventListener::Raise(const std::map<std::string, nlohmann::json>& data) {
    Each([&](TovanaUnityJSEventMono& l) { l.OnEventRaised(data); });
}

void TovanaUnityJSEventListener::RegisterListener(TovanaUnityJSEventMono* listener) {
    if (!listener) return;
    engine::Ref<TovanaUnityJSEventMono> ref(listener);
    if (std::find(eventListeners.begin(), eventListeners.end(), ref) == eventListeners.end())
        eventListeners.push_back(ref);
}

void TovanaUnityJSEventListener::UnregisterListener(TovanaUnityJSEventMono* listener) {
    engine::Ref<TovanaUnityJSEventMono> ref(listener);
    auto it = std::find(eventListeners.begin(), eventListeners.end(), ref);
    if (it != eventListeners.end()) eventListeners.erase(it);
}
