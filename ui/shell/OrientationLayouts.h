#pragma once

// Small components that adapt one scene object to the device, each from values set in the scene:
// - to the orientation (OrientationDocker and its ports, LandscapeActive, LandscapeLayoutHeight, LandscapeScale,
//   LandscapeViewport, OrientationSizer): the orientation is ScreenManager's IsLandscape when the component starts
//   and that of each ScreenLayoutChangedEvent after; nothing raises that event while the application runs, so
//   they settle on portrait. The docker and the Landscape members remember the orientation they last applied
//   (initially portrait) and do nothing when asked for it again; the sizer applies every time;
// - to the tablet layout (TabletPortraitActive, ForceLandscapeEditor);
// - to the aspect-ratio class of the game's viewport (AspectRatioAnchorPos, AspectRatioScaler,
//   AspectRatioTextSizeAdjuster), to the main camera's aspect (AspectRatioAnchorAdjust), to their own width
//   (AspectRatioMinHeight) or to the camera's view (FillCameraFrustum).
// The aspect members act once, when they start (unless said otherwise). Main thread.
//
// Left out until the engine has them: camera culling masks and object layers (the docker's layer copy and the
// camera-mask member), and the navigation stack's removal and visibility groups on docking.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/ScreenManager.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::shell {

// The base of the orientation members: applies the orientation at start and on each layout event.
class OrientationBehaviour : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;
    virtual void ApplyOrientation(bool isLandscape) = 0;
    void Listen();

private:
    std::shared_ptr<GenericHandler<ScreenLayoutChangedEvent>> _handler;
};

class OrientationDockingPort final : public engine::Component {
public:
    std::string _dockingPortName;
    bool _isLandscape = false;
    const std::string& DockingPortName() const { return _dockingPortName; }
    bool IsLandscape() const { return _isLandscape; }
};

class OrientationDocker final : public OrientationBehaviour {
public:
    std::string _dockingPortName;
    bool _stayActiveInPortrait = false;

protected:
    void Start() override;
    void ApplyOrientation(bool isLandscape) override;

private:
    bool _isLandscape = false;
    engine::Handle<OrientationDockingPort> _landscapePort, _portraitPort;
    bool _lookedUpLandscape = false, _lookedUpPortrait = false;
};

class LandscapeActive final : public OrientationBehaviour {
public:
    bool _isActiveInLandscape = false;
    bool _activeOnPortraitTablet = true;

protected:
    void ApplyOrientation(bool isLandscape) override;

private:
    bool _applied = false;
    bool _lastLandscape = false;
};

class LandscapeLayoutHeight final : public OrientationBehaviour {
public:
    float _landscapeHeight = 0;

protected:
    void Start() override;
    void ApplyOrientation(bool isLandscape) override;

private:
    float _portraitHeight = -1;
    bool _isLandscape = false;
};

class LandscapeScale final : public OrientationBehaviour {
public:
    float _landscapeScale = 1;

protected:
    void Start() override;
    void ApplyOrientation(bool isLandscape) override;

private:
    engine::Vector3 _portraitScale {1, 1, 1};
    bool _isLandscape = false;
};

class LandscapeViewport final : public OrientationBehaviour {
public:
    uikit::Rect _landscapeRect {0, 0, 1, 1};

protected:
    void Start() override;
    void ApplyOrientation(bool isLandscape) override;

private:
    uikit::Rect _portraitRect {0, 0, 1, 1};
    bool _isLandscape = false;
};

class OrientationSizer final : public OrientationBehaviour {
public:
    engine::Vector2 _offsetMinPortrait, _offsetMaxPortrait, _offsetMinLandscape, _offsetMaxLandscape;

protected:
    void ApplyOrientation(bool isLandscape) override;
};

class TabletPortraitActive final : public engine::Component {
public:
    bool _isActiveInTabletPortrait = false;

protected:
    void Start() override;
};

class ForceLandscapeEditor final : public engine::Component {
protected:
    void Awake() override { ScreenManager::ForceLandscape = true; }
};

class AspectRatioAnchorPos final : public engine::Component {
public:
    engine::Vector2 _wider_than_3_4_pos, _tallerThan9_16_pos, _tallerThan10_19_pos, _tallerThan9_19_pos;
    bool _tallerThan9_16_changePosX = false, _tallerThan9_16_changePosY = false;
    bool _override9_16ForTallDevices = false, _override9_19ForTallestDevices = false;

    // The position for a class, from the scene position.
    engine::Vector2 PositionFor(ScreenManager::AspectRatio ratio, engine::Vector2 scenePosition) const;

protected:
    void Start() override;
};

class AspectRatioScaler final : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> _objectsToScale;
    float _3_4Size = 1, _tallerThan9_16 = 1, TallerThan10_19 = 1, _tallerThan9_19 = 1;
    bool _applyScaleToZ = false;
    bool _override9_16ForTallDevices = false, _override9_19ForTallestDevices = false;

    float ScaleFor(ScreenManager::AspectRatio ratio) const;

protected:
    void Start() override;
};

class AspectRatioTextSizeAdjuster final : public engine::Component {
public:
    int _3_4FontSize = 1, _tallerThan9_16FontSize = 1;

protected:
    void Start() override;
};

class AspectRatioAnchorAdjust final : public engine::Component {
public:
    float _aspectRatioToApplyAt = 0;
    bool _adjustWidth = false;
    float _adjustAmount = 0;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector2 _startSize;
};

class AspectRatioMinHeight final : public engine::Component {
public:
    float _aspectRatio = 1;
    float _addHeight = 0;
    bool _runOnce = true;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
};

class FillCameraFrustum final : public engine::Component {
protected:
    void Start() override;
};

} // namespace ruvo::shell
