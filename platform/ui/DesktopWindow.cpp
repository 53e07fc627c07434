/*
 * Shows a game's screen in an SDL window and turns SDL's events into toolkit input and application
 * notices. Open creates the window and sets the Screen facts; from then on the game works in
 * screen pixels with y growing upwards, while SDL counts window pixels from the top. PumpEvents
 * feeds the input, and the hook of PumpEachFrame dispatches it in the same frame. Frames arrive as
 * a finished image through Present or as a draw list through PresentGeometry, and both are
 * stretched over the whole window, which is the mapping ToScreenPoint assumes.
 */
#include "platform/ui/DesktopWindow.h"

#include "platform/engine/Console.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace ruvo::uikit {

namespace {

// SDL's video subsystem is process-wide and started once; each window of the process uses it.
bool InitVideo(std::string& error)
{
    // The host handles SIGINT and SIGTERM itself (a quit on the main thread); SDL would turn them into its own event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A phone has one pointer per finger: touches are not also reported as the mouse, nor the mouse as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The hints come first because SDL reads the signal one while it starts. SDL counts the starts
    // of a subsystem, so the call for a second window succeeds as well.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    return true;
}

// Keys that edit or navigate, taken whatever modifiers are held. An empty result lets PumpEvents
// try ToShortcutKey next.
std::optional<KeyCode> ToKeyCode(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    // The desktop's Escape and a device's back button are the back key.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    default:
        return std::nullopt;
    }
}

// Letter keys count only as shortcuts (with control or command); typed letters arrive as text.
std::optional<KeyCode> ToShortcutKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_a:
        return KeyCode::A;
    case SDLK_c:
        return KeyCode::C;
    case SDLK_v:
        return KeyCode::V;
    case SDLK_x:
        return KeyCode::X;
    default:
        return std::nullopt;
    }
}

float DisplayDpi(SDL_Window* window)
{
    float dpi = 0;
    // Follows the display the window is on, so the answer can change when the window is moved to
    // another. The two null arguments leave out the horizontal and vertical values; the one asked
    // for is the diagonal.
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !std::isfinite(dpi) || dpi <= 0)
        return 0; // unknown: the screen facts take their default
    return dpi;
}

} // namespace

// Works out the screen a window of this size stands for: its size times the scale, rounded and at
// least 1 pixel each way. The insets are those of the device held upright and are turned here with
// the screen. For example, an 800 x 400 window at scale 1.5 gives a 1200 x 600 landscape screen; a
// top inset of 40 at inset scale 1 becomes the left one, and the safe area is 40, 0, 1160, 600.
ScreenFacts WindowScreenFacts(
    int windowWidth, int windowHeight, float screenPixelsPerWindowPixel, float dpi, SafeInsets insets, float insetScale)
{
    ScreenFacts facts;
    // A scale that is zero, negative or not finite counts as 1, so the rounding below gets a
    // usable number.
    const float scale = std::isfinite(screenPixelsPerWindowPixel) && screenPixelsPerWindowPixel > 0
        ? screenPixelsPerWindowPixel
        : 1.0f;
    facts.Width = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) * scale)));
    facts.Height = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * scale)));
    facts.Dpi = dpi;
    // A square screen counts as portrait.
    const bool landscape = facts.Width > facts.Height;
    facts.Orientation = landscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    // Turned a quarter anticlockwise (LandscapeLeft), the device's top edge is the screen's left edge.
    float top = static_cast<float>(insets.Top) * insetScale, bottom = static_cast<float>(insets.Bottom) * insetScale;
    float left = static_cast<float>(insets.Left) * insetScale, right = static_cast<float>(insets.Right) * insetScale;
    // make_tuple copies all four values before the first one is assigned, so no edge is
    // overwritten while it is still to be read.
    if (landscape)
        std::tie(top, right, bottom, left) = std::make_tuple(right, bottom, left, top);
    const auto width = static_cast<float>(facts.Width), height = static_cast<float>(facts.Height);
    // Screen::SetFacts clips it to the screen, and an empty one becomes the whole screen.
    facts.SafeArea = {left, bottom, width - left - right, height - top - bottom};
    return facts;
}

// Returns null with error filled in when the size is out of range or SDL refuses. On success the
// process-wide Screen facts are replaced as well, so the game sees the new screen from here on.
std::unique_ptr<DesktopWindow> DesktopWindow::Open(const DesktopWindowOptions& options, std::string& error)
{
    if (options.ScreenWidth < 1 || options.ScreenHeight < 1 || options.ScreenWidth > 16384
        || options.ScreenHeight > 16384) {
        error = "cannot open a window of " + std::to_string(options.ScreenWidth) + " x "
            + std::to_string(options.ScreenHeight) + " pixels";
        return nullptr;
    }
    if (!InitVideo(error))
        return nullptr;
    // Owned from here on: a return further down runs the destructor, which frees just the parts
    // that were made.
    std::unique_ptr<DesktopWindow> window(new DesktopWindow());
    // A screen larger than the display is shown smaller, by one factor for both sides.
    float fit = 1;
    SDL_Rect usable {};
    // The 1 in the list keeps a small screen from being enlarged, and 0.95 leaves a margin. A 1080
    // x 1920 screen on a display with 1920 x 1040 usable gives 1.69 and 0.5146; the smaller wins
    // and the window becomes 556 x 988.
    if (options.FitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        fit = std::min({1.0f, 0.95f * static_cast<float>(usable.w) / static_cast<float>(options.ScreenWidth),
            0.95f * static_cast<float>(usable.h) / static_cast<float>(options.ScreenHeight)});
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(options.ScreenWidth) * fit)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(options.ScreenHeight) * fit)));
    window->_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window->_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    const Uint32 flags = options.VSync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // With -1 SDL picks the first of its renderers that supports the flags.
    window->_renderer = SDL_CreateRenderer(window->_window, -1, flags);
    if (!window->_renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    // The system may give the window another size than the one asked for, so the size is read back
    // before a scale is derived from it.
    SDL_GetWindowSizeInPixels(window->_window, &window->_width, &window->_height);
    window->_fixedDpi = options.Dpi > 0 ? options.Dpi : 0;
    window->_insets = options.Insets;
    // Screen pixels per window pixel at the start: 1080 over 556 is about 1.94. Resized divides
    // its current scale by this one, because the insets were given in pixels of the screen as
    // opened.
    window->_openedScale
        = window->_width > 0 ? static_cast<float>(options.ScreenWidth) / static_cast<float>(window->_width) : 1.0f;
    // The screen the game sees is the one asked for, whatever size the window became.
    const float dpi = window->_fixedDpi > 0 ? window->_fixedDpi : DisplayDpi(window->_window);
    // The scale is 1 because the options already count in screen pixels, not window pixels.
    ScreenFacts facts = WindowScreenFacts(options.ScreenWidth, options.ScreenHeight, 1.0f, dpi, options.Insets, 1.0f);
    Screen::SetFacts(facts);
    // SDL sends SDL_TEXTINPUT events only while text input is on, and PumpEvents takes typed
    // characters from nothing else.
    SDL_StartTextInput();
    return window;
}

DesktopWindow::~DesktopWindow()
{
    // Textures belong to the renderer, and destroying that frees them too, so they have to go
    // first; the renderer in turn goes before the window it draws into. Each pointer is tested
    // because Open may have stopped halfway.
    for (auto& [key, cached] : _textures)
        if (cached.Texture)
            SDL_DestroyTexture(cached.Texture);
    if (_target)
        SDL_DestroyTexture(_target);
    if (_texture)
        SDL_DestroyTexture(_texture);
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_window)
        SDL_DestroyWindow(_window);
    // SDL's video subsystem stays up until the process ends: quitting it unloads the X libraries it loaded, and
    // with them the only references to what those libraries keep for the life of the process (so a leak checker
    // reports it as lost, without a name to tell it by). A later window in the process uses the same display.
}

std::uint32_t DesktopWindow::Id() const
{
    return SDL_GetWindowID(_window);
}

std::string DesktopWindow::RendererName() const
{
    SDL_RendererInfo info {};
    // An empty name means SDL could not tell.
    if (SDL_GetRendererInfo(_renderer, &info) != 0 || !info.name)
        return {};
    return info.name;
}

// False while the window is minimized or has no pixels. Present then does nothing, while
// PresentGeometry still draws its target but does not show it.
bool DesktopWindow::IsShowing() const
{
    return !_minimized && !_empty;
}

// Maps the centre of a window pixel to the screen and turns y over. In a 400 x 300 window showing
// an 800 x 600 screen, the top left pixel 0, 0 becomes 1, 599.
Vector2 DesktopWindow::ToScreenPoint(float x, float y) const
{
    // At least 1, so a window of no pixels does not divide by zero.
    const float width = static_cast<float>(std::max(_width, 1)), height = static_cast<float>(std::max(_height, 1));
    const float sx = static_cast<float>(Screen::Width()) / width, sy = static_cast<float>(Screen::Height()) / height;
    return {(x + 0.5f) * sx, (height - y - 0.5f) * sy};
}

// Gives SDL's finger ids, which can be any 64-bit number, small pointer ids that stay the same
// until the finger is lifted. With 0 and 2 in use, the next finger gets 1. A result of -1 means no
// slot, but -1 is also the mouse's pointer id in PumpEvents, so a caller must drop it and not pass
// it on.
int DesktopWindow::FingerSlot(std::int64_t finger, bool allocate)
{
    if (auto found = _fingers.find(finger); found != _fingers.end())
        return found->second;
    if (!allocate)
        return -1;
    // The smallest pointer id no finger holds, as a phone numbers its touches.
    int slot = 0;
    for (bool taken = true; taken; ++slot) {
        taken = std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& entry) { return entry.second == slot; });
        // Leaves before the loop's increment, so slot still names the free id.
        if (!taken)
            break;
    }
    _fingers.emplace(finger, slot);
    return slot;
}

// Keeps the number of screen pixels per window pixel, so a larger window gives the game a larger
// screen instead of a magnified one. A 400 wide window showing 800 screen pixels has scale 2;
// widened to 600 it shows 1200.
void DesktopWindow::Resized(int width, int height)
{
    _needsRedraw = true;
    // A window of no pixels (some systems report it while minimizing) keeps the last screen: nothing is drawn.
    _empty = width <= 0 || height <= 0;
    // Coming back from no pixels to the former size also ends here: _empty is cleared above, and
    // the screen has not changed.
    if (_empty || (width == _width && height == _height))
        return;
    // Read before _width is replaced, since the scale is the old screen over the old window.
    const float scale = static_cast<float>(Screen::Width()) / static_cast<float>(_width);
    const float dpi = _fixedDpi > 0 ? _fixedDpi : DisplayDpi(_window);
    _width = width;
    _height = height;
    // An unknown dpi keeps the one the screen has now rather than falling back to the default.
    Screen::SetFacts(WindowScreenFacts(
        width, height, scale, dpi > 0 ? dpi : Screen::Dpi(), _insets, _openedScale > 0 ? scale / _openedScale : 1.0f));
}

void DesktopWindow::HandleWindowEvent(const SDL_Event& event, engine::Application& application)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        // Only asks the application to quit; the SDL window stays until this object is destroyed.
        application.Quit();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The window is not high-density aware, so its size in points is its size in pixels.
        Resized(event.window.data1, event.window.data2);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // Nothing is drawn here. The flag stays set until Present or PresentGeometry has shown a
        // frame.
        _needsRedraw = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The test of _minimized here and in the restoring case keeps the notices in pairs: a
        // repeated event does not pause twice, and a window that is shown or maximized without
        // having been minimized does not resume.
        if (!_minimized) {
            _minimized = true;
            application.NotifyPause(true);
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (_minimized) {
            _minimized = false;
            _needsRedraw = true;
            application.NotifyPause(false);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        application.NotifyFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        application.NotifyFocus(false);
        break;
    default:
        break;
    }
}

// Takes everything out of SDL's event queue, which is one for the whole process. Events that name
// another window are removed and dropped, so pumping two windows in turn would lose input.
void DesktopWindow::PumpEvents(engine::Application& application, Input& input)
{
    const std::uint32_t id = Id();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            application.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == id)
                HandleWindowEvent(event, application);
            break;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes up from touches are skipped; otherwise one finger would
            // press twice, as the mouse and under its own slot.
            if (event.motion.windowID != id || event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            // Remembered because the wheel event further down scrolls at the last known mouse
            // position.
            _mouse = ToScreenPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            input.PointerMove(-1, _mouse);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The toolkit's pointers have one button: the left one.
            if (event.button.windowID != id || event.button.which == SDL_TOUCH_MOUSEID
                || event.button.button != SDL_BUTTON_LEFT)
                break;
            _mouse = ToScreenPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.PointerDown(-1, _mouse);
            else
                input.PointerUp(-1, _mouse);
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.windowID != id || event.wheel.which == SDL_TOUCH_MOUSEID)
                break;
            // When the system reverses scrolling, SDL marks the event as flipped; multiplying by
            // -1 gives the direction of an ordinary wheel again.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            const float x = event.wheel.preciseX * flip, y = event.wheel.preciseY * flip;
            if (std::isfinite(x) && std::isfinite(y))
                input.Scroll(_mouse, {x, y});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A window id of 0 means SDL could not tie the touch to a window, and it is taken as
            // meant for this one.
            if (event.tfinger.windowID != 0 && event.tfinger.windowID != id)
                break;
            // SDL gives fingers as fractions of the window, so they scale straight to the screen
            // without ToScreenPoint. On an 800 x 600 screen 0.25, 0.25 becomes 200, 450, as y is
            // turned over. Values that are not finite count as 0, and the clamp keeps a finger
            // past the edge on the screen.
            const float nx = std::clamp(std::isfinite(event.tfinger.x) ? event.tfinger.x : 0.0f, 0.0f, 1.0f);
            const float ny = std::clamp(std::isfinite(event.tfinger.y) ? event.tfinger.y : 0.0f, 0.0f, 1.0f);
            const Vector2 point {
                nx * static_cast<float>(Screen::Width()), (1 - ny) * static_cast<float>(Screen::Height())};
            // Only a finger going down may take a slot, so a move or a lift never starts a pointer
            // that was not pressed.
            const int slot = FingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (slot < 0)
                break; // a finger that never went down here
            if (event.type == SDL_FINGERDOWN) {
                input.PointerDown(slot, point);
            } else if (event.type == SDL_FINGERMOTION) {
                input.PointerMove(slot, point);
            } else {
                input.PointerUp(slot, point);
                // The slot is freed after the release is reported, so the next finger can reuse
                // the number without mixing with this one.
                _fingers.erase(event.tfinger.fingerId);
            }
            break;
        }
        // Keys without a window (none has the keyboard focus) are this process's: it has one window.
        case SDL_KEYDOWN:
            if (event.key.windowID != id && event.key.windowID != 0)
                break;
            {
                const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
                // Control and the command key count as the same modifier, so shortcuts work with
                // either.
                const bool control = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
                if (auto key = ToKeyCode(event.key.keysym.sym))
                    input.KeyDown(*key, shift, control);
                else if (auto shortcut = ToShortcutKey(event.key.keysym.sym); shortcut && control)
                    input.KeyDown(*shortcut, shift, control);
            }
            break;
        case SDL_TEXTINPUT:
            // SDL delivers the text in an array of fixed size; strnlen stops at its end even
            // without a terminating zero.
            if ((event.text.windowID == id || event.text.windowID == 0) && event.text.text[0] != '\0')
                input.TypeText(std::string(event.text.text, ::strnlen(event.text.text, sizeof event.text.text)));
            break;
        default:
            break;
        }
    }
}

// The hook holds this window, the world and the event system by address, so it must not run after
// one of them is gone.
engine::PhaseHook DesktopWindow::PumpEachFrame(engine::World& world, EventSystem& events)
{
    // Dispatching right after pumping puts the window's input in this frame whatever order the hooks run in.
    return world.AddPhaseHook(engine::FramePhase::Input, [this, &world, &events] {
        PumpEvents(world.GetApplication(), events.GetInput());
        events.Process();
    });
}

// Shows a finished image stretched over the whole window, whatever its proportions. The texture is
// kept between calls and made again when the frame's size changes.
void DesktopWindow::Present(const media::RgbaImage& frame)
{
    if (!IsShowing() || frame.width <= 0 || frame.height <= 0)
        return;
    if (!_texture || _textureWidth != frame.width || _textureHeight != frame.height) {
        if (_texture)
            SDL_DestroyTexture(_texture);
        _texture = SDL_CreateTexture(
            _renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
        if (!_texture) {
            engine::Console::LogError(std::string("the window cannot hold a frame: ") + SDL_GetError());
            // With _texture null the next call tries to make the texture again.
            _textureWidth = _textureHeight = 0;
            return;
        }
        _textureWidth = frame.width;
        _textureHeight = frame.height;
        // The frame is opaque already; stretching it to the window smooths rather than repeats pixels.
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
    }
    // Rows are taken as packed without gaps, 4 bytes a pixel, so pixels must hold width * height *
    // 4 bytes.
    SDL_UpdateTexture(_texture, nullptr, frame.pixels.data(), frame.width * 4);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    _needsRedraw = false;
}

} // namespace ruvo::uikit

namespace ruvo::uikit {

namespace {

SDL_Color ToSdl(Color32 c)
{
    return {c.R, c.G, c.B, c.A};
}

// A pixel belongs to a rectangle when its centre does, as the software back end decides it.
SDL_Rect PixelsOf(const Rect& rect, int width, int height)
{
    // Finds the first pixel whose centre is at or past v, which is ceil(v - 0.5) held to the
    // screen. Edges at 2.5 and 5.5 give 2 and 5, so pixels 2, 3 and 4 belong to the rectangle.
    // Rectangles that share an edge therefore neither overlap nor leave a gap. An infinite edge
    // becomes the screen's border, and one that is not a number becomes 0.
    auto edge = [](float v, int high) {
        if (!std::isfinite(v))
            return v > 0 ? high : 0;
        return static_cast<int>(std::ceil(std::clamp(v - 0.5f, 0.0f, static_cast<float>(high))));
    };
    const int x0 = edge(rect.XMin(), width), x1 = edge(rect.XMax(), width);
    const int y0 = edge(rect.YMin(), height), y1 = edge(rect.YMax(), height);
    // Rows from the top in SDL.
    return {x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b)
{
    // Rectangles that do not meet give one of zero size, so callers can test the width and height
    // and nothing else.
    SDL_Rect out {};
    return SDL_IntersectRect(&a, &b, &out) ? out : SDL_Rect {0, 0, 0, 0};
}

} // namespace

// Gives the SDL copy of a texture, made on first use and uploaded again when the source's version
// has moved on. No texture stands for the white one, which leaves the vertex colours as they are.
// The result is null for an image without pixels or when SDL cannot make the copy.
SDL_Texture* DesktopWindow::TextureFor(const std::shared_ptr<const Texture2D>& texture)
{
    const std::shared_ptr<const Texture2D>& source = texture ? texture : Texture2D::WhiteTexture();
    const media::RgbaImage& image = source->Image();
    if (image.width <= 0 || image.height <= 0)
        return nullptr;
    // Keyed by address and holding no ownership, so the cache does not keep a texture alive;
    // PresentGeometry clears out entries whose owner is gone.
    CachedTexture& cached = _textures[source.get()];
    // An address reused by a new texture is a new texture.
    if (cached.Texture && cached.Owner.lock() != source) {
        SDL_DestroyTexture(cached.Texture);
        cached = {};
    }
    if (cached.Texture) {
        // The size of an SDL texture is fixed, so an image that has changed its size needs a new
        // one.
        int width = 0, height = 0;
        SDL_QueryTexture(cached.Texture, nullptr, nullptr, &width, &height);
        if (width != image.width || height != image.height) {
            SDL_DestroyTexture(cached.Texture);
            cached.Texture = nullptr;
        }
    }
    if (!cached.Texture) {
        cached.Texture
            = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (!cached.Texture)
            return nullptr;
        cached.Owner = source;
        // The upload below runs when the versions differ, so a new copy counts on its source's
        // version not being 0.
        cached.Version = 0;
        SDL_SetTextureBlendMode(cached.Texture, SDL_BLENDMODE_BLEND);
    }
    // Set on each call, so a changed Filter takes effect without a new upload.
    SDL_SetTextureScaleMode(
        cached.Texture, source->Filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (cached.Version != source->Version()) {
        SDL_UpdateTexture(cached.Texture, nullptr, image.pixels.data(), image.width * 4);
        cached.Version = source->Version();
    }
    return cached.Texture;
}

// Draws the list into a texture of the screen's size and then stretches that over the window. It
// returns false for a screen without pixels or when SDL cannot make or select the target; true
// means the target was drawn, even if the window is hidden and nothing was shown.
bool DesktopWindow::PresentGeometry(const DrawList& list)
{
    const int width = std::clamp(list.ScreenWidth, 0, Texture2D::MaxSide);
    const int height = std::clamp(list.ScreenHeight, 0, Texture2D::MaxSide);
    if (width <= 0 || height <= 0)
        return false;
    // The target depends on the screen's size alone, so a window of another size changes just the
    // final copy.
    if (!_target || _targetWidth != width || _targetHeight != height) {
        if (_target)
            SDL_DestroyTexture(_target);
        _target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        _targetWidth = _target ? width : 0;
        _targetHeight = _target ? height : 0;
        if (!_target)
            return false;
        SDL_SetTextureBlendMode(_target, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_target, SDL_ScaleModeLinear);
    }
    if (SDL_SetRenderTarget(_renderer, _target) != 0)
        return false;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    // What no pass covers is black, as on a screen that nothing drew.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const SDL_Rect screen {0, 0, width, height};
    // Declared outside the loops, so the memory is reused from one command to the next.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const DrawPass& pass : list.Passes) {
        // Whole pixels of the viewport, rounded as the software back end rounds them.
        const Rect viewport = pass.Viewport.Intersect({0, 0, static_cast<float>(width), static_cast<float>(height)});
        const int vx0 = static_cast<int>(std::lround(viewport.XMin())),
                  vx1 = static_cast<int>(std::lround(viewport.XMax()));
        const int vy0 = static_cast<int>(std::lround(viewport.YMin())),
                  vy1 = static_cast<int>(std::lround(viewport.YMax()));
        // Turned over for SDL: on a 600 high screen a viewport from y 0 to 300 takes the rows from
        // 300 down to the bottom. Both edges are rounded by themselves, so viewports that touch
        // still touch in whole pixels.
        const SDL_Rect surface = Intersect(screen, {vx0, height - vy1, vx1 - vx0, vy1 - vy0});
        if (surface.w <= 0 || surface.h <= 0)
            continue;
        if (pass.ClearColor) {
            const Color32 c = ToColor32(*pass.ClearColor);
            // The last command of an earlier pass has left its clip set, and that would cut this
            // fill short.
            SDL_RenderSetClipRect(_renderer, nullptr);
            // Without blending the clear colour replaces what is there, even when its alpha is
            // below 255.
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_renderer, c.R, c.G, c.B, c.A);
            SDL_RenderFillRect(_renderer, &surface);
        }
        for (const DrawCommand& command : pass.Commands) {
            // A command without a clip is still held to its pass's viewport.
            const SDL_Rect clip = command.Clip ? Intersect(surface, PixelsOf(*command.Clip, width, height)) : surface;
            if (clip.w <= 0 || clip.h <= 0)
                continue;
            // If this is null, SDL fills the triangles with the vertex colours alone.
            SDL_Texture* texture = TextureFor(command.Texture);
            vertices.clear();
            indices.clear();
            // Both y and the texture's v are turned over, as SDL counts them from the top: on a
            // 600 high screen y 100 becomes 500, and v 0.25 becomes 0.75.
            for (const DrawVertex& v : command.Vertices)
                vertices.push_back({{v.Position.X, static_cast<float>(height) - v.Position.Y}, ToSdl(v.Color),
                    {v.Uv0.X, 1 - v.Uv0.Y}});
            // Whole triangles of valid indices, as the software back end draws them.
            for (std::size_t t = 0; t + 2 < command.Indices.size(); t += 3) {
                // One or two indices left at the end are ignored: 8 indices give the triangles at
                // 0 and 3. SDL refuses a whole call when an index is out of range, so dropping
                // just the bad triangle keeps the rest of the command.
                const auto a = command.Indices[t], b = command.Indices[t + 1], c = command.Indices[t + 2];
                if (a < vertices.size() && b < vertices.size() && c < vertices.size())
                    indices.insert(indices.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
            }
            if (indices.empty())
                continue;
            SDL_RenderSetClipRect(_renderer, &clip);
            SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                static_cast<int>(indices.size()));
        }
    }
    // Textures that are gone are let go.
    for (auto it = _textures.begin(); it != _textures.end();)
        if (it->second.Owner.expired()) {
            if (it->second.Texture)
                SDL_DestroyTexture(it->second.Texture);
            // erase returns the entry after the removed one, so this branch must not advance as
            // well.
            it = _textures.erase(it);
        } else {
            ++it;
        }
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Puts the renderer back on the window; otherwise the copy below would draw the target into
    // itself.
    SDL_SetRenderTarget(_renderer, nullptr);
    // While the window is hidden the new frame can still be read with ReadGeometryFrame, and
    // _needsRedraw is left as it was.
    if (IsShowing()) {
        SDL_RenderCopy(_renderer, _target, nullptr, nullptr);
        SDL_RenderPresent(_renderer);
        _needsRedraw = false;
    }
    return true;
}

// Reads back what the last PresentGeometry drew, in the screen's size and not the window's, with
// rows from the top. Gives nothing before there is a target or when SDL cannot read it.
std::optional<media::RgbaImage> DesktopWindow::ReadGeometryFrame()
{
    if (!_target || SDL_SetRenderTarget(_renderer, _target) != 0)
        return std::nullopt;
    media::RgbaImage image;
    image.width = _targetWidth;
    image.height = _targetHeight;
    // The cast makes the whole product a size_t, so it is not limited to the range of int.
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const bool read
        = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) == 0;
    // Done before the result is looked at, so a failed read does not leave later drawing going
    // into the target.
    SDL_SetRenderTarget(_renderer, nullptr);
    if (!read)
        return std::nullopt;
    return image;
}

} // namespace ruvo::uikit
