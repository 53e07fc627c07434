/*
 * Converts measures of the screen, the camera, the root canvas or the parent into sizes, offsets
 * or scales of the component's own object. Two of the components stay current through domain
 * events: they wait in a coroutine for the canvas data, compute once, and recompute in the
 * handler. DimensionalScaler polls its parent instead, RectAdjusterBinding reacts to bound values,
 * and the remaining two compute once in Start. Targets are held as handles and looked up again
 * before use, and a missing one leaves the size as it was.
 */
#include "ui/widgets/layout/RectSizing.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/Comparison.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/startup/ScreenManager.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

namespace {
// The tolerance is absolute up to a magnitude of 1 and relative above it: 1e-6 between 0.5 and
// 0.6, but 3e-4 around 300, where float steps are coarser.
bool ApproximatelyEqual(float a, float b)
{
    return std::fabs(a - b) <= 1e-6f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}
} // namespace

// --- PixelRectSizer ---

void PixelRectSizer::Start()
{
    // The handler captures this, so OnDestroy has to unregister it before the component goes away.
    // It stays registered while the component is disabled.
    _onScreenLayout = DomainEvents::RegisterDomainEventHandler<shell::ScreenLayoutChangedEvent>(
        [this](const shell::ScreenLayoutChangedEvent&) { UpdateHeight(); });
}

void PixelRectSizer::OnDestroy()
{
    if (_onScreenLayout)
        DomainEvents::UnregisterDomainEventHandler<shell::ScreenLayoutChangedEvent>(*_onScreenLayout);
    _onScreenLayout.reset();
}

void PixelRectSizer::OnEnable()
{
    SetHeight();
}

void PixelRectSizer::SetHeight()
{
    // Density-independent pixels become physical ones here, for example 48 at 320 dpi gives 96.
    // The result is kept, so a later layout event reuses it until the component is enabled again.
    _heightPixels = shell::ScreenManager::ToPixels(static_cast<float>(_heightDevicePixelsAndroid));
    _mainCamera = shell::CameraManager::MainCamera(GetWorld());
    _layoutElement = GetComponent<uikit::LayoutElement>();
    // Growth starts from the element's current height, hence the reset to zero before the first
    // run. Without _shouldAnimateOnlyOnce the flag stays false, so each enabling starts from zero
    // again.
    if (_shouldAnimate && !_hasAnimatedOnce)
        if (uikit::LayoutElement* element = _layoutElement.Get())
            element->PreferredHeightValue = 0;
    StartCoroutine(UpdateHeightWhenReady());
}

engine::Routine PixelRectSizer::UpdateHeightWhenReady()
{
    // The canvas service may be registered after this component is enabled. Until the root
    // transform is stored below, UpdateHeight returns early, so layout events arriving in the
    // meantime are harmless to the height.
    co_await engine::WaitUntil([] { return CommonServiceFactory::ServiceExists<shell::RootCanvasInfoService>(); });
    co_await engine::WaitForNextFrame {};
    if (auto* info = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>())
        _rootCanvasTransform = info->CoreCanvasTransform();
    UpdateHeight();
}

void PixelRectSizer::UpdateHeight()
{
    const uikit::RectTransform* root = _rootCanvasTransform.Get();
    uikit::LayoutElement* element = _layoutElement.Get();
    const uikit::Camera* camera = _mainCamera.Get();
    if (!root || !element || !camera)
        return;
    // A camera without pixels (a minimised window) has no pixel size to cover.
    const float cameraHeight = camera->PixelRect().Height;
    if (cameraHeight <= 0)
        return;
    // Canvas units per camera pixel times the pixel height: a canvas 1920 units high over 960
    // camera pixels gives 2, and 96 pixels become 192 units. Rounding up keeps the element from
    // falling short of the requested pixels.
    const float units = std::ceil(root->GetRect().Height / cameraHeight * static_cast<float>(_heightPixels));
    // Decided before the flag is set below; the other order would cancel the very first animation.
    // Once the flag is set, later updates write the height directly.
    bool animate = _shouldAnimate && (!_shouldAnimateOnlyOnce || !_hasAnimatedOnce);
    if (_shouldAnimate && _shouldAnimateOnlyOnce && !_hasAnimatedOnce)
        _hasAnimatedOnce = true;
    if (animate && GetGameObject().ActiveInHierarchy() && !_isAnimating)
        StartCoroutine(AnimateHeightToValue(units, AnimationSeconds));
    else
        element->PreferredHeightValue = units;
}

engine::Routine PixelRectSizer::AnimateHeightToValue(float units, float duration)
{
    _isAnimating = true;
    float t = 0;
    // Progress t runs from 0 to 1, so the rate is its gain per second: 0.35 s gives about 2.86, or
    // roughly 0.048 in a frame of 1/60 s.
    const float rate = 1 / duration;
    const float start = _layoutElement ? _layoutElement->PreferredHeightValue : 0;
    while (true) {
        // Fetched anew in each pass because the element may be destroyed while the coroutine is
        // suspended. The loop still runs to its end then, so that _isAnimating is cleared.
        uikit::LayoutElement* element = _layoutElement.Get();
        // Tested before t advances, so the pass after t reaches 1 writes the exact target, free of
        // interpolation rounding, and ends the routine.
        if (t >= 1) {
            if (element)
                element->PreferredHeightValue = units;
            _isAnimating = false;
            co_return;
        }
        t += static_cast<float>(GetWorld().GetTime().DeltaTime()) * rate;
        if (element)
            element->PreferredHeightValue = start + (units - start) * std::clamp(t, 0.0f, 1.0f);
        co_await engine::WaitForNextFrame {};
    }
}

// --- AbsolutePixelHeight ---

void AbsolutePixelHeight::Start()
{
    StartCoroutine(Setup());
}

engine::Routine AbsolutePixelHeight::Setup()
{
    // The first layout is held back a frame, then done directly, because the handler registered
    // after it reports only later changes.
    co_await engine::WaitForNextFrame {};
    _rootCanvasInfo = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
    Layout();
    _onLayout = DomainEvents::RegisterDomainEventHandler<shell::RootCanvasLayoutChangedEvent>(
        [this](const shell::RootCanvasLayoutChangedEvent&) { Layout(); });
}

void AbsolutePixelHeight::OnDestroy()
{
    _isDestroyed = true;
    if (_onLayout)
        DomainEvents::UnregisterDomainEventHandler<shell::RootCanvasLayoutChangedEvent>(*_onLayout);
    _onLayout.reset();
}

void AbsolutePixelHeight::Layout()
{
    uikit::RectTransform* rect = _rectTransform.Get();
    if (_isDestroyed || !rect)
        return;
    const shell::RootCanvasInfoService* info = _rootCanvasInfo.Get();
    // Without the service, or before it has a positive ratio, one pixel counts as one unit, so the
    // height never collapses to zero through the ratio.
    const float perPixel = info && info->WorldYPerPixel() > 0 ? info->WorldYPerPixel() : 1.0f;
    const float children = static_cast<float>(std::max<std::size_t>(1, GetGameObject().ChildCount()));
    // Three children of 2 pixels at 2 units per pixel give 3 * 2 * 2 = 12 units. The width is
    // passed through unchanged.
    rect->SetSizeDelta({rect->SizeDelta().X, children * perPixel * static_cast<float>(_numPixels)});
}

// --- RectAdjusterBinding ---

void RectAdjusterBinding::Awake()
{
    PropertyBinding::Awake();
    // The insets present at this moment become the original state, so they must be in place before
    // Awake. Calling the method later replaces them with the current ones.
    SetOriginalRectTransform();
}

void RectAdjusterBinding::SetOriginalRectTransform()
{
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
    if (const uikit::RectTransform* rect = _rectTransform.Get()) {
        const uikit::Vector2 min = rect->OffsetMin(), max = rect->OffsetMax();
        // The maximum offsets point outward from the anchors, so their signs are flipped to make
        // insets positive inward: offsets (10, 20) and (-30, -40) become left 10, top 40, right
        // 30, bottom 20. SetRect applies the inverse.
        _originalRectValues = {min.X, -max.Y, -max.X, min.Y};
    }
}

void RectAdjusterBinding::ReceiveValue(const engine::Value& value)
{
    DoChangeRectState(IsBooleanTrue(value));
}

void RectAdjusterBinding::DoChangeRectState(bool useAlternateState)
{
    uikit::RectTransform* rect = _rectTransform.Get();
    if (!rect)
        return;
    const RectValues& values = useAlternateState ? _alternateRectValues : _originalRectValues;
    SetRect(*rect, values.left, values.top, values.right, values.bottom);
}

void RectAdjusterBinding::SetRect(uikit::RectTransform& trs, float left, float top, float right, float bottom)
{
    trs.SetOffsetMin({left, bottom});
    trs.SetOffsetMax({-right, -top});
}

// --- RectToRootCanvasSize ---

void RectToRootCanvasSize::Start()
{
    // Only a canvas on the topmost object of the hierarchy is considered; if there is none, the
    // rectangle keeps its size.
    const uikit::Canvas* rootObjectCanvas = GetGameObject().Root().GetComponent<uikit::Canvas>();
    const uikit::Canvas* root = rootObjectCanvas ? rootObjectCanvas->RootCanvas() : nullptr;
    const uikit::RectTransform* canvasRect = root ? uikit::RectTransform::Of(root->GetGameObject()) : nullptr;
    uikit::RectTransform* own = uikit::RectTransform::Of(GetGameObject());
    if (!canvasRect || !own)
        return;
    float factor = _unscaledDevice;
    if (_invertNarrowDeviceScaling) {
        switch (shell::ScreenManager::ScreenAspectRatio()) {
        case shell::ScreenManager::AspectRatio::TallerThan9_19:
        case shell::ScreenManager::AspectRatio::TallerThan10_19:
            factor = _invertIphoneXScaleBy;
            break;
        case shell::ScreenManager::AspectRatio::TallerThan9_16:
            factor = _invertNarrowDevicScaleBy;
            break;
        case shell::ScreenManager::AspectRatio::EqualTo9_16:
        case shell::ScreenManager::AspectRatio::EqualTo3_4:
            factor = _unscaledDevice;
            break;
        default:
            engine::Console::LogWarning(
                "ScreenManager Aspect Ratio not found for VGB mask, mask defaulted to unscaled");
            // An unlisted aspect class leaves the rectangle's size untouched, because the
            // assignment below is skipped.
            return;
        }
    }
    const uikit::Vector2 size = canvasRect->SizeDelta();
    own->SetSizeDelta({factor * size.X, factor * size.Y});
}

// --- ResizeSpriteToScreenSize ---

void ResizeSpriteToScreenSize::Start()
{
    uikit::Transform* transform = uikit::Transform::Of(GetGameObject());
    if (!transform)
        return;
    // This scale remains when there is no camera or the screen height is zero, which would
    // otherwise be a divisor.
    transform->SetLocalScale({1, 1, 1});
    const uikit::Camera* camera = shell::CameraManager::MainCamera(GetWorld());
    if (!camera || uikit::Screen::Height() <= 0)
        return;
    // The orthographic size is half the view's height. With 5 on a 540 x 960 screen the view is 10
    // high and 10 / 960 * 540 = 5.625 wide, which fits a sprite measuring one unit each way.
    const float size = camera->OrthographicSize;
    transform->SetLocalScale(
        {2 * size / static_cast<float>(uikit::Screen::Height()) * static_cast<float>(uikit::Screen::Width()), 2 * size,
            0});
}

// --- DimensionalScaler ---

void DimensionalScaler::Awake()
{
    _origAspectRatio = FixedAspectRatio;
}

void DimensionalScaler::Start()
{
    _layoutElement = GetComponent<uikit::LayoutElement>();
    if (const uikit::RectTransform* own = uikit::RectTransform::Of(GetGameObject()))
        _parentTransform = own->ParentRect();
}

void DimensionalScaler::SetPreferredDimen()
{
    uikit::LayoutElement* element = _layoutElement.Get();
    const uikit::RectTransform* parent = _parentTransform.Get();
    if (!element || !parent)
        return;
    const uikit::Rect rect = parent->GetRect();
    const float fixed = IsWidthPreferred ? rect.Height : rect.Width;
    // LateUpdate comes here repeatedly, so an unchanged side ends the work early. A preferred size
    // written by other code therefore survives until the parent's side changes.
    if (ApproximatelyEqual(fixed, _previousFixedDimen))
        return;
    _previousFixedDimen = fixed;
    // The ratio is width over height, so it multiplies a height and divides a width: at 0.7340946
    // a height of 300 gives a width of 220.23, and a width of 146.8189 gives a height of 200.
    if (IsWidthPreferred)
        element->PreferredWidthValue = fixed * FixedAspectRatio;
    else
        element->PreferredHeightValue = fixed / FixedAspectRatio;
}

void DimensionalScaler::OnDisable()
{
    // Both handles are empty until Start has run, so disabling the component earlier changes
    // nothing. Afterwards a ratio altered at run time is replaced by the one Awake saved.
    if (!_layoutElement || !_parentTransform)
        return;
    FixedAspectRatio = _origAspectRatio;
    SetPreferredDimen();
}

} // namespace ruvo::ui
