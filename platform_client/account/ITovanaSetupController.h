#pragma once
#include "platform_client/account/TovanaSettings.h"
#include "platform_client/entities/Subject.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

// What the client, the account state and the platform services use of the root controller; the app's
// start-up fills it.
class ITovanaSetupController {
public:
    virtual ~ITovanaSetupController() = default;

    std::string sessionId;       // this run's id, made at start
    std::string previousScreen;  // the screen shown before the current one
    bool cameFromAutoLogIN = false;       // the auto-login led to the profile picker
    bool userPlayerProfileFetch = false;  // the auto-login led to the main menu
    bool IsPortraitMode = true;           // the app runs in portrait layout (scene configuration)
    // Raised with "" once the remote texts and switches have loaded.
    engine::Event<const std::string&> DynamicJsonLoaded;

    // The settings record, loaded from the resources on first need and kept.
    virtual std::shared_ptr<TovanaSettings> GetTovanaSettings() = 0;
    virtual std::string GetCurrentPlatform() const = 0;  // "Android", "iOS"; "Android" elsewhere
    virtual std::string CurrentLocale() const = 0;       // the device locale, lower-cased
    virtual std::string GetOrientation() const = 0;      // "portrait" or "landscape"
    virtual int GetGameSegment() const = 0;              // 1, or 0 for a toddler game

    virtual void ShowOnBoardingProcess() = 0;
    virtual void LoadDefaultRegistrationPanels() = 0;
    virtual void LoadMainMenuPanels() = 0;
    virtual void FetchGameRecommendation() = 0;
    virtual void LoadQuestionsPanel(Subject::SubjectType subjectType) = 0;
    // Back to the start: preferences and the shared file gone, the scene started anew.
    virtual void ResetScenes() = 0;

    static ITovanaSetupController* Instance() { return instance_.Get(); }
    static void SetInstance(ITovanaSetupController* controller) {
        instance_ = engine::Ref<ITovanaSetupController>(controller);
    }

private:
    static inline engine::Ref<ITovanaSetupController> instance_;
};
