#pragma once
#include <string>
#include <string_view>

namespace engine::net {

// Percent-encoding of text that goes into an address.
class Url {
public:
    // Encodes every byte except A-Z a-z 0-9 - _ . ~ as %XX (upper-case hex); a space becomes "%20".
    // UTF-8 text is encoded byte by byte.
    static std::string Escape(std::string_view text);
    // Decodes %XX sequences (either case); with `plusAsSpace` a "+" becomes a space. A "%" that is not
    // followed by two hex digits is kept as it is.
    static std::string Unescape(std::string_view text, bool plusAsSpace = true);
};

}  // namespace engine::net
