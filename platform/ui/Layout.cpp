/*
 * Sizes and places rect transforms from the layout components on their objects, one axis at a
 * time: 0 is x, 1 is y. For an axis, inputs are calculated from the children up, so a parent adds
 * up finished sizes, and then the layout is applied from the parent down, so a child divides a
 * size already given to it. The x axis is completed first, because heights can depend on final
 * widths. Components only mark their rectangle in the CanvasUpdateRegistry; RebuildAll turns the
 * marks into root objects and rebuilds each one. Groups keep the child list from the horizontal
 * calculation for all later steps.
 */
#include "platform/ui/Layout.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ComponentKinds.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

namespace ruvo::uikit {

namespace {

// Returns a reference, so a caller can replace one axis of a vector and leave the other as it was.
float& At(Vector2& v, int axis)
{
    return axis == 0 ? v.X : v.Y;
}
float At(const Vector2& v, int axis)
{
    return axis == 0 ? v.X : v.Y;
}

float RectSize(const RectTransform& rect, int axis)
{
    Rect r = rect.GetRect();
    return axis == 0 ? r.Width : r.Height;
}

template<class T> constexpr unsigned KindOf()
{
    if constexpr (std::is_same_v<T, ILayoutController>)
        return ComponentKind::LayoutController;
    else
        return ComponentKind::LayoutElement; // ILayoutElement and LayoutElement
}

// The enabled components of the object in that layout role, in component order. The toolkit's own layout
// components answer their roles themselves; any other class that takes one on is asked by a cast.
template<class T, class Visit> void ForEachEnabled(const engine::GameObject& object, Visit visit)
{
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->IsActiveAndEnabled())
            continue;
        // The kind bits reject most unrelated components before a dynamic cast is needed.
        const unsigned kinds = KindsOf(*component);
        if (!(kinds & KindOf<T>()))
            continue;
        T* match = nullptr;
        // This bit makes the static cast valid. The component then names its own role, or returns
        // null if it does not have it; LayoutElement has no such accessor here and still needs the
        // dynamic cast.
        if (kinds & ComponentKind::WatchedLayout) {
            auto* own = static_cast<WatchedLayoutComponent*>(component.get());
            if constexpr (std::is_same_v<T, ILayoutController>)
                match = own->AsLayoutController();
            else if constexpr (std::is_same_v<T, ILayoutElement>)
                match = own->AsLayoutElement();
            else
                match = dynamic_cast<T*>(component.get());
        } else {
            match = dynamic_cast<T*>(component.get());
        }
        if (match)
            visit(match);
    }
}

// Collects the matches first, so the caller can reorder them and call them after the walk over the
// components has ended.
template<class T> std::vector<T*> Enabled(const engine::GameObject& object)
{
    std::vector<T*> found;
    ForEachEnabled<T>(object, [&](T* match) { found.push_back(match); });
    return found;
}

RectTransform* RectOf(const engine::GameObject& object)
{
    return FirstOfKind<RectTransform>(object, ComponentKind::RectTransform);
}

// The enabled layout elements of an object, gathered once for the three sizes (a layout asks every child for them
// several times per pass).
struct Elements {
    // Up to eight elements are held in place, without a heap allocation; the rest go to More and
    // are visited after them, which keeps component order.
    static constexpr std::size_t Capacity = 8;
    ILayoutElement* Items[Capacity] {};
    std::size_t Count = 0;
    std::vector<ILayoutElement*> More; // an object with more than Capacity of them

    explicit Elements(const engine::GameObject& object)
    {
        ForEachEnabled<ILayoutElement>(object, [this](ILayoutElement* element) {
            if (Count < Capacity)
                Items[Count++] = element;
            else
                More.push_back(element);
        });
    }
    template<class Visit> void ForEach(Visit visit) const
    {
        for (std::size_t i = 0; i < Count; ++i)
            visit(*Items[i]);
        for (ILayoutElement* element : More)
            visit(*element);
    }
};

// The value of the highest-priority elements that have one (the largest among equals), or fallback.
template<class Property> float LayoutProperty(const Elements& elements, Property property, float fallback)
{
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    elements.ForEach([&](const ILayoutElement& element) {
        // A negative value means the element has no say in this property, so it cannot hide one of
        // lower priority. With 50 at priority 1 and 80 at priority 0 the result is 50; with 30 and
        // 40 at the same priority it is 40. If all are negative, fallback stays.
        float v = property(element);
        if (v < 0)
            return;
        int p = element.LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    });
    return value;
}

float TextPreferred(const RectTransform& rect, int axis)
{
    Text* text = FirstOfKind<Text>(rect.GetGameObject(), ComponentKind::Text);
    // Without an enabled text the answer is -1, which loses against the non-negative preferred
    // size it is compared with.
    if (!text || !text->IsActiveAndEnabled())
        return -1;
    return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
}

bool IgnoresLayout(const RectTransform& rect)
{
    bool ignores = false;
    ForEachEnabled<LayoutElement>(
        rect.GetGameObject(), [&](LayoutElement* element) { ignores = ignores || element->IgnoreLayout; });
    return ignores;
}

} // namespace

void WatchedLayoutComponent::MarkLayout()
{
    // An object without a rect transform has nothing to lay out and leaves no mark.
    if (RectTransform* rect = RectTransform::Of(GetGameObject()))
        CanvasUpdateRegistry::Of(GetWorld()).MarkLayout(*rect);
}

void WatchedLayoutComponent::OnEnable()
{
    // The settings are taken before watching starts, so the values present at enabling are not
    // reported as a change; the mark below already covers them.
    TakeSettings();
    CanvasUpdateRegistry::Of(GetWorld()).Watch(*this);
    MarkLayout();
}

void WatchedLayoutComponent::OnDisable()
{
    CanvasUpdateRegistry::Of(GetWorld()).Unwatch(*this);
    // Disabling marks too, because the surrounding layout must be recalculated without this
    // component.
    MarkLayout();
}

void LayoutElement::TakeSettings()
{
    _seen.Reset(Settings());
}

// Compares the current settings with those recorded in _seen, so a direct write to a public field
// still leads to a layout mark. The other CheckSettings methods work the same way.
void LayoutElement::CheckSettings()
{
    if (_seen.Changed(Settings()))
        MarkLayout();
}

void HorizontalOrVerticalLayoutGroup::TakeSettings()
{
    _seen.Reset(Settings());
}

void HorizontalOrVerticalLayoutGroup::CheckSettings()
{
    if (_seen.Changed(Settings()))
        MarkLayout();
}

void GridLayoutGroup::TakeSettings()
{
    _seen.Reset(Settings());
}

void GridLayoutGroup::CheckSettings()
{
    if (_seen.Changed(Settings()))
        MarkLayout();
}

void ContentSizeFitter::TakeSettings()
{
    _seen.Reset({HorizontalFit, VerticalFit});
}

void ContentSizeFitter::CheckSettings()
{
    if (_seen.Changed({HorizontalFit, VerticalFit}))
        MarkLayout();
}

namespace LayoutUtility {

namespace {

float MinOf(const Elements& elements, int axis)
{
    return LayoutProperty(
        elements, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); }, 0);
}

float PreferredOf(const RectTransform& rect, const Elements& elements, int axis, float min)
{
    float preferred = LayoutProperty(
        elements, [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); }, 0);
    // A text counts as an element of priority 0 with its text's preferred size.
    bool higher = false;
    // Only an element above priority 0 that has a preferred size overrides the text. With a text
    // 120 wide, an element asking for 100 at priority 0 gives 120, and at priority 1 gives 100.
    elements.ForEach([&](const ILayoutElement& element) {
        if (element.LayoutPriority() > 0 && (axis == 0 ? element.PreferredWidth() : element.PreferredHeight()) >= 0)
            higher = true;
    });
    if (!higher)
        preferred = std::max(preferred, TextPreferred(rect, axis));
    // Preferred is never less than min, which the interpolation in SetChildrenAlongAxis builds on.
    return std::max(min, preferred);
}

float FlexibleOf(const Elements& elements, int axis)
{
    return LayoutProperty(
        elements, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); }, 0);
}

} // namespace

float GetMinSize(const RectTransform& rect, int axis)
{
    return MinOf(Elements(rect.GetGameObject()), axis);
}

float GetPreferredSize(const RectTransform& rect, int axis)
{
    Elements elements(rect.GetGameObject());
    return PreferredOf(rect, elements, axis, MinOf(elements, axis));
}

float GetFlexibleSize(const RectTransform& rect, int axis)
{
    return FlexibleOf(Elements(rect.GetGameObject()), axis);
}

// Gathers the elements once for all three values, where separate calls would walk the components
// three times.
Sizes GetSizes(const RectTransform& rect, int axis)
{
    Elements elements(rect.GetGameObject());
    const float min = MinOf(elements, axis);
    return {min, PreferredOf(rect, elements, axis, min), FlexibleOf(elements, axis)};
}

} // namespace LayoutUtility

RectTransform& LayoutGroup::Rect() const
{
    // Dereferenced without a test: a layout group has to be on an object with a rect transform.
    return *RectTransform::Of(GetGameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // The list is rebuilt here and reused by the vertical calculation and both placing steps, so
    // this must run first in a rebuild. Children that are inactive, have no rect transform or ask
    // to be ignored are left out and keep their own size and position.
    _rectChildren.clear();
    for (engine::GameObject* child : GetGameObject().Children()) {
        if (!child->ActiveInHierarchy())
            continue;
        RectTransform* rect = RectOf(*child);
        if (rect && !IgnoresLayout(*rect))
            _rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis)
{
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    // The alignment values run row by row through a 3 by 3 grid. Value 5 gives 5 % 3 = 2, so 1.0
    // on x (right), and 5 / 3 = 1, so 0.5 on y (middle).
    int anchor = static_cast<int>(ChildAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    float required
        = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? Padding.Horizontal() : Padding.Vertical());
    // With size 200, padding 10 on both sides and 100 required, 80 is left over; centred, the
    // content starts at 10 + 40 = 50. The surplus is negative when the content is too large, and
    // centred content then overflows on both sides.
    float surplus = RectSize(Rect(), axis) - required;
    return static_cast<float>(axis == 0 ? Padding.Left : Padding.Top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos)
{
    // Keeps the child's own size. SizeDelta equals that size once the anchors on the axis
    // coincide, as the other overload leaves them.
    SetChildAlongAxis(child, axis, pos, At(child.SizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size)
{
    // Anchored at the parent's top-left corner: x grows right, y grows down from the top.
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    // Both anchors get the same value, so sizeDelta on this axis is the size itself and does not
    // depend on the parent. The other axis is left for its own pass.
    At(anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
    At(anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    Vector2 sizeDelta = child.SizeDelta();
    At(sizeDelta, axis) = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 position = child.AnchoredPosition();
    float pivot = At(child.Pivot(), axis);
    // The anchored position is that of the pivot, while pos is the distance of the near edge. At
    // pos 10 with pivot 0.5, a width of 100 gives x = 60 and a height of 40 gives y = -30. The
    // pivot counts from the bottom, hence 1 - pivot from the top.
    At(position, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
    child.SetAnchoredPosition(position);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
    bool forceExpand, float& min, float& preferred, float& flexible) const
{
    // A child whose size is not controlled counts with its present size and does not shrink or
    // grow.
    if (!controlSize) {
        min = At(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.Min;
        preferred = sizes.Preferred;
        flexible = sizes.Flexible;
    }
    // This applies to uncontrolled children as well: their slot grows, and they are aligned inside
    // it at their own size.
    if (forceExpand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    float padding = static_cast<float>(axis == 0 ? Padding.Horizontal() : Padding.Vertical());
    bool controlSize = axis == 0 ? ChildControlWidth : ChildControlHeight;
    bool forceExpand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis runs across the group: x in a vertical group, y in a horizontal one.
    // Across, the largest child decides; along, the children add up.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : RectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + Spacing;
            totalPreferred += preferred + Spacing;
            totalFlexible += flexible;
        }
    }
    // Every child added one spacing, but there is one gap fewer than children. Three children of
    // 20 with spacing 5 and padding 10 give 10 + 75 - 5 = 80.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= Spacing;
        totalPreferred -= Spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    float size = RectSize(Rect(), axis);
    float padding = static_cast<float>(axis == 0 ? Padding.Horizontal() : Padding.Vertical());
    bool controlSize = axis == 0 ? ChildControlWidth : ChildControlHeight;
    bool forceExpand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    if (alongOtherAxis) {
        float innerSize = size - padding;
        for (RectTransform* child : RectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner size, another stops at its preferred size, and
            // neither goes below min. For an inner size of 180, min 50 and preferred 100, the
            // result is 180 with flexibility and 100 without. The inner max keeps the upper bound
            // from falling below the lower one, which clamp requires.
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required);
            if (controlSize)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - At(child->SizeDelta(), axis)) * alignment);
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding.Left : Padding.Top);
    float flexibleMultiplier = 0;
    float surplus = size - TotalPreferred(axis);
    // Space beyond the preferred total either moves the whole block by the alignment or is shared
    // by flexibility: 60 left over for children with 1 and 2 gives them 20 and 40. Padding is
    // subtracted because GetStartOffset adds it again.
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            pos = GetStartOffset(axis, TotalPreferred(axis) - padding);
        else
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    // Between the two totals, each child moves the same fraction from min to preferred. For totals
    // of 100 and 200 and a size of 150 the fraction is 0.5, so a child with 40 and 80 gets 60.
    // Below the minimum total the children keep min and run past the edge. Equal totals are
    // skipped because they would divide by zero.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (RectTransform* child : RectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize)
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
            SetChildAlongAxis(*child, axis, pos + (childSize - At(child->SizeDelta(), axis)) * alignment);
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        pos += childSize + Spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The base call gathers the children that CalcAlongAxis goes through, so it has to come first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical()
{
    CalcAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical()
{
    CalcAlongAxis(1, true);
}

namespace {
int CeilDiv(int a, int b)
{
    // Rounds up for non-negative a: 7 children in rows of 3 need 3 rows.
    return b <= 0 ? 0 : (a + b - 1) / b;
}
int CellsThatFit(float space, float cell, float spacing)
{
    if (cell + spacing <= 0)
        return std::numeric_limits<int>::max();
    // n cells need n - 1 gaps, so one spacing is added to the space: 320 with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The small addition keeps an exact fit from being rounded
    // down, and one cell is granted even where none fits.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(RectChildren().size());
    // A count of zero or less is treated as 1, so there is always a column or row to fill.
    int constraint = std::max(1, ConstraintCount);
    int minColumns = 0, preferredColumns = 0;
    switch (ConstraintMode) {
    case Constraint::FixedColumnCount:
        minColumns = preferredColumns = constraint;
        break;
    case Constraint::FixedRowCount:
        minColumns = preferredColumns = CeilDiv(count, constraint);
        break;
    case Constraint::Flexible:
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for 4 columns, the square root rounded up.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        break;
    }
    auto width = [&](int columns) {
        return static_cast<float>(Padding.Horizontal()) + (CellSize.X + Spacing.X) * static_cast<float>(columns)
            - Spacing.X;
    };
    // The -1 stands for no flexible size, since LayoutProperty passes over negative values.
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    int count = static_cast<int>(RectChildren().size());
    int constraint = std::max(1, ConstraintCount);
    int rows = 0;
    switch (ConstraintMode) {
    case Constraint::FixedColumnCount:
        rows = CeilDiv(count, constraint);
        break;
    case Constraint::FixedRowCount:
        rows = constraint;
        break;
    case Constraint::Flexible: {
        // Reads the width that the horizontal pass has just set, so the number of rows is right
        // only after that pass.
        float width = RectSize(Rect(), 0) - static_cast<float>(Padding.Horizontal());
        rows = CeilDiv(count, CellsThatFit(width, CellSize.X, Spacing.X));
        break;
    }
    }
    float height
        = static_cast<float>(Padding.Vertical()) + (CellSize.Y + Spacing.Y) * static_cast<float>(rows) - Spacing.Y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

// Runs once per axis, yet works out columns and rows each time, because the place of a child on
// one axis depends on how many cells the other direction takes.
void GridLayoutGroup::SetCells(int axis)
{
    const auto& children = RectChildren();
    int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    int constraint = std::max(1, ConstraintCount);
    int cellsX = 1, cellsY = 1;
    switch (ConstraintMode) {
    case Constraint::FixedColumnCount:
        cellsX = constraint;
        cellsY = CeilDiv(count, cellsX);
        break;
    case Constraint::FixedRowCount:
        cellsY = constraint;
        cellsX = CeilDiv(count, cellsY);
        break;
    case Constraint::Flexible:
        cellsX = CellsThatFit(RectSize(Rect(), 0) - static_cast<float>(Padding.Horizontal()), CellSize.X, Spacing.X);
        cellsY = CellsThatFit(RectSize(Rect(), 1) - static_cast<float>(Padding.Vertical()), CellSize.Y, Spacing.Y);
        break;
    }
    // StartCorner holds two choices: the remainder selects the right side and the quotient the
    // bottom, so 3 is bottom right.
    int cornerX = static_cast<int>(StartCorner) % 2;
    int cornerY = static_cast<int>(StartCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (StartAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Limited to the cells in use, so alignment works on the visible block: 2 children where 5
        // columns fit are centred as 2 columns.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    float requiredX = static_cast<float>(actualX) * CellSize.X + static_cast<float>(actualX - 1) * Spacing.X;
    float requiredY = static_cast<float>(actualY) * CellSize.Y + static_cast<float>(actualY - 1) * Spacing.Y;
    float start = GetStartOffset(axis, axis == 0 ? requiredX : requiredY);
    for (int i = 0; i < count; ++i) {
        // With 3 cells along the start axis, child 5 lands in column 2, row 1 when filling
        // horizontally, and in column 1, row 2 when filling vertically.
        int x = StartAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = StartAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Starting from the far side mirrors the index within the used block: of 3 columns, 0
        // becomes 2.
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        if (axis == 0)
            SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                start + (CellSize.X + Spacing.X) * static_cast<float>(x), CellSize.X);
        else
            SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                start + (CellSize.Y + Spacing.Y) * static_cast<float>(y), CellSize.Y);
    }
}

void ContentSizeFitter::Fit(int axis)
{
    FitMode mode = axis == 0 ? HorizontalFit : VerticalFit;
    RectTransform* rect = RectTransform::Of(GetGameObject());
    // An unconstrained axis keeps whatever size the rectangle has.
    if (mode == FitMode::Unconstrained || !rect)
        return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                          : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

namespace LayoutRebuilder {
namespace {

void CalculateInputs(engine::GameObject& object, int axis)
{
    if (!object.ActiveInHierarchy())
        return;
    // Children come first, because the groups on this object read the sizes that the children's
    // elements calculate here.
    for (engine::GameObject* child : object.Children())
        CalculateInputs(*child, axis);
    for (ILayoutElement* element : Enabled<ILayoutElement>(object)) {
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

void SetLayout(engine::GameObject& object, int axis)
{
    if (!object.ActiveInHierarchy())
        return;
    // Controllers of the object's own size (fitters) before those that place its children.
    auto controllers = Enabled<ILayoutController>(object);
    // A group divides the size of its own rectangle, so a fitter on the same object has to set
    // that size beforehand. The stable partition keeps component order within both halves.
    std::stable_partition(controllers.begin(), controllers.end(),
        [](ILayoutController* c) { return dynamic_cast<LayoutGroup*>(c) == nullptr; });
    for (ILayoutController* controller : controllers) {
        if (axis == 0)
            controller->SetLayoutHorizontal();
        else
            controller->SetLayoutVertical();
    }
    // Children follow their parent, whose group may just have changed the size they divide among
    // their own children.
    for (engine::GameObject* child : object.Children())
        SetLayout(*child, axis);
}

bool HasController(const engine::GameObject& object)
{
    bool has = false;
    ForEachEnabled<ILayoutController>(object, [&](ILayoutController*) { has = true; });
    return has;
}

} // namespace

void ForceRebuildLayoutImmediate(RectTransform& root)
{
    engine::GameObject& object = root.GetGameObject();
    // The order of these four calls matters: heights are calculated only after all widths are
    // applied, since wrapped text and flexible grids take their height from the width.
    CalculateInputs(object, 0);
    SetLayout(object, 0);
    CalculateInputs(object, 1);
    SetLayout(object, 1);
}

void MarkLayoutForRebuild(RectTransform& rect)
{
    CanvasUpdateRegistry::Of(rect.GetWorld()).MarkLayout(rect);
}

void RebuildAll(engine::World& world)
{
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Of(world);
    // Turns direct writes to settings into marks before the loop tests whether there are any.
    registry.CheckSettings();
    // A root's rebuild may mark others (a rectangle it resizes feeds a layout elsewhere): rounds until none is left,
    // bounded so that two layouts that keep resizing each other cannot hold the frame.
    for (int round = 0; round < 8 && registry.HasLayoutMarks(); ++round) {
        // The root of a mark is the topmost object at or above it with an enabled controller (none: the change
        // feeds no layout).
        std::vector<RectTransform*> roots;
        for (const auto& mark : registry.TakeLayoutMarks()) {
            auto* rect = static_cast<RectTransform*>(mark.Get());
            // The marked rectangle may be gone or inactive by now; neither needs a layout.
            if (!rect || !rect->GetGameObject().ActiveInHierarchy())
                continue;
            RectTransform* root = nullptr;
            // The walk continues to the top and keeps the last match, so a group above a plain
            // object in between is still found.
            for (engine::GameObject* at = &rect->GetGameObject(); at; at = at->Parent())
                if (HasController(*at))
                    if (RectTransform* atRect = RectOf(*at))
                        root = atRect;
            // Several marks under one root lead to a single rebuild in this round.
            if (root && std::find(roots.begin(), roots.end(), root) == roots.end())
                roots.push_back(root);
        }
        // Sorting by instance id makes the rebuild order independent of the order in which the
        // marks came.
        std::sort(roots.begin(), roots.end(),
            [](const RectTransform* a, const RectTransform* b) { return a->InstanceId() < b->InstanceId(); });
        for (RectTransform* root : roots) {
            registry.BeginLayoutOf(root);
            try {
                ForceRebuildLayoutImmediate(*root);
            } catch (...) {
                // The registry must not keep this root as the current one after a failed rebuild,
                // so it is reset before the exception goes on.
                registry.BeginLayoutOf(nullptr);
                throw;
            }
            registry.BeginLayoutOf(nullptr);
            registry.CountLayoutRebuild();
        }
    }
}

} // namespace LayoutRebuilder

} // namespace ruvo::uikit
