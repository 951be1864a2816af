// The home screen's game recommendations: this game's icon, the grid of other games, its cell sizes, the
// fallback grid, the sequential icon loader and the games list's scroll and back events.
#include "app/home/TovanaHomeGameScreen.h"

#include "app/home/GameIcon.h"
#include "platform_client/facade/CacheAccessError.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "app/startup/TovanaSetupController.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/localisation/LocalisationHandler.h"
#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <cmath>

using engine::Debug;

namespace {

// An event is dropped silently while no AnalyticsHandler exists, so callers need no check.
void Report(const std::string& name) {
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent(name, nullptr);
}

void SetPreviousScreen(const std::string& screen) {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->previousScreen = screen;
}

void Overlay(bool shown, bool freeze) {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        overlay->FreezeScreen = freeze;
        overlay->ToggleWorkingScreen(shown);
    }
}

// The texture must not be null, as its name and size are read at once; both callers test it first.
// Those reads must also come before the move, which empties the pointer.
std::shared_ptr<engine::Sprite> WholeSprite(std::shared_ptr<engine::Texture2D> texture) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture->name;
    sprite->size = {float(texture->width), float(texture->height)};
    sprite->texture = std::move(texture);
    return sprite;
}

// The size test keeps b[i] in range, and the cast is needed because std::tolower is undefined for
// negative char values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// A missing panel counts as empty, so the cap on cells lets the call through and AddCell then
// returns at its own check.
int ChildCount(engine::GameObject* go) { return go ? go->GetTransform()->GetChildCount() : 0; }

bool HasPlayers() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    return f && f->PlayersCount() > 0;
}

}  // namespace

// Fills the account line, requests this game's icon, builds the grid and its spacing, and then
// runs UpdateScreen. Nothing here waits for the icon, which is set from the callback.
void TovanaHomeGameScreen::ShowGameRecommendation() {
    if (engine::GameObject* screen = homeGameScreen.Get(); screen && !screen->IsActiveSelf()) screen->SetActive(true);
    iconLinkList.clear();
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (engine::Text* line = loggedInText.Get()) {
        std::string text = LocalisationHandler::Localise("Generic_Account_loggedIntext");
        const std::string email = f ? f->GetUserEmailID() : std::string();
        // The search resumes behind the inserted address, so an address that itself contains
        // "(email)" is not replaced again. In "Hi (email)" the match is at 3 and seven characters
        // are swapped. An empty address just removes the marker, and the shrinking text still ends
        // the loop.
        for (size_t at = text.find("(email)"); at != std::string::npos; at = text.find("(email)", at + email.size()))
            text.replace(at, 7, email);
        line->SetText(text);
    }
    // The callback keeps a Ref instead of a bare this and asks it when the picture arrives; if it
    // yields null, the picture is dropped.
    engine::Ref<TovanaHomeGameScreen> self(this);
    if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(f ? CachedOr(std::string(), [f] { return f->CurrentGameLink(); }) : std::string(),
                             f ? CachedOr(0, [f] { return f->GameRecommendationVersion(); }) : 0,
                             [self](std::shared_ptr<engine::Texture2D> texture) {
                                 if (TovanaHomeGameScreen* h = self.Get()) h->LoadCurrentGameIcon(texture);
                             });
    SetNewRecommendations();
    ApplyListSpacing();
    allImagesLoaded = true;
    if (engine::GameObject* screen = homeGameScreen.Get(); screen && !screen->IsActiveSelf()) screen->SetActive(true);
    engine::PlayerPrefs::SetString(TovanaPlayerPrefs::FIRST_TIME_APP_OPEN, TovanaPlayerPrefs::ALREADY);
    UpdateScreen();
    if (HasPlayers()) ShowFirstTimeOpenAppHomeScreen();
}

// Runs both when the screen opens and after FetchGamesList succeeds. The game whose name matches
// ownId updates the current game's icon and takes no cell.
void TovanaHomeGameScreen::SetNewRecommendations() {
    Overlay(true, true);
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    const std::vector<int> ids = f ? CachedOr(std::vector<int>{}, [f] { return f->GameRecommendationIDs(); }) : std::vector<int>{};
    if (ids.empty()) {
        // An empty answer would ask again without end: the fallback games take the grid's place.
        Debug::Log("No recommended games: the fallback grid is shown");
        SetDefaultRecommendations();
        Overlay(false, false);
        return;
    }
    auto settings = TovanaSetupController::Instance ? TovanaSetupController::Instance->GetTovanaSettings() : nullptr;
    // f needs no check from here on: without a manager ids would be empty and the method would
    // have returned above.
    const std::string current = f->gameRecommendation ? f->gameRecommendation->current.GameId : std::string();
    // The current recommendation's id wins over the game name from the settings. If both are
    // missing, ownId is empty and no entry is treated as this game.
    const std::string ownId = current.empty() ? (settings ? settings->TovanaGameName : std::string()) : current;
    engine::Ref<TovanaHomeGameScreen> self(this);
    for (int id : ids) {
        const std::string iconUrl = f->GameRecommendationIconUrl(id);
        if (!ownId.empty() && SameIgnoringCase(f->GameRecommendationName(id), ownId)) {
            if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(iconUrl, 1, [self](std::shared_ptr<engine::Texture2D> texture) {
                if (TovanaHomeGameScreen* h = self.Get()) h->LoadCurrentGameIcon(texture);
            });
            Overlay(false, false);
            continue;
        }
        // With 7 children one more cell is added, with 8 the entry is skipped. The loop continues
        // rather than breaks because this game's own entry may come later and still has to set its
        // icon. Children already in the panel count too.
        if (ChildCount(gamesPanel.Get()) > 7) continue;
        AddCell(f->GameRecommendationName(id), f->GameRecommendationGameUrl(id),
                f->GameRecommendationGameName(id), f->GameRecommendationDescription(id),
                nullptr, iconUrl);
    }
    if (engine::GameObject* panel = gamesPanel.Get()) ModifyCellSize(panel->GetComponent<engine::GridLayoutGroup>());
    AddShowMore();
    iconLinkList.clear();
    allImagesLoaded = true;
}

// Clones the gameButton template into gamesPanel. The label shows name, while gameId goes into the
// cell's gameName field. A ready icon wins over iconUrl; with neither, the template's picture
// stays.
void TovanaHomeGameScreen::AddCell(const std::string& gameId, const std::string& gameUrl, const std::string& name,
                                   const std::string& description, std::shared_ptr<engine::Sprite> icon,
                                   const std::string& iconUrl) {
    engine::GameObject* templ = gameButton.Get();
    engine::GameObject* panel = gamesPanel.Get();
    if (!templ || !panel) return;
    engine::GameObject* copy = engine::Instantiate(templ, panel->GetTransform());
    copy->SetActive(true);
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    ::GameIcon* cell = copy->GetComponent<::GameIcon>();
    if (!cell) return;
    cell->gameName = gameId;
    cell->gameUrl = gameUrl;
    if (engine::Text* label = cell->nameText.Get()) label->SetText(name);
    cell->SetGameIconDescriptionText(description);
    if (icon) {
        if (engine::Image* image = cell->iconImage.Get()) image->SetSprite(icon);
        return;
    }
    if (iconUrl.empty()) return;
    // The download can outlast the cell, so the callback goes through a Ref. If the cell is gone
    // or the texture is null, it changes nothing.
    engine::Ref<::GameIcon> ref(cell);
    if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(iconUrl, 1, [ref](std::shared_ptr<engine::Texture2D> texture) {
        ::GameIcon* c = ref.Get();
        if (!c || !texture) return;
        if (engine::Image* image = c->iconImage.Get()) image->SetSprite(WholeSprite(texture));
    });
}

void TovanaHomeGameScreen::AddShowMore() {
    engine::GameObject* templ = ShowMoreBtn.Get();
    engine::GameObject* holder = showmoreBtnParent.Get();
    if (!templ || !holder) return;
    engine::GameObject* copy =
        engine::Instantiate(templ, holder->GetTransform()->GetPosition(), engine::Quaternion::identity(),
                            holder->GetTransform());
    copy->SetActive(true);
    copy->GetTransform()->SetLocalScale({1, 1, 1});
}

// Without the manager, the account or the settings it returns and neither callback runs. On
// failure OnRequestFailure gets the status and a pointer to this method.
void TovanaHomeGameScreen::FetchGamesList() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    auto settings = setup ? setup->GetTovanaSettings() : nullptr;
    if (!f || !account || !settings) return;
    engine::Ref<TovanaHomeGameScreen> self(this);
    f->GameRecommendation(account->GetAuthorizationToken(), settings->TovanaGameName,
                          std::to_string(account->CurrentPlayerID()), "android",
                          Bind(&TovanaHomeGameScreen::OnSuccesRecommendation),
                          [self](const std::string&, int status) {
                              if (TovanaHomeGameScreen* h = self.Get())
                                  h->OnRequestFailure("game recommendations", status, &TovanaHomeGameScreen::FetchGamesList);
                          });
}

// The text of the answer is ignored: SetNewRecommendations reads the list through the
// TovanaDLLManager getters.
void TovanaHomeGameScreen::OnSuccesRecommendation(const std::string&) {
    Debug::Log("Show list in here");
    SetNewRecommendations();
}

// Works from its arguments alone and reports through constraintOne whether the grid must be held
// to a count of 1. New sizes have a width to height ratio of 1.334. parentHeight matters only in
// landscape up to a ratio of 1.666667.
engine::Vector2 TovanaHomeGameScreen::CellSizeFor(bool portrait, int w, int h, float parentHeight, engine::Vector2 cell,
                                                  bool& constraintOne) {
    constraintOne = false;
    const float W = float(w), H = float(h);
    if (portrait) {
        // At 1080 x 1920 r is 1.78 and b is 50, so the cell is 1030 x 772. At 1080 x 2400 r is
        // 2.22 and w is above 1000, so b is 450 and the cell is 630 x 472. Up to 1.6 the present
        // size is kept.
        const float r = H / W;
        if (r <= 1.6f) return cell;
        float b = 50.0f;
        if (r > 2.0f) b = w > 1000 ? 450.0f : 50.0f;
        return {W - b, (W - b) / 1.334f};
    }
    const float r = std::fabs(W / H);
    // Wide screens take the cell from the screen height: 1920 x 1080 gives c = 200 and about 1174
    // x 880, while 2400 x 1080 gives c = 600 and about 640 x 480.
    if (r > 1.666667f) {
        float c = 200.0f;
        if (r > 2.0f) c = h > 1000 ? 600.0f : 200.0f;
        constraintOne = true;
        return {(H - c) * 1.334f, H - c};
    }
    // Two cell heights plus 150 make up the parent's height: a parent 768 high gives 309, with a
    // width of about 412.
    const float c = (parentHeight - 150.0f) * 0.5f;
    return {c * 1.334f, c};
}

void TovanaHomeGameScreen::ModifyCellSize(engine::GridLayoutGroup* grid) {
    if (!grid) return;
    const auto& s = engine::Runtime::Current().Settings();
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    const bool portrait = setup && setup->IsPortraitMode;
    float parentHeight = 0;
    if (engine::Transform* parent = grid->GetTransform()->GetParent())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(parent)) parentHeight = rect->GetRect().height;
    const engine::Vector2 old = grid->GetCellSize();
    bool constraintOne = false;
    const engine::Vector2 size = CellSizeFor(portrait, s.screenWidth, s.screenHeight, parentHeight, old, constraintOne);
    // When constraintOne is false the grid keeps the count it already has.
    if (constraintOne) grid->SetConstraintCount(1);
    grid->SetCellSize(size);
    Debug::Log("ModifyCellSize " + std::to_string(old.x) + " x " + std::to_string(old.y) + " -> " +
               std::to_string(size.x) + " x " + std::to_string(size.y));
}

// Sorts the fallback sprites by name: the one equal to TovanaGameName becomes this game's icon,
// the others become cells. This match is exact, case included, unlike the one in
// SetNewRecommendations.
void TovanaHomeGameScreen::SetDefaultRecommendations() {
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    auto settings = setup ? setup->GetTovanaSettings() : nullptr;
    const std::string own = settings ? settings->TovanaGameName : std::string();
    for (const auto& sprite : fallbackSprite) {
        if (!sprite) continue;
        if (sprite->name != own) {
            if (ChildCount(gamesPanel.Get()) > 7) continue;
            // GetSprite must run before indexGameURL is read, because it sets that field as a side
            // effect. fallbackSprite and oneLinkUrl run in parallel: the sprite at index 2 uses
            // link 2, and with only two links it is skipped.
            auto icon = GetSprite(sprite->name);
            // A fallback without its store link is left out.
            if (indexGameURL < 0 || indexGameURL >= int(oneLinkUrl.size())) continue;
            AddCell(sprite->name, oneLinkUrl[size_t(indexGameURL)], sprite->name, "", icon, "");
        } else if (engine::Image* image = currentGame.Get()) {
            image->SetSprite(GetSprite(sprite->name));
        }
    }
    if (engine::GameObject* panel = gamesPanel.Get()) ModifyCellSize(panel->GetComponent<engine::GridLayoutGroup>());
    AddShowMore();
    iconLinkList.clear();
    allImagesLoaded = true;
}

// The first match decides, so sprites of the same name share its index. With no match the result
// is null and indexGameURL keeps its former value.
std::shared_ptr<engine::Sprite> TovanaHomeGameScreen::GetSprite(const std::string& name) {
    for (size_t i = 0; i < fallbackSprite.size(); ++i)
        if (fallbackSprite[i] && fallbackSprite[i]->name == name) {
            indexGameURL = int(i);
            return fallbackSprite[i];
        }
    return nullptr;
}

// Starts one download at a time: its callback runs LoadImage, which calls this method again until
// the queue is empty. The lines after the if block then finish the screen, also when the queue was
// empty from the start.
void TovanaHomeGameScreen::SetupIconImages() {
    if (!iconLinkList.empty()) {
        const std::string url = iconLinkList.front();
        iconLinkList.pop_front();
        Debug::Log(url + " " + std::to_string(version));
        engine::Ref<TovanaHomeGameScreen> self(this);
        try {
            if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(url, version, [self](std::shared_ptr<engine::Texture2D> texture) {
                if (TovanaHomeGameScreen* h = self.Get()) h->LoadImage(texture);
            });
        } catch (const std::exception& e) {
            Debug::LogError(std::string("SetupIconImages Exception ") + e.what());
            // The default texture goes through LoadImage too, so the slot index moves on and the
            // chain continues after an exception.
            LoadImage(defaultTexture);
        }
        return;
    }
    Overlay(false, false);
    allImagesLoaded = true;
    if (engine::GameObject* screen = homeGameScreen.Get(); screen && !screen->IsActiveSelf()) screen->SetActive(true);
    engine::PlayerPrefs::SetString(TovanaPlayerPrefs::FIRST_TIME_APP_OPEN, TovanaPlayerPrefs::ALREADY);
    UpdateScreen();
    if (HasPlayers()) ShowFirstTimeOpenAppHomeScreen();
}

void TovanaHomeGameScreen::LoadImage(std::shared_ptr<engine::Texture2D> texture) {
    if (texture && imageIndex >= 0 && imageIndex < int(gameLinkButtons.size()))
        if (engine::Image* image = gameLinkButtons[size_t(imageIndex)].Get()) {
            auto sprite = WholeSprite(texture);
            sprite->pivot = {0.5f, 0.5f};
            image->SetSprite(sprite);
            image->GetGameObject()->SetActive(true);
        }
    // Advances even when no picture was set, so a later icon still lands in the slot that matches
    // its place in the queue.
    ++imageIndex;
    SetupIconImages();
}

// Each of the two events is sent once until BackButtonRecommendationEvent clears the flags. A
// first value of (0, 0.5) counts as scrolled only; a first jump to (0, 0.1) sends both in one
// call.
void TovanaHomeGameScreen::ScrollReactRecommendation(engine::Vector2 value) {
    if (!gamesPanelScrollReact) return;
    if (!isStartScrolled && (value.y < 1.0f || value.x > 0.1f)) {
        isStartScrolled = true;
        SetPreviousScreen("RecommendationContentScreen");
        Report("GameRecomScreen_user_scrolled");
    }
    if (!isStartScrolledToEnd && (value.x > 1.0f || value.y < 0.2f)) {
        isStartScrolledToEnd = true;
        SetPreviousScreen("RecommendationContentScreen");
        Report("GameRecomScreen_user_reached_end");
    }
}

// Clearing both flags lets the next visit report its scrolling again.
void TovanaHomeGameScreen::BackButtonRecommendationEvent() {
    isStartScrolled = false;
    isStartScrolledToEnd = false;
    Report("GameRecomScreen_btn_back");
    TovanaObservabilityHandler::TovanaBreadCrumb("Games_Back_Button");
    Report("HomeScreen_Reached");
    SetPreviousScreen("HomeScreen");
}
