/*
 * Arranges the children of UI objects as a stack, a zigzag, a hexagon grid or a circle, and
 * resizes grids and rows to fit their surroundings. Layout groups with settings of their own keep
 * a snapshot of them: TakeSettings stores it, CheckSettings compares it and marks the layout when
 * something differs, and the horizontal and vertical layout passes then measure and place the
 * children. The plain components work outside those passes: they act on enabling or poll each
 * frame for a changed size, scale, height or child count, and write sizes and positions directly.
 * The registration at the end makes the types and their settings known by name.
 */
#include "ui/widgets/layout/LayoutGroups.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ruvo::ui {

namespace {

// Axis 0 is horizontal and anything else is vertical, the convention all layout code here follows.
float OwnSize(const uikit::RectTransform& rect, int axis)
{
    const uikit::Rect r = rect.GetRect();
    return axis == 0 ? r.Width : r.Height;
}

// Eases in and out between 0 and 1. The clamp lets callers pass a t that has overshot 1. For t =
// 0.25 the result is 0.0625 * 2.5 = 0.15625.
float SmoothStep01(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float DeltaTime(const engine::Component& component)
{
    return static_cast<float>(component.GetWorld().GetTime().DeltaTime());
}

// Steps t from 0 to 1 over duration, the first step in the frame it starts, and hands apply the smoothstep of it;
// the last call gets exactly 1. Ends at once when the transform is gone.
template<class Apply>
engine::Routine EasedTransition(engine::Handle<uikit::RectTransform> child, float duration, Apply apply)
{
    // Duration is divided by, so it must be above zero. With 0.5 seconds the rate is 2, and a
    // frame of 0.1 seconds moves t by 0.2.
    const float rate = 1 / duration;
    float t = 0;
    // The handle is resolved again after each wait, because the child may be destroyed while the
    // routine is suspended.
    while (uikit::RectTransform* rect = child.Get()) {
        // The frame in which t passes 1 already applies the clamped end value; the next resume
        // applies exactly 1 once more and finishes.
        if (t >= 1) {
            apply(*rect, 1.0f);
            co_return;
        }
        t += DeltaTime(*rect) * rate;
        apply(*rect, SmoothStep01(t));
        co_await engine::WaitForNextFrame {};
    }
}

} // namespace

// --- StackVerticalLayoutGroup ---

void StackVerticalLayoutGroup::TakeSettings()
{
    VerticalLayoutGroup::TakeSettings();
    // The base class tracks its own settings; only the two added by this type go into this
    // snapshot.
    _stackSeen.Reset({offset, scaleOffset});
}

void StackVerticalLayoutGroup::CheckSettings()
{
    VerticalLayoutGroup::CheckSettings();
    if (_stackSeen.Changed({offset, scaleOffset}))
        MarkLayout();
}

// A negative spacing of own height plus offset makes children overlap. With height 100 and offset
// 10 the spacing is -110, so a child as tall as the group that starts at 0 is followed by one
// starting at 0 + 100 - 110 = -10.
void StackVerticalLayoutGroup::TakeStackSpacing()
{
    // The group sets its own spacing from its height; taking it as seen keeps that from asking for another pass.
    Spacing = -(OwnSize(Rect(), 1) + offset);
    // Calls the base version on purpose: the override would also reset _stackSeen, and a change of
    // offset or scaleOffset would then go unnoticed by CheckSettings.
    VerticalLayoutGroup::TakeSettings();
}

void StackVerticalLayoutGroup::CalculateLayoutInputVertical()
{
    // The base sums the children with Spacing, so the spacing has to be current before the call.
    TakeStackSpacing();
    VerticalLayoutGroup::CalculateLayoutInputVertical();
}

void StackVerticalLayoutGroup::SetLayoutVertical()
{
    // The spacing is set before the placement that uses it, so that one pass places the stack as it stays.
    TakeStackSpacing();
    VerticalLayoutGroup::SetLayoutVertical();

    const engine::GameObject& self = GetGameObject();
    const std::size_t count = self.ChildCount();
    // The casts come before the division; dividing the integers would cut the aspect ratio to a
    // whole number.
    const float aspect = static_cast<float>(uikit::Screen::Width()) / static_cast<float>(uikit::Screen::Height());
    // How far below its final place the front child starts. With offset 20 and an aspect of 2 this
    // is (20 + 7.5) * 0.5 = 13.75.
    const float shift = (offset + 0.75f * offset / aspect) * 0.5f;
    for (engine::GameObject* child : self.Children()) {
        uikit::RectTransform* rect = uikit::RectTransform::Of(*child);
        if (!rect)
            continue;
        // Counts the siblings after this child, so the last one is the front with 0. With three
        // children and scaleOffset 0.05 the scales are 0.9, 0.95 and 1. Children that are skipped
        // or inactive still count here.
        const float behind = static_cast<float>(count - 1 - child->GetSiblingIndex());
        const uikit::Vector3 target {1 - scaleOffset * behind, 1 - scaleOffset * behind, 1};
        const auto* element = child->GetComponent<uikit::LayoutElement>();
        // Only the front child is animated, and only if it takes part in the layout; the others
        // get their scale at once.
        if (behind == 0 && !(element && element->IgnoreLayout)) {
            // This is the position the base placement has just written, which is why that call has
            // to come first. The move starts below it and ends exactly on it.
            const uikit::Vector2 end = rect->AnchoredPosition();
            const uikit::Vector2 start {end.X, end.Y - shift};
            engine::Handle<uikit::RectTransform> handle(rect);
            // The lambdas capture start, end, from and target by value, since the routines go on
            // running after this method has returned.
            TandriApplication::StartApplicationCoroutine(EasedTransition(handle, TransitionSeconds,
                                                             [start, end](uikit::RectTransform& r, float t) {
                                                                 r.SetAnchoredPosition(uikit::Lerp(start, end, t));
                                                             }),
                "MoveTransition");
            // Scaling begins from whatever scale the child has now, so there is no jump when the
            // layout runs again.
            const uikit::Vector3 from = rect->LocalScale();
            TandriApplication::StartApplicationCoroutine(
                EasedTransition(handle, TransitionSeconds,
                    [from, target](uikit::RectTransform& r, float t) {
                        r.SetLocalScale({from.X + (target.X - from.X) * t, from.Y + (target.Y - from.Y) * t,
                            from.Z + (target.Z - from.Z) * t});
                    }),
                "ScaleTransition");
        } else {
            rect->SetLocalScale(target);
        }
    }
}

// --- FitLayoutGroup ---

void FitLayoutGroup::TakeSettings()
{
    _seen.Reset({_propagateMinValues, _propagatePreferredValues, _propagateFlexibleValues});
}

void FitLayoutGroup::CheckSettings()
{
    if (_seen.Changed({_propagateMinValues, _propagatePreferredValues, _propagateFlexibleValues}))
        MarkLayout();
}

void FitLayoutGroup::Rebuild()
{
    // An inactive or disabled group is left alone.
    if (IsActiveAndEnabled())
        MarkLayout();
}

void FitLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The base call comes before Fit, which reads RectChildren; the vertical pass reads the same
    // list without calling the base again.
    LayoutGroup::CalculateLayoutInputHorizontal();
    Fit(0);
}

void FitLayoutGroup::CalculateLayoutInputVertical()
{
    Fit(1);
}

// Reports the largest value found among the active children, not their sum: preferred widths of 80
// and 120 give 120. All three start at 0, so a value whose switch is off, or that no child
// provides, is reported as 0, and negative values are ignored. Padding is not added.
void FitLayoutGroup::Fit(int axis)
{
    float min = 0, preferred = 0, flexible = 0;
    for (uikit::RectTransform* child : RectChildren()) {
        if (!child->GetGameObject().ActiveInHierarchy())
            continue;
        // A child can carry several layout elements, for example a text and an explicit size; each
        // enabled one is taken into account.
        for (const auto& component : child->GetGameObject().Components()) {
            const auto* provider = dynamic_cast<const uikit::ILayoutElement*>(component.get());
            if (!provider || !component->Enabled())
                continue;
            if (_propagateMinValues)
                min = std::max(min, axis == 0 ? provider->MinWidth() : provider->MinHeight());
            if (_propagatePreferredValues)
                preferred = std::max(preferred, axis == 0 ? provider->PreferredWidth() : provider->PreferredHeight());
            if (_propagateFlexibleValues)
                flexible = std::max(flexible, axis == 0 ? provider->FlexibleWidth() : provider->FlexibleHeight());
        }
    }
    SetLayoutInputForAxis(min, preferred, flexible, axis);
}

// --- TriangleLayoutGroup ---

void TriangleLayoutGroup::TakeSettings()
{
    HorizontalOrVerticalLayoutGroup::TakeSettings();
    _triangleSeen.Reset({XPadding, YPadding});
}

void TriangleLayoutGroup::CheckSettings()
{
    HorizontalOrVerticalLayoutGroup::CheckSettings();
    if (_triangleSeen.Changed({XPadding, YPadding}))
        MarkLayout();
}

void TriangleLayoutGroup::Rebuild()
{
    if (IsActiveAndEnabled())
        MarkLayout();
}

void TriangleLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void TriangleLayoutGroup::CalculateLayoutInputVertical()
{
    CalcAlongAxis(1, false);
}

// Moves the running offset outwards by xPadding when mod is 0 and leaves it unchanged when mod is
// 1, since |mod - 1| is then 0. With posModifier -30, mod 0, variation 1 and xPadding 30 the
// result is -60. The cast drops any fraction towards zero.
int TriangleLayoutGroup::CalculatePosModifier(float posModifier, int mod, int variation, float xPadding)
{
    return static_cast<int>(
        static_cast<float>(std::abs(mod - 1)) * xPadding * static_cast<float>(-variation) + posModifier);
}

// Places the children along one axis, in a zigzag that widens from the middle. The vertical branch
// gives pairs of children the same height, the horizontal branch sends them to opposite sides.
// isOdd matters only to the horizontal branch; the vertical one asks OddMod.
void TriangleLayoutGroup::CreateTriangle(Axis axis, bool isOdd)
{
    const auto& children = RectChildren();
    if (axis == Axis::Vertical) {
        const float size = OwnSize(Rect(), 1);
        const float totalMin = TotalMin(1), totalPreferred = TotalPreferred(1), totalFlexible = TotalFlexible(1);
        float pos = static_cast<float>(Padding.Top);
        // With nothing flexible and room to spare, the alignment decides where the content starts;
        // otherwise it starts at the top padding.
        if (totalFlexible == 0 && totalPreferred < size)
            pos = GetStartOffset(1, totalPreferred - static_cast<float>(Padding.Vertical()));
        // How far the children grow from minimum to preferred size: totals of 100 and 200 in a
        // size of 150 give 0.5. Equal totals are handled apart because they would divide by zero.
        const float lerp
            = totalMin == totalPreferred ? 0 : std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
        // Space beyond the preferred total, per unit of flexible size: a size of 300, a preferred
        // total of 200 and a flexible total of 4 give 25 for each unit.
        const float mult = totalFlexible > 0 && size > totalPreferred ? (size - totalPreferred) / totalFlexible : 0;
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto sizes = uikit::LayoutUtility::GetSizes(*children[i], 1);
            if (ChildForceExpandHeight)
                sizes.Flexible = std::max(sizes.Flexible, 1.0f);
            const float childSize = sizes.Min + (sizes.Preferred - sizes.Min) * lerp + mult * sizes.Flexible;
            // Only children with an even index advance the position; for odd ones the step is 0.
            // With a step of 50 from 0, an OddMod of 0 gives 0, 50, 50, 100, 100, one child alone
            // and then pairs, while an OddMod of 1 gives 50, 50, 100, 100, pairs from the start.
            const float step = static_cast<float>(1 - static_cast<int>(i % 2)) * (YPadding + Spacing + childSize);
            SetChildAlongAxis(*children[i], 1, pos + step * static_cast<float>(OddMod()), childSize);
            pos += step;
        }
        return;
    }
    const float width = OwnSize(Rect(), 0);
    int running = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto sizes = uikit::LayoutUtility::GetSizes(*children[i], 0);
        if (ChildForceExpandWidth)
            sizes.Flexible = std::max(sizes.Flexible, 1.0f);
        // Fills the width inside the padding, within the child's limits. With width 200 and
        // padding 20, a child of minimum 50 and preferred 100 gets 100, or 180 if it is flexible.
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        const float childSize = std::clamp(width - static_cast<float>(Padding.Horizontal()), sizes.Min,
            std::max(sizes.Min, sizes.Flexible > 0 ? width : sizes.Preferred));
        const int mod = i % 2 == 0 ? 1 : -1;
        const int next = CalculatePosModifier(static_cast<float>(running), static_cast<int>(i % 2), mod, XPadding);
        // With XPadding 30 the running value goes 0, -30, -30, -60, -60. Multiplied by the
        // alternating sign this gives 0, 30, -30, 60, -60 when isOdd is set: one child in the
        // middle, then pairs. Otherwise the offsets are 30, -30, 60, -60, so no child stands in
        // the middle.
        const float offsetX = isOdd ? static_cast<float>(running * mod) : static_cast<float>(-(mod * next));
        SetChildAlongAxis(*children[i], 0, GetStartOffset(0, childSize) + offsetX, childSize);
        running = next;
    }
}

// --- HexagonGridLayoutGroup ---

void HexagonGridLayoutGroup::SetCellSize(uikit::Vector2 size)
{
    // Setting the same size again does not cause another layout pass.
    if (size.X == _cellSize.X && size.Y == _cellSize.Y)
        return;
    _cellSize = size;
    MarkLayout();
}

void HexagonGridLayoutGroup::SetSpacing(uikit::Vector2 spacing)
{
    if (spacing.X == _spacing.X && spacing.Y == _spacing.Y)
        return;
    _spacing = spacing;
    MarkLayout();
}

void HexagonGridLayoutGroup::TakeSettings()
{
    _seen.Reset({Padding, ChildAlignment, _cellSize, _spacing, NbrOfColumns});
}

void HexagonGridLayoutGroup::CheckSettings()
{
    if (_seen.Changed({Padding, ChildAlignment, _cellSize, _spacing, NbrOfColumns}))
        MarkLayout();
}

void HexagonGridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    // The extra half cell makes room for the odd rows, which are shifted right. N columns have N -
    // 1 gaps, so one spacing is taken off again: three cells of 100 with spacing 10 need 50 + 330
    // - 10 = 370 plus padding.
    const float width = _cellSize.X * 0.5f + HorizontalPadding()
        + (_cellSize.X + _spacing.X) * static_cast<float>(NbrOfColumns) - _spacing.X;
    SetLayoutInputForAxis(width, width, -1, 0);
}

void HexagonGridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(RectChildren().size());
    // Rounds up so that a partly filled last row counts: 7 children in 3 columns make (7 + 2) / 3
    // = 3 rows. The test also keeps a column count of 0 from being a divisor.
    const int rows = NbrOfColumns >= 1 ? (count + NbrOfColumns - 1) / NbrOfColumns : NbrOfColumns;
    const float height = VerticalPadding() + static_cast<float>(rows) * (_cellSize.Y + _spacing.Y) - 0.5f * _cellSize.Y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void HexagonGridLayoutGroup::SetLayoutHorizontal()
{
    // Both anchors sit in the parent's top left corner, so the size delta is the cell size itself
    // and does not stretch with the parent. The final positions on both axes are set in
    // SetLayoutVertical.
    for (uikit::RectTransform* child : RectChildren()) {
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetAnchoredPosition({0, 0});
        child->SetSizeDelta(_cellSize);
    }
}

void HexagonGridLayoutGroup::SetLayoutVertical()
{
    // At least 1, because it divides the index below. A column count under 1 thus gives a single
    // column with one child in each row.
    const int columns = std::max(1, NbrOfColumns);
    const auto& children = RectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        const int column = NbrOfColumns >= 1 ? index % columns : 0;
        const int row = index / columns;
        // Odd rows are shifted by half a cell so that the hexagons interlock. In 3 columns with
        // cells 100 wide, child 4 is in row 1, column 1, at 50 + 100 = 150 plus padding.
        SetChildAlongAxis(*children[i], 0,
            _cellSize.X * 0.5f * static_cast<float>(row % 2) + HorizontalPadding()
                + _cellSize.X * static_cast<float>(column),
            _cellSize.X);
        SetChildAlongAxis(*children[i], 1,
            VerticalPadding() + _cellSize.Y * VerticalOffsetCoefficient * static_cast<float>(row), _cellSize.Y);
    }
    // Comes last, so listeners find the children already placed.
    TellListenersOfNewSize();
}

void HexagonGridLayoutGroup::TellListenersOfNewSize()
{
    const uikit::Vector2 size = Rect().GetRect().Size();
    if (size.X == _lastSize.X && size.Y == _lastSize.Y)
        return;
    // Stored before the calls, so a listener that causes another pass at the same size is not told
    // again.
    _lastSize = size;
    for (const auto& listener : _listeners)
        if (Listener* alive = listener.Get())
            alive->OnHexagonGridLayoutDimensionsChange();
}

// --- HexagonClickDetector ---

void HexagonClickDetector::Start()
{
    const auto* grid = GetComponent<HexagonGridLayoutGroup>();
    if (!grid) {
        engine::Console::LogWarning("HexagonClickDetector on " + GetGameObject().Name()
            + " has no hexagon grid: only taps on a tile's pivot count");
        return;
    }
    // Half the cell width is the radius of the circle that touches the upright sides of the
    // hexagon. It is read once here, so a later SetCellSize does not change it.
    _innerRadius = grid->CellSize().X * 0.5f;
    _innerRadiusSqrMagnitude = _innerRadius * _innerRadius;
}

// Walks the graphics under the pointer in the order the raycast returns them and taps the first
// tile whose inner circle holds the point. Rectangles of neighbouring tiles overlap at the
// corners, so a hit outside the circle goes on to the next graphic.
void HexagonClickDetector::OnPointerClick(uikit::PointerEventData& data)
{
    const uikit::UiSystem* ui = uikit::UiSystem::Find(GetWorld());
    if (!ui)
        return;
    // One list for every detector and click: a click is handled before the next one arrives.
    static std::vector<uikit::Graphic*> results;
    results = ui->Raycast(data.Position);
    for (uikit::Graphic* graphic : results) {
        engine::GameObject& object = graphic->GetGameObject();
        IHexagonGridTile* tile = nullptr;
        // The assignment inside the condition is intended. A failed cast writes null, so tile is
        // null after the loop unless a component matched.
        for (const auto& component : object.Components())
            if ((tile = dynamic_cast<IHexagonGridTile*>(component.get())))
                break;
        const uikit::RectTransform* rect = uikit::RectTransform::Of(object);
        if (!tile || !rect)
            continue;
        const uikit::Canvas* canvas = graphic->GetCanvas();
        uikit::Vector2 local;
        if (!uikit::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *rect, data.Position, canvas ? canvas->RenderCamera() : nullptr, local))
            continue;
        // The local point is measured from the pivot, so the circle is centred there. Comparing
        // squares avoids a square root: with radius 50 the point (30, 40) gives 2500 and still
        // counts.
        if (local.X * local.X + local.Y * local.Y <= _innerRadiusSqrMagnitude) {
            tile->OnTap();
            break;
        }
    }
    // The list outlives the call, and the graphics it points to may not.
    results.clear();
}

// --- CircleLayout ---

void CircleLayout::TakeSettings()
{
    // This list and the one in CheckSettings have to hold the same fields in the same order, or
    // changes would be missed or reported wrongly.
    _seen.Reset({Padding, ChildAlignment, _radius, _minAngle, _maxAngle, _startAngle, _lookAtCenterVariation,
        _lookAtCenterEnabled, _firstGrandchildRemainsUpright});
}

void CircleLayout::CheckSettings()
{
    if (_seen.Changed({Padding, ChildAlignment, _radius, _minAngle, _maxAngle, _startAngle, _lookAtCenterVariation,
            _lookAtCenterEnabled, _firstGrandchildRemainsUpright}))
        MarkLayout();
}

// The children are placed during the calculation passes themselves, since CreateCircle both
// measures and positions them.
void CircleLayout::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    if (GetGameObject().ChildCount() > 0)
        CreateCircle(Axis::Horizontal);
}

void CircleLayout::CalculateLayoutInputVertical()
{
    if (GetGameObject().ChildCount() > 0)
        CreateCircle(Axis::Vertical);
}

// Spreads the children over an arc, one axis for each call. Angle 0 lies below the centre and 90
// to its right, and angles fall from _startAngle. Five children over a range of 180 are 45 apart:
// from a start of 90 they run 90, 45, 0, -45, -90, from the right through the bottom to the left.
// Both ends of the range are used, so a range of 360 puts the last child on the first.
void CircleLayout::CreateCircle(Axis axis)
{
    const auto& children = GetGameObject().Children();
    // A lone child sits at the start angle: there is no step between children to take.
    const float step = children.size() > 1 ? (_maxAngle - _minAngle) / static_cast<float>(children.size() - 1) : 0.0f;
    const uikit::RectTransform& own = Rect();
    float angle = _startAngle;
    for (engine::GameObject* object : children) {
        uikit::RectTransform* child = uikit::RectTransform::Of(*object);
        const float radians = angle * std::numbers::pi_v<float> / 180;
        const float c = std::cos(radians), s = std::sin(radians);
        // Advanced before the check below, so an object without a rect transform still takes up
        // its place on the arc.
        angle -= step;
        if (!child)
            continue;
        if (axis == Axis::Horizontal) {
            const float width = OwnSize(own, 0);
            const auto sizes = uikit::LayoutUtility::GetSizes(*child, 0);
            const float size = std::clamp(width - static_cast<float>(Padding.Horizontal()), sizes.Min,
                std::max(sizes.Min, sizes.Flexible > 0 ? width : sizes.Preferred));
            SetChildAlongAxis(*child, 0, GetStartOffset(0, size) + s * _radius, size);
            if (_lookAtCenterEnabled) {
                // A world rotation about z: undo what the parents turn.
                uikit::Quaternion parents;
                // Walks up to the root, multiplying each outer rotation on the left, which yields
                // the parent's rotation in the world.
                for (const uikit::Transform* t = child->ParentTransform(); t; t = t->ParentTransform())
                    parents = t->LocalRotation() * parents;
                // For a unit quaternion, negating X, Y and Z gives the inverse.
                const uikit::Quaternion inverse {-parents.X, -parents.Y, -parents.Z, parents.W};
                // atan2 folds the angle into -180 to 180, so 270 becomes -90. At a variation of 0
                // the child's upper edge faces the centre: below the centre it is not turned, and
                // to the right it is turned by 90.
                const float degrees = std::atan2(s, c) * 57.29578f + _lookAtCenterVariation;
                child->SetLocalRotation(inverse * uikit::Quaternion::Euler({0, 0, degrees}));
                if (_firstGrandchildRemainsUpright && object->ChildCount() > 0)
                    if (uikit::Transform* grandchild = uikit::Transform::Of(*object->Children().front())) {
                        // The inverse of the child's own turn cancels it, so the first grandchild
                        // stands as the circle object does.
                        const uikit::Quaternion turn = child->LocalRotation();
                        grandchild->SetLocalRotation({-turn.X, -turn.Y, -turn.Z, turn.W});
                    }
            }
        } else {
            // The alignment picks the height the arc is centred on: 0.5 of a height of 400 plus a
            // top padding of 10 gives 210.
            const float height = OwnSize(own, 1);
            const float pos = height > 0 ? static_cast<float>(Padding.Top) + height * GetAlignmentOnAxis(1)
                                         : static_cast<float>(Padding.Top);
            SetChildAlongAxis(*child, 1, pos + c * _radius, uikit::LayoutUtility::GetSizes(*child, 1).Min);
        }
    }
}

// --- DynamicGrid ---

void DynamicGrid::Awake()
{
    _rect = uikit::RectTransform::Of(GetGameObject());
    _grid = GetComponent<uikit::GridLayoutGroup>();
}

// Recomputes the cells only when the rectangle has changed size; the active children are counted
// just then.
void DynamicGrid::LateUpdate()
{
    const uikit::RectTransform* rect = _rect.Get();
    uikit::GridLayoutGroup* grid = _grid.Get();
    if (!rect || !grid)
        return;
    const uikit::Rect now = rect->GetRect();
    // The tolerance is relative above 1 and absolute below it: sizes around 1000 may differ by
    // 0.01 and still count as equal.
    auto near = [](float a, float b) {
        return std::fabs(a - b) <= 1e-5f * std::max({1.0f, std::fabs(a), std::fabs(b)});
    };
    if (near(now.Width, _previousRect.Width) && near(now.Height, _previousRect.Height))
        return;
    int active = 0;
    for (const engine::GameObject* child : GetGameObject().Children())
        active += child->ActiveInHierarchy() ? 1 : 0;
    const int count = grid->ConstraintCount;
    const int lines = count > 0 ? active / count : 0;
    // Fewer active children than the constraint count leave no whole line to divide by: the cells keep their size.
    if (lines > 0) {
        using Constraint = uikit::GridLayoutGroup::Constraint;
        // The constraint count fixes one direction and lines is the other. A 600 by 300 rectangle
        // with 2 fixed rows and 6 active children has 3 lines, so the cells become 200 by 150.
        if (grid->ConstraintMode == Constraint::FixedRowCount)
            grid->CellSize = {now.Width / static_cast<float>(lines), now.Height / static_cast<float>(count)};
        else if (grid->ConstraintMode == Constraint::FixedColumnCount)
            grid->CellSize = {now.Width / static_cast<float>(count), now.Height / static_cast<float>(lines)};
    }
    _previousRect = now;
}

// --- SimpleStackLayout ---

void SimpleStackLayout::Update()
{
    // Only sets the flag; the work waits for LateUpdate, so several requests in one frame lead to
    // a single layout.
    const int count = static_cast<int>(GetGameObject().ChildCount());
    if (count != _previousChildCount) {
        _isLayoutDirty = true;
        _previousChildCount = count;
    }
}

void SimpleStackLayout::LateUpdate()
{
    if (!_isLayoutDirty)
        return;
    // Cleared before the work, so a request made during Layout is kept for the next frame.
    _isLayoutDirty = false;
    Layout();
}

// Stacks the children downwards from the top and sizes this object to the sum. Heights of 40 and
// 60 put the children at 0 and -40 and make the object 100 high. Y points up, hence the minus
// sign.
void SimpleStackLayout::Layout()
{
    float total = 0;
    for (engine::GameObject* child : GetGameObject().Children()) {
        float height = 0;
        // A child's height is the sum of the markers found in it; a child without any adds
        // nothing, so the next one gets the same position.
        for (const SimpleStackLayoutHeight* marker : child->GetComponentsInChildren<SimpleStackLayoutHeight>())
            height += marker->Height();
        if (auto* rect = uikit::RectTransform::Of(*child))
            rect->SetAnchoredPosition({0, -total});
        if (auto* own = child->GetComponent<SimpleStackLayoutHeight>())
            own->LayedOutHeight = height;
        total += height;
    }
    if (auto* rect = uikit::RectTransform::Of(GetGameObject()))
        rect->SetSizeDelta({rect->SizeDelta().X, total});
}

// Tells every stack above, since the heights are summed over nested objects and an outer stack may
// depend on this one.
void SimpleStackLayoutHeight::MarkDirty()
{
    for (SimpleStackLayout* stack : GetComponentsInParent<SimpleStackLayout>())
        stack->DirtyLayout();
}

void SimpleStackLayoutHeight::Update()
{
    // LayedOutHeight is written by the stack in Layout, so a difference means the stack has not
    // yet used the current height.
    if (LayedOutHeight != _height)
        MarkDirty();
}

// --- ScalableHorizontalLayoutGroup ---

float ScalableHorizontalLayoutGroup::PreferredHeight() const
{
    // The base height does not take the object's own scale into account: 100 at a Y scale of 0.5
    // is reported as 50.
    return HorizontalLayoutGroup::PreferredHeight() * Rect().LocalScale().Y;
}

void ScalableHorizontalLayoutGroup::LateUpdate()
{
    // PreferredHeight depends on the scale, so a scale change has to mark the layout; it is polled
    // here and compared exactly.
    const uikit::Vector3 scale = Rect().LocalScale();
    if (scale.X == _previousScale.X && scale.Y == _previousScale.Y && scale.Z == _previousScale.Z)
        return;
    _previousScale = scale;
    MarkLayout();
}

// --- HorizontalLayoutResizeForChildren ---

int HorizontalLayoutResizeForChildren::CountActiveChildren() const
{
    int active = 0;
    for (const engine::GameObject* child : GetGameObject().Children())
        active += child->ActiveInHierarchy() ? 1 : 0;
    return active;
}

void HorizontalLayoutResizeForChildren::OnEnable()
{
    // The count has to be stored first, because Resize reads it.
    _numChildren = CountActiveChildren();
    Resize();
}

void HorizontalLayoutResizeForChildren::Update()
{
    const int count = CountActiveChildren();
    if (count == _numChildren)
        return;
    _numChildren = count;
    Resize();
}

void HorizontalLayoutResizeForChildren::Resize()
{
    auto* rect = uikit::RectTransform::Of(GetGameObject());
    const uikit::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!rect || !parent)
        return;
    // Each active child claims a fixed share of the parent's width: 400 wide, 3 children and a
    // share of 0.25 give 300. The parent's width is read only here, so it takes effect on enabling
    // or when the count changes.
    rect->SetSizeDelta(
        {parent->GetRect().Width * static_cast<float>(_numChildren) * _percentageWidthOfParent, rect->SizeDelta().Y});
}

// --- GridLayoutAdjustToRectSize ---

void GridLayoutAdjustToRectSize::Awake()
{
    _rect = uikit::RectTransform::Of(GetGameObject());
    _grid = GetComponent<uikit::GridLayoutGroup>();
}

void GridLayoutAdjustToRectSize::OnEnable()
{
    uikit::GridLayoutGroup* grid = _grid.Get();
    const uikit::RectTransform* rect = _rect.Get();
    // One cell fills the whole rectangle as it is at the moment of enabling; later size changes
    // are not followed.
    if (grid && rect)
        grid->CellSize = rect->GetRect().Size();
}

// --- GridLayoutAspectRatioResize ---

void GridLayoutAspectRatioResize::Awake()
{
    _grid = GetComponent<uikit::GridLayoutGroup>();
    // The search for a canvas starts at the parent. If none is found, _canvasRect stays empty and
    // Resize ends at once.
    const engine::GameObject* parent = GetGameObject().Parent();
    if (const uikit::Canvas* canvas = parent ? parent->GetComponentInParent<uikit::Canvas>() : nullptr)
        _canvasRect = uikit::RectTransform::Of(canvas->GetGameObject());
    // Kept before any resizing, because Resize scales the width from this size and not from the
    // current cell size.
    if (const uikit::GridLayoutGroup* grid = _grid.Get())
        _originalCellSize = grid->CellSize;
}

void GridLayoutAspectRatioResize::OnEnable()
{
    const uikit::GridLayoutGroup* grid = _grid.Get();
    // Cells that differ from the original size have already been resized and are left as they are.
    if (grid && grid->CellSize.X == _originalCellSize.X && grid->CellSize.Y == _originalCellSize.Y)
        StartCoroutine(Resize());
}

void GridLayoutAspectRatioResize::Start()
{
    StartCoroutine(Resize());
}

engine::Routine GridLayoutAspectRatioResize::Resize()
{
    if (!_canvasRect)
        co_return;
    // The canvas may have no width yet, which would give cells of width 0. The wait also ends when
    // the canvas is gone, so both handles are checked again afterwards.
    co_await engine::WaitUntil([this] { return !_canvasRect || _canvasRect.Get()->GetRect().Width != 0; });
    uikit::GridLayoutGroup* grid = _grid.Get();
    const uikit::RectTransform* canvas = _canvasRect.Get();
    if (!grid || !canvas)
        co_return;
    // An original width of 0 cannot be divided by, so the cell is then treated as square.
    const float ratio = _originalCellSize.X == 0 ? 1.0f : _originalCellSize.Y / _originalCellSize.X;
    // The cells scale with the canvas: one half as wide as RefScreenWidth halves the width.
    float width = canvas->GetRect().Width / RefScreenWidth * _originalCellSize.X;
    if (_changeGridSizeFor3By4 && _gridSizeFor3By4 > 0
        && shell::ScreenManager::ScreenAspectRatio() == shell::ScreenManager::AspectRatio::EqualTo3_4) {
        // The old count is needed after it is overwritten: going from 3 to 4 columns multiplies
        // the width by 0.75, so a full row stays as wide as before.
        const int old = grid->ConstraintCount;
        grid->ConstraintCount = _gridSizeFor3By4;
        width *= static_cast<float>(old) / static_cast<float>(_gridSizeFor3By4);
    }
    // The cap comes after all scaling, so a height derived from the ratio follows the capped
    // width.
    if (_limitToSetMaxWidth && width > _setMaxWidth)
        width = _setMaxWidth;
    // An original cell of 200 by 100 has a ratio of 0.5, so a width of 300 gives a height of 150.
    // Without the ratio the original height stays.
    grid->CellSize = {width, _maintainXYRatio ? ratio * width : _originalCellSize.Y};
}

// --- registration ---

void LayoutGroupTypes::Register(engine::TypeRegistry& registry)
{
    // All types here are registered together, so finding the first one means the rest are there
    // too and a second call does nothing.
    if (registry.Find(typeid(StackVerticalLayoutGroup)))
        return;
    // The second type argument names the base type. A new setting has to be added here as well to
    // be reachable by name.
    registry.Define<StackVerticalLayoutGroup, uikit::VerticalLayoutGroup>("StackVerticalLayoutGroup")
        .Creatable()
        .Setting("offset", &StackVerticalLayoutGroup::offset)
        .Setting("scaleOffset", &StackVerticalLayoutGroup::scaleOffset);
    registry.Define<FitLayoutGroup, uikit::LayoutGroup>("FitLayoutGroup")
        .Creatable()
        .Setting("_propagateMinValues", &FitLayoutGroup::_propagateMinValues)
        .Setting("_propagatePreferredValues", &FitLayoutGroup::_propagatePreferredValues)
        .Setting("_propagateFlexibleValues", &FitLayoutGroup::_propagateFlexibleValues);
    registry.Define<TriangleLayoutGroup, uikit::HorizontalOrVerticalLayoutGroup>("TriangleLayoutGroup")
        .Creatable()
        .Setting("XPadding", &TriangleLayoutGroup::XPadding)
        .Setting("YPadding", &TriangleLayoutGroup::YPadding);
    registry.Define<HexagonGridLayoutGroup, uikit::LayoutGroup>("HexagonGridLayoutGroup")
        .Creatable()
        .Setting("_cellSize", &HexagonGridLayoutGroup::_cellSize)
        .Setting("_spacing", &HexagonGridLayoutGroup::_spacing)
        .Setting("NbrOfColumns", &HexagonGridLayoutGroup::NbrOfColumns);
    registry.Define<HexagonClickDetector, engine::Reflectable>("HexagonClickDetector").Creatable();
    registry.Define<CircleLayout, uikit::LayoutGroup>("CircleLayout")
        .Creatable()
        .Setting("_radius", &CircleLayout::_radius)
        .Setting("_minAngle", &CircleLayout::_minAngle)
        .Setting("_maxAngle", &CircleLayout::_maxAngle)
        .Setting("_startAngle", &CircleLayout::_startAngle)
        .Setting("_lookAtCenterVariation", &CircleLayout::_lookAtCenterVariation)
        .Setting("_lookAtCenterEnabled", &CircleLayout::_lookAtCenterEnabled)
        .Setting("_firstGrandchildRemainsUpright", &CircleLayout::_firstGrandchildRemainsUpright);
    registry.Define<DynamicGrid, engine::Reflectable>("DynamicGrid").Creatable();
    // DirtyLayout is registered as a method, so a layout can also be requested by name.
    registry.Define<SimpleStackLayout, engine::Reflectable>("SimpleStackLayout")
        .Creatable()
        .Setting("_spacing", &SimpleStackLayout::_spacing)
        .Method("DirtyLayout", &SimpleStackLayout::DirtyLayout);
    registry.Define<SimpleStackLayoutHeight, engine::Reflectable>("SimpleStackLayoutHeight")
        .Creatable()
        .Setting("_height", &SimpleStackLayoutHeight::_height);
    registry.Define<ScalableHorizontalLayoutGroup, uikit::HorizontalLayoutGroup>("ScalableHorizontalLayoutGroup")
        .Creatable();
    registry.Define<HorizontalLayoutResizeForChildren, engine::Reflectable>("HorizontalLayoutResizeForChildren")
        .Creatable()
        .Setting("_percentageWidthOfParent", &HorizontalLayoutResizeForChildren::_percentageWidthOfParent);
    registry.Define<GridLayoutAdjustToRectSize, engine::Reflectable>("GridLayoutAdjustToRectSize").Creatable();
    using AspectResize = GridLayoutAspectRatioResize;
    registry.Define<AspectResize, engine::Reflectable>("GridLayoutAspectRatioResize")
        .Creatable()
        .Setting("_setMaxWidth", &AspectResize::_setMaxWidth)
        .Setting("_limitToSetMaxWidth", &AspectResize::_limitToSetMaxWidth)
        .Setting("_maintainXYRatio", &AspectResize::_maintainXYRatio)
        .Setting("_changeGridSizeFor3By4", &AspectResize::_changeGridSizeFor3By4)
        .Setting("_gridSizeFor3By4", &AspectResize::_gridSizeFor3By4);
}

} // namespace ruvo::ui
