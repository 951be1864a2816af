#pragma once
// A root controller that records what it is asked; test fakes add the component part.
#include "platform_client/account/ITovanaSetupController.h"

#include "engine/core/PlayerPrefs.h"

#include <memory>
#include <string>
#include <vector>

namespace account_test {

class RecordingSetupController : public ITovanaSetupController {
public:
    std::shared_ptr<TovanaSettings> settings = std::make_shared<TovanaSettings>();
    std::vector<std::string> calls;
    std::vector<std::string> errorPopUps;  // texts of ShowErrorPopUp
    std::string platform = "Android";
    std::string locale = "en-us";
    std::string orientation = "landscape";
    int segment = 1;
    std::string deviceId = "device-1";

    std::shared_ptr<TovanaSettings> GetTovanaSettings() override { return settings; }
    std::string GetCurrentPlatform() const override { return platform; }
    std::string CurrentLocale() const override { return locale; }
    std::string GetOrientation() const override { return orientation; }
    int GetGameSegment() const override { return segment; }
    std::string DeviceId() override { return deviceId; }
    std::string PushNotificationToken() const override { return ""; }
    void ShowOnBoardingProcess() override { calls.push_back("ShowOnBoardingProcess"); }
    void LoadDefaultRegistrationPanels() override { calls.push_back("LoadDefaultRegistrationPanels"); }
    void LoadMainMenuPanels() override { calls.push_back("LoadMainMenuPanels"); }
    void FetchGameRecommendation() override { calls.push_back("FetchGameRecommendation"); }
    void LoadQuestionsPanel(Subject::SubjectType t) override {
        calls.push_back("LoadQuestionsPanel " + Subject::GetStringFromSubjectType(t));
    }
    void DestroyandLoadQuestionsPanel(Subject::SubjectType t) override {
        calls.push_back("DestroyandLoadQuestionsPanel " + Subject::GetStringFromSubjectType(t));
    }
    void ResetScenes() override { calls.push_back("ResetScenes"); }
    void ShowLogin() override { calls.push_back("ShowLogin"); }
    void ShowErrorPopUp(const std::string& text, const std::string& eventName = "",
                        AnalyticsValueMap* parameters = nullptr) override {
        calls.push_back("ShowErrorPopUp " + (eventName.empty() ? std::string("OnBoardingErrorPopUp") : eventName));
        errorPopUps.push_back(text);
        if (parameters) parameters->Clear();
    }
    void DynamicOnboardingCompleted() override { engine::PlayerPrefs::SetString("ONBOARDINGCOMPLETED", "true"); }
    void AssignScreenImagesOnBoarding(engine::Image*, std::shared_ptr<engine::Texture2D> texture) override {
        if (texture) calls.push_back("AssignScreenImagesOnBoarding");
    }
    void LoadMainMenuShowPickPlayer(bool, Action, Action) override { calls.push_back("LoadMainMenuShowPickPlayer"); }
    void LoadMainMenuShowCreatePlayer(Action, Action) override { calls.push_back("LoadMainMenuShowCreatePlayer"); }
    void LoadMainMenuShowZarorur() override { calls.push_back("LoadMainMenuShowZarorur"); }
    void DownloadPlayerSubtopics() override {
        isSyncing = false;
        calls.push_back("DownloadPlayerSubtopics");
    }
    void FinishedDownloadingAndSavingSubtopics() override {}
    void FinishedUpdatePlayer() override {}
    void GetPlayerDetails(bool all) override { calls.push_back(all ? "GetPlayerDetails all" : "GetPlayerDetails"); }
    void ShowSameNameScreen() override { calls.push_back("ShowSameNameScreen"); }
    void SameNameYes() override {
        AllowSameName = true;
        calls.push_back("SameNameYes");
    }
    void SameNameNo() override {
        AllowSameName = false;
        calls.push_back("SameNameNo");
    }
    void SetCanvasMatch(float match) override { calls.push_back("SetCanvasMatch " + std::to_string(match)); }
    bool Called(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
};

}  // namespace account_test
