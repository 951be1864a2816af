#pragma once

// The orientation the intro and outro screen was made for.
enum class SCREENTYPE { LANDSCAPE = 0, PORTRAIT = 1 };
