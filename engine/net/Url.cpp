/*
 * Converts text to and from percent-encoded form in single passes that build a new string and
 * report no errors; since '%' and '+' are themselves escaped, Unescape restores whatever Escape
 * produced.
 */
#include "engine/net/Url.h"

namespace engine::net {
namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}
}  // namespace

std::string Url::Escape(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // A signed char of 0x80 or above would shift to a negative index into kDigits; as
        // unsigned, byte 0xC3 gives digits 12 and 3, so "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kDigits[c >> 4]);
            out.push_back(kDigits[c & 0x0F]);
        }
    }
    return out;
}

std::string Url::Unescape(std::string_view text, bool plusAsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // A missing digit counts as -1, so a cut-off "%4" at the end stays literal.
            const int hi = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            const int lo = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                // Skips both digits while ++i passes the '%'; decoded output is never rescanned,
                // so "%2541" yields "%41", not "A".
                i += 2;
                continue;
            }
        }
        out.push_back(c == '+' && plusAsSpace ? ' ' : c);
    }
    return out;
}

}  // namespace engine::net
