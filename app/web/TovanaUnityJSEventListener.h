#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

class TovanaUnityJSEventMono;

// The web page's event channel, shared by the screens that raise and those that listen (one object the
// scenes refer to). A raise calls the registered listeners from the last registered to the first, reading
// the list again before each call, so a listener may unregister itself while it is called.
class TovanaUnityJSEventListener : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<TovanaUnityJSEventMono>> eventListeners;

    static void Reflect(engine::Reflector<TovanaUnityJSEventListener>& r) { r.Base<engine::MonoBehaviour>(); }

    void Raise(const std::string& data);
    void Raise(bool data);
    void Raise(int data);
    void Raise();
    void Raise(const std::vector<std::string>& data);
    void Raise(const std::map<std::string, nlohmann::json>& data);
    // Adds the listener unless it is registered already.
    void RegisterListener(TovanaUnityJSEventMono* listener);
    // Removes it when registered.
    void UnregisterListener(TovanaUnityJSEventMono* listener);

private:
    template <class F>
    void Each(F call);
};
