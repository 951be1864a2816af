#pragma once
#include "platform_client/transport/JsonHelper.h"

#include <string>

// Ready-made callbacks for the older account and player calls: each outcome becomes a client error with a
// fixed English message (details empty, no stack trace, not marked unexpected) and, where listed, the busy
// overlay is switched off. The error callbacks receive the older call's info table, which none reads.
class TovanaErrorHandler {
public:
    static void OnDownloadAssetbundleInfo(const std::string& message);
    static void OnDownloadAssetbundleError(const std::string& message, const Hashtable& info);
    static void OnSetPlayerSubtopicInfo(const std::string& message);
    static void OnSetPlayerSubtopicError(const std::string& message, const Hashtable& info);
    static void OnLoginWithPlayerInfo(const std::string& message);
    static void OnLoginWithPlayerError(const std::string& message, const Hashtable& info);
    static void OnRegisterNewPlayerInfo(const std::string& message);
    static void OnRegisterNewPlayerError(const std::string& message, const Hashtable& info);
    static void OnUpdatePlayerFromQuestionsInfo(const std::string& message);
    static void OnUpdatePlayerFromQuestionsError(const std::string& message, const Hashtable& info);
    static void OnSkipSignupInfo(const std::string& message);
    static void OnSkipSignupError(const std::string& message, const Hashtable& info);
    static void OnResetPasswordInfo(const std::string& message);
    static void OnResetPasswordError(const std::string& message, const Hashtable& info);
    static void OnUpdateUserInfo(const std::string& message);
    static void OnUpdateUserError(const std::string& message, const Hashtable& info);
    static void OnRegisterUserInfo(const std::string& message);
    static void OnRegisterUserError(const std::string& message, const Hashtable& info);
    static void OnLoginUserInfo(const std::string& message);
    // Also sends the user back to the registration panels.
    static void OnLoginUserError(const std::string& message, const Hashtable& info);
    static void OnDownloadSubtopicsInfo(const std::string& message);
    // Sends the user back to the registration panels.
    static void OnDownloadSubtopicsError(const std::string& message, const Hashtable& info);
};
