/*
 * Adapts scene objects to the device by overwriting their transform, layout, camera or active
 * state with values set in the scene. The orientation members share a base that applies the
 * current orientation in Start and then passes each layout event to the same ApplyOrientation, so
 * a subclass supplies just that step and saves its portrait value before calling the base. The
 * aspect members read the screen class or a measured ratio instead and mostly finish in Start.
 * Missing components are mostly skipped without a message.
 */
#include "ui/shell/OrientationLayouts.h"

#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "ui/framework/startup/CameraManager.h"

#include <cmath>

namespace ruvo::shell {

namespace {

using Ratio = ScreenManager::AspectRatio;

// No screen manager counts as portrait.
bool CurrentIsLandscape()
{
    auto* manager = ScreenManager::Instance();
    return manager && manager->IsLandscape();
}

uikit::RectTransform* RectOf(const engine::Component& component)
{
    return component.GetComponent<uikit::RectTransform>();
}

} // namespace

// --- orientation members

void OrientationBehaviour::Start()
{
    ApplyOrientation(CurrentIsLandscape());
    Listen();
}

// The handler captures this, so the registration must not outlive the component; OnDestroy ends it
// through the kept pointer, which stays null if Listen never ran.
void OrientationBehaviour::Listen()
{
    _handler = DomainEvents::RegisterDomainEventHandler<ScreenLayoutChangedEvent>(
        [this](const ScreenLayoutChangedEvent& event) { ApplyOrientation(event.IsLandscape); });
}

void OrientationBehaviour::OnDestroy()
{
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<ScreenLayoutChangedEvent>(*_handler);
}

// With ForceLandscape set, the base Start is skipped, so the docker neither docks now nor
// registers for later events.
void OrientationDocker::Start()
{
    if (ScreenManager::ForceLandscape)
        return;
    OrientationBehaviour::Start();
}

void OrientationDocker::ApplyOrientation(bool isLandscape)
{
    // The remembered orientation starts as portrait, so a start in portrait leaves the object
    // under its scene parent and searches for no port.
    if (isLandscape == _isLandscape)
        return;
    auto& port = isLandscape ? _landscapePort : _portraitPort;
    bool& lookedUp = isLandscape ? _lookedUpLandscape : _lookedUpPortrait;
    // Each orientation is searched once, and a failed search counts too: a port created later is
    // not found. The flag is needed because an empty handle alone can't tell "not searched" from
    // "not found".
    if (!lookedUp) {
        lookedUp = true;
        for (auto* candidate : GetWorld().FindObjectsOfType<OrientationDockingPort>())
            if (candidate->DockingPortName() == _dockingPortName && candidate->IsLandscape() == isLandscape) {
                port = engine::Handle<OrientationDockingPort>(candidate);
                break;
            }
    }
    if (!port) {
        engine::Console::LogWarning(
            "OrientationDocker can't find a port named [" + _dockingPortName + "] to dock into");
        // The orientation is remembered even without a port, so a repeated event for it doesn't
        // warn again. The object stays where it was last docked.
        _isLandscape = isLandscape;
        return;
    }
    auto& object = GetGameObject();
    object.SetParent(&port->GetGameObject());
    object.SetSiblingIndex(0);
    // Anchors at 0 and 1 with no size delta or offset make the object fill the port exactly,
    // whatever size it had before.
    if (auto* rect = RectOf(*this)) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        rect->SetLocalScale({1, 1, 1});
    }
    if (!isLandscape && !_stayActiveInPortrait)
        object.SetActive(false);
    _isLandscape = isLandscape;
}

void LandscapeActive::ApplyOrientation(bool isLandscape)
{
    // With _activeOnPortraitTablet false, ForceLandscape makes this false in either orientation,
    // so the object is treated as in portrait.
    const bool landscape = _activeOnPortraitTablet ? isLandscape : isLandscape && !ScreenManager::ForceLandscape;
    if (_applied && landscape == _lastLandscape)
        return;
    _applied = true;
    _lastLandscape = landscape;
    // The double negation means the object is active when landscape equals _isActiveInLandscape:
    // with that flag false it shows in portrait and hides in landscape.
    GetGameObject().SetActive(landscape != !_isActiveInLandscape);
}

void LandscapeLayoutHeight::Start()
{
    // The scene's height must be read before the base Start, which may apply landscape at once and
    // overwrite it.
    if (auto* element = GetComponent<uikit::LayoutElement>())
        _portraitHeight = element->PreferredHeightValue;
    OrientationBehaviour::Start();
}

void LandscapeLayoutHeight::ApplyOrientation(bool isLandscape)
{
    if (isLandscape == _isLandscape)
        return;
    _isLandscape = isLandscape;
    if (auto* element = GetComponent<uikit::LayoutElement>())
        element->PreferredHeightValue = isLandscape ? _landscapeHeight : _portraitHeight;
}

void LandscapeScale::Start()
{
    // Saved before the base Start for the same reason: a landscape start would replace the scale
    // that portrait has to restore.
    if (auto* rect = RectOf(*this))
        _portraitScale = rect->LocalScale();
    OrientationBehaviour::Start();
}

void LandscapeScale::ApplyOrientation(bool isLandscape)
{
    if (isLandscape == _isLandscape)
        return;
    _isLandscape = isLandscape;
    if (auto* rect = RectOf(*this))
        rect->SetLocalScale(isLandscape ? engine::Vector3 {_landscapeScale, _landscapeScale, 1} : _portraitScale);
}

void LandscapeViewport::Start()
{
    if (auto* camera = GetComponent<uikit::Camera>())
        _portraitRect = camera->ViewportRect;
    OrientationBehaviour::Start();
}

void LandscapeViewport::ApplyOrientation(bool isLandscape)
{
    if (isLandscape == _isLandscape)
        return;
    _isLandscape = isLandscape;
    if (auto* camera = GetComponent<uikit::Camera>())
        camera->ViewportRect = isLandscape ? _landscapeRect : _portraitRect;
}

void OrientationSizer::ApplyOrientation(bool isLandscape)
{
    auto* rect = RectOf(*this);
    if (!rect)
        return;
    rect->SetOffsetMin(isLandscape ? _offsetMinLandscape : _offsetMinPortrait);
    rect->SetOffsetMax(isLandscape ? _offsetMaxLandscape : _offsetMaxPortrait);
}

// --- tablet members

void TabletPortraitActive::Start()
{
    // In the tablet layout the flag decides outright. Elsewhere a tablet-only object is hidden,
    // while one with the flag off keeps the state the scene gave it.
    if (ScreenManager::ForceLandscape)
        GetGameObject().SetActive(_isActiveInTabletPortrait);
    else if (_isActiveInTabletPortrait)
        GetGameObject().SetActive(false);
}

// --- aspect-ratio members

engine::Vector2 AspectRatioAnchorPos::PositionFor(Ratio ratio, engine::Vector2 scenePosition) const
{
    // The tests use the order of the enum, where taller classes compare greater, and must run from
    // tallest down. The tallest class takes _tallerThan9_19_pos if its override is on, else falls
    // to the next override, else keeps the scene position, since the last test wants exactly
    // TallerThan9_16.
    if (ratio == Ratio::EqualTo3_4)
        return _wider_than_3_4_pos;
    if (ratio > Ratio::TallerThan10_19 && _override9_19ForTallestDevices)
        return _tallerThan9_19_pos;
    if (ratio > Ratio::TallerThan9_16 && _override9_16ForTallDevices)
        return _tallerThan10_19_pos;
    if (ratio == Ratio::TallerThan9_16)
        return {_tallerThan9_16_changePosX ? _tallerThan9_16_pos.X : scenePosition.X,
            _tallerThan9_16_changePosY ? _tallerThan9_16_pos.Y : scenePosition.Y};
    return scenePosition;
}

void AspectRatioAnchorPos::Start()
{
    if (auto* rect = RectOf(*this))
        rect->SetAnchoredPosition(PositionFor(ScreenManager::ScreenAspectRatio(), rect->AnchoredPosition()));
}

float AspectRatioScaler::ScaleFor(Ratio ratio) const
{
    if (ratio > Ratio::TallerThan10_19 && _override9_19ForTallestDevices)
        return _tallerThan9_19;
    if (ratio > Ratio::TallerThan9_16 && _override9_16ForTallDevices)
        return TallerThan10_19;
    // Unlike PositionFor, this takes every class above 9:16, so a taller screen without an
    // override still gets _tallerThan9_16 and not 1.
    if (ratio > Ratio::EqualTo9_16)
        return _tallerThan9_16;
    if (ratio == Ratio::EqualTo3_4)
        return _3_4Size;
    return 1;
}

void AspectRatioScaler::Start()
{
    const float s = ScaleFor(ScreenManager::ScreenAspectRatio());
    for (const auto& object : _objectsToScale)
        if (object)
            if (auto* rect = object->GetComponent<uikit::RectTransform>())
                rect->SetLocalScale({s, s, _applyScaleToZ ? s : 1});
}

void AspectRatioTextSizeAdjuster::Start()
{
    auto* text = GetComponent<uikit::Text>();
    if (!text)
        return;
    // Classes outside both branches, 9:16 itself among them, keep the font size from the scene.
    const Ratio ratio = ScreenManager::ScreenAspectRatio();
    if (ratio > Ratio::EqualTo9_16)
        text->SetFontSize(_tallerThan9_16FontSize);
    else if (ratio == Ratio::EqualTo3_4)
        text->SetFontSize(_3_4FontSize);
}

void AspectRatioAnchorAdjust::Start()
{
    if (auto* rect = RectOf(*this))
        _startSize = rect->SizeDelta();
}

void AspectRatioAnchorAdjust::LateUpdate()
{
    // Disabling itself first makes this a single attempt, even when a later check returns early.
    // Start has saved the scene size by then.
    SetEnabled(false);
    auto* rect = RectOf(*this);
    auto* camera = CameraManager::MainCamera();
    if (!rect || !camera)
        return;
    const float width = camera->ViewportRect.Width * static_cast<float>(uikit::Screen::Width());
    const float height = camera->ViewportRect.Height * static_cast<float>(uikit::Screen::Height());
    // The tolerance asks for a practically exact match: 1080 x 1920 gives 0.5625 and matches a
    // setting of 0.5625, while 1081 x 1920 is about 0.0005 off and changes nothing.
    if (height <= 0 || std::abs(width / height - _aspectRatioToApplyAt) > 1e-5F)
        return;
    rect->SetSizeDelta(_adjustWidth ? engine::Vector2 {_startSize.X + _adjustAmount, _startSize.Y}
                                    : engine::Vector2 {_startSize.X, _startSize.Y + _adjustAmount});
}

void AspectRatioMinHeight::Start()
{
    Apply();
}

// With _runOnce off, the height follows the object's width each frame.
void AspectRatioMinHeight::Update()
{
    if (!_runOnce)
        Apply();
}

void AspectRatioMinHeight::Apply()
{
    if (_aspectRatio <= 0)
        return;
    auto* rect = RectOf(*this);
    if (!rect)
        return;
    auto* element = GetComponent<uikit::LayoutElement>();
    if (!element)
        element = &GetGameObject().AddComponent<uikit::LayoutElement>();
    // A width of 300 with ratio 1.5 and 20 extra gives a minimum height of 220. The early return
    // above keeps the divisor positive.
    element->MinHeightValue = rect->GetRect().Width / _aspectRatio + _addHeight;
}

void FillCameraFrustum::Start()
{
    auto* camera = GetComponentInParent<uikit::Camera>();
    if (!camera) {
        engine::Console::LogWarning("No camera found to fill");
        return;
    }
    const auto& target = camera->TargetTexture;
    const float w = static_cast<float>(target ? target->Width() : uikit::Screen::Width());
    const float h = static_cast<float>(target ? target->Height() : uikit::Screen::Height());
    if (h <= 0)
        return;
    // The orthographic size is half the visible height, hence the doubling: size 5 on a 720 x 1280
    // target gives a scale of 5.625 by 10.
    const float size = camera->OrthographicSize;
    if (auto* rect = RectOf(*this))
        rect->SetLocalScale({2 * size * w / h, 2 * size, 0.1F});
}

} // namespace ruvo::shell
