/*
 * Checks request input in two stages: Parse refuses text that is too deep, malformed or not an
 * object, and the getters then check one key at a time. The optional getters use their fallback
 * only for an absent or null key; a present value of the wrong type still throws.
 */
#include "backend/Body.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace backend {
namespace {

HttpError Missing(const std::string& key) { return HttpError(400, "Missing key '" + key + "'"); }
HttpError Wrong(const std::string& key, const char* what) {
    return HttpError(400, "Key '" + key + "' must be " + what);
}

// The parser stores non-negative integers as unsigned and negative ones as signed, so each kind
// has its own range test. 2147483647 passes, 2147483648 does not, and 1.0 fails because it is a
// floating-point value.
bool IsInt32(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
        auto n = v.get<int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    return false;
}

// The deepest nesting of arrays and objects in `text`, counted without parsing (strings skipped), so a
// body nested too deep is refused before any value of it is built or copied.
size_t Depth(const std::string& text) {
    // For {"a":["["]} the result is 2, since the bracket inside the string does not count.
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test above keeps a stray closing bracket from wrapping the unsigned
            // counter; the parser refuses such text later.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Body Body::Parse(const std::string& text) {
    // 64 levels pass and 65 are refused. This must come before the parse to spare building the
    // deep value.
    if (Depth(text) > kMaxDepth)
        throw HttpError(400, "Body nests deeper than " + std::to_string(kMaxDepth) + " levels");
    Body body;
    body.json_ = nlohmann::json::parse(text, nullptr, false);
    if (body.json_.is_discarded()) throw HttpError(400, "Malformed JSON body");
    if (!body.json_.is_object()) throw HttpError(400, "Body must be a JSON object");
    return body;
}

bool Body::Has(const std::string& key) const {
    auto it = json_.find(key);
    return it != json_.end() && !it->is_null();
}

std::string Body::Text(const std::string& key) const {
    if (!Has(key)) throw Missing(key);
    const auto& v = json_.at(key);
    if (!v.is_string()) throw Wrong(key, "a text");
    return v.get<std::string>();
}

std::string Body::OptText(const std::string& key, const std::string& fallback) const {
    return Has(key) ? Text(key) : fallback;
}

int Body::Int(const std::string& key) const {
    if (!Has(key)) throw Missing(key);
    const auto& v = json_.at(key);
    if (!IsInt32(v)) throw Wrong(key, "an integer");
    return v.get<int>();
}

int Body::OptInt(const std::string& key, int fallback) const { return Has(key) ? Int(key) : fallback; }

double Body::Number(const std::string& key) const {
    if (!Has(key)) throw Missing(key);
    const auto& v = json_.at(key);
    if (!v.is_number()) throw Wrong(key, "a number");
    return v.get<double>();
}

double Body::OptNumber(const std::string& key, double fallback) const { return Has(key) ? Number(key) : fallback; }

int64_t Body::Id(const std::string& key) const {
    if (!Has(key)) throw Missing(key);
    const auto& v = json_.at(key);
    int64_t id = 0;
    if (v.is_number_integer()) {
        // Compared as unsigned first, because int64_t cannot hold values above its maximum.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            throw Wrong(key, "a positive id");
        id = v.get<int64_t>();
    } else if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // The number must span the whole text: "42" passes, while "42x", " 42" and "+42" are
        // refused, as is a number too large for int64_t.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), id);
        if (ec != std::errc() || end != s.data() + s.size() || s.empty()) throw Wrong(key, "a positive id");
    } else {
        throw Wrong(key, "a positive id");
    }
    if (id <= 0) throw Wrong(key, "a positive id");
    return id;
}

// An empty array gives an empty list. One bad element refuses the whole list, so [1, 2.5] throws
// and returns no part of it.
std::vector<int> Body::IntList(const std::string& key) const {
    if (!Has(key)) throw Missing(key);
    const auto& v = json_.at(key);
    if (!v.is_array()) throw Wrong(key, "a list of integers");
    std::vector<int> out;
    for (const auto& e : v) {
        if (!IsInt32(e)) throw Wrong(key, "a list of integers");
        out.push_back(e.get<int>());
    }
    return out;
}

}  // namespace backend
