// The frame cost of a typical list screen: a scroll view over 50 cells, each a background image, an icon, two texts
// and a badge laid out by layout groups, under a screen-sized canvas on a 720 x 1280 screen. The frames timed: one in
// which nothing changes, one in which one cell's title changes (a counter: its width changes only when the count
// gains a digit), one in which a title changes its width every frame, and one in which the list scrolls. The frame
// is the whole World::Step with the toolkit's layout and render phases and the null back end (the draw list is made,
// nothing is rasterised), so the figures are the toolkit's own CPU cost per frame.
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::uikit {
namespace {

class StillClock final : public engine::IClock {
public:
    std::chrono::nanoseconds Monotonic() const override { return std::chrono::nanoseconds(_now.load()); }
    std::chrono::system_clock::time_point UtcNow() const override { return {}; }
    void SleepFor(std::chrono::nanoseconds duration) override { _now += duration.count(); }

private:
    std::atomic<std::int64_t> _now {0};
};

RectTransform& AddRect(engine::World& world, engine::GameObject& parent, const char* name)
{
    return world.CreateGameObject(name, &parent).AddComponent<RectTransform>();
}

RectTransform& Stretched(RectTransform& rect)
{
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

struct ListScreen {
    static constexpr int Cells = 50;

    ScopedScreen Screen {{720, 1280, 320, ScreenOrientation::Portrait, {0, 0, 720, 1280}}};
    engine::World World {{std::make_shared<StillClock>()}};
    UiSystem Ui {World};
    ScrollRect* List = nullptr;
    std::vector<Text*> Titles;

    ListScreen()
    {
        auto texture = std::make_shared<Texture2D>(64, 64, "Icons");
        auto icon = Sprite::Create(texture, {0, 0, 64, 64});
        auto panel = Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {8, 8, 8, 8});

        engine::GameObject& canvas = World.CreateGameObject("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        auto& scaler = canvas.AddComponent<CanvasScaler>();
        scaler.UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler.ReferenceResolution = {1080, 1920};

        RectTransform& viewport = Stretched(AddRect(World, canvas, "List"));
        viewport.GetGameObject().AddComponent<Image>().SetColor({0.1f, 0.1f, 0.2f, 1});
        viewport.GetGameObject().AddComponent<RectMask2D>();
        List = &viewport.GetGameObject().AddComponent<ScrollRect>();
        List->Horizontal = false;
        List->Movement = ScrollRect::MovementType::Clamped;

        RectTransform& content = AddRect(World, viewport.GetGameObject(), "Content");
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        auto& column = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
        column.Spacing = 8;
        column.Padding = {16, 16, 16, 16};
        column.ChildControlWidth = true;
        column.ChildControlHeight = true;
        column.ChildForceExpandHeight = false;
        content.GetGameObject().AddComponent<ContentSizeFitter>().VerticalFit
            = ContentSizeFitter::FitMode::PreferredSize;
        List->Content = &content;
        List->Viewport = &viewport;

        for (int i = 0; i < Cells; ++i) {
            RectTransform& cell = AddRect(World, content.GetGameObject(), "Cell");
            auto& background = cell.GetGameObject().AddComponent<Image>();
            background.SetSprite(panel);
            background.SetType(Image::Type::Sliced);
            auto& size = cell.GetGameObject().AddComponent<LayoutElement>();
            size.PreferredHeightValue = 160;
            auto& row = cell.GetGameObject().AddComponent<HorizontalLayoutGroup>();
            row.Padding = {16, 16, 16, 16};
            row.Spacing = 16;
            row.ChildControlWidth = true;
            row.ChildControlHeight = true;
            row.ChildForceExpandWidth = false;

            RectTransform& iconRect = AddRect(World, cell.GetGameObject(), "Icon");
            iconRect.GetGameObject().AddComponent<Image>().SetSprite(icon);
            auto& iconSize = iconRect.GetGameObject().AddComponent<LayoutElement>();
            iconSize.PreferredWidthValue = 128;
            iconSize.PreferredHeightValue = 128;

            RectTransform& texts = AddRect(World, cell.GetGameObject(), "Texts");
            texts.GetGameObject().AddComponent<LayoutElement>().FlexibleWidthValue = 1;
            auto& lines = texts.GetGameObject().AddComponent<VerticalLayoutGroup>();
            lines.ChildControlWidth = true;
            lines.ChildControlHeight = true;
            auto& title = AddRect(World, texts.GetGameObject(), "Title").GetGameObject().AddComponent<Text>();
            title.SetText("Player " + std::to_string(i + 1));
            title.SetFontSize(40);
            auto& subtitle = AddRect(World, texts.GetGameObject(), "Subtitle").GetGameObject().AddComponent<Text>();
            subtitle.SetText("Your turn - round " + std::to_string(i % 13 + 1) + " of 13");
            subtitle.SetFontSize(28);
            Titles.push_back(&title);

            RectTransform& badge = AddRect(World, cell.GetGameObject(), "Badge");
            badge.GetGameObject().AddComponent<Image>().SetColor({1, 0.3f, 0.2f, 1});
            auto& badgeSize = badge.GetGameObject().AddComponent<LayoutElement>();
            badgeSize.PreferredWidthValue = 48;
        }
        // The first frames build every mesh and lay everything out.
        for (int i = 0; i < 3; ++i)
            World.Step();
        const auto& registry = CanvasUpdateRegistry::Of(World);
        _start = {registry.MeshBuilds(), registry.LayoutRebuilds(), registry.DrawListBuilds()};
    }

    // The UI work per frame, shown beside the time: meshes built, layout roots laid out, draw lists made.
    void Count(benchmark::State& state)
    {
        const auto& registry = CanvasUpdateRegistry::Of(World);
        const double frames = static_cast<double>(state.iterations());
        state.counters["meshes"] = static_cast<double>(registry.MeshBuilds() - _start[0]) / frames;
        state.counters["layouts"] = static_cast<double>(registry.LayoutRebuilds() - _start[1]) / frames;
        state.counters["lists"] = static_cast<double>(registry.DrawListBuilds() - _start[2]) / frames;
    }

private:
    std::array<std::uint64_t, 3> _start {};
};

void FrameWithNoChange(benchmark::State& state)
{
    ListScreen screen;
    for (auto _ : state)
        screen.World.Step();
    benchmark::DoNotOptimize(screen.Ui.LastDrawList().Passes.size());
    screen.Count(state);
}
BENCHMARK(FrameWithNoChange)->Unit(benchmark::kMicrosecond);

void FrameWithOneTextChange(benchmark::State& state)
{
    ListScreen screen;
    int round = 0;
    for (auto _ : state) {
        screen.Titles[3]->SetText("Player 4 - " + std::to_string(++round % 100));
        screen.World.Step();
    }
    benchmark::DoNotOptimize(screen.Ui.LastDrawList().Passes.size());
    screen.Count(state);
}
BENCHMARK(FrameWithOneTextChange)->Unit(benchmark::kMicrosecond);

// The same, with a text whose width changes every frame: the list is laid out again each time.
void FrameWithOneTextResize(benchmark::State& state)
{
    ListScreen screen;
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        screen.Titles[3]->SetText(longer ? "Player 4, the one with the long name" : "Player 4");
        screen.World.Step();
    }
    benchmark::DoNotOptimize(screen.Ui.LastDrawList().Passes.size());
    screen.Count(state);
}
BENCHMARK(FrameWithOneTextResize)->Unit(benchmark::kMicrosecond);

void FrameWhileScrolling(benchmark::State& state)
{
    ListScreen screen;
    int step = 0;
    for (auto _ : state) {
        // Down the list and back, a little further each frame.
        int phase = ++step % 200;
        float position = phase < 100 ? 1 - phase / 100.0f : (phase - 100) / 100.0f;
        screen.List->SetVerticalNormalizedPosition(position);
        screen.World.Step();
    }
    benchmark::DoNotOptimize(screen.Ui.LastDrawList().Passes.size());
    screen.Count(state);
}
BENCHMARK(FrameWhileScrolling)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ruvo::uikit
