#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/TextGenerator.h"

#include <string>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A text label. The text is stored exactly as given (rich-text tags included); layout uses the
// fixed metrics of TextGenerator in pixels, where pixels per unit is the canvas's scale factor.
// Subclasses may override the text property (localising labels) and the mesh (link boxes).
class Text : public Graphic, public ILayoutElement {
public:
    static void Reflect(Reflector<Text>& r) {
        r.Base<Graphic>();
        r.Field("m_Text", &Text::text_);
        r.Field("m_FontSize", &Text::fontSize_);
        r.Field("m_FontStyle", &Text::fontStyle_);
        r.Field("m_Alignment", &Text::alignment_);
        r.Field("m_LineSpacing", &Text::lineSpacing_);
        r.Field("m_RichText", &Text::richText_);
        r.Field("m_BestFit", &Text::bestFit_);
        r.Field("m_MinSize", &Text::minSize_);
        r.Field("m_MaxSize", &Text::maxSize_);
        r.Field("m_HorizontalOverflow", &Text::horizontalOverflow_);
        r.Field("m_VerticalOverflow", &Text::verticalOverflow_);
    }

    virtual std::string GetText() const { return text_; }
    // The string the mesh is laid out from (the stored text, whatever a subclass's GetText shows).
    const std::string& GetLaidOutText() const { return text_; }
    // Stores the text as given and marks mesh and layout for rebuilding; the same text does nothing.
    virtual void SetText(const std::string& text);

    int GetFontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; SetAllDirty(); }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; SetVerticesDirty(); }
    TextAnchor GetAlignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; SetVerticesDirty(); }
    float GetLineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; SetAllDirty(); }
    bool IsSupportRichText() const { return richText_; }
    void SetSupportRichText(bool v) { richText_ = v; SetAllDirty(); }
    bool IsResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v) { bestFit_ = v; SetAllDirty(); }
    int GetResizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int v) { minSize_ = v; SetAllDirty(); }
    int GetResizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int v) { maxSize_ = v; SetAllDirty(); }
    HorizontalWrapMode GetHorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; SetAllDirty(); }
    VerticalWrapMode GetVerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; SetAllDirty(); }

    // The canvas's scale factor (1 without a canvas).
    float GetPixelsPerUnit() const;
    // Settings for laying the text out in a box of `extents` canvas units.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    // The layout of the current text in the current rectangle (laid out anew on each call).
    const TextGenerator& GetCachedTextGenerator();
    // The font size best fit chose, or the font size.
    int GetCachedFontSize();

    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices) override;

    std::string text_;

private:
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    TextGenerator generator_;
};

}  // namespace engine
