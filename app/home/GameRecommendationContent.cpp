/*
 * Counts down a queue of awaited icons while pictures arrive, then tells the home lists to show
 * their panel. It also handles a rejected recommendation request: a 401 refreshes the token and
 * calls FetchGamesList again, and a failed refresh resets the scenes.
 */
#include "app/home/GameRecommendationContent.h"

#include "app/home/HomeGameScreenTweens.h"
#include "app/startup/TovanaSetupController.h"

#include "platform_client/account/SdkGameManager.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

using engine::Debug;

void GameRecommendationContent::Reflect(engine::Reflector<GameRecommendationContent>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("scrollViewRect", &GameRecommendationContent::scrollViewRect);
    r.Field("gamesPanelScrollReact", &GameRecommendationContent::gamesPanelScrollReact);
    r.Field("gamesPanel", &GameRecommendationContent::gamesPanel);
    r.Field("ShowMoreBtn", &GameRecommendationContent::ShowMoreBtn);
    r.Field("gameButton", &GameRecommendationContent::gameButton);
}

void GameRecommendationContent::AssignScreenImages(engine::Image* image, std::shared_ptr<engine::Texture2D> texture) {
    Debug::Log("AssignScreenImages " + std::to_string(videoIconIndexQ.size()));
    try {
        // An empty queue on entry means no icon is awaited, so this call raises the panel event
        // and drops its own picture. With two entries queued, the first two calls each take one
        // off and the third raises the event.
        if (videoIconIndexQ.empty()) {
            HomeGameScreenTweens::loadThePanels();
            videoIconIndexQ.clear();
            return;
        }
        // Taken off before the null check, so a picture that failed to load still counts as
        // answered and cannot hold up the panel.
        videoIconIndexQ.pop_front();
        if (!texture || !image) return;
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = texture->name;
        sprite->size = {float(texture->width), float(texture->height)};
        sprite->pivot = {0, 0};
        sprite->texture = texture;
        image->SetSprite(sprite);
    } catch (const std::exception& e) {
        Debug::Log(std::string("AssignScreenImagesOnBoarding  ") + e.what());
    }
}

void GameRecommendationContent::FetchGamesList() {
    Debug::LogError("FetchGamesList FetchGamesList FetchGamesListFetchGamesList");
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get()) (void)setup->GetTovanaSettings();
    if (SdkGameManager* account = SdkGameManager::Instance.Get()) {
        (void)account->CurrentPlayerID();
        (void)account->GetAuthorizationToken();
    }
}

void GameRecommendationContent::OnFailureRecommendation(const std::string&, int responseCode) {
    if (responseCode == 401) {
        Debug::Log("OnFailureRecommendation " + std::to_string(responseCode));
        // The callback holds a Ref instead of `this`: if the component is gone when the token
        // arrives, Get() gives null and nothing is called.
        engine::Ref<GameRecommendationContent> self(this);
        if (SdkGameManager* account = SdkGameManager::Instance.Get())
            account->RefreshTokenExtenstion(
                [self](const std::string&) {
                    if (GameRecommendationContent* c = self.Get()) c->FetchGamesList();
                },
                [](const std::string&) {
                    Debug::Log("Restart the game ");
                    if (TovanaSetupController* s = TovanaSetupController::Instance.Get()) s->ResetScenes();
                });
        return;
    }
    // Codes other than 400 and 401 pass without a log line.
    if (responseCode == 400) Debug::Log("OnFailureRecommendation " + std::to_string(responseCode));
}
