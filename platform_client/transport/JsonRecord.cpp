#include "platform_client/transport/JsonRecord.h"

#include <charconv>
#include <cmath>

namespace json_detail {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

const OrderedJson* FindKey(const OrderedJson& object, std::string_view name, JsonMode mode) {
    if (mode == JsonMode::Exact) {
        auto it = object.find(name);
        return it == object.end() ? nullptr : &it.value();
    }
    const OrderedJson* found = nullptr;  // a later key overrides an earlier one, as in the text
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoreCase(it.key(), name)) found = &it.value();
    }
    return found;
}

void Fail(const std::string& path, const char* expected, const OrderedJson& got) {
    throw JsonReadError((path.empty() ? std::string("top level") : path) + ": expected " + expected + ", got " +
                        got.type_name());
}

OrderedJson ParseText(std::string_view text) {
    try {
        return OrderedJson::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // Only the position: the library's message quotes the text, which may hold a secret.
        throw JsonReadError("not valid JSON at byte " + std::to_string(e.byte));
    } catch (const nlohmann::json::exception&) {
        throw JsonReadError("not valid JSON");
    }
}

OrderedJson ShortFloat(float value) {
    if (!std::isfinite(value)) return OrderedJson();  // JSON has no NaN or infinity
    // to_chars and from_chars ignore the locale, so the point is always "."
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    if (std::fabs(d) < 9.0e15 && d == std::trunc(d)) return static_cast<std::int64_t>(d);
    return d;
}

}  // namespace json_detail
