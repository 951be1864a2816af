// The setup service's calls on the older action road.
#include "platform_client/requests/SetupInterface.h"

#include "platform_client/transport/Backend.h"
#include "platform_client/transport/TovanaError.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/net/NetService.h"

using engine::Debug;

namespace {
// Shared by the two calls that test the connection first. GetData hands it to onError, while
// DownloadAssetBundleCoroutine hands it to OnInfo, so the same text reaches callers by different
// callbacks.
const char* kOffline = "Please check your internet connection.";

// Turns a request into something a sequence can await. Each sequence here awaits it before it
// reads the request's text, error or bytes.
engine::WaitUntil Done(const std::shared_ptr<engine::net::Request>& request) {
    return engine::net::WaitForRequest(request);
}

// "www.text is null" when the text is missing, else the text with its quotes replaced.
std::string Shown(const std::string& text, const char* missing) {
    // Emptiness is the only test, so an answer with an empty body reads the same as no text at
    // all. The result goes into log lines; callbacks get the raw text or a message instead.
    return text.empty() ? std::string(missing) : LegacyAnswer::QuoteFree(text);
}
}  // namespace

// Carries the stored progress mark over into the static flag. A stored 4.0 or more sets
// DatabaseSaved, while 3.5 leaves it as it was; the flag is never cleared here, so a value set
// earlier survives.
void SetupInterface::Start() {
    if (engine::PlayerPrefs::GetFloat("tovana_baseSaved") >= 4.0f) SetupManager::DatabaseSaved = true;
}

// The common tail of the text calls: wait for the request, then hand its body over. The shared
// pointer is taken by value so that the request outlives the wait. When the request fails nothing
// is called, and a caller that must hear of failures needs a sequence of its own, as
// CheckConnectivity has.
engine::Sequence SetupInterface::SendAndHand(std::shared_ptr<engine::net::Request> request, TextCallback callback) {
    engine::WaitUntil done = Done(request);
    co_await done;
    if (LegacyAnswer::Succeeded(*request) && callback) callback(request->GetText());
}

void SetupInterface::GetScreenData(const std::string& gameId, bool homeScreen, TextCallback callback,
                                   TextCallback onError) {
    StartCoroutine(GetData(gameId, homeScreen, std::move(callback), std::move(onError)));
}

// Strings and callbacks are taken by value, here and in the other sequences, because the body goes
// on after the starting call has returned; references to the caller's arguments could dangle by
// then.
engine::Sequence SetupInterface::GetData(std::string gameId, bool homeScreen, TextCallback callback,
                                         TextCallback onError) {
    // The id is tested before the connection, so an empty id on an offline device reports only the
    // id error.
    if (gameId.empty()) {
        if (onError) onError("Game id cannot be null");
        co_return;
    }
    // Tested before the request is built, so nothing is sent when offline. onError covers just
    // these two early exits; a request that fails later ends silently in SendAndHand.
    if (!CheckConnection()) {
        if (onError) onError(kOffline);
        co_return;
    }
    engine::Sequence step = SendAndHand(M().GetScreenData(gameId, homeScreen), std::move(callback));
    co_await step;
}

void SetupInterface::GetConnectivity(std::function<void(bool)> callback) {
    StartCoroutine(CheckConnectivity(std::move(callback)));
}

// Waits by itself instead of through SendAndHand, because the callback must also hear about a
// failure. There is no connection test up front: whatever goes wrong with the request arrives as
// callback(false).
engine::Sequence SetupInterface::CheckConnectivity(std::function<void(bool)> callback) {
    Debug::LogError("GetConnectivity 1");
    auto request = M().CheckConnectivity();
    Debug::LogError("GetConnectivity 2");
    engine::WaitUntil done = Done(request);
    co_await done;
    Debug::LogError("GetConnectivity 4");
    if (callback) callback(LegacyAnswer::Succeeded(*request));
}

// Writes the pair of methods for a call that takes nothing but a callback: Call starts the
// sequence Steps, and Steps sends the request made by the manager's Build. The body must hold no
// line comments, since the continued lines would become part of them.
#define TOVANA_LEGACY_TEXT_CALL_(Call, Steps, Build)                                                      \
    void SetupInterface::Call(TextCallback callback) { StartCoroutine(Steps(std::move(callback))); }       \
    engine::Sequence SetupInterface::Steps(TextCallback callback) {                                         \
        engine::Sequence step = SendAndHand(M().Build(), std::move(callback));                              \
        co_await step;                                                                                      \
    }
// Here GetServerStatus(callback) starts FetchServerStatus(callback), which sends
// M().ServerStatus(). In the last of the four uses, FetchConfiguration is the overload with one
// argument; the reader of the same name takes the JSON text as well.
TOVANA_LEGACY_TEXT_CALL_(GetServerStatus, FetchServerStatus, ServerStatus)
TOVANA_LEGACY_TEXT_CALL_(GetLanguageJson, FetchLanguage, DeviceLanguageAPI)
TOVANA_LEGACY_TEXT_CALL_(GetRandomPassword, GetPassword, GetRandomPassword)
TOVANA_LEGACY_TEXT_CALL_(GetConfiguration, FetchConfiguration, PlayerConfiguration)
#undef TOVANA_LEGACY_TEXT_CALL_

void SetupInterface::GetDeviceEmail(const std::string& deviceId, TextCallback callback) {
    StartCoroutine(DeviceEmail(deviceId, std::move(callback)));
}
// The id goes on to the manager as received; no check for an empty one is made at this level.
engine::Sequence SetupInterface::DeviceEmail(std::string deviceId, TextCallback callback) {
    engine::Sequence step = SendAndHand(M().DeviceEmail(deviceId), std::move(callback));
    co_await step;
}

void SetupInterface::GetParticularLanguageJsonData(const std::string& url, LanguageFileCallback callback,
                                                   const std::string& fileName, const std::string& langCode) {
    StartCoroutine(FetchSelectedLanguage(url, std::move(callback), fileName, langCode));
}
// Has its own wait because SendAndHand can pass on only the text. The file name and language code
// stay in the sequence during the download, so a caller that starts several downloads can tell the
// answers apart.
engine::Sequence SetupInterface::FetchSelectedLanguage(std::string url, LanguageFileCallback callback,
                                                       std::string fileName, std::string langCode) {
    auto request = M().FetchLocaleJson(url);
    engine::WaitUntil done = Done(request);
    co_await done;
    if (LegacyAnswer::Succeeded(*request) && callback) callback(request->GetText(), fileName, langCode);
}

void SetupInterface::GetGameJson(const std::string& gameId, const std::string& jsonName, TextCallback callback) {
    StartCoroutine(FetchJson(gameId, jsonName, std::move(callback)));
}
engine::Sequence SetupInterface::FetchJson(std::string gameId, std::string jsonName, TextCallback callback) {
    engine::Sequence step = SendAndHand(M().GetGameJson(gameId, jsonName), std::move(callback));
    co_await step;
}

// The list is copied into the sequence, so the caller may change or drop its own vector as soon as
// this returns.
void SetupInterface::PostInterests(const std::string& playerId, const std::vector<int>& interests,
                                   TextCallback callback) {
    StartCoroutine(PostInterestsCor(playerId, interests, std::move(callback)));
}
engine::Sequence SetupInterface::PostInterestsCor(std::string playerId, std::vector<int> interests,
                                                  TextCallback callback) {
    engine::Sequence step = SendAndHand(M().PostInterests(playerId, interests), std::move(callback));
    co_await step;
}

void SetupInterface::PostPasswordInfo(const std::string& user_id, const std::string& email,
                                      const std::string& password, TextCallback callback) {
    StartCoroutine(PostPasswordInfoCor(user_id, email, password, std::move(callback)));
}
engine::Sequence SetupInterface::PostPasswordInfoCor(std::string user_id, std::string email, std::string password,
                                                     TextCallback callback) {
    // Must stay ahead of the line that builds the request, so that the password never enters a
    // request for an address that fails the test. On refusal the callback is not called; the
    // warning is the only sign, and it leaves out the user's details.
    if (!Backend::IsPrivateChannel(Backend::TovanaBackendAddress)) {
        Debug::LogWarning("PostPasswordInfo: not sent, the backend address is neither https nor this device");
        co_return;
    }
    engine::Sequence step = SendAndHand(M().PostPasswordInfo(user_id, email, password), std::move(callback));
    co_await step;
}

void SetupInterface::PutOnBoardingCollectionID(const std::string& id, const std::string& onboardingCollectionId,
                                               TextCallback callback) {
    StartCoroutine(PutOnBoardingCollectionIDCor(id, onboardingCollectionId, std::move(callback)));
}
engine::Sequence SetupInterface::PutOnBoardingCollectionIDCor(std::string id, std::string onboardingCollectionId,
                                                              TextCallback callback) {
    engine::Sequence step = SendAndHand(M().PutOnBoardingCollectionID(id, onboardingCollectionId), std::move(callback));
    co_await step;
}

void SetupInterface::PutChurnCollectionID(const std::string& id, const std::string& churnCollectionId,
                                          TextCallback callback) {
    StartCoroutine(PutChurnCollectionIDCor(id, churnCollectionId, std::move(callback)));
}
engine::Sequence SetupInterface::PutChurnCollectionIDCor(std::string id, std::string churnCollectionId,
                                                         TextCallback callback) {
    engine::Sequence step = SendAndHand(M().PutChurnCollectionID(id, churnCollectionId), std::move(callback));
    co_await step;
}

void SetupInterface::VeryifySDKVersion(const std::string& gameID, TextCallback callback) {
    StartCoroutine(GetSDKVersion(gameID, std::move(callback)));
}
engine::Sequence SetupInterface::GetSDKVersion(std::string gameID, TextCallback callback) {
    engine::Sequence step = SendAndHand(M().FetchSDKVersion(gameID), std::move(callback));
    co_await step;
}

namespace {
// The callback is moved into the sequence and held there for the whole wait, so whatever it
// captures must still be valid ten seconds of game time later.
engine::Sequence WaitThenCall(std::function<void()> callback) {
    co_await engine::WaitForSeconds{10.0f};
    Debug::Log("TestMethod called back after 10 seconds");
    if (callback) callback();
}
}  // namespace

void SetupInterface::TestMethod(std::function<void()> callback) { StartCoroutine(WaitThenCall(std::move(callback))); }

engine::Sequence SetupInterface::DownloadSubtopics(int, int, const std::string&, TextCallback,
                                                   std::function<void(const std::string&, const Hashtable&)>,
                                                   std::function<void()>) {
    // This await is what makes the function a coroutine. Without it the body would be a plain
    // function that returns no Sequence.
    co_await engine::NextFrame{};
}

// --- packages

std::string SetupInterface::GetAssetbundleEventTypeString(AssetBundleType assetBundleType) {
    // There is no default case, so a value outside the enum, such as one cast from an integer,
    // drops out of the switch to the error below.
    switch (assetBundleType) {
    case AssetBundleType::SpriteSheets: return "spritesheets";
    case AssetBundleType::Sounds: return "sounds";
    case AssetBundleType::Crosspromotion: return "crosspromotion";
    }
    // For a value of 7 the detail reads "eventType not found: 7", because AssetBundleTypeName
    // falls back to the number.
    TovanaError::ThrowTovanaError("GetEventTypeString failed", "eventType not found: " + AssetBundleTypeName(assetBundleType),
                                  "SetupInterface::GetAssetbundleEventTypeString", true);
    return {};
}

// Used for log lines and messages, and in lower case as the request type in FetchSoundAssetsURL.
// Changing a spelling here therefore changes what that request sends.
std::string SetupInterface::AssetBundleTypeName(AssetBundleType assetBundleType) {
    switch (assetBundleType) {
    case AssetBundleType::SpriteSheets: return "SpriteSheets";
    case AssetBundleType::Sounds: return "Sounds";
    case AssetBundleType::Crosspromotion: return "Crosspromotion";
    }
    return std::to_string(static_cast<int>(assetBundleType));
}

void SetupInterface::DownloadAssetBundle(AssetBundleType assetBundleType, const std::string& playerId,
                                         const std::string& userId, const std::string& deviceId,
                                         const std::string& deviceModel, int timeZone, const std::string& langugage,
                                         const std::string& osVersion, const std::string& orientation,
                                         const std::string& gameName, int grade, TextCallback OnInfo,
                                         ErrorCallback OnError, PackageCallback OnFinishedDownloadingAssetBundle) {
    StartCoroutine(DownloadAssetBundleCoroutine(assetBundleType, playerId, userId, deviceId, deviceModel, timeZone,
                                                langugage, osVersion, orientation, gameName, grade, std::move(OnInfo),
                                                std::move(OnError), std::move(OnFinishedDownloadingAssetBundle)));
}

// Runs in stages: check the ids and the connection, send, wait, then try to open the answer as a
// package. Once a request has been sent, the finished callback is called exactly once if given,
// with a package or with null; the early exits before that do not call it.
engine::Sequence SetupInterface::DownloadAssetBundleCoroutine(
    AssetBundleType assetBundleType, std::string playerId, std::string userId, std::string deviceId,
    std::string deviceModel, int timeZone, std::string langugage, std::string osVersion, std::string orientation,
    std::string gameName, int grade, TextCallback OnInfo, ErrorCallback OnError,
    PackageCallback OnFinishedDownloadingAssetBundle) {
    // One empty id is enough to stop. OnError gets an empty details table, as there is no request
    // yet to take details from.
    if (playerId.empty() || userId.empty()) {
        if (OnError) OnError("playerId or userId cannot be empty", Hashtable::object());
        TovanaLog::write("playerId or userId cannot be null or empty", TovanaLogType::Warning);
        co_return;
    }
    // Being offline is reported as information: neither OnError nor the finished callback runs, so
    // a caller waiting on those two hears nothing.
    if (!CheckConnection()) {
        if (OnInfo) OnInfo(kOffline);
        co_return;
    }
    const std::string kind = AssetBundleTypeName(assetBundleType);
    // Two spellings of the kind are in use: the request carries the event type string, such as
    // "sounds", while `kind`, such as "Sounds", serves logs and messages.
    auto request = M().DownloadAssetBundle(GetAssetbundleEventTypeString(assetBundleType), playerId, userId, deviceId,
                                           deviceModel, timeZone, langugage, osVersion, orientation, gameName, grade);
    engine::WaitUntil done = Done(request);
    co_await done;
    // The answer is a package: its size is logged, not its bytes.
    TovanaLog::write(kind + " " + std::to_string(request->GetData().size()) + " bytes", TovanaLogType::Debug);
    // Taken before the branch because both failure paths pass it to OnError: the answer that is no
    // package and the failed request.
    const Hashtable details = LegacyAnswer::Details(*request);
    if (LegacyAnswer::Succeeded(*request)) {
        std::string why;
        // A successful transfer does not prove that the body is a package. LoadFromMemory decides
        // that, and `why` supplies the reason used in the log and in OnError.
        auto package = engine::AssetBundle::LoadFromMemory(request->GetData(), why);
        if (package) {
            // The bytes are passed by reference for the length of the call; a callback that wants
            // to keep them must copy them.
            if (OnFinishedDownloadingAssetBundle) OnFinishedDownloadingAssetBundle(package, assetBundleType, request->GetData());
            co_return;
        }
        TovanaLog::write("DownloadAssetBundleCoroutine (" + kind + "): " + why, TovanaLogType::Warning);
        // Null package and empty bytes go out first, then OnError, the same order as for a failed
        // request. A finished handler must therefore test the package for null before using it.
        if (OnFinishedDownloadingAssetBundle) OnFinishedDownloadingAssetBundle(nullptr, assetBundleType, {});
        if (OnError) OnError("DownloadAssetBundleCoroutine, not a package (" + kind + "): " + why, details);
        co_return;
    }
    TovanaLog::write(request->GetError(), TovanaLogType::Warning);
    // A failed request may still have a body with a message in it; the table is read from that
    // body so the message can be looked up below.
    const auto table = LegacyAnswer::Table(request->GetText());
    TovanaLog::write("Calling the download with null bundle", TovanaLogType::Debug);
    if (OnFinishedDownloadingAssetBundle) OnFinishedDownloadingAssetBundle(nullptr, assetBundleType, {});
    const std::string text = Shown(request->GetText(), "www.text is null");
    const std::string error = Shown(request->GetError(), "www.error is null");
    const std::string message = LegacyAnswer::Message(table);
    // A message found in the answer goes to OnError as it stands. Without one, OnError gets a
    // general text, for Sounds "DownloadAssetBundleCoroutine, response error (Sounds)."; the body
    // and error text then appear only in the log line.
    if (!message.empty()) {
        TovanaLog::write("Cannot download asset bundle (\"" + kind + "\"): " + message + " :: " + text + " ;; " + error,
                         TovanaLogType::Warning);
        if (OnError) OnError(message, details);
        co_return;
    }
    if (OnError) OnError("DownloadAssetBundleCoroutine, response error (" + kind + ").", details);
    TovanaLog::write("DownloadAssetBundleCoroutine, response error (\"" + kind + "\"): " + text + " ;; " + error,
                     TovanaLogType::Warning);
}

namespace {
// Calls at most one of the two callbacks: the body on success, otherwise the request's error text,
// not its body. A callback that was not given is skipped.
engine::Sequence AttributesSequence(std::shared_ptr<engine::net::Request> request, SetupInterface::TextCallback callback,
                                    SetupInterface::TextCallback Error) {
    engine::WaitUntil done = Done(request);
    co_await done;
    if (LegacyAnswer::Succeeded(*request)) {
        if (callback) callback(request->GetText());
    } else if (Error) {
        Error(request->GetError());
    }
}
}  // namespace

void SetupInterface::FetchSoundAssetsURL(const std::string& os_version, AssetBundleType event_type, int grade,
                                         const std::string& locale, TextCallback callback, TextCallback Error) {
    // Lower-casing the name gives the same words as GetAssetbundleEventTypeString, "Sounds"
    // becoming "sounds". An unknown value differs: 7 is sent as "7" and no client error is raised.
    std::string type = AssetBundleTypeName(event_type);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The request is built here, before the sequence starts, and handed in; the sequence only
    // waits and reports.
    StartCoroutine(AttributesSequence(M().FetchSoundsAssetsAttributes(os_version, type, grade, locale),
                                      std::move(callback), std::move(Error)));
}

namespace {
engine::Sequence PlainPackageSequence(std::shared_ptr<engine::net::Request> request, std::string locale,
                                      SetupInterface::SoundPackageCallback callback) {
    Debug::Log("DownloadSoundsViaUrl sequence");
    engine::WaitUntil done = Done(request);
    co_await done;
    Debug::Log("DownloadSoundsViaUrl answered " + std::to_string(request->GetData().size()) + " bytes");
    // Ends without a callback, so the caller cannot tell a failed transfer from one still running.
    if (!LegacyAnswer::Succeeded(*request)) co_return;
    std::string why;
    auto package = engine::AssetBundle::LoadFromMemory(request->GetData(), why);
    // Only logs and goes on: the callback below then gets a null package together with the bytes
    // that arrived. DownloadAssetBundleCoroutine differs here, passing empty bytes with its null
    // package.
    if (!package) Debug::LogWarning("DownloadSoundsViaUrl: " + why);
    if (callback) callback(package, locale, request->GetData());
}
}  // namespace

void SetupInterface::DownloadSoundsViaUrl(const std::string& url, const std::string& locale,
                                          SoundPackageCallback OnFinishedDownloadingSound) {
    Debug::Log("DownloadSoundsViaUrl " + url);
    StartCoroutine(PlainPackageSequence(M().DownloadSoundsFromUrl(url), locale, std::move(OnFinishedDownloadingSound)));
}
