#pragma once

#include <string>

// Grid measures by keyword for the hint expressions: "GridCellW", "GridSpacing", "GridFirstPathX",
// "GridFirstPathY" of the registered creator's "pathgrid"; 0 when any of them is missing or for any other
// keyword.
class TovanaVisualHintHelper {
public:
    static float GetValueWithKeyword(const std::string& input);
};
