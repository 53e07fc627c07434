#pragma once

// Layout groups for shapes the toolkit's groups do not offer: a stack of cards that shrink towards the back
// (StackVerticalLayoutGroup), a group as large as its largest child (FitLayoutGroup), a pyramid of pairs
// (TriangleLayoutGroup), a staggered grid of hexagonal cells (HexagonGridLayoutGroup), children on an arc
// (CircleLayout), and grid cells that follow the rectangle (DynamicGrid). They answer the toolkit's four layout
// phases (inputs horizontal then vertical, then placing horizontal then vertical) and rebuild when the toolkit marks
// them: a change of size, children or of one of their settings. HexagonClickDetector is the tap test of the hexagon
// grid's tiles. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace ruvo::ui {

// Cards stacked on one another: every child is scaled down by scaleOffset per place it sits behind the last sibling
// (which draws in front), and each later sibling sits offset units above the one before (the spacing becomes
// -(height + offset)). The front card slides up into its place and grows to full size over 0.2 s, on the framework
// host so that the slide survives the group's deactivation; the slide ends quietly when the card is gone.
class StackVerticalLayoutGroup : public uikit::VerticalLayoutGroup {
public:
    static constexpr float TransitionSeconds = 0.2f;
    float offset = 4;
    float scaleOffset = 0.05f;

    void CalculateLayoutInputVertical() override;
    void SetLayoutVertical() override;
    void CheckSettings() override;

protected:
    void TakeSettings() override;

private:
    // The spacing that puts each card offset above the one before it (a setting the group owns).
    void TakeStackSpacing();
    uikit::SettingsSeen<float, float> _stackSeen;
};

// Reports the largest minimum, preferred and flexible size of its active children (each value only when its
// propagate flag is set, else 0) and never moves or sizes a child.
class FitLayoutGroup : public uikit::LayoutGroup {
public:
    bool _propagateMinValues = true;
    bool _propagatePreferredValues = true;
    bool _propagateFlexibleValues = true;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { }
    void SetLayoutVertical() override { }
    // Asks for a layout pass (only while active and enabled).
    void Rebuild();
    void CheckSettings() override;

protected:
    void TakeSettings() override;

private:
    void Fit(int axis);
    uikit::SettingsSeen<bool, bool, bool> _seen;
};

// A pyramid: on the vertical axis odd-indexed children share the row of the child before them (an odd count gives
// rows {0}, {1, 2}, {3, 4} ...; an even count {0, 1}, {2, 3} ..., starting a row lower); on the horizontal axis each
// pair sits a whole multiple of XPadding right and left of its aligned place (with an odd count child 0 stays
// centred). Its own size is that of a horizontal row of its children.
class TriangleLayoutGroup : public uikit::HorizontalOrVerticalLayoutGroup {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    float XPadding = 0;
    float YPadding = 0;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { CreateTriangle(Axis::Horizontal, IsOdd()); }
    void SetLayoutVertical() override { CreateTriangle(Axis::Vertical, IsOdd()); }
    void Rebuild();
    void CheckSettings() override;

    // The whole number (towards zero) of |mod - 1| x xPadding x -variation + posModifier.
    static int CalculatePosModifier(float posModifier, int mod, int variation, float xPadding);
    bool IsOdd() const { return RectChildren().size() % 2 == 1; }
    int OddMod() const { return 1 - static_cast<int>(RectChildren().size() % 2); }

protected:
    void TakeSettings() override;

private:
    void CreateTriangle(Axis axis, bool isOdd);
    uikit::SettingsSeen<float, float> _triangleSeen;
};

class HexagonGridLayoutGroup : public uikit::LayoutGroup {
public:
    // Told when the grid's own rectangle changes size (an avatar that must stay drawn over the tiles).
    class Listener : public engine::Component {
    public:
        virtual void OnHexagonGridLayoutDimensionsChange() = 0;
    };

    static constexpr float VerticalOffsetCoefficient = 0.75f;
    uikit::Vector2 _cellSize {90, 103.5f};
    uikit::Vector2 _spacing {0, 0};
    std::vector<engine::Handle<Listener>> _listeners;
    int NbrOfColumns = 0;

    uikit::Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(uikit::Vector2 size);
    uikit::Vector2 Spacing() const { return _spacing; }
    void SetSpacing(uikit::Vector2 spacing);
    // Differences, not sums: the grid is shifted by the padding of one side against the other.
    float HorizontalPadding() const { return static_cast<float>(Padding.Left - Padding.Right); }
    float VerticalPadding() const { return static_cast<float>(Padding.Top - Padding.Bottom); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void CheckSettings() override;

protected:
    void TakeSettings() override;

private:
    // The listeners hear of a new size of the own rectangle, which the layout pass after it sees first.
    void TellListenersOfNewSize();
    uikit::SettingsSeen<uikit::RectOffset, uikit::TextAnchor, uikit::Vector2, uikit::Vector2, int> _seen;
    uikit::Vector2 _lastSize {0, 0};
};

// A tile of a hexagon grid that answers taps (the maze's tiles implement it; the detector below finds it).
class IHexagonGridTile {
public:
    virtual ~IHexagonGridTile() = default;
    virtual void OnTap() = 0;
};

// The tap test of a hexagon grid's tiles, beside the grid: a click goes to the front-most tile under the pointer
// whose inscribed circle (half a cell width around the tile's pivot) holds the pointer, so a tap in a corner of one
// tile's rectangle reaches the tile beside it, or none. Without a grid on its object it warns and only a tap exactly
// on a pivot counts.
class HexagonClickDetector final : public engine::Component,
                                   public engine::Reflectable,
                                   public uikit::IPointerClickHandler {
public:
    void OnPointerClick(uikit::PointerEventData& data) override;
    float InnerRadius() const { return _innerRadius; }

protected:
    void Start() override;

private:
    float _innerRadius = 0;
    float _innerRadiusSqrMagnitude = 0;
};

// Children on an arc of _radius from _startAngle, clockwise, evenly over _maxAngle - _minAngle (a lone child sits at
// the start angle). Placed in the input phases over every child (active or not); reports no size of its own. With
// _lookAtCenterEnabled each child is turned towards the centre (plus _lookAtCenterVariation), and its first child
// can be kept upright.
class CircleLayout : public uikit::LayoutGroup {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    float _radius = 100;
    float _minAngle = 0;
    float _maxAngle = 180;
    float _startAngle = 270;
    float _lookAtCenterVariation = -180;
    bool _lookAtCenterEnabled = false;
    bool _firstGrandchildRemainsUpright = false;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { }
    void SetLayoutVertical() override { }
    void CheckSettings() override;

protected:
    void TakeSettings() override;

private:
    void CreateCircle(Axis axis);
    uikit::SettingsSeen<uikit::RectOffset, uikit::TextAnchor, float, float, float, float, float, bool, bool> _seen;
};

// Beside a grid with a fixed row or column count: in the late phase, when its rectangle changed size, the cells are
// sized so that the rows and columns fill it. With fewer active children than the constraint count the cells keep
// their size (there are no whole lines to divide by).
class DynamicGrid : public engine::Component, public engine::Reflectable {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Handle<uikit::RectTransform> _rect;
    engine::Handle<uikit::GridLayoutGroup> _grid;
    uikit::Rect _previousRect {};
};

// A vertical stack driven by height markers: each child is placed below the ones before it by the sum of the
// SimpleStackLayoutHeight heights on it and on its active descendants, and the stack is as tall as all of them.
// Laid out in the late phase when marked (DirtyLayout, a marker's change, a new child count).
class SimpleStackLayout : public engine::Component, public engine::Reflectable {
public:
    float _spacing = 0;

    void DirtyLayout() { _isLayoutDirty = true; }
    void Layout();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool _isLayoutDirty = false;
    int _previousChildCount = -1;
};

class SimpleStackLayoutHeight : public engine::Component, public engine::Reflectable {
public:
    float _height = 0;
    // Written by the stack: the height it last gave this element.
    float LayedOutHeight = 0;

    float Height() const { return _height; }
    // Marks every stack on this object and on its active ancestors.
    void MarkDirty();

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void Update() override;
};

// A row whose preferred height is scaled by its own vertical scale; a new scale marks the layout.
class ScalableHorizontalLayoutGroup : public uikit::HorizontalLayoutGroup {
public:
    float PreferredHeight() const override;

protected:
    void LateUpdate() override;

private:
    uikit::Vector3 _previousScale {0, 0, 0};
};

// Width = parent width x active children x _percentageWidthOfParent, whenever the active child count changes.
class HorizontalLayoutResizeForChildren : public engine::Component, public engine::Reflectable {
public:
    float _percentageWidthOfParent = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    int CountActiveChildren() const;
    void Resize();
    int _numChildren = 0;
};

// Each time it is switched on, the grid beside it gets one cell as large as its rectangle.
class GridLayoutAdjustToRectSize : public engine::Component, public engine::Reflectable {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Handle<uikit::RectTransform> _rect;
    engine::Handle<uikit::GridLayoutGroup> _grid;
};

// Cells scaled with the nearest canvas's width against a reference of 520 (and, on 3:4 screens when asked, a
// different constraint count with the cell width scaled by the old count over the new).
class GridLayoutAspectRatioResize : public engine::Component, public engine::Reflectable {
public:
    static constexpr float RefScreenWidth = 520.0f;
    float _setMaxWidth = 0;
    bool _limitToSetMaxWidth = false;
    bool _maintainXYRatio = false;
    bool _changeGridSizeFor3By4 = false;
    int _gridSizeFor3By4 = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine Resize();
    engine::Handle<uikit::GridLayoutGroup> _grid;
    engine::Handle<uikit::RectTransform> _canvasRect;
    uikit::Vector2 _originalCellSize {0, 0};
};

struct LayoutGroupTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
