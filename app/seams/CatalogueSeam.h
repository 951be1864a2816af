#pragma once
#include <string>
#include <vector>

class TovanaDLLManager;

// The facade's catalogue lookups (recommendations, video page, progression, splash and voice-over
// package) that the home screens read, answered from the facade's cached records until the facade offers
// them itself. Each answers its empty value when nothing is cached; none throws.
class CatalogueSeam {
public:
    // --- recommendations: the current record is this game; entries are looked up by Id, first match.
    static std::string CurrentGameLink(const TovanaDLLManager& f);       // the current record's IconURL
    static int GameRecommendationVersion(const TovanaDLLManager& f);     // the current record's Version
    static std::string CurrentGameId(const TovanaDLLManager& f);         // the current record's GameId
    static std::vector<int> GameRecommendationIDs(const TovanaDLLManager& f);
    static std::string GameRecommendationGameUrl(const TovanaDLLManager& f, int id);
    static std::string GameRecommendationName(const TovanaDLLManager& f, int id);      // GameId
    static std::string GameRecommendationGameName(const TovanaDLLManager& f, int id);  // GameName
    static std::string GameRecommendationDescription(const TovanaDLLManager& f, int id);
    static std::string GameRecommendationIconUrl(const TovanaDLLManager& f, int id);

    // --- video page, looked up by Id (first match) or by first-chunk address.
    static std::vector<int> VideosDetailIDs(const TovanaDLLManager& f);
    static std::string VideoThumbnailUrl(const TovanaDLLManager& f, int id);
    static std::string VideoTitle(const TovanaDLLManager& f, int id);
    static std::string VideoDescription(const TovanaDLLManager& f, int id);
    static std::string VideoUrl(const TovanaDLLManager& f, int id);
    static int NoOfChunksInVideo(const TovanaDLLManager& f, int id);
    static int VideoLength(const TovanaDLLManager& f, int id);
    // The entry after the one whose address is `url`; the first when none matches; after the last, the
    // entry at position 1 (the first when the page has one entry).
    static std::string NextVideoTitle(const TovanaDLLManager& f, const std::string& url);
    static std::string NextVideoURL(const TovanaDLLManager& f, const std::string& url);
    static int NoOfChunksInNextVideo(const TovanaDLLManager& f, const std::string& url);

    // --- subtopic progression.
    static bool isSubtopicAvailable(const TovanaDLLManager& f, const std::string& subtopicId);
    static std::string FirstProgSubtopic(const TovanaDLLManager& f);
    static std::string FirstMathSubtopic(const TovanaDLLManager& f);

    // --- splash video and voice-over package files.
    static bool CheckSplashVideoAvailable(const TovanaDLLManager& f);
    static std::string AssetbundleURL(const TovanaDLLManager& f);
    // The package file of the cached record: the voice-over folder, or its older place under the data
    // folder when the file is there; "" without a record or with a name that would leave the folder.
    static std::string GetSoundAssetPersistandPath(const TovanaDLLManager& f);
    static bool CheckSoundAssetsAvailable(const TovanaDLLManager& f);
};
