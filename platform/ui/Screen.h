#pragma once

#include "platform/ui/Geometry.h"

namespace ruvo::uikit {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// What the device says about its display. Sizes in pixels; the safe area is the part of the screen that no notch,
// rounded corner or system bar covers, in pixels from the bottom-left corner.
struct ScreenFacts {
    int Width = 1080;
    int Height = 1920;
    float Dpi = 440;
    ScreenOrientation Orientation = ScreenOrientation::Portrait;
    Rect SafeArea {0, 0, 1080, 1920};
    friend bool operator==(const ScreenFacts&, const ScreenFacts&) = default;
};

// The screen facts of the process. The platform's window adapter (or a test) installs them; everything else reads
// them here, so a test changes the screen by setting new facts. Main thread only.
//
// Facts are checked as they are set, because they come from the device: a size below 1 pixel becomes 1, a density
// that is not a positive number becomes 160, and the safe area is clipped to the screen (an empty or missing one
// is the whole screen).
class Screen {
public:
    static const ScreenFacts& Facts();
    static void SetFacts(ScreenFacts facts);
    static int Width() { return Facts().Width; }
    static int Height() { return Facts().Height; }
    static float Dpi() { return Facts().Dpi; }
    static ScreenOrientation Orientation() { return Facts().Orientation; }
    static Rect SafeArea() { return Facts().SafeArea; }
};

// Sets screen facts for a scope and puts the previous ones back after (for tests).
class ScopedScreen {
public:
    explicit ScopedScreen(ScreenFacts facts)
        : _previous(Screen::Facts())
    {
        Screen::SetFacts(facts);
    }
    ~ScopedScreen() { Screen::SetFacts(_previous); }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;

private:
    ScreenFacts _previous;
};

} // namespace ruvo::uikit
