#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// What a loaded package is read for.
enum class TovanaAssetBundleType { AUDIO_CLIP = 0, TEXTURE = 1 };

// One downloadable package.
struct AssetBundleDTO {
    int Id = 0;
    std::string FileURL;
    std::string Orientation;
    std::string EventType;
    std::string OSType;
    int Version = 0;
    std::string Language;
    int Grade = 0;
    std::string Subject;
    TOVANA_RECORD(AssetBundleDTO, Id, FileURL, Orientation, EventType, OSType, Version, Language, Grade, Subject)
};

struct Page {
    std::string prevUrl;
    std::string nextUrl;
    int totalCount = 0;
    TOVANA_RECORD(Page, prevUrl, nextUrl, totalCount)
};

struct Video {
    int Id = 0;
    std::string VideoURL;
    std::string VideoThumbnailURL;
    std::string VideoTitle;
    int NoOfVideoChunks = 0;
    int VideoLength = 0;
    std::string Description;
    TOVANA_RECORD(Video, Id, VideoURL, VideoThumbnailURL, VideoTitle, NoOfVideoChunks, VideoLength, Description)
};

struct VideoContentDTO {
    Page page;
    std::vector<Video> video;  // in display order
    TOVANA_RECORD(VideoContentDTO, page, video)
};

struct Recommendation {
    int Id = 0;
    std::string GameId;
    std::string GameURL;
    std::string IconURL;
    int Priority = 0;
    int Version = 0;  // cache version of the icon picture
    std::string Description;
    std::string GameName;
    TOVANA_RECORD(Recommendation, Id, GameId, GameURL, IconURL, Priority, Version, Description, GameName)
};

struct GameRecommendation {
    Recommendation current;                     // this game
    std::vector<Recommendation> recommendation; // the recommended games in display order
    TOVANA_RECORD(GameRecommendation, current, recommendation)
};
