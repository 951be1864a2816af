#pragma once
#include "platform_client/account/ITovanaFirebase.h"
#include "platform_client/transport/JsonRecord.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <string>
#include <utility>
#include <vector>

// Collects the parameters of a received dynamic link into a map, which stays here (nothing is sent), and
// takes the crash-report hooks of the account screens (which have no effect).
class TovanaFirebase : public engine::MonoBehaviour, public ITovanaFirebase {
public:
    using NameValue = std::vector<std::pair<std::string, std::string>>;

    static inline engine::Ref<TovanaFirebase> instance;  // the first live copy
    bool firebaseInitialized = false;
    std::string fullurl;                   // the received link's full address
    NameValue nameValue;                   // its query parameters
    TextMap<std::string> dynamicLinkData;  // the collected link data

    static void Reflect(engine::Reflector<TovanaFirebase>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Method("InitializeFirebase", &TovanaFirebase::InitializeFirebase);
    }

    void InitializeFirebase() { firebaseInitialized = true; }
    // A received dynamic link: collects fullurl and nameValue over two one-second waits (SaveDynamicLinkData).
    void OnDynamicLink(const std::string& sender, const std::string& args);
    // One entry per name; several values of a name joined by commas.
    static TextMap<std::string> ToDictionary(const NameValue& nvc);
    // The name and value pairs of a query text ("a=1&b=x%20y"), percent-decoded.
    static NameValue GetNameValue(const std::string& str);
    // Percent-decodes an address text; "+" becomes a blank.
    static std::string DecodedURL(const std::string& str);
    // Adds "session_id" (the session, when userID is empty) or "user_id"; nothing collected logs
    // "Tovana Dynamic data is null".
    void SendDynamicLinkData(const std::string& userID) override;
    void SetCrashlyticsUserID(const std::string& identifier) override { (void)identifier; }
    void SendExceptiontoFireBase(const std::string& exMsg) { (void)exMsg; }

    engine::Sequence SaveDynamicLinkData();

    static void ResetStatics() { instance = engine::Ref<TovanaFirebase>(); }

protected:
    void Awake() override;
};
