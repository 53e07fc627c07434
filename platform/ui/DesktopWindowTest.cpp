// The desktop window under a private X server: what it shows against the software back end, and mouse, keys and
// resizes driven through the X server as a person would (its test extension), so every step from the server to
// the event system is the one the host runs. Skipped, with the reason, where no X server can start.

#include "platform/ui/DesktopWindow.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageCompare.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Png.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "platform/ui/WindowRenderBackend.h"
#include "testing/EngineFixture.h"
#include "testing/VirtualDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace ruvo::uikit {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::RectSpec;
using testing::Stretch;

DesktopWindowOptions ScreenOf(int width, int height, float dpi = 0)
{
    DesktopWindowOptions options;
    options.ScreenWidth = width;
    options.ScreenHeight = height;
    options.Dpi = dpi;
    return options;
}

class DesktopWindowTest : public ruvo::testing::EngineFixture {
protected:
    // The window installs screen facts of its own; the test's neighbours get theirs back.
    ScopedScreen _keepScreen {Screen::Facts()};
    std::unique_ptr<ruvo::testing::XSession> _x;
    std::unique_ptr<DesktopWindow> _window;
    std::shared_ptr<WindowRenderBackend> _backend;
    std::unique_ptr<UiSystem> _ui;
    std::unique_ptr<EventSystem> _events;
    engine::PhaseHook _pump;

    // The window is opened with these options on the process's X server (started at the first test: the window's
    // display connection lasts as long as the process), 640 x 480 so a phone's screen does not fit on it.
    void Open(DesktopWindowOptions options)
    {
        static std::string whyNot;
        static std::unique_ptr<ruvo::testing::VirtualDisplay> display
            = ruvo::testing::VirtualDisplay::Start(whyNot, 640, 480);
        if (!display)
            GTEST_SKIP() << "no X server could start here, so the window is not tested: " << whyNot;
        _x = std::make_unique<ruvo::testing::XSession>(display->Name());
        ASSERT_TRUE(_x->IsOpen());
        options.Title = "ruvo window test";
        std::string error;
        _window = DesktopWindow::Open(options, error);
        ASSERT_TRUE(_window) << error;
        _backend = std::make_shared<WindowRenderBackend>(*_window);
        _ui = std::make_unique<UiSystem>(World(), _backend);
        _events = std::make_unique<EventSystem>(World(), *_ui);
        _pump = _window->PumpEachFrame(World(), *_events);
        // A window manager gives a clicked window the keyboard; there is none, so the test does.
        SDL_RaiseWindow(_window->Native());
        SDL_SetWindowInputFocus(_window->Native());
        StepFrames(2);
    }

    void TearDown() override
    {
        _pump.Disconnect();
        ShutDown();
        _events.reset();
        _ui.reset();
        _backend.reset();
        _window.reset();
        _x.reset();
    }

    // Everything the X server has for the window's own connection has reached it.
    void SyncWindowConnection() const
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(_window->Native(), &info))
            XSync(info.info.x11.display, False);
    }

    unsigned long XWindow() const
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        return SDL_GetWindowWMInfo(_window->Native(), &info) ? info.info.x11.window : 0;
    }

    // Frames until the condition holds: the X server's events reach the window's connection in their own time.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            _x->Sync();
            SyncWindowConnection();
            StepFrames(1);
            if (condition())
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // The centre of an object's rectangle in window pixels (from the top-left corner).
    std::pair<int, int> WindowPointOf(engine::GameObject& object) const
    {
        auto corners = RectTransform::Of(object)->GetWorldCorners();
        const float sx = static_cast<float>(_window->PixelWidth()) / static_cast<float>(Screen::Width());
        const float sy = static_cast<float>(_window->PixelHeight()) / static_cast<float>(Screen::Height());
        const float x = (corners[0].X + corners[2].X) / 2, y = (corners[0].Y + corners[2].Y) / 2;
        return {static_cast<int>(x * sx), static_cast<int>((static_cast<float>(Screen::Height()) - y) * sy)};
    }

    void ClickAt(engine::GameObject& object)
    {
        auto [x, y] = WindowPointOf(object);
        _x->MovePointer(XWindow(), x, y);
        _x->Button(true);
        _x->Button(false);
    }

    // What the X server shows of the window, and what the back end read back, against the software back end's
    // drawing of the same list (written to screenshots/ for people to look at).
    void ExpectShownAsSoftwareDraws(const std::string& name)
    {
        SoftwareRenderBackend software;
        software.Render(_ui->LastDrawList());
        media::RgbaImage expected = software.Frame();
        for (std::size_t i = 3; i < expected.pixels.size(); i += 4)
            expected.pixels[i] = 255; // the window shows no alpha
        _x->Sync();
        media::RgbaImage shown = _x->Capture(XWindow());
        std::filesystem::create_directories(RUVO_UI_SCREENSHOTS);
        Png::WriteFile(std::filesystem::path(RUVO_UI_SCREENSHOTS) / (name + "Shown.png"), shown);
        Png::WriteFile(std::filesystem::path(RUVO_UI_SCREENSHOTS) / (name + "Software.png"), expected);
        auto read = _backend->ReadScreen();
        ASSERT_TRUE(read.has_value());
        for (std::size_t i = 3; i < read->pixels.size(); i += 4)
            read->pixels[i] = 255;
        for (const auto* image : {&shown, &*read}) {
            ImageDifference difference = CompareImages(*image, expected, 3);
            ASSERT_TRUE(difference.SameSize) << image->width << " x " << image->height;
            EXPECT_LE(difference.DifferentFraction(), 0.002)
                << (image == &shown ? "shown" : "read back") << ", renderer " << _window->RendererName() << ", "
                << difference.DifferentPixels << " pixels differ, by up to " << difference.MaxChannelDifference;
        }
    }

    Image& AddImage(engine::GameObject& parent, std::string name, RectSpec spec, Color color)
    {
        auto& image = AddRect(World(), parent, std::move(name), spec).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
};

// A 24 x 24 disc with a soft edge: the shape of a stencil mask.
std::shared_ptr<Sprite> Disc()
{
    auto texture = std::make_shared<Texture2D>(24, 24, "Disc");
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            float d = std::hypot(x + 0.5f - 12, y + 0.5f - 12);
            texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::clamp(11 - d, 0.0f, 1.0f) * 255)});
        }
    return Sprite::Create(texture, {0, 0, 24, 24});
}

TEST_F(DesktopWindowTest, ShowsWhatTheSoftwareBackEndDraws)
{
    ASSERT_NE(Font::Default(), nullptr) << "DejaVu Sans (fonts-dejavu-core) is missing";
    Open(ScreenOf(240, 180));
    if (IsSkipped())
        return;
    ASSERT_EQ(_window->PixelWidth(), 240) << "a screen that fits is shown pixel for pixel";
    const auto geometryBefore = _backend->GeometryFrames();

    World().CreateGameObject("Main Camera").AddComponent<Camera>().BackgroundColor = {0.12f, 0.1f, 0.2f, 1};
    engine::GameObject& canvas = AddCanvas(World());
    Image& card = AddImage(canvas, "Card", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {0.9f, 0.85f, 0.7f, 1});
    auto& title = AddRect(World(), card.GetGameObject(), "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {-12, 32}})
                      .AddComponent<Text>();
    title.SetText("Dice <b>5</b>");
    title.SetFontSize(24);
    title.SetAlignment(TextAnchor::MiddleCenter);
    title.SetColor({0.2f, 0.1f, 0.4f, 1});
    // Clipped by a rectangle, masked by a disc, half transparent.
    engine::GameObject& clip
        = AddRect(World(), card.GetGameObject(), "Clip", {{0, 0}, {0, 0}, {0, 0}, {12, 12}, {70, 30}});
    clip.AddComponent<RectMask2D>();
    AddImage(clip, "Bar", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {-30, 0}, {160, 14}}, {0.1f, 0.7f, 0.3f, 1});
    Image& hole = AddImage(card.GetGameObject(), "Hole", {{1, 0}, {1, 0}, {1, 0}, {-12, 12}, {48, 48}}, {1, 1, 1, 1});
    hole.SetSprite(Disc());
    hole.GetGameObject().AddComponent<Mask>().ShowMaskGraphic = false;
    AddImage(hole.GetGameObject(), "Stripe", {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0.9f, 0.2f, 0.2f, 1});
    AddImage(card.GetGameObject(), "Veil", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {60, 40}}, {0, 0, 1, 1})
        .GetGameObject()
        .AddComponent<CanvasGroup>()
        .Alpha
        = 0.4f;
    StepFrames(2);

    EXPECT_EQ(_backend->GeometryFrames(), geometryBefore) << "a stencil mask is drawn by the software back end";
    ExpectShownAsSoftwareDraws("WindowMasked");

    // A frame that changes nothing is not drawn again; one that changes something is.
    const auto presented = _backend->PresentedFrames();
    StepFrames(3);
    EXPECT_EQ(_backend->PresentedFrames(), presented);
    card.SetColor({0.2f, 0.8f, 0.9f, 1});
    StepFrames(1);
    EXPECT_EQ(_backend->PresentedFrames(), presented + 1);
}

TEST_F(DesktopWindowTest, TheRenderersGeometryDrawsWhatTheSoftwareBackEndDraws)
{
    ASSERT_NE(Font::Default(), nullptr) << "DejaVu Sans (fonts-dejavu-core) is missing";
    Open(ScreenOf(240, 180));
    if (IsSkipped())
        return;
    // A texture, text, a clip, alpha and a soft-edged picture: everything but a stencil.
    World().CreateGameObject("Main Camera").AddComponent<Camera>().BackgroundColor = {0.2f, 0.25f, 0.3f, 1};
    engine::GameObject& canvas = AddCanvas(World());
    Image& card = AddImage(canvas, "Card", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, -30}}, {0.95f, 0.9f, 0.8f, 1});
    auto& title = AddRect(World(), card.GetGameObject(), "Title",
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -4},
            {-8, 30}}).AddComponent<Text>();
    title.SetText("Full house <b>25</b>");
    title.SetFontSize(20);
    title.SetAlignment(TextAnchor::MiddleCenter);
    title.SetColor({0.5f, 0.1f, 0.1f, 1});
    engine::GameObject& clip
        = AddRect(World(), card.GetGameObject(), "Clip", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {90, 24}});
    clip.AddComponent<RectMask2D>();
    AddImage(clip, "Bar", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {-20, 0}, {200, 12}}, {0.2f, 0.4f, 0.9f, 0.7f});
    Image& checker
        = AddImage(card.GetGameObject(), "Checker", {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {40, 40}}, {1, 1, 1, 1});
    checker.SetSprite(Disc());
    checker.GetGameObject().AddComponent<CanvasGroup>().Alpha = 0.6f;
    StepFrames(2);

    EXPECT_GT(_backend->GeometryFrames(), 0u) << "the renderer drew it";
    ExpectShownAsSoftwareDraws("WindowGeometry");
}

// A phone's screen shown smaller than its pixels (it does not fit the display): positions are mapped both ways.
class WindowInputTest : public DesktopWindowTest {
protected:
    engine::GameObject* _canvas = nullptr;

    void SetUp() override
    {
        Open(ScreenOf(540, 960, 320));
        if (IsSkipped())
            return;
        ASSERT_LT(_window->PixelHeight(), 480) << "the screen is fitted to the display";
        _canvas = &AddCanvas(World());
    }
};

TEST_F(WindowInputTest, AClickInTheWindowReachesTheButton)
{
    if (IsSkipped())
        return;
    engine::GameObject& button
        = AddImage(*_canvas, "Ok", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -200}, {160, 80}}, {1, 1, 1, 1})
              .GetGameObject();
    int clicks = 0;
    button.AddComponent<Button>().OnClick.AddListener([&] { ++clicks; });
    StepFrames(1);

    ClickAt(button);
    EXPECT_TRUE(StepUntil([&] { return clicks == 1; })) << "the click did not reach the button";
    EXPECT_EQ(_events->CurrentSelectedGameObject(), &button);
    // A click beside it does nothing.
    ClickAt(*_canvas);
    StepFrames(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, ADragInTheWindowMovesTheScrollView)
{
    if (IsSkipped())
        return;
    engine::GameObject& view
        = AddImage(*_canvas, "View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}}, {1, 1, 1, 1})
              .GetGameObject();
    engine::GameObject& content = AddRect(World(), view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1600}});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.Content = RectTransform::Of(content);
    scroll.Horizontal = false;
    scroll.Inertia = false;
    StepFrames(1);

    auto [x, y] = WindowPointOf(view);
    _x->MovePointer(XWindow(), x, y);
    _x->Button(true);
    ASSERT_TRUE(StepUntil([&] { return _events->GetPointerData(-1) && _events->GetPointerData(-1)->RawPointerPress; }));
    // Up by 100 window pixels, in steps, a frame each.
    for (int step = 1; step <= 10; ++step) {
        _x->MovePointer(XWindow(), x, y - 10 * step);
        StepFrames(1);
    }
    _x->Button(false);
    ASSERT_TRUE(StepUntil([&] { return !scroll.IsDragging(); }));
    const float moved = RectTransform::Of(content)->AnchoredPosition().Y;
    const float expected = 100.0f * static_cast<float>(Screen::Height()) / static_cast<float>(_window->PixelHeight());
    EXPECT_NEAR(moved, expected, expected * 0.05f) << "the content follows the finger in screen pixels";
}

TEST_F(WindowInputTest, TypedTextReachesTheInputFieldAndEscapeIsTheBackKey)
{
    if (IsSkipped())
        return;
    engine::GameObject& fieldObject
        = AddImage(*_canvas, "Name", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {300, 60}}, {1, 1, 1, 1})
              .GetGameObject();
    auto& field = fieldObject.AddComponent<InputField>();
    StepFrames(1);

    // Escape with nothing selected: the back key, seen by the frame that takes it.
    bool backKey = false;
    auto watch = World().AddPhaseHook(
        engine::FramePhase::Layout, [&] { backKey = backKey || _events->GetKeyDown(KeyCode::Escape); });
    _x->MovePointer(XWindow(), 5, 5);
    _x->Key("Escape");
    EXPECT_TRUE(StepUntil([&] { return backKey; })) << "Escape did not arrive as the back key";

    ClickAt(fieldObject);
    ASSERT_TRUE(StepUntil([&] { return field.IsFocused(); }));
    for (const char* key : {"h", "i", "shift-a", "5", "space", "BackSpace", "shift-exclam"})
        _x->Key(key);
    EXPECT_TRUE(StepUntil([&] { return field.GetText() == "hiA5!"; }))
        << "the field holds \"" << field.GetText() << "\"";
}

TEST_F(WindowInputTest, AResizeAndARotationChangeTheScreenAndTheLayout)
{
    if (IsSkipped())
        return;
    // A column of three rows that fills the canvas's width.
    engine::GameObject& column = AddRect(World(), *_canvas, "Column", Stretch());
    auto& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.ChildControlWidth = true;
    layout.ChildForceExpandWidth = true;
    for (const char* name : {"A", "B", "C"})
        AddImage(column, name, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 50}}, {0.5f, 0.5f, 0.5f, 1});
    StepFrames(2);
    RectTransform& row = *RectTransform::Of(*column.Find("B"));
    ASSERT_FLOAT_EQ(row.GetRect().Width, 540);
    const float perWindowPixel = static_cast<float>(Screen::Width()) / static_cast<float>(_window->PixelWidth());

    // Wider: the screen grows with the window at the same pixels per window pixel, still upright.
    SDL_SetWindowSize(_window->Native(), _window->PixelWidth() + 40, _window->PixelHeight());
    ASSERT_TRUE(StepUntil([&] { return Screen::Width() > 540; }));
    EXPECT_NEAR(Screen::Width(), std::lround(static_cast<float>(_window->PixelWidth()) * perWindowPixel), 1);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_FLOAT_EQ(row.GetRect().Width, static_cast<float>(Screen::Width()));

    // Turned: wider than tall is landscape, and the rows take the new width.
    const int width = _window->PixelWidth(), height = _window->PixelHeight();
    SDL_SetWindowSize(_window->Native(), height, width);
    ASSERT_TRUE(StepUntil([&] { return Screen::Orientation() == ScreenOrientation::LandscapeLeft; }));
    EXPECT_GT(Screen::Width(), Screen::Height());
    EXPECT_EQ(Screen::Dpi(), 320) << "a fixed density stays";
    EXPECT_FLOAT_EQ(row.GetRect().Width, static_cast<float>(Screen::Width()));
}

TEST(WindowScreenFacts, TurnsTheSafeAreaWithTheOrientation)
{
    // A notch of 90 and a bar of 60 screen pixels, upright; the screen lowered to 0.5 of what it was opened at.
    const SafeInsets insets {90, 60, 0, 0};
    ScreenFacts upright = WindowScreenFacts(540, 1170, 1, 400, insets, 1);
    EXPECT_EQ(upright.Orientation, ScreenOrientation::Portrait);
    EXPECT_EQ(upright.SafeArea, (Rect {0, 60, 540, 1170 - 150}));
    ScreenFacts turned = WindowScreenFacts(1170, 540, 0.5f, 400, insets, 0.5f);
    EXPECT_EQ(turned.Width, 585);
    EXPECT_EQ(turned.Height, 270);
    EXPECT_EQ(turned.Orientation, ScreenOrientation::LandscapeLeft);
    // The device's top is on the left, its bottom on the right.
    EXPECT_EQ(turned.SafeArea, (Rect {45, 0, 585 - 75, 270}));
}

// Odd events, sent straight into the window's queue: none may stop the frames or reach the game.
TEST_F(DesktopWindowTest, OddEventsNeverCrashAndReachNothing)
{
    Open(ScreenOf(300, 400));
    if (IsSkipped())
        return;
    _pump.Disconnect(); // this test pumps by hand, into its own queue
    const std::uint32_t id = _window->Id();
    auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); };
    auto windowEvent = [&](Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event event {};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = id;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        return event;
    };
    Input input;
    auto drain = [&] {
        SyncWindowConnection(); // the server's own events come first, not in between the test's
        std::vector<RawInputEvent> events;
        _window->PumpEvents(World().GetApplication(), input);
        while (!input.Empty())
            events.push_back(input.Pop());
        return events;
    };
    drain();

    SDL_Event key {};
    key.type = SDL_KEYDOWN;
    key.key.windowID = id;
    key.key.keysym.sym = SDLK_F13; // a key the toolkit has no use for
    push(key);
    SDL_Event otherWindow {};
    otherWindow.type = SDL_MOUSEBUTTONDOWN;
    otherWindow.button.windowID = id + 100; // a window that is closed
    otherWindow.button.button = SDL_BUTTON_LEFT;
    push(otherWindow);
    SDL_Event strayFinger {};
    strayFinger.type = SDL_FINGERUP; // a finger that never went down here
    strayFinger.tfinger.fingerId = 77;
    push(strayFinger);
    EXPECT_TRUE(drain().empty());

    // Two fingers are pointers 0 and 1, at screen pixels from the bottom-left corner.
    for (auto [type, finger, x, y] : {std::tuple {SDL_FINGERDOWN, 501, 0.25f, 0.25f}, {SDL_FINGERDOWN, 502, 0.5f, 1.0f},
             {SDL_FINGERUP, 501, 0.25f, 0.25f}}) {
        SDL_Event touch {};
        touch.type = type;
        touch.tfinger.windowID = id;
        touch.tfinger.fingerId = finger;
        touch.tfinger.x = x;
        touch.tfinger.y = y;
        push(touch);
    }
    auto touches = drain();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].PointerId, 0);
    EXPECT_EQ(touches[0].Position, (Vector2 {75, 300}));
    EXPECT_EQ(touches[1].PointerId, 1);
    EXPECT_EQ(touches[1].Position, (Vector2 {150, 0}));
    EXPECT_EQ(touches[2].Type, RawInputEvent::Kind::PointerUp);

    // A size without pixels keeps the screen and draws nothing; a real size draws again.
    const ScreenFacts before = Screen::Facts();
    push(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0));
    drain();
    EXPECT_FALSE(_window->IsShowing());
    EXPECT_EQ(Screen::Facts(), before);
    push(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 400));
    drain();
    EXPECT_TRUE(_window->IsShowing());

    // Minimized for a long time: the application is paused, frames and routines go on, nothing is drawn.
    int routineSteps = 0;
    World().StartCoroutine([](int& steps) -> engine::Routine {
        for (;;) {
            ++steps;
            co_await engine::WaitForSeconds(1);
        }
    }(routineSteps));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    drain();
    const auto presented = _backend->PresentedFrames();
    AdvanceTime(600);
    EXPECT_TRUE(World().GetApplication().IsPaused());
    EXPECT_GE(routineSteps, 590);
    EXPECT_EQ(_backend->PresentedFrames(), presented);
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    drain();
    StepFrames(1);
    EXPECT_FALSE(World().GetApplication().IsPaused());
    EXPECT_EQ(_backend->PresentedFrames(), presented + 1) << "the first frame after the restore is drawn";

    // Closing it asks the application to quit.
    push(windowEvent(SDL_WINDOWEVENT_CLOSE));
    drain();
    EXPECT_TRUE(World().GetApplication().IsQuitRequested());
}

} // namespace
} // namespace ruvo::uikit
