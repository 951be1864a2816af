/*
 * Builds GET, POST and PUT requests that share one way of logging, URL trimming, header order and
 * limits. QueryPost and QueryPut both go through WithBody, while QueryGet has its own path because
 * it sets the content type last. Nothing is sent here: the caller receives the request and may
 * still change it.
 */
#include "platform_client/transport/TovanaBackend.h"

#include "engine/core/Debug.h"
#include "platform_client/transport/JsonRecord.h"

#include <cctype>

using engine::net::Request;

namespace {
const char* const kContentType = "Content-Type";
const char* const kJson = "application/json";

// Logs the URL as passed in, before trimming and with its query, so a secret placed in the query
// would reach the log. A secret header leaves just its name, as in "Key = Authorization".
void LogRequest(const std::string& url, const TovanaHeaders& headers) {
    engine::Debug::Log(url);
    for (const auto& [name, value] : headers) {
        if (TovanaBackend::IsSecretHeader(name)) engine::Debug::Log("Key = " + name);
        else engine::Debug::Log("Key = " + name + ", Value = " + value);
    }
}

// Moves an index in from each end until it meets a character that is not white space. " a b "
// gives "a b"; text of white space alone ends with b equal to e and gives an empty string. The
// cast to unsigned char is needed because std::isspace is undefined for negative values.
std::string Trimmed(const std::string& url) {
    size_t b = 0, e = url.size();
    while (b < e && std::isspace(static_cast<unsigned char>(url[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(url[e - 1]))) --e;
    return url.substr(b, e - b);
}

std::shared_ptr<Request> WithBody(bool put, const std::string& url, const std::string& bodyData,
                                  bool isContentTypeReq, const TovanaHeaders& headers) {
    LogRequest(url, headers);
    std::string address = Trimmed(url);
    // Our text is UTF-8 already: the bytes go out as they are.
    auto request = put ? Request::Put(address, bodyData) : Request::Post(address, bodyData);
    if (isContentTypeReq) request->SetRequestHeader(kContentType, kJson);
    for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
    TovanaBackend::ApplyRoadLimits(*request);
    return request;
}
}  // namespace

// The timeout is read when a request is built, so a later change of RequestTimeoutSeconds leaves
// existing requests as they are. The answer cap works out at 16 * 1,048,576 = 16,777,216 bytes.
void TovanaBackend::ApplyRoadLimits(Request& request) {
    request.SetTimeout(RequestTimeoutSeconds);
    request.SetMaxResponseBytes(kMaxAnswerBytes);
}

// Compares whole names, so "AUTHORIZATION" matches but "X-Authorization" does not. A new header
// that carries a credential must be added to this list, or LogRequest writes its value.
bool TovanaBackend::IsSecretHeader(const std::string& name) {
    for (const char* secret : {"Authorization", "refresh_token", "auth_token", "passkey"})
        if (json_detail::EqualsIgnoreCase(name, secret)) return true;
    return false;
}

std::shared_ptr<Request> TovanaBackend::QueryGet(const std::string& url, bool isContentTypeReq,
                                                 const TovanaHeaders& headers) {
    (void)isContentTypeReq;
    LogRequest(url, headers);
    auto request = Request::Get(Trimmed(url));
    for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
    request->SetRequestHeader(kContentType, kJson);
    ApplyRoadLimits(*request);
    return request;
}

std::shared_ptr<Request> TovanaBackend::QueryPost(const std::string& url, const std::string& bodyData,
                                                  bool isContentTypeReq, const TovanaHeaders& headers) {
    return WithBody(false, url, bodyData, isContentTypeReq, headers);
}

std::shared_ptr<Request> TovanaBackend::QueryPut(const std::string& url, const std::string& bodyData,
                                                 bool isContentTypeReq, const TovanaHeaders& headers) {
    return WithBody(true, url, bodyData, isContentTypeReq, headers);
}
