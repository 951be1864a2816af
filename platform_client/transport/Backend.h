#pragma once
#include "platform_client/transport/JsonHelper.h"

#include "engine/net/Request.h"

#include <memory>
#include <optional>
#include <string>

// The older action road: its statics, written by the client set-up, and its one request builder.
class Backend {
public:
    static inline std::string TovanaBackendAddress;
    static inline std::string TovanaGameName;
    static inline std::string TovanaAccount;
    static inline std::string TovanaPassword;  // the settings record's account password: never logged

    // Builds and starts a request of the older road: "Content-Type: application/json", "Authorization" with
    // TovanaPassword and "Account" with TovanaAccount, and, for an address of this backend while a player
    // account is signed in, "auth_token" with its access token; with `post` a POST of the body's JSON text, else a GET
    // without body. Logs "GetConnectivity 5" lines and the URL (client log, Debug), never the body or a header
    // value. The request carries the road's deadline and answer cap (TovanaBackend::ApplyRoadLimits) and is
    // already on its way when returned; the caller waits for it.
    template <class T = void>
    static std::shared_ptr<engine::net::Request> Query(const std::string& url, const Hashtable& requestBody, bool post) {
        return StartQuery(url, requestBody, post);
    }

    // True for an https address or one on this device (loopback): where a secret may travel.
    static bool IsPrivateChannel(const std::string& url);

    static void ResetStatics() {
        TovanaBackendAddress.clear();
        TovanaGameName.clear();
        TovanaAccount.clear();
        TovanaPassword.clear();
    }

private:
    static std::shared_ptr<engine::net::Request> StartQuery(const std::string& url, const Hashtable& body, bool post);
};

// How the calls of the older road read a finished request.
struct LegacyAnswer {
    // The text with every double quote replaced by a single quote.
    static std::string QuoteFree(std::string text);
    // {"www.text": the response text, or "rawresult.text is null" when there is none; "www.error": the error
    // text, or "rearesult.error is null" when there is none}, both quote-free.
    static Hashtable Details(const engine::net::Request& request);
    // The response text as a key-value table; nullopt for a text that is not a JSON object.
    static std::optional<Hashtable> Table(const std::string& text);
    // The table's non-empty "message" text; "" when there is none.
    static std::string Message(const std::optional<Hashtable>& table);
    // True when the request ended without a transport error (no network error, no status of 400 or more).
    static bool Succeeded(const engine::net::Request& request);
};
