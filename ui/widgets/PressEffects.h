#pragma once

// Components that answer a touch on a pressable element at once: it shrinks while held and grows back when let go,
// its sprite, label position or text and graphic colours change while the pointer is down, or it plays a short
// shrink-and-grow when a tap fires. Each reacts to the toolkit's pointer events on its own object (pressed, released,
// left, entered) and keeps no state beyond what it shows. ShrinkOnPressGrowOnRelease, SpriteChangeOnPressGrowOnRelease,
// ShrinkTappedAnimation and ButtonTextMoveOnPress are also the element's tap animation (ITappedAnimation), which the
// tap bindings start on the framework host on every tap. Scale routines run on the framework host, timed by the
// frame's game time, so they go on while the element is hidden; each ends with its component. No selectable on the
// object means always interactable. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/widgets/TappedAnimation.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo::ui {

// Shrinks the target to (_downScaleX, _downScaleY) while pressed and grows it back to the scale it had at start on
// release and when the pointer leaves, each over the current Duration of game time. A press on a control that is
// not interactable does nothing; its release only with _releaseIfNotInteractable. With CanShrink off nothing moves.
class ShrinkOnPressGrowOnRelease : public engine::Component,
                                   public engine::Reflectable,
                                   public uikit::IPointerDownHandler,
                                   public uikit::IPointerUpHandler,
                                   public uikit::IPointerExitHandler,
                                   public ITappedAnimation {
public:
    engine::Handle<uikit::Transform> _targetTransform;
    float _duration = 0.2f;
    float _downScaleX = 0.8f;
    float _downScaleY = 0.8f;
    bool _releaseIfNotInteractable = false;
    bool _canShrink = true;

    bool CanShrink() const { return _canShrink; }
    void SetCanShrink(bool canShrink) { _canShrink = canShrink; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float DownScaleX() const { return _downScaleX; }
    void SetDownScaleX(float scale) { _downScaleX = scale; }
    float DownScaleY() const { return _downScaleY; }
    void SetDownScaleY(float scale) { _downScaleY = scale; }
    // The target's local scale on that axis (1 without a target).
    float CurrentScaleX() const;
    float CurrentScaleY() const;

    void OnPlayerPressed();
    void OnPlayerReleased();
    // Runs the release step once, then waits a frame: a tap always returns the element to rest.
    engine::Routine Play() override;

    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnPointerUp(uikit::PointerEventData& data) override;
    void OnPointerExit(uikit::PointerEventData& data) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    enum class Slot { Shrink, Grow };
    static engine::Routine ScaleRoutine(
        engine::Handle<ShrinkOnPressGrowOnRelease> self, Slot slot, float startX, float startY, float endX, float endY);
    void StopRoutines();
    void StartScale(Slot slot, float endX, float endY);
    bool Refused(bool releasing) const;

    float _initialScaleX = 1;
    float _initialScaleY = 1;
    engine::Handle<uikit::Selectable> _selectable;
    engine::Coroutine _shrinkCoroutine;
    engine::Coroutine _growCoroutine;
};

// Shows _downSprite on the target's image while pressed and _initialSprite (none: the image's own sprite) after; the
// same refusals as ShrinkOnPressGrowOnRelease. (The toolkit's image has no override sprite: the effect swaps the
// image's sprite and puts its own back.)
class SpriteChangeOnPressGrowOnRelease : public engine::Component,
                                         public engine::Reflectable,
                                         public uikit::IPointerDownHandler,
                                         public uikit::IPointerUpHandler,
                                         public uikit::IPointerExitHandler,
                                         public ITappedAnimation {
public:
    engine::Handle<uikit::Transform> _targetTransform;
    std::shared_ptr<uikit::Sprite> _downSprite;
    std::shared_ptr<uikit::Sprite> _initialSprite;
    bool _releaseIfNotInteractable = false;
    bool _canShrink = true;

    bool CanShrink() const { return _canShrink; }
    void SetCanShrink(bool canShrink) { _canShrink = canShrink; }
    void OnPlayerPressed();
    void OnPlayerReleased();
    // Shows the sprite in place of the image's own (none: the image's own again).
    void SwitchSprite(const std::shared_ptr<uikit::Sprite>& sprite);
    engine::Routine Play() override;

    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnPointerUp(uikit::PointerEventData& data) override;
    void OnPointerExit(uikit::PointerEventData& data) override;

protected:
    void Start() override;

private:
    engine::Handle<uikit::Image> _taregtImage;
    engine::Handle<uikit::Selectable> _selectable;
    std::shared_ptr<uikit::Sprite> _ownSprite;
};

// A tap's shrink and grow: 0.2 s from 1 to 0.8, then 0.2 s back to 1, on the framework host.
class ShrinkTappedAnimation : public engine::Component, public engine::Reflectable, public ITappedAnimation {
public:
    static constexpr float AnimationDuration = 0.2f;
    static constexpr float DownScale = 0.8f;

    engine::Routine Play() override;
    // The uniform scale (s, s, 1) from one value to another over AnimationDuration.
    engine::Routine AnimateScale(float from, float to);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine Scale(engine::Handle<ShrinkTappedAnimation> self, float from, float to);
    engine::Handle<uikit::Transform> _transform;
    engine::Coroutine _shrinkCoroutine;
    engine::Coroutine _growCoroutine;
};

// Sinks the target (the label) by _shiftVector while the button is pressed, lifts it when the pointer slides off a
// held press and lowers it again when it slides back; a control that cannot be used shows its label sunk
// (UpdateDueToInteractability).
class ButtonTextMoveOnPress : public engine::Component,
                              public engine::Reflectable,
                              public uikit::IPointerDownHandler,
                              public uikit::IPointerUpHandler,
                              public uikit::IPointerExitHandler,
                              public uikit::IPointerEnterHandler,
                              public ITappedAnimation {
public:
    engine::Handle<uikit::Transform> _targetTransform;
    engine::Vector3 _shiftVector {0, -4, 0};

    bool IsDepressed() const { return _isDepressed; }
    void OnPlayerPressed();
    void OnPlayerReleased();
    engine::Routine Play() override;
    // Sinks the label of a control whose own interactable flag is clear, and lifts it once the flag is set.
    void UpdateDueToInteractability();

    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnPointerUp(uikit::PointerEventData& data) override;
    void OnPointerExit(uikit::PointerEventData& data) override;
    void OnPointerEnter(uikit::PointerEventData& data) override;

private:
    uikit::Transform* Target() const;
    uikit::Selectable* Control() const;
    bool Refused() const;
    void Shift(float direction);
    bool _isDepressed = false;
    bool _shouldShiftTransform = false;
};

// Gives the texts their highlight colours while pressed and passes the press and the release on to the nearest
// handler above (a button behind the text).
class ButtonColorSwap : public engine::Component,
                        public engine::Reflectable,
                        public uikit::IPointerDownHandler,
                        public uikit::IPointerUpHandler,
                        public uikit::IPointerExitHandler {
public:
    engine::Handle<uikit::Text> _mainText;
    engine::Handle<uikit::Text> _secondaryText;
    uikit::Color _mainTextColorHighlight = {230 / 255.0f, 245 / 255.0f, 1, 1};
    uikit::Color _secondaryColorHighlight = {230 / 255.0f, 245 / 255.0f, 1, 1};

    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnPointerUp(uikit::PointerEventData& data) override;
    void OnPointerExit(uikit::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void Colour(bool highlight);
    uikit::Color _mainTextColor = uikit::Colors::White;
    uikit::Color _secondaryColor = uikit::Colors::White;
};

// Tints the graphics with the button's pressed tint while pressed.
class ButtonDrivenColor : public engine::Component,
                          public engine::Reflectable,
                          public uikit::IPointerDownHandler,
                          public uikit::IPointerUpHandler,
                          public uikit::IPointerExitHandler {
public:
    std::vector<engine::Handle<uikit::Graphic>> _targetGraphics;

    void DriveColors();
    void RestoreColors();
    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnPointerUp(uikit::PointerEventData& data) override;
    void OnPointerExit(uikit::PointerEventData& data) override;

protected:
    void Start() override;

private:
    uikit::Color _downColor = uikit::Colors::White;
    std::vector<std::pair<engine::Handle<uikit::Graphic>, uikit::Color>> _origColors;
};

// The highlight sprite while pressed, the main one after (only when both are set).
class ButtonImageSwap : public engine::Component,
                        public engine::Reflectable,
                        public uikit::IPointerDownHandler,
                        public uikit::IPointerUpHandler,
                        public uikit::IPointerExitHandler {
public:
    engine::Handle<uikit::Image> _image;
    std::shared_ptr<uikit::Sprite> _mainSprite;
    std::shared_ptr<uikit::Sprite> _highlightSprite;

    void SetTextures(std::shared_ptr<uikit::Sprite> mainSprite, std::shared_ptr<uikit::Sprite> highlightSprite);
    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnPointerUp(uikit::PointerEventData& data) override;
    void OnPointerExit(uikit::PointerEventData& data) override;

private:
    void Show(const std::shared_ptr<uikit::Sprite>& sprite);
};

// Tells the object and its descendants whether the button is held: each change and every write of CurrentState is
// broadcast as the message "RaiseButtonPropertyChanged" with the state (the state bindings below answer it).
class ButtonStateUpdate : public engine::Component,
                          public engine::Reflectable,
                          public uikit::IPointerDownHandler,
                          public uikit::IPointerUpHandler,
                          public uikit::IPointerExitHandler {
public:
    enum class ButtonState { NORMAL = 0, PRESSED = 1 };

    ButtonState CurrentState() const { return _currentState; }
    void SetCurrentState(ButtonState state);
    // Broadcasts without storing.
    void UpdateState(ButtonState state);

    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnPointerUp(uikit::PointerEventData& data) override;
    void OnPointerExit(uikit::PointerEventData& data) override;

private:
    ButtonState _currentState = ButtonState::NORMAL;
};

const engine::EnumInfo& DescribeEnum(ButtonStateUpdate::ButtonState);

class ButtonStateBinding : public engine::Component, public engine::Reflectable {
public:
    virtual void RaiseButtonPropertyChanged(ButtonStateUpdate::ButtonState newState) = 0;
};

// The image's sprite at start for NORMAL, Highlighted for PRESSED.
class ButtonSpriteBinding : public ButtonStateBinding {
public:
    std::shared_ptr<uikit::Sprite> Normal;
    std::shared_ptr<uikit::Sprite> Highlighted;

    void RaiseButtonPropertyChanged(ButtonStateUpdate::ButtonState newState) override;

protected:
    void Start() override;

private:
    engine::Handle<uikit::Image> _image;
};

// The text's colour at start for NORMAL, the highlight colour for PRESSED.
class ButtonTextColorBinding : public ButtonStateBinding {
public:
    uikit::Color _mainTextColorHighlight = {230 / 255.0f, 245 / 255.0f, 1, 1};

    void RaiseButtonPropertyChanged(ButtonStateUpdate::ButtonState newState) override;

protected:
    void Start() override;

private:
    engine::Handle<uikit::Text> _text;
    uikit::Color _mainTextColor = uikit::Colors::White;
};

// A button driven by the animator on its object (the selectable's animation transition), whose pressed look stays
// while a held pointer wanders off and back.
class AnimatedButton : public uikit::Button {
public:
    void OnPointerEnter(uikit::PointerEventData& data) override;
    void OnPointerExit(uikit::PointerEventData& data) override;

protected:
    void Start() override;
};

// What the store screens hand the press effect: each value that is present replaces the effect's setting.
struct ShrinkOnPressGrowOnReleaseData {
    std::optional<float> Duration;
    std::optional<float> DownScaleX;
    std::optional<float> DownScaleY;

    ShrinkOnPressGrowOnReleaseData(
        std::optional<float> duration, std::optional<float> downScaleX, std::optional<float> downScaleY)
        : Duration(duration)
        , DownScaleX(downScaleX)
        , DownScaleY(downScaleY)
    { }
    friend bool operator==(const ShrinkOnPressGrowOnReleaseData&, const ShrinkOnPressGrowOnReleaseData&) = default;
};

// A bound boolean switches the press effect's shrinking on or off.
class ShrinkOnPressGrowOnReleaseBinding : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    engine::Handle<ShrinkOnPressGrowOnRelease> _shrinkOnPressGrowOnRelease;
};

// A bound ShrinkOnPressGrowOnReleaseData sets the press effect's timing and scales; other values are ignored.
class ShrinkOnPressGrowOnReleaseDataBinding : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    engine::Handle<ShrinkOnPressGrowOnRelease> _shrinkOnPressGrowOnRelease;
};

} // namespace ruvo::ui
