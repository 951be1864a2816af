/*
 * Turns a tap on a game cell into a click sound, an analytics event and a store link that opens
 * only through the parental gate.
 */
#include "app/home/GameIcon.h"

#include "app/home/TovanaHomeGameScreen.h"
#include "app/seams/IParentalGate.h"
#include "app/startup/TovanaSetupController.h"

#include "services/analytics/AnalyticsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void GameIcon::Start() {
    if (engine::Button* button = getButton.Get()) button->GetOnClick().AddListener(this, &GameIcon::OpenGameLink);
}

void GameIcon::SetGameIconDescriptionText(const std::string& descriptionText) {
    engine::Text* text = DescriptionText.Get();
    if (descriptionText.empty() || !text) return;
    text->GetGameObject()->SetActive(true);
    text->SetText(descriptionText);
}

void GameIcon::OpenGameLink() {
    // The gate's callback holds its own copy of the address, so it does not need this icon to be
    // alive when the grown-up answers.
    const std::string url = gameUrl;
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->PlaybtnClickSound();
    AnalyticsValueMap map;
    map.Add("recommendation_game", gameName);
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent("GameRecomScreen_x_tapped", &map);
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get())
        setup->previousScreen = "RecommendationContentScreen";
    // With no gate registered nothing opens; the sound and the event have already gone out by
    // then.
    if (IParentalGate* gate = IParentalGate::Current())
        gate->ShowParentalControl([url] { engine::device::UrlOpener::OpenURL(url); }, [] {}, true);
}
