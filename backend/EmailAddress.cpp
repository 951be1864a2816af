/*
 * Turns e-mail addresses into comparison keys and checks their form. Keys come from ICU's
 * normalizer, while the form check works on bytes and then on decoded code points. Both refuse
 * malformed UTF-8.
 */
#include "backend/EmailAddress.h"

#include "backend/Utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace backend {
namespace {

bool IsBidiControl(int32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

bool ValidUtf8(const std::string& text) {
    for (std::size_t pos = 0, length = 0; pos < text.size(); pos += length)
        if (NextCodePoint(text, pos, length) < 0) return false;
    return true;
}

}  // namespace

std::optional<std::string> EmailAddress::Key(const std::string& address) {
    // Must precede the conversion: ICU replaces malformed bytes with U+FFFD, so different broken
    // inputs could end up with one key.
    if (!ValidUtf8(address)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so it is not deleted here.
    const icu::Normalizer2* form = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status) || !form) return std::nullopt;
    const icu::UnicodeString folded = form->normalize(icu::UnicodeString::fromUTF8(address), status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string key;
    folded.toUTF8String(key);
    return key;
}

std::string EmailAddress::KeyOrText(const std::string& address) { return Key(address).value_or(address); }

bool EmailAddress::HasBidiControl(const std::string& text) {
    for (std::size_t pos = 0, length = 0; pos < text.size(); pos += length)
        if (IsBidiControl(NextCodePoint(text, pos, length))) return true;
    return false;
}

bool EmailAddress::LooksValid(const std::string& e) {
    const auto at = e.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= e.size() || e.find('@', at + 1) != std::string::npos)
        return false;
    // The search starts at the "@", so "a.b@host" fails. The limit counts bytes, not characters.
    if (e.find('.', at) == std::string::npos || e.size() > 254) return false;
    // Bytes from 0x80 up pass, which leaves non-ASCII letters to the UTF-8 check.
    if (std::any_of(e.begin(), e.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
    return ValidUtf8(e) && !HasBidiControl(e);
}

}  // namespace backend
