/*
 * Adds shared context to reported events and passes them to the providers collected in Awake. A
 * typical report reads EnabledWebEngage, fills the caller's map (or a local one) from the account
 * and setup singletons, then runs EachProvider over analyticsServices. The helpers signal a
 * missing singleton or settings record by throwing, and the reporting methods catch
 * std::exception, so a failed report ends inside this class. Awake has to run before the first
 * report, because until then the provider list is empty and a round reaches nobody.
 */
#include "services/analytics/AnalyticsHandler.h"

#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaSettings.h"

#include "engine/core/Debug.h"
#include "engine/device/Device.h"

#include <ctime>
#include <stdexcept>

using engine::Debug;
using engine::device::SdkValue;

// One case per entry of the same list that builds the enum, so names and numbers cannot drift
// apart. Two entries sharing a number would not compile.
#define TOVANA_EVENT_CASE_(name, number) \
    case number: return #name;
std::string AnalyticsHandler::NameOf(EventName eventName) {
    switch (static_cast<int>(eventName)) { TOVANA_EVENT_NAMES(TOVANA_EVENT_CASE_) }
    return {};
}
#undef TOVANA_EVENT_CASE_

namespace {

// Throws rather than returning null, so the set builders can use the result unchecked; the catch
// in the reporting method ends the report.
ITovanaSetupController& Controller() {
    ITovanaSetupController* c = ITovanaSetupController::Instance();
    if (!c) throw std::runtime_error("no root controller");
    return *c;
}

SdkGameManager& Account() {
    SdkGameManager* a = SdkGameManager::Instance.Get();
    if (!a) throw std::runtime_error("no account state");
    return *a;
}

std::string GameName() {
    auto settings = Controller().GetTovanaSettings();
    if (!settings) throw std::runtime_error("no settings record");
    return settings->TovanaGameName;
}

// Reads the fields as UTC and yields milliseconds since 1970. std::tm counts years from 1900 and
// months from 0, hence the two subtractions: 2 January 1970, 00:00:00 becomes year 70, month 0,
// day 2, which is 86400 seconds and so 86400000.
engine::device::DateTime ToSdk(const DateTime& d) {
    std::tm t{};
    t.tm_year = d.year - 1900, t.tm_mon = d.month - 1, t.tm_mday = d.day;
    t.tm_hour = d.hour, t.tm_min = d.minute, t.tm_sec = d.second;
    return engine::device::DateTime{static_cast<int64_t>(timegm(&t)) * 1000};
}

}  // namespace

void AnalyticsHandler::Awake() {
    // The first hub stays the shared one. A later copy leaves instance and the current handler
    // alone, though it still collects its own providers below.
    if (!instance) {
        instance = engine::Ref<AnalyticsHandler>(this);
        IAnalyticsHandler::SetCurrent(this);
    }
    // Takes one provider per object, in list order, and skips empty holders and objects without
    // one. The hub is itself an IAnalytics, so no entry may resolve to the hub, or a round would
    // call itself.
    for (const auto& holder : analyticsObj)
        if (engine::GameObject* go = holder.Get())
            if (IAnalytics* provider = go->GetComponent<IAnalytics>()) analyticsServices.emplace_back(provider);
}

void AnalyticsHandler::OnDestroy() {
    // Only the registered hub clears the reference; a second copy going away must not unregister
    // the first.
    if (instance.Get() == this) instance = engine::Ref<AnalyticsHandler>();
}

// Entries whose reference no longer resolves are skipped. An exception from a provider travels on
// to the calling method, which decides whether to log it. The template is defined here, so only
// code in this source file can use it.
template <class F>
void AnalyticsHandler::EachProvider(F call) {
    // A provider that fails ends the round: the ones after it do not get this event.
    for (const auto& provider : analyticsServices)
        if (IAnalytics* p = provider.Get()) call(*p);
}

bool AnalyticsHandler::EnabledWebEngage() {
    auto settings = Controller().GetTovanaSettings();
    if (!settings) throw std::runtime_error("no settings record");
    return settings->EnabledWebEngage;
}

// Both singletons are fetched before the first Add, so a missing one throws with the map still
// untouched. The keys added here are reserved: a caller that sets one of them loses the event. The
// player's ID goes out under two keys, player_id and current_player_id.
void AnalyticsHandler::AddPlayerSet(AnalyticsValueMap& map) {
    SdkGameManager& account = Account();
    ITovanaSetupController& controller = Controller();
    map.Add("player_id", account.CurrentPlayerID());
    map.Add("player_name", account.CurrentPlayerName());
    map.Add("player_subject", account.CurrentSubject());
    map.Add("player_grade", account.CurrentPlayerGrade());
    map.Add("player_avatar_index", account.CurrentPlayerAvatarIndex());
    map.Add("player_gender", account.CurrentPlayerGender());
    map.Add("player_create_date", ToSdk(account.GetCurrentPlayerCreatedDate()));
    map.Add("session_id", controller.sessionId);
    map.Add("current_player_id", account.CurrentPlayerID());
    map.Add("game_segment", controller.GetGameSegment());
    map.Add("current_game", GameName());
    map.Add("current_sdk_version", TovanaSettings::VERSION);
    map.Add("previous_screen", controller.previousScreen);
    map.Add("dID", account.GetDummyID());
}

// The onboarding form passes withUser as false, which leaves out user_id, email_id and
// current_player_id; a caller of that form may therefore set those keys itself while the flag is
// off.
void AnalyticsHandler::AddUserDeviceSet(AnalyticsValueMap& map, bool withUser) {
    SdkGameManager& account = Account();
    ITovanaSetupController& controller = Controller();
    map.Add("session_id", controller.sessionId);
    if (withUser) {
        map.Add("user_id", account.UserID());
        map.Add("email_id", account.UserEmailID());
        map.Add("current_player_id", account.CurrentPlayerID());
    }
    map.Add("current_game", GameName());
    map.Add("current_sdk_version", TovanaSettings::VERSION);
    map.Add("current_language", account.ConvertedLang());
    map.Add("current_locale", controller.CurrentLocale());
    map.Add("orientation", controller.GetOrientation());
    map.Add("current_osVersion", engine::device::Device::GetOperatingSystem());
    map.Add("device_model", engine::device::Device::GetDeviceModel());
    map.Add("previous_screen", controller.previousScreen);
    map.Add("game_segment", controller.GetGameSegment());
    map.Add("current_platform", controller.GetCurrentPlatform());
    map.Add("dID", account.GetDummyID());
}

// A provider's Init may report an event through this hub, which starts a second round inside this
// one. The provider list must therefore not change during a round.
void AnalyticsHandler::Init() {
    try {
        EachProvider([](IAnalytics& p) { p.Init(); });
    } catch (const std::exception& e) {
        Debug::Log(e.what());
    }
}

void AnalyticsHandler::LogTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) {
    bool flag = false;
    // The flag is read in its own try block because the choice of parameter set depends on it.
    // Without a settings record the event is dropped here, before the caller's map is touched.
    try {
        flag = EnabledWebEngage();
    } catch (const std::exception& e) {
        Debug::Log(std::string("Event not sent: ") + e.what());
        return;
    }
    AnalyticsValueMap own;
    // A null argument is replaced by a local map, so the providers get a valid pointer from this
    // method in either case.
    AnalyticsValueMap& map = eventMetaData ? *eventMetaData : own;
    try {
        if (flag) {
            AddPlayerSet(map);
            Debug::Log("Event " + eventName);
        } else {
            AddUserDeviceSet(map, true);
        }
        EachProvider([&](IAnalytics& p) { p.LogTovanaEvent(eventName, &map); });
        // Emptied only after the round, since the providers read this same map through the
        // pointer. A caller that needs its values later has to keep a copy.
        if (map.Count() > 0) map.Clear();
    } catch (const std::exception&) {
        if (flag) Debug::Log("In  the  catch");
        else LogOnBoardingTovanaEvent(eventName, &map);
    }
}

void AnalyticsHandler::LogOnBoardingTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) {
    try {
        // Read inside the try block, so here a missing settings record ends the event without a
        // log line.
        const bool flag = EnabledWebEngage();
        AnalyticsValueMap own;
        AnalyticsValueMap& map = eventMetaData ? *eventMetaData : own;
        if (flag) {
            AddPlayerSet(map);
            Debug::Log(eventName);
            EachProvider([&](IAnalytics& p) { p.LogTovanaEvent(eventName, &map); });
        } else {
            AddUserDeviceSet(map, false);
            EachProvider([&](IAnalytics& p) { p.LogOnBoardingTovanaEvent(eventName, &map); });
        }
        if (map.Count() > 0) map.Clear();
    } catch (const std::exception&) {
        // the onboarding form ends silently
    }
}

// Adds no common set, so the caller's keys cannot clash with the hub's and neither the settings
// record nor the account is needed.
void AnalyticsHandler::LogTovanaEvent(const std::string& eventName, AnalyticsValueMap& paramDict, const std::string&) {
    try {
        EachProvider([&](IAnalytics& p) { p.LogTovanaEvent(eventName, &paramDict); });
        if (paramDict.Count() > 0) paramDict.Clear();
    } catch (const std::exception& e) {
        Debug::Log(e.what());
    }
}

// Does not look at EnabledWebEngage. Since the added keys stay in the map, passing the same map a
// second time fails at session_id; use a fresh map for each login.
void AnalyticsHandler::TovanaLogInEvent(AnalyticsTextMap& eventMetaData) {
    try {
        SdkGameManager& account = Account();
        ITovanaSetupController& controller = Controller();
        eventMetaData.Add("session_id", controller.sessionId);
        // This map holds text only, so numbers are converted first: user 42 is sent as "42".
        eventMetaData.Add("user_id", std::to_string(account.UserID()));
        eventMetaData.Add("email_id", account.UserEmailID());
        eventMetaData.Add("orientation", controller.GetOrientation());
        eventMetaData.Add("device_model", engine::device::Device::GetDeviceModel());
        eventMetaData.Add("game_segment", std::to_string(controller.GetGameSegment()));
        eventMetaData.Add("current_game", GameName());
        eventMetaData.Add("current_sdk_version", TovanaSettings::VERSION);
        eventMetaData.Add("current_language", account.ConvertedLang());
        eventMetaData.Add("current_locale", controller.CurrentLocale());
        eventMetaData.Add("current_osVersion", engine::device::Device::GetOperatingSystem());
        eventMetaData.Add("current_platform", controller.GetCurrentPlatform());
        EachProvider([&](IAnalytics& p) { p.TovanaLogInEvent(eventMetaData); });
    } catch (const std::exception&) {
        // the login form ends silently
    }
}

void AnalyticsHandler::TovanaLogInEvent(bool isAlreadyCreated) {
    try {
        if (!EnabledWebEngage()) return;
        SdkGameManager& account = Account();
        ITovanaSetupController& controller = Controller();
        AnalyticsValueMap map;
        // Registration attributes are sent only for a newly created account: ten entries then,
        // against the five below for a returning one. That keeps a later login from overwriting
        // where and when the user registered.
        if (!isAlreadyCreated) {
            map.Add("registration_locale", controller.CurrentLocale());
            map.Add("registration_game", GameName());
            map.Add("registration_platform", controller.GetCurrentPlatform());
            map.Add("registration_date", ToSdk(account.UserCreatedDateTime()));
            map.Add("registered_sdk_version", TovanaSettings::VERSION);
        }
        map.Add("current_language", account.ConvertedLang());
        map.Add("current_game", GameName());
        map.Add("current_sdk_version", TovanaSettings::VERSION);
        map.Add("current_locale", controller.CurrentLocale());
        map.Add("player_count", account.PlayerCount());
        // The argument's type selects the overload for value maps, which starts the round.
        TovanaLogInEvent(map);
    } catch (const std::exception&) {
        // the attribute form ends silently
    }
}

void AnalyticsHandler::TovanaLogInEvent(AnalyticsValueMap& eventMetaData) {
    try {
        EachProvider([&](IAnalytics& p) { p.TovanaLogInEvent(eventMetaData); });
    } catch (const std::exception&) {
    }
}
