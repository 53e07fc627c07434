#pragma once

// Components that size a rectangle or a layout element from the device: a height of physical pixels
// (PixelRectSizer), of screen pixels per child (AbsolutePixelHeight), the root canvas's size enlarged on tall screens
// (RectToRootCanvasSize), the camera's view (ResizeSpriteToScreenSize), a fixed aspect ratio against the parent
// (DimensionalScaler), and two sets of insets switched by a bound flag (RectAdjusterBinding). Handlers they register
// leave with them. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/startup/RootCanvasInfoService.h"

#include <memory>

namespace ruvo {
template<class T> class GenericHandler;
}

namespace ruvo::shell {
struct ScreenLayoutChangedEvent;
} // namespace ruvo::shell

namespace ruvo::ui {

// A preferred height of a fixed number of physical pixels (given in density-independent pixels), optionally grown
// to it in 0.35 s (only the first time with _shouldAnimateOnlyOnce). Follows ScreenLayoutChangedEvent.
class PixelRectSizer : public engine::Component, public engine::Reflectable {
public:
    static constexpr float AnimationSeconds = 0.35f;

    int _heightDevicePixelsAndroid = 0;
    bool _shouldAnimate = false;
    bool _shouldAnimateOnlyOnce = true;

    void SetHeight();
    void UpdateHeight();
    engine::Routine UpdateHeightWhenReady();
    engine::Routine AnimateHeightToValue(float units, float duration);
    int HeightPixels() const { return _heightPixels; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Handle<uikit::LayoutElement> _layoutElement;
    engine::Handle<uikit::RectTransform> _rootCanvasTransform;
    engine::Handle<uikit::Camera> _mainCamera;
    int _heightPixels = 0;
    bool _isAnimating = false;
    bool _hasAnimatedOnce = false;
    std::shared_ptr<GenericHandler<shell::ScreenLayoutChangedEvent>> _onScreenLayout;
};

// A height of _numPixels screen pixels per child (at least one), following the root canvas's layout.
class AbsolutePixelHeight : public engine::Component, public engine::Reflectable {
public:
    int _numPixels = 1;

    void Layout();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Setup();

    engine::Handle<shell::RootCanvasInfoService> _rootCanvasInfo;
    engine::Handle<uikit::RectTransform> _rectTransform;
    std::shared_ptr<GenericHandler<shell::RootCanvasLayoutChangedEvent>> _onLayout;
    bool _isDestroyed = false;
};

// A marker of a least physical height; it has no behaviour of its own.
class MinimumPhysicalPixelHeight : public engine::Component, public engine::Reflectable {
public:
    float _height = 1;
};

// A rectangle that switches between the insets it had when created and _alternateRectValues on a bound flag.
class RectAdjusterBinding : public PropertyBinding {
public:
    // Insets of the rectangle from its anchors, positive inward.
    struct RectValues {
        float left = 0, top = 0, right = 0, bottom = 0;
        RectValues() = default;
        RectValues(float l, float t, float r, float b)
            : left(l)
            , top(t)
            , right(r)
            , bottom(b)
        { }
        friend bool operator==(const RectValues&, const RectValues&) = default;
    };

    RectValues _alternateRectValues;

    void SetOriginalRectTransform();
    void DoChangeRectState(bool useAlternateState);
    static void SetRect(uikit::RectTransform& trs, float left, float top, float right, float bottom);
    const RectValues& OriginalRectValues() const { return _originalRectValues; }

    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    engine::Handle<uikit::RectTransform> _rectTransform;
    RectValues _originalRectValues;
};

// A rectangle as large as the root canvas, enlarged by a factor on tall screens (with _invertNarrowDeviceScaling).
class RectToRootCanvasSize : public engine::Component, public engine::Reflectable {
public:
    bool _invertNarrowDeviceScaling = false;
    float _unscaledDevice = 1;
    float _invertNarrowDevicScaleBy = 1.09f;
    float _invertIphoneXScaleBy = 1.06f;

protected:
    void Start() override;
};

// A world object scaled to cover the main camera's view.
class ResizeSpriteToScreenSize : public engine::Component, public engine::Reflectable {
protected:
    void Start() override;
};

// A layout element's preferred width (or height) at a fixed aspect ratio to its parent's height (or width),
// recomputed in the late phase when that dimension changes.
class DimensionalScaler : public engine::Component, public engine::Reflectable {
public:
    bool IsWidthPreferred = true;
    float FixedAspectRatio = 0.7340946f;

    void SetPreferredDimen();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override { SetPreferredDimen(); }
    void OnDisable() override;

private:
    float _origAspectRatio = 0;
    engine::Handle<uikit::LayoutElement> _layoutElement;
    engine::Handle<uikit::RectTransform> _parentTransform;
    float _previousFixedDimen = 0;
};

} // namespace ruvo::ui
