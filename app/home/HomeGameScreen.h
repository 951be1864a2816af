#pragma once
#include "app/home/HomeGameScreenTweens.h"
#include "platform_client/account/InsertOnlyMap.h"

#include <string>
#include <vector>

class VideoIcon;

// The home lists' button handlers, the mascot's poke, three information pop-ups and a recommendation
// fetch; on the home screen's object with the coach-mark tutorial. The first copy is `instance`; a later one
// destroys its object.
class HomeGameScreen : public HomeGameScreenTweens {
public:
    static inline engine::Ref<HomeGameScreen> instance;
    std::vector<engine::Ref<::VideoIcon>> videoIcons;

    static void Reflect(engine::Reflector<HomeGameScreen>& r);

    // Forwards to the analytics hub's general event; the map may be null.
    void SentEvents(const std::string& eventName, AnalyticsValueMap* parameters);
    void OnMascotClick();
    void CloseHelpMenu();
    void GameCloseHelpMenu();
    void RevokeAccessPopUp();
    void FetchGameRecommendationNow();
    void OnSuccesRecommendation(const std::string& text);
    void OnFailureRecommendation(const std::string& text, int status);

    static void ResetStatics() { instance = engine::Ref<HomeGameScreen>(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InfoPopUp(const std::string& screen, const std::string& openEvent, const std::string& breadcrumb,
                   const std::string& header, const std::string& body, const std::string& closeEvent);
};
