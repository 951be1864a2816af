#pragma once
#include "platform_client/account/InsertOnlyMap.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

// What the account, onboarding, dashboard and question screens use of the platform home screen, which sits
// below them; the home screen of the main menu fills it.
class ITovanaHomeGameScreen {
public:
    virtual ~ITovanaHomeGameScreen() = default;
    virtual void ShowPanel() = 0;
    virtual void UpdateAvatarName() = 0;
    virtual void UpdateScreenForPlayer() = 0;
    // The dashboard in front of the hidden home screen.
    virtual void ShowZarorurScreen() = 0;
    // An analytics event, unchanged.
    virtual void LogEvent(const std::string& eventName, AnalyticsValueMap* parameters) = 0;
    // "Account_Player_KEY_GRADE_<grade>" localised for grades 0 to 5; other grades leave the label as it is.
    virtual void SetPlayerGrade(engine::Text* label, int grade) = 0;
    // notSureBtnClick: the avatar selection after the onboarding releases the busy overlay.
    virtual void SetNotSureBtnClick(bool value) = 0;
    // kidScroll and parentsScroll back to 0, so the next scroll of either list is reported again.
    virtual void ResetScrollReports() = 0;
    // The learning balloon was tapped: the question set runs over the home screen.
    virtual bool IsLearningButtonCliked() const = 0;
    // The tracing page opened on the home screen's web view.
    virtual void RaiseWebTracingContent() = 0;

    static ITovanaHomeGameScreen* Current() { return current_.Get(); }
    static void SetCurrent(ITovanaHomeGameScreen* home) { current_ = engine::Ref<ITovanaHomeGameScreen>(home); }

private:
    static inline engine::Ref<ITovanaHomeGameScreen> current_;
};
