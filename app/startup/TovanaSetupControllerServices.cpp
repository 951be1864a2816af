// The root controller's services: device id, the recommendation and video-page requests, the rating
// prompts, the push routing, image setters, the package hand-off, file writing, crash and attribution hooks.
#include "app/startup/TovanaSetupController.h"

#include "app/home/TovanaCrossPromotion.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "app/seams/ISpriteSheets.h"
#include "app/startup/TovanaSDKVerifyVersion.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/audio/TovanaAudioManager.h"
#include "services/localisation/LocalisationHandler.h"
#include "services/overlays/TovanaPopUp.h"
#include "services/review/AndroidInAppRating.h"
#include "services/review/TovanaAndroidReviewManager.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Application.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/crypto/Guid.h"
#include "engine/crypto/Sha256.h"
#include "engine/device/Device.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

using engine::Debug;

namespace {

// The texture must not be null, because its name is read straight away; the image setters below
// check it before they call. The sprite then holds a share of the texture, which keeps the texture
// alive for as long as the sprite needs it.
std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture2D> texture, engine::Vector2 size,
                                         engine::Vector2 pivot) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture->name;
    sprite->size = size;
    sprite->pivot = pivot;
    // The move comes last because the name is still read from this parameter above.
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace

// ---------------------------------------------------------------- device id

std::string TovanaSetupController::DeviceId() {
    // The id comes from the first source that has one: the device's own identifier, then a value
    // saved under tovana_deviceId, then a new GUID. Callers get only its SHA-256 hash, and the
    // cached copy lets later calls return here without touching the device or the preferences.
    if (!_deviceId.empty()) return _deviceId;
    std::string id = engine::device::Device::GetDeviceUniqueIdentifier();
    if (id.empty()) {
        id = engine::PlayerPrefs::GetString("tovana_deviceId");
        if (id.empty()) {
            id = engine::crypto::Guid::NewV4();
            // The raw GUID is stored, not its hash. A later launch reads it back and hashes it
            // once, which gives the same device id; if the hash were stored, it would be hashed a
            // second time and the id would change between launches.
            engine::PlayerPrefs::SetString("tovana_deviceId", id);
            engine::PlayerPrefs::Save();
        }
    }
    _deviceId = GetStringSha256Hash(id);
    return _deviceId;
}

std::string TovanaSetupController::GetStringSha256Hash(const std::string& input) {
    // Empty input gives an empty result instead of the digest of zero bytes, so a caller can still
    // tell that there was no value.
    if (input.empty()) return {};
    return engine::crypto::Sha256::HexDigest(input);
}

// ---------------------------------------------------------------- recommendations and videos

void TovanaSetupController::FetchGameRecommendation() {
    // Every road that signs a player in comes here: the packages for the player follow the sign-in.
    DownloadAssetPackages();
    // The home screen may not exist at this point; the loaded-images check is then skipped and the
    // request goes out.
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) {
        home->FetchAssetBundle();
        if (home->AreAllImagesLoaded()) {
            // This path sends no request, so no answer will follow that could deal with the
            // overlay. It has to be released before returning.
            ReleaseOverlay();
            Debug::Log("No need to fetch recommendation already loaded");
            return;
        }
    }
    FetchGameRecommendationNow();
}

// Sends the request without the loaded-images check, which makes it the entry point for repeats:
// both the token refresh and the Retry come back here. A 401 leads to a refresh and a new request,
// or to ResetScenes if the refresh fails; any other error status is reported as a failed step.
void TovanaSetupController::FetchGameRecommendationNow() {
    Debug::Log("FetchGameRecommendationNow");
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    auto settings = GetTovanaSettings();
    if (!f || !account || !settings) return;
    // An answer can arrive after the controller is gone. The callbacks therefore hold this Ref and
    // test Get() each time, where a captured raw pointer could dangle.
    engine::Ref<TovanaSetupController> self(this);
    f->GameRecommendation(
        account->GetAuthorizationToken(), settings->TovanaGameName, std::to_string(account->CurrentPlayerID()),
        "android",
        [](const std::string&) {
            if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->ShowGameRecommendation();
        },
        [self](const std::string&, int status) {
            TovanaSetupController* c = self.Get();
            if (!c) return;
            if (status == 401) {
                if (SdkGameManager* a = SdkGameManager::Instance.Get())
                    a->RefreshTokenExtenstion(
                        [self](const std::string&) {
                            if (TovanaSetupController* again = self.Get()) again->FetchGameRecommendationNow();
                        },
                        [self](const std::string&) {
                            Debug::Log("Restart the game ");
                            if (TovanaSetupController* again = self.Get()) again->ResetScenes();
                        });
                // Leaves before the failure report below, so a rejected token does not offer a
                // Retry while the refresh is still running.
                return;
            }
            // Refused (400) or broken alike: the overlay of the login must not stay, so a Retry is offered.
            Debug::Log("FetchGameRecommendation failed with " + std::to_string(status));
            // Retry is bound to this method and not to FetchGameRecommendation, so it repeats the
            // request alone and does not go through the package downloads again.
            c->ReportStepFailure("game recommendations", c->Bind(&TovanaSetupController::FetchGameRecommendationNow));
        });
}

// Follows the same 401 path as the recommendations: refresh the token and ask again, or reset the
// scenes. Other failures stay quiet here, with no Retry and no step report; a 400 is logged and
// the remaining codes are dropped.
void TovanaSetupController::FetchVideosDetail() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    auto settings = GetTovanaSettings();
    if (!f || !account || !settings) return;
    TovanaVideoContentAPIBody body;
    body.pid = account->CurrentPlayerID();
    body.subscribed = true;
    engine::Ref<TovanaSetupController> self(this);
    f->GetVideosDetail(
        body, account->GetAuthorizationToken(), settings->TovanaGameName, "android",
        [](const std::string&) { Debug::Log("FetchVideosDetail: the video page is cached"); },
        [self](const std::string&, int status) {
            TovanaSetupController* c = self.Get();
            if (!c) return;
            if (status == 401) {
                if (SdkGameManager* a = SdkGameManager::Instance.Get())
                    a->RefreshTokenExtenstion(
                        [self](const std::string&) {
                            if (TovanaSetupController* again = self.Get()) again->FetchVideosDetail();
                        },
                        [self](const std::string&) {
                            Debug::Log("Restart the game ");
                            if (TovanaSetupController* again = self.Get()) again->ResetScenes();
                        });
                return;
            }
            if (status == 400) Debug::Log("FetchVideosDetail failed with " + std::to_string(status));
        });
}

// ---------------------------------------------------------------- rating prompts

void TovanaSetupController::SetupRateMe() {
    // The prompt is built in a local and assigned to ratePrompt at the end, so ShowRateDialogue
    // finds either no prompt at all or one whose texts and link are filled in. Without a manager
    // the two limits keep the defaults of RatePrompt.
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    RatePrompt prompt;
    // Only the remote switches are inside the try. An exception from them ends here, and the texts
    // and the store link below are still set.
    try {
        if (f) {
            prompt.minSessions = f->GetIntValueFromDynamicJson("Generic", "Rating", "Generic_Rating_minsession");
            prompt.cooldownSeconds = f->GetIntValueFromDynamicJson("Generic", "Rating", "Generic_Rating_cooldown");
        }
    } catch (const std::exception&) {
        Debug::Log("SetupRateMe: no remote switches; no minimum sessions or cool-down");
    }
    prompt.title = LocalisationHandler::Localise("Generic_Rating_Header");
    prompt.message = LocalisationHandler::Localise("Generic_Rating_Body");
    prompt.rateText = LocalisationHandler::Localise("Generic_Generic_KEY_RATE");
    prompt.laterText = LocalisationHandler::Localise("Generic_Generic_KEY_LATER");
    prompt.useIOSReview = true;
    prompt.storeUrl = TovanaSDKVerifyVersion::StorePageUrl();
    ratePrompt = prompt;
}

void TovanaSetupController::ShowRateDialogue() {
    Debug::Log("ShowRateDialogue");
    TovanaPopUp* popUp = TovanaPopUp::instance.Get();
    // SetupRateMe must have run first, otherwise there is nothing to show. The limits minSessions
    // and cooldownSeconds are not consulted here, so a call shows the dialogue regardless of them.
    if (!ratePrompt || !popUp) return;
    // The link is copied so that the button handler owns it. The handler may run much later, and
    // another SetupRateMe would replace ratePrompt in the meantime.
    const std::string store = ratePrompt->storeUrl;
    popUp->ShowPopUp(ratePrompt->title, ratePrompt->message, ratePrompt->rateText,
                     [store] { engine::device::UrlOpener::OpenURL(store); }, ratePrompt->laterText, [] {});
}

// Has to run before ShowRateMeAndroid. It creates the review manager from the template, keeps a
// Ref to it and asks for the review info in advance, so that the later call only has to launch the
// flow. On another platform, or without a template, androidReviewManager is left as it was.
void TovanaSetupController::SetupRateMeAndroid() {
    if (GetCurrentPlatform() != "Android") return;
    Debug::Log("SetupRateMeAndroid");
    engine::GameObject* templ = androidRateMeTemplate.Get();
    if (!templ) return;
    engine::GameObject* copy = engine::Instantiate(templ);
    TovanaAndroidReviewManager* manager = copy->GetComponent<TovanaAndroidReviewManager>();
    if (!manager) return;
    androidReviewManager = engine::Ref<TovanaAndroidReviewManager>(manager);
    manager->RequestReviewInfoObject([] { Debug::Log("RequestReviewSuccess"); },
                                     [] { Debug::Log("RequestReviewError"); });
}

void TovanaSetupController::ShowRateMeAndroid() {
    if (GetCurrentPlatform() != "Android") return;
    Debug::Log("ShowRateMeAndroid");
    TovanaAndroidReviewManager* manager = androidReviewManager.Get();
    // There is no manager if SetupRateMeAndroid was not called or stopped early, or if the manager
    // has since been destroyed; the call then does nothing.
    if (!manager) return;
    manager->LaunchTheInAppReviewFlow(
        [] {
            // The review is marked as done only in the success callback. After a launch error no
            // mark is made.
            AndroidInAppRating().AndroidRatingReviewDone();
            Debug::Log("LaunchReviewSuccess");
        },
        [] { Debug::Log("LaunchReviewError"); });
}

// ---------------------------------------------------------------- pushes

void TovanaSetupController::WebEngagePushDataAvailable(bool isDataAvailable) { isPushDataExist = isDataAvailable; }

void TovanaSetupController::WebEngagePushData(TovanaWebEngageController::Screens screen) {
    Debug::Log("Subbed to the Web callback event");
    // The target is stored before any routing, because OpenScreens runs later and calls the home
    // screen's OpenScreen without an argument. The two update screens do not wait for the home
    // screen; they go directly to the version check, if there is one.
    screensToReach = screen;
    TovanaSDKVerifyVersion* check = TovanaSDKVerifyVersion::instance.Get();
    if (screen == TovanaWebEngageController::Screens::SoftGameForceUpdateScreen) {
        if (check) check->ShowSoftUpdateAtRuntime(true);
    } else if (screen == TovanaWebEngageController::Screens::HardGameForceUpdateScreen) {
        if (check) check->ShowForceUpdateAtRuntime(true);
    } else {
        StartCoroutine(OpenScreens());
    }
}

engine::Sequence TovanaSetupController::OpenScreens() {
    for (;;) {
        // The wait comes before the test, so the screen opens a second after the push at the
        // earliest, and then within about a second of the home screen being ready. The home screen
        // is looked up again in each round because it may be created while this sequence is
        // waiting.
        co_await engine::WaitForSeconds{1.0f};
        TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
        if (home && home->HomeGameScreenInitialized) {
            home->OpenScreen();
            co_return;
        }
    }
}

void TovanaSetupController::TempMethod() {
    TovanaWebEngageController::HandleScreen("LearningContent");
    // Set after HandleScreen, so the target ends up as LearningContent whatever that call did to
    // it.
    screensToReach = TovanaWebEngageController::Screens::LearningContent;
}

// ---------------------------------------------------------------- image setters

void TovanaSetupController::AssignScreenImagesOnBoarding(engine::Image* image,
                                                         std::shared_ptr<engine::Texture2D> texture) {
    try {
        if (!image || !texture) return;
        // The sprite takes the texture's own size: a texture of 800 by 600 gives a sprite of 800
        // by 600.
        image->SetSprite(SpriteOf(texture, {float(texture->width), float(texture->height)}, {0, 0}));
    } catch (const std::exception& e) {
        Debug::Log(std::string("AssignScreenImagesOnBoarding  ") + e.what());
    }
}

void TovanaSetupController::AssignScreenImages(engine::Image* image, std::shared_ptr<engine::Texture2D> texture) {
    // Here the sprite is always 960 by 640, whatever the texture measures, unlike in the other two
    // setters.
    if (image && texture) image->SetSprite(SpriteOf(texture, {960, 640}, {0, 0}));
    // The count goes down on every call, even with a null image or texture, so one missing picture
    // does not hold back the flag. Starting from 3, the third call sees before as 1, leaves 0 and
    // writes tovana_screen; a fourth sees 0 and writes nothing.
    const int before = numOfUaImages;
    --numOfUaImages;
    if (before == 1) engine::PlayerPrefs::SetInt("tovana_screen", 1);
}

void TovanaSetupController::AssignRateImage(engine::Image* image, std::shared_ptr<engine::Texture2D> texture) {
    if (!image || !texture) return;
    image->SetSprite(SpriteOf(texture, {float(texture->width), float(texture->height)}, {0, 0}));
    // Must follow SetSprite, so that the native size is that of the new sprite and not of the one
    // it replaced.
    image->SetNativeSize();
}

// ---------------------------------------------------------------- files, crashes, attribution

void TovanaSetupController::WriteFileToDisk(const std::string& path, std::vector<uint8_t> bytes,
                                            std::function<void()> done) {
    // Creates the folder, replaces any file at the path and then starts a sequence that calls done
    // once the path exists. An error while creating the folder goes into ec and is not thrown.
    try {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        {
            // The inner block closes the stream before the wait is started. Without it, part of
            // the data could still sit in the stream's buffer when done runs, and a reader would
            // see a short file.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        // The lambda takes its values as parameters and captures nothing. Parameters are kept in
        // the coroutine's own frame, while captures would live in the lambda object, which is
        // destroyed when this method returns, before a waiting sequence resumes.
        auto wait = [](std::string file, std::function<void()> onDone) -> engine::Sequence {
            std::error_code e;
            while (!std::filesystem::exists(file, e)) co_await engine::NextFrame{};
            if (onDone) onDone();
        };
        StartCoroutine(wait(path, std::move(done)));
    } catch (const std::exception& e) {
        Debug::Log(std::string("Exception= ") + e.what());
    }
}

void TovanaSetupController::SusbcribeCrashReport(const std::string& text) {
    Debug::Log("SusbcribeCrashReport:: " + text);
    // Only the latest text is kept: a second report replaces the first, and SendCrashEvent sends
    // whatever is stored when it is called.
    crashReport = text;
}

void TovanaSetupController::SendCrashEvent() {
    AnalyticsValueMap map;
    map.Add("crash_report", crashReport);
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogOnBoardingTovanaEvent("Crash_Report", &map);
}

void TovanaSetupController::SendAtrributionData(int attributionType, const std::string&) {
    const std::string platform = engine::device::Device::GetPlatformName();
    if (platform != "Android" && platform != "iOS") return;
    Debug::Log("SendAtrributionData " + std::to_string(attributionType) + ": no attribution poster yet");
}

engine::Sequence TovanaSetupController::SendAdsAttribution() { co_await engine::WaitForSeconds{1.0f}; }

void TovanaSetupController::CampaignAvailability(bool available) {
    Debug::Log(std::string("CampaignAvailability ") + (available ? "True" : "False"));
}

void TovanaSetupController::DownloadCrossPromotionImage() {
    // A static local belongs to the process and not to one controller, so a recreated controller
    // does not pass this point again.
    static bool once = false;
    if (once) return;
    once = true;
    (void)engine::device::Device::GetSystemLanguage();
}

void TovanaSetupController::InitialisePushNotifications() {
    Debug::Log("<color=green>InitialisePushNotifications</color>");
}

engine::Sequence TovanaSetupController::DisableWorkingScreen() {
    co_await engine::WaitForSeconds{1.5f};
    ReleaseOverlay();
}

// ---------------------------------------------------------------- package hand-off

std::string TovanaSetupController::PackageFileName(SetupInterface::AssetBundleType kind) {
    return SetupInterface::GetAssetbundleEventTypeString(kind);
}

// Sorts a package by kind. Sprite sheets and cross-promotion are loaded directly from the bundle,
// while sounds are written to storage first and loaded in the callback of that write. The bytes
// are used for sounds alone, and a kind with no branch here is ignored.
void TovanaSetupController::FinishedDownloadingAssetBundle(std::shared_ptr<engine::AssetBundle> package,
                                                           SetupInterface::AssetBundleType kind,
                                                           const std::vector<uint8_t>& bytes) {
    using Kind = SetupInterface::AssetBundleType;
    if (kind == Kind::SpriteSheets) {
        // The bundle is a parameter so that the coroutine's frame shares ownership of it until the
        // unload. A captured bundle would be lost with the lambda while the load is still running.
        auto load = [](std::shared_ptr<engine::AssetBundle> bundle) -> engine::Sequence {
            if (!bundle) co_return;
            auto request = bundle->LoadAllAssetsAsync(engine::AssetBundleAssetType::Texture2D);
            engine::WaitUntil loaded{[request] { return request->IsDone(); }};
            co_await loaded;
            // The hand-over has to come before the unload. If no handler is set, the sheets go
            // nowhere, but the bundle is still unloaded.
            if (ISpriteSheets::DownloadedSpritesheetAssetbundle) ISpriteSheets::DownloadedSpritesheetAssetbundle(*request);
            bundle->Unload(false);
        };
        StartCoroutine(load(std::move(package)));
    } else if (kind == Kind::Sounds) {
        // There is one key for each language and grade: lanShort "en" with grade 3 gives
        // "engrade3". If the key is already there, this call neither writes the sounds nor passes
        // them on.
        const std::string key = lanShort + "grade" + std::to_string(playerGrade);
        if (engine::PlayerPrefs::HasKey(key)) return;
        engine::PlayerPrefs::SetInt(key, playerGrade);
        // With the same example the file name begins with "en" and ends with "3", with the name of
        // the kind in between, so another language or grade gets a file of its own.
        const std::string path = engine::Application::GetPersistentDataPath() + "/" + lanShort + PackageFileName(kind) +
                                 std::to_string(playerGrade);
        engine::Ref<TovanaSetupController> self(this);
        // The callback captures the package by value, which keeps the bundle alive while the write
        // is awaited, after this method has returned. The bytes are copied into the by-value
        // parameter, so the caller's buffer need not last.
        WriteFileToDisk(path, bytes, [self, package] {
            Debug::Log("Done writing asset bundle to local storage");
            TovanaSetupController* c = self.Get();
            if (!c) return;
            auto load = [](std::shared_ptr<engine::AssetBundle> bundle) -> engine::Sequence {
                if (!bundle) co_return;
                auto request = bundle->LoadAllAssetsAsync(engine::AssetBundleAssetType::AudioClip);
                engine::WaitUntil loaded{[request] { return request->IsDone(); }};
                co_await loaded;
                TovanaAudioManager::DownloadedSoundsAssetbundle(request->GetClips());
                bundle->Unload(false);
            };
            c->StartCoroutine(load(package));
        });
    } else if (kind == Kind::Crosspromotion) {
        Debug::Log("FINISHED DOWNLOADING TOVANA CROSSPROMOTION ASSETBUNDLE");
        StartCoroutine(DownloadedCrosspromotionAssetbundle(std::move(package)));
    }
}

engine::Sequence TovanaSetupController::FinishedDownloadingAssetBundleDelayed(std::shared_ptr<engine::AssetBundle> package,
                                                                             SetupInterface::AssetBundleType kind) {
    // The package is a by-value parameter, so this sequence holds it over the wait. The byte list
    // passed on is empty, which makes no difference to kinds that load straight from the bundle.
    co_await engine::WaitForEndOfFrame{};
    FinishedDownloadingAssetBundle(std::move(package), kind, {});
}

engine::Sequence TovanaSetupController::DownloadedCrosspromotionAssetbundle(std::shared_ptr<engine::AssetBundle> package) {
    if (!package) co_return;
    auto request = package->LoadAssetAsync("CrossPromoAdvertisement", engine::AssetBundleAssetType::GameObject);
    engine::WaitUntil loaded{[request] { return request->IsDone(); }};
    co_await loaded;
    Debug::Log("SENDING CROSS PROMO OBJECTS");
    // A load error is logged but does not stop the sequence: the receiver is given the failed
    // request as well, and the package is still unloaded.
    if (!request->GetError().empty()) Debug::LogWarning("Cross-promotion advert not loaded: " + request->GetError());
    TovanaCrossPromotion::DownloadedCrosspromotionAssetbundle(*request);
    package->Unload(false);
}

void TovanaSetupController::DownloadAssetPackages() {
    SetupInterface* setup = SetupInterface::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    auto settings = GetTovanaSettings();
    // A signed-in player is needed: with an id of 0 or below nothing is requested. No kind has
    // been marked as asked by then, so a later call can still request both.
    if (!setup || !account || !f || !settings || account->CurrentPlayerID() <= 0) return;
    using Kind = SetupInterface::AssetBundleType;
    for (Kind kind : {Kind::SpriteSheets, Kind::Crosspromotion}) {
        // Every call of FetchGameRecommendation comes through here, so a kind that is already
        // marked is skipped to avoid a second request for it.
        if (std::find(packagesAsked_.begin(), packagesAsked_.end(), kind) != packagesAsked_.end()) continue;
        // The mark is set before the request, so that a callback that fires immediately finds it
        // and can remove it. Set afterwards, the mark would stay after an immediate failure and
        // block the kind.
        packagesAsked_.push_back(kind);
        engine::Ref<TovanaSetupController> self(this);
        // A failed download may be asked for again by the next login or profile choice.
        auto again = [self, kind] {
            if (TovanaSetupController* c = self.Get()) std::erase(c->packagesAsked_, kind);
        };
        // The UTC offset is rounded to whole hours, with halves going away from zero: 5.5 is sent
        // as 6, 5.75 as 6 and -3.5 as -4.
        setup->DownloadAssetBundle(
            kind, std::to_string(account->CurrentPlayerID()), std::to_string(account->UserID()), DeviceId(),
            engine::device::Device::GetDeviceModel(), int(std::lround(engine::device::Device::GetUtcOffsetHours())),
            f->ConvertedCurrLang(), engine::device::Device::GetOperatingSystem(), GetOrientation(),
            settings->TovanaGameName, account->CurrentPlayerGrade(),
            [again](const std::string& info) {
                Debug::Log("Package download: " + info);
                again();
            },
            [again](const std::string& message, const Hashtable&) {
                Debug::LogWarning("Package download failed: " + message);
                again();
            },
            [self](std::shared_ptr<engine::AssetBundle> package, Kind k, const std::vector<std::uint8_t>& bytes) {
                // A null package is dropped here. This callback leaves the kind marked in
                // packagesAsked_, while the two callbacks above remove the mark.
                if (TovanaSetupController* c = self.Get(); c && package) c->FinishedDownloadingAssetBundle(package, k, bytes);
            });
    }
}
