/*
 * Converts a safe area from pixels to fractions of the screen, makes it the main camera's viewport
 * and passes the inverse of its height to the root canvas. Start runs one routine that picks a
 * usable area, applies it, sets HasNotchInformation and then waits for the canvas service. The
 * flag goes up before that wait, so the screen manager's metrics do not depend on a canvas.
 * NotchLetterbox shares no state with the helper and derives its bar from the camera's viewport.
 */
#include "ui/framework/startup/SafeAreaHelper.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "services/device/DeviceQualityManager.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/startup/ServiceUtility.h"

#include <cstdio>

namespace ruvo::shell {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("SafeAreaHelper");
}

std::string Text(uikit::Rect r)
{
    char text[96];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(r.X),
        static_cast<double>(r.Y), static_cast<double>(r.Width), static_cast<double>(r.Height));
    return text;
}

std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
    return text;
}

// A camera or canvas that is not there is a fault where a display shows them, and what a host without a
// display always has.
void ReportMissing(const std::string& text)
{
    if (auto* world = engine::World::Current(); !world || world->GetApplication().HasDisplay())
        Log()->Warn(text);
    else
        Log()->Info("No display: " + text);
}

// Zero without a screen manager, and also until its resolution routine has stored the size, so
// callers test both sides before using it.
uikit::Vector2 ResolutionAtAppStart()
{
    auto* screen = ScreenManager::Instance();
    return screen ? screen->ResolutionAtAppStart() : uikit::Vector2 {};
}

} // namespace

uikit::Rect SafeAreaHelper::NormalizedSafeArea()
{
    auto* camera = CameraManager::MainCamera();
    return camera ? camera->ViewportRect : _viewport;
}

uikit::Rect SafeAreaHelper::ScaledSafeArea()
{
    const auto r = NormalizedSafeArea();
    const auto w = static_cast<float>(uikit::Screen::Width()), h = static_cast<float>(uikit::Screen::Height());
    return {r.X * w, r.Y * h, r.Width * w, r.Height * h};
}

void SafeAreaHelper::ApplySafeArea(uikit::Rect safeArea)
{
    auto log = Log();
    log->Info("Applying safe area: " + Text(safeArea));
    // The divisor has to be the size the area was measured against. Take an area of 1080 x 2140 on
    // a screen lowered from 1080 x 2340 to 918 x 1989: 1080 exceeds 918, so the start-up size is
    // used and the height becomes 2140 / 2340 = 0.915.
    uikit::Vector2 reference {static_cast<float>(uikit::Screen::Width()), static_cast<float>(uikit::Screen::Height())};
    if (safeArea.Width > reference.X || safeArea.Height > reference.Y) {
        const auto atStart = ResolutionAtAppStart();
        if (atStart.X > 0 && atStart.Y > 0)
            reference = atStart;
    }
    auto* camera = CameraManager::MainCamera();
    log->Info("Device Model: " + DeviceQualityManager::Facts().DeviceModel);
    if (camera)
        log->Info("Device Aspect Ratio: " + Number(camera->PixelRect().Width / camera->PixelRect().Height));
    // Stored even without a camera, so that NormalizedSafeArea can still answer from it.
    _viewport = {safeArea.X / reference.X, safeArea.Y / reference.Y, safeArea.Width / reference.X,
        safeArea.Height / reference.Y};
    if (camera)
        camera->ViewportRect = _viewport;
    else
        ReportMissing("There is no main camera to fit to the safe area");
    // With y 100 and height 2140 of 2340, the top edge lies at 0.957, which leaves 0.043 above and
    // 0.043 below.
    const float top = _viewport.Y + _viewport.Height;
    log->Info("Top Notch Screen Proportion: " + Number(1 - top));
    log->Info("Bottom Notch Screen Proportion: " + Number(_viewport.Y));
    _topNotchNormalizedArea = {0, top, _viewport.Width, 1 - top};
    _safeArea = safeArea;
}

// The main camera keeps its viewport, so while there is one NormalizedSafeArea still answers from
// it.
void SafeAreaHelper::Reset()
{
    HasNotchInformation = false;
    _safeArea = {};
    _viewport = {0, 0, 1, 1};
    _topNotchNormalizedArea = {};
}

void SafeAreaHelper::Start()
{
    StartCoroutine(StartRoutine());
}

engine::Routine SafeAreaHelper::StartRoutine()
{
    uikit::Rect safeArea = uikit::Screen::SafeArea();
    if (safeArea.Width <= 0 || safeArea.Height <= 0) {
        const auto atStart = ResolutionAtAppStart();
        safeArea = {0, 0, atStart.X, atStart.Y};
        if (safeArea.Width <= 0 || safeArea.Height <= 0)
            safeArea = {0, 0, static_cast<float>(uikit::Screen::Width()), static_cast<float>(uikit::Screen::Height())};
    }
    ApplySafeArea(safeArea);
    HasNotchInformation = true;

    if (!CommonServiceFactory::ServiceExists<RootCanvasInfoService>()) {
        engine::WaitUntil wait([] { return CommonServiceFactory::ServiceExists<RootCanvasInfoService>(); },
            ServiceUtility::DefaultTimeoutSeconds);
        // On a time-out the viewport and the flag stay as set; just the stretching of the canvas
        // is given up.
        if (!co_await wait) {
            ReportMissing("No root canvas appeared; its reference resolution keeps the full-screen proportions");
            co_return;
        }
    }
    // A viewport 0.915 high gives a scale of about 1.093. A height of 0 gives 1 instead of a
    // division by zero.
    const float height = NormalizedSafeArea().Height;
    CommonServiceFactory::GetService<RootCanvasInfoService>().ScaleVerticalRefrenceResolution(
        height > 0 ? 1 / height : 1);
}

void NotchLetterbox::Awake()
{
    if (!_letterboxCamera)
        _letterboxCamera = engine::Handle<uikit::Camera>(GetComponent<uikit::Camera>());
    _mainCamera = engine::Handle<uikit::Camera>(CameraManager::MainCamera(GetWorld()));
}

// For a viewport with y 0.04 and height 0.92, the top bar starts at 0.96 and the bottom bar at 0,
// each 0.04 high.
uikit::Rect NotchLetterbox::BarFor(uikit::Rect main, bool top)
{
    if (top)
        return {main.X, main.Y + main.Height, main.Width, 1 - (main.Y + main.Height)};
    return {main.X, 0, main.Width, main.Y};
}

void NotchLetterbox::LateUpdate()
{
    auto* main = _mainCamera.Get();
    auto* letterbox = _letterboxCamera.Get();
    // The last viewport starts with -1 in each field, unlike an ordinary viewport, so the first
    // update that has both cameras places the bar.
    if (!main || !letterbox || main->ViewportRect == _lastMainViewport)
        return;
    letterbox->ViewportRect = BarFor(main->ViewportRect, _isTopLetterbox);
    _lastMainViewport = main->ViewportRect;
}

} // namespace ruvo::shell
