#include "platform_client/transport/JsonHelper.h"

std::string LegacyJson::Encode(const OrderedJson& value) { return value.dump(); }

std::optional<OrderedJson> LegacyJson::Decode(std::string_view text) {
    try {
        return json_detail::ParseText(text);  // the answer reader's nesting limit holds here too
    } catch (const JsonReadError&) {
        return std::nullopt;
    }
}
