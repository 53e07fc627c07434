/*
 * Gives pressable elements their visual answer to a press: scale, sprite, label position or
 * colour, plus the bindings that configure or follow those effects. Pointer handlers funnel into
 * one small step per component, and in the effects that are also tap animations Play mostly reuses
 * the release step. The look to return to is usually captured in Start or Awake, so that must
 * happen before the first press changes anything. Scale changes run as coroutines on the
 * application host; they hold a handle to their component, test it after each wait and are stopped
 * in OnDestroy. Button state travels separately, as a broadcast message that the sprite and text
 * colour bindings turn into a look.
 */
#include "ui/widgets/PressEffects.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "platform/engine/World.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/TransformExtensions.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

namespace {

// The selectable on the object refuses input (its own flag or a canvas group above it).
bool NotInteractable(const engine::Handle<uikit::Selectable>& selectable)
{
    return selectable && !selectable->IsInteractable();
}

// Resolved afresh on each call and never stored, so a target assigned later is picked up and an
// empty one falls back to the component's own object. The result can be null, which Shift checks.
uikit::Transform* TargetOf(const engine::Handle<uikit::Transform>& target, const engine::Component& component)
{
    return target ? target.Get() : uikit::Transform::Of(component.GetGameObject());
}

// Scale routines count the frame's game time, so a pause or a slowed game holds them too.
double FrameTime(const engine::World& world)
{
    return world.GetTime().DeltaTime();
}

// The framework's pointer is held (a mouse button, or exactly one touch).
bool PointerHeld()
{
    const auto input = TandriApplication::Instance()->GetInput();
    // With no input object the pointer counts as not held.
    return input && input->IsPointerDown();
}

} // namespace

// --- ShrinkOnPressGrowOnRelease ---

void ShrinkOnPressGrowOnRelease::Start()
{
    engine::Component::Start();
    if (!_targetTransform)
        _targetTransform = uikit::Transform::Of(GetGameObject());
    _selectable = GetComponent<uikit::Selectable>();
    // Has to follow the target lookup above, because the scale is read through _targetTransform.
    // Each release grows back to this one captured scale, so later changes to the resting scale
    // are not picked up.
    _initialScaleX = CurrentScaleX();
    _initialScaleY = CurrentScaleY();
}

float ShrinkOnPressGrowOnRelease::CurrentScaleX() const
{
    const auto* target = _targetTransform.Get();
    return target ? target->LocalScale().X : 1;
}

float ShrinkOnPressGrowOnRelease::CurrentScaleY() const
{
    const auto* target = _targetTransform.Get();
    return target ? target->LocalScale().Y : 1;
}

// Static and given a handle instead of this, because the host can resume it after the component is
// gone. Each frame interpolates from the start scale by the share of time used: from 1 to 0.8 over
// 0.2 s, an elapsed 0.05 s gives share 0.25 and scale 0.95.
engine::Routine ShrinkOnPressGrowOnRelease::ScaleRoutine(
    engine::Handle<ShrinkOnPressGrowOnRelease> self, Slot slot, float startX, float startY, float endX, float endY)
{
    double elapsed = 0;
    // The duration is read again each frame, so SetDuration also changes the pace of a run in
    // progress. A duration of zero or less skips the loop, which avoids the division and goes
    // straight to the end scale.
    while (self && elapsed < self->_duration) {
        const float share = std::clamp(static_cast<float>(elapsed / self->_duration), 0.0f, 1.0f);
        if (auto* target = self->_targetTransform.Get())
            target->SetLocalScale(
                {engine::LerpUnclamped(startX, endX, share), engine::LerpUnclamped(startY, endY, share), 1});
        co_await engine::WaitForNextFrame {};
        // The component may have been destroyed during the wait; the loop condition then ends the
        // run.
        if (self)
            elapsed += FrameTime(self->GetWorld());
    }
    if (!self)
        co_return; // its component is gone
    // The loop's last frame was drawn with a share below 1, for example 0.81 at 0.19 s of a 0.2 s
    // shrink to 0.8, so the exact end scale is set here.
    if (auto* target = self->_targetTransform.Get())
        target->SetLocalScale({endX, endY, 1});
    (slot == Slot::Shrink ? self->_shrinkCoroutine : self->_growCoroutine) = {};
}

void ShrinkOnPressGrowOnRelease::StopRoutines()
{
    for (auto* routine : {&_shrinkCoroutine, &_growCoroutine}) {
        if (routine->IsRunning())
            TandriApplication::StopApplicationCoroutine(*routine, "ShrinkOnPressGrowOnRelease");
        *routine = {};
    }
}

// Stops both directions first, so that two routines never write the same scale in turn. The new
// run starts from the scale shown now, not from the nominal one: a release when the shrink has
// reached 0.9 grows from 0.9 to the initial scale without a jump, still over the full duration.
void ShrinkOnPressGrowOnRelease::StartScale(Slot slot, float endX, float endY)
{
    StopRoutines();
    auto routine = ScaleRoutine(
        engine::Handle<ShrinkOnPressGrowOnRelease>(this), slot, CurrentScaleX(), CurrentScaleY(), endX, endY);
    const auto started = TandriApplication::StartApplicationCoroutine(std::move(routine), "ShrinkOnPressGrowOnRelease");
    // A run that ended inside its start has cleared its slot already.
    if (started.IsRunning())
        (slot == Slot::Shrink ? _shrinkCoroutine : _growCoroutine) = started;
}

// _canShrink refuses both directions. A control that is not interactable refuses the press, and
// refuses the release too unless _releaseIfNotInteractable is set, so with the flag clear a
// control disabled while held keeps its shrunken scale.
bool ShrinkOnPressGrowOnRelease::Refused(bool releasing) const
{
    if (!_canShrink)
        return true;
    return NotInteractable(_selectable) && !(releasing && _releaseIfNotInteractable);
}

void ShrinkOnPressGrowOnRelease::OnPlayerPressed()
{
    if (!Refused(false))
        StartScale(Slot::Shrink, _downScaleX, _downScaleY);
}

// Needs no earlier press. When an exit follows an up, the second call restarts the grow from
// wherever it stands; at rest it merely runs from the initial scale to itself.
void ShrinkOnPressGrowOnRelease::OnPlayerReleased()
{
    if (!Refused(true))
        StartScale(Slot::Grow, _initialScaleX, _initialScaleY);
}

engine::Routine ShrinkOnPressGrowOnRelease::Play()
{
    OnPlayerReleased();
    // The grow is a separate coroutine on the host and is not awaited, so Play finishes after this
    // frame while the scale may still be moving.
    co_await engine::WaitForNextFrame {};
}

void ShrinkOnPressGrowOnRelease::OnPointerDown(uikit::PointerEventData&)
{
    OnPlayerPressed();
}

void ShrinkOnPressGrowOnRelease::OnPointerUp(uikit::PointerEventData&)
{
    OnPlayerReleased();
}

void ShrinkOnPressGrowOnRelease::OnPointerExit(uikit::PointerEventData&)
{
    OnPlayerReleased();
}

void ShrinkOnPressGrowOnRelease::OnDestroy()
{
    // The routines belong to the host, not to this object, so they have to be stopped explicitly.
    StopRoutines();
    engine::Component::OnDestroy();
}

// --- SpriteChangeOnPressGrowOnRelease ---

void SpriteChangeOnPressGrowOnRelease::Start()
{
    engine::Component::Start();
    if (!_targetTransform)
        _targetTransform = uikit::Transform::Of(GetGameObject());
    _selectable = GetComponent<uikit::Selectable>();
    // The image is looked up on the target's object, which need not be the one carrying this
    // component.
    if (auto* target = _targetTransform.Get())
        _taregtImage = target->GetGameObject().GetComponent<uikit::Image>();
    // Remembered before any swap, as SwitchSprite falls back to it when it is given no sprite.
    if (auto* image = _taregtImage.Get())
        _ownSprite = image->GetSprite();
}

void SpriteChangeOnPressGrowOnRelease::SwitchSprite(const std::shared_ptr<uikit::Sprite>& sprite)
{
    if (auto* image = _taregtImage.Get())
        image->SetSprite(sprite ? sprite : _ownSprite);
}

void SpriteChangeOnPressGrowOnRelease::OnPlayerPressed()
{
    if (_canShrink && !NotInteractable(_selectable))
        SwitchSprite(_downSprite);
}

// The same rule as ShrinkOnPressGrowOnRelease::Refused(true), written the other way round: the
// flag lets a release through on a control that became unusable while held.
void SpriteChangeOnPressGrowOnRelease::OnPlayerReleased()
{
    if (_canShrink && (!NotInteractable(_selectable) || _releaseIfNotInteractable))
        SwitchSprite(_initialSprite);
}

engine::Routine SpriteChangeOnPressGrowOnRelease::Play()
{
    OnPlayerReleased();
    co_await engine::WaitForNextFrame {};
}

void SpriteChangeOnPressGrowOnRelease::OnPointerDown(uikit::PointerEventData&)
{
    OnPlayerPressed();
}

void SpriteChangeOnPressGrowOnRelease::OnPointerUp(uikit::PointerEventData&)
{
    OnPlayerReleased();
}

void SpriteChangeOnPressGrowOnRelease::OnPointerExit(uikit::PointerEventData&)
{
    OnPlayerReleased();
}

// --- ShrinkTappedAnimation ---

void ShrinkTappedAnimation::Start()
{
    engine::Component::Start();
    _transform = uikit::Transform::Of(GetGameObject());
}

// Works like ShrinkOnPressGrowOnRelease::ScaleRoutine, but with a fixed duration and one factor
// for both axes: from 1 to 0.8, 0.1 s in gives 0.9.
engine::Routine ShrinkTappedAnimation::Scale(engine::Handle<ShrinkTappedAnimation> self, float from, float to)
{
    double elapsed = 0;
    while (self && elapsed < AnimationDuration) {
        const float s
            = engine::LerpUnclamped(from, to, std::clamp(static_cast<float>(elapsed / AnimationDuration), 0.0f, 1.0f));
        if (auto* transform = self->_transform.Get())
            transform->SetLocalScale({s, s, 1});
        co_await engine::WaitForNextFrame {};
        if (self)
            elapsed += FrameTime(self->GetWorld());
    }
    // Lands exactly on the end value. Play starts its second half at DownScale rather than at the
    // current scale, so the two halves join without a jump.
    if (self)
        if (auto* transform = self->_transform.Get())
            transform->SetLocalScale({to, to, 1});
}

// Not a coroutine itself: it turns this into a handle at once, so the routine it returns can
// outlive the component.
engine::Routine ShrinkTappedAnimation::AnimateScale(float from, float to)
{
    return Scale(engine::Handle<ShrinkTappedAnimation>(this), from, to);
}

engine::Routine ShrinkTappedAnimation::Play()
{
    // Taken before the first wait, since afterwards this may point to a destroyed component;
    // members are touched again only once the handle has been tested.
    engine::Handle<ShrinkTappedAnimation> self(this);
    _shrinkCoroutine
        = TandriApplication::StartApplicationCoroutine(AnimateScale(1, DownScale), "ShrinkTappedAnimation");
    // Awaited only while it runs: GCC 12 destroys the temporaries of a co_await twice when it does not suspend.
    if (_shrinkCoroutine.IsRunning())
        co_await _shrinkCoroutine;
    if (!self)
        co_return;
    _shrinkCoroutine = {};
    _growCoroutine = TandriApplication::StartApplicationCoroutine(AnimateScale(DownScale, 1), "ShrinkTappedAnimation");
    if (_growCoroutine.IsRunning())
        co_await _growCoroutine;
    if (self)
        _growCoroutine = {};
}

void ShrinkTappedAnimation::OnDestroy()
{
    for (auto* routine : {&_shrinkCoroutine, &_growCoroutine})
        if (routine->IsRunning())
            TandriApplication::StopApplicationCoroutine(*routine, "ShrinkTappedAnimation");
    engine::Component::OnDestroy();
}

// --- ButtonTextMoveOnPress ---

uikit::Transform* ButtonTextMoveOnPress::Target() const
{
    return TargetOf(_targetTransform, *this);
}

// Looked up on each call, as this component has no Start that could cache it.
uikit::Selectable* ButtonTextMoveOnPress::Control() const
{
    return GetComponent<uikit::Selectable>();
}

bool ButtonTextMoveOnPress::Refused() const
{
    const auto* selectable = Control();
    return selectable && !selectable->IsInteractable();
}

// Moves the label relative to where it is now, with direction 1 to sink and -1 to lift. With the
// default shift a label at y 10 goes to 6 and back to 10. No resting position is stored, so sinks
// and lifts must alternate and _shiftVector must not change while the label is sunk. Without a
// target _isDepressed stays as it was.
void ButtonTextMoveOnPress::Shift(float direction)
{
    auto* target = Target();
    if (!target)
        return;
    const engine::Vector3 now = TransformExtensions::LocalPosition(*target);
    TransformExtensions::SetLocalPosition(*target,
        {now.X + direction * _shiftVector.X, now.Y + direction * _shiftVector.Y, now.Z + direction * _shiftVector.Z});
    _isDepressed = direction > 0;
}

void ButtonTextMoveOnPress::OnPlayerPressed()
{
    // The _isDepressed test keeps a second press from sinking the label twice, from 10 to 6 and
    // then to 2.
    if (!Refused() && !_isDepressed)
        Shift(1);
}

void ButtonTextMoveOnPress::OnPlayerReleased()
{
    if (!Refused() && _isDepressed)
        Shift(-1);
}

engine::Routine ButtonTextMoveOnPress::Play()
{
    OnPlayerReleased();
    co_await engine::WaitForNextFrame {};
}

// Acts on the flag as it is at the time of the call and does not watch it. It calls Shift directly
// because OnPlayerPressed refuses a control that is not interactable, which is the very case that
// has to sink here. It reads the control's own flag, whereas Refused also takes in a canvas group
// above.
void ButtonTextMoveOnPress::UpdateDueToInteractability()
{
    const auto* selectable = Control();
    if (!selectable || !Target())
        return;
    if (selectable->Interactable() && _isDepressed)
        Shift(-1);
    else if (!selectable->Interactable() && !_isDepressed)
        Shift(1);
}

void ButtonTextMoveOnPress::OnPointerDown(uikit::PointerEventData&)
{
    OnPlayerPressed();
    // Records that the press began on this element, even if it was refused, so that OnPointerEnter
    // can tell a returning press from one dragged in from elsewhere.
    _shouldShiftTransform = true;
}

void ButtonTextMoveOnPress::OnPointerUp(uikit::PointerEventData&)
{
    // After sliding off, the label is already lifted and this does nothing; clearing the flag
    // below ends the press for later enters.
    OnPlayerReleased();
    _shouldShiftTransform = false;
}

void ButtonTextMoveOnPress::OnPointerExit(uikit::PointerEventData&)
{
    // A pointer that merely hovers past without being held leaves the label alone.
    if (PointerHeld() && _isDepressed)
        OnPlayerReleased();
}

void ButtonTextMoveOnPress::OnPointerEnter(uikit::PointerEventData&)
{
    if (PointerHeld() && _shouldShiftTransform)
        OnPlayerPressed();
}

// --- ButtonColorSwap ---

void ButtonColorSwap::Awake()
{
    engine::Component::Awake();
    // The normal colours are taken before any highlight is applied, as Colour(false) writes them
    // back.
    if (const auto* text = _mainText.Get())
        _mainTextColor = text->GetColor();
    if (const auto* text = _secondaryText.Get())
        _secondaryColor = text->GetColor();
}

void ButtonColorSwap::Colour(bool highlight)
{
    if (auto* text = _mainText.Get())
        text->SetColor(highlight ? _mainTextColorHighlight : _mainTextColor);
    if (auto* text = _secondaryText.Get())
        text->SetColor(highlight ? _secondaryColorHighlight : _secondaryColor);
}

void ButtonColorSwap::OnPointerDown(uikit::PointerEventData& data)
{
    // The search for a handler starts at the parent. Starting at this object would find this
    // component again and call it without end.
    Colour(true);
    uikit::ExecuteEvents::ExecuteHierarchy<uikit::IPointerDownHandler>(
        GetGameObject().Parent(), [&data](uikit::IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void ButtonColorSwap::OnPointerUp(uikit::PointerEventData& data)
{
    Colour(false);
    uikit::ExecuteEvents::ExecuteHierarchy<uikit::IPointerUpHandler>(
        GetGameObject().Parent(), [&data](uikit::IPointerUpHandler& handler) { handler.OnPointerUp(data); });
}

// Only restores the colours; unlike the press and the release, an exit is not passed on to the
// parent.
void ButtonColorSwap::OnPointerExit(uikit::PointerEventData&)
{
    Colour(false);
}

// --- ButtonDrivenColor ---

void ButtonDrivenColor::Start()
{
    engine::Component::Start();
    // Without a button on the object the pressed tint stays white.
    if (const auto* button = GetComponent<uikit::Button>())
        _downColor = button->Colors.PressedColor;
    // Each colour is stored with its graphic. DriveColors walks _targetGraphics while
    // RestoreColors walks this list, so _targetGraphics must be complete before Start runs.
    _origColors.clear();
    for (const auto& graphic : _targetGraphics)
        if (const auto* target = graphic.Get())
            _origColors.emplace_back(graphic, target->GetColor());
}

void ButtonDrivenColor::DriveColors()
{
    for (const auto& graphic : _targetGraphics)
        if (auto* target = graphic.Get())
            target->SetColor(_downColor);
}

void ButtonDrivenColor::RestoreColors()
{
    for (const auto& [graphic, color] : _origColors)
        if (auto* target = graphic.Get())
            target->SetColor(color);
}

void ButtonDrivenColor::OnPointerDown(uikit::PointerEventData&)
{
    DriveColors();
}

void ButtonDrivenColor::OnPointerUp(uikit::PointerEventData&)
{
    RestoreColors();
}

void ButtonDrivenColor::OnPointerExit(uikit::PointerEventData&)
{
    RestoreColors();
}

// --- ButtonImageSwap ---

void ButtonImageSwap::SetTextures(
    std::shared_ptr<uikit::Sprite> mainSprite, std::shared_ptr<uikit::Sprite> highlightSprite)
{
    // Only stores the sprites; the image keeps what it shows until the next pointer event.
    _mainSprite = std::move(mainSprite);
    _highlightSprite = std::move(highlightSprite);
}

void ButtonImageSwap::Show(const std::shared_ptr<uikit::Sprite>& sprite)
{
    // Both sprites are required even though one is shown, so a press cannot put up a highlight
    // that has no main sprite to return to.
    if (auto* image = _image.Get(); image && _mainSprite && _highlightSprite)
        image->SetSprite(sprite);
}

void ButtonImageSwap::OnPointerDown(uikit::PointerEventData&)
{
    Show(_highlightSprite);
}

void ButtonImageSwap::OnPointerUp(uikit::PointerEventData&)
{
    Show(_mainSprite);
}

void ButtonImageSwap::OnPointerExit(uikit::PointerEventData&)
{
    Show(_mainSprite);
}

// --- ButtonStateUpdate and its bindings ---

const engine::EnumInfo& DescribeEnum(ButtonStateUpdate::ButtonState)
{
    // Built once, on the first call. The names and numbers must be kept in step with the enum's
    // declaration.
    static const engine::EnumInfo info {
        "ButtonState", typeid(ButtonStateUpdate::ButtonState), {{"NORMAL", 0}, {"PRESSED", 1}}};
    return info;
}

void ButtonStateUpdate::SetCurrentState(ButtonState state)
{
    // Stored before the broadcast, so a receiver that reads CurrentState meanwhile finds the new
    // state. Equal states are not filtered out: an up followed by an exit broadcasts NORMAL twice.
    _currentState = state;
    UpdateState(state);
}

void ButtonStateUpdate::UpdateState(ButtonState state)
{
    // Receivers are found by this name, so it has to change together with the bindings' method.
    engine::BroadcastMessage(GetGameObject(), "RaiseButtonPropertyChanged", engine::Value(state));
}

void ButtonStateUpdate::OnPointerDown(uikit::PointerEventData&)
{
    SetCurrentState(ButtonState::PRESSED);
}

void ButtonStateUpdate::OnPointerUp(uikit::PointerEventData&)
{
    SetCurrentState(ButtonState::NORMAL);
}

void ButtonStateUpdate::OnPointerExit(uikit::PointerEventData&)
{
    SetCurrentState(ButtonState::NORMAL);
}

void ButtonSpriteBinding::Start()
{
    ButtonStateBinding::Start();
    _image = GetComponent<uikit::Image>();
    // Replaces any sprite assigned to Normal beforehand, provided the object has an image.
    if (const auto* image = _image.Get())
        Normal = image->GetSprite();
}

// Before Start has found the image, messages are ignored. A state whose sprite is not set leaves
// the current one showing.
void ButtonSpriteBinding::RaiseButtonPropertyChanged(ButtonStateUpdate::ButtonState newState)
{
    auto* image = _image.Get();
    if (!image)
        return;
    if (newState == ButtonStateUpdate::ButtonState::PRESSED && Highlighted)
        image->SetSprite(Highlighted);
    else if (newState == ButtonStateUpdate::ButtonState::NORMAL && Normal)
        image->SetSprite(Normal);
}

void ButtonTextColorBinding::Start()
{
    ButtonStateBinding::Start();
    _text = GetComponent<uikit::Text>();
    if (const auto* text = _text.Get())
        _mainTextColor = text->GetColor();
}

void ButtonTextColorBinding::RaiseButtonPropertyChanged(ButtonStateUpdate::ButtonState newState)
{
    // The text is empty until Start, which also captures its colour, so an early message cannot
    // apply the white default.
    auto* text = _text.Get();
    if (!text)
        return;
    if (newState == ButtonStateUpdate::ButtonState::PRESSED)
        text->SetColor(_mainTextColorHighlight);
    else if (newState == ButtonStateUpdate::ButtonState::NORMAL)
        text->SetColor(_mainTextColor);
}

// --- AnimatedButton ---

void AnimatedButton::Start()
{
    uikit::Button::Start();
    // Without an animator the button keeps the transition it was configured with.
    if (GetComponent<engine::Animator>())
        TransitionMode = Transition::Animation;
}

void AnimatedButton::OnPointerEnter(uikit::PointerEventData& data)
{
    // While the button is held the base class hears of neither enter nor exit, so its state is not
    // changed by the pointer's wandering.
    if (!IsPointerDown())
        uikit::Button::OnPointerEnter(data);
}

void AnimatedButton::OnPointerExit(uikit::PointerEventData& data)
{
    if (!IsPointerDown())
        uikit::Button::OnPointerExit(data);
}

// --- The press effect's bindings ---

void ShrinkOnPressGrowOnReleaseBinding::Start()
{
    // Looked up before the base Start, so a value delivered during that call already finds the
    // effect.
    _shrinkOnPressGrowOnRelease = GetComponent<ShrinkOnPressGrowOnRelease>();
    PropertyBinding::Start();
}

void ShrinkOnPressGrowOnReleaseBinding::ReceiveValue(const engine::Value& value)
{
    // A value of another type yields null and is ignored. Switching off stops only new scale runs;
    // one already under way finishes.
    const bool* canShrink = value.TryGet<bool>();
    if (auto* effect = _shrinkOnPressGrowOnRelease.Get(); effect && canShrink)
        effect->SetCanShrink(*canShrink);
}

void ShrinkOnPressGrowOnReleaseDataBinding::Awake()
{
    PropertyBinding::Awake();
    _shrinkOnPressGrowOnRelease = GetComponent<ShrinkOnPressGrowOnRelease>();
}

void ShrinkOnPressGrowOnReleaseDataBinding::ReceiveValue(const engine::Value& value)
{
    const auto* data = value.TryGet<ShrinkOnPressGrowOnReleaseData>();
    auto* effect = _shrinkOnPressGrowOnRelease.Get();
    if (!data || !effect)
        return;
    // Absent values leave their settings alone: data holding only a Duration of 0.1 keeps both
    // down scales. A new duration also affects a running scale, while new down scales count from
    // the next press, because a run receives its end scale when it starts.
    if (data->Duration)
        effect->SetDuration(*data->Duration);
    if (data->DownScaleX)
        effect->SetDownScaleX(*data->DownScaleX);
    if (data->DownScaleY)
        effect->SetDownScaleY(*data->DownScaleY);
}

} // namespace ruvo::ui
