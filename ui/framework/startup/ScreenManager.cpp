/*
 * Captures the screen's size and density in Awake, then finishes in two routines that wait for
 * different things. ResolutionRoutine records the start-up size and safe area, lowers the
 * rendering size a frame later and invokes OnScreenResolutionChanged. MetricsRoutine waits for
 * SafeAreaHelper's flag, then fills the layout record and the world-space corners. Large-screen
 * tests and the diagonal use the values from Awake, while the aspect class and the layout's width
 * and height use the screen as it is when they are computed.
 */
#include "ui/framework/startup/ScreenManager.h"

#include "core/common/LogManager.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "services/device/DeviceQualityManager.h"
#include "ui/framework/startup/SafeAreaHelper.h"

#include <cmath>
#include <cstdio>

namespace ruvo::shell {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("ScreenManager");
}

} // namespace

std::string ScreenLayoutChangedEvent::ToString() const
{
    char diagonal[32];
    std::snprintf(diagonal, sizeof diagonal, "%.1f", static_cast<double>(DiagonalInches));
    return std::string("[ScreenLayoutChangedEvent: IsLandscape=") + (IsLandscape ? "True" : "False") + ", Width="
        + std::to_string(Width) + ", Height=" + std::to_string(Height) + ", DiagonalInches=" + diagonal + "]";
}

bool ScreenManager::IsLargeScreen() const
{
    // The pixel rule needs both sides: 1080 x 2340 passes, while 720 x 1600 needs a diagonal of 6
    // inches or the forced layout. The start-up size is used because the lowered one, 918 wide,
    // would fail.
    return ForceLandscape || IsLargePhysicalScreen() || (_originalScreenWidth >= 1080 && _originalScreenHeight >= 1080);
}

int ScreenManager::ToPixels(float units) const
{
    // One unit is one pixel at 160 dpi. A fraction rounds up: 10 units at 420 dpi are 26.25, so 27
    // pixels.
    return static_cast<int>(std::ceil(uikit::Screen::Dpi() / 160.0f * units));
}

ScreenManager::AspectRatio ScreenManager::ClassifyAspectRatio(float r)
{
    // The bounds are inclusive and run downwards, so the first match decides and their order
    // matters. 9:16 is 0.5625 and falls between 0.5525 and 0.5725; 918 x 1989 is 0.46 and reaches
    // the last class.
    if (r >= 0.76f)
        return AspectRatio::WiderThan3_4;
    if (r >= 0.74f)
        return AspectRatio::EqualTo3_4;
    if (r >= 0.5725f)
        return AspectRatio::Between3_4and9_16;
    if (r >= 0.5525f)
        return AspectRatio::EqualTo9_16;
    if (r >= 0.5263f)
        return AspectRatio::TallerThan9_16;
    if (r >= 0.51f)
        return AspectRatio::TallerThan10_19;
    return AspectRatio::TallerThan9_19;
}

ScreenManager::AspectRatio ScreenManager::ScreenAspectRatio()
{
    // An early call is logged but still answered, from whatever viewport the camera has then.
    if (!SafeAreaHelper::HasNotchInformation)
        Log()->Error("Notch information not retrieved yet, unsafe to call ScreenManager.Resolution");
    const uikit::Rect viewport = MainCamera ? MainCamera->ViewportRect : uikit::Rect {0, 0, 1, 1};
    const float height = viewport.Height * static_cast<float>(uikit::Screen::Height());
    // A height of 0 yields the ratio 1, which classifies as WiderThan3_4.
    const float r = height > 0 ? viewport.Width * static_cast<float>(uikit::Screen::Width()) / height : 1.0f;
    return ClassifyAspectRatio(r);
}

std::pair<int, int> ScreenManager::ScaledResolution(int width, int height, float scale)
{
    return {static_cast<int>(scale * static_cast<float>(width)), static_cast<int>(scale * static_cast<float>(height))};
}

void ScreenManager::Awake()
{
    _instance = this;
    // These must be read before ResolutionRoutine changes the screen's facts; the true scale is
    // later computed against this height.
    _originalDpi = uikit::Screen::Dpi();
    _originalScreenWidth = uikit::Screen::Width();
    _originalScreenHeight = uikit::Screen::Height();
    const auto w = static_cast<float>(_originalScreenWidth), h = static_cast<float>(_originalScreenHeight);
    // A density of 0 gives an infinite diagonal: such a device counts as a large screen.
    _diagonalInches = std::sqrt(w * w + h * h) / _originalDpi;
    StartCoroutine(ResolutionRoutine());
}

void ScreenManager::Start()
{
    StartCoroutine(MetricsRoutine());
}

void ScreenManager::OnDestroy()
{
    // A newer manager may have taken the place; destroying an older one must not clear it.
    if (_instance == this)
        _instance = nullptr;
}

engine::Routine ScreenManager::ResolutionRoutine()
{
    // Code that gets the manager in this frame can still subscribe to OnScreenResolutionChanged
    // before it is invoked.
    co_await engine::WaitForNextFrame {};
    _resolutionAtAppStart = {static_cast<float>(uikit::Screen::Width()), static_cast<float>(uikit::Screen::Height())};
    _safeAreaAtAppStart = uikit::Screen::SafeArea();
    const float scale
        = DeviceQualityManager::IsSlowDevice() ? kSlowDeviceScreenResMultiplier : kDefaultDeviceScreenResMultiplier;
    auto facts = uikit::Screen::Facts();
    const auto [width, height] = ScaledResolution(facts.Width, facts.Height, scale);
    // The factors come from the truncated size, not from the multiplier: 1440 at 0.65 becomes 935,
    // a factor of 0.6493. The safe area thus stays in step with the actual pixels on each axis.
    const float xFactor = static_cast<float>(width) / static_cast<float>(facts.Width);
    const float yFactor = static_cast<float>(height) / static_cast<float>(facts.Height);
    facts.SafeArea = {facts.SafeArea.X * xFactor, facts.SafeArea.Y * yFactor, facts.SafeArea.Width * xFactor,
        facts.SafeArea.Height * yFactor};
    facts.Width = width;
    facts.Height = height;
    uikit::Screen::SetFacts(facts);
    for (int frame = 0; frame < 3; ++frame)
        co_await engine::WaitForEndOfFrame {};
    // Read back from the screen after three ends of frame, so it reflects the height in force:
    // 1989 / 2340 = 0.85.
    _resolutionScale = static_cast<float>(uikit::Screen::Height()) / static_cast<float>(_originalScreenHeight);
    // Set before the callbacks run, so a subscriber that asks IsResolutionSet gets true.
    _isResolutionSet = true;
    OnScreenResolutionChanged.Invoke();
}

engine::Routine ScreenManager::MetricsRoutine()
{
    // This wait has no time-out: IsReady stays false for as long as no safe area is reported.
    if (!SafeAreaHelper::HasNotchInformation)
        co_await engine::WaitUntil([] { return SafeAreaHelper::HasNotchInformation; });
    co_await engine::WaitForNextFrame {};
    const int width = uikit::Screen::Width(), height = uikit::Screen::Height();
    _screenChangedEvent.IsLandscape = width > height || ForceLandscape;
    _screenChangedEvent.Width = width;
    _screenChangedEvent.Height = height;
    _screenChangedEvent.DiagonalInches = _diagonalInches;
    // Nothing suspends from here to the end, so other main-thread routines cannot see a
    // half-filled state. IsReady does not promise world coordinates: they stay zero without a
    // camera or when a corner cannot be projected.
    _hasMetrics = true;
    auto log = Log();
    if (log->IsEnabled(LogLevel::Debug))
        log->Debug("ScreenManager: Screen metrics: " + _screenChangedEvent.ToString()
            + " IsLargeScreen = " + (IsLargeScreen() ? "True" : "False")
            + " IsLargePhysicalScreen = " + (IsLargePhysicalScreen() ? "True" : "False"));
    if (MainCamera) {
        auto min = MainCamera->ScreenToWorldPoint({0, 0});
        auto max = MainCamera->ScreenToWorldPoint({static_cast<float>(width), static_cast<float>(height)});
        if (min && max) {
            _screenMinWorldCoords = {min->X, min->Y};
            _screenMaxWorldCoords = {max->X, max->Y};
            _screenWorldSpaceWidth = max->X - min->X;
            _screenWorldSpaceHeight = max->Y - min->Y;
            _cameraRect = {min->X, min->Y, _screenWorldSpaceWidth, _screenWorldSpaceHeight};
            _screenCenterCoords = {min->X + _screenWorldSpaceWidth / 2, min->Y + _screenWorldSpaceHeight / 2};
        }
    }
    log->Info("ScreenManager: Screen resolution = " + std::to_string(width) + " x " + std::to_string(height));
}

} // namespace ruvo::shell
