#pragma once

#include "engine/render/TextAnchor.h"

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Inputs of one layout. Lengths are pixels: canvas units times `scaleFactor`.
struct TextGenerationSettings {
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    Vector2 generationExtents{0.0f, 0.0f};  // the rectangle's size in pixels
    Vector2 pivot{0.5f, 0.5f};              // the rectangle's pivot: output is relative to it
    float scaleFactor = 1.0f;               // pixels per canvas unit
};

// One character of the input (a UTF-8 code point), plus one end-of-text entry after the last.
struct UICharInfo {
    Vector2 cursorPos;  // left edge and top of its line, in pixels
    float charWidth = 0.0f;
};

struct UILineInfo {
    int startCharIdx = 0;
    float height = 0.0f;  // font line height in pixels
    float topY = 0.0f;
};

// A picture tag, `<sprite name=apple>` or `<sprite name=apple color=#E53935>`: drawn as the art of that name,
// tinted with its colour (white when it has none).
struct UIPictureInfo {
    int charIdx = 0;  // the tag's first code point: its quad is vertices 4 x charIdx .. 4 x charIdx + 3
    int length = 0;   // code points in the tag
    std::string name;
    Color color = Color::white();
};

// Fixed-metrics text layout, so tests can predict every position: each glyph advances half the
// font size, a line is one font size high and lines are `lineSpacing` font sizes apart. Rich-text
// tags (b, i, size, color, material) are kept as zero-width characters when `richText` is set.
// A picture tag is one square as wide as its line is high, on its first code point; its other code points are
// zero width. A tag that is not a well-formed picture tag is laid out as text.
// Every character yields four vertices (top-left, top-right, bottom-right, bottom-left), so
// vertex index = 4 x character index; truncated lines yield no characters and no vertices.
class TextGenerator {
public:
    // Lays out `text`; the results stay until the next call.
    void Populate(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<UICharInfo>& characters() const { return characters_; }
    const std::vector<UILineInfo>& lines() const { return lines_; }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // The picture tags on the laid-out lines, in text order.
    const std::vector<UIPictureInfo>& pictures() const { return pictures_; }
    int characterCount() const { return static_cast<int>(characters_.size()); }
    int characterCountVisible() const { return visibleCharacters_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int fontSizeUsedForBestFit() const { return fontSizeUsed_; }
    // Width of the widest line and height of all lines, in pixels.
    Vector2 extents() const { return extents_; }

    // Unwrapped width and, at `settings`' width, the wrapped height of `text`, in pixels.
    static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    // Per code point of `text`: true where it belongs to a rich-text tag that layout keeps as zero width, or to a
    // picture tag (which is drawn as a picture, not as characters).
    static std::vector<bool> RichTextTagMask(std::string_view text, bool richText);
    // Every well-formed picture tag of `text`, laid out or not.
    static std::vector<UIPictureInfo> PictureTags(std::string_view text, bool richText);
    // A rich-text colour: "#RRGGBB" or "#RRGGBBAA" in either case, or a colour name, optionally quoted.
    static bool ParseColour(std::string_view value, Color& out);
    // Splits UTF-8 into code points; a malformed byte counts as one character.
    static std::vector<std::string_view> SplitCodePoints(std::string_view text);

private:
    std::vector<UICharInfo> characters_;
    std::vector<UILineInfo> lines_;
    std::vector<Vector3> vertices_;
    std::vector<UIPictureInfo> pictures_;
    int visibleCharacters_ = 0;
    int fontSizeUsed_ = 0;
    Vector2 extents_;
};

}  // namespace engine
