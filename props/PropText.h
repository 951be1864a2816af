#pragma once

#include <string>

// How the props' displays write their readings; "." whatever the locale.
namespace prop_text {
// Two decimals, halves away from zero: 0 -> "0.00", 1.005 -> "1.01" (as stored), -0.004 -> "0.00".
std::string TwoDecimals(float value);
}  // namespace prop_text
