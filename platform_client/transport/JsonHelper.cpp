#include "platform_client/transport/JsonHelper.h"

std::string LegacyJson::Encode(const OrderedJson& value) { return value.dump(); }

std::optional<OrderedJson> LegacyJson::Decode(std::string_view text) {
    OrderedJson j = OrderedJson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}
