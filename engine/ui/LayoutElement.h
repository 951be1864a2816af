/*
 * Holds layout sizes, a priority and an ignore flag as plain values, and returns them unchanged
 * through the `ILayoutElement` and `ILayoutIgnorer` interfaces. Nothing is computed or checked
 * here: the layout code asks for the values and decides what to do with them.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

// Overrides the layout sizes of its object (priority 1 by default), or takes it out of its
// parent's layout group.
class LayoutElement : public MonoBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    // The strings are the names the fields are reflected under, separate from the C++ member
    // names, so a member can be renamed without changing them.
    static void Reflect(Reflector<LayoutElement>& r) {
        r.Base<MonoBehaviour>();
        r.Field("m_IgnoreLayout", &LayoutElement::ignoreLayout_);
        r.Field("m_MinWidth", &LayoutElement::minWidth_);
        r.Field("m_MinHeight", &LayoutElement::minHeight_);
        r.Field("m_PreferredWidth", &LayoutElement::preferredWidth_);
        r.Field("m_PreferredHeight", &LayoutElement::preferredHeight_);
        r.Field("m_FlexibleWidth", &LayoutElement::flexibleWidth_);
        r.Field("m_FlexibleHeight", &LayoutElement::flexibleHeight_);
        r.Field("m_LayoutPriority", &LayoutElement::layoutPriority_);
    }

    bool IgnoreLayout() const override { return ignoreLayout_; }
    // Like the other setters, this only stores the value and requests no new layout; it takes
    // effect when the layout code next reads it.
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
    float GetMinWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    float GetMinHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; }
    float GetPreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    float GetPreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    float GetFlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    float GetFlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    int GetLayoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v) { layoutPriority_ = v; }

private:
    bool ignoreLayout_ = false;
    // The sizes start at -1 rather than 0, which keeps an untouched value distinct from a size
    // explicitly set to zero.
    float minWidth_ = -1.0f, minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace engine
