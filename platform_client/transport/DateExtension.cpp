/*
 * Turns calendar fields into seconds since the epoch and back, and reads month-first date text.
 * Both directions go through a day count, made by two helpers that undo each other, while the time
 * of day is added or split off separately. Text dates borrow their range checks from
 * DateTime::Parse.
 */
#include "platform_client/transport/DateExtension.h"

#include "engine/core/Debug.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {
// Days from 1970-01-01 to the civil date (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so a leap day comes last and January and February belong to
    // the year before: 1970-01-01 becomes year 1969, day 306, and the result is 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Uses the m set just above: January and February move on to the next calendar year.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
}  // namespace

double DateExtension::ToUnixTimestamp(const DateTime& t) {
    return static_cast<double>(DaysFromCivil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL +
                               t.second);
}

DateTime DateExtension::ConvertUnixtimeToDatetime(double unixtime) {
    const long long seconds = static_cast<long long>(std::floor(unixtime));
    long long days = seconds / 86400, rest = seconds % 86400;
    // Division truncates toward zero, so a time before 1970 borrows a day: -1 becomes day -1 with
    // 86399 seconds, 1969-12-31 23:59:59.
    if (rest < 0) rest += 86400, --days;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::optional<DateTime> DateExtension::ConvertStringTodateTime(const std::string& stringDate) {
    std::string text = stringDate;
    for (char& c : text)
        if (c == '-') c = '/';
    DateTime t;
    int used = 0;
    // The length test comes first, so the indexed characters exist; %n does not count toward the
    // 6.
    const bool shaped = text.size() == 19 && text[2] == '/' && text[5] == '/' && text[10] == ' ' && text[13] == ':' &&
                        text[16] == ':' &&
                        std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &t.month, &t.day, &t.year, &t.hour,
                                    &t.minute, &t.second, &used) == 6 &&
                        used == 19;
    // Writing the fields out and parsing them again applies the range checks, so month 13 gives
    // nullopt.
    const auto valid = shaped ? DateTime::Parse(t.ToString()) : std::nullopt;
    if (!valid) {
        engine::Debug::Log("String '" + stringDate + "' was not recognized as a valid DateTime.");
        return std::nullopt;
    }
    return valid;
}

double DateExtension::UtcNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
