#pragma once

namespace engine {

class RectTransform;

// Sizes an element offers to layout groups and fitters; a negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float GetMinWidth() const { return -1.0f; }
    virtual float GetPreferredWidth() const { return -1.0f; }
    virtual float GetFlexibleWidth() const { return -1.0f; }
    virtual float GetMinHeight() const { return -1.0f; }
    virtual float GetPreferredHeight() const { return -1.0f; }
    virtual float GetFlexibleHeight() const { return -1.0f; }
    // Higher priorities win over lower ones; equal priorities take the largest value.
    virtual int GetLayoutPriority() const { return 0; }
};

// An element that should be left out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

// Something that places or sizes rectangles in the layout pass (layout groups, size fitters).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Reads the combined layout sizes of the enabled layout elements on a rectangle's object.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    // At least the min size.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static bool IsIgnored(const RectTransform* rect);
};

}  // namespace engine
