#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>

// Values of the response headers the client keeps (header names in the comments).
struct HeadersResponse {
    std::string HeaderDateVal;        // "date"
    std::string HeaderContentVal;     // "content-type"
    std::string HeaderContentLenVal;  // "content-length"
    std::string HeaderConnectionVal;  // "connection"
    std::string HeaderAccessVal;      // "access-control-allow-origin"
    std::string HeaderAuthVal;        // "auth_token": a secret
    std::string HeaderPassVal;        // "passkey": a secret
    std::string HeaderRefreshVal;     // "refresh_token": a secret
    TOVANA_RECORD(HeadersResponse, HeaderDateVal, HeaderContentVal, HeaderContentLenVal, HeaderConnectionVal,
                  HeaderAccessVal, HeaderAuthVal, HeaderPassVal, HeaderRefreshVal)
};
