/*
 * Lays text out in pixels and converts the results back to canvas units. Mesh building and size
 * queries share GetGenerationSettings, which scales the box by the canvas's factor; callers then
 * divide by the same factor. The mesh and the best-fit size come from the member generator, while
 * the preferred sizes use static measurements and leave it untouched.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    SetAllDirty();
}

float Text::GetPixelsPerUnit() const {
    Canvas* c = GetCanvas();
    return c ? c->GetScaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    float ppu = GetPixelsPerUnit();
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.textAnchor = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.richText = richText_;
    s.resizeTextForBestFit = bestFit_;
    s.resizeTextMinSize = minSize_;
    s.resizeTextMaxSize = maxSize_;
    s.scaleFactor = ppu;
    // Extents arrive in canvas units: a 100 by 50 box at scale factor 2 is laid out as 200 by 100
    // pixels.
    s.generationExtents = {extents.x * ppu, extents.y * ppu};
    RectTransform* rt = GetRectTransform();
    s.pivot = rt ? rt->GetPivot() : Vector2{0.5f, 0.5f};
    return s;
}

const TextGenerator& Text::GetCachedTextGenerator() {
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    // Refills the one member generator, so a reference returned earlier shows the new layout after
    // another call.
    generator_.Populate(text_, GetGenerationSettings({r.width, r.height}));
    return generator_;
}

int Text::GetCachedFontSize() { return GetCachedTextGenerator().fontSizeUsedForBestFit(); }

float Text::GetPreferredWidth() const {
    TextGenerationSettings s = GetGenerationSettings({0.0f, 0.0f});
    // Measured in pixels, so the division returns canvas units.
    return TextGenerator::GetPreferredWidth(text_, s) / s.scaleFactor;
}

float Text::GetPreferredHeight() const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    // Height depends on where lines wrap, so the current width is passed in; the rectangle's width
    // should be settled before this is asked.
    TextGenerationSettings s = GetGenerationSettings({r.width, 0.0f});
    return TextGenerator::GetPreferredHeight(text_, s) / s.scaleFactor;
}

void Text::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    const TextGenerator& g = GetCachedTextGenerator();
    float inv = 1.0f / GetPixelsPerUnit();
    Color c = GetColor();
    vertices.reserve(g.vertices().size());
    for (std::size_t i = 0; i < g.vertices().size(); ++i) {
        const Vector3& p = g.vertices()[i];
        // Vertices are taken in groups of four per quad. Corners 0 to 3 get UVs (0,1), (1,1),
        // (1,0) and (0,0), so a generator that emits another corner order would need this mapping
        // changed.
        int corner = static_cast<int>(i % 4);
        Vector2 uv{corner == 1 || corner == 2 ? 1.0f : 0.0f, corner < 2 ? 1.0f : 0.0f};
        vertices.push_back({{p.x * inv, p.y * inv, 0.0f}, c, uv});
    }
}

}  // namespace engine
