#pragma once

// The desktop window of the host: where the window render back end shows each frame, and where mouse, touch and
// keys come from. It stands in for a phone's display: the game sees a screen of the size, density and safe area
// it was opened with (a phone shape or the window's own size), drawn at that screen's resolution and stretched
// over the window, and every pointer position is mapped from window pixels to that screen's pixels.
//
// It owns the screen facts (uikit::Screen) while it is open: it installs them when it opens and again when the
// window is resized, so a resize changes the size, the orientation (landscape when wider than tall, the safe
// area's insets turned with it) and, for a window without a fixed density, the density of the display it is on.
// The ratio of screen pixels to window pixels is kept across a resize, so a rendering resolution that was lowered
// after start-up stays lowered by the same factor.
//
// Events, taken once per frame on the main thread (PumpEachFrame): the left mouse button and motion are pointer
// -1, touch fingers pointers 0 and up (the mouse events the system makes up from touches are dropped), the wheel
// scrolls where the mouse is; editing keys and Escape (the back key) are keys, typed text is text; unknown keys
// and events of other windows are ignored. Closing the window asks the application to quit (as SIGTERM does);
// minimizing it pauses the application until it is restored (frames and routines go on, nothing is drawn), and
// focus follows the window's keyboard focus.
//
// Built on SDL2 (video only, its signal handlers off: the host keeps its own). One window per process; main
// thread only.

#include "platform/engine/World.h"
#include "platform/media/JpegCodec.h"
#include "platform/ui/Screen.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace ruvo::uikit {

class Input;
class EventSystem;
class Texture2D;
struct DrawList;

// Pixels that a notch, rounded corners or system bars cover on each edge of the device held upright (portrait).
struct SafeInsets {
    int Top = 0;
    int Bottom = 0;
    int Left = 0;
    int Right = 0;
};

struct DesktopWindowOptions {
    std::string Title = "ruvo";
    // The screen the game sees, in pixels.
    int ScreenWidth = 540;
    int ScreenHeight = 960;
    // Dots per inch of that screen; 0 takes the display's.
    float Dpi = 0;
    SafeInsets Insets;
    // The window is made smaller than the screen (by one factor for both sides) when the screen would not fit on
    // the display.
    bool FitToDisplay = true;
    // Frames are presented at the display's vertical blank where the driver offers it.
    bool VSync = true;
};

// The screen facts for a window of this many pixels: its size times the screen pixels per window pixel (rounded),
// landscape when wider than tall, the upright insets (screen pixels, times insetScale) turned to the orientation.
ScreenFacts WindowScreenFacts(int windowWidth, int windowHeight, float screenPixelsPerWindowPixel, float dpi,
    SafeInsets insets, float insetScale);

class DesktopWindow {
public:
    // Opens the window and installs its screen facts; null with the reason when there is no display to open it on.
    static std::unique_ptr<DesktopWindow> Open(const DesktopWindowOptions& options, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Takes the window's events: application notifications and the quit request go to the application, pointer,
    // key and text input to the input queue, a resize to the screen facts.
    void PumpEvents(engine::Application& application, Input& input);
    // Each frame's input phase pumps the events into the event system and has it dispatch them in that phase.
    engine::PhaseHook PumpEachFrame(engine::World& world, EventSystem& events);

    // Shows a frame (RGBA, rows from the top) stretched over the whole window.
    void Present(const media::RgbaImage& frame);
    // Draws the list's triangles with the renderer's geometry call at the screen's resolution (textures uploaded
    // when their version changes) and shows the result stretched over the window. The list must need nothing but
    // textured, alpha-blended triangles and scissors (no stencil, no target textures, no repeating textures);
    // false, with nothing shown, when the renderer cannot draw it.
    bool PresentGeometry(const DrawList& list);
    // What PresentGeometry drew last, read back (RGBA, rows from the top).
    std::optional<media::RgbaImage> ReadGeometryFrame();
    // False while the window is minimized or has no pixels: nothing drawn would be seen.
    bool IsShowing() const;
    // The window lost what it showed (exposed, resized) since the last frame was presented.
    bool NeedsRedraw() const { return _needsRedraw; }

    int PixelWidth() const { return _width; }
    int PixelHeight() const { return _height; }
    // The window's own id in SDL's events, and the window itself (for tests that drive it).
    std::uint32_t Id() const;
    SDL_Window* Native() const { return _window; }
    // The name of the renderer SDL chose ("opengl", "software", ...).
    std::string RendererName() const;

    // A point of the window (pixels from its top-left corner) as a point of the screen (pixels from the
    // bottom-left corner), through the pixel's centre.
    Vector2 ToScreenPoint(float x, float y) const;

private:
    DesktopWindow() = default;
    void HandleWindowEvent(const SDL_Event& event, engine::Application& application);
    void Resized(int width, int height);
    int FingerSlot(std::int64_t finger, bool allocate);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _textureWidth = 0, _textureHeight = 0;
    // The geometry path's frame, and the draw list's textures as the renderer holds them.
    SDL_Texture* _target = nullptr;
    int _targetWidth = 0, _targetHeight = 0;
    struct CachedTexture {
        std::weak_ptr<const Texture2D> Owner;
        SDL_Texture* Texture = nullptr;
        std::uint64_t Version = 0;
    };
    std::unordered_map<const Texture2D*, CachedTexture> _textures;
    SDL_Texture* TextureFor(const std::shared_ptr<const Texture2D>& texture);
    int _width = 0, _height = 0;
    // A fixed density (a phone shape), or 0 for the display's.
    float _fixedDpi = 0;
    // The safe area's upright insets in the pixels of the screen as opened, and the screen pixels per window pixel
    // then: a screen drawn at a lowered resolution gets insets lowered by the same factor.
    SafeInsets _insets;
    float _openedScale = 1;
    bool _minimized = false;
    // The window reported a size without pixels; _width and _height are the last size with pixels.
    bool _empty = false;
    bool _needsRedraw = true;
    Vector2 _mouse {0, 0};
    std::map<std::int64_t, int> _fingers;
};

} // namespace ruvo::uikit
