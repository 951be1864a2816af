#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The older review panel of its own: when the app comes back from the background after more than a week
// without play, for a player with more than 14 plays, it shows the child "ReviewPanel", whose buttons open
// the maker's web site or close the panel. Nothing in the app writes the two play preferences, so as
// shipped the panel stays closed.
class TovanaReview : public engine::MonoBehaviour {
public:
    static inline const std::string kLastPlayKey = "TovanaLastPlayLong";   // decimal UTC file time
    static inline const std::string kTimesPlayedKey = "TovanaTimesPlayed";
    static constexpr int kMinimumPlays = 14;  // more than this many plays
    static constexpr int kDaysAway = 7;

    std::string siteUrl = "https://www.tovana.example/";  // opened by GoToReview
    engine::Ref<engine::GameObject> reviewPanel;          // the child "ReviewPanel", found on the first frame

    // The wall clock; empty: the system clock. Tests fix it.
    static inline std::function<std::chrono::system_clock::time_point()> UtcNow;

    static void Reflect(engine::Reflector<TovanaReview>& r);

    // Shows the panel when the last play lies more than seven days before today's local midnight and there
    // were more than 14 plays. An absent, unreadable or negative last play counts as never.
    void CheckShowCondition();
    void GoToReview();
    void CloseReviewPanel();

    // 100-nanosecond ticks since 1601-01-01 UTC of the local midnight that starts the day of `utc`,
    // `daysLater` days on; the local zone is the device's UTC offset.
    static int64_t LocalMidnightFileTime(std::chrono::system_clock::time_point utc, int daysLater = 0);

    static void ResetStatics() { UtcNow = nullptr; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
