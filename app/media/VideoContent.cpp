/*
 * Opens, fills and closes the video list. HomeGameScreenTweens::openVideoList triggers
 * FetchVideoList, whose success callback runs SetUpVideoContent to build the icons and request
 * their thumbnails. Answers arrive in AssignScreenImages, which shortens videoIconIndexQ; once
 * that queue is empty, AllThumbnailsAnswered shows the panels and reports the screen. Two flags
 * shared by the fetch, the scroll callback and the back button limit each scroll event to one per
 * opening. The icons are also listed in HomeGameScreen::videoIcons, which the video player walks
 * to find the next video.
 */
#include "app/media/VideoContent.h"

#include "app/home/HomeGameScreen.h"
#include "app/home/HomeGameScreenTweens.h"
#include "app/media/VideoIcon.h"
#include "platform_client/facade/CacheAccessError.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "app/startup/TovanaSetupController.h"

#include "services/monitoring/TovanaObservabilityHandler.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using engine::Debug;

namespace {

void Sent(const std::string& name) {
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->SentEvents(name, nullptr);
}

void SetPreviousScreen(const std::string& screen) {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->previousScreen = screen;
}

bool PortraitLayout() {
    TovanaSetupController* c = TovanaSetupController::Instance.Get();
    return c && c->IsPortraitMode;
}

}  // namespace

// Members are exposed under string names, so a string has to stay as it is even when its C++
// member is renamed.
void VideoContent::Reflect(engine::Reflector<VideoContent>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("VideosHolder", &VideoContent::VideosHolder);
    r.Field("videoObject", &VideoContent::videoObject);
    r.Field("scrollViewRect", &VideoContent::scrollViewRect);
    r.Field("countOfVideo", &VideoContent::countOfVideo);
    r.RequireField("VideosHolder", &VideoContent::VideosHolder);
    r.RequireField("videoObject", &VideoContent::videoObject);
    r.Method("BackButtonEvent", &VideoContent::BackButtonEvent);
}

void VideoContent::Awake() {
    HomeGameScreenTweens::openVideoList.Add(engine::Ref<VideoContent>(this), &VideoContent::FetchVideoList);
    if (engine::ScrollRect* scroll = scrollViewRect.Get())
        scroll->GetOnValueChanged().AddListener(this, &VideoContent::ScrollReactCallBack);
}

// openVideoList is static and outlives this component. Remove is given the same ref and method as
// Add in Awake, so that the entry it names is the one registered there.
void VideoContent::OnDestroy() {
    HomeGameScreenTweens::openVideoList.Remove(engine::Ref<VideoContent>(this), &VideoContent::FetchVideoList);
}

// Does nothing when a manager, the account or the settings are missing. The player id and token
// are read afresh on each call, so the 401 branch can simply call this again after a token
// refresh. The callbacks hold a Ref instead of `this`, because the component may be destroyed
// before the answer arrives.
void VideoContent::FetchVideoList() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    auto settings = setup ? setup->GetTovanaSettings() : nullptr;
    if (!f || !account || !settings) return;
    TovanaVideoContentAPIBody body;
    body.pid = account->CurrentPlayerID();
    body.subscribed = true;
    engine::Ref<VideoContent> self(this);
    f->GetVideosDetail(
        body, account->GetAuthorizationToken(), settings->TovanaGameName, "android",
        [self](const std::string&) {
            VideoContent* c = self.Get();
            if (!c) return;
            // A newly fetched page counts as a new opening, so both scroll events may be sent
            // again.
            c->isEventFired = c->isEndEventFired = false;
            c->SetUpVideoContent();
        },
        [self](const std::string&, int status) {
            // HTTP 401 says the token was not accepted: it is refreshed and the whole fetch
            // repeated. If the refresh fails too, the scenes are reset. Other statuses go on to
            // the home screen path below.
            if (status == 401) {
                if (SdkGameManager* a = SdkGameManager::Instance.Get())
                    a->RefreshTokenExtenstion(
                        [self](const std::string&) {
                            if (VideoContent* c = self.Get()) c->FetchVideoList();
                        },
                        [](const std::string&) {
                            Debug::Log("Restart the game ");
                            if (TovanaSetupController* s = TovanaSetupController::Instance.Get()) s->ResetScenes();
                        });
                return;
            }
            Debug::Log("FetchVideoList failed with " + std::to_string(status));
            // The list cannot open (refused or broken): back to the home screen, with a Retry that opens it again.
            HomeGameScreen* lists = HomeGameScreen::instance.Get();
            if (lists) {
                lists->CloseContent(false);
                lists->HandleRayCast(false);
            }
            if (TovanaSetupController* s = TovanaSetupController::Instance.Get())
                s->ReportStepFailure("video page", [] {
                    // The home screen is looked up again when Retry runs, since the one found
                    // above may be gone by then.
                    if (HomeGameScreen* l = HomeGameScreen::instance.Get()) l->ShowVideosList();
                });
        });
}

void VideoContent::SetUpVideoContent() {
    try {
        HomeGameScreen* lists = HomeGameScreen::instance.Get();
        if (lists) lists->videoIcons.clear();
        TovanaDLLManager* f = TovanaDLLManager::GetInstance();
        const std::vector<int> ids = f ? f->VideosDetailIDs() : std::vector<int>{};
        countOfVideo = int(ids.size());
        videoIconIndexQ.clear();
        engine::RectTransform* holder = VideosHolder.Get();
        engine::GameObject* templ = videoObject.Get();
        // Downloads are collected here and started in a second loop. If they started inside the
        // first loop and a thumbnail answered at once, the queue would go from 1 to 0 after the
        // first of, say, three videos, and the list would open with two icons still to be built.
        std::vector<std::pair<std::string, engine::Ref<engine::Image>>> downloads;
        for (int id : ids) {
            if (!holder || !templ) break;
            engine::GameObject* copy =
                engine::Instantiate(templ, holder->GetPosition(), engine::Quaternion::identity(), holder);
            copy->SetActive(true);
            copy->GetTransform()->SetLocalScale({1, 1, 1});
            VideoIcon* icon = copy->GetComponent<VideoIcon>();
            // A copy without a VideoIcon gets neither a queue entry nor a download, which keeps
            // the two equal in number.
            if (!icon) continue;
            videoIconIndexQ.push_back(id);
            downloads.emplace_back(f->VideoThumbnailUrl(id), icon->Thumbnail);
            icon->SetVideoDescriptionText(f->VideoDescription(id));
            icon->SetTitle(f->VideoTitle(id));
            icon->VideoUrl = f->VideoUrl(id);
            // The id stored along with the chunk count is what the player later posts as VideoID.
            icon->SetNoOfChunks(f->NoOfChunksInVideo(id), id);
            icon->VideoLength = f->VideoLength(id);
            // Icons are added in page order; the player takes the following entry as the next
            // video.
            if (lists) lists->videoIcons.emplace_back(icon);
        }
        // Every entry is counted before the first thumbnail can answer.
        engine::Ref<VideoContent> self(this);
        for (const auto& download : downloads) {
            engine::Ref<engine::Image> thumbnail = download.second;
            if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(download.first, 1, [self, thumbnail](std::shared_ptr<engine::Texture2D> texture) {
                if (VideoContent* c = self.Get()) c->AssignScreenImages(thumbnail.Get(), texture);
            });
        }
        if (holder) ModifyCellSize(holder->GetGameObject()->GetComponent<engine::GridLayoutGroup>());
        if (TovanaSetupController* setup = TovanaSetupController::Instance.Get()) setup->DestroyQuestionsPanel();
        if (engine::ScrollRect* scroll = scrollViewRect.Get()) scroll->SetHorizontalNormalizedPosition(0);
        // A page without videos has no thumbnail to wait for: the empty list opens now.
        if (ids.empty()) AllThumbnailsAnswered();
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

// Handles one thumbnail answer. A null texture or a destroyed image leaves the picture as it was
// but still counts as an answer, so one failed download does not keep the list closed. The queue
// serves as a counter: with three videos it goes 3, 2, 1, 0 in whatever order the answers come,
// and the popped id need not belong to this image.
void VideoContent::AssignScreenImages(engine::Image* image, std::shared_ptr<engine::Texture2D> texture) {
    try {
        if (image && texture) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = texture->name;
            sprite->size = {float(texture->width), float(texture->height)};
            sprite->pivot = {0, 0};
            sprite->texture = texture;
            image->SetSprite(sprite);
        }
        if (!videoIconIndexQ.empty()) videoIconIndexQ.pop_front();
        if (videoIconIndexQ.empty()) AllThumbnailsAnswered();
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

// The order matters to anything that reads previousScreen while the event is sent: it still holds
// "HomeScreen" for "VideoScreen_Reached" and changes to "VideoContentScreen" only for what
// follows.
void VideoContent::AllThumbnailsAnswered() {
    videoIconIndexQ.clear();
    HomeGameScreenTweens::loadThePanels();
    SetPreviousScreen("HomeScreen");
    Sent("VideoScreen_Reached");
    SetPreviousScreen("VideoContentScreen");
    TovanaObservabilityHandler::TovanaEndMoment("AppHome_Videos");
}

// Keeps cells at a width to height ratio of 1.334, except where the old cell is returned.
// constraintOne is an output and becomes true only for wide landscape screens.
engine::Vector2 VideoContent::CellSizeFor(bool portrait, int w, int h, float scrollHeight, engine::Vector2 cell,
                                          bool& constraintOne) {
    constraintOne = false;
    const float W = float(w), H = float(h);
    if (portrait) {
        const float r = H / W;
        // Portrait screens with a ratio up to 1.6 keep their cell: 1536 x 2048 gives 1.33. The
        // negated test also catches NaN from a 0 x 0 screen.
        if (!(r > 1.6f)) return cell;
        float m = 50.0f;
        // 1080 x 2340 has a ratio of 2.17 and a width above 1000, so the margin is 450 and the
        // cell about 630 x 472. 1080 x 1920 has a ratio of 1.78, so the margin stays 50 and the
        // cell is about 1030 x 772.
        if (r > 2.0f) m = w > 1000 ? 450.0f : 50.0f;
        return {W - m, (W - m) / 1.334f};
    }
    const float r = W / H;
    if (r > 1.6f) {
        // 1920 x 1080 leaves 1080 - 600 = 480 of height and a cell about 640 wide; 1280 x 720
        // leaves 520 and about 694.
        const float m = h > 1000 ? 600.0f : 200.0f;
        constraintOne = true;
        return {(H - m) * 1.334f, H - m};
    }
    // Squarer landscape screens get half of the scroll view's height less 150: a height of 1350
    // gives a cell of about 800 x 600.
    const float height = (scrollHeight - 150.0f) * 0.5f;
    return {height * 1.334f, height};
}

void VideoContent::ModifyCellSize(engine::GridLayoutGroup* grid) {
    if (!grid) return;
    const auto& s = engine::Runtime::Current().Settings();
    float scrollHeight = 0;
    if (engine::ScrollRect* scroll = scrollViewRect.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(scroll->GetTransform())) scrollHeight = rect->GetRect().height;
    const engine::Vector2 old = grid->GetCellSize();
    bool one = false;
    const engine::Vector2 size = CellSizeFor(PortraitLayout(), s.screenWidth, s.screenHeight, scrollHeight, old, one);
    // In the other layouts the grid keeps the constraint count it already has.
    if (one) grid->SetConstraintCount(1);
    grid->SetCellSize(size);
    Debug::Log("Video cells " + std::to_string(old.x) + " x " + std::to_string(old.y) + " -> " + std::to_string(size.x) +
               " x " + std::to_string(size.y) + (PortraitLayout() ? " portrait " : " landscape ") +
               std::to_string(float(s.screenWidth) / float(s.screenHeight)));
}

void VideoContent::ScrollReactCallBack(engine::Vector2 position) {
    if (!isEventFired) {
        isEventFired = true;
        Sent("VideoScreen_user_scrolled");
    }
    // The end lies at a low y in portrait, where the list runs vertically, and at a high x in
    // landscape. The 0.1 tolerance reports the end slightly before the very edge.
    const bool atEnd = PortraitLayout() ? position.y <= 0.1f : position.x > 0.9f;
    if (atEnd && scrollViewRect && !isEndEventFired) {
        isEndEventFired = true;
        Debug::Log("VideoScreen_user_reached_end");
        Sent("VideoScreen_user_reached_end");
    }
}

// The back event and "HomeScreen_Reached" go out before previousScreen changes to "HomeScreen".
// Resetting the flags here lets the next opening report its scrolling again.
void VideoContent::BackButtonEvent() {
    isEventFired = isEndEventFired = false;
    Sent("VideoScreen_btn_back");
    TovanaObservabilityHandler::TovanaBreadCrumb("Videos_Back_Button");
    Sent("HomeScreen_Reached");
    SetPreviousScreen("HomeScreen");
    DeleteChilds();
}

// Runs from the last child to the first, 2, 1, 0 for three, so the remaining indexes stay valid
// even if a child leaves the holder at once.
void VideoContent::DeleteChilds() {
    engine::RectTransform* holder = VideosHolder.Get();
    if (!holder) return;
    for (int i = holder->GetChildCount(); i-- > 0;) engine::Destroy(holder->GetChild(i)->GetGameObject());
}
