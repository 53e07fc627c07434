#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Text.h"

#include <vector>

namespace ruvo::uikit {

class RectTransform;

// What an element tells the layout about its size along each axis: the least it can take, what it would like and
// how much of the space left over it takes (a weight; 0 or less takes none). A negative value means "no opinion".
// The component with the highest LayoutPriority on an object decides; among equal priorities the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() { }
    virtual void CalculateLayoutInputVertical() { }
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const { return 1; }
};

// A component that sets rectangles: its own (a content size fitter) or its children's (layout groups). Horizontal
// first, so heights can depend on the widths just given.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A layout component's plain settings are compared once per canvas update (IWatchedSettings): a change, like
// switching the component on or off, marks the layout above its object for rebuilding.
class WatchedLayoutComponent : public engine::Component, public engine::Reflectable, public IWatchedSettings {
public:
    // Its layout roles, reached without a cross cast (the layout asks them of every component it meets).
    virtual ILayoutElement* AsLayoutElement() { return nullptr; }
    virtual ILayoutController* AsLayoutController() { return nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSettingWritten() override { MarkLayout(); }
    void MarkLayout();
    // Takes the settings now in use as seen (when switched on).
    virtual void TakeSettings() = 0;
};

// Sizes an object asks of the layout group it is in; a value below 0 is unset. IgnoreLayout takes it out of the
// group (the group neither places nor counts it).
class LayoutElement : public WatchedLayoutComponent, public ILayoutElement {
public:
    bool IgnoreLayout = false;
    float MinWidthValue = -1, MinHeightValue = -1;
    float PreferredWidthValue = -1, PreferredHeightValue = -1;
    float FlexibleWidthValue = -1, FlexibleHeightValue = -1;
    int Priority = 1;

    float MinWidth() const override { return MinWidthValue; }
    float PreferredWidth() const override { return PreferredWidthValue; }
    float FlexibleWidth() const override { return FlexibleWidthValue; }
    float MinHeight() const override { return MinHeightValue; }
    float PreferredHeight() const override { return PreferredHeightValue; }
    float FlexibleHeight() const override { return FlexibleHeightValue; }
    int LayoutPriority() const override { return Priority; }
    ILayoutElement* AsLayoutElement() override { return this; }

    void CheckSettings() override;

protected:
    void TakeSettings() override;

private:
    auto Settings() const
    {
        return std::tuple(IgnoreLayout, MinWidthValue, MinHeightValue, PreferredWidthValue, PreferredHeightValue,
            FlexibleWidthValue, FlexibleHeightValue, Priority);
    }
    SettingsSeen<bool, float, float, float, float, float, float, int> _seen;
};

// The sizes the layout sees of an object (0 for an object that says nothing; a text's preferred size is its text's).
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// The three at once (one look at the object's components).
struct Sizes {
    float Min = 0, Preferred = 0, Flexible = 0;
};
Sizes GetSizes(const RectTransform& rect, int axis);
} // namespace LayoutUtility

struct RectOffset {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    int Horizontal() const { return Left + Right; }
    int Vertical() const { return Top + Bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Places the active children of its object (those with a rect transform that do not ignore layout) inside its
// rectangle less the padding, and is itself a layout element of the sizes they need.
class LayoutGroup : public WatchedLayoutComponent, public ILayoutElement, public ILayoutController {
public:
    RectOffset Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }
    int LayoutPriority() const override { return 0; }
    ILayoutElement* AsLayoutElement() override { return this; }
    ILayoutController* AsLayoutController() override { return this; }

protected:
    RectTransform& Rect() const;
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    float TotalMin(int axis) const { return _totalMin[axis]; }
    float TotalPreferred(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexible(int axis) const { return _totalFlexible[axis]; }
    // Anchors the child at the top-left corner and places it at pos along the axis (with its size, if given).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

private:
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] {0, 0}, _totalPreferred[2] {0, 0}, _totalFlexible[2] {0, 0};
};

// A row or a column: children one after the other with Spacing between them. With ChildControlWidth/Height the
// group sets the children's sizes: each gets its minimum, then up to its preferred size as space allows, then a
// share of what is left by flexible weight (ChildForceExpand gives every child a weight of at least 1). Without it
// a child keeps its size and only its position is set.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ChildForceExpandWidth = true;
    bool ChildForceExpandHeight = true;
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;

    void CheckSettings() override;

protected:
    void TakeSettings() override;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    auto Settings() const
    {
        return std::tuple(Padding, ChildAlignment, Spacing, ChildForceExpandWidth, ChildForceExpandHeight,
            ChildControlWidth, ChildControlHeight);
    }
    SettingsSeen<RectOffset, TextAnchor, float, bool, bool, bool, bool> _seen;
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
        float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Children in cells of CellSize, filling rows (StartAxis Horizontal) or columns from StartCorner, with as many
// columns as fit the width unless the constraint fixes the number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner StartCorner = Corner::UpperLeft;
    Axis StartAxis = Axis::Horizontal;
    Vector2 CellSize {100, 100};
    Vector2 Spacing {0, 0};
    Constraint ConstraintMode = Constraint::Flexible;
    int ConstraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }
    void CheckSettings() override;

protected:
    void TakeSettings() override;

private:
    void SetCells(int axis);
    auto Settings() const
    {
        return std::tuple(
            Padding, ChildAlignment, StartCorner, StartAxis, CellSize, Spacing, ConstraintMode, ConstraintCount);
    }
    SettingsSeen<RectOffset, TextAnchor, Corner, Axis, Vector2, Vector2, Constraint, int> _seen;
};

// Sizes its own rectangle to its content's minimum or preferred size along each axis that is not unconstrained.
class ContentSizeFitter : public WatchedLayoutComponent, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    ILayoutController* AsLayoutController() override { return this; }
    void CheckSettings() override;

protected:
    void TakeSettings() override;

private:
    void Fit(int axis);
    SettingsSeen<FitMode, FitMode> _seen;
};

// Runs layouts. A layout root is an object with an enabled layout controller below no other. Every change that
// feeds a layout (a rectangle's size, anchors or pivot, a child added, removed, moved or switched on or off, a
// layout component's settings or state, a text's preferred size) marks the root above it; the UI system rebuilds
// the marked roots in the frame's layout phase and again, for what changed since, in ForceUpdateCanvases, in
// creation order. Within a root: inputs bottom-up, then sizes top-down, horizontal before vertical.
// ForceRebuildLayoutImmediate rebuilds one subtree now, for code that reads the results in the same frame.
namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform& root);
// Marks the layout root above the rectangle for rebuilding.
void MarkLayoutForRebuild(RectTransform& rect);
// Brings every layout of the world up to date: the marked roots are rebuilt (the rest are up to date already).
void RebuildAll(engine::World& world);
} // namespace LayoutRebuilder

} // namespace ruvo::uikit
