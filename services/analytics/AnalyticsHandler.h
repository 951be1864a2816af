#pragma once
#include "services/analytics/EventNameList.h"
#include "services/analytics/IAnalytics.h"

#include "platform_client/account/IAnalyticsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

// The one place every screen reports what the child or the grown-up does. The hub adds a common set of
// parameters (the current player, or the user and the device, as the settings record's EnabledWebEngage
// says) to the caller's map and hands the event to each provider in turn. Maps are insert-only: a key the
// caller already set makes the event fail. The caller's map is emptied afterwards. Nothing fails towards
// the caller; no map carries a password, a one-time code or a token.
class AnalyticsHandler : public engine::MonoBehaviour, public IAnalytics, public IAnalyticsHandler {
public:
#define TOVANA_EVENT_VALUE_(name, number) name = number,
    enum class EventName { TOVANA_EVENT_NAMES(TOVANA_EVENT_VALUE_) };
#undef TOVANA_EVENT_VALUE_
    // The value's name, which is what the providers receive; "" for a number outside the list.
    static std::string NameOf(EventName eventName);

    static inline engine::Ref<AnalyticsHandler> instance;
    std::vector<engine::Ref<engine::GameObject>> analyticsObj;  // objects carrying the providers
    std::vector<engine::Ref<IAnalytics>> analyticsServices;     // filled at creation, in that order

    static void Reflect(engine::Reflector<AnalyticsHandler>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("analyticsObj", &AnalyticsHandler::analyticsObj);
    }

    void Init() override;
    // The general form: the player set (flag on) or the user-and-device set (flag off).
    void LogTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) override;
    // The onboarding form: the player set (flag on, to the providers' general operation) or the short set.
    void LogOnBoardingTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) override;
    // Hands `paramDict` to every provider's general operation as it is, then empties it.
    void LogTovanaEvent(const std::string& eventName, AnalyticsValueMap& paramDict, const std::string& deviceID);
    // The login form: the login set is added; the map is not emptied.
    void TovanaLogInEvent(AnalyticsTextMap& eventMetaData) override;
    // The user-attribute form; nothing with the flag off.
    void TovanaLogInEvent(bool isAlreadyCreated) override;
    void TovanaLogInEvent(AnalyticsValueMap& eventMetaData) override;

    void LogTovanaEvent(EventName eventName, AnalyticsValueMap* eventMetaData = nullptr) {
        LogTovanaEvent(NameOf(eventName), eventMetaData);
    }
    void LogOnBoardingTovanaEvent(EventName eventName, AnalyticsValueMap* eventMetaData = nullptr) {
        LogOnBoardingTovanaEvent(NameOf(eventName), eventMetaData);
    }

    static void ResetStatics() { instance = engine::Ref<AnalyticsHandler>(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool EnabledWebEngage();  // throws when no settings record can be read
    static void AddPlayerSet(AnalyticsValueMap& map);
    static void AddUserDeviceSet(AnalyticsValueMap& map, bool withUser);
    template <class F>
    void EachProvider(F call);
};
