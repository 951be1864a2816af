#pragma once
// Stand-ins of the root controller for the services' tests: it counts the calls the services make.
#include "platform_client/account/ITovanaSetupController.h"

#include "engine/core/MonoBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace services_test {

class FakeController : public engine::MonoBehaviour, public ITovanaSetupController {
public:
    std::shared_ptr<TovanaSettings> settings = std::make_shared<TovanaSettings>();
    std::vector<std::string> calls;
    std::string platform = "Android";
    std::string locale = "en-us";
    std::string orientation = "landscape";
    int segment = 1;

    std::shared_ptr<TovanaSettings> GetTovanaSettings() override { return settings; }
    std::string GetCurrentPlatform() const override { return platform; }
    std::string CurrentLocale() const override { return locale; }
    std::string GetOrientation() const override { return orientation; }
    int GetGameSegment() const override { return segment; }
    void ShowOnBoardingProcess() override { calls.push_back("ShowOnBoardingProcess"); }
    void LoadDefaultRegistrationPanels() override { calls.push_back("LoadDefaultRegistrationPanels"); }
    void LoadMainMenuPanels() override { calls.push_back("LoadMainMenuPanels"); }
    void FetchGameRecommendation() override { calls.push_back("FetchGameRecommendation"); }
    void LoadQuestionsPanel(Subject::SubjectType subjectType) override {
        calls.push_back("LoadQuestionsPanel " + Subject::GetStringFromSubjectType(subjectType));
    }
    void ResetScenes() override { calls.push_back("ResetScenes"); }

protected:
    void Awake() override { ITovanaSetupController::SetInstance(this); }
};

}  // namespace services_test
