#pragma once
#include "app/web/ITovanaUnityJS.h"

#include <memory>

// "ExitFromWebView": closes the page. "question_attempted" ("true" or "false", any case, blanks around
// allowed) true pays the compulsory reward; false after a balloon press returns to the home screen. Then the
// progression is fetched again for the next opening. Any error stops the steps (the page may stay shown).
class ExitFromWebView : public ITovanaUnityJS, public std::enable_shared_from_this<ExitFromWebView> {
public:
    void DoBridgeAction(const std::map<std::string, std::string>& keyValues) override;
    // "true"/"false" in any case with blanks around; anything else throws std::invalid_argument.
    static bool ParseAttempted(const std::string& text);

private:
    void FetchProgression();
};
