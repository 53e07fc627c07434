#pragma once

// RootCanvasInfoService: the facts of the root canvas that other code needs (its canvas, scaler, camera, size,
// reference resolution and world units per screen pixel), registered in the service locator while it lives.
// The safe-area helper stretches its reference height through ScaleVerticalRefrenceResolution; secondary
// canvases follow the reference resolution with CanvasResolutionAdjuster. ViewportCanvasScaler is the scaler
// that measures the camera's viewport instead of the whole screen. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace ruvo {
template<class T> class GenericHandler;
}

namespace ruvo::shell {

struct ScreenLayoutChangedEvent;

struct RootCanvasLayoutChangedEvent { };
// Raised as one shared instance.
struct CanvasReferenceResolutionChangedEvent {
    static const CanvasReferenceResolutionChangedEvent Instance;
};

class RootCanvasInfoService final : public engine::Component {
public:
    uikit::Canvas* RootCanvas() const { return _canvas.Get(); }
    uikit::CanvasScaler* RootCanvasScaler() const { return _scaler.Get(); }
    uikit::Camera* RootCanvasCamera() const;
    uikit::RectTransform* CoreCanvasTransform() const { return _rectTransform.Get(); }
    // The root canvas's size in canvas units.
    uikit::Vector2 CoreCanvasSizeDelta() const;
    uikit::Vector2 ReferenceResolution() const;
    uikit::Vector2 OriginalReferenceResolution() const { return _originalReferenceResolution; }
    // Canvas units per screen pixel, vertically, as the canvas is now.
    float WorldYPerPixel() const;

    // The reference resolution becomes the original width and the original height times the scale.
    void ScaleVerticalRefrenceResolution(float scale);
    // A movement in screen pixels in canvas units (match-width-or-height scalers only; others are logged and
    // answered unchanged).
    uikit::Vector2 TransformScreenDeltaToCanvas(uikit::Vector2 delta) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LayoutRoutine();

    engine::Handle<uikit::RectTransform> _rectTransform;
    engine::Handle<uikit::CanvasScaler> _scaler;
    engine::Handle<uikit::Canvas> _canvas;
    uikit::Vector2 _originalReferenceResolution {};
    std::shared_ptr<GenericHandler<ScreenLayoutChangedEvent>> _onLayout;
};

// On a secondary canvas: keeps its scaler's reference resolution equal to the root canvas's.
class CanvasResolutionAdjuster final : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void Copy();
    std::shared_ptr<GenericHandler<CanvasReferenceResolutionChangedEvent>> _onChanged;
};

// A scaler whose scale-with-screen-size mode measures the canvas camera's viewport (the safe area), not the
// whole screen, also for a canvas drawn as an overlay that names a camera.
class ViewportCanvasScaler final : public uikit::CanvasScaler {
public:
    void Handle() override;
    // The size the scale is computed from: the screen, times the camera's normalized viewport when there is one.
    static uikit::Vector2 MeasuredSize(const uikit::Canvas& canvas);
};

} // namespace ruvo::shell
