#pragma once
#include "engine/core/Event.h"

#include <string>

// What the root controller and the home screen use of the marketing controller until it is on main: the
// push target screens and the two events a push or an in-app click raises.
class MarketingSeam {
public:
    enum class Screens {
        NONE = 0, HardGameForceUpdateScreen = 1, SoftGameForceUpdateScreen = 2, In_GameScreen = 10, VideoScreen = 12,
        GameRecommendation = 13, LearningContent = 14, none = 15
    };

    // Raised with true when push data has arrived.
    static inline engine::Event<bool> tovanaWebEngageNotfiData;
    // Raised with the screen a push or an in-app click names.
    static inline engine::Event<Screens> tovanaWebEngageNotificationHandler;

    // Parses `screenName` ignoring case ("none" for a name that is not a screen, logged), raises the screen
    // event, then the data event with true.
    static void HandleScreen(const std::string& screenName);

    static void ResetStatics() {
        tovanaWebEngageNotfiData.Clear();
        tovanaWebEngageNotificationHandler.Clear();
    }
};
