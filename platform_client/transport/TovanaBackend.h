#pragma once
#include "engine/net/Request.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Request headers in the order they are set.
using TovanaHeaders = std::vector<std::pair<std::string, std::string>>;

// Builds the unsent requests of the request road; the caller owns and sends them.
// Each builder logs the URL (never the body) and one "Key = {name}, Value = {value}" line per header,
// where the values of "Authorization" and "refresh_token" are left out. The URL is trimmed of white space.
class TovanaBackend {
public:
    // Base address of the request road, written once by the client set-up.
    static inline std::string TovanaBackendAddress;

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
    static void ResetStatics() { TovanaBackendAddress.clear(); }
};
