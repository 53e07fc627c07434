#pragma once

// Bindings that write one geometric or layout property of their element (a rectangle transform, a transform or a
// layout element) from a bound value, or change it when a trigger fires. Values that must be of exactly one type
// throw otherwise, so the property binding reports them and the element stays as it was.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"

namespace ruvo::ui {

// A property binding on an element with a rectangle transform (found when the binding starts).
class RectPropertyBinding : public PropertyBinding {
protected:
    uikit::RectTransform* Rect() const { return uikit::RectTransform::Of(GetGameObject()); }
};

class RectTransformAnchoredPositionBinding : public RectPropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};
class TransformPositionBinding : public RectPropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};
class TransformLocalPositionBinding : public RectPropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};
class HorizontalPositionBinding : public RectPropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

// Moves the element by each value in its own space (offsets add up). Horizontal moves nothing.
class TransformOffsetBinding : public RectPropertyBinding {
public:
    enum class OffsetDirection { Horizontal = 0, Vertical = 1, Both = 2 };
    OffsetDirection _direction = OffsetDirection::Horizontal;
    void ReceiveValue(const engine::Value& value) override;
};

const engine::EnumInfo& DescribeEnum(TransformOffsetBinding::OffsetDirection);

class RectTransformWidthBinding : public RectPropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};
// Height = value x scaleFactor + fixedPadding.
class HeightBinding : public RectPropertyBinding {
public:
    float fixedPadding = 0;
    float scaleFactor = 1;
    void ReceiveValue(const engine::Value& value) override;
};
// Size along axis, keeping the anchors, = minSize + value x (maxSize - minSize), unclamped.
class RectTransformSizePercentageBinding : public RectPropertyBinding {
public:
    float minSize = 0;
    float maxSize = 0;
    uikit::RectTransform::Axis axis = uikit::RectTransform::Axis::Horizontal;
    void ReceiveValue(const engine::Value& value) override;
};
// Fills horizontally by moving one anchor: the right one to v, or the left one to 1 - v (v at least minValue).
class HorizontalTransformFillBinding : public RectPropertyBinding {
public:
    bool fillLeftToRight = true;
    float minValue = 0;
    void ReceiveValue(const engine::Value& value) override;
};
// Switches between the anchors the element had when created (false) and the set for true.
class AnchorBoolBinding : public RectPropertyBinding {
public:
    bool _inverse = false;
    uikit::Vector2 _anchorMinWhenTrue {0, 0};
    uikit::Vector2 _anchorMaxWhenTrue {0, 0};
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    uikit::Vector2 _anchorMinWhenFalse {0.5f, 0.5f};
    uikit::Vector2 _anchorMaxWhenFalse {0.5f, 0.5f};
};
// Mirrors pivot and position on a change of state (the first state counts as true, so a first true changes
// nothing).
class InvertPivotAndPositionBinding : public RectPropertyBinding {
public:
    bool _inverse = false;
    bool _flipHorizontal = false;
    bool _flipVertical = false;
    float _additionalXPositionFlipOffset = 0;
    float _additionalYPositionFlipOffset = 0;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    bool _previousState = true;
    uikit::Vector2 _initialPivot {0.5f, 0.5f};
    uikit::Vector2 _flippedPivot {0.5f, 0.5f};
    uikit::Vector3 _initialLocalPosition {0, 0, 0};
    uikit::Vector3 _flippedLocalPosition {0, 0, 0};
};
// Local scale from a 2-D vector or a number ((1, 1) for anything else), on the chosen axes.
class ScaleBinding : public RectPropertyBinding {
public:
    bool scaleHorizontal = false;
    bool scaleVertical = false;
    bool invertHorizontal = false;
    void ReceiveValue(const engine::Value& value) override;
};
class ScaleTransformBinding : public RectPropertyBinding {
public:
    bool scaleHorizontal = false;
    bool scaleVertical = false;
    void ReceiveValue(const engine::Value& value) override;
};
class LayoutHeightBoolBinding : public PropertyBinding {
public:
    engine::Handle<uikit::LayoutElement> _layoutElement;
    float _heightWhenTrue = 0;
    float _heightWhenFalse = 0;
    void ReceiveValue(const engine::Value& value) override;
};
// Animates the height between contractedHeight and expandedHeight over sequeTime, always from the opposite end.
class LerpRectTransformHeightExpansionBinding : public RectPropertyBinding {
public:
    float contractedHeight = 0;
    float expandedHeight = 0;
    float sequeTime = 0.25f;
    void ReceiveValue(const engine::Value& value) override;
    bool IsTransitioning() const { return _isTransitioning; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Animate();
    void SetHeight(float height);
    bool _isExpanded = false;
    bool _isTransitioning = false;
};

// Trigger data true applies an offset and a scale addition to _target once; false undoes it.
class PositionAndScaleModifierTriggerBinding : public TriggerBinding {
public:
    engine::Handle<uikit::RectTransform> _target;
    uikit::Vector2 _position {0, 0};
    uikit::Vector2 _scale {0, 0};
    bool ShouldApplyNewPosition(bool data) const { return data && !_isDirty; }
    bool ShouldRestoreOriginalPosition(bool data) const { return !data && _isDirty; }

protected:
    void Awake() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    bool _isDirty = false;
    uikit::Vector2 _originalPosition {0, 0};
    uikit::Vector3 _originalScale {1, 1, 1};
};

// Any trigger moves _target to the element's world position.
class TransformPositionTriggerBinding : public TriggerBinding {
public:
    engine::Handle<engine::GameObject> _target;

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

// Sizes the cells of the element's grid from the bound cell count (a 32-bit integer) and the size of
// _fixedBackgroundRectTransform, in the late update after a change of the element's size or of the count. A fixed
// column count without _flexibleHeight gives columns of the background's width and rows of _cellHeight; with
// _flexibleHeight (fixed columns or rows) the grid becomes square: the whole part of the root of the count (at least
// one) along the constraint, cells sharing the background's width and height.
class GridCellDynamicSizeFitter : public RectPropertyBinding {
public:
    engine::Handle<uikit::RectTransform> _fixedBackgroundRectTransform;
    bool _flexibleHeight = false;
    float _cellHeight = 0;

    std::int32_t CellCount = 0;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<uikit::GridLayoutGroup> _grid;
    uikit::Vector2 _previousSize {0, 0};
    std::int32_t _previousCellCount = 0;
    bool _laidOut = false;
};

// The spacing and padding bindings find their layout group when they start; without one they warn and deactivate
// their object (the binding itself still starts).
template<class Group> class LayoutGroupBinding : public PropertyBinding {
protected:
    void Start() override;
    engine::Handle<Group> _group;
};
class GridLayoutGroupXAxisSpacingBinding : public LayoutGroupBinding<uikit::GridLayoutGroup> {
public:
    void ReceiveValue(const engine::Value& value) override;
};
class HorizontalOrVerticalLayoutGroupSpacingBinding
    : public LayoutGroupBinding<uikit::HorizontalOrVerticalLayoutGroup> {
public:
    void ReceiveValue(const engine::Value& value) override;
};
class HorizontalOrVerticalLayoutGroupTopPaddingBinding
    : public LayoutGroupBinding<uikit::HorizontalOrVerticalLayoutGroup> {
public:
    void ReceiveValue(const engine::Value& value) override;
};

// Exactly one of two rectangle masks clips: the element's own or its parent's. A trigger swaps them one frame later.
class RectMask2DFlipTriggerBinding : public TriggerBinding {
public:
    engine::Handle<uikit::RectMask2D> mask;
    engine::Handle<uikit::RectMask2D> parentMask;

protected:
    void Awake() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Routine Flip();
};

// Tells its view model, once when it starts, the local scale the scene gave the element (its command's argument).
class InformSceneObjectScaleOnLoadBinding : public CommandBinding {
protected:
    void Awake() override;
    void Start() override;

private:
    uikit::Vector3 _onLoadScale {1, 1, 1};
};

} // namespace ruvo::ui
