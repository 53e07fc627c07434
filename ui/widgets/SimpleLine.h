#pragma once

// Pixel-thin connector lines between two points of the interface, drawn as line segments after the camera's pass
// instead of as stretched images.
//
// SimpleLineRenderer sits on the camera that draws the interface (the host puts it on the main camera) and is the
// process's one renderer: it registers itself in the service locator one frame after it starts, and each frame
// draws every registered SimpleLine as up to three one-pixel strokes: the middle one through the two end points, one
// a screen pixel above and one below, each with its own material (a stroke without a material is not drawn). It
// follows the screen's height through ScreenLayoutChangedEvent.
//
// A SimpleLine registers while it is enabled; when it lies on a screen (an ancestor with a view model and a segue),
// it draws only while that screen is visible and active, and leaves the renderer while the screen transitions out.
// Main thread only.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
}
namespace ruvo::shell {
struct ScreenLayoutChangedEvent;
}

namespace ruvo::ui {

class SimpleLine;

class SimpleLineRenderer final : public engine::Component, public engine::Reflectable, public uikit::ICameraPostRender {
public:
    void AddLine(SimpleLine& line);
    void RemoveLine(SimpleLine& line);
    // The height of one screen pixel in world units, from the root canvas's world corners. A screen of no height
    // keeps the last value.
    void ComputerParameters();
    float WorldYPerPixel() const { return _worldYPerPixel; }
    std::size_t LineCount() const;

    void OnPostRender(uikit::Camera& camera, uikit::PostRenderLines& lines) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine RegisterNextFrame();

    float _worldYPerPixel = 1;
    std::vector<engine::Handle<SimpleLine>> _lines;
    std::shared_ptr<GenericHandler<shell::ScreenLayoutChangedEvent>> _onLayout;
    bool _registered = false;
};

class SimpleLine final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::Transform> _start;
    engine::Handle<uikit::Transform> _end;
    std::shared_ptr<uikit::Material> _lineMaterialTop;
    std::shared_ptr<uikit::Material> _lineMaterialMiddle;
    std::shared_ptr<uikit::Material> _lineMaterialBottom;
    engine::Handle<ViewModel> _owningViewModel;
    uikit::Color _topColor {0, 0, 0, 1};
    uikit::Color _middleColor {0, 0, 0, 1};
    uikit::Color _bottomColor {0, 0, 0, 1};

    // Gives each set material's main colour this alpha (the materials are shared: every line using one fades).
    void SetAlpha(float alpha);
    // Fade the materials in (after the owning screen's transition) or out, by critically damped smoothing.
    engine::Routine FadeInWithParent();
    engine::Routine FadeOutWithParent();
    void OnWillTransitionIn();
    void OnWillTransitionOut();
    // Adds this line's strokes, bottom, middle, top, offset vertically by worldYPerPixel.
    void Render(float worldYPerPixel, uikit::PostRenderLines& lines) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine AddWhenRendererExists();
    void CaptureColours();
    void FindOwningViewModel();

    engine::Coroutine _waitForRenderer;
    engine::Handle<ViewModel> _subscribedTo;
    engine::CallbackList<>::Token _inToken = 0, _outToken = 0;
};

} // namespace ruvo::ui
