#pragma once

// ScreenManager: measures the screen once, when it is created, and answers every question about it: size
// and density at start-up, the physical diagonal, whether the device counts as a large screen, the
// aspect-ratio class of the game's viewport, and the screen's corners in the main camera's world space.
// One frame after creation it lowers the rendering resolution once (0.65 on a slow device, else 0.85)
// and then reports the true factor. Nothing is recomputed later: orientation and size stay fixed while
// the application runs, so the layout record is never raised as an event.
//
// One per process (a start-up singleton); Instance() is the live one. Main thread.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Camera;
}

namespace ruvo::shell {

// The record of the screen's orientation, size and diagonal that the screen manager keeps.
struct ScreenLayoutChangedEvent {
    bool IsLandscape = false;
    int Width = 0;
    int Height = 0;
    float DiagonalInches = 0;
    std::string ToString() const;
};

class ScreenManager final : public engine::Component {
public:
    static constexpr float kSlowDeviceScreenResMultiplier = 0.65f;
    static constexpr float kDefaultDeviceScreenResMultiplier = 0.85f;

    enum class AspectRatio {
        WiderThan3_4 = 0,
        EqualTo3_4 = 1,
        Between3_4and9_16 = 2,
        EqualTo9_16 = 3,
        TallerThan9_16 = 4,
        TallerThan10_19 = 5,
        TallerThan9_19 = 6,
    };

    static ScreenManager* Instance() { return _instance; }
    // Stands for the tablet layout; set before start-up on a tablet start scene.
    static inline bool ForceLandscape = false;
    // The camera the metrics and the aspect class are taken from (the start-up's main camera); may be null.
    static inline uikit::Camera* MainCamera = nullptr;

    float OriginalDpi() const { return _originalDpi; }
    int OriginalScreenWidth() const { return _originalScreenWidth; }
    int OriginalScreenHeight() const { return _originalScreenHeight; }
    float DiagonalInches() const { return _diagonalInches; }
    bool IsLandscape() const { return false; }
    bool IsReady() const { return _hasMetrics; }
    bool IsResolutionSet() const { return _isResolutionSet; }
    float ResolutionScale() const { return _resolutionScale; }
    uikit::Vector2 ResolutionAtAppStart() const { return _resolutionAtAppStart; }
    uikit::Rect IOSSafeAreaAtAppStart() const { return _safeAreaAtAppStart; }
    uikit::Vector2 ScreenMinWorldCoords() const { return _screenMinWorldCoords; }
    uikit::Vector2 ScreenMaxWorldCoords() const { return _screenMaxWorldCoords; }
    uikit::Vector2 ScreenCenterCoords() const { return _screenCenterCoords; }
    uikit::Rect CameraRect() const { return _cameraRect; }
    float ScreenWorldSpaceWidth() const { return _screenWorldSpaceWidth; }
    float ScreenWorldSpaceHeight() const { return _screenWorldSpaceHeight; }
    const ScreenLayoutChangedEvent& Layout() const { return _screenChangedEvent; }

    bool IsLargePhysicalScreen() const { return _diagonalInches >= 6.0f; }
    bool IsLargeScreen() const;
    int ToPixels(float units) const;

    // Run once, when the resolution change completes.
    engine::CallbackList<> OnScreenResolutionChanged;

    // The class of a viewport's width-to-height ratio.
    static AspectRatio ClassifyAspectRatio(float ratio);
    // The class of the main camera's viewport (the whole screen without a camera).
    static AspectRatio ScreenAspectRatio();
    // The rendering size for a screen size and factor: each product in single precision, truncated.
    static std::pair<int, int> ScaledResolution(int width, int height, float scale);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ResolutionRoutine();
    engine::Routine MetricsRoutine();

    static inline ScreenManager* _instance = nullptr;
    float _originalDpi = 0;
    int _originalScreenWidth = 0;
    int _originalScreenHeight = 0;
    float _diagonalInches = 0;
    ScreenLayoutChangedEvent _screenChangedEvent;
    bool _hasMetrics = false;
    float _resolutionScale = 1;
    bool _isResolutionSet = false;
    uikit::Vector2 _resolutionAtAppStart {};
    uikit::Rect _safeAreaAtAppStart {};
    uikit::Vector2 _screenMinWorldCoords {}, _screenMaxWorldCoords {}, _screenCenterCoords {};
    uikit::Rect _cameraRect {};
    float _screenWorldSpaceWidth = 0, _screenWorldSpaceHeight = 0;
};

} // namespace ruvo::shell
