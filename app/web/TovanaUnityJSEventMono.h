/*
 * Turns a raise on the channel into a scene event: overload resolution on the argument picks the
 * event to invoke, and nothing is stored or queued in between.
 */
#pragma once
#include "app/web/SceneEvents.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class TovanaUnityJSEventListener;

// A listener of the web page's event channel: registered while enabled; each raise form invokes the scene
// event of the same argument type.
class TovanaUnityJSEventMono : public engine::MonoBehaviour {
public:
    // Read afresh on enable and on disable. Replacing it while the component is enabled would
    // leave this listener registered with the old channel, since OnDisable unregisters from the
    // one held then.
    engine::Ref<TovanaUnityJSEventListener> tovanaUnityJS;
    StringEvent stringEvent;
    VoidEvent voidEvent;
    BoolEvent boolEvent;
    IntEvent intEvent;
    ListEvent listEvent;
    DictEvent dictEvent;

    static void Reflect(engine::Reflector<TovanaUnityJSEventMono>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("tovanaUnityJS", &TovanaUnityJSEventMono::tovanaUnityJS);
        r.Field("stringEvent", &TovanaUnityJSEventMono::stringEvent);
        r.Field("voidEvent", &TovanaUnityJSEventMono::voidEvent);
        r.Field("boolEvent", &TovanaUnityJSEventMono::boolEvent);
        r.Field("intEvent", &TovanaUnityJSEventMono::intEvent);
    }

    void OnEventRaised(const std::string& data) { stringEvent.Invoke(data); }
    void OnEventRaised() { voidEvent.Invoke(); }
    void OnEventRaised(bool data) { boolEvent.Invoke(data); }
    void OnEventRaised(int data) { intEvent.Invoke(data); }
    void OnEventRaised(const std::vector<std::string>& data) { listEvent.Invoke(data); }
    void OnEventRaised(const std::map<std::string, nlohmann::json>& data) { dictEvent.Invoke(data); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
