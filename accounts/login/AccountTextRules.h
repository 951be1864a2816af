#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The text rules of the account screens, written as linear matchers over UTF-8 (an address is read at most
// once, so a long hostile text costs no more than a valid one of the same length).
class AccountTextRules {
public:
    // Longer addresses are refused before any matching.
    static constexpr std::size_t kMaxEmailLength = 254;

    // The one-time-code screen's rule: a local part that starts and ends with an ASCII letter or digit and
    // holds letters, marks, digits, connectors, "-" and "." between; one "@"; domain labels of two or more
    // characters that start and end with an ASCII letter or digit and hold letters, marks, digits,
    // connectors and "-" between; a last label of 2 to 9 ASCII letters. Empty, longer than
    // kMaxEmailLength or not UTF-8: false.
    static bool IsValidEmailOTP(std::string_view email);
    // The onboarding's rule, case-sensitive: lower-case ASCII letters, digits and !#$%&'*+/=?^_`{|}~- in
    // dot-separated atoms, one "@", dot-separated labels of lower-case letters, digits and inner "-", at least
    // two labels. Empty or longer than kMaxEmailLength: false.
    static bool IsValidEmailOnboarding(std::string_view email);
    // The text without the characters outside the basic plane (those written as two UTF-16 units: emoji and
    // the like). Bytes that are not UTF-8 are kept as they are.
    static std::string StripSurrogates(std::string_view text);
    // Length in UTF-16 code units (a character outside the basic plane counts 2).
    static std::size_t Utf16Length(std::string_view text);
    // The first character upper-cased (Unicode case mapping); an empty text is returned as it is.
    static std::string CapitalizeFirstLetter(std::string_view text);
    // The whole text upper-cased (Unicode case mapping).
    static std::string ToUpper(std::string_view text);
};
