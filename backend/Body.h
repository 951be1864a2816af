#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace backend {

// An answer other than 2xx, with the text that goes into {"Message": ...}.
class HttpError : public std::runtime_error {
public:
    HttpError(int status, const std::string& message) : std::runtime_error(message), status(status) {}
    int status;
};

// A request body that must be one JSON object; every getter throws HttpError 400 naming the key
// when it is missing or of the wrong type, so a handler never sees half-checked input.
class Body {
public:
    // No request body the routes read nests deeper than this; a deeper one is a 400.
    static constexpr size_t kMaxDepth = 64;
    // Malformed JSON, nesting deeper than kMaxDepth or a non-object top level is a 400.
    static Body Parse(const std::string& text);

    bool Has(const std::string& key) const;  // present and not null
    std::string Text(const std::string& key) const;
    std::string OptText(const std::string& key, const std::string& fallback = "") const;
    int Int(const std::string& key) const;  // a JSON integer within 32 bits
    int OptInt(const std::string& key, int fallback) const;
    double Number(const std::string& key) const;  // any JSON number
    double OptNumber(const std::string& key, double fallback) const;
    // An id sent either as a JSON integer or as its decimal text; 0 and negatives are refused.
    int64_t Id(const std::string& key) const;
    std::vector<int> IntList(const std::string& key) const;
    const nlohmann::json& Json() const { return json_; }

private:
    nlohmann::json json_;
};

}  // namespace backend
