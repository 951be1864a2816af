/*
 * Collects attribution data and posts it to the backend, reporting the outcome as analytics
 * events. Start requests a token, the token fetches the campaign details, and OnSuccessASAData
 * reports them and calls PostData. PostAttributionData is the second way in, for links on Android.
 * PostData checks the account's switch and the backend's health before it sends. The steps are
 * chained by callbacks that may run after the manager is gone, so those that need it hold a Ref
 * and test it first.
 */
#include "services/attribution/TovanaAttributionManager.h"

#include "services/analytics/AnalyticsHandler.h"

#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/account/TovanaSettings.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/device/OutsideSdks.h"

#include <nlohmann/json.hpp>

#include <limits>

using engine::Debug;

namespace {

// The campaign data as analytics values; nullopt when it is no JSON object.
std::optional<AnalyticsValueMap> CampaignMap(const std::string& data) {
    // With exceptions turned off, bad JSON gives a discarded value, which is no object, so the
    // next check covers it together with arrays and plain values.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(data, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    AnalyticsValueMap map;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        engine::device::SdkValue value;
        // The order matters: strings are taken without their quotes, and an integer stays an int
        // only if it fits. So 42 becomes an int, while 3000000000 falls through to float. What is
        // left, such as null, arrays and nested objects, is stored as its JSON text, for example
        // [1,2].
        if (v.is_string()) value = v.get<std::string>();
        else if (v.is_boolean()) value = v.get<bool>();
        else if (v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
                 v.get<long long>() <= std::numeric_limits<int>::max())
            value = static_cast<int>(v.get<long long>());
        else if (v.is_number()) value = v.get<float>();
        else value = v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        map.Add(it.key(), std::move(value));  // keys of a parsed object are distinct
    }
    return map;
}

}  // namespace

void TovanaAttributionManager::Start() {
    if (ITovanaSetupController* controller = ITovanaSetupController::Instance())
        controller->DynamicJsonLoaded.Add(engine::Ref<TovanaAttributionManager>(this),
                                          &TovanaAttributionManager::DynamicJsonLoaded);
    // The callbacks capture this reference instead of the bare pointer; if the manager has been
    // destroyed by the time the answer arrives, Get gives null and the answer is ignored.
    engine::Ref<TovanaAttributionManager> self(this);
    engine::device::AttributionToken::Request(
        [self](const std::string& token) {
            if (TovanaAttributionManager* m = self.Get()) m->OnSuccessToken(token);
        },
        [self](const std::string& error) {
            if (TovanaAttributionManager* m = self.Get()) m->OnFailureToken(error);
        });
}

void TovanaAttributionManager::OnDestroy() {
    // Removes the same object and method pair that Start added. The controller may already be gone
    // at this point, hence the check.
    if (ITovanaSetupController* controller = ITovanaSetupController::Instance())
        controller->DynamicJsonLoaded.Remove(engine::Ref<TovanaAttributionManager>(this),
                                             &TovanaAttributionManager::DynamicJsonLoaded);
}

void TovanaAttributionManager::DynamicJsonLoaded(const std::string& data) {
    Debug::LogError(" TovanaAttributionManager DynamicJsonLoaded  " + data);
}

// Exchanges the token for the campaign details. Without the facade the chain stops here. The log
// line leaves out the token itself.
void TovanaAttributionManager::OnSuccessToken(const std::string& tokenCallback) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (facade) {
        engine::Ref<TovanaAttributionManager> self(this);
        facade->FetchASADetails(
            tokenCallback,
            [self](const std::string& data) {
                if (TovanaAttributionManager* m = self.Get()) m->OnSuccessASAData(data);
            },
            [self](const std::string& data, int code) {
                if (TovanaAttributionManager* m = self.Get()) m->OnFailureASAData(data, code);
            });
    }
    Debug::Log("OnSuccessToken  ");
}

void TovanaAttributionManager::OnFailureToken(const std::string& callback) { Debug::Log("OnFailureToken  " + callback); }

void TovanaAttributionManager::OnSuccessASAData(const std::string& data) {
    // A non-zero mark means this installation has already reported its campaign data, so a later
    // start stops here. This relies on kReportedMark being non-zero.
    const int reported = engine::PlayerPrefs::GetInt(TovanaPlayerPrefs::ASA_DATA, 0);
    Debug::Log("OnSuccessASAData pref value " + std::to_string(reported));
    if (reported != 0) return;
    Debug::Log("OnSuccessASAData " + data);
    std::optional<AnalyticsValueMap> map = CampaignMap(data);
    // Returns before the mark is set, so data that cannot be read is tried again on the next
    // start.
    if (!map) {
        Debug::LogWarning("TovanaAttributionManager: the campaign data is no JSON object");
        return;
    }
    keyValuePair = std::move(*map);
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get())
        hub->LogOnBoardingTovanaEvent(AnalyticsHandler::EventName::ASACampaignData, &keyValuePair);
    // Set after the event is handed over and before the post, so the mark says nothing about
    // whether the backend took the data.
    engine::PlayerPrefs::SetInt(TovanaPlayerPrefs::ASA_DATA, kReportedMark);
    ITovanaSetupController* controller = ITovanaSetupController::Instance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    // The backend gets the raw text, not the converted map, which the hub may have emptied by now.
    // User ID 0 stands for no account.
    PostData(controller ? controller->sessionId : std::string(), AttributionType::ASA, data,
             account ? account->UserID() : 0);
}

void TovanaAttributionManager::OnFailureASAData(const std::string&, int reponseCode) {
    Debug::Log("Not able to retrieve the data from Apple side");
    Debug::Log("OnFailureASAData " + std::to_string(reponseCode));
}

void TovanaAttributionManager::PostAttributionData(AttributionType type, const std::string& attribution) {
    // Lets through only FDL on Android; ASA data reaches PostData through OnSuccessASAData
    // instead.
    if (engine::device::Device::GetPlatformName() != "Android" || type != AttributionType::FDL) return;
    ITovanaSetupController* controller = ITovanaSetupController::Instance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    PostData(controller ? controller->sessionId : std::string(), type, attribution, account ? account->UserID() : 0);
}

// Only the exact text "ASA" gives ASA. Anything else, including "asa" and an empty string, counts
// as FDL.
AttributionType TovanaAttributionManager::GetAttributionType(const std::string& stringValue) {
    return stringValue == "ASA" ? AttributionType::ASA : AttributionType::FDL;
}

void TovanaAttributionManager::PostData(const std::string& sessionID, AttributionType attribution,
                                        const std::string& attributionStr, int userID) {
    TovanaASABody body;
    body.SessionID = sessionID;
    body.AttributionData = attributionStr;
    body.UserID = userID;
    ITovanaSetupController* controller = ITovanaSetupController::Instance();
    auto settings = controller ? controller->GetTovanaSettings() : nullptr;
    body.GameID = settings ? settings->TovanaGameName : std::string();
    body.SDKVersion = TovanaSettings::VERSION;
    body.FlowType = NameOf(attribution);

    // Shared ownership keeps the map alive until the post's callbacks run, long after this method
    // has returned.
    auto eventMap = std::make_shared<AnalyticsValueMap>();
    eventMap->Add("attribution_data", attributionStr);
    eventMap->Add("user_id", userID);
    // Not named session_id, because the hub adds that key itself and a repeated key makes the
    // event fail. user_id can be used since neither set of the onboarding form contains it; the
    // general form with the flag off would clash.
    eventMap->Add("attribution_session", sessionID);
    const auto eventName = userID == 0 ? AnalyticsHandler::EventName::AnonymousASAData
                                       : AnalyticsHandler::EventName::UserASAData;

    SdkGameManager* account = SdkGameManager::Instance.Get();
    // Each type has its own switch on the account. Without an account both count as off, so
    // nothing is posted.
    const bool enabled = account && (attribution == AttributionType::ASA ? account->IsASAttributionEnable()
                                                                          : account->IsFirebaseDLEnable());
    if (!enabled) return;
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    if (!facade) return;
    engine::Ref<TovanaAttributionManager> self(this);
    facade->GetBackendHealth([self, body, eventMap, eventName, attribution, userID](bool healthy) {
        // The facade is fetched again because the health answer may come later. An unhealthy
        // backend ends the attempt here, with no post and no failure event.
        TovanaDLLManager* f = TovanaDLLManager::GetInstance();
        if (!healthy || !f || !self) return;
        const bool asa = attribution == AttributionType::ASA;
        f->PostASAData(
            body,
            [eventMap, eventName, asa, userID](const std::string& response) {
                // Only a post made for a known user removes the attribution data from the account;
                // an anonymous one, with ID 0, leaves it in place.
                if (userID != 0)
                    if (SdkGameManager* a = SdkGameManager::Instance.Get()) a->RemoveAttributionData();
                // Only ASA posts are reported as events, here and in the failure callback; an FDL
                // result is just logged.
                if (asa)
                    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get())
                        hub->LogOnBoardingTovanaEvent(eventName, eventMap.get());
                Debug::Log("TovanaAttributionManager: PostASAData()  " + response);
            },
            [eventMap, asa](const std::string& response, int code) {
                Debug::Log("TovanaAttributionManager: PostASADataFailure()  " + response + "  responsecode " +
                           std::to_string(code));
                if (asa)
                    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get())
                        hub->LogOnBoardingTovanaEvent(AnalyticsHandler::EventName::ASADataFailure, eventMap.get());
            });
    });
}
