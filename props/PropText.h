#pragma once

#include <string>

// How the props' displays write their readings; "." whatever the locale.
namespace prop_text {
// Two decimals, halves away from zero: 0 -> "0.00", 1.005 -> "1.01" (as stored), -0.004 -> "0.00".
std::string TwoDecimals(float value);
// A queue number in decimal; 11 is spaced "1 1", as the dispenser's display font runs its two ones together.
std::string QueueNumber(int number);
// The cash machine's progress row: `count` stars.
std::string Stars(int count);
// What a stopped cash machine shows.
inline constexpr const char* kStop = "STOP";
// A made-up price from two drawn digits: 3 and 7 -> "3.79".
std::string Price(int whole, int tenths);
}  // namespace prop_text
