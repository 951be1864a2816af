#pragma once

// Bookkeeping of the store review prompt: a session counter, a done mark and the remote minimum.
// Everything lives in the preference store, so any number of these objects agree.
class AndroidInAppRating {
public:
    // Adds 1 to "ANDROID_SESSION_COUNT".
    void SetAndroidSessionCount();
    // The stored count (0 when absent).
    int GetAndroidSessionCount() const;
    // Stores "DONE" under "ANDROID_REVIEW_DONE".
    void AndroidRatingReviewDone();
    // False once any text is stored under "ANDROID_REVIEW_DONE"; else whether the count has reached the
    // remote switch "Generic_Rating_minsession" (group "Generic", subgroup "Rating"; 0 when absent or
    // when no facade exists).
    bool CanShowRatingPopUp() const;
};
