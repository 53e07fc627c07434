/*
 * Applies property values and triggers to the geometry of scene elements: position, size, anchors,
 * pivot, scale, layout groups and masks. Most bindings convert the value first and then write it
 * to the rectangle if there is one, so a value of the wrong type throws before anything is moved.
 * Several of them record the scene's own state in Awake or Start and return to it later, which
 * works only if that happens before the first value or trigger. Height expansion, grid fitting and
 * mask flipping do their work in later frames.
 */
#include "ui/bindings/LayoutBindings.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/bindings/NumericValues.h"
#include "ui/framework/bindings/ActiveBindings.h"
#include "ui/transitions/ConcreteSegues.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace ruvo::ui {

namespace {

// No conversion takes place: an int32 given where a float is expected throws. The reference points
// into the given value, so it must not be kept longer than that value lives.
template<class T> const T& Exactly(const engine::Value& value, const char* what)
{
    if (const T* typed = value.TryGet<T>())
        return *typed;
    throw std::invalid_argument(std::string("expected ") + what + ", got " + value.TypeName());
}

// A 2-D vector as it is, a number n as (n, n), anything else as (1, 1).
uikit::Vector2 ScaleOf(const engine::Value& value)
{
    if (const auto* vector = value.TryGet<uikit::Vector2>())
        return *vector;
    // A bool falls through to (1, 1), so false does not shrink the element to nothing.
    if (auto number = NumberOf(value); number && !value.Is<bool>())
        return {static_cast<float>(*number), static_cast<float>(*number)};
    return {1, 1};
}

// The tolerance is absolute up to a size of 1 and relative above it. Thus 1000 and 1000.0005 count
// as equal, since 0.001 is allowed there, while 0 and 0.00001 do not.
bool Approximately(float a, float b)
{
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

} // namespace

const engine::EnumInfo& DescribeEnum(TransformOffsetBinding::OffsetDirection)
{
    static const engine::EnumInfo info {"OffsetDirection", typeid(TransformOffsetBinding::OffsetDirection),
        {{"Horizontal", 0}, {"Vertical", 1}, {"Both", 2}}};
    return info;
}

// None moves the element to (0, 0); any other value that is not a Vector2 throws.
void RectTransformAnchoredPositionBinding::ReceiveValue(const engine::Value& value)
{
    const uikit::Vector2 position = value.IsNone() ? uikit::Vector2 {0, 0} : Exactly<uikit::Vector2>(value, "Vector2");
    if (auto* rect = Rect())
        rect->SetAnchoredPosition(position);
}

// The position is in world space, and none means the world's origin, not the parent's.
void TransformPositionBinding::ReceiveValue(const engine::Value& value)
{
    const uikit::Vector3 position
        = value.IsNone() ? uikit::Vector3 {0, 0, 0} : Exactly<uikit::Vector3>(value, "Vector3");
    if (auto* rect = Rect())
        TransitionGeometry::SetWorldPosition(*rect, position);
}

void TransformLocalPositionBinding::ReceiveValue(const engine::Value& value)
{
    const uikit::Vector3 position
        = value.IsNone() ? uikit::Vector3 {0, 0, 0} : Exactly<uikit::Vector3>(value, "Vector3");
    if (auto* rect = Rect()) {
        // A rectangle's local x and y are its anchored position relative to where the anchors put it.
        const uikit::Vector3 now = rect->LocalPosition();
        const auto anchored = rect->AnchoredPosition();
        const uikit::Vector3 inParent = rect->ParentTransform()
            ? rect->ParentTransform()->InverseTransformPoint(rect->Position())
            : rect->Position();
        // The move is made by the difference. With an anchored x of 30 and a place in the parent
        // of 130, a wanted x of 150 gives 30 + (150 - 130) = 50.
        rect->SetAnchoredPosition({anchored.X + (position.X - inParent.X), anchored.Y + (position.Y - inParent.Y)});
        rect->SetLocalPosition({now.X, now.Y, position.Z});
    }
}

// The same difference method as in TransformLocalPositionBinding, for x alone. A rectangle without
// a parent is measured in world space.
void HorizontalPositionBinding::ReceiveValue(const engine::Value& value)
{
    const float x = AsFloat(value);
    if (auto* rect = Rect()) {
        const uikit::Vector3 inParent = rect->ParentTransform()
            ? rect->ParentTransform()->InverseTransformPoint(rect->Position())
            : rect->Position();
        const auto anchored = rect->AnchoredPosition();
        rect->SetAnchoredPosition({anchored.X + (x - inParent.X), anchored.Y});
    }
}

void TransformOffsetBinding::ReceiveValue(const engine::Value& value)
{
    auto* rect = Rect();
    uikit::Vector2 offset {0, 0};
    switch (_direction) {
    case OffsetDirection::Both:
        offset = Exactly<uikit::Vector2>(value, "Vector2");
        break;
    case OffsetDirection::Vertical:
        offset = {0, Exactly<float>(value, "float")};
        break;
    case OffsetDirection::Horizontal:
        return;
    }
    // A zero offset is dropped before the position is written, so it causes no layout change.
    if (!rect || (Approximately(offset.X, 0) && Approximately(offset.Y, 0)))
        return;
    // In the element's own space: turned and scaled like the element.
    const uikit::Vector3 target = rect->TransformPoint({offset.X, offset.Y, 0});
    // The offset counts from where the element is now and not from a stored start, so receiving 10
    // twice moves it by 20 in its own units.
    TransitionGeometry::SetWorldPosition(*rect, target);
}

// Only the x of the size delta is replaced; y is read back so that another binding can own the
// height.
void RectTransformWidthBinding::ReceiveValue(const engine::Value& value)
{
    const float width = AsFloat(value);
    if (auto* rect = Rect())
        rect->SetSizeDelta({width, rect->SizeDelta().Y});
}

void HeightBinding::ReceiveValue(const engine::Value& value)
{
    // For example, a value of 3 with a scale factor of 20 and a padding of 8 gives a height of 68.
    const float height = AsFloat(value) * scaleFactor + fixedPadding;
    if (auto* rect = Rect())
        rect->SetSizeDelta({rect->SizeDelta().X, height});
}

void RectTransformSizePercentageBinding::ReceiveValue(const engine::Value& value)
{
    // The share is not clamped. From 50 to 250, a value of 0.25 gives 100 and a value of 1.5 gives
    // 350.
    const float size = minSize + AsFloat(value) * (maxSize - minSize);
    if (auto* rect = Rect())
        rect->SetSizeWithCurrentAnchors(axis, size);
}

void HorizontalTransformFillBinding::ReceiveValue(const engine::Value& value)
{
    // There is a lower bound but no upper one. A value of 0.3 puts the right anchor at 0.3 when
    // filling from the left, or the left anchor at 0.7 when filling from the right. The opposite
    // anchor is not touched.
    const float v = std::max(AsFloat(value), minValue);
    auto* rect = Rect();
    if (!rect)
        return;
    if (fillLeftToRight)
        rect->SetAnchorMax({v, rect->AnchorMax().Y});
    else
        rect->SetAnchorMin({1 - v, rect->AnchorMin().Y});
}

// The anchors set in the scene become the false state. They have to be read before the first value
// arrives, because ReceiveValue overwrites them.
void AnchorBoolBinding::Awake()
{
    RectPropertyBinding::Awake();
    if (auto* rect = Rect()) {
        _anchorMinWhenFalse = rect->AnchorMin();
        _anchorMaxWhenFalse = rect->AnchorMax();
    }
}

void AnchorBoolBinding::ReceiveValue(const engine::Value& value)
{
    const bool state = IsTruthy(value) != _inverse;
    if (auto* rect = Rect()) {
        rect->SetAnchorMin(state ? _anchorMinWhenTrue : _anchorMinWhenFalse);
        rect->SetAnchorMax(state ? _anchorMaxWhenTrue : _anchorMaxWhenFalse);
    }
}

// Both states are worked out from the scene's layout before the base class starts the binding. A
// pivot of (0, 1) flips to (1, 0), and an anchored x of 40 with an additional offset of 100 flips
// to 60.
void InvertPivotAndPositionBinding::Start()
{
    if (auto* rect = Rect()) {
        _initialPivot = rect->Pivot();
        _flippedPivot = {1 - _initialPivot.X, 1 - _initialPivot.Y};
        const auto anchored = rect->AnchoredPosition();
        _initialLocalPosition = {anchored.X, anchored.Y, rect->LocalPosition().Z};
        _flippedLocalPosition = {_additionalXPositionFlipOffset - anchored.X,
            _additionalYPositionFlipOffset - anchored.Y, _initialLocalPosition.Z};
    }
    RectPropertyBinding::Start();
}

void InvertPivotAndPositionBinding::ReceiveValue(const engine::Value& value)
{
    const bool* flag = value.TryGet<bool>();
    // A value that is not a bool counts as false, and _inverse is applied after that, so with
    // _inverse set such a value selects the flipped state.
    const bool state = (flag && *flag) != _inverse;
    auto* rect = Rect();
    if (!rect || state == _previousState)
        return;
    _previousState = state;
    const uikit::Vector2 pivot = state ? _flippedPivot : _initialPivot;
    const uikit::Vector3 position = state ? _flippedLocalPosition : _initialLocalPosition;
    const auto nowPivot = rect->Pivot();
    const auto nowPosition = rect->AnchoredPosition();
    // An axis that is not to be flipped gets its present value back, so changes made to it
    // elsewhere are kept.
    rect->SetPivot({_flipHorizontal ? pivot.X : nowPivot.X, _flipVertical ? pivot.Y : nowPivot.Y});
    rect->SetAnchoredPosition(
        {_flipHorizontal ? position.X : nowPosition.X, _flipVertical ? position.Y : nowPosition.Y});
    // Read again after the move, so that writing z back does not undo the new x and y.
    const auto local = rect->LocalPosition();
    rect->SetLocalPosition({local.X, local.Y, _initialLocalPosition.Z});
}

void ScaleBinding::ReceiveValue(const engine::Value& value)
{
    const uikit::Vector2 scale = ScaleOf(value);
    float x = scaleHorizontal ? scale.X : 1;
    const float y = scaleVertical ? scale.Y : 1;
    // The sign is turned after the horizontal switch is applied, so an element with horizontal
    // scaling off still gets an x of -1 and is mirrored.
    if (invertHorizontal)
        x = -x;
    if (auto* rect = Rect())
        rect->SetLocalScale({x, y, 1});
}

// Works on any transform, not just a rectangle. An axis that is switched off is set to 1 and does
// not keep its earlier scale.
void ScaleTransformBinding::ReceiveValue(const engine::Value& value)
{
    const uikit::Vector2 scale = ScaleOf(value);
    if (auto* transform = uikit::Transform::Of(GetGameObject()))
        transform->SetLocalScale({scaleHorizontal ? scale.X : 1, scaleVertical ? scale.Y : 1, 1});
}

void LayoutHeightBoolBinding::ReceiveValue(const engine::Value& value)
{
    // The lookup is repeated on each value until an element is found, so a layout element added
    // after the start is still picked up.
    if (!_layoutElement)
        _layoutElement = GetComponent<uikit::LayoutElement>();
    if (auto* element = _layoutElement.Get())
        element->PreferredHeightValue = IsTruthy(value) ? _heightWhenTrue : _heightWhenFalse;
}

// --- Height expansion ---

void LerpRectTransformHeightExpansionBinding::SetHeight(float height)
{
    if (auto* rect = Rect())
        rect->SetSizeDelta({rect->SizeDelta().X, height});
}

// The starting height is set at once, without animation, before the binding can receive a value.
void LerpRectTransformHeightExpansionBinding::Start()
{
    SetHeight(_isExpanded ? expandedHeight : contractedHeight);
    RectPropertyBinding::Start();
}

void LerpRectTransformHeightExpansionBinding::ReceiveValue(const engine::Value& value)
{
    // The general conversion to bool: a bool is itself, a number is true when not 0, none is false.
    if (value.IsNone())
        _isExpanded = false;
    else if (const auto number = NumberOf(value))
        _isExpanded = *number != 0;
    else
        throw std::invalid_argument("cannot read a " + value.TypeName() + " as a boolean");
    // The running animation is stopped first; otherwise two coroutines would write different
    // heights in the same frame.
    if (_isTransitioning) {
        StopAllCoroutines();
        _isTransitioning = false;
    }
    // On an inactive object only the flag changes and no coroutine is started.
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(Animate());
}

// Each run starts from the full opposite height, whatever the present one is. The direction is
// copied at the start, so one run keeps to one direction.
engine::Routine LerpRectTransformHeightExpansionBinding::Animate()
{
    _isTransitioning = true;
    const bool expanding = _isExpanded;
    double t = 0;
    while (true) {
        // The lower bound prevents a division by zero: a time of 0 reaches the end in the first
        // frame with any noticeable delta. With a time of 0.5 and frames of 0.1, the share grows
        // by 0.2 per frame. It is capped at 1, so the last height is exact.
        t += GetWorld().GetTime().DeltaTime() / std::max(sequeTime, 1e-6f);
        const float share = static_cast<float>(std::min(t, 1.0));
        SetHeight(expanding ? engine::Lerp(contractedHeight, expandedHeight, share)
                            : engine::Lerp(expandedHeight, contractedHeight, share));
        co_await engine::WaitForNextFrame {};
        if (t >= 1) {
            _isTransitioning = false;
            co_return;
        }
    }
}

// An animation cut short is not continued later. The height jumps to its end, and the cleared flag
// lets the next value start afresh.
void LerpRectTransformHeightExpansionBinding::OnDisable()
{
    RectPropertyBinding::OnDisable();
    _isTransitioning = false;
    SetHeight(_isExpanded ? expandedHeight : contractedHeight);
}

// --- Triggers ---

void PositionAndScaleModifierTriggerBinding::Awake()
{
    TriggerBinding::Awake();
    // The state to restore is taken once, here. Later moves by other code do not change it.
    if (auto* target = _target.Get()) {
        _originalPosition = target->AnchoredPosition();
        _originalScale = target->LocalScale();
    }
}

void PositionAndScaleModifierTriggerBinding::OnTriggerRaised(const engine::Value& data)
{
    // The trigger's data must be a real bool; numbers are refused with a warning and nothing
    // moves.
    const bool* flag = data.TryGet<bool>();
    if (!flag) {
        engine::Console::LogWarning("PositionAndScaleModifierTriggerBinding expects a boolean as parameter");
        return;
    }
    auto* target = _target.Get();
    if (!target)
        return;
    if (ShouldApplyNewPosition(*flag)) {
        const auto position = target->AnchoredPosition();
        // Position and scale are added to the present ones: a scale of 1 with _scale 0.2 becomes
        // 1.2. _isDirty records that the change has been applied.
        target->SetAnchoredPosition({position.X + _position.X, position.Y + _position.Y});
        const auto scale = target->LocalScale();
        target->SetLocalScale({scale.X + _scale.X, scale.Y + _scale.Y, scale.Z});
        _isDirty = true;
    } else if (ShouldRestoreOriginalPosition(*flag)) {
        // Restoring writes the values from Awake and does not subtract the change, so repeated
        // cycles gather no rounding error. Any other move made in between is lost too.
        target->SetAnchoredPosition(_originalPosition);
        target->SetLocalScale(_originalScale);
        _isDirty = false;
    }
}

// The trigger acts as a bare signal. The target goes to where this object is at that moment and
// does not follow it afterwards.
void TransformPositionTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    auto* target = _target.Get();
    auto* own = uikit::Transform::Of(GetGameObject());
    auto* moved = target ? uikit::RectTransform::Of(*target) : nullptr;
    if (own && moved)
        TransitionGeometry::SetWorldPosition(*moved, own->Position());
}

// --- Grid, spacing and padding ---

void GridCellDynamicSizeFitter::Start()
{
    RectPropertyBinding::Start();
    _grid = GetComponent<uikit::GridLayoutGroup>();
}

void GridCellDynamicSizeFitter::ReceiveValue(const engine::Value& value)
{
    // Only stored here; LateUpdate does the layout, so several counts received in one frame cost a
    // single pass.
    CellCount = Exactly<std::int32_t>(value, "int32");
}

void GridCellDynamicSizeFitter::LateUpdate()
{
    RectPropertyBinding::LateUpdate();
    auto* grid = _grid.Get();
    auto* rect = Rect();
    auto* background = _fixedBackgroundRectTransform.Get();
    if (!grid || !rect || !background)
        return;
    const uikit::Rect own = rect->GetRect();
    // Work is skipped while the own size and the count stay the same. _laidOut forces the first
    // pass, even if the size happens to match the initial values.
    if (_laidOut && Approximately(own.Width, _previousSize.X) && Approximately(own.Height, _previousSize.Y)
        && CellCount == _previousCellCount)
        return;
    const uikit::Rect area = background->GetRect();
    const auto square = [&] {
        // The grid never takes fewer than one column or row, and the cells are shared out among as many.
        const int count = std::max(1, static_cast<int>(std::sqrt(std::max(0.0, static_cast<double>(CellCount)))));
        grid->ConstraintCount = count;
        grid->CellSize = {area.Width / static_cast<float>(count), area.Height / static_cast<float>(count)};
    };
    switch (grid->ConstraintMode) {
    case uikit::GridLayoutGroup::Constraint::FixedColumnCount:
        if (_flexibleHeight)
            square();
        else
            grid->CellSize = {area.Width / static_cast<float>(std::max(1, grid->ConstraintCount)), _cellHeight};
        break;
    case uikit::GridLayoutGroup::Constraint::FixedRowCount:
        if (_flexibleHeight)
            square();
        break;
    case uikit::GridLayoutGroup::Constraint::Flexible:
        engine::Console::LogWarning("Set layout is not supported.");
        break;
    }
    // Recorded for the unsupported mode too, so its warning comes once per change and not in every
    // frame.
    _previousSize = {own.Width, own.Height};
    _previousCellCount = CellCount;
    _laidOut = true;
}

template<class Group> void LayoutGroupBinding<Group>::Start()
{
    _group = GetComponent<Group>();
    if (!_group) {
        const char* what = std::is_same_v<Group, uikit::GridLayoutGroup> ? "grid" : "vertical or horizontal";
        engine::Console::LogWarning(BindingClassName(*this) + ": no " + what + " layout group is attached to "
            + GetGameObject().Name() + ", so the component is being disabled");
        // Deactivates the whole object and everything below it, not just this component. The base
        // Start still runs afterwards, so the receiving methods have to check _group themselves.
        GetGameObject().SetActive(false);
    }
    PropertyBinding::Start();
}
// The template's body is visible only here, so these two instantiations are the ones other sources
// can link against. A binding for another group type needs its own line.
template class LayoutGroupBinding<uikit::GridLayoutGroup>;
template class LayoutGroupBinding<uikit::HorizontalOrVerticalLayoutGroup>;

// Needs a float; an int32 throws. The vertical spacing is read back and kept.
void GridLayoutGroupXAxisSpacingBinding::ReceiveValue(const engine::Value& value)
{
    const float spacing = Exactly<float>(value, "float");
    if (auto* group = _group.Get())
        group->Spacing = {spacing, group->Spacing.Y};
}

void HorizontalOrVerticalLayoutGroupSpacingBinding::ReceiveValue(const engine::Value& value)
{
    const float spacing = Exactly<float>(value, "float");
    if (auto* group = _group.Get())
        group->Spacing = spacing;
}

// Padding is a whole number here, so unlike the spacing bindings this one takes an int32 and
// throws on a float.
void HorizontalOrVerticalLayoutGroupTopPaddingBinding::ReceiveValue(const engine::Value& value)
{
    const std::int32_t top = Exactly<std::int32_t>(value, "int32");
    if (auto* group = _group.Get())
        group->Padding.Top = top;
}

// --- Masks and the scale on load ---

void RectMask2DFlipTriggerBinding::Awake()
{
    TriggerBinding::Awake();
    mask = GetComponent<uikit::RectMask2D>();
    auto* parent = GetGameObject().Parent();
    parentMask = parent ? parent->GetComponent<uikit::RectMask2D>() : nullptr;
    if (!mask || !parentMask) {
        engine::Console::LogError("Both the current object and the parent need a RectMask2D component");
        return;
    }
    // Sets the rule that Flip maintains: of the two masks exactly one is enabled, and the own one
    // decides which.
    parentMask->SetEnabled(!mask->Enabled());
}

void RectMask2DFlipTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    // A trigger that arrives while the object is inactive is dropped, not saved for later.
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(Flip());
}

engine::Routine RectMask2DFlipTriggerBinding::Flip()
{
    co_await engine::WaitForNextFrame {};
    // Looked up after the wait, because either mask may have been destroyed during that frame.
    auto* own = mask.Get();
    auto* parent = parentMask.Get();
    if (!own || !parent)
        co_return;
    own->SetEnabled(!own->Enabled());
    // Uses the state just written: if the own mask went from on to off, the parent's goes on. Two
    // triggers in one frame flip twice and end where they began.
    parent->SetEnabled(!own->Enabled());
}

// The scale is taken in Awake, so that changes made from Start onwards do not alter what is
// reported.
void InformSceneObjectScaleOnLoadBinding::Awake()
{
    CommandBinding::Awake();
    if (auto* rect = uikit::RectTransform::Of(GetGameObject()))
        _onLoadScale = rect->LocalScale();
}

void InformSceneObjectScaleOnLoadBinding::Start()
{
    CommandBinding::Start();
    // Checked after the base Start. Without a view model or a method there is nobody to tell, and
    // the scale is dropped without a message.
    if (!GetViewModel() || !Method())
        return;
    try {
        // A failure in the called method ends as a warning, so it cannot break the start of the
        // scene object.
        InvokeWithArgument(engine::Value(_onLoadScale));
    } catch (const std::exception& failure) {
        engine::Console::LogWarning(std::string("InformSceneObjectScaleOnLoadBinding: ") + failure.what());
    }
}

} // namespace ruvo::ui
