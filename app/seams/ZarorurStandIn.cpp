/*
 * Shows and hides the grown-ups' panel and passes question requests on to the setup controller.
 * Picking a profile and closing share one way out, Close, which hides the panel before it hands
 * control back to the home screen.
 */
#include "app/seams/ZarorurStandIn.h"

#include "app/home/TovanaHomeGameScreen.h"
#include "app/startup/TovanaSetupController.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"

void ZarorurStandIn::ShowZarorurPanel() {
    if (engine::GameObject* p = panel.Get()) p->SetActive(true);
}

void ZarorurStandIn::ShowLoadScreenForZarorur() {
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get())
        setup->LoadQuestionsPanel(Subject::SubjectType::Math);
}

void ZarorurStandIn::LoadQuestionOnHomeScreen() {
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    // Without an account manager the subject falls back to Math.
    if (setup) setup->LoadQuestionsPanel(account ? account->SubjectType() : Subject::SubjectType::Math);
}

void ZarorurStandIn::PickProfile(int index) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    // With 3 players the indexes 0 to 2 are accepted; -1 or 3 goes straight to Close.
    if (facade && index >= 0 && index < facade->PlayersCount()) {
        try {
            facade->SetCurrentPlayer(index);  // also "CurrentPlayerID"
            engine::Debug::Log("Profile " + std::to_string(index) + " is current");
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("PickProfile: ") + e.what());
        }
    }
    Close();
}

void ZarorurStandIn::Close() {
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) {
        home->ShowPanel();
        home->BackFromParentScreen();
    }
}
