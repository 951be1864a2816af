/*
 * Shows a review panel when the app resumes and the stored play data meets two thresholds.
 * CheckShowCondition compares local midnights with the stored last play in the same tick unit;
 * Start must have found the panel, or the check shows nothing.
 */
#include "services/review/TovanaReview.h"

#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/device/UrlOpener.h"
#include "platform_client/account/TovanaPlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <limits>

using namespace engine;

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;

// The stored last play, or the largest value for one never stored or not a non-negative number.
int64_t LastPlay() {
    const std::string text = TovanaPlayerPrefs::GetStringPrefs(TovanaReview::kLastPlayKey);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first foreign character, so the end is compared too: "123abc" is
    // rejected, not read as 123.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::numeric_limits<int64_t>::max();
    return value;
}
}  // namespace

void TovanaReview::Reflect(Reflector<TovanaReview>& r) {
    r.Base<MonoBehaviour>();
    r.Field("siteUrl", &TovanaReview::siteUrl);
    r.Method("CheckShowCondition", &TovanaReview::CheckShowCondition);
    r.Method("GoToReview", &TovanaReview::GoToReview);
    r.Method("CloseReviewPanel", &TovanaReview::CloseReviewPanel);
}

void TovanaReview::Start() {
    if (Transform* t = GetTransform()->Find("ReviewPanel")) reviewPanel = t->GetGameObject();
}

void TovanaReview::OnApplicationPause(bool paused) {
    if (!paused) CheckShowCondition();
}

int64_t TovanaReview::LocalMidnightFileTime(std::chrono::system_clock::time_point utc, int daysLater) {
    // Rounded to whole seconds: 5.5 hours gives 19800.
    const int64_t offset = int64_t(std::llround(device::Device::GetUtcOffsetHours() * 3600.0));
    const int64_t unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(utc.time_since_epoch()).count();
    const int64_t local = unixSeconds + offset;
    int64_t day = local / kSecondsPerDay;
    // Division truncates toward zero, so times before 1970 need the step down: local -1 gives day
    // 0, corrected to -1.
    if (local % kSecondsPerDay < 0) --day;
    // At UTC+2, 82800 (23:00 UTC) is local 90000, so day 1; its midnight is 86400 - 7200 = 79200,
    // or 22:00 UTC.
    const int64_t midnightUtc = (day + daysLater) * kSecondsPerDay - offset;
    return (midnightUtc + kSecondsFrom1601To1970) * kTicksPerSecond;
}

void TovanaReview::CheckShowCondition() {
    const auto now = UtcNow ? UtcNow() : std::chrono::system_clock::now();
    const int64_t a = LocalMidnightFileTime(now);
    const int64_t b = LocalMidnightFileTime(now, kDaysAway);
    const int64_t c = LastPlay();
    const int d = TovanaPlayerPrefs::GetIntPrefs(kTimesPlayedKey);
    // b - a is exactly seven days, so a last play eight days before midnight passes and one of
    // exactly seven fails. An unknown last play is the largest int64, which makes a - c negative
    // and keeps the panel closed.
    if (b - a < a - c && d > kMinimumPlays)
        if (GameObject* panel = reviewPanel.Get()) panel->SetActive(true);
}

void TovanaReview::GoToReview() { device::UrlOpener::OpenURL(siteUrl); }

void TovanaReview::CloseReviewPanel() {
    if (GameObject* panel = reviewPanel.Get()) panel->SetActive(false);
}
