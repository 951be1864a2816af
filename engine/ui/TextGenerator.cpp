/*
 * Lays out text with fixed proportions instead of font data, giving characters, lines, quads and
 * pictures. Text is split into code points, Classify gives each a kind, Break picks the line
 * starts, and Populate places the kept lines around the pivot. Glyph i stands for code point i at
 * each step, and that shared index ties masks, pictures and vertices to the same character. The
 * preferred-size queries repeat the classifying and breaking but leave stored results alone.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Picture marks only the first code point of a picture tag; the rest of that tag is Tag.
enum class GlyphKind { Normal, Space, Newline, Tag, Picture };

struct Glyph {
    GlyphKind kind = GlyphKind::Normal;
};

struct Classified {
    std::vector<Glyph> glyphs;
    std::vector<UIPictureInfo> pictures;
};

bool IsRichTagName(std::string_view name) {
    return name == "b" || name == "i" || name == "size" || name == "color" || name == "material";
}

bool IsArtName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

// `body` is what lies between "<" and ">": "sprite" and then name=... and, once at most, color=..., in any order.
bool ParsePicture(std::string_view body, UIPictureInfo& out) {
    constexpr std::string_view head = "sprite ";
    if (body.substr(0, head.size()) != head) return false;
    body.remove_prefix(head.size());
    bool named = false, coloured = false;
    while (!body.empty()) {
        if (body.front() == ' ') {
            body.remove_prefix(1);
            continue;
        }
        std::size_t end = std::min(body.find(' '), body.size());
        std::string_view attr = body.substr(0, end);
        body.remove_prefix(end);
        std::size_t eq = attr.find('=');
        if (eq == std::string_view::npos) return false;
        std::string_view key = attr.substr(0, eq), value = attr.substr(eq + 1);
        // A repeated name or colour ends in the else branch and rejects the tag. By then out may
        // be partly filled, so a caller may use it only after true.
        if (key == "name" && !named && IsArtName(value)) {
            out.name = std::string(value);
            named = true;
        } else if (key == "color" && !coloured && TextGenerator::ParseColour(value, out.color)) {
            coloured = true;
        } else {
            return false;
        }
    }
    return named;
}

// With rich text on, "<b>Hi</b>" becomes three Tag, two Normal and four Tag glyphs. A "<" that
// opens no accepted tag keeps its code points as they were, and the scan resumes at the next one.
Classified Classify(std::string_view text, bool richText) {
    std::vector<std::string_view> cps = TextGenerator::SplitCodePoints(text);
    Classified out;
    std::vector<Glyph>& glyphs = out.glyphs;
    glyphs.resize(cps.size());
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == "\n") glyphs[i].kind = GlyphKind::Newline;
        else if (cps[i] == " " || cps[i] == "\t") glyphs[i].kind = GlyphKind::Space;
    }
    if (!richText) return out;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] != "<") continue;
        std::size_t j = i + 1;
        bool closing = j < cps.size() && cps[j] == "/";
        if (closing) ++j;
        std::string name;
        while (j < cps.size() && cps[j].size() == 1 && std::isalpha(static_cast<unsigned char>(cps[j][0]))) {
            name += cps[j][0];
            ++j;
        }
        bool picture = !closing && name == "sprite";
        if (!picture && !IsRichTagName(name)) continue;
        while (j < cps.size() && cps[j] != ">" && cps[j] != "\n" && cps[j] != "<") ++j;
        // The scan also stops at a newline or another "<", so an unclosed tag cannot swallow later
        // text: in "<b <i>" the first "<" stays text and "<i>" is still recognised.
        if (j >= cps.size() || cps[j] != ">") continue;
        if (picture) {
            std::string body;
            for (std::size_t k = i + 1; k < j; ++k) body.append(cps[k]);
            UIPictureInfo info;
            if (!ParsePicture(body, info)) continue;
            info.charIdx = static_cast<int>(i);
            info.length = static_cast<int>(j - i + 1);
            out.pictures.push_back(std::move(info));
        }
        // This also overwrites the Space kind of blanks inside the tag; otherwise Break could wrap
        // in the middle of it.
        for (std::size_t k = i; k <= j; ++k) glyphs[k].kind = GlyphKind::Tag;
        if (picture) glyphs[i].kind = GlyphKind::Picture;
        i = j;
    }
    return out;
}

struct Layout {
    std::vector<std::size_t> lineStarts;  // first glyph of each line
    float advance = 0.0f;                 // glyph advance in pixels
    float lineHeight = 0.0f;
    float lineStep = 0.0f;
};

// A picture is a square as wide as the line is high.
float AdvanceOf(const Glyph& g, const Layout& l) {
    if (g.kind == GlyphKind::Picture) return l.lineHeight;
    return (g.kind == GlyphKind::Normal || g.kind == GlyphKind::Space) ? l.advance : 0.0f;
}

bool IsInk(const Glyph& g) { return g.kind == GlyphKind::Normal || g.kind == GlyphKind::Picture; }

// Fills lines greedily; a word is a run of ink and tags, measured whole before it is placed. With
// pixelSize 20 the advance is 10, so at width 50 "ab cde" stands at 30 after the space, the next
// word would reach 60, and a new line starts at index 3.
Layout Break(const std::vector<Glyph>& glyphs, float pixelSize, float lineSpacing, bool wrap, float width) {
    Layout l;
    l.advance = pixelSize * 0.5f;
    l.lineHeight = pixelSize;
    l.lineStep = pixelSize * lineSpacing;
    // Even empty text has one line, and GetPreferredHeight relies on the count never being zero.
    l.lineStarts.push_back(0);
    float lw = 0.0f;
    std::size_t i = 0;
    const float eps = 1e-3f;
    while (i < glyphs.size()) {
        const Glyph& g = glyphs[i];
        if (g.kind == GlyphKind::Newline) {
            // The newline stays on the line it ends, and text ending in one gets an empty last
            // line.
            l.lineStarts.push_back(i + 1);
            lw = 0.0f;
            ++i;
            continue;
        }
        if (g.kind == GlyphKind::Space) {
            lw += l.advance;  // spaces hang past the edge
            ++i;
            continue;
        }
        std::size_t end = i;
        float ww = 0.0f;
        while (end < glyphs.size() && (IsInk(glyphs[end]) || glyphs[end].kind == GlyphKind::Tag)) {
            ww += AdvanceOf(glyphs[end], l);
            ++end;
        }
        if (wrap && lw > 0.0f && lw + ww > width + eps) {
            l.lineStarts.push_back(i);
            lw = 0.0f;
        }
        if (wrap && ww > width + eps) {
            // A word wider than the line breaks between characters.
            for (std::size_t k = i; k < end; ++k) {
                float a = AdvanceOf(glyphs[k], l);
                // A zero-width tag never starts a line here, and a break needs something with
                // width already on the line, so a width of 0 adds no empty lines. At width 50 and
                // advance 10, "abcdefg" breaks before "f".
                if (lw > 0.0f && a > 0.0f && lw + a > width + eps) {
                    l.lineStarts.push_back(k);
                    lw = 0.0f;
                }
                lw += a;
            }
        } else {
            lw += ww;
        }
        i = end;
    }
    return l;
}

// Width of line `li` without its trailing blanks.
float LineWidth(const std::vector<Glyph>& glyphs, const Layout& l, std::size_t li) {
    std::size_t b = l.lineStarts[li];
    std::size_t e = li + 1 < l.lineStarts.size() ? l.lineStarts[li + 1] : glyphs.size();
    float w = 0.0f, visibleEnd = 0.0f;
    for (std::size_t k = b; k < e; ++k) {
        w += AdvanceOf(glyphs[k], l);
        if (IsInk(glyphs[k])) visibleEnd = w;
    }
    return visibleEnd;
}

// Counts the leading lines whose bottom edge lies within the height. With line height 20, step 30
// and height 55, the bottoms at 20, 50 and 80 give 2; a height below one line gives 0.
int FittingLines(const Layout& l, float height) {
    int n = static_cast<int>(l.lineStarts.size());
    int k = 0;
    while (k < n && static_cast<float>(k) * l.lineStep + l.lineHeight <= height + 1e-3f) ++k;
    return k;
}

float WidestLine(const std::vector<Glyph>& glyphs, const Layout& l) {
    float w = 0.0f;
    for (std::size_t li = 0; li < l.lineStarts.size(); ++li) w = std::max(w, LineWidth(glyphs, l, li));
    return w;
}

}  // namespace

std::vector<bool> TextGenerator::RichTextTagMask(std::string_view text, bool richText) {
    std::vector<Glyph> glyphs = Classify(text, richText).glyphs;
    std::vector<bool> out(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        out[i] = glyphs[i].kind == GlyphKind::Tag || glyphs[i].kind == GlyphKind::Picture;
    return out;
}

std::vector<UIPictureInfo> TextGenerator::PictureTags(std::string_view text, bool richText) {
    return Classify(text, richText).pictures;
}

bool TextGenerator::ParseColour(std::string_view v, Color& out) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Digits are checked first because std::stoi throws when it finds no number and silently
        // stops at a stray letter after one.
        for (char c : hex)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        // Reads two hex digits as one channel: "#E53935" gives 229/255, 57/255 and 53/255, with
        // alpha 1.
        auto at = [&](std::size_t i) {
            return static_cast<float>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)) / 255.0f;
        };
        out = {at(0), at(2), at(4), hex.size() == 8 ? at(6) : 1.0f};
        return true;
    }
    static const std::pair<std::string_view, Color> names[] = {
        {"black", {0, 0, 0, 1}},         {"blue", {0, 0, 1, 1}},          {"green", {0, 0.5f, 0, 1}},
        {"red", {1, 0, 0, 1}},           {"white", {1, 1, 1, 1}},         {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},          {"aqua", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},  {"brown", {0.65f, 0.16f, 0.16f, 1}}, {"lime", {0, 1, 0, 1}},
        {"navy", {0, 0, 0.5f, 1}},       {"teal", {0, 0.5f, 0.5f, 1}},    {"silver", {0.75f, 0.75f, 0.75f, 1}},
        {"maroon", {0.5f, 0, 0, 1}},     {"olive", {0.5f, 0.5f, 0, 1}},
    };
    for (const auto& [n, c] : names)
        if (v == n) return out = c, true;
    return false;
}

// The views point into text, which must outlive them. Joined together they give back the input
// byte for byte, because each step advances by exactly the piece it stored.
std::vector<std::string_view> TextGenerator::SplitCodePoints(std::string_view text) {
    std::vector<std::string_view> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = 1;
        if (c >= 0xF0 && c < 0xF8) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        if (c >= 0xF8 || i + len > text.size()) len = 1;
        for (std::size_t k = 1; k < len; ++k) {
            // In the bytes E2 82 41 the third is no continuation byte, so E2 stands alone, then
            // 82, then "A".
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) { len = 1; break; }
        }
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    characters_.clear();
    lines_.clear();
    vertices_.clear();
    pictures_.clear();
    visibleCharacters_ = 0;
    Classified classified = Classify(text, s.richText);
    const std::vector<Glyph>& glyphs = classified.glyphs;
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float width = s.generationExtents.x, height = s.generationExtents.y;
    const float scale = s.scaleFactor > 0.0f ? s.scaleFactor : 1.0f;

    int size = s.fontSize;
    if (s.resizeTextForBestFit) {
        int lo = std::min(s.resizeTextMinSize, s.resizeTextMaxSize), hi = std::max(s.resizeTextMinSize, s.resizeTextMaxSize);
        // The smallest size is the fallback when none fits. Candidates run from the largest down,
        // so the first fit is the biggest; each try repeats the whole line breaking.
        size = lo;
        for (int candidate = hi; candidate >= lo; --candidate) {
            Layout l = Break(glyphs, static_cast<float>(candidate) * scale, s.lineSpacing, wrap, width);
            bool fitsHeight = FittingLines(l, height) == static_cast<int>(l.lineStarts.size());
            // Wrapped text needs only the height test, because Break splits words that are too
            // wide.
            bool fitsWidth = wrap || WidestLine(glyphs, l) <= width + 1e-3f;
            if (fitsHeight && fitsWidth) { size = candidate; break; }
        }
    }
    fontSizeUsed_ = size;

    Layout l = Break(glyphs, static_cast<float>(size) * scale, s.lineSpacing, wrap, width);
    int kept = static_cast<int>(l.lineStarts.size());
    if (s.verticalOverflow == VerticalWrapMode::Truncate) kept = std::min(kept, FittingLines(l, height));

    // Positions are relative to the pivot with y pointing up: a 200 by 100 rectangle with pivot
    // (0.5, 0.5) has left -100 and top 50.
    const float left = -s.pivot.x * width;
    const float top = (1.0f - s.pivot.y) * height;
    const float blockHeight = kept > 0 ? static_cast<float>(kept - 1) * l.lineStep + l.lineHeight : 0.0f;
    // Reads the anchor's number as rows of three columns, so the enumerators must keep that order:
    // value 5 gives row 1 and col 2, the middle row aligned right.
    int row = static_cast<int>(s.textAnchor) / 3, col = static_cast<int>(s.textAnchor) % 3;
    float blockTop = top;
    // With top 50, height 100 and a block of 40, the middle row starts at 20 and the bottom row at
    // -10. A block taller than the rectangle makes the difference negative and rises above its
    // top.
    if (row == 1) blockTop = top - (height - blockHeight) * 0.5f;
    else if (row == 2) blockTop = top - (height - blockHeight);

    float widest = 0.0f;
    Vector2 cursor{left, blockTop};
    for (int li = 0; li < kept; ++li) {
        float lineTop = blockTop - static_cast<float>(li) * l.lineStep;
        float lw = LineWidth(glyphs, l, static_cast<std::size_t>(li));
        widest = std::max(widest, lw);
        float x = left;
        // The line width leaves out trailing blanks, so hanging spaces do not shift centred or
        // right-aligned lines.
        if (col == 1) x = left + (width - lw) * 0.5f;
        else if (col == 2) x = left + (width - lw);
        std::size_t b = l.lineStarts[li];
        std::size_t e = li + 1 < static_cast<int>(l.lineStarts.size()) ? l.lineStarts[li + 1] : glyphs.size();
        lines_.push_back({static_cast<int>(characters_.size()), l.lineHeight, lineTop});
        for (std::size_t k = b; k < e; ++k) {
            float a = AdvanceOf(glyphs[k], l);
            // Tags and newlines are stored too, with zero width; without them four times the index
            // would no longer find a character's quad.
            characters_.push_back({{x, lineTop}, a});
            vertices_.push_back({x, lineTop, 0.0f});
            vertices_.push_back({x + a, lineTop, 0.0f});
            vertices_.push_back({x + a, lineTop - l.lineHeight, 0.0f});
            vertices_.push_back({x, lineTop - l.lineHeight, 0.0f});
            if (IsInk(glyphs[k])) ++visibleCharacters_;
            x += a;
        }
        // The end-of-text entry lands after the last placed glyph, or at the block's top left when
        // no line is kept.
        cursor = {x, lineTop};
    }
    characters_.push_back({cursor, 0.0f});
    // Characters are code points in order and truncation drops whole lines, so laid-out pictures come first.
    for (UIPictureInfo& p : classified.pictures)
        if (p.charIdx < characterCount() - 1) pictures_.push_back(std::move(p));
    extents_ = {widest, blockHeight};
}

// Newlines still split the text, but the width argument goes unread because wrap is false. Best
// fit is ignored: fontSize is used as given.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    std::vector<Glyph> glyphs = Classify(text, settings.richText).glyphs;
    float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    Layout l = Break(glyphs, static_cast<float>(settings.fontSize) * scale, settings.lineSpacing, false, 0.0f);
    return WidestLine(glyphs, l);
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    std::vector<Glyph> glyphs = Classify(text, settings.richText).glyphs;
    float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    Layout l = Break(glyphs, static_cast<float>(settings.fontSize) * scale, settings.lineSpacing, wrap,
                     settings.generationExtents.x);
    auto n = static_cast<float>(l.lineStarts.size());
    // Empty text is one line high. Three lines at size 20 and spacing 1.5 give 2 x 30 + 20 = 80.
    return (n - 1.0f) * l.lineStep + l.lineHeight;
}

}  // namespace engine
