/*
 * Answers questions about the games, videos, progression and asset bundle that a TovanaDLLManager
 * holds, without changing it. Callers take the ids from one of the list methods and pass them back
 * for single fields; the next-video methods go by the current video's address instead. Data that
 * is absent or an id that is unknown gives an empty string, 0, false or an empty list, so a caller
 * cannot tell the two cases apart. The splash and sound methods also look at the disk, so their
 * answers can change between calls.
 */
#include "app/seams/CatalogueSeam.h"

#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/TovanaMediaDownload.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"

#include <filesystem>
#include <system_error>

namespace {

// Linear search in which the first entry with the id wins. The pointer leads into the manager's
// own list and must not be kept beyond a change to it, which is why the public methods return
// copies of the fields.
const Recommendation* RecommendationOf(const TovanaDLLManager& f, int id) {
    if (!f.gameRecommendation) return nullptr;
    for (const Recommendation& r : f.gameRecommendation->recommendation)
        if (r.Id == id) return &r;
    return nullptr;
}

// Works as RecommendationOf does, on the video list, with the same limit on how long the pointer
// holds.
const Video* VideoOf(const TovanaDLLManager& f, int id) {
    if (!f.videoContentDTO) return nullptr;
    for (const Video& v : f.videoContentDTO->video)
        if (v.Id == id) return &v;
    return nullptr;
}

// With videos A, B and C, A gives B and C gives A. An address not in the list also gives A, and a
// list of one video gives that video again. Null only when there are no videos.
const Video* NextVideo(const TovanaDLLManager& f, const std::string& url) {
    if (!f.videoContentDTO || f.videoContentDTO->video.empty()) return nullptr;
    const auto& list = f.videoContentDTO->video;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].VideoURL != url) continue;
        if (i + 1 < list.size()) return &list[i + 1];
        break;  // after the last video the list starts over, as the icons do
    }
    return &list[0];
}

// Turns a failure to name the player into an empty subject, so that the sound path lookup goes on
// without throwing from here.
std::string PlayerSubject(const TovanaDLLManager& f) {
    try {
        return f.GetCurrentPlayerSubject();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

// The link returned is the icon address of the current game, not its game address.
std::string CatalogueSeam::CurrentGameLink(const TovanaDLLManager& f) {
    return f.gameRecommendation ? f.gameRecommendation->current.IconURL : std::string();
}
// 0 stands for no recommendation and cannot be told from a stored version of 0.
int CatalogueSeam::GameRecommendationVersion(const TovanaDLLManager& f) {
    return f.gameRecommendation ? f.gameRecommendation->current.Version : 0;
}
std::string CatalogueSeam::CurrentGameId(const TovanaDLLManager& f) {
    return f.gameRecommendation ? f.gameRecommendation->current.GameId : std::string();
}
// Keeps the list's order and any duplicates; a lookup by a duplicated id reaches only its first
// entry.
std::vector<int> CatalogueSeam::GameRecommendationIDs(const TovanaDLLManager& f) {
    std::vector<int> ids;
    if (f.gameRecommendation)
        for (const Recommendation& r : f.gameRecommendation->recommendation) ids.push_back(r.Id);
    return ids;
}
std::string CatalogueSeam::GameRecommendationGameUrl(const TovanaDLLManager& f, int id) {
    const Recommendation* r = RecommendationOf(f, id);
    return r ? r->GameURL : std::string();
}
// Returns the GameId field; the readable name comes from GameRecommendationGameName.
std::string CatalogueSeam::GameRecommendationName(const TovanaDLLManager& f, int id) {
    const Recommendation* r = RecommendationOf(f, id);
    return r ? r->GameId : std::string();
}
std::string CatalogueSeam::GameRecommendationGameName(const TovanaDLLManager& f, int id) {
    const Recommendation* r = RecommendationOf(f, id);
    return r ? r->GameName : std::string();
}
std::string CatalogueSeam::GameRecommendationDescription(const TovanaDLLManager& f, int id) {
    const Recommendation* r = RecommendationOf(f, id);
    return r ? r->Description : std::string();
}
std::string CatalogueSeam::GameRecommendationIconUrl(const TovanaDLLManager& f, int id) {
    const Recommendation* r = RecommendationOf(f, id);
    return r ? r->IconURL : std::string();
}

// Same order as the list NextVideo steps through, so the entry after an id here is normally the
// video that follows it.
std::vector<int> CatalogueSeam::VideosDetailIDs(const TovanaDLLManager& f) {
    std::vector<int> ids;
    if (f.videoContentDTO)
        for (const Video& v : f.videoContentDTO->video) ids.push_back(v.Id);
    return ids;
}
std::string CatalogueSeam::VideoThumbnailUrl(const TovanaDLLManager& f, int id) {
    const Video* v = VideoOf(f, id);
    return v ? v->VideoThumbnailURL : std::string();
}
std::string CatalogueSeam::VideoTitle(const TovanaDLLManager& f, int id) {
    const Video* v = VideoOf(f, id);
    return v ? v->VideoTitle : std::string();
}
std::string CatalogueSeam::VideoDescription(const TovanaDLLManager& f, int id) {
    const Video* v = VideoOf(f, id);
    return v ? v->Description : std::string();
}
std::string CatalogueSeam::VideoUrl(const TovanaDLLManager& f, int id) {
    const Video* v = VideoOf(f, id);
    return v ? v->VideoURL : std::string();
}
// 0 for an unknown id, which VideoPlayerController treats as a video without chunks and refuses.
int CatalogueSeam::NoOfChunksInVideo(const TovanaDLLManager& f, int id) {
    const Video* v = VideoOf(f, id);
    return v ? v->NoOfVideoChunks : 0;
}
int CatalogueSeam::VideoLength(const TovanaDLLManager& f, int id) {
    const Video* v = VideoOf(f, id);
    return v ? v->VideoLength : 0;
}
// This and the next two methods each repeat the lookup, so title, address and chunk count belong
// together only if they are asked with the same url and the list has not changed in between.
std::string CatalogueSeam::NextVideoTitle(const TovanaDLLManager& f, const std::string& url) {
    const Video* v = NextVideo(f, url);
    return v ? v->VideoTitle : std::string();
}
std::string CatalogueSeam::NextVideoURL(const TovanaDLLManager& f, const std::string& url) {
    const Video* v = NextVideo(f, url);
    return v ? v->VideoURL : std::string();
}
int CatalogueSeam::NoOfChunksInNextVideo(const TovanaDLLManager& f, const std::string& url) {
    const Video* v = NextVideo(f, url);
    return v ? v->NoOfVideoChunks : 0;
}

// Exact, case-sensitive match on the subtopic id.
bool CatalogueSeam::isSubtopicAvailable(const TovanaDLLManager& f, const std::string& subtopicId) {
    if (!f.progressionList) return false;
    for (const auto& item : f.progressionList->questionprogressionlist)
        if (item.subtopic_id == subtopicId) return true;
    return false;
}
std::string CatalogueSeam::FirstProgSubtopic(const TovanaDLLManager& f) {
    // The empty check must come before front(), which is undefined on an empty list.
    if (!f.progressionList || f.progressionList->questionprogressionlist.empty()) return {};
    return f.progressionList->questionprogressionlist.front().subtopic_id;
}
// Gives the same id as FirstProgSubtopic, because both read the one progression list.
std::string CatalogueSeam::FirstMathSubtopic(const TovanaDLLManager& f) { return FirstProgSubtopic(f); }

bool CatalogueSeam::CheckSplashVideoAvailable(const TovanaDLLManager& f) {
    try {
        std::error_code ec;
        // The error code makes a failed disk query count as not available; the catch covers
        // exceptions thrown while the path is being obtained.
        return std::filesystem::exists(f.SplashVideoLocalStoragePath(), ec);
    } catch (const std::exception&) {
        return false;
    }
}

std::string CatalogueSeam::AssetbundleURL(const TovanaDLLManager& f) {
    return f.assetBundleObject ? f.assetBundleObject->FileURL : std::string();
}

// Yields where the package is or would be: the result need not exist on disk. A file of the same
// name directly in the persistent data folder takes precedence over the computed path. Empty when
// there is no bundle or no path can be formed for it.
std::string CatalogueSeam::GetSoundAssetPersistandPath(const TovanaDLLManager& f) {
    if (!f.assetBundleObject) return {};
    auto path = TovanaMediaDownload::SoundPackagePath(*f.assetBundleObject, PlayerSubject(f));
    if (!path) return {};
    const std::string name = std::filesystem::path(*path).filename().string();
    auto older = engine::Files::SafeJoin(engine::Application::GetPersistentDataPath(), name);
    std::error_code ec;
    // SafeJoin may yield no path, so older is tested before it is dereferenced; a disk error
    // counts as not found and falls through to the computed path.
    if (older && std::filesystem::exists(*older, ec)) return *older;
    return *path;
}

// Checks the very path GetSoundAssetPersistandPath returns, so a file in either location counts.
bool CatalogueSeam::CheckSoundAssetsAvailable(const TovanaDLLManager& f) {
    const std::string path = GetSoundAssetPersistandPath(f);
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}
