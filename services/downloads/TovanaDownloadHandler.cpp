/*
 * Loads pictures one at a time through a checked disk cache, and content files from storage or
 * from the built-in resources. LoadImage only queues; Update starts the next entry when curState
 * is done, and StartNext moves it into dm, the single entry in progress. The fetcher's answer
 * reaches HandleDownload, which stores a network picture before FinishEntry hands it out and frees
 * the slot. The cache index lives in one preference that is read and rewritten whole, and its
 * clock counts uses, not time. File writes go through WriteSequence and answer by callback.
 */
#include "services/downloads/TovanaDownloadHandler.h"

#include "services/audio/TovanaAudioManager.h"

#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/requests/SetupInterface.h"
#include "platform_client/transport/TovanaError.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/crypto/Sha256.h"
#include "engine/net/ImageCodec.h"
#include "engine/net/NetService.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

std::string Lower(std::string s) {
    // The cast keeps bytes above 127 from reaching tolower as negative values, which it does not
    // allow.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string LastSegment(const std::string& url) {
    const size_t slash = url.find_last_of('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

// Lower-cased so that digests compare equal as text, whatever case the digest function returns.
std::string Sha256Of(const std::vector<std::uint8_t>& bytes) {
    return Lower(engine::crypto::Sha256::HexDigest(std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                                    bytes.size())));
}

// Writes `bytes` as "<path>.part" and renames it to `path`; on any failure the ".part" is removed and the
// reason comes back.
std::optional<std::string> WriteThroughPart(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    const std::filesystem::path target(path);
    // An error here is not looked at; if the folder is still missing, open fails next and supplies
    // the reason.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string part = path + ".part";
    // O_TRUNC clears what an interrupted write may have left under the same name; 0600 lets only
    // the owner read and write.
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    size_t off = 0;
    std::optional<std::string> failure;
    while (off < bytes.size()) {
        // write may take fewer bytes than offered, so the offset moves by what was taken. A result
        // of 0 counts as a failure, or the loop might never end.
        const ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
        if (n <= 0) {
            failure = n < 0 ? std::strerror(errno) : "nothing written";
            break;
        }
        off += size_t(n);
    }
    // The content is flushed before the rename, so that the final name does not come to stand for
    // data not yet stored. EINVAL is let pass: it means the file does not support syncing.
    if (!failure && ::fsync(fd) != 0 && errno != EINVAL) failure = std::strerror(errno);
    // The file is closed after a failure too, but the first reason is the one kept.
    if (::close(fd) != 0 && !failure) failure = std::strerror(errno);
    // The rename swaps the file in one step, so a reader finds the old content or the complete new
    // one, never half of it.
    if (!failure && ::rename(part.c_str(), path.c_str()) != 0) failure = std::strerror(errno);
    if (failure) ::unlink(part.c_str());
    return failure;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void TovanaDownloadHandler::Awake() {
    if (!instance) instance = engine::Ref<TovanaDownloadHandler>(this);
}

void TovanaDownloadHandler::Start() {
    if (ITovanaSetupController* controller = ITovanaSetupController::Instance())
        if (auto settings = controller->GetTovanaSettings()) gameId = settings->TovanaGameName;
}

void TovanaDownloadHandler::Update() {
    // At most one entry starts per frame, and none while another is in progress; this is what
    // keeps dm the only active entry.
    if (!downloadQueue.empty() && curState == TovanaDownloadState::kDone) StartNext();
}

// ---------------------------------------------------------------- the picture queue

std::string TovanaDownloadHandler::CacheFileName(const std::string& url) {
    // Hashing gives each address a legal name of fixed length: 64 hex digits and ".png" make 68
    // characters. The version is not part of it, so a newer picture replaces the older file.
    return Lower(engine::crypto::Sha256::HexDigest(url)) + ".png";
}

std::string TovanaDownloadHandler::CacheFolderPath() {
    return engine::Application::GetPersistentDataPath() + "/" + kCacheFolder;
}

// Fetches nothing yet. Each entry gets its own fetcher on a new object below the root, which
// FinishEntry disposes of once the entry ends.
void TovanaDownloadHandler::LoadImage(const std::string& url, int version, PictureCallback callback) {
    DownloadManager entry;
    entry.key = CacheFileName(url);
    entry.path = CacheFolderPath() + "/" + entry.key;
    entry.url = entry.sourceUrl = url;
    entry.version = version;
    entry.texture2D = std::move(callback);
    engine::Transform* root = GetTransform()->GetRoot();
    engine::GameObject* holder = engine::GameObject::Create("Imagecache", root);
    TovanaImageCache* fetcher = holder->AddComponent<TovanaImageCache>();
    fetcher->handler = engine::Ref<TovanaDownloadHandler>(this);
    entry.imageCache = engine::Ref<TovanaImageCache>(fetcher);
    downloadQueue.push_back(std::move(entry));
}

void TovanaDownloadHandler::StartNext() {
    // Set before anything can answer, because FinishEntry may already run inside this method and
    // must have the last word on the state.
    curState = TovanaDownloadState::kStarted;
    dm = std::move(downloadQueue.front());
    downloadQueue.pop_front();
    imageCacheList.push_back(dm->imageCache);
    if (CacheFileIsCurrent(*dm)) {
        // From here on `url` is the local path; sourceUrl keeps the web address for messages and
        // for a second try over the network.
        dm->url = dm->path;
        dm->fromCache = true;
    }
    TovanaImageCache* fetcher = dm->imageCache.Get();
    // The fetcher can be gone if its object was destroyed while the entry waited; the caller then
    // gets null.
    if (!fetcher) {
        FinishEntry(nullptr);
        return;
    }
    if (dm->fromCache) fetcher->LoadCachedFile(dm->url, AnswerFor(dm->imageCache));
    else fetcher->LoadImage(dm->url, AnswerFor(dm->imageCache));
}

// Ties the answer to one fetcher. If the entry has ended and dm is empty or holds another one, a
// late answer is dropped and cannot finish the wrong entry. The handler is held by Ref, so an
// answer after its end does nothing.
TovanaDownloadHandler::PictureCallback TovanaDownloadHandler::AnswerFor(engine::Ref<TovanaImageCache> fetcher) {
    engine::Ref<TovanaDownloadHandler> self(this);
    return [self, fetcher](std::shared_ptr<engine::Texture2D> picture) {
        TovanaDownloadHandler* h = self.Get();
        if (h && h->dm && h->dm->imageCache == fetcher) h->HandleDownload(std::move(picture));
    };
}

void TovanaDownloadHandler::HandleDownload(std::shared_ptr<engine::Texture2D> picture) {
    if (!dm) return;
    if (!picture && dm->fromCache) {
        // The cache file does not decode: forget it and take the picture from the network instead.
        Debug::LogWarning("TovanaDownloadHandler: the cached picture of " + dm->sourceUrl + " is damaged; fetching it again");
        Forget(dm->key);
        // Clearing the flag limits this to one retry: a second null skips this block and ends the
        // entry.
        dm->fromCache = false;
        dm->url = dm->sourceUrl;
        if (TovanaImageCache* fetcher = dm->imageCache.Get()) {
            fetcher->LoadImage(dm->url, AnswerFor(dm->imageCache));
            return;
        }
    }
    if (!picture) {
        Debug::LogWarning("TovanaDownloadHandler: no picture for " + dm->sourceUrl);
        FinishEntry(nullptr);
        return;
    }
    // The name joins file and size, such as "cat.png 64x32".
    picture->name = LastSegment(dm->sourceUrl) + " " + std::to_string(picture->width) + "x" +
                    std::to_string(picture->height);
    if (dm->fromCache) {
        FinishEntry(std::move(picture));
        return;
    }
    std::vector<std::uint8_t> png;
    try {
        // An exception leaves `png` empty, so it takes the same path as an encoder that returns
        // nothing.
        png = engine::net::ImageCodec::EncodePng(*picture);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in writing ") + e.what());
    }
    if (png.empty()) {
        Debug::LogError("TovanaDownloadHandler: the picture of " + dm->sourceUrl + " cannot be stored");
        FinishEntry(nullptr);
        return;
    }
    engine::Ref<TovanaDownloadHandler> self(this);
    const std::string key = dm->key;
    WriteFileToDisk(dm->path, png, [self, key, png, picture](bool written) {
        TovanaDownloadHandler* h = self.Get();
        // The write ends at least a frame later. By then DisposeAllCache may have ended the entry,
        // so the result counts only while an entry with this key is in progress.
        if (!h || !h->dm || h->dm->key != key) return;
        if (!written) {
            // Drops the index entry and any older file under this key together, so neither is left
            // without the other.
            h->Forget(key);
            h->FinishEntry(nullptr);
            return;
        }
        // The index is updated only after the file is in place, so an entry describes bytes that
        // were written.
        h->Remember(*h->dm, png);
        h->FinishEntry(picture);
    });
}

void TovanaDownloadHandler::FinishEntry(std::shared_ptr<engine::Texture2D> picture) {
    // Needs dm to be set. The entry is moved out and the state set to done before the callback
    // runs, so the callback may queue another picture or dispose of the cache without meeting the
    // finished entry.
    DownloadManager entry = std::move(*dm);
    dm.reset();
    if (TovanaImageCache* fetcher = entry.imageCache.Get()) fetcher->Dispose();
    std::erase(imageCacheList, entry.imageCache);
    curState = TovanaDownloadState::kDone;
    if (entry.texture2D) entry.texture2D(std::move(picture));
}

void TovanaDownloadHandler::DisposeAllCache() {
    // Ends the running work only: stored files and the index stay, and entries still in
    // downloadQueue go on with a later Update. The callback of the entry in progress receives
    // null.
    for (auto& fetcher : imageCacheList)
        if (TovanaImageCache* f = fetcher.Get()) f->Dispose();
    imageCacheList.clear();
    if (dm) FinishEntry(nullptr);  // the entry in progress ends unanswered, like any other failure
    curState = TovanaDownloadState::kDone;
}

// ---------------------------------------------------------------- the cache index

std::vector<std::pair<std::string, TovanaDownloadHandler::IndexEntry>> TovanaDownloadHandler::ReadIndex(
    std::uint64_t& clock) const {
    std::vector<std::pair<std::string, IndexEntry>> entries;
    clock = 0;
    // Parsing without exceptions turns damaged text into a value that is no object, so a broken
    // index reads as an empty one and pictures are simply fetched again.
    const nlohmann::json index = nlohmann::json::parse(PlayerPrefs::GetString(kCacheIndexKey, "{}"), nullptr, false);
    if (!index.is_object()) return entries;
    if (auto c = index.find("clock"); c != index.end() && c->is_number_unsigned()) clock = c->get<std::uint64_t>();
    auto files = index.find("files");
    if (files == index.end() || !files->is_object()) return entries;
    for (auto it = files->begin(); it != files->end(); ++it) {
        const nlohmann::json& e = it.value();
        if (!e.is_object()) continue;
        IndexEntry entry;
        try {
            entry.version = e.at("version").get<int>();
            entry.size = e.at("size").get<std::uint64_t>();
            entry.sha256 = e.at("sha256").get<std::string>();
            entry.used = e.at("used").get<std::uint64_t>();
        } catch (const nlohmann::json::exception&) {
            // An entry with a missing or mistyped field is skipped and disappears from the
            // preference at the next WriteIndex.
            continue;
        }
        entries.emplace_back(it.key(), entry);
    }
    return entries;
}

void TovanaDownloadHandler::WriteIndex(const std::vector<std::pair<std::string, IndexEntry>>& entries,
                                       std::uint64_t clock) const {
    // Replaces the whole stored index, so `entries` must come from a fresh ReadIndex; whatever is
    // left out is forgotten.
    nlohmann::json files = nlohmann::json::object();
    for (const auto& [key, e] : entries)
        files[key] = {{"version", e.version}, {"size", e.size}, {"sha256", e.sha256}, {"used", e.used}};
    PlayerPrefs::SetString(kCacheIndexKey, nlohmann::json{{"clock", clock}, {"files", files}}.dump());
}

bool TovanaDownloadHandler::CacheFileIsCurrent(const DownloadManager& entry) {
    std::uint64_t clock = 0;
    auto entries = ReadIndex(clock);
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == entry.key; });
    if (it == entries.end()) return false;
    auto bytes = engine::Files::ReadFile(entry.path);
    if (!bytes) {
        Forget(entry.key);  // the file is gone: fetch it again
        return false;
    }
    // Another version, higher or lower, means a new fetch. The old file and entry stay for now;
    // Remember replaces the entry once the new picture is written.
    if (it->second.version != entry.version) return false;
    const std::vector<std::uint8_t> data(bytes->begin(), bytes->end());
    // Size is compared first, so the digest is computed only when the sizes agree.
    if (data.size() != it->second.size || Sha256Of(data) != it->second.sha256) {
        Debug::LogWarning("TovanaDownloadHandler: the cached picture of " + entry.sourceUrl +
                          " fails its check; fetching it again");
        Forget(entry.key);
        return false;
    }
    // Marks the picture as the most recently used: with the clock at 7, both the entry and the
    // stored clock become 8. Evict sorts by this number.
    it->second.used = ++clock;
    WriteIndex(entries, clock);
    return true;
}

void TovanaDownloadHandler::Remember(const DownloadManager& entry, const std::vector<std::uint8_t>& bytes) {
    std::uint64_t clock = 0;
    auto entries = ReadIndex(clock);
    // Removing the old entry first keeps one entry per key, so Evict does not count its size
    // twice.
    std::erase_if(entries, [&](const auto& e) { return e.first == entry.key; });
    entries.emplace_back(entry.key, IndexEntry{entry.version, bytes.size(), Sha256Of(bytes), ++clock});
    WriteIndex(entries, clock);
    // Comes after WriteIndex because Evict reads the index from the preference again. The new key
    // is passed so that the picture just stored is spared.
    Evict(entry.key);
}

void TovanaDownloadHandler::Forget(const std::string& key) {
    std::uint64_t clock = 0;
    auto entries = ReadIndex(clock);
    std::erase_if(entries, [&](const auto& e) { return e.first == key; });
    // The entry goes before the file. A file that is already missing is no problem, since the
    // error lands in `ec` and is not looked at.
    WriteIndex(entries, clock);
    std::error_code ec;
    std::filesystem::remove(CacheFolderPath() + "/" + key, ec);
}

void TovanaDownloadHandler::Evict(const std::string& keep) {
    std::uint64_t clock = 0;
    auto entries = ReadIndex(clock);
    std::uint64_t total = 0;
    for (const auto& e : entries) total += e.second.size;
    // Least recently used first. With maxCacheBytes at 100 and sizes 40, 50 and 30 in order of
    // use, the total is 120; removing the 40 leaves 80 and the loop ends.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
    bool changed = false;
    for (auto it = entries.begin(); total > maxCacheBytes && it != entries.end();) {
        // The kept picture stays even if it alone is larger than the limit; the loop then ends at
        // the end of the list.
        if (it->first == keep) {
            ++it;
            continue;
        }
        std::error_code ec;
        std::filesystem::remove(CacheFolderPath() + "/" + it->first, ec);
        total -= it->second.size;
        it = entries.erase(it);
        changed = true;
    }
    if (changed) WriteIndex(entries, clock);
}

// ---------------------------------------------------------------- internet check and file writing

void TovanaDownloadHandler::IsInternetAvailable(const std::function<void(bool)>& callback) {
    // Asks only for the platform's reachability state and sends no request, so true means a
    // network is there, not that a server answers.
    if (engine::Application::GetInternetReachability() != engine::NetworkReachability::NotReachable) {
        Debug::Log("Tovanadownloadhandler:: IsInternetAvailable:: ");
        if (callback) callback(true);
        return;
    }
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("generalError");
    TovanaError::ThrowTovanaError("Please check your internet connection.", "No internet connection found",
                                  "TovanaDownloadHandler.IsInternetAvailable", false);
    // The working screen is unfrozen and hidden before the callback hears false, so the user is
    // not left behind it.
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) {
        overlay->SetFreezeScreen(false);
        overlay->ToggleWorkingScreen(false);
    }
    if (callback) callback(false);
}

void TovanaDownloadHandler::WriteFileToDisk(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                            WriteCallback callback) {
    StartCoroutine(WriteSequence(path, bytes, std::move(callback)));
}

void TovanaDownloadHandler::WriteFileToDisk(const std::string& path, const std::string& text, WriteCallback callback) {
    WriteFileToDisk(path, std::vector<std::uint8_t>(text.begin(), text.end()), std::move(callback));
}

// Path and bytes are copies that live in the sequence, so the caller may drop its own at once. The
// callback runs after the NextFrame wait and not in the frame of the write.
engine::Sequence TovanaDownloadHandler::WriteSequence(std::string path, std::vector<std::uint8_t> bytes,
                                                      WriteCallback callback) {
    std::optional<std::string> failure;
    // Empty content is a failure, not an empty file: an empty text answers false and leaves an
    // existing file untouched.
    if (path.empty() || bytes.empty()) {
        failure = "nothing to write";
    } else {
        try {
            failure = WriteThroughPart(path, bytes);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception= ") + e.what());
            failure = e.what();
        }
    }
    co_await engine::NextFrame{};
    if (failure) {
        Debug::LogError("TovanaDownloadHandler: cannot write " + path + ": " + *failure);
        if (callback) callback(false);
        co_return;
    }
    std::error_code ec;
    engine::WaitUntil there{[path] {
        std::error_code e;
        return std::filesystem::exists(path, e);
    }};
    // After a successful rename the file is normally there, and the wait is skipped.
    if (!std::filesystem::exists(path, ec)) co_await there;
    if (callback) callback(true);
}

// ---------------------------------------------------------------- content files

int TovanaDownloadHandler::GetJsonVersion(const std::string& jsonText) {
    // Anything without a usable version gives 0: broken text, no "version", a text such as "3", a
    // fraction such as 2.5, or a number outside the int range such as 3000000000.
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (!doc.is_object()) return 0;
    auto it = doc.find("version");
    if (it == doc.end() || !it->is_number_integer()) return 0;
    const auto v = it->get<long long>();
    return v < INT32_MIN || v > INT32_MAX ? 0 : static_cast<int>(v);
}

int TovanaDownloadHandler::GetJsonVersionOfFile(const std::string& path) {
    auto text = engine::Files::ReadFile(path);
    // -1 stands for a file that cannot be read, while a readable one without a usable version
    // gives 0.
    return text ? GetJsonVersion(*text) : -1;
}

void TovanaDownloadHandler::GetGameJson(const std::string& jsonName,
                                        std::function<void(const std::string&)> JsonCallback) {
    SetupInterface* setup = SetupInterface::GetInstance();
    if (!setup) {
        // Without the setup service the callback is not called, so a caller must not wait on it.
        Debug::LogWarning("TovanaDownloadHandler: GetGameJson(" + jsonName + ") without the setup service");
        return;
    }
    // The settings are asked at each call and win over gameId, which may have been stored earlier
    // or be empty.
    std::string game = gameId;
    if (ITovanaSetupController* controller = ITovanaSetupController::Instance())
        if (auto settings = controller->GetTovanaSettings()) game = settings->TovanaGameName;
    setup->GetGameJson(game, jsonName, std::move(JsonCallback));
}

// `prefKey` is both the preference that marks the file as present and the name of the built-in
// resource. `read` runs only when a file is in place; a missing resource or a failed write logs an
// error and leaves it uncalled.
void TovanaDownloadHandler::LoadContentFile(const std::string& fileName, const std::string& prefKey,
                                            bool markPreference, std::function<void(const std::string&)> read) {
    const std::string path = engine::Application::GetPersistentDataPath() + "/" + fileName;
    engine::Ref<TovanaDownloadHandler> self(this);
    // The answer is ignored: online or offline the same steps follow, and the check serves for its
    // message to the user.
    IsInternetAvailable([self, path, prefKey, markPreference, read](bool) {
        TovanaDownloadHandler* h = self.Get();
        if (!h) return;
        // Both must hold. The key may be set before a write that then fails, so the file itself is
        // tried as well.
        if (PlayerPrefs::HasKey(prefKey) && engine::Files::ReadFile(path)) {
            read(path);
            return;
        }
        if (markPreference) PlayerPrefs::SetInt(prefKey, 1);
        auto resource = engine::Resources::LoadText(prefKey);
        if (!resource) {
            Debug::LogError("TovanaDownloadHandler: no built-in " + prefKey);
            return;
        }
        h->WriteFileToDisk(path, *resource, [path, read](bool written) {
            if (written) read(path);
        });
    });
}

void TovanaDownloadHandler::LoadScreensData(std::function<void(const ScreenObj&)> callback) {
    // Fills the name in when Start ran before the settings were there.
    if (gameId.empty())
        if (ITovanaSetupController* controller = ITovanaSetupController::Instance())
            if (auto settings = controller->GetTovanaSettings()) gameId = settings->TovanaGameName;
    engine::Ref<TovanaDownloadHandler> self(this);
    // False leaves the preference to other code; until it is set, each call writes the built-in
    // text over the file. The home-screen variant passes true and so keeps its file from the
    // second call on.
    LoadContentFile(USERFLOWJSON + ".json", USERFLOWJSON, false, [self, callback](const std::string& path) {
        if (TovanaDownloadHandler* h = self.Get()) h->ReturnScreenObj(path, callback);
    });
}

void TovanaDownloadHandler::LoadHomeScreensData(std::function<void(const HomeScreenObj&)> callback) {
    engine::Ref<TovanaDownloadHandler> self(this);
    LoadContentFile(HOMESCREENJSON + ".json", HOMESCREENJSON, true, [self, callback](const std::string& path) {
        if (TovanaDownloadHandler* h = self.Get()) h->ReturnScreenObj(path, callback);
    });
}

// Despite its name, `fileName` is the full path from LoadContentFile. The two overloads differ
// only in the record they map to, chosen by the callback's type; an unreadable file leaves the
// callback uncalled.
void TovanaDownloadHandler::ReturnScreenObj(const std::string& fileName, std::function<void(const ScreenObj&)> callback) {
    if (auto text = engine::Files::ReadFile(fileName)) MapJson<ScreenObj>(*text, callback);
    else Debug::LogWarning("TovanaDownloadHandler: cannot read " + fileName);
}

void TovanaDownloadHandler::ReturnScreenObj(const std::string& fileName,
                                            std::function<void(const HomeScreenObj&)> callback) {
    if (auto text = engine::Files::ReadFile(fileName)) MapJson<HomeScreenObj>(*text, callback);
    else Debug::LogWarning("TovanaDownloadHandler: cannot read " + fileName);
}

void TovanaDownloadHandler::LoadScreensDataOnBoardingPageSpecific(std::function<void(const PageData&)> callback,
                                                                   const std::string& file) {
    // `file` is the JSON text itself and not a path; it goes to the mapping as it is.
    MapJson<PageData>(file, callback);
}

engine::Sequence TovanaDownloadHandler::WaitToDownload(std::string url, std::function<void(const PageData&)> callback) {
    const std::string scheme = Lower(url.substr(0, 8));
    if (scheme.rfind("http://", 0) != 0 && scheme.rfind("https://", 0) != 0) {
        // A refused address or a failed request only logs; the callback is not told, unlike with
        // the picture queue, which answers null.
        Debug::LogWarning("TovanaDownloadHandler: only web addresses are fetched: " + url);
        co_return;
    }
    auto request = engine::net::Request::Get(url);
    request->Send();
    engine::WaitUntil done = engine::net::WaitForRequest(request);
    co_await done;
    if (request->GetResult() != engine::net::RequestResult::Success) {
        Debug::LogWarning("TovanaDownloadHandler: " + url + ": " + request->GetError());
        co_return;
    }
    const std::string text = request->GetText();
    Debug::Log("Page specific= " + text);
    MapJson<PageData>(text, callback);
}
