#pragma once

// Helpers that adjust the toolkit's layout elements and row or column groups from view-model data or from their
// surroundings: OneShotLayout lets the groups of a pooled cell lay out once and then switches them off; three
// bindings drive a layout element from a property (LayoutElementModel, the ignore flag, a pair of models chosen by
// a flag); LayoutElementPreferredHeightAdjuster animates a preferred height; LayoutGroupPaddingBinding and
// LayoutGroupSpacingAdjuster set a group's padding and spacing; ForceLayoutHeight keeps a rectangle as tall as a
// column's preferred height; MaintainRelativeOrdering keeps a distance in sibling order to other elements;
// DependentExpandingRectTransform makes a rectangle as long as the sum of others; VerticalGlueElement keeps another
// element level with itself in a scrolling lobby. Main thread only.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/widgets/FadesAndGrabbers.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::shell {
struct ScreenLayoutChangedEvent;
} // namespace ruvo::shell

namespace ruvo::ui {

// Layout sizes as a view model describes them. The minimum and preferred sizes are kept (and applied) only when
// their flag says so; the flexible ones always.
struct LayoutElementModel {
    float MinWidth = 0, MinHeight = 0, PreferredWidth = 0, PreferredHeight = 0, FlexibleWidth = 0, FlexibleHeight = 0;
    bool ShouldUseMinValue = false, ShouldUsePreferredValue = false;

    LayoutElementModel() = default;
    LayoutElementModel(float minWidth, float minHeight, float prefWidth, float prefHeight, float flexWidth,
        float flexHeight, bool shouldUseMinValue, bool shouldUsePreferredValue);
    // Nothing without an element.
    void ApplyTo(uikit::LayoutElement* layoutElement) const;
    friend bool operator==(const LayoutElementModel&, const LayoutElementModel&) = default;
};

// The sides of a group's padding to change (an absent side stays as it is).
struct LayoutGroupPaddingData {
    std::optional<int> Top, Bottom, Left, Right;
    friend bool operator==(const LayoutGroupPaddingData&, const LayoutGroupPaddingData&) = default;
};

class OneShotLayout final : public engine::Component, public engine::Reflectable {
public:
    bool IsDirty() const { return _isDirty; }
    void StartOneShotCoroutineIfDirty();
    // Dirty again, with every group it switched off switched on again.
    void ResetForPoolingUse();

protected:
    void OnEnable() override;

private:
    engine::Routine SettleLayout();
    bool _isDirty = true;
    std::vector<engine::Handle<uikit::LayoutGroup>> _disabledGroups;
};

// The three bindings find the layout element on their object when they wake; without one they warn and bind to
// nothing. Values of another type are ignored.
class LayoutElementBindingBase : public PropertyBinding {
protected:
    void Awake() override;
    void Start() override;
    uikit::LayoutElement* Element() const { return _layoutElement.Get(); }

private:
    engine::Handle<uikit::LayoutElement> _layoutElement;
};

class LayoutElementBinding final : public LayoutElementBindingBase {
public:
    void ReceiveValue(const engine::Value& value) override;
};

class LayoutElementIgnoreToggleBinding final : public LayoutElementBindingBase {
public:
    void ReceiveValue(const engine::Value& value) override;
};

class LayoutElementToggleBinding final : public LayoutElementBindingBase {
public:
    LayoutElementModel _trueValue;
    LayoutElementModel _falseValue;
    void ReceiveValue(const engine::Value& value) override;
};

class LayoutElementPreferredHeightAdjuster final : public engine::Component, public engine::Reflectable {
public:
    // Moves the preferred height linearly to targetHeight over duration seconds of game time, then calls the
    // callback (at once, without waiting a frame, when the height is there already).
    void SetPreferredHeight(float targetHeight, float duration, std::function<void()> heighAdjustedCallback = {});

protected:
    void Awake() override;

private:
    engine::Routine Adjust(float targetHeight, float duration, std::function<void()> callback);
    engine::Handle<uikit::LayoutElement> _layoutElement;
};

// Takes LayoutGroupPaddingData; without a row or column group on its object it warns and destroys itself.
class LayoutGroupPaddingBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    engine::Handle<uikit::HorizontalOrVerticalLayoutGroup> _group;
};

// The spacing of the entry whose child count is the object's (all children, active or not); none: unchanged.
class LayoutGroupSpacingAdjuster final : public engine::Component, public engine::Reflectable {
public:
    struct Spacing {
        int childCount = 0;
        float spacingAmount = 0;
    };
    std::vector<Spacing> _layoutGroupsSpacings;

    void UpdateSpacings();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine WaitForChildren();
    engine::Handle<uikit::HorizontalOrVerticalLayoutGroup> _layoutGroup;
};

class ForceLayoutHeight final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::VerticalLayoutGroup> layout;
    engine::Handle<uikit::RectTransform> rectTransform;
    float additionalHeight = 0;

protected:
    void LateUpdate() override;
};

class MaintainRelativeOrdering final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::Transform> _relativeTo;
    std::vector<engine::Handle<uikit::Transform>> _relativeToAdditional;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int _offset = 0;
};

class DependentExpandingRectTransform final : public engine::Component, public engine::Reflectable {
public:
    enum class ExpansionTypes { Horizontal = 0, Vertical = 1, Both = 2 };
    ExpansionTypes _expansionType = ExpansionTypes::Horizontal;
    std::vector<engine::Handle<uikit::RectTransform>> _transformsToFit;

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateBounds();
    engine::Handle<uikit::RectTransform> _rect;
    std::vector<uikit::Vector2> _previousValues;
};

class IWeeklyChallengeManager;

// A marker in a vertically scrolling lobby that keeps the glued element (a cloud, a banner) level with itself
// between a top and a bottom limit: past a limit the element rests there, unglued, until the marker comes back to
// it. Once the weekly challenge's goal is met the element is pinned to the marker (unless _mobileAfterGoalIsCompleted
// or _ignoreGoalCompleted). With _recenterAfterOrientationChange a new screen layout re-centres the element the next
// time the marker is seen. Without a glued element the marker switches itself off.
class VerticalGlueElement final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<GrabTransform> _grabGluedElement;
    engine::Handle<GrabTransform> _grabTopLimit;
    engine::Handle<GrabTransform> _grabBottomLimit;
    bool _glueAtStart = false;
    bool _dontGlueAtTopLimitWhenScrollingDown = false;
    bool _mobileAfterGoalIsCompleted = false;
    bool _recenterAfterOrientationChange = false;
    bool _ignoreGoalCompleted = false;

    // Moves the glued element to the marker's height now.
    void CenterGrabbedGameobject();
    bool IsVisible() const { return _visibility; }
    // The old value moves into WasPreviouslyVisible.
    void SetIsVisible(bool visible);
    bool WasPreviouslyVisible() const { return _wasPreviouslyVisible; }
    bool BecameVisible() const { return _visibility && !_wasPreviouslyVisible; }
    bool Glued() const { return _glued; }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine GlueAfterAFrame();
    engine::Routine ListenToTheChallenge();
    void GlueAt(float y);
    float MarkerHeight() const;
    void TakeGoal();
    // The marker's world box against the main camera's view.
    void TakeVisibility();
    engine::Handle<uikit::Transform> _gluedElement;
    engine::Handle<uikit::Transform> _topLimit;
    engine::Handle<uikit::Transform> _bottomLimit;
    bool _glued = false;
    float _lastDelta = 0;
    bool _goalCompleted = false;
    bool _screenLayoutChanged = false;
    bool _visibility = false;
    bool _wasPreviouslyVisible = false;
    IWeeklyChallengeManager* _manager = nullptr;
    std::optional<std::uint64_t> _managerSubscription;
    std::shared_ptr<GenericHandler<shell::ScreenLayoutChangedEvent>> _onScreenLayout;
};

struct LayoutElementTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
