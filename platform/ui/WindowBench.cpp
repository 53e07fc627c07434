// The desktop window's costs, under a private X server: one full-screen frame that changed (build the draw list,
// rasterize it, upload and present it), and the processor time an idle window takes per second of wall time
// while its frame loop runs at 60 frames a second (the frames that change nothing are compared, not drawn).

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "platform/ui/WindowRenderBackend.h"
#include "testing/VirtualDisplay.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace ruvo;
using namespace ruvo::uikit;
namespace build = ruvo::uikit::testing;
using ruvo::testing::VirtualDisplay;

double ProcessorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A screen like the game's: a full-screen background picture, a header, rows of cards with text.
struct Scene {
    engine::World World;
    std::unique_ptr<DesktopWindow> Window;
    std::shared_ptr<WindowRenderBackend> Backend;
    std::unique_ptr<UiSystem> Ui;
    std::unique_ptr<EventSystem> Events;
    engine::PhaseHook Pump;
    Image* Background = nullptr;

    // With a stencil mask on one card, the frame needs the software back end.
    bool Open(int width, int height, bool masked, std::string& error)
    {
        DesktopWindowOptions options;
        options.ScreenWidth = width;
        options.ScreenHeight = height;
        options.Title = "ruvo bench";
        Window = DesktopWindow::Open(options, error);
        if (!Window)
            return false;
        Backend = std::make_shared<WindowRenderBackend>(*Window);
        Ui = std::make_unique<UiSystem>(World, Backend);
        Events = std::make_unique<EventSystem>(World, *Ui);
        Pump = Window->PumpEachFrame(World, *Events);

        auto gradient = std::make_shared<Texture2D>(64, 64, "Gradient");
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                gradient->SetPixel(
                    x, y, {static_cast<std::uint8_t>(60 + x * 2), static_cast<std::uint8_t>(40 + y), 200, 255});
        engine::GameObject& canvas = build::AddCanvas(World);
        Background = &build::AddRect(World, canvas, "Background", build::Stretch()).AddComponent<Image>();
        Background->SetSprite(Sprite::Create(gradient, {0, 0, 64, 64}));
        auto& header = build::AddRect(World, canvas, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height * 0.1f}})
                           .AddComponent<Image>();
        header.SetColor({0.1f, 0.1f, 0.2f, 0.9f});
        for (int row = 0; row < 6; ++row) {
            engine::GameObject& card = build::AddRect(World, canvas, "Card",
                {{0.05f, 0.8f - row * 0.13f}, {0.95f, 0.9f - row * 0.13f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
            card.AddComponent<Image>().SetColor({1, 1, 1, 0.85f});
            if (masked && row == 0)
                card.AddComponent<Mask>();
            auto& label = build::AddRect(World, card, "Label", build::Stretch()).AddComponent<Text>();
            label.SetText("Player " + std::to_string(row + 1) + "   <b>" + std::to_string(120 + row * 37) + "</b>");
            label.SetFontSize(static_cast<int>(height / 30));
            label.SetColor({0.1f, 0.1f, 0.15f, 1});
        }
        World.Step();
        World.Step();
        return true;
    }
};

std::unique_ptr<VirtualDisplay>& Display()
{
    static std::unique_ptr<VirtualDisplay> display;
    return display;
}

bool EnsureDisplay(benchmark::State& state)
{
    if (!Display()) {
        std::string whyNot;
        Display() = VirtualDisplay::Start(whyNot, 1280, 2048);
        if (!Display()) {
            state.SkipWithError(("no X server could start: " + whyNot).c_str());
            return false;
        }
    }
    return true;
}

void BM_WindowFullScreenFrame(benchmark::State& state)
{
    if (!EnsureDisplay(state))
        return;
    Scene scene;
    std::string error;
    if (!scene.Open(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    float shade = 0;
    for (auto _ : state) {
        // One colour change: the whole screen is drawn again.
        shade = shade > 0.5f ? 0 : shade + 0.01f;
        scene.Background->SetColor({1 - shade, 1, 1, 1});
        scene.World.Step();
    }
    state.counters["by_renderer"] = static_cast<double>(scene.Backend->GeometryFrames())
        / static_cast<double>(std::max<std::uint64_t>(scene.Backend->PresentedFrames(), 1));
    state.SetLabel(scene.Window->RendererName());
}
// Screen width, height, and whether a stencil mask sends the frame to the software back end.
BENCHMARK(BM_WindowFullScreenFrame)
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond);

void BM_IdleWindowProcessorPerSecond(benchmark::State& state)
{
    if (!EnsureDisplay(state))
        return;
    Scene scene;
    std::string error;
    if (!scene.Open(540, 960, false, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    scene.World.GetApplication().SetTargetFrameRate(60);
    double processor = 0, wall = 0;
    for (auto _ : state) {
        const double before = ProcessorSeconds();
        const auto start = std::chrono::steady_clock::now();
        scene.World.Run(120); // two seconds at 60 frames a second
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        processor += ProcessorSeconds() - before;
    }
    state.counters["cpu_per_second"] = processor / wall;
    state.counters["unchanged_frames"] = static_cast<double>(scene.Backend->UnchangedFrames());
    state.SetLabel(scene.Window->RendererName());
}
BENCHMARK(BM_IdleWindowProcessorPerSecond)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
