#pragma once
#include "services/downloads/HomeScreenObj.h"
#include "services/downloads/ScreenObj.h"
#include "services/downloads/TovanaImageCache.h"
#include "services/uikit/PageData.h"

#include "platform_client/transport/JsonRecord.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class TovanaDownloadState { kStarted = 0, kDownloading = 1, kDownloaded = 2, kDone = 3 };

// One queued picture.
struct DownloadManager {
    engine::Ref<TovanaImageCache> imageCache;  // the fetcher made for this entry
    std::string url;                           // what is fetched: the address, or the cache file when current
    std::string path;                          // the cache file
    std::string key;                           // the cache file's name: a hash of the whole address
    TovanaImageCache::PictureCallback texture2D;  // the caller's callback
    int version = 0;                           // the version the caller asks for
    std::string sourceUrl;                     // the address asked for
    bool fromCache = false;                    // url is the handler's own cache file
};

// The picture queue with its versioned file cache, the internet check, and the loaders of cached JSON
// content files.
//
// Pictures are served one at a time in the order asked; at most one entry starts per frame. Each entry
// ends exactly once: its callback gets the picture, or null after a network or HTTP error, no answer in
// 30 s, bytes that are no picture, or a cache file that could not be written; then its fetcher is
// disposed and the next entry may start.
//
// Cache: a file under <data>/TovanaImageCache named by the SHA-256 of the whole address, written as
// "<file>.part" and renamed, so a crash leaves the old file or none. One index (the preference
// kCacheIndexKey) keeps each file's version, size and SHA-256 and when it was last used; a file that is
// missing, fails its size or hash check, or does not decode is forgotten and fetched again. Past
// maxCacheBytes the least recently used files are removed.
class TovanaDownloadHandler : public engine::MonoBehaviour {
public:
    using PictureCallback = TovanaImageCache::PictureCallback;
    using WriteCallback = std::function<void(bool written)>;

    static inline engine::Ref<TovanaDownloadHandler> instance;  // the first copy made
    static inline const std::string USERFLOWJSON = "tovana_screen";
    static inline const std::string HOMESCREENJSON = "HomeScreenGames";
    static inline const std::string kCacheFolder = "TovanaImageCache";
    static inline const std::string kCacheIndexKey = "TovanaDownloadHandler.ImageCacheIndex";
    static constexpr std::uint64_t kMaxCacheBytes = 64ull << 20;

    TovanaDownloadState curState = TovanaDownloadState::kDone;
    std::deque<DownloadManager> downloadQueue;
    std::vector<engine::Ref<TovanaImageCache>> imageCacheList;  // fetchers taken and not yet finished
    std::optional<DownloadManager> dm;                         // the entry in progress
    std::string gameId;              // the settings record's game name, taken on the first frame
    std::string fileNameOnBoarding;  // not used
    std::uint64_t maxCacheBytes = kMaxCacheBytes;

    static void Reflect(engine::Reflector<TovanaDownloadHandler>& r) { r.Base<engine::MonoBehaviour>(); }

    // Queues a picture; the callback later gets it or null (see above). A fetcher object "Imagecache" is
    // made under the root of this handler's hierarchy.
    void LoadImage(const std::string& url, int version, PictureCallback callback);
    // Answers at once from the engine's reachability (no request). Offline it plays "generalError", raises
    // the client error "Please check your internet connection.", releases the busy overlay and answers
    // false. A missing callback is skipped.
    static void IsInternetAvailable(const std::function<void(bool)>& callback);
    // The same check, for callers that read its answer at once.
    static bool IsInternetAvailable() {
        bool online = false;
        IsInternetAvailable([&online](bool ok) { online = ok; });
        return online;
    }
    // Disposes every fetcher still held and makes the queue ready for its next entry.
    void DisposeAllCache();
    // Writes the bytes as "<path>.part", renamed to `path`; the callback runs once on a later frame with
    // true once the file is there, or with false (with a log line, and no ".part" left) when nothing could
    // be written, the content or the path is empty included.
    void WriteFileToDisk(const std::string& path, const std::vector<std::uint8_t>& bytes, WriteCallback callback);
    void WriteFileToDisk(const std::string& path, const std::string& text, WriteCallback callback);
    // The fetcher's answer for the entry in progress.
    void HandleDownload(std::shared_ptr<engine::Texture2D> picture);

    // The cache file name of an address (its SHA-256, lower-case hex, ".png").
    static std::string CacheFileName(const std::string& url);
    // The folder of the cache files.
    static std::string CacheFolderPath();

    // --- content files
    // The integer member "version" of a JSON text; 0 when it has none, is not an integer or the text is no
    // JSON object.
    static int GetJsonVersion(const std::string& jsonText);
    // The same of a file; -1 when the file cannot be read.
    static int GetJsonVersionOfFile(const std::string& path);
    // Keeps `json` as the data-folder file `jsonName` (a plain file name: anything else is refused and logged)
    // and calls back with it read as a T. With verifyVersion the file is rewritten only when the versions
    // differ; without, an existing file is used as it is. A text that does not read as a T is logged and
    // not called back.
    template <class T>
    void ReadAndWriteJson(const std::string& json, const std::string& jsonName, bool verifyVersion,
                          std::function<void(const T&)> callback);
    // With autoFetch: the internet check, then the game's JSON named jsonName from the backend (see
    // GetGameJson). Without: `json` as given; an empty one logs an error.
    template <class T>
    void GetJsonData(const std::string& jsonName, std::function<void(const T&)> callback, bool verifyVersion,
                     bool autoFetch, const std::string& json);
    // The older setup call that serves game JSON by game and JSON name (the settings record's game name):
    // calls back with the text when the request succeeded, else not; without the setup service it only warns.
    void GetGameJson(const std::string& jsonName, std::function<void(const std::string&)> JsonCallback);
    // The screen-flow and home-screen content files: the stored file when its preference is set, else the
    // built-in resource copied to the file first. Both take this road whatever the internet check says
    // (the online form is not settled), after the check has run.
    void LoadScreensData(std::function<void(const ScreenObj&)> callback);
    void LoadHomeScreensData(std::function<void(const HomeScreenObj&)> callback);
    void ReturnScreenObj(const std::string& fileName, std::function<void(const ScreenObj&)> callback);
    void ReturnScreenObj(const std::string& fileName, std::function<void(const HomeScreenObj&)> callback);
    void LoadScreensDataOnBoardingPageSpecific(std::function<void(const PageData&)> callback, const std::string& file);
    // Fetches an http(s) address and maps its text to PageData; a failure is logged and not called back.
    engine::Sequence WaitToDownload(std::string url, std::function<void(const PageData&)> callback);

    static void ResetStatics() { instance = engine::Ref<TovanaDownloadHandler>(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct IndexEntry {
        int version = 0;
        std::uint64_t size = 0;
        std::string sha256;
        std::uint64_t used = 0;
    };
    void StartNext();
    PictureCallback AnswerFor(engine::Ref<TovanaImageCache> fetcher);
    void FinishEntry(std::shared_ptr<engine::Texture2D> picture);
    bool CacheFileIsCurrent(const DownloadManager& entry);
    void Remember(const DownloadManager& entry, const std::vector<std::uint8_t>& bytes);
    void Forget(const std::string& key);
    void Evict(const std::string& keep);
    std::vector<std::pair<std::string, IndexEntry>> ReadIndex(std::uint64_t& clock) const;
    void WriteIndex(const std::vector<std::pair<std::string, IndexEntry>>& entries, std::uint64_t clock) const;
    engine::Sequence WriteSequence(std::string path, std::vector<std::uint8_t> bytes, WriteCallback callback);
    template <class T>
    static bool MapJson(const std::string& json, const std::function<void(const T&)>& callback);
    void LoadContentFile(const std::string& fileName, const std::string& prefKey, bool markPreference,
                         std::function<void(const std::string& path)> read);
};

template <class T>
bool TovanaDownloadHandler::MapJson(const std::string& json, const std::function<void(const T&)>& callback) {
    T record;
    try {
        record = RecordJson::ReadMapped<T>(json);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("TovanaDownloadHandler: the document does not read: ") + e.what());
        return false;
    }
    if (callback) callback(record);
    return true;
}

template <class T>
void TovanaDownloadHandler::ReadAndWriteJson(const std::string& json, const std::string& jsonName,
                                             bool verifyVersion, std::function<void(const T&)> callback) {
    auto path = engine::Files::DataPath(jsonName);
    if (!path || jsonName.find('/') != std::string::npos) {
        engine::Debug::LogError("TovanaDownloadHandler: refused file name \"" + jsonName + "\"");
        return;
    }
    const bool exists = engine::Files::ReadFile(*path).has_value();
    int newVersion = -1, storedVersion = -1;
    if (verifyVersion) {
        newVersion = GetJsonVersion(json);
        storedVersion = exists ? GetJsonVersionOfFile(*path) : -1;
    }
    if (newVersion != storedVersion || !exists) {
        const std::string where = *path;
        WriteFileToDisk(where, json, [json, where, callback](bool written) {
            if (!written) return;
            engine::Debug::Log("Writing of file done at = " + where);
            MapJson<T>(json, callback);
        });
        return;
    }
    if (auto stored = engine::Files::ReadFile(*path)) MapJson<T>(*stored, callback);
}

template <class T>
void TovanaDownloadHandler::GetJsonData(const std::string& jsonName, std::function<void(const T&)> callback,
                                        bool verifyVersion, bool autoFetch, const std::string& json) {
    if (autoFetch) {
        engine::Ref<TovanaDownloadHandler> self(this);
        IsInternetAvailable([self, jsonName, callback, verifyVersion](bool online) {
            TovanaDownloadHandler* h = self.Get();
            if (!online || !h) return;
            h->GetGameJson(jsonName, [self, jsonName, callback, verifyVersion](const std::string& served) {
                if (TovanaDownloadHandler* handler = self.Get())
                    handler->ReadAndWriteJson<T>(served, jsonName, verifyVersion, callback);
            });
        });
        return;
    }
    if (json.empty()) {
        engine::Debug::LogError("Since autofetch is set to false. Please pass a valid json");
        return;
    }
    ReadAndWriteJson<T>(json, jsonName, verifyVersion, std::move(callback));
}
