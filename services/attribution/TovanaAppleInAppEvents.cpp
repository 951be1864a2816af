/*
 * Records deep links from two sources, the launch address read once in Awake and the event raised
 * while the app runs; both end in onDeepLinkActivated.
 */
#include "services/attribution/TovanaAppleInAppEvents.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/DeepLinks.h"

void TovanaAppleInAppEvents::Awake() {
    // Destroy does not end this method, so the return is what keeps a second copy from subscribing
    // or replacing the first.
    if (instance_ && instance_.Get() != this) {
        Destroy(GetGameObject());
        return;
    }
    instance_ = engine::Ref<TovanaAppleInAppEvents>(this);
    engine::device::DeepLinks::OnDeepLinkActivated().Add(engine::Ref<TovanaAppleInAppEvents>(this),
                                                         &TovanaAppleInAppEvents::onDeepLinkActivated);
    const std::string url = engine::device::DeepLinks::GetAbsoluteURL();
    engine::Debug::Log("DeepLink " + url);
    // A launch without a link stores the marker and leaves the flag as it was.
    if (!url.empty()) onDeepLinkActivated(url);
    else deeplinkURL = "[none]";
    engine::DontDestroyOnLoad(GetGameObject());
}

void TovanaAppleInAppEvents::onDeepLinkActivated(std::string url) {
    deeplinkURL = url;
    engine::Debug::Log("onDeepLinkActivated  " + url);
    deepLinkActivated = true;
}
