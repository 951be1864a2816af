#include "platform_client/transport/Backend.h"

#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TokenManager.h"
#include "platform_client/transport/TovanaBackend.h"
#include "platform_client/transport/TovanaLog.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/net/NetService.h"

using engine::Debug;

std::shared_ptr<engine::net::Request> Backend::StartQuery(const std::string& url, const Hashtable& body, bool post) {
    Debug::LogError("GetConnectivity 5");
    std::string text;
    try {
        text = LegacyJson::Encode(body);
    } catch (const std::exception&) {
        text = "{}";  // a body that is not UTF-8 is not sent
    }
    TovanaLog::write(url, TovanaLogType::Debug);
    Debug::LogError("GetConnectivity 5  ");
    auto request = post ? engine::net::Request::Post(url, text) : engine::net::Request::Get(url);
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("Authorization", TovanaPassword);
    request->SetRequestHeader("Account", TovanaAccount);
    // The account headers only say the caller is the app; the backend learns whose data a call touches from
    // the signed-in access token, which goes to the backend's own address and nowhere else.
    if (!TovanaBackendAddress.empty() && url.rfind(TovanaBackendAddress + "/", 0) == 0) {
        std::string token = TokenManager::Instance().GetAuthToken();
        if (token.empty()) token = engine::PlayerPrefs::GetString(Constants::Auth_token);
        if (!token.empty()) request->SetRequestHeader("auth_token", token);
    }
    TovanaBackend::ApplyRoadLimits(*request);
    request->Send(engine::net::NetService::CurrentClient());
    return request;
}

std::string LegacyAnswer::QuoteFree(std::string text) {
    for (char& c : text)
        if (c == '"') c = '\'';
    return text;
}

Hashtable LegacyAnswer::Details(const engine::net::Request& request) {
    const std::string text = request.GetText();
    Hashtable details = Hashtable::object();
    details["www.text"] = text.empty() ? std::string("rawresult.text is null") : QuoteFree(text);
    details["www.error"] = request.GetError().empty() ? std::string("rearesult.error is null") : QuoteFree(request.GetError());
    return details;
}

std::optional<Hashtable> LegacyAnswer::Table(const std::string& text) {
    auto value = LegacyJson::Decode(text);
    if (!value || !value->is_object()) return std::nullopt;
    return std::move(*value);
}

std::string LegacyAnswer::Message(const std::optional<Hashtable>& table) {
    if (!table) return {};
    auto it = table->find("message");
    if (it == table->end() || !it->is_string()) return {};
    return it->get<std::string>();
}

bool LegacyAnswer::Succeeded(const engine::net::Request& request) {
    return request.GetResult() == engine::net::RequestResult::Success && request.GetResponseCode() < 400;
}

bool Backend::IsPrivateChannel(const std::string& url) {
    auto starts = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
    if (starts("https://")) return true;
    for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/",
                              "http://[::1]:", "http://[::1]/"})
        if (starts(local)) return true;
    return false;
}
