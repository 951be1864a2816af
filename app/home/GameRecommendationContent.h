#pragma once
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include <deque>
#include <memory>
#include <string>

namespace engine {
class Image;
class ScrollRect;
}  // namespace engine

// The recommendation page: its only live behaviour puts awaited icons into cells; once none is awaited
// any more it raises the home lists' panel-load event.
class GameRecommendationContent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ScrollRect> scrollViewRect, gamesPanelScrollReact;
    bool isEventFired = false, isEndEventFired = false;
    engine::Ref<engine::GameObject> gamesPanel, ShowMoreBtn, gameButton;
    std::deque<std::string> videoIconIndexQ;

    static void Reflect(engine::Reflector<GameRecommendationContent>& r);

    void AssignScreenImages(engine::Image* image, std::shared_ptr<engine::Texture2D> texture);
    // Reads the settings, the current player and the token; sends nothing.
    void FetchGamesList();
    void OnFailureRecommendation(const std::string& data, int responseCode);
    void BackButtonEvent() {}
    void ScrollReactCallBack(engine::Vector2) {}
    void SetUpRecommendedGames() {}
    void OnSuccesRecommendation(const std::string&) {}
};
