#pragma once

#include "platform_client/entities/LegacyRecords.h"

#include "engine/core/Assets.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AssetBundleRequest;
}

// One text sprite asset: the sprites an inline sprite tag may name in it, and its sheet once a package brings it.
using TovanaSpriteAsset = engine::TextSpriteAsset;

// One asset of a finished package load, by name; only textures are connected.
struct LoadedPackageAsset {
    std::string name;
    std::shared_ptr<engine::Texture2D> texture;
};

// Turns the picture tokens of an older question text into inline sprite tags
// (<sprite="Tovana/ASSET" name="SPRITE">): counted pictures, packages, money, graphs, clocks and icons. Tags
// once inserted are never searched again; a count asked for more than kMaxCopies copies makes kMaxCopies.
class TovanaSpriteManager {
public:
    static inline const std::string SPRITE_ASSET_PATH = "Tovana/";
    static inline const std::string DEFAULT_SPRITE_ASSET = "EMPTYsmall";
    static inline const std::string EMPTY_SMALL_SPRITE = "BLANKsmall";
    static inline const std::string EMPTY_MEDIUM_SPRITE = "BLANKmedium";
    static inline const std::string CROSSOUT_SMALL_SPRITE = "CROSSOUTsmall";
    static inline const std::string CROSSOUT_MEDIUM_SPRITE = "CROSSOUTmedium";
    static inline const std::string THOUSAND_SPRITE = "THOUSAND";
    static inline const std::string HUNDRED_SPRITE = "HUNDRED";
    static inline const std::string TEN_SPRITE = "TEN";
    static inline const std::string ONE_SPRITE = "ONE";
    static inline const std::string DECIMAL_SPRITE = "DECIMAL";
    static inline const std::string TRUE_SPRITE = "TRUE";
    static inline const std::string FALSE_SPRITE = "FALSE";
    static inline const std::string CROC_LESS_SPRITE = "CROCless";
    static inline const std::string CROC_HIGHER_SPRITE = "CROChigher";
    static inline const std::string ANALOG_CLOCK_SPRITE = "analogClock";
    static inline const std::string BIG_CLOCKHAND_SPRITE = "analogClockHandBig";
    static inline const std::string SMALL_CLOCKHAND_SPRITE = "analogClockHandSmall";
    static inline const std::string GRAPH_EMPTY = "graphBlank";
    static inline const std::string GRAPH_EMPTY_MID = "graphMid";
    static inline const std::string GRAPH_ONE = "graphOne";
    static inline const std::string GRAPH_TWO = "graphTwo";
    static inline const std::string GRAPH_THREE = "graphThree";
    static constexpr int kMaxCopies = 100;
    static constexpr int kMaxDraws = 25;
    // The picture categories counted at the first format, in order ("cicrleTwoMedium" is spelt so).
    static const std::vector<std::string>& Categories();

    // Every sprite asset of "Sprite Assets/Tovana/", loaded on first need and kept. The resource
    // "Sprite Assets/Tovana/SpriteAssets" lists them: [{"name", "sprites": [{"name", "rect": [x, y, w, h]}]}],
    // rectangles in pixels from the sheet's top-left corner; a sprite given by its name alone has none.
    static inline std::optional<std::vector<std::shared_ptr<TovanaSpriteAsset>>> _spriteAssets;
    static inline std::optional<std::map<std::string, int>> _categoryCount;
    static inline std::map<std::string, std::vector<int>> _usedSpritesUnique;
    static inline std::map<std::string, std::string> _usedSprites;
    static inline std::map<std::string, std::vector<int>> _usedCategories;

    // Connects each loaded texture to the sprite asset of its name, whose pictures texts then show from it;
    // others are skipped.
    static void DownloadedSpritesheetAssetbundle(const std::vector<LoadedPackageAsset>& request);
    static void DownloadedSpritesheetAssetbundle(const engine::AssetBundleRequest& request);
    static std::string FormatQuestionText(const std::string& text, const std::vector<std::string>* categories,
                                          const Question& question);
    static void ResetForNextQuestion(bool newQuestion, const Question& question);
    static std::string GetSpriteAssetName(const std::string& spriteName);
    static std::string GetSpritePictureName(const std::string& category, int categoryNumber, bool useStandard,
                                            bool useUnique);
    static std::string GetSpritePackageName(const std::string& category, int count) {
        return category + std::to_string(count);
    }
    // Every `oldvalue` becomes `newvalue`, repeated by a multiplier letter before it (X, Y, Z, W naming a
    // question variable). Plain text only: a result tag is not searched again.
    static std::string ReplaceString(const std::string& text, const std::string& oldvalue, const std::string& newvalue,
                                     const Question& question);
    static std::string Tag(const std::string& asset, const std::string& sprite);

    static void ResetStatics();
};
