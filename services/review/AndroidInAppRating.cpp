/*
 * Decides whether the review prompt may appear: a stored done mark rules it out, otherwise the
 * stored session count is compared with a remotely supplied minimum.
 */
#include "services/review/AndroidInAppRating.h"

#include "engine/core/Debug.h"
#include "platform_client/account/TovanaDynamicJsonKeys.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include <string>

using namespace engine;

void AndroidInAppRating::SetAndroidSessionCount() {
    // Takes no value and has no guard against repeats: every call counts as a session, so a stored
    // 4 becomes 5.
    TovanaPlayerPrefs::SavePrefs(TovanaPlayerPrefs::ANDROID_SESSION_COUNT, GetAndroidSessionCount() + 1);
}

int AndroidInAppRating::GetAndroidSessionCount() const {
    return TovanaPlayerPrefs::GetIntPrefs(TovanaPlayerPrefs::ANDROID_SESSION_COUNT);
}

void AndroidInAppRating::AndroidRatingReviewDone() {
    TovanaPlayerPrefs::SavePrefs(TovanaPlayerPrefs::ANDROID_REVIEW_DONE, TovanaPlayerPrefs::DONE);
}

bool AndroidInAppRating::CanShowRatingPopUp() const {
    Debug::Log("AndroidInAppRating :: CanShowRatingPopUp ");
    // Checked before the count, so no number of sessions brings the prompt back.
    if (TovanaPlayerPrefs::HasKey(TovanaPlayerPrefs::ANDROID_REVIEW_DONE)) return false;
    const TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    const int minimum = facade ? facade->GetIntValueFromDynamicJson(TovanaDynamicJsonKeys::Generic_Type,
                                                                    TovanaDynamicJsonKeys::Rating_Subtype,
                                                                    TovanaDynamicJsonKeys::Generic_Rating_minsession)
                               : 0;
    const int count = GetAndroidSessionCount();
    Debug::Log("MinSession" + std::to_string(minimum) + "/Current Session" + std::to_string(count));
    // Reaching the minimum is enough: with 3, a count of 2 fails and 3 passes. With 0, even a
    // player without a counted session passes.
    if (count >= minimum) return true;
    Debug::Log("AndroidInAppRating :: CanShowRatingPopUp  false");
    return false;
}
