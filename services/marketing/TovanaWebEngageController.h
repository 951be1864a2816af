#pragma once
#include "services/marketing/WebEngageInAppCallbackResponse.h"
#include "services/marketing/WebEngagePushCallbackResponse.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

// Receives the taps on marketing messages: a push message whose custom data names a screen (a key holding
// "Screen") announces that screen on two static events; an in-app message's payload is only kept.
class TovanaWebEngageController : public engine::MonoBehaviour {
public:
    enum class Screens {
        SplashScreen = 0,
        HardGameForceUpdateScreen = 1,
        SoftGameForceUpdateScreen = 2,
        GetStartedScreen = 3,
        SelectGradeScreen = 4,
        EnterEmailScreen = 5,
        HomeScreen = 8,
        ZaroRurScreen = 9,
        In_GameScreen = 10,
        ShopGameScreen = 11,
        VideoScreen = 12,
        GameRecommendation = 13,
        LearningContent = 14,
        none = 15,
    };

    static inline engine::Ref<TovanaWebEngageController> Instance;  // the first live copy
    static inline Screens WebEngageCallbackScreen = Screens::SplashScreen;
    static inline WebEngageInAppCallbackResponse webEngageInAppCallbackResponse;
    WebEngagePushCallbackResponse webEngagePushCallbackResponse;  // never set
    // The screen of each push tap, then true for it.
    static inline engine::Event<Screens> tovanaWebEngageNotificationHandler;
    static inline engine::Event<bool> tovanaWebEngageNotfiData;

    static void Reflect(engine::Reflector<TovanaWebEngageController>& r) { r.Base<engine::MonoBehaviour>(); }

    // Every entry of userData.customData whose key contains "Screen" (case-sensitive) goes to HandleScreen,
    // in order. A payload that does not read (bad JSON, a field of the wrong type) does nothing.
    static void handlepushNotificationClicked(const std::string& json);
    // Keeps the payload; one that does not read is logged and the previous one kept.
    static void handleInAppNotificationClicked(const std::string& json);
    // A value name (any letter case) or a defined value's number becomes the screen; anything else `none`.
    // Stores it and raises both events.
    static void HandleScreen(const std::string& ScreenName);

    // "SplashScreen", ...; "none" for a number outside the list.
    static std::string NameOfScreen(Screens screen);

    static void ResetStatics();

protected:
    // Registers both tap callbacks with the marketing SDK, on every copy.
    void Awake() override;
};
