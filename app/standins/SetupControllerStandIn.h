#pragma once
#include "platform_client/account/ITovanaSetupController.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <memory>
#include <string>

// The root controller until the real start-up exists: it adds the client's components, sets the client up
// from the settings record, and on its first frame runs the server status, the language conversion and
// the remote texts under the busy overlay; then the auto-login when an onboarding was completed on this
// device, else the stand-in onboarding: a pop-up that logs in with the local family account. The main
// menu is a panel with a Play button that loads the play scene.
class SetupControllerStandIn : public engine::MonoBehaviour, public ITovanaSetupController {
public:
    static inline engine::Ref<SetupControllerStandIn> Instance;
    static inline const std::string OnboardingCompletedKey = "ONBOARDINGCOMPLETED";

    engine::Ref<engine::GameObject> m_MainMenu;  // the main-menu panel, inactive until the first screen
    int m_PlayBuildIndex = 1;                     // the scene Play loads
    bool haveNotUpdatedTokens = false;

    static void Reflect(engine::Reflector<SetupControllerStandIn>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_MainMenu", &SetupControllerStandIn::m_MainMenu);
        r.Field("m_PlayBuildIndex", &SetupControllerStandIn::m_PlayBuildIndex);
        r.Method("LoadPlayScene", &SetupControllerStandIn::LoadPlayScene);
        r.Method("LoginLocalAccount", &SetupControllerStandIn::LoginLocalAccount);
    }

    std::shared_ptr<TovanaSettings> GetTovanaSettings() override;
    std::string GetCurrentPlatform() const override;
    std::string CurrentLocale() const override;  // the device locale "ll-cc", lower-cased
    std::string GetOrientation() const override;
    int GetGameSegment() const override;

    void SetupTovana();
    void FindGuid();
    // The login pop-up of the local account.
    void ShowOnBoardingProcess() override;
    void LoadDefaultRegistrationPanels() override;  // every outcome leads to the main menu
    void LoadMainMenuPanels() override;
    // No home screen yet: releases and hides the busy overlay.
    void FetchGameRecommendation() override;
    void LoadQuestionsPanel(Subject::SubjectType subjectType) override;  // the Math panel, once
    // Forgets the shared file and every preference and loads this scene again (once however often asked).
    void ResetScenes() override;

    void LoginLocalAccount();
    void LoadPlayScene();

    static void ResetStatics() { Instance = engine::Ref<SetupControllerStandIn>(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence StartUp();
    engine::Sequence Restart();
    engine::Sequence HandToTheWorld();
    void ShowStartFailure();
    void Overlay(bool show, bool freeze);

    std::shared_ptr<TovanaSettings> settings_;
    bool resetting_ = false;
    engine::Ref<engine::GameObject> questionPanel_;
    bool keptCanvas_ = false;
};
