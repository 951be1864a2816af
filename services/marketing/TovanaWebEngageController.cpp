/*
 * Turns taps reported by the marketing SDK into static state and events for the rest of the
 * program. Awake registers the two handlers; a push tap is parsed from JSON, its matching entries
 * pass through HandleScreen, and the resulting screen is stored and raised to listeners. An in-app
 * tap ends at the stored payload and raises nothing. The handlers touch only static members, so
 * they do not depend on a particular component.
 */
#include "services/marketing/TovanaWebEngageController.h"

#include "engine/core/Debug.h"
#include "engine/device/OutsideSdks.h"

#include <cctype>

using engine::Debug;

namespace {

// Serves both directions, text to value in Parse and value to text in NameOfScreen, so a new
// screen needs a row here as well as an enum value.
const std::pair<const char*, TovanaWebEngageController::Screens> kScreens[] = {
    {"SplashScreen", TovanaWebEngageController::Screens::SplashScreen},
    {"HardGameForceUpdateScreen", TovanaWebEngageController::Screens::HardGameForceUpdateScreen},
    {"SoftGameForceUpdateScreen", TovanaWebEngageController::Screens::SoftGameForceUpdateScreen},
    {"GetStartedScreen", TovanaWebEngageController::Screens::GetStartedScreen},
    {"SelectGradeScreen", TovanaWebEngageController::Screens::SelectGradeScreen},
    {"EnterEmailScreen", TovanaWebEngageController::Screens::EnterEmailScreen},
    {"HomeScreen", TovanaWebEngageController::Screens::HomeScreen},
    {"ZaroRurScreen", TovanaWebEngageController::Screens::ZaroRurScreen},
    {"In_GameScreen", TovanaWebEngageController::Screens::In_GameScreen},
    {"ShopGameScreen", TovanaWebEngageController::Screens::ShopGameScreen},
    {"VideoScreen", TovanaWebEngageController::Screens::VideoScreen},
    {"GameRecommendation", TovanaWebEngageController::Screens::GameRecommendation},
    {"LearningContent", TovanaWebEngageController::Screens::LearningContent},
    {"none", TovanaWebEngageController::Screens::none},
};

// The cast to unsigned char matters because std::tolower is undefined for negative values other
// than EOF, which bytes of non-ASCII text can be.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Tries the names first, then a plain decimal number: "homescreen" and "8" both give HomeScreen,
// while "6", "-1" and an empty string give no value.
std::optional<TovanaWebEngageController::Screens> Parse(const std::string& name) {
    const std::string wanted = Lower(name);
    for (const auto& [text, value] : kScreens)
        if (Lower(text) == wanted) return value;
    // Nine digits at most keep the number within a 32-bit int (999999999 is below 2147483647), so
    // std::stoi cannot throw here.
    bool digits = !name.empty() && name.size() <= 9;
    for (char c : name) digits = digits && c >= '0' && c <= '9';
    if (!digits) return std::nullopt;
    const int number = std::stoi(name);
    for (const auto& entry : kScreens)
        if (static_cast<int>(entry.second) == number) return entry.second;
    return std::nullopt;
}

}  // namespace

std::string TovanaWebEngageController::NameOfScreen(Screens screen) {
    for (const auto& [text, value] : kScreens)
        if (value == screen) return text;
    return "none";
}

void TovanaWebEngageController::ResetStatics() {
    Instance = engine::Ref<TovanaWebEngageController>();
    WebEngageCallbackScreen = Screens::SplashScreen;
    webEngageInAppCallbackResponse = WebEngageInAppCallbackResponse{};
    tovanaWebEngageNotificationHandler.Clear();
    tovanaWebEngageNotfiData.Clear();
}

void TovanaWebEngageController::Awake() {
    if (!Instance) Instance = engine::Ref<TovanaWebEngageController>(this);
    // Both handlers are static functions, so a second copy registers the same targets again and no
    // callback is tied to a component's lifetime.
    engine::device::MarketingSdk::SetPushClickCallback(&TovanaWebEngageController::handlepushNotificationClicked);
    engine::device::MarketingSdk::SetInAppClickCallback(&TovanaWebEngageController::handleInAppNotificationClicked);
}

void TovanaWebEngageController::handlepushNotificationClicked(const std::string& json) {
    Debug::Log("TovanaWebEngageController: push notification clicked");
    Debug::Log(json);
    WebEngagePushCallbackResponse response;
    try {
        response = RecordJson::ReadExact<WebEngagePushCallbackResponse>(json);
    } catch (const std::exception&) {
        return;
    }
    // Two matching entries raise the events twice, and the last one decides the stored screen. A
    // key such as "ScreenName" matches; "screen" does not.
    for (const CustomData& entry : response.userData.customData)
        if (entry.key.find("Screen") != std::string::npos) HandleScreen(entry.value);
}

void TovanaWebEngageController::handleInAppNotificationClicked(const std::string& json) {
    Debug::Log("TovanaWebEngageController: push notification clicked");
    try {
        // The assignment happens only after the read has succeeded, so a throw leaves the stored
        // payload untouched.
        webEngageInAppCallbackResponse = RecordJson::ReadExact<WebEngageInAppCallbackResponse>(json);
    } catch (const std::exception&) {
        Debug::LogWarning("TovanaWebEngageController: the in-app response is not correct");
    }
}

void TovanaWebEngageController::HandleScreen(const std::string& ScreenName) {
    Debug::Log("ScreenName" + ScreenName);
    std::optional<Screens> screen = Parse(ScreenName);
    if (!screen) {
        Debug::Log("The screen name was not entered correctly; none is used");
        // An unknown name still goes on to the events, so listeners must be ready to receive none.
        screen = Screens::none;
    }
    // Stored before either event is raised, so a listener to the bool event, which carries no
    // screen, can read it from here.
    WebEngageCallbackScreen = *screen;
    Debug::Log(NameOfScreen(WebEngageCallbackScreen));
    tovanaWebEngageNotificationHandler.Raise(WebEngageCallbackScreen);
    tovanaWebEngageNotfiData.Raise(true);
}
