#pragma once
#include <optional>
#include <string>
#include <string_view>

// A calendar date with time of day as the backend sends it: "YYYY-MM-DDTHH:MM:SS" with an optional
// fraction and zone suffix (kept as written; no conversion), or a plain "YYYY-MM-DD".
struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Parses the forms above; nullopt for anything else (out-of-range fields included).
    static std::optional<DateTime> Parse(std::string_view text);
    // "YYYY-MM-DDTHH:MM:SS".
    std::string ToString() const;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};
