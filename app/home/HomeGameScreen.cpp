/*
 * Adds button handlers, information pop-ups and the recommendation request to the list behaviour
 * inherited from HomeGameScreenTweens. The first copy to wake registers itself both as `instance`
 * and as the current IHomeGameScreenTweens, and OnDestroy takes both back. The three pop-up
 * handlers differ only in the strings they pass to InfoPopUp. A successful recommendation answer
 * ends in the shared panel-load event, while a 401 goes through a token refresh and a new request.
 */
#include "app/home/HomeGameScreen.h"

#include "app/home/TovanaHomeGameScreen.h"
#include "app/seams/IMascots.h"
#include "services/audio/TovanaAudioManager.h"
#include "app/startup/TovanaSetupController.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaPopUp.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"

using engine::Debug;

void HomeGameScreen::Reflect(engine::Reflector<HomeGameScreen>& r) {
    r.Base<HomeGameScreenTweens>();
    r.Method("OnMascotClick", &HomeGameScreen::OnMascotClick);
    r.Method("CloseHelpMenu", &HomeGameScreen::CloseHelpMenu);
    r.Method("GameCloseHelpMenu", &HomeGameScreen::GameCloseHelpMenu);
    r.Method("RevokeAccessPopUp", &HomeGameScreen::RevokeAccessPopUp);
}

void HomeGameScreen::Awake() {
    Debug::Log(std::to_string(3337186));
    // A second copy destroys its object and returns before it registers, so the first one stays
    // the current screen.
    if (instance && instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    instance = engine::Ref<HomeGameScreen>(this);
    IHomeGameScreenTweens::SetCurrent(this);
}

void HomeGameScreen::OnDestroy() {
    // This override replaces the base version, so it must be called by hand; it removes the
    // listener on the static panel event.
    HomeGameScreenTweens::OnDestroy();
    // A duplicate destroyed by Awake also comes through here. The comparison keeps it from wiping
    // the registration of the copy that is still in use.
    if (instance.Get() == this) {
        instance = engine::Ref<HomeGameScreen>();
        if (IHomeGameScreenTweens::Current() == this) IHomeGameScreenTweens::SetCurrent(nullptr);
    }
}

void HomeGameScreen::SentEvents(const std::string& eventName, AnalyticsValueMap* parameters) {
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent(eventName, parameters);
}

void HomeGameScreen::OnMascotClick() {
    if (IMascots* mascots = IMascots::Current()) mascots->SetState("Startled");
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("PokeSFX");
    SentEvents("HomeScreen_tap_mascot", nullptr);
}

// Shared course of the information pop-ups. The previous screen is set before the open event is
// sent, and an empty `breadcrumb` skips that step. The event goes out even if there is no pop-up
// to show.
void HomeGameScreen::InfoPopUp(const std::string& screen, const std::string& openEvent, const std::string& breadcrumb,
                               const std::string& header, const std::string& body, const std::string& closeEvent) {
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get()) setup->previousScreen = screen;
    SentEvents(openEvent, nullptr);
    if (!breadcrumb.empty()) TovanaObservabilityHandler::TovanaBreadCrumb(breadcrumb);
    TovanaPopUp* popUp = TovanaPopUp::instance.Get();
    if (!popUp) return;
    engine::Ref<HomeGameScreen> self(this);
    // The lambda copies `closeEvent` and holds a Ref to the screen. The two checks are separate on
    // purpose of lifetime: the pop-up is still closed when the screen has gone, and only the close
    // event is dropped.
    popUp->ShowPopUp(header, body, "Generic_Generic_KEY_OK", [self, closeEvent] {
        if (HomeGameScreen* h = self.Get()) h->SentEvents(closeEvent, nullptr);
        if (TovanaPopUp* p = TovanaPopUp::instance.Get()) p->HandlePopUp(false);
    }, false);
}

void HomeGameScreen::CloseHelpMenu() {
    InfoPopUp("VideoContentScreen", "VideoScreen_information_btn_clicked", "Videos_Help_Button",
              "Video_VideoScreen_InfoPopUpHeader", "Video_VideoScreen_InfoPopUpBody", "VideoScreen_info_close_btn_clk");
}

void HomeGameScreen::GameCloseHelpMenu() {
    InfoPopUp("RecommendationContentScreen", "GameRecomScreen_information_btn_Clicked", "Games_Help_Button",
              "Game_GameScreen_InfoPopUpHeader", "Game_GameScreen_InfoPopUpBody",
              "GameRecomScreen_info_close_ok_btn_clk");
}

void HomeGameScreen::RevokeAccessPopUp() {
    InfoPopUp("HomeScreenParent", "Revoke_access_button_click", "", "Generic_DeleteData_ HEADER",
              "Generic_DeleteData_ DESCRIPTION", "Revoke_access_close_button_click");
}

void HomeGameScreen::FetchGameRecommendationNow() {
    Debug::Log("FetchGameRecommendationNow");
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    auto settings = setup ? setup->GetTovanaSettings() : nullptr;
    // The request needs the client, the account and the settings together; if one is missing,
    // neither callback runs.
    if (!f || !account || !settings) return;
    engine::Ref<HomeGameScreen> self(this);
    f->GameRecommendation(
        account->GetAuthorizationToken(), settings->TovanaGameName, std::to_string(account->CurrentPlayerID()),
        "android",
        [self](const std::string& text) {
            if (HomeGameScreen* h = self.Get()) h->OnSuccesRecommendation(text);
        },
        [self](const std::string& text, int status) {
            if (HomeGameScreen* h = self.Get()) h->OnFailureRecommendation(text, status);
        });
}

// The answer's text is not read; its arrival alone raises the panel event.
void HomeGameScreen::OnSuccesRecommendation(const std::string&) { loadThePanels(); }

void HomeGameScreen::OnFailureRecommendation(const std::string&, int status) {
    // An expired token is refreshed and the request sent again with the token the account then
    // holds. If the refresh fails, the scenes are reset, which does not need this screen to be
    // alive. Other failures are only logged.
    if (status == 401) {
        engine::Ref<HomeGameScreen> self(this);
        if (SdkGameManager* account = SdkGameManager::Instance.Get())
            account->RefreshTokenExtenstion(
                [self](const std::string&) {
                    if (HomeGameScreen* h = self.Get()) h->FetchGameRecommendationNow();
                },
                [](const std::string&) {
                    Debug::Log("Restart the game ");
                    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->ResetScenes();
                });
        return;
    }
    Debug::Log("HomeGameScreen: the recommendation request failed with " + std::to_string(status));
}
