/*
 * Carries a finished login on to the main menu, branching on the number of profiles. It needs a
 * setup controller, while a missing account manager only costs the subject choice and the login
 * event.
 */
#include "app/standins/RegistrationStandIn.h"

#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/SdkGameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"

void RegistrationStandIn::Awake() {
    // A registration that is already current keeps its place.
    if (!ITovanaRegistration::Current()) ITovanaRegistration::SetCurrent(this);
}

void RegistrationStandIn::LoginUserSuccess(int playerCount) {
    // Stored before the checks, so it is set even for 0 profiles.
    engine::PlayerPrefs::SetInt("AvatarShown", 1);
    if (playerCount <= 0) return;
    ITovanaSetupController* controller = ITovanaSetupController::Instance();
    if (!controller) return;
    SdkGameManager* account = SdkGameManager::Instance.Get();
    // A single profile needs no choice, so its questions are requested and its login is reported
    // at once.
    if (playerCount == 1) {
        controller->userPlayerProfileFetch = true;
        controller->FetchGameRecommendation();
        controller->LoadMainMenuPanels();
        controller->LoadQuestionsPanel(account ? account->SubjectType() : Subject::SubjectType::Math);
        if (account) account->PLayerLogInEvent();
        return;
    }
    engine::Debug::Log("RegistrationStandIn: " + std::to_string(playerCount) + " profiles; the main menu stands in for the picker");
    controller->LoadMainMenuPanels();
    controller->FetchGameRecommendation();
}
