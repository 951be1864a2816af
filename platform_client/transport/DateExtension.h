#pragma once
#include "platform_client/transport/DateTime.h"

#include <optional>
#include <string>

// Conversions between calendar times and seconds since 1970-01-01 00:00 UTC.
class DateExtension {
public:
    // The seconds from the epoch to `dateTime`, read as UTC whatever zone it was written in.
    static double ToUnixTimestamp(const DateTime& dateTime);
    // The epoch plus `unixtime` seconds (fractions dropped).
    static DateTime ConvertUnixtimeToDatetime(double unixtime);
    // Every "-" becomes "/", then the text must be exactly "MM/dd/yyyy HH:mm:ss"; otherwise the reason is
    // logged and no date is given.
    static std::optional<DateTime> ConvertStringTodateTime(const std::string& stringDate);
    // The current time as seconds since the epoch, with fraction.
    static double UtcNow();
};
