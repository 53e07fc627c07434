#pragma once

// What the scroll widgets' tests share: a root canvas whose scaler matches the screen (one canvas unit is one screen
// pixel; it carries the RootCanvasInfoService), a fixture with a 400 x 200 screen drawn by the software back end, an
// event system with a finger, a framework host and a central timer, stepped 50 frames a second, and builders of
// marquees whose pages are coloured images. ExpectScreen compares the screen with a committed reference in
// ui/widgets/testdata (RUVO_UPDATE_SCREENSHOTS=1 writes the reference instead).

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageCompare.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Png.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "testing/TestPointer.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/WidgetTypes.h"
#include "ui/widgets/scroll/Marquee.h"
#include "ui/widgets/scroll/MarqueeItem.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui::testing {

// A root canvas covering the screen, scaled with the screen size at the screen's own size.
inline engine::GameObject& AddRootCanvas(engine::World& world, std::string name = "Canvas")
{
    engine::ActivationBatch batch(world);
    engine::GameObject& object = world.CreateGameObject(std::move(name));
    object.AddComponent<uikit::RectTransform>();
    auto& canvas = object.AddComponent<uikit::Canvas>();
    auto& scaler = object.AddComponent<uikit::CanvasScaler>();
    scaler.UiScaleMode = uikit::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.ReferenceResolution
        = {static_cast<float>(uikit::Screen::Width()), static_cast<float>(uikit::Screen::Height())};
    scaler.MatchMode = uikit::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    object.AddComponent<shell::RootCanvasInfoService>();
    canvas.UpdateRootRect();
    return object;
}

inline uikit::Color PageColor(int index)
{
    static const std::array<uikit::Color, 6> colors {uikit::Color {0.90f, 0.30f, 0.25f, 1},
        uikit::Color {0.95f, 0.70f, 0.20f, 1}, uikit::Color {0.35f, 0.75f, 0.35f, 1},
        uikit::Color {0.25f, 0.55f, 0.90f, 1}, uikit::Color {0.60f, 0.35f, 0.85f, 1},
        uikit::Color {0.85f, 0.40f, 0.65f, 1}};
    return colors[static_cast<std::size_t>(index) % colors.size()];
}

struct MarqueeOptions {
    ScrollMode Mode = ScrollMode::Horizontal;
    int Pages = 5;
    bool Endless = false;
    uikit::Vector2 Cell {100, 100};
    float Spacing = 20;
    // The marquee's own rectangle (300 x 100 horizontally, 100 x 300 vertically when unset).
    std::optional<uikit::Vector2> Size {};
    bool Clip = false;
    // Settings beyond these, applied before the marquee wakes.
    std::function<void(Marquee&)> Configure {};
    // Extra components of each page, added before it wakes.
    std::function<void(engine::GameObject& page, int index)> DecoratePage {};
};

// A marquee centred in its parent: its content root (a one-row or one-column grid sized to its pages, placed so that
// page 0 sits on the focus target, the marquee's centre) and the pages "Page0" ... with a MarqueeItem each.
struct MarqueeScene {
    Marquee* Row = nullptr;
    engine::GameObject* Object = nullptr;
    engine::GameObject* Content = nullptr;
    engine::GameObject* FocusTarget = nullptr;
    std::vector<engine::GameObject*> Pages;
    std::string Path; // from the root object, for the pointer

    std::string PagePath(int index) const
    {
        return Path + "/Content/" + Pages.at(static_cast<std::size_t>(index))->Name();
    }
    uikit::RectTransform& ContentRect() const { return *uikit::RectTransform::Of(*Content); }
    // The focused page's original index (its name's number), -1 without one.
    int FocusedOriginal() const
    {
        MarqueeItem* item = Row->FocusedItem();
        return item ? item->OriginalIndex() : -1;
    }

    engine::GameObject& AddPage(engine::World& world, int index, const MarqueeOptions& options)
    {
        engine::GameObject& page = uikit::testing::AddRect(world, *Content, "Page" + std::to_string(index),
            uikit::testing::RectSpec {{0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, options.Cell});
        page.AddComponent<uikit::Image>().SetColor(PageColor(index));
        if (options.DecoratePage)
            options.DecoratePage(page, index);
        page.AddComponent<MarqueeItem>();
        Pages.push_back(&page);
        return page;
    }
};

inline MarqueeScene AddMarquee(
    engine::World& world, engine::GameObject& parent, const std::string& name, const MarqueeOptions& options)
{
    const bool horizontal = options.Mode == ScrollMode::Horizontal;
    const uikit::Vector2 size = options.Size
        ? *options.Size
        : (horizontal ? uikit::Vector2 {300, options.Cell.Y} : uikit::Vector2 {options.Cell.X, 300});
    MarqueeScene scene;
    engine::ActivationBatch batch(world);
    scene.Object = &uikit::testing::AddRect(
        world, parent, name, uikit::testing::RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size});
    scene.Path = parent.Name() + "/" + name;
    if (options.Clip)
        scene.Object->AddComponent<uikit::RectMask2D>();
    // Page 0's centre on the marquee's centre: a row starts half a page left of it, a column half a page above.
    uikit::testing::RectSpec content = horizontal ? uikit::testing::RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f},
                                           {-options.Cell.X / 2, 0}, {0, options.Cell.Y}}
                                                  : uikit::testing::RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1},
                                                      {0, options.Cell.Y / 2}, {options.Cell.X, 0}};
    scene.Content = &uikit::testing::AddRect(world, *scene.Object, "Content", content);
    auto& grid = scene.Content->AddComponent<uikit::GridLayoutGroup>();
    grid.CellSize = options.Cell;
    grid.Spacing = horizontal ? uikit::Vector2 {options.Spacing, 0} : uikit::Vector2 {0, options.Spacing};
    grid.ConstraintMode = horizontal ? uikit::GridLayoutGroup::Constraint::FixedRowCount
                                     : uikit::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.ConstraintCount = 1;
    auto& fitter = scene.Content->AddComponent<uikit::ContentSizeFitter>();
    (horizontal ? fitter.HorizontalFit : fitter.VerticalFit) = uikit::ContentSizeFitter::FitMode::PreferredSize;
    scene.FocusTarget = &uikit::testing::AddRect(world, *scene.Object, "FocusTarget",
        uikit::testing::RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, options.Cell});
    for (int i = 0; i < options.Pages; ++i)
        scene.AddPage(world, i, options);
    auto& marquee = scene.Object->AddComponent<Marquee>();
    marquee._scrollMode = options.Mode;
    marquee._contentRoot = &grid;
    marquee._focusTarget = uikit::RectTransform::Of(*scene.FocusTarget);
    marquee._infiniScroll = options.Endless;
    marquee._obeyGridSizing = true;
    if (options.Configure)
        options.Configure(marquee);
    scene.Row = &marquee;
    return scene;
}

class ScrollWidgetFixture : public ruvo::testing::EngineFixture {
protected:
    ScrollWidgetFixture()
    {
        FrameInterval = std::chrono::milliseconds(20);
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        WidgetTypes::Register(registry);
        TandriApplication::Instance();
        Timer = &World().CreateGameObject("Singletons").AddComponent<CentralTimer>();
        Canvas = &AddRootCanvas(World());
    }
    ~ScrollWidgetFixture() override { TandriApplication::ResetAfterShutdown(); }

    // Moves the finger over the page from its centre by total, the last movement being lastStep (one frame), and
    // lifts it: the drag ends at the speed lastStep / frame time.
    void Swipe(const std::string& path, uikit::Vector2 total, uikit::Vector2 lastStep)
    {
        const uikit::Vector2 from = finger.CentreOf(path);
        finger.Down(from);
        finger.MoveTo({from.X + total.X - lastStep.X, from.Y + total.Y - lastStep.Y});
        finger.MoveTo({from.X + total.X, from.Y + total.Y});
        finger.Up();
    }

    void ExpectScreen(const std::string& name)
    {
        ASSERT_TRUE(Backend) << "DrawWithSoftwareBackend first";
        auto screen = Backend->ReadScreen();
        ASSERT_TRUE(screen.has_value());
        const std::filesystem::path shots = RUVO_WIDGETS_SCREENSHOTS;
        std::filesystem::create_directories(shots);
        ASSERT_TRUE(uikit::Png::WriteFile(shots / (name + ".png"), *screen));
        const std::filesystem::path reference = std::filesystem::path(RUVO_WIDGETS_TESTDATA) / (name + ".png");
        if (const char* update = std::getenv("RUVO_UPDATE_SCREENSHOTS"); update && std::string(update) == "1") {
            ASSERT_TRUE(uikit::Png::WriteFile(reference, *screen));
            return;
        }
        auto expected = uikit::Png::ReadFile(reference);
        ASSERT_TRUE(expected) << expected.error << " (RUVO_UPDATE_SCREENSHOTS=1 writes it)";
        const auto difference = uikit::CompareImages(*screen, *expected.value, 8);
        ASSERT_TRUE(difference.SameSize);
        EXPECT_LE(difference.DifferentFraction(), 0.002) << name << ": " << difference.DifferentPixels << " pixels";
    }

    // Tests that look at the screen draw with the software back end; the others need only the draw list (what the
    // pointer hits), which is made whatever draws it.
    void DrawWithSoftwareBackend()
    {
        Backend = std::make_shared<uikit::SoftwareRenderBackend>();
        Ui.SetBackend(Backend);
    }

    uikit::ScopedScreen ScreenFacts {{400, 200, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 400, 200}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend;
    uikit::UiSystem Ui {World()};
    uikit::EventSystem Events {World(), Ui};
    ruvo::testing::TestPointer finger {*this, Events};
    CentralTimer* Timer = nullptr;
    engine::GameObject* Canvas = nullptr;
};

} // namespace ruvo::ui::testing
