/*
 * Turns the outcomes of account, player and content calls into client errors and releases the busy
 * overlay. Every callback whose name ends in Info passes its message to Raise unchanged. The Error
 * ones ignore the text they receive, except OnSetPlayerSubtopicError, which logs it, and they
 * raise a fixed sentence or nothing. Where a callback both raises and hides, the error goes out
 * first. No state is kept here: the overlay is looked up afresh on each call.
 */
#include "services/errorview/TovanaErrorHandler.h"

#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/transport/TovanaError.h"

#include "engine/core/Debug.h"

namespace {

void Raise(const std::string& message) { TovanaError::ThrowTovanaError(message, "", "", false); }

// Does nothing when there is no current overlay, so the callbacks can also run on a screen without
// one.
void Hide() {
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) overlay->ToggleWorkingScreen(false);
}

void Unfreeze() {
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) overlay->SetFreezeScreen(false);
}

// Goes through the concrete overlay class, not the interface the two helpers above use; without an
// instance it does nothing.
void Escape() {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) overlay->TryToLoadDefaultEscapeMethod();
}

}  // namespace

void TovanaErrorHandler::OnDownloadAssetbundleInfo(const std::string& message) { Raise(message); }
// A failed download raises nothing and leaves the overlay as it is.
void TovanaErrorHandler::OnDownloadAssetbundleError(const std::string&, const Hashtable&) {}

void TovanaErrorHandler::OnSetPlayerSubtopicInfo(const std::string& message) {
    engine::Debug::Log("msg" + message);
    Raise(message);
}
// Logs the failure without raising an error; "timeout" is logged as "msgtimeout".
void TovanaErrorHandler::OnSetPlayerSubtopicError(const std::string& message, const Hashtable&) {
    engine::Debug::Log("msg" + message);
}

void TovanaErrorHandler::OnLoginWithPlayerInfo(const std::string& message) {
    Raise(message);
    Hide();
}
void TovanaErrorHandler::OnLoginWithPlayerError(const std::string&, const Hashtable&) { Hide(); }

void TovanaErrorHandler::OnRegisterNewPlayerInfo(const std::string& message) {
    Raise(message);
    Hide();
}
void TovanaErrorHandler::OnRegisterNewPlayerError(const std::string&, const Hashtable&) {
    Raise("Player registration failed.");
    Hide();
}

void TovanaErrorHandler::OnUpdatePlayerFromQuestionsInfo(const std::string& message) { Raise(message); }
void TovanaErrorHandler::OnUpdatePlayerFromQuestionsError(const std::string&, const Hashtable&) {}

void TovanaErrorHandler::OnSkipSignupInfo(const std::string& message) {
    Raise(message);
    Hide();
}
void TovanaErrorHandler::OnSkipSignupError(const std::string&, const Hashtable&) {
    Raise("Failed to skip signup.");
    Hide();
}

void TovanaErrorHandler::OnResetPasswordInfo(const std::string& message) {
    Raise(message);
    Hide();
}
void TovanaErrorHandler::OnResetPasswordError(const std::string&, const Hashtable&) {
    Raise("Failed to reset password.");
    Hide();
}

void TovanaErrorHandler::OnUpdateUserInfo(const std::string& message) {
    Raise(message);
    Hide();
}
void TovanaErrorHandler::OnUpdateUserError(const std::string&, const Hashtable&) {
    Raise("Updating player profile failed.");
    Hide();
}

void TovanaErrorHandler::OnRegisterUserInfo(const std::string& message) {
    Raise(message);
    // Lifting the freeze is a separate call from hiding the overlay; the two register-user
    // callbacks are the ones here that make both.
    Unfreeze();
    Hide();
}
void TovanaErrorHandler::OnRegisterUserError(const std::string&, const Hashtable&) {
    Raise("Account registration failed.");
    Unfreeze();
    Hide();
}

void TovanaErrorHandler::OnLoginUserInfo(const std::string& message) {
    engine::Debug::Log(message);
    Raise(message);
    Hide();
}
void TovanaErrorHandler::OnLoginUserError(const std::string&, const Hashtable&) {
    Raise("Account login failed.");
    // The escape method is called before this callback hides the overlay.
    Escape();
    Hide();
}

void TovanaErrorHandler::OnDownloadSubtopicsInfo(const std::string& message) { Raise(message); }
void TovanaErrorHandler::OnDownloadSubtopicsError(const std::string&, const Hashtable&) {
    Escape();
    Hide();
}
