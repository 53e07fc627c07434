/*
 * Gives the rest of the UI the root canvas's camera, size and reference resolution, and tells it
 * when they change. RootCanvasInfoService collects its sibling components in Awake, registers
 * itself with the service locator and runs LayoutRoutine at start-up and after each screen layout
 * change. Scaling its reference resolution raises another event, on which each
 * CanvasResolutionAdjuster copies the new value to its own scaler. ViewportCanvasScaler works
 * apart from these and sizes a root canvas by its camera's viewport.
 */
#include "ui/framework/startup/RootCanvasInfoService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/ScreenManager.h"

#include <cmath>

namespace ruvo::shell {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("RootCanvasInfoService");
}

} // namespace

const CanvasReferenceResolutionChangedEvent CanvasReferenceResolutionChangedEvent::Instance {};

uikit::Camera* RootCanvasInfoService::RootCanvasCamera() const
{
    auto* canvas = _canvas.Get();
    return canvas ? canvas->WorldCamera.Get() : nullptr;
}

uikit::Vector2 RootCanvasInfoService::CoreCanvasSizeDelta() const
{
    auto* rect = _rectTransform.Get();
    return rect ? rect->SizeDelta() : uikit::Vector2 {};
}

uikit::Vector2 RootCanvasInfoService::ReferenceResolution() const
{
    auto* scaler = _scaler.Get();
    return scaler ? scaler->ReferenceResolution : uikit::Vector2 {};
}

// Canvas height over screen height: a rectangle 1920 units high on a 960 pixel screen gives 2.
// Without a rectangle it gives 0, so callers must not divide by it unchecked.
float RootCanvasInfoService::WorldYPerPixel() const
{
    auto* rect = _rectTransform.Get();
    return rect ? rect->GetRect().Height / static_cast<float>(uikit::Screen::Height()) : 0;
}

// Always scales the height read in Awake, so calls do not add up: from 1920, a scale of 1.5 gives
// 2880 and a later 1 gives 1920 again. The event is raised even when there is no scaler.
void RootCanvasInfoService::ScaleVerticalRefrenceResolution(float scale)
{
    if (auto* scaler = _scaler.Get())
        scaler->ReferenceResolution = {_originalReferenceResolution.X, _originalReferenceResolution.Y * scale};
    DomainEvents::Raise(CanvasReferenceResolutionChangedEvent::Instance);
}

uikit::Vector2 RootCanvasInfoService::TransformScreenDeltaToCanvas(uikit::Vector2 delta) const
{
    auto* scaler = _scaler.Get();
    if (!scaler || scaler->MatchMode != uikit::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight) {
        Log()->Error("Trying to transform a screen delta for an unsupported canvas type.");
        return delta;
    }
    // Units per pixel along each axis, blended by the match value, where 0 is width only and 1
    // height only. A 1000 x 2000 reference on a 500 x 500 screen gives 2 and 4; a match of 0.5
    // makes the factor 3, so a delta of 10 becomes 30.
    const float byWidth = scaler->ReferenceResolution.X / static_cast<float>(uikit::Screen::Width());
    const float byHeight = scaler->ReferenceResolution.Y / static_cast<float>(uikit::Screen::Height());
    const float factor = byWidth + (byHeight - byWidth) * scaler->MatchWidthOrHeight;
    return {delta.X * factor, delta.Y * factor};
}

void RootCanvasInfoService::Awake()
{
    // The locator does not own a component: the slot is cleared again when this one goes.
    CommonServiceFactory::Register<RootCanvasInfoService>(
        std::shared_ptr<RootCanvasInfoService>(this, [](RootCanvasInfoService*) {}));
    _rectTransform = engine::Handle<uikit::RectTransform>(uikit::RectTransform::Of(GetGameObject()));
    _scaler = engine::Handle<uikit::CanvasScaler>(GetComponent<uikit::CanvasScaler>());
    _canvas = engine::Handle<uikit::Canvas>(GetComponent<uikit::Canvas>());
    // Read before any scaling, as ScaleVerticalRefrenceResolution takes this value as its base.
    if (auto* scaler = _scaler.Get())
        _originalReferenceResolution = scaler->ReferenceResolution;
    StartCoroutine(LayoutRoutine());
}

void RootCanvasInfoService::Start()
{
    StartCoroutine(LayoutRoutine());
    // The handler holds a handle, not this, so an event that comes after destruction finds null.
    engine::Handle<RootCanvasInfoService> self(this);
    _onLayout = DomainEvents::RegisterDomainEventHandler<ScreenLayoutChangedEvent>([self](const auto&) {
        if (auto* live = self.Get(); live && live->IsActiveAndEnabled())
            live->StartCoroutine(live->LayoutRoutine());
    });
}

void RootCanvasInfoService::OnDestroy()
{
    if (_onLayout)
        DomainEvents::UnregisterDomainEventHandler<ScreenLayoutChangedEvent>(*_onLayout);
    _onLayout.reset();
    // The slot is cleared only while it still holds this instance, so a successor that registered
    // meanwhile stays.
    if (CommonServiceFactory::GetServiceIfExists<RootCanvasInfoService>() == this)
        CommonServiceFactory::Unregister<RootCanvasInfoService>();
}

engine::Routine RootCanvasInfoService::LayoutRoutine()
{
    auto& world = GetWorld();
    // The drag threshold is set on the event system, so the routine waits until the world has one;
    // the layout event waits with it.
    if (!uikit::EventSystem::Of(world))
        co_await engine::WaitUntil([&world] { return uikit::EventSystem::Of(world) != nullptr; });
    if (_rectTransform)
        DomainEvents::Raise(RootCanvasLayoutChangedEvent {});
    // Looked up after the event, whose handlers may have changed the world.
    auto* events = uikit::EventSystem::Of(world);
    if (!events)
        co_return;
    // A tenth of an inch.
    events->PixelDragThreshold = static_cast<int>(std::lround(uikit::Screen::Dpi() * 0.1f));
    if (auto log = Log(); log->IsEnabled(LogLevel::Debug))
        log->Debug("pixelDragThreshold = " + std::to_string(events->PixelDragThreshold));
}

// Copies once before subscribing, to pick up a resolution that was set before this component
// started.
void CanvasResolutionAdjuster::Start()
{
    Copy();
    engine::Handle<CanvasResolutionAdjuster> self(this);
    _onChanged = DomainEvents::RegisterDomainEventHandler<CanvasReferenceResolutionChangedEvent>([self](const auto&) {
        if (auto* live = self.Get())
            live->Copy();
    });
}

void CanvasResolutionAdjuster::OnDestroy()
{
    if (_onChanged)
        DomainEvents::UnregisterDomainEventHandler<CanvasReferenceResolutionChangedEvent>(*_onChanged);
    _onChanged.reset();
}

// Does nothing unless both scalers exist; the own scaler then keeps its resolution until the next
// change event.
void CanvasResolutionAdjuster::Copy()
{
    auto* root = CommonServiceFactory::GetServiceIfExists<RootCanvasInfoService>();
    auto* own = GetComponent<uikit::CanvasScaler>();
    if (root && own && root->RootCanvasScaler())
        own->ReferenceResolution = root->ReferenceResolution();
}

// A camera covering half the width of a 1000 pixel screen gives 500; without a camera the full
// screen counts.
uikit::Vector2 ViewportCanvasScaler::MeasuredSize(const uikit::Canvas& canvas)
{
    uikit::Vector2 size {static_cast<float>(uikit::Screen::Width()), static_cast<float>(uikit::Screen::Height())};
    if (auto* camera = canvas.WorldCamera.Get()) {
        size.X *= camera->ViewportRect.Width;
        size.Y *= camera->ViewportRect.Height;
    }
    return size;
}

void ViewportCanvasScaler::Handle()
{
    auto* canvas = GetComponent<uikit::Canvas>();
    // The viewport matters only for a root canvas that scales with the screen outside world space;
    // everything else, a missing canvas included, gets the base behaviour.
    if (UiScaleMode != ScaleMode::ScaleWithScreenSize || !canvas || !canvas->IsRootCanvas()
        || canvas->RenderMode == uikit::CanvasRenderMode::WorldSpace) {
        CanvasScaler::Handle();
        return;
    }
    canvas->SetScaleFactor(ComputeScaleFactor(MeasuredSize(*canvas), uikit::Screen::Dpi()));
    canvas->ReferencePixelsPerUnit = ComputeReferencePixelsPerUnit();
}

} // namespace ruvo::shell
