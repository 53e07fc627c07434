/*
 * Changes layout groups, layout elements, sibling order and positions while a screen is running.
 * The bindings take a value and write it to a component found on their own object, and ignore
 * values of another type. OneShotLayout, the height adjuster and the spacing adjuster spread their
 * work over frames with coroutines, while the ordering, fitting and gluing components compare the
 * state every frame and correct it. VerticalGlueElement is the most involved: a service
 * subscription and a screen event set flags that its Update later acts on. Partners are kept as
 * handles and asked again before use, since they may be destroyed in between.
 */
#include "ui/widgets/layout/LayoutElements.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/Comparison.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/widgets/layout/IWeeklyChallenge.h"
#include "ui/widgets/scroll/ScrollGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ruvo::ui {

namespace {
float DeltaTime(const engine::Component& component)
{
    return static_cast<float>(component.GetWorld().GetTime().DeltaTime());
}

// Signed on purpose: callers subtract indexes and need results such as -2 for an object two places
// before its reference.
int SiblingIndex(const uikit::Transform& transform)
{
    return static_cast<int>(transform.GetGameObject().GetSiblingIndex());
}
} // namespace

// --- LayoutElementModel ---

LayoutElementModel::LayoutElementModel(float minWidth, float minHeight, float prefWidth, float prefHeight,
    float flexWidth, float flexHeight, bool shouldUseMinValue, bool shouldUsePreferredValue)
    : FlexibleWidth(flexWidth)
    , FlexibleHeight(flexHeight)
    , ShouldUseMinValue(shouldUseMinValue)
    , ShouldUsePreferredValue(shouldUsePreferredValue)
{
    // Minimum and preferred sizes are copied only when their flag is set, so arguments passed with
    // the flag off are dropped. The flexible sizes are taken in either case.
    if (shouldUseMinValue) {
        MinWidth = minWidth;
        MinHeight = minHeight;
    }
    if (shouldUsePreferredValue) {
        PreferredWidth = prefWidth;
        PreferredHeight = prefHeight;
    }
}

// A null element is accepted and ignored, so the bindings can pass on what they have without a
// check. Pairs whose flag is off leave the element's own numbers in place, but the flexible sizes
// are overwritten on every call.
void LayoutElementModel::ApplyTo(uikit::LayoutElement* layoutElement) const
{
    if (!layoutElement)
        return;
    if (ShouldUseMinValue) {
        layoutElement->MinWidthValue = MinWidth;
        layoutElement->MinHeightValue = MinHeight;
    }
    if (ShouldUsePreferredValue) {
        layoutElement->PreferredWidthValue = PreferredWidth;
        layoutElement->PreferredHeightValue = PreferredHeight;
    }
    layoutElement->FlexibleWidthValue = FlexibleWidth;
    layoutElement->FlexibleHeightValue = FlexibleHeight;
}

// --- OneShotLayout ---

void OneShotLayout::OnEnable()
{
    StartOneShotCoroutineIfDirty();
}

// Does nothing once the layout has settled, so switching the object off and on again does not
// repeat the work. ResetForPoolingUse sets the flag that lets it run again.
void OneShotLayout::StartOneShotCoroutineIfDirty()
{
    if (_isDirty)
        StartCoroutine(SettleLayout());
}

engine::Routine OneShotLayout::SettleLayout()
{
    // The frame's wait gives the groups a chance to place their children. Switched off at once,
    // they would leave the children where they happened to be.
    co_await engine::WaitForNextFrame {};
    std::vector<uikit::LayoutGroup*> groups = GetComponents<uikit::LayoutGroup>();
    // The search below also returns groups on the object itself, so the ones already listed are
    // skipped and each group is handled once.
    for (uikit::LayoutGroup* below : GetComponentsInChildren<uikit::LayoutGroup>())
        if (std::find(groups.begin(), groups.end(), below) == groups.end())
            groups.push_back(below);
    for (uikit::LayoutGroup* group : groups) {
        // Only groups found enabled are remembered. One that was already off is not listed here,
        // so the reset does not switch on something that this class did not switch off.
        if (group->Enabled()) {
            // The list is kept from one use to the next, so a group remembered in an earlier round
            // must not be added a second time.
            const bool known = std::any_of(_disabledGroups.begin(), _disabledGroups.end(),
                [group](const auto& handle) { return handle.Get() == group; });
            if (!known)
                _disabledGroups.emplace_back(group);
        }
        group->SetEnabled(false);
    }
    // Cleared at the very end, so a routine that did not get this far leaves the object dirty and
    // the next OnEnable tries again.
    _isDirty = false;
}

// Prepares the object for new content by switching the remembered groups back on. It does not
// start the routine itself: the next OnEnable, or a call to StartOneShotCoroutineIfDirty, lets the
// groups work for a frame and switches them off again.
void OneShotLayout::ResetForPoolingUse()
{
    _isDirty = true;
    for (const auto& handle : _disabledGroups)
        if (uikit::LayoutGroup* group = handle.Get())
            group->SetEnabled(true);
}

// --- layout element bindings ---

void LayoutElementBindingBase::Awake()
{
    PropertyBinding::Awake();
    _layoutElement = GetComponent<uikit::LayoutElement>();
}

// The base class's Start is reached only when there is an element to write to. Otherwise the
// binding logs one warning and its start-up ends there.
void LayoutElementBindingBase::Start()
{
    if (!_layoutElement) {
        engine::Console::LogWarning(
            BindingClassName(*this) + ": Binding has no layout element component to operate on - will be ignored");
        return;
    }
    PropertyBinding::Start();
}

// ApplyTo copes with a missing element, so only the type of the value is checked here.
void LayoutElementBinding::ReceiveValue(const engine::Value& value)
{
    if (const auto* model = value.TryGet<LayoutElementModel>())
        model->ApplyTo(Element());
}

void LayoutElementIgnoreToggleBinding::ReceiveValue(const engine::Value& value)
{
    const bool* ignore = value.TryGet<bool>();
    // Both the element and a real bool are needed. A value of another type leaves IgnoreLayout as
    // it was and is not taken as false.
    if (uikit::LayoutElement* element = Element(); element && ignore)
        element->IgnoreLayout = *ignore;
}

// Picks one of two prepared models: true applies _trueValue and false applies _falseValue. A value
// that is not a bool applies neither, so the element keeps the last model it was given.
void LayoutElementToggleBinding::ReceiveValue(const engine::Value& value)
{
    if (const bool* flag = value.TryGet<bool>())
        (*flag ? _trueValue : _falseValue).ApplyTo(Element());
}

// --- LayoutElementPreferredHeightAdjuster ---

void LayoutElementPreferredHeightAdjuster::Awake()
{
    _layoutElement = GetComponent<uikit::LayoutElement>();
}

// The callback is moved into the routine, which keeps it until the height has arrived, so the
// caller need not hold on to it.
void LayoutElementPreferredHeightAdjuster::SetPreferredHeight(
    float targetHeight, float duration, std::function<void()> heighAdjustedCallback)
{
    StartCoroutine(Adjust(targetHeight, duration, std::move(heighAdjustedCallback)));
}

// Moves the preferred height in a straight line over the duration. From 100 to 200 in 0.5 s with
// frames of 0.1 s, it writes 120, 140, 160, 180 and 200, the first of them before any wait.
engine::Routine LayoutElementPreferredHeightAdjuster::Adjust(
    float targetHeight, float duration, std::function<void()> callback)
{
    uikit::LayoutElement* element = _layoutElement.Get();
    if (!element)
        co_return;
    // The starting height is read once. Reading it again inside the loop would measure each step
    // from a height that has already moved.
    const float initial = element->PreferredHeightValue;
    const float range = targetHeight - initial;
    float elapsed = 0;
    // When the height is already right the duration is not waited out, and the callback runs
    // straight away.
    if (targetHeight != initial) {
        // A duration of zero or less does not enter the loop, which also keeps the division below
        // away from zero.
        while (elapsed < duration) {
            // Capped at the duration, so a long last frame cannot carry the height past its
            // target.
            elapsed = std::min(duration, elapsed + DeltaTime(*this));
            // Asked again in every round, because the element may be destroyed while the routine
            // waits for a frame.
            if (uikit::LayoutElement* alive = _layoutElement.Get())
                alive->PreferredHeightValue = initial + range * elapsed / duration;
            co_await engine::WaitForNextFrame {};
        }
    }
    // Sets the target exactly, free of rounding from the steps. This is also the line that does
    // the whole job when the duration is zero.
    if (uikit::LayoutElement* alive = _layoutElement.Get())
        alive->PreferredHeightValue = targetHeight;
    // Runs even if the element disappeared on the way. It does not run when there was no element
    // at the beginning, because the routine ends before this point.
    if (callback)
        callback();
}

// --- LayoutGroupPaddingBinding ---

void LayoutGroupPaddingBinding::Start()
{
    _group = GetComponent<uikit::HorizontalOrVerticalLayoutGroup>();
    if (!_group) {
        engine::Console::LogWarning(BindingClassName(*this) + ": no vertical or horizontal layout group is attached to "
            + GetGameObject().Name() + "; the component destroys itself");
        // The component removes itself and returns before the base class's Start, so a binding
        // without a group does not go on starting up.
        engine::Destroy(this);
        return;
    }
    PropertyBinding::Start();
}

void LayoutGroupPaddingBinding::ReceiveValue(const engine::Value& value)
{
    const auto* padding = value.TryGet<LayoutGroupPaddingData>();
    uikit::HorizontalOrVerticalLayoutGroup* group = _group.Get();
    if (!padding || !group)
        return;
    // The sides are optional and tested for presence, not for their number. A Top of 0 is written
    // as 0, while an absent Top keeps the group's present padding.
    if (padding->Top)
        group->Padding.Top = *padding->Top;
    if (padding->Bottom)
        group->Padding.Bottom = *padding->Bottom;
    if (padding->Left)
        group->Padding.Left = *padding->Left;
    if (padding->Right)
        group->Padding.Right = *padding->Right;
}

// --- LayoutGroupSpacingAdjuster ---

void LayoutGroupSpacingAdjuster::Awake()
{
    _layoutGroup = GetComponent<uikit::HorizontalOrVerticalLayoutGroup>();
}

void LayoutGroupSpacingAdjuster::Start()
{
    StartCoroutine(WaitForChildren());
}

// Waits for the first child because the spacing is chosen by the number of children, then applies
// it once. Children added afterwards are not noticed here, and UpdateSpacings has to be called
// again for them.
engine::Routine LayoutGroupSpacingAdjuster::WaitForChildren()
{
    co_await engine::WaitUntil([this] { return GetGameObject().ChildCount() > 0; });
    UpdateSpacings();
}

void LayoutGroupSpacingAdjuster::UpdateSpacings()
{
    uikit::HorizontalOrVerticalLayoutGroup* group = _layoutGroup.Get();
    if (!group)
        return;
    const int count = static_cast<int>(GetGameObject().ChildCount());
    // Takes the first entry whose count matches exactly. With entries for 2 and 4 children, a
    // group of 3 keeps the spacing it has; there is no nearest match.
    const auto match = std::find_if(_layoutGroupsSpacings.begin(), _layoutGroupsSpacings.end(),
        [count](const Spacing& entry) { return entry.childCount == count; });
    if (match != _layoutGroupsSpacings.end())
        group->Spacing = match->spacingAmount;
}

// --- ForceLayoutHeight ---

void ForceLayoutHeight::LateUpdate()
{
    // Both references are settings and are not looked up on this object, so the measured column
    // and the resized rect may sit on different objects. Nothing happens until both are there.
    const uikit::VerticalLayoutGroup* column = layout.Get();
    uikit::RectTransform* rect = rectTransform.Get();
    if (!column || !rect)
        return;
    const float preferred = column->PreferredHeight();
    if (rect->SizeDelta().Y != preferred)
        rect->SetSizeDelta({rect->SizeDelta().X, preferred + additionalHeight});
}

// --- MaintainRelativeOrdering ---

void MaintainRelativeOrdering::Start()
{
    // The distance to keep is whatever the scene starts with: at place 3 with the reference at 5,
    // it is -2, meaning two places before it.
    if (const uikit::Transform* reference = _relativeTo.Get())
        _offset = static_cast<int>(GetGameObject().GetSiblingIndex()) - SiblingIndex(*reference);
}

void MaintainRelativeOrdering::LateUpdate()
{
    const uikit::Transform* reference = _relativeTo.Get();
    engine::GameObject& self = GetGameObject();
    // Sibling indexes can be compared only under the same parent, so nothing is moved while the
    // two hang under different ones.
    if (!reference || reference->GetGameObject().Parent() != self.Parent())
        return;
    // A target before the first place is raised to 0, because a negative index would turn into a
    // huge one when cast to std::size_t.
    auto moveTo = [&self](int index) { self.SetSiblingIndex(static_cast<std::size_t>(std::max(0, index))); };
    if (static_cast<int>(self.GetSiblingIndex()) - SiblingIndex(*reference) != _offset)
        moveTo(SiblingIndex(*reference) + _offset);
    if (_relativeToAdditional.empty())
        return;
    // Read again, because the move above may have shifted the reference's own index.
    int base = SiblingIndex(*reference);
    for (const auto& handle : _relativeToAdditional) {
        const uikit::Transform* other = handle.Get();
        if (!other || other->GetGameObject().Parent() != self.Parent())
            continue;
        // An object that stands before its reference keeps clear of the earliest sibling in the
        // list, and one that stands after it keeps clear of the latest. With an offset of 1 and
        // siblings at 2 and 5, the base is 5 and the target place is 6.
        base = _offset < 1 ? std::min(base, SiblingIndex(*other)) : std::max(base, SiblingIndex(*other));
    }
    if (static_cast<int>(self.GetSiblingIndex()) - base != _offset)
        moveTo(base + _offset);
}

// --- DependentExpandingRectTransform ---

void DependentExpandingRectTransform::Start()
{
    _rect = uikit::RectTransform::Of(GetGameObject());
    // Starting from zero sizes makes the first Update treat any rect with a size on a watched axis
    // as changed, so the first fit needs no call of its own.
    _previousValues.assign(_transformsToFit.size(), {0, 0});
}

void DependentExpandingRectTransform::Update()
{
    // Each axis is ruled out by the opposite type, so an expansion type that is neither Vertical
    // nor Horizontal watches both.
    const bool horizontal = _expansionType != ExpansionTypes::Vertical;
    const bool vertical = _expansionType != ExpansionTypes::Horizontal;
    // The second bound matters if the list grows after Start: there is no remembered size for the
    // added entries, and reading one would run past the end.
    for (std::size_t i = 0; i < _transformsToFit.size() && i < _previousValues.size(); ++i) {
        const uikit::RectTransform* fitted = _transformsToFit[i].Get();
        if (!fitted)
            continue;
        // One changed axis is enough, since UpdateBounds works out the whole sum anew, and the
        // else avoids doing that twice for the same rect. The size is stored afterwards whichever
        // axis changed.
        const uikit::Vector2 size = fitted->GetRect().Size();
        if (horizontal && size.X != _previousValues[i].X)
            UpdateBounds();
        else if (vertical && size.Y != _previousValues[i].Y)
            UpdateBounds();
        _previousValues[i] = size;
    }
}

// Adds up the sizes of the listed rects that still exist. Rects of 100 by 20 and 50 by 30 give 150
// by 50; with the Horizontal type only the width of 150 is applied and the height is left alone.
void DependentExpandingRectTransform::UpdateBounds()
{
    uikit::RectTransform* own = _rect.Get();
    if (!own)
        return;
    uikit::Vector2 sum {0, 0};
    for (const auto& handle : _transformsToFit)
        if (const uikit::RectTransform* fitted = handle.Get()) {
            sum.X += fitted->GetRect().Width;
            sum.Y += fitted->GetRect().Height;
        }
    if (_expansionType != ExpansionTypes::Vertical)
        own->SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Horizontal, sum.X);
    if (_expansionType != ExpansionTypes::Horizontal)
        own->SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Vertical, sum.Y);
}

// --- VerticalGlueElement ---

void VerticalGlueElement::Start()
{
    // A finder that is not set, or that finds nothing, gives an empty handle. For the two limits
    // that simply means there is no limit on that side.
    auto grab = [](const engine::Handle<GrabTransform>& finder) {
        const GrabTransform* alive = finder.Get();
        return engine::Handle<uikit::Transform>(alive ? alive->Grab() : nullptr);
    };
    _gluedElement = grab(_grabGluedElement);
    _topLimit = grab(_grabTopLimit);
    _bottomLimit = grab(_grabBottomLimit);
    // With nothing to glue the whole object is switched off, and neither routine is started.
    if (!_gluedElement) {
        GetGameObject().SetActive(false);
        return;
    }
    if (_glueAtStart)
        StartCoroutine(GlueAfterAFrame());
    StartCoroutine(ListenToTheChallenge());
}

engine::Routine VerticalGlueElement::GlueAfterAFrame()
{
    // The marker's height is read a frame later than Start, so a position that it receives during
    // the first frame is taken into account.
    co_await engine::WaitForNextFrame {};
    CenterGrabbedGameobject();
}

engine::Routine VerticalGlueElement::ListenToTheChallenge()
{
    // The manager may be registered later than this component starts, so the routine waits until
    // the service locator has one.
    co_await engine::WaitUntil([] { return CommonServiceFactory::GetServiceIfExists<IWeeklyChallengeManager>(); });
    _manager = CommonServiceFactory::GetServiceIfExists<IWeeklyChallengeManager>();
    // The callback captures this component, so the subscription has to end before the component
    // does. OnDestroy sees to that.
    _managerSubscription = _manager->PropertyChanged().Subscribe([this](const std::string& name) {
        if (name == IWeeklyChallengeManager::WeeklyChallengeReady
            || name == IWeeklyChallengeManager::WeeklyChallengeUpdate)
            TakeGoal();
    });
    // Asked once by hand, because an announcement made before the subscription would have been
    // missed.
    TakeGoal();
    TakeVisibility();
    _screenLayoutChanged = false;
}

// The lobby's view model is looked up on every call and not kept, since it exists only while the
// lobby does. Without it the goal counts as not met.
void VerticalGlueElement::TakeGoal()
{
    const auto* lobby = CommonServiceFactory::GetServiceIfExists<IWeeklyChallengeLobbyViewModel>();
    _goalCompleted = lobby && lobby->GoalMet();
}

void VerticalGlueElement::OnEnable()
{
    // The second test keeps a handler that is still registered from being registered again.
    if (!_recenterAfterOrientationChange || _onScreenLayout)
        return;
    _onScreenLayout = DomainEvents::RegisterDomainEventHandler<shell::ScreenLayoutChangedEvent>(
        [this](const shell::ScreenLayoutChangedEvent&) {
            // Nothing is moved inside the event. The flag makes Update look for the marker, and
            // recording it as unseen means that the next TakeVisibility stores false as the
            // previous state.
            _screenLayoutChanged = true;
            SetIsVisible(false);
        });
}

void VerticalGlueElement::OnDisable()
{
    if (_onScreenLayout)
        DomainEvents::UnregisterDomainEventHandler<shell::ScreenLayoutChangedEvent>(*_onScreenLayout);
    // Emptied so that the next OnEnable registers afresh.
    _onScreenLayout.reset();
}

void VerticalGlueElement::OnDestroy()
{
    // The manager lives for the process; one that went (a test's) is left alone.
    if (_managerSubscription && CommonServiceFactory::GetServiceIfExists<IWeeklyChallengeManager>() == _manager)
        _manager->PropertyChanged().Unsubscribe(*_managerSubscription);
    _managerSubscription.reset();
}

float VerticalGlueElement::MarkerHeight() const
{
    const uikit::Transform* own = uikit::Transform::Of(GetGameObject());
    return own ? own->Position().Y : 0;
}

void VerticalGlueElement::GlueAt(float y)
{
    uikit::Transform* glued = _gluedElement.Get();
    if (!glued)
        return;
    const uikit::Vector3 at = glued->Position();
    // Height alone changes; the element keeps its own place across and in depth.
    ScrollGeometry::SetWorldPosition(*glued, {at.X, y, at.Z});
}

void VerticalGlueElement::CenterGrabbedGameobject()
{
    GlueAt(MarkerHeight());
}

// Keeps the last two states, so a change can be told from a steady one. The order matters: the old
// state has to be saved before the new one replaces it.
void VerticalGlueElement::SetIsVisible(bool visible)
{
    _wasPreviouslyVisible = _visibility;
    _visibility = visible;
}

// Works out whether the marker's box lies in the main camera's view. Without a rect transform or a
// camera it counts as unseen.
void VerticalGlueElement::TakeVisibility()
{
    const uikit::RectTransform* own = uikit::RectTransform::Of(GetGameObject());
    const uikit::Camera* camera = shell::CameraManager::MainCamera(GetWorld());
    bool seen = false;
    if (own && camera) {
        const auto corners = own->GetWorldCorners();
        const uikit::Vector3 eye = camera->WorldPosition();
        const uikit::Rect pixels = camera->PixelRect();
        const float halfHeight = camera->OrthographicSize;
        // OrthographicSize is half the view's height, and the width follows from the picture's
        // proportions: a size of 5 at 1920 by 1080 pixels gives about 8.89. A height of 0 gives a
        // width of 0 and avoids the division.
        const float halfWidth = pixels.Height > 0 ? halfHeight * pixels.Width / pixels.Height : 0;
        // Corners 0 and 2 lie opposite each other. Taking the smaller and the larger of each
        // coordinate keeps the box the right way round even when the rect is flipped.
        const float left = std::min(corners[0].X, corners[2].X), right = std::max(corners[0].X, corners[2].X);
        const float bottom = std::min(corners[0].Y, corners[2].Y), top = std::max(corners[0].Y, corners[2].Y);
        // An orthographic view is a box along z: the marker is seen while its box overlaps the view's rectangle.
        seen = right >= eye.X - halfWidth && left <= eye.X + halfWidth && top >= eye.Y - halfHeight
            && bottom <= eye.Y + halfHeight;
    }
    SetIsVisible(seen);
}

// Runs the glue as a small state machine: while glued, the element follows the marker until a
// limit stops it, and once let go it waits for the marker to come back. A pending screen change is
// dealt with last, so its new position wins over the one set earlier in the same frame.
void VerticalGlueElement::Update()
{
    const uikit::Transform* glued = _gluedElement.Get();
    if (!glued)
        return;
    const float marker = MarkerHeight();
    const uikit::Transform* top = _topLimit.Get();
    const uikit::Transform* bottom = _bottomLimit.Get();
    // With the goal reached, the element sticks to the marker and the limits no longer count,
    // unless one of the two settings says otherwise.
    if (!_mobileAfterGoalIsCompleted && _goalCompleted && !_ignoreGoalCompleted) {
        GlueAt(marker);
    } else if (_glued) {
        // With the top limit at 10 and the marker at 12, the element stays at 10 and is let go.
        // The bottom limit works the same way downwards, and a missing limit does not stop
        // anything.
        if (top && marker > top->Position().Y) {
            GlueAt(top->Position().Y);
            _glued = false;
        } else if (bottom && marker < bottom->Position().Y) {
            GlueAt(bottom->Position().Y);
            _glued = false;
        } else {
            GlueAt(marker);
        }
    } else {
        // A change of sign since the last frame means that the marker has passed the element. With
        // the element held at 10, a marker going from 12 to 9 turns the difference from -2 to 1
        // and glues it again, although no frame saw the two at the same height.
        const float d = glued->Position().Y - marker;
        // The marker has reached or crossed the glued element.
        if (std::fabs(d) <= 0.0001f || (d > 0 && _lastDelta < 0) || (d < 0 && _lastDelta > 0)) {
            _glued = true;
            // With this setting the element jumps to the marker in the same frame; otherwise it
            // follows from the next Update on.
            if (_dontGlueAtTopLimitWhenScrollingDown)
                GlueAt(marker);
        } else if (_glueAtStart && top && !_dontGlueAtTopLimitWhenScrollingDown) {
            // While it waits, the element is put back on the top limit every frame, so it follows
            // if the limit itself moves.
            GlueAt(top->Position().Y);
        }
        // Stored even when the element has just been glued, so the next crossing is judged against
        // the latest side.
        _lastDelta = d;
    }
    // Tried again every frame after a screen change until the marker comes into view, and only
    // then is the element moved to it and the flag cleared.
    if (_screenLayoutChanged) {
        TakeVisibility();
        if (BecameVisible()) {
            GlueAt(MarkerHeight());
            _screenLayoutChanged = false;
        }
    }
}

// --- registration ---

void LayoutElementTypes::Register(engine::TypeRegistry& registry)
{
    // One type answers for the whole list, so a second call returns before anything is defined
    // twice.
    if (registry.Find(typeid(OneShotLayout)))
        return;
    registry.Define<OneShotLayout, engine::Reflectable>("OneShotLayout").Creatable();
    registry.Define<LayoutElementBinding, PropertyBinding>("LayoutElementBinding").Creatable();
    registry.Define<LayoutElementIgnoreToggleBinding, PropertyBinding>("LayoutElementIgnoreToggleBinding").Creatable();
    registry.Define<LayoutElementToggleBinding, PropertyBinding>("LayoutElementToggleBinding").Creatable();
    registry.Define<LayoutElementPreferredHeightAdjuster, engine::Reflectable>("LayoutElementPreferredHeightAdjuster")
        .Creatable();
    registry.Define<LayoutGroupPaddingBinding, PropertyBinding>("LayoutGroupPaddingBinding").Creatable();
    // UpdateSpacings is offered by name so that it can be called again when the number of children
    // changes after the first fit.
    registry.Define<LayoutGroupSpacingAdjuster, engine::Reflectable>("LayoutGroupSpacingAdjuster")
        .Creatable()
        .Method("UpdateSpacings", &LayoutGroupSpacingAdjuster::UpdateSpacings);
    registry.Define<ForceLayoutHeight, engine::Reflectable>("ForceLayoutHeight")
        .Creatable()
        .Setting("layout", &ForceLayoutHeight::layout)
        .Setting("rectTransform", &ForceLayoutHeight::rectTransform)
        .Setting("additionalHeight", &ForceLayoutHeight::additionalHeight);
    registry.Define<MaintainRelativeOrdering, engine::Reflectable>("MaintainRelativeOrdering")
        .Creatable()
        .Setting("_relativeTo", &MaintainRelativeOrdering::_relativeTo);
    registry.Define<DependentExpandingRectTransform, engine::Reflectable>("DependentExpandingRectTransform")
        .Creatable();
    using Glue = VerticalGlueElement;
    // The finders are read once in Start, so they must be set before that. The flags used in
    // Update are read every frame and take effect at once when changed.
    registry.Define<Glue, engine::Reflectable>("VerticalGlueElement")
        .Creatable()
        .Setting("_grabGluedElement", &Glue::_grabGluedElement)
        .Setting("_grabTopLimit", &Glue::_grabTopLimit)
        .Setting("_grabBottomLimit", &Glue::_grabBottomLimit)
        .Setting("_glueAtStart", &Glue::_glueAtStart)
        .Setting("_dontGlueAtTopLimitWhenScrollingDown", &Glue::_dontGlueAtTopLimitWhenScrollingDown)
        .Setting("_mobileAfterGoalIsCompleted", &Glue::_mobileAfterGoalIsCompleted)
        .Setting("_recenterAfterOrientationChange", &Glue::_recenterAfterOrientationChange)
        .Setting("_ignoreGoalCompleted", &Glue::_ignoreGoalCompleted)
        .Method("CenterGrabbedGameobject", &Glue::CenterGrabbedGameobject);
}

} // namespace ruvo::ui
