/*
 * Checks e-mail addresses against two different rules and edits or measures UTF-8 text. Decode is
 * the base of the Unicode-aware parts: it reads one character at a position, and callers advance
 * by the length it reports. The one-time-code rule first decodes the whole address and then
 * matches characters, while the onboarding rule is ASCII only and works straight on the bytes.
 * Upper-casing is left to ICU. No state is kept between calls.
 */
#include "accounts/login/AccountTextRules.h"

#include <unicode/uchar.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <vector>

namespace {

// One decoded character; `length` 0 marks bytes that are not UTF-8.
struct CodePoint {
    // The value means something only when `length` is above 0; a decoded NUL also has value 0, but
    // length 1.
    char32_t value = 0;
    std::size_t length = 0;
};

// Reads the character that starts at byte `i`, which must be inside `s`. The lead byte gives the
// length and the top bits, and each following byte adds six more. For C3 A9 the lead gives n = 2
// and v = 3, then (3 << 6) | 0x29 = 233, which is U+00E9.
CodePoint Decode(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1};
    std::size_t n = 0;
    char32_t v = 0;
    if ((b0 & 0xE0) == 0xC0) n = 2, v = b0 & 0x1F;
    else if ((b0 & 0xF0) == 0xE0) n = 3, v = b0 & 0x0F;
    else if ((b0 & 0xF8) == 0xF0) n = 4, v = b0 & 0x07;
    else return {};
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + n > s.size()) return {};
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return {};
        v = (v << 6) | (b & 0x3F);
    }
    // Smallest value allowed for each length, indexed by `n`; the first two entries only fill the
    // unused places. It refuses overlong forms: C0 AF decodes to 0x2F, which is below 0x80 and
    // belongs in one byte. Surrogate values and those above 0x10FFFF are refused too.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kMin[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return {};
    return {v, n};
}

bool AsciiAlnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool AsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A word character: any letter, non-spacing mark, decimal digit or connector punctuation.
bool Word(char32_t c) {
    // ASCII is settled here without asking ICU; the category lookup is for everything else.
    if (c < 0x80) return AsciiAlnum(c) || c == '_';
    const int8_t t = u_charType(static_cast<UChar32>(c));
    switch (t) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_NON_SPACING_MARK:
        case U_DECIMAL_DIGIT_NUMBER:
        case U_CONNECTOR_PUNCTUATION:
            return true;
        default:
            return false;
    }
}

// A run of characters (a local part or one label) that starts and ends with an ASCII letter or digit and
// holds only `inner` characters between; `minLength` counts characters.
template <class Inner>
bool Run(const std::vector<char32_t>& cps, std::size_t from, std::size_t to, std::size_t minLength, Inner inner) {
    // The range is half open, [from, to), and unsigned, so `to` must not be below `from`.
    const std::size_t n = to - from;
    if (n < minLength || n == 0) return false;
    if (!AsciiAlnum(cps[from]) || !AsciiAlnum(cps[to - 1])) return false;
    // Both ends were checked above, so only the characters between them go through `inner`.
    for (std::size_t i = from + 1; i + 1 < to; ++i)
        if (!inner(cps[i])) return false;
    return true;
}

// The dot is left out on purpose, as the caller handles it as the separator; upper-case letters
// are refused.
bool AtomChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    for (char s : std::string_view("!#$%&'*+/=?^_`{|}~-"))
        if (c == s) return true;
    return false;
}
bool LowerAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

bool AccountTextRules::IsValidEmailOTP(std::string_view email) {
    // The limit counts bytes, not characters, and is applied before anything is decoded or
    // allocated.
    if (email.empty() || email.size() > kMaxEmailLength) return false;
    std::vector<char32_t> cps;
    cps.reserve(email.size());
    for (std::size_t i = 0; i < email.size();) {
        CodePoint cp = Decode(email, i);
        if (cp.length == 0) return false;
        cps.push_back(cp.value);
        i += cp.length;
    }
    // The past-the-end index stands for "no @ found yet".
    std::size_t at = cps.size();
    for (std::size_t i = 0; i < cps.size(); ++i)
        if (cps[i] == '@') {
            if (at != cps.size()) return false;  // one "@" only: neither side may hold one
            at = i;
        }
    if (at == cps.size()) return false;
    // Local part: one character, or a first and last ASCII letter or digit with word characters, "-" and "."
    // between.
    if (at == 0) return false;
    if (!AsciiAlnum(cps[0])) return false;
    // Run asks for two characters here, so a one-character local part rests on the check above
    // alone.
    if (at > 1 && !Run(cps, 0, at, 2, [](char32_t c) { return Word(c) || c == '-' || c == '.'; })) return false;
    // Domain: labels split at "."; the last is 2 to 9 ASCII letters, the others two or more characters.
    std::size_t labelStart = at + 1;
    int labels = 0;
    for (std::size_t i = at + 1; i <= cps.size(); ++i) {
        if (i < cps.size() && cps[i] != '.') continue;
        const bool last = i == cps.size();
        if (last) {
            const std::size_t n = i - labelStart;
            // `labels == 0` refuses a domain without a dot, such as "ann@mail". A trailing dot
            // leaves a last label of length 0 and fails the lower bound.
            if (labels == 0 || n < 2 || n > 9) return false;
            for (std::size_t k = labelStart; k < i; ++k)
                if (!AsciiLetter(cps[k])) return false;
        } else if (!Run(cps, labelStart, i, 2, [](char32_t c) { return Word(c) || c == '-'; })) {
            return false;
        }
        ++labels;
        labelStart = i + 1;
    }
    return true;
}

bool AccountTextRules::IsValidEmailOnboarding(std::string_view email) {
    if (email.empty() || email.size() > kMaxEmailLength) return false;
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos) return false;
    // Local part: atoms separated by single dots.
    const std::string_view local = email.substr(0, at);
    if (local.empty() || local.front() == '.' || local.back() == '.') return false;
    for (std::size_t i = 0; i < local.size(); ++i) {
        if (local[i] == '.') {
            // Reading one ahead stays in range because a local part ending in a dot was refused
            // above.
            if (local[i + 1] == '.') return false;
        } else if (!AtomChar(local[i])) {
            return false;
        }
    }
    // Domain: two or more labels of lower-case letters and digits with "-" inside.
    const std::string_view domain = email.substr(at + 1);
    int labels = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= domain.size(); ++i) {
        if (i < domain.size() && domain[i] != '.') continue;
        const std::string_view label = domain.substr(start, i - start);
        // An empty label comes from an empty domain, a leading or trailing dot, or two dots in a
        // row. The test comes first, as front() and back() need at least one character.
        if (label.empty() || !LowerAlnum(label.front()) || !LowerAlnum(label.back())) return false;
        for (char c : label)
            if (!LowerAlnum(c) && c != '-') return false;
        ++labels;
        start = i + 1;
    }
    return labels >= 2;
}

std::string AccountTextRules::StripSurrogates(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        CodePoint cp = Decode(text, i);
        // Stepping a single byte lets decoding pick up again at the next valid character.
        if (cp.length == 0) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        // Characters from 0x10000 up are the ones UTF-16 writes as a surrogate pair: U+1F600 is
        // dropped, U+00E9 stays.
        if (cp.value < 0x10000) out.append(text.substr(i, cp.length));
        i += cp.length;
    }
    return out;
}

std::size_t AccountTextRules::Utf16Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        CodePoint cp = Decode(text, i);
        // Each undecodable byte counts as one unit. The letter "a" followed by U+1F600 gives 1 + 2
        // = 3.
        if (cp.length == 0) {
            ++n;
            ++i;
            continue;
        }
        n += cp.value >= 0x10000 ? 2 : 1;
        i += cp.length;
    }
    return n;
}

std::string AccountTextRules::CapitalizeFirstLetter(std::string_view text) {
    if (text.empty()) return std::string(text);
    CodePoint cp = Decode(text, 0);
    if (cp.length == 0) return std::string(text);
    // The first character is cut at its decoded length, not at one byte, so a multi-byte letter
    // stays whole. The result can grow: U+00DF becomes "SS".
    std::string first = ToUpper(text.substr(0, cp.length));
    return first + std::string(text.substr(cp.length));
}

std::string AccountTextRules::ToUpper(std::string_view text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    // The root locale keeps the result the same on every device; under Turkish rules "i" would
    // become a dotted capital. Bytes that are not UTF-8 were already replaced with U+FFFD by the
    // conversion above.
    u.toUpper(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}
