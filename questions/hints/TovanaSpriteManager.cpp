/*
 * Cuts a question text into plain and tag pieces, replaces picture tokens one by one with inline
 * sprite tags, and joins the pieces again at the end. FormatQuestionText drives this in a fixed
 * order of steps, since several tokens contain one another or need the letter before them. The
 * state is static: the sprite asset list and the category counts are built on first need and kept,
 * while the drawn pictures are remembered between texts until ResetForNextQuestion. Downloaded
 * sheets are attached to the same asset list that the tags are looked up in.
 */
#include "questions/hints/TovanaSpriteManager.h"


#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/JsonRecord.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <charconv>

using engine::Debug;

namespace {

// Question text as plain pieces and inserted tags; only plain pieces are searched.
struct Piece {
    std::string text;
    bool tag = false;
};
using Pieces = std::vector<Piece>;

// Index of a piece and the offset of the match in its text; stale once the pieces are spliced.
struct Hit {
    size_t piece = 0;
    size_t at = 0;
};

// Scans from the first piece, so the hit is the leftmost one. Pieces are searched separately: text
// on the two sides of a removed token never joins into a new match.
std::optional<Hit> FindPlain(const Pieces& pieces, const std::string& token) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].tag) continue;
        size_t at = pieces[i].text.find(token);
        if (at != std::string::npos) return Hit{i, at};
    }
    return std::nullopt;
}

// Replaces [from, to) of plain piece `i` by `tags` (each its own tag piece).
void Splice(Pieces& pieces, size_t i, size_t from, size_t to, const std::vector<std::string>& tags) {
    const std::string text = pieces[i].text;
    Pieces replacement;
    // Empty ends are not stored. For "2+TEN=" with from 2 and to 5 the result is plain "2+", the
    // tags, plain "=". With no tags the range simply disappears.
    if (from > 0) replacement.push_back({text.substr(0, from), false});
    for (const auto& t : tags) replacement.push_back({t, true});
    if (to < text.size()) replacement.push_back({text.substr(to), false});
    pieces.erase(pieces.begin() + long(i));
    // The replacement takes the old index, which keeps the reading order. References and hits into
    // `pieces` taken before this are no longer valid.
    pieces.insert(pieces.begin() + long(i), replacement.begin(), replacement.end());
}

std::string Join(const Pieces& pieces) {
    std::string out;
    for (const auto& p : pieces) out += p.text;
    return out;
}

// Accepts only a string that is a whole decimal int: "12" and "-3" parse, while "", "+5", "4.0", "
// 7" and values beyond int give nullopt.
std::optional<int> Integer(const std::string& s) {
    int v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Points into the question's own map, so nothing is copied; null means the name is absent, which
// differs from an empty value.
const std::string* Variable(const Question& q, const std::string& name) {
    auto it = q.varVals.find(name);
    return it == q.varVals.end() ? nullptr : &it->second;
}

// Strips the trailing marks by which a category entry selects its kind of picture: "cakeMedium+"
// gives "cakeMedium".
std::string Unmarked(std::string name) {
    while (!name.empty() && (name.back() == '+' || name.back() == '*')) name.pop_back();
    return name;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The multiplier rule over the pieces: every plain `oldvalue` gives copies of `tag`.
void ReplaceWithMultiplier(Pieces& pieces, const std::string& oldvalue, const std::string& tag, const Question& q) {
    // Ends because each pass turns one plain occurrence into tag pieces or removes it, and neither
    // can match again.
    while (std::optional<Hit> hit = FindPlain(pieces, oldvalue)) {
        const std::string& text = pieces[hit->piece].text;
        size_t from = hit->at;
        int copies = 1;
        if (from > 0) {
            const char letter = text[from - 1];
            if (letter == 'X' || letter == 'Y' || letter == 'Z' || letter == 'W')
                if (const std::string* value = Variable(q, std::string(1, letter))) {
                    // The letter is consumed as soon as its variable exists. With X = "3" the
                    // token gives three tags, with "0" or "-2" none, and with a value that is no
                    // integer a single one. A letter without a variable stays in the text.
                    from -= 1;
                    if (std::optional<int> m = Integer(*value))
                        copies = std::min(*m, TovanaSpriteManager::kMaxCopies);
                }
        }
        // Negative counts must become 0 before the cast, or size_t would turn them into a huge
        // size.
        std::vector<std::string> tags(size_t(copies > 0 ? copies : 0), tag);
        Splice(pieces, hit->piece, from, hit->at + oldvalue.size(), tags);
    }
}

// No multiplier here: a letter before the token stays as text. The tag usually contains the
// token's own name, so the loop ends only because tags are not searched.
void ReplaceFixed(Pieces& pieces, const std::string& token, const std::string& tag) {
    while (std::optional<Hit> hit = FindPlain(pieces, token))
        Splice(pieces, hit->piece, hit->at, hit->at + token.size(), {tag});
}

// An entry is either a bare name or an object with "name" and an optional "rect". Whatever throws
// here is caught in Assets(), where it ends the loading.
TovanaSpriteAsset::Glyph GlyphOf(const OrderedJson& entry) {
    TovanaSpriteAsset::Glyph g;
    if (entry.is_string()) {
        g.name = entry.get<std::string>();
        return g;
    }
    g.name = entry.at("name").get<std::string>();
    if (const auto rect = entry.find("rect"); rect != entry.end()) {
        if (!rect->is_array() || rect->size() != 4) throw std::runtime_error("\"rect\" of " + g.name + " is not [x, y, w, h]");
        g.x = (*rect)[0].get<int>(), g.y = (*rect)[1].get<int>();
        g.width = (*rect)[2].get<int>(), g.height = (*rect)[3].get<int>();
    }
    return g;
}

const std::vector<std::shared_ptr<TovanaSpriteAsset>>& Assets() {
    // Loaded once: the list is set even when the resource is missing or malformed, so there is no
    // second attempt until ResetStatics.
    if (!TovanaSpriteManager::_spriteAssets) {
        std::vector<std::shared_ptr<TovanaSpriteAsset>> loaded;
        if (std::optional<std::string> text = engine::Resources::LoadText("Sprite Assets/Tovana/SpriteAssets")) {
            try {
                for (const auto& a : json_detail::ParseText(*text)) {
                    auto asset = std::make_shared<TovanaSpriteAsset>();
                    asset->name = a.at("name").get<std::string>();
                    for (const auto& s : a.at("sprites")) asset->sprites.push_back(GlyphOf(s));
                    // Added only after all its sprites were read. If a later asset is malformed,
                    // the ones before it are kept and the broken one is left out.
                    loaded.push_back(std::move(asset));
                }
            } catch (const std::exception& e) {
                Debug::LogError(std::string("Sprite assets: ") + e.what());
            }
        }
        TovanaSpriteManager::_spriteAssets = std::move(loaded);
    }
    return *TovanaSpriteManager::_spriteAssets;
}

}  // namespace

// These names are prefixes of sprite names. A category not listed here gets no count, and
// GetSpritePictureName then answers BLANKsmall for it unless the standard picture is asked for.
const std::vector<std::string>& TovanaSpriteManager::Categories() {
    static const std::vector<std::string> names = {
        "icecreamMedium",      "triangleMedium",          "squareMedium",           "circleMedium",
        "hexagonMedium",       "rectangleMedium",         "pentagonMedium",         "rhombusMedium",
        "heptagonMedium",      "octagonMedium",           "ovalMedium",             "quadrilateralMedium",
        "fruitMedium",         "cakeMedium",              "candyMedium",            "handLarge",
        "diceLarge",           "bagLarge",                "basketOne",              "basketTwo",
        "basketThree",         "lineSmall",               "heartMedium",            "triangleRightAngledMedium",
        "triangleIsoscelesMedium", "triangleAngularMedium", "symmetryMedium",       "nonSymmetryMedium",
        "circleOneMedium",     "cicrleTwoMedium",         "circleThreeMedium",      "circleFourMedium",
        "circleFiveMedium",    "circleSixMedium",         "circleSevenMedium",      "circleEightMedium"};
    return names;
}

// Adds the path prefix itself, so callers pass the bare asset name as it stands in the list.
std::string TovanaSpriteManager::Tag(const std::string& asset, const std::string& sprite) {
    return "<sprite=\"" + SPRITE_ASSET_PATH + asset + "\" name=\"" + sprite + "\">";
}

void TovanaSpriteManager::DownloadedSpritesheetAssetbundle(const std::vector<LoadedPackageAsset>& request) {
    for (const auto& asset : request) {
        Debug::Log("Sprite image downloaded: " + asset.name);
        if (!asset.texture) continue;
        bool connected = false;
        for (const auto& spriteAsset : Assets())
            if (spriteAsset->name == asset.name) {
                spriteAsset->spriteSheet = asset.texture;
                spriteAsset->material.shader = "TextMeshPro/Sprite";
                spriteAsset->material.textures["_MainTex"] = asset.texture;
                // Registered last, when sheet and material are already set. The loop goes on after
                // a match, so assets sharing the name all receive the texture.
                engine::Assets::Add(spriteAsset);
                connected = true;
            }
        if (!connected) Debug::Log("Sprite sheet without a sprite asset: " + asset.name);
    }
}

void TovanaSpriteManager::DownloadedSpritesheetAssetbundle(const engine::AssetBundleRequest& request) {
    // An error is only logged; textures the request still holds are connected below.
    if (!request.GetError().empty()) Debug::LogWarning("Sprite sheets not loaded: " + request.GetError());
    std::vector<LoadedPackageAsset> loaded;
    for (const auto& texture : request.GetTextures()) loaded.push_back({texture->name, texture});
    DownloadedSpritesheetAssetbundle(loaded);
}

// The first asset in list order that has the sprite wins; an unknown sprite falls back to the
// default asset, so a tag can be built for any name.
std::string TovanaSpriteManager::GetSpriteAssetName(const std::string& spriteName) {
    for (const auto& asset : Assets())
        if (asset->Find(spriteName)) return asset->name;
    return DEFAULT_SPRITE_ASSET;
}

std::string TovanaSpriteManager::GetSpritePictureName(const std::string& category, int categoryNumber,
                                                      bool useStandard, bool useUnique) {
    // Comes before the count check, so the standard picture needs no counts, is not recorded as
    // used, and wins over `useUnique`.
    if (useStandard) return category + "1";
    // The counts exist only after the first FormatQuestionText; until then the result is the blank
    // sprite.
    if (!_categoryCount || !_categoryCount->count(category)) return EMPTY_SMALL_SPRITE;
    const int count = _categoryCount->at(category);
    const std::string key = category + std::to_string(categoryNumber);
    // The same category and number give the same picture again until the next reset, so a repeated
    // token looks alike throughout a question. Unique pictures skip this and draw anew.
    if (!useUnique) {
        auto it = _usedSprites.find(key);
        if (it != _usedSprites.end()) return it->second;
    }
    // Unique draws are remembered per category and number, the others per category alone, so two
    // numbers of one category avoid each other's pictures.
    auto& used = useUnique ? _usedSpritesUnique[key] : _usedCategories[category];
    // Unique draws start at 2, leaving out picture 1, the standard one. With a count of 5 there
    // are 4 unique choices and 5 ordinary ones.
    const int available = useUnique ? count - 1 : count;
    int n = 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        n = useUnique ? engine::Random::Range(2, count) : engine::Random::Range(1, count);
        const bool taken = std::find(used.begin(), used.end(), n) != used.end();
        // Redraws only while an unused picture is left. Once all are used a repeat is accepted,
        // and after kMaxDraws attempts the last draw stands even if taken.
        if (!(int(used.size()) < available && taken)) break;
    }
    const std::string picture = category + std::to_string(n);
    used.push_back(n);
    if (!useUnique) _usedSprites[key] = picture;
    return picture;
}

std::string TovanaSpriteManager::ReplaceString(const std::string& text, const std::string& oldvalue,
                                               const std::string& newvalue, const Question& question) {
    Pieces pieces{{text, false}};
    ReplaceWithMultiplier(pieces, oldvalue, newvalue, question);
    return Join(pieces);
}

void TovanaSpriteManager::ResetForNextQuestion(bool newQuestion, const Question& question) {
    _usedSpritesUnique.clear();
    // Only the presence of "sameCategories" counts, not its value. With it, and without
    // `newQuestion`, ordinary pictures carry over to the next text; unique ones are forgotten
    // either way.
    if (newQuestion || !Variable(question, "sameCategories")) {
        _usedSprites.clear();
        _usedCategories.clear();
    }
}

std::string TovanaSpriteManager::FormatQuestionText(const std::string& text, const std::vector<std::string>* categories,
                                                    const Question& question) {
    // Counted once over all assets by name prefix: "cakeMedium1" to "cakeMedium4" give 4. Pictures
    // are later drawn by number up to this count.
    if (!_categoryCount) {
        std::map<std::string, int> counts;
        for (const auto& c : Categories()) {
            int n = 0;
            for (const auto& asset : Assets())
                for (const auto& s : asset->sprites)
                    if (s.name.rfind(c, 0) == 0) ++n;
            counts[c] = n;
        }
        _categoryCount = std::move(counts);
    }
    auto tagOf = [](const std::string& sprite) { return Tag(GetSpriteAssetName(sprite), sprite); };
    const std::string blank = Tag(DEFAULT_SPRITE_ASSET, EMPTY_SMALL_SPRITE);
    Pieces pieces{{text, false}};

    // Packages: a bundle of k pictures as one sprite.
    while (std::optional<Hit> hit = FindPlain(pieces, "PACKAGE")) {
        const std::string& t = pieces[hit->piece].text;
        const size_t p = hit->at;
        // "PACKAGE" has 7 letters, so p + 7 is the character after it, which selects the category.
        const bool hasDigit = p + 7 < t.size() && IsDigit(t[p + 7]);
        int k = 0;
        std::string tag = blank;
        if (hasDigit && p > 0) {
            const char before = t[p - 1];
            const std::string* variable = Variable(question, std::string(1, before));
            if (variable && Integer(*variable)) {
                k = *Integer(*variable);
            } else if (IsDigit(before)) {
                // The count may be written as one or two digits: "3PACKAGE1" asks for 3,
                // "12PACKAGE0" for 12.
                k = before - '0';
                if (p > 1 && IsDigit(t[p - 2])) k = (t[p - 2] - '0') * 10 + k;
            }
            const size_t i = size_t(t[p + 7] - '0');
            if (categories && i < categories->size()) {
                // The count becomes part of the sprite name: k = 3 with "cakeMedium" looks up
                // "cakeMedium3". An index beyond the list, or a null list, leaves the blank tag,
                // and the token is still replaced so that the loop ends.
                const std::string sprite = Unmarked((*categories)[i]) + std::to_string(k);
                tag = Tag(GetSpriteAssetName(sprite), sprite);
            }
        }
        const size_t from = k > 9 && p > 1 ? p - 2 : (p > 0 ? p - 1 : p);
        // Stays within the text when "PACKAGE" is its very end.
        const size_t to = std::min(t.size(), p + 8);
        Splice(pieces, hit->piece, from, to, {tag});
    }

    // Pictures, repeated by a multiplier letter.
    while (std::optional<Hit> hit = FindPlain(pieces, "PICTURE")) {
        const std::string& t = pieces[hit->piece].text;
        const size_t p = hit->at;
        const bool hasChar = p + 7 < t.size();
        std::string tag = blank;
        if (hasChar && IsDigit(t[p + 7])) {
            const int i = t[p + 7] - '0';
            if (categories && i < int(categories->size())) {
                const std::string& entry = (*categories)[size_t(i)];
                // The last character of the entry decides: '+' takes the standard picture, '*' a
                // fresh one for each token, anything else the remembered one.
                const bool standard = !entry.empty() && entry.back() == '+';
                const bool unique = !entry.empty() && entry.back() == '*';
                const std::string picture = GetSpritePictureName(Unmarked(entry), i, standard, unique);
                tag = Tag(GetSpriteAssetName(picture), picture);
            } else {
                Debug::LogError(std::string("category: ") + (categories ? "True" : "False"));
            }
        }
        const std::string token = t.substr(p, hasChar ? 8 : 7);
        // One token at a time: the multiplier rule on this occurrence only.
        Pieces one{{t.substr(0, p + token.size()), false}};
        // `one` ends right after this token, so an equal token further on waits for its own pass
        // and, for a '*' entry, its own draw. Copies made by one multiplier share a single tag:
        // "XPICTURE0" with X = 3 shows the same picture three times.
        ReplaceWithMultiplier(one, token, tag, question);
        // Copied before the erase below, which destroys the piece that `t` refers to.
        const std::string rest = t.substr(p + token.size());
        Pieces replacement = one;
        if (!rest.empty()) replacement.push_back({rest, false});
        pieces.erase(pieces.begin() + long(hit->piece));
        pieces.insert(pieces.begin() + long(hit->piece), replacement.begin(), replacement.end());
    }

    for (const std::string* token : {&EMPTY_SMALL_SPRITE, &EMPTY_MEDIUM_SPRITE, &CROSSOUT_SMALL_SPRITE,
                                     &CROSSOUT_MEDIUM_SPRITE})
        ReplaceFixed(pieces, *token, tagOf(*token));
    // The text says "moneyTEN" while the sprite is called "TEN". With X = 3, "XmoneyTEN" gives
    // three of them.
    for (const char* money : {"THOUSAND", "HUNDRED", "TEN", "ONE", "DECIMAL"})
        ReplaceWithMultiplier(pieces, std::string("money") + money, tagOf(money), question);
    for (const char* token :
         {"graphBlank", "graphMid", "graphOne", "graphTwo", "graphThree", "iconArea", "iconPerimeter", "iconEat",
          "iconNumber", "iconCorner", "iconParallel", "iconAlike", "iconPattern", "iconSymmetry", "iconAnimal",
          "iconShape", "iconRightAngle", "iconAcuteAngle", "iconObtuseAngle", "iconTap", "iconMost", "iconRounding",
          "iconLeast", "iconNotEqual"})
        ReplaceFixed(pieces, token, tagOf(token));
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    // Without a facade the grade counts as 10, which selects the plain "<" and ">" below.
    const int grade = facade ? facade->GetCurrentPlayerGrade() : 10;
    if (grade < 3) {
        ReplaceFixed(pieces, CROC_LESS_SPRITE, tagOf(CROC_LESS_SPRITE));
        ReplaceFixed(pieces, CROC_HIGHER_SPRITE, tagOf(CROC_HIGHER_SPRITE));
    } else {
        for (auto& piece : pieces) {
            if (piece.tag) continue;
            // Replaced in place, since the sign stays ordinary text. The loop ends because the
            // sign does not contain the token.
            for (size_t at; (at = piece.text.find(CROC_LESS_SPRITE)) != std::string::npos;)
                piece.text.replace(at, CROC_LESS_SPRITE.size(), "<");
            for (size_t at; (at = piece.text.find(CROC_HIGHER_SPRITE)) != std::string::npos;)
                piece.text.replace(at, CROC_HIGHER_SPRITE.size(), ">");
        }
    }
    ReplaceFixed(pieces, TRUE_SPRITE, tagOf(TRUE_SPRITE));
    ReplaceFixed(pieces, FALSE_SPRITE, tagOf(FALSE_SPRITE));
    // Both hands must go before the clock: "analogClock" is the start of "analogClockHandBig" and
    // would otherwise match there, leaving "HandBig" in the text.
    ReplaceFixed(pieces, BIG_CLOCKHAND_SPRITE, tagOf(BIG_CLOCKHAND_SPRITE));
    ReplaceFixed(pieces, SMALL_CLOCKHAND_SPRITE, tagOf(SMALL_CLOCKHAND_SPRITE));
    ReplaceFixed(pieces, ANALOG_CLOCK_SPRITE, tagOf(ANALOG_CLOCK_SPRITE));
    // Runs last because the steps above read these letters as multipliers: an early "3moneyTEN"
    // would show a 3 and one sprite instead of three sprites.
    for (char letter : {'X', 'Y', 'Z', 'W'}) {
        const std::string* value = Variable(question, std::string(1, letter));
        if (!value) continue;
        for (auto& piece : pieces) {
            // Tags must be left alone: the default asset name "EMPTYsmall" contains a Y, which a
            // variable Y would overwrite.
            if (piece.tag) continue;
            std::string out;
            // Builds a new string, so a value holding its own letter is not expanded again. A
            // later letter in it is: X = "Y" and Y = "4" turn X into 4.
            for (char c : piece.text) out += c == letter ? *value : std::string(1, c);
            piece.text = std::move(out);
        }
    }
    return Join(pieces);
}

void TovanaSpriteManager::ResetStatics() {
    // Dropped together with the counts, which are derived from it. The next use reads the resource
    // again into new asset objects, which receive their sheets only through another
    // DownloadedSpritesheetAssetbundle call.
    _spriteAssets.reset();
    _categoryCount.reset();
    _usedSpritesUnique.clear();
    _usedSprites.clear();
    _usedCategories.clear();
}
