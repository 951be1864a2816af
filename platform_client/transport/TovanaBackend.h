#pragma once
#include "engine/net/Request.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Request headers in the order they are set.
using TovanaHeaders = std::vector<std::pair<std::string, std::string>>;

// Builds the unsent requests of the request road; the caller owns and sends them.
// Each builder logs the URL (never the body) and one "Key = {name}, Value = {value}" line per header,
// where the values of "Authorization" and "refresh_token" are left out. The URL is trimmed of white space.
// Every request gets the road's deadline (RequestTimeoutSeconds; a caller that sets its own timeout
// before sending wins) and accepts at most kMaxAnswerBytes of answer.
class TovanaBackend {
public:
    // Base address of the request road, written once by the client set-up.
    static inline std::string TovanaBackendAddress;
    // Default deadline of a road request in seconds of real time; on expiry the request fails with status 0.
    static constexpr int kDefaultRequestTimeoutSeconds = 30;
    static inline int RequestTimeoutSeconds = kDefaultRequestTimeoutSeconds;
    // The largest answer the road reads; a larger one fails the request before it is parsed.
    static constexpr std::uint64_t kMaxAnswerBytes = 16u << 20;

    // GET; the map's headers in order, then "Content-Type: application/json" replacing any map value.
    // `isContentTypeReq` is not read.
    static std::shared_ptr<engine::net::Request> QueryGet(const std::string& url, bool isContentTypeReq,
                                                          const TovanaHeaders& headers = {});
    // POST of `bodyData`'s UTF-8 bytes. With `isContentTypeReq` "Content-Type: application/json" is set first,
    // then the map's headers in order (a map "Content-Type" replaces it); without the flag and without such a
    // map header the request has no content type.
    static std::shared_ptr<engine::net::Request> QueryPost(const std::string& url, const std::string& bodyData,
                                                           bool isContentTypeReq, const TovanaHeaders& headers = {});
    // PUT, as QueryPost.
    static std::shared_ptr<engine::net::Request> QueryPut(const std::string& url, const std::string& bodyData,
                                                          bool isContentTypeReq, const TovanaHeaders& headers = {});
    // True for header names whose values never reach a log line (any case).
    static bool IsSecretHeader(const std::string& name);
    // Back to the start values (tests).
    static void ResetStatics() {
        TovanaBackendAddress.clear();
        RequestTimeoutSeconds = kDefaultRequestTimeoutSeconds;
    }
    // The road's deadline and answer cap, for requests made outside these builders.
    static void ApplyRoadLimits(engine::net::Request& request);
};
