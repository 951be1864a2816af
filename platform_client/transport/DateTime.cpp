/*
 * Reads date text by fixed character positions and writes it back without fraction or zone. Parse
 * checks the punctuation, takes each number through Digits and tests the ranges last, so a caller
 * gets either a complete date or nullopt.
 */
#include "platform_client/transport/DateTime.h"

#include <cctype>
#include <cstdio>

namespace {
// Sets out only on success, and a range past the end of the text gives false instead of a read
// beyond it.
bool Digits(std::string_view s, size_t pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

// Only the shape counts: "+0200" and "+02:00" pass, "+02" does not, and the digits read are
// dropped.
bool ValidZone(std::string_view rest) {
    if (rest.empty() || rest == "Z") return true;
    if (rest[0] != '+' && rest[0] != '-') return false;
    int h = 0, m = 0;
    if (rest.size() == 6 && rest[3] == ':') return Digits(rest, 1, 2, h) && Digits(rest, 4, 2, m);
    if (rest.size() == 5) return Digits(rest, 1, 2, h) && Digits(rest, 3, 2, m);
    return false;
}
}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    DateTime d;
    if (!Digits(s, 0, 4, d.year) || s.size() < 10 || s[4] != '-' || s[7] != '-' || !Digits(s, 5, 2, d.month) ||
        !Digits(s, 8, 2, d.day))
        return std::nullopt;
    if (s.size() > 10) {
        // The length must be tested before positions 13 and 16 are read.
        if ((s[10] != 'T' && s[10] != ' ') || s.size() < 19 || s[13] != ':' || s[16] != ':' ||
            !Digits(s, 11, 2, d.hour) || !Digits(s, 14, 2, d.minute) || !Digits(s, 17, 2, d.second))
            return std::nullopt;
        size_t pos = 19;
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            size_t start = pos;
            while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
            if (pos == start) return std::nullopt;
        }
        if (!ValidZone(s.substr(pos))) return std::nullopt;
    }
    // Digits never yields a negative, so the time fields need no lower bound; a second of 60 is
    // accepted.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour > 23 || d.minute > 59 || d.second > 60)
        return std::nullopt;
    return d;
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}
