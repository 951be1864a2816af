#pragma once
#include "platform_client/account/InsertOnlyMap.h"
#include "platform_client/transport/JsonRecord.h"

#include "engine/core/MonoBehaviour.h"

#include <string>

enum class AttributionType { ASA = 0, FDL = 1 };

// The body of the attribution request; field names are the JSON keys, in this order.
struct TovanaASABody {
    std::string SessionID;
    std::string AttributionData;
    int UserID = 0;
    std::string GameID;
    std::string SDKVersion;
    std::string FlowType;  // "ASA" or "FDL"
    TOVANA_RECORD(TovanaASABody, SessionID, AttributionData, UserID, GameID, SDKVersion, FlowType)
};

// Reports how a grown-up came to the app: store-search campaign data (once per installation, to analytics
// and to the backend) and dynamic-link attribution (to the backend). Every step is a side effect; a
// failure only logs. The store's attribution token is never logged or sent anywhere but to the store's
// attribution endpoint.
class TovanaAttributionManager : public engine::MonoBehaviour {
public:
    static constexpr int kReportedMark = 10;  // "ASA_DATA" once the campaign data was reported

    AnalyticsValueMap keyValuePair;  // the last campaign data

    static void Reflect(engine::Reflector<TovanaAttributionManager>& r) { r.Base<engine::MonoBehaviour>(); }

    void DynamicJsonLoaded(const std::string& data);
    // The store's token arrived: the campaign data is asked for with it.
    void OnSuccessToken(const std::string& tokenCallback);
    void OnFailureToken(const std::string& callback);
    // Reports a campaign once per installation: analytics (ASACampaignData), "ASA_DATA" = 10, and the
    // backend (flow ASA). Data that is no JSON object is logged and reports nothing.
    void OnSuccessASAData(const std::string& data);
    void OnFailureASAData(const std::string& data, int reponseCode);
    void CampaignAvailability(bool value) { (void)value; }
    // On Android, a dynamic-link attribution (FDL) is posted; anything else does nothing.
    void PostAttributionData(AttributionType type, const std::string& attribution);
    // Posts the attribution when its flow's switch is on and the backend answers healthy.
    void PostData(const std::string& sessionID, AttributionType attribution, const std::string& attributionStr,
                  int userID);
    static AttributionType GetAttributionType(const std::string& stringValue);
    static std::string NameOf(AttributionType type) { return type == AttributionType::ASA ? "ASA" : "FDL"; }

protected:
    // Listens for the remote texts and asks the platform for the store's attribution token.
    void Start() override;
    void OnDestroy() override;
};
