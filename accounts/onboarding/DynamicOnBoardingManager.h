#pragma once
#include "app/seams/IOnboarding.h"
#include "platform_client/account/InsertOnlyMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class DynamicOnBoardingPanels;

// The first-run onboarding's controller: opens the first or the saved panel, keeps the current panel's
// name, registers the grown-up, creates the default profile, shows the plan or ends the onboarding in the
// main menu, and is the one road of every onboarding analytics event.
//
// A refused registration or default profile ends under no overlay with a pop-up that says why (the
// server's "Message", else "cannot reach the server"); the grown-up stays on the e-mail panel with the
// choices kept. The plan panel's own continue ends the onboarding; it never registers a second time.
class DynamicOnBoardingManager : public engine::MonoBehaviour, public IOnboarding {
public:
    static inline engine::Ref<DynamicOnBoardingManager> Instance;

    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<DynamicOnBoardingPanels>> dynamicOnBoardingPanels;
    std::vector<int> interestIDS;
    std::vector<engine::Ref<engine::GameObject>> subjectsCached;
    std::vector<engine::Ref<engine::GameObject>> planCached;
    std::string PlayersPreviousInterest;
    bool onBoardingStarted = false;
    std::string currOnBoardingScreenName;
    engine::Ref<engine::GameObject> Selector1, Selector2, Selector3;  // the age wheel's selector marks
    engine::Ref<engine::Button> continueAge;
    engine::Ref<engine::Text> ageContainer;
    bool notNowbtnClick = false;
    int responsecode = 0;
    bool isShowPlanScreen = false;
    bool isClickedOnPlanScreen = false;

    static void Reflect(engine::Reflector<DynamicOnBoardingManager>& r);

    // --- the root controller and the login screens
    void ShowOnBoarding() override;
    void HandleOnBoardingPanel(bool value) override;
    bool OnBoardingStarted() const override { return onBoardingStarted; }
    void Stopcorousel() override;
    void OnBoardingEvents(const std::string& eventName);
    void OnBoardingEvents(const std::string& eventName, AnalyticsValueMap& eventDict);
    bool IsOnboardingStarted() const { return onBoardingStarted; }
    void SetIsOnboardingStarted(bool v) { onBoardingStarted = v; }
    const std::string& CurrentScreenName() const { return currOnBoardingScreenName; }
    void SetCurrentScreenName(const std::string& name) { currOnBoardingScreenName = name; }

    // --- the panels
    void StartNow();
    void ByDefaultSubject();
    void InstantiateOrUpdateObj();
    void DeleteGeneratedTiles();
    void ClickOnPlanScreen();
    void NotNow();
    // Every panel of that name, in list order.
    std::vector<DynamicOnBoardingPanels*> PanelsNamed(const std::string& name) const;

    // --- answers
    void OnSuccessRegister(const std::string& response);
    void OnFailureRegister(const std::string& response, int status);
    void OnSuccessPlayerCretaed(const std::string& response);
    void OnFailurePlayerCretaed(const std::string& response, int status);
    void OnSuccessRegisterEvent();
    void OnFailureRegisterEvent();
    void OnSuccessPlayerCretaedEvent();
    void CreatePlayer();

    // Kept for scenes and the older configuration road.
    void GetGlobalConfig() {}
    void SuccessConfiguration(const std::string& response);
    void FailureConfiguration(const std::string& response, int status);
    void DisableTopBanner() {}

    // The remote switch of type "Onboarding" (false without remote texts or without the group).
    static bool Switch(const std::string& subtype, const std::string& key);
    // The local offset from UTC in whole hours, halves to the even number, in decimal.
    static std::string TimeZone();

    static void ResetStatics() { Instance = {}; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPlanOrEnd();
};
