#pragma once

// The part of the client's older statistics summary record that the statistics and classroom panels read.
// Stands in for that record until the client's statistics summary is on main; its service answers none, so
// the panels always hold an empty summary.
struct StatisticsSummary {
    int Grade = 0;
};
