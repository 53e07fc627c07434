#pragma once

// SafeAreaHelper: keeps the game inside the platform's safe area (notches, rounded corners, system bars) by
// shrinking the main camera's viewport to it rather than moving interface elements. When it starts it measures
// the safe area once, sets the main camera's normalized viewport to it and records how much of the screen the
// bars above and below take; then, once the root canvas exists, it stretches the root canvas's reference height
// by the same proportion (RootCanvasInfoService), so the interface keeps its proportions in the smaller viewport.
// Later changes of the platform's safe area are not followed. NotchLetterbox cameras paint the bars.
//
// The measured state is process-wide (a start-scene component, one per process). Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Geometry.h"

namespace ruvo::shell {

struct NotchData {
    float TopNotchProportion = 0;
    float BottomNotchProportion = 0;
};

class SafeAreaHelper final : public engine::Component {
public:
    // The safe area was measured and applied.
    static inline bool HasNotchInformation = false;
    // The bar above the safe area, normalized: x 0, y the top of the viewport, the viewport's width, the rest of
    // the height.
    static uikit::Rect TopNotchNormalizedArea() { return _topNotchNormalizedArea; }
    // The main camera's normalized viewport (the applied one when there is no main camera).
    static uikit::Rect NormalizedSafeArea();
    // The normalized safe area in pixels of the current screen.
    static uikit::Rect ScaledSafeArea();
    static float TopNotchProportion() { return _topNotchNormalizedArea.Height; }
    static float BottomNotchProportion() { return 1 - NormalizedSafeArea().Height - TopNotchProportion(); }
    static NotchData Notches() { return {TopNotchProportion(), BottomNotchProportion()}; }
    // The pixel safe area that was applied.
    static uikit::Rect AppliedSafeArea() { return _safeArea; }

    // Applies a safe area in pixels: the main camera's viewport becomes its fraction of the screen (of the
    // resolution at start-up when the area is larger than the screen now, as when the rendering resolution was
    // lowered after the platform measured it).
    static void ApplySafeArea(uikit::Rect safeArea);
    // Forgets what was measured (tests).
    static void Reset();

    void Start() override;

private:
    engine::Routine StartRoutine();

    static inline uikit::Rect _safeArea {};
    static inline uikit::Rect _viewport {0, 0, 1, 1};
    static inline uikit::Rect _topNotchNormalizedArea {};
};

// Paints one letterbox bar (above or below the main camera's viewport) with its own camera, following the main
// camera's viewport whenever it changes.
class NotchLetterbox final : public engine::Component {
public:
    engine::Handle<uikit::Camera> _letterboxCamera; // none: the camera on this object
    bool _isTopLetterbox = true;

    void Awake() override;
    void LateUpdate() override;

    // The bar for a main viewport: above it (top) or below it.
    static uikit::Rect BarFor(uikit::Rect mainViewport, bool top);

private:
    engine::Handle<uikit::Camera> _mainCamera;
    uikit::Rect _lastMainViewport {-1, -1, -1, -1};
};

} // namespace ruvo::shell
