#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/TextGenerator.h"

#include <unordered_map>
#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static void Reflect(Reflector<RectOffset>& r) {
        r.Field("m_Left", &RectOffset::left);
        r.Field("m_Right", &RectOffset::right);
        r.Field("m_Top", &RectOffset::top);
        r.Field("m_Bottom", &RectOffset::bottom);
    }
};

// Base of the layout groups: places its active child rectangles (those not ignoring layout) in
// the layout pass, anchored at its top-left corner. A child's placement is written only when the
// layout's result for it changes (or after SetDirty / enabling), so a child moved by code keeps its
// place until the arrangement itself changes; inactive children leave the arrangement.
class LayoutGroup : public MonoBehaviour, public ILayoutElement, public ILayoutController {
public:
    static void Reflect(Reflector<LayoutGroup>& r) {
        r.Base<MonoBehaviour>();
        r.Field("m_Padding", &LayoutGroup::padding_);
        r.Field("m_ChildAlignment", &LayoutGroup::childAlignment_);
    }

    const RectOffset& GetPadding() const { return padding_; }
    void SetPadding(const RectOffset& p) { padding_ = p; SetDirty(); }
    TextAnchor GetChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; SetDirty(); }
    // The next layout pass writes every child's placement.
    void SetDirty() { applied_.clear(); }
    // Lays out this group now (and only this group).
    void ForceLayout();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float GetMinWidth() const override { return totalMin_[0]; }
    float GetPreferredWidth() const override { return totalPreferred_[0]; }
    float GetFlexibleWidth() const override { return totalFlexible_[0]; }
    float GetMinHeight() const override { return totalMin_[1]; }
    float GetPreferredHeight() const override { return totalPreferred_[1]; }
    float GetFlexibleHeight() const override { return totalFlexible_[1]; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    RectTransform* Self() const;
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places `child` along `axis` at `pos` from the top-left (inside the padding) with `size`, or
    // keeping its own size when `size` is negative.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1.0f, float scale = 1.0f);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    struct Applied {
        bool has[2] = {false, false};
        float pos[2] = {0, 0};
        float size[2] = {0, 0};
    };
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    std::unordered_map<Ref<RectTransform>, Applied> applied_;
};

}  // namespace engine
