#pragma once

#include <functional>

// Bookkeeping of the store review prompt: a session counter, a done mark and the remote minimum.
// Everything lives in the preference store, so any number of these objects agree.
class AndroidInAppRating {
public:
    // The remote switch "Generic_Rating_minsession" (group "Generic", subgroup "Rating"). The facade's
    // typed switch lookup is not in this build yet, so its owner sets this; empty reads 0, as an absent
    // switch does.
    static inline std::function<int()> MinimumSessions;

    // Adds 1 to "ANDROID_SESSION_COUNT".
    void SetAndroidSessionCount();
    // The stored count (0 when absent).
    int GetAndroidSessionCount() const;
    // Stores "DONE" under "ANDROID_REVIEW_DONE".
    void AndroidRatingReviewDone();
    // False once any text is stored under "ANDROID_REVIEW_DONE"; else whether the count has reached the
    // remote minimum.
    bool CanShowRatingPopUp() const;

    static void ResetStatics() { MinimumSessions = nullptr; }
};
