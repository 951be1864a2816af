#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

// Notices that the app was opened through a deep link (a store in-app event) and raises a flag that the
// onboarding and the home screen act on and clear.
class TovanaAppleInAppEvents : public engine::MonoBehaviour {
public:
    std::string deeplinkURL;                       // the last deep link, "[none]" without one
    static inline bool deepLinkActivated = false;

    static TovanaAppleInAppEvents* Instance() { return instance_.Get(); }

    static void Reflect(engine::Reflector<TovanaAppleInAppEvents>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("deeplinkURL", &TovanaAppleInAppEvents::deeplinkURL);
    }

    void onDeepLinkActivated(std::string url);

    static void ResetStatics() {
        instance_ = engine::Ref<TovanaAppleInAppEvents>();
        deepLinkActivated = false;
    }

protected:
    // A second copy destroys its object; the first listens for links, takes the launch address and keeps
    // its object across scene loads.
    void Awake() override;

private:
    static inline engine::Ref<TovanaAppleInAppEvents> instance_;
};
