/*
 * Tests SimpleLine and its renderer by stepping whole frames and then looking at the result: the
 * line commands of the last draw list give the height of each stroke, and the rendered frame gives
 * single pixels. The fixture ties the root canvas to the main camera, and the tests that draw put
 * a renderer on that camera's object. The fade test has no renderer and reads the materials
 * directly. Frames must be stepped before results are read, because registration, drawing and
 * fading happen over frames.
 */
#include "ui/widgets/SimpleLine.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/PresentationTestSupport.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/widgets/WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace ruvo::ui {
namespace {

// The widget screen (200 x 150) with the root canvas drawn by the main camera, which carries the renderer.
class SimpleLineTest : public testing::WidgetSceneTest {
protected:
    SimpleLineTest()
    {
        auto& registry = engine::TypeRegistry::Shared();
        // The shared registry outlives a single test, so the view model is registered only if an
        // earlier test has not done so.
        if (!registry.Find(typeid(ViewModel)))
            ViewModel::Register(registry);
        testing::RegisterPanelModel(registry);
        camera = shell::CameraManager::MainCamera(World());
        auto* canvas = Canvas->GetComponent<uikit::Canvas>();
        // The renderer draws after the main camera's pass, so the canvas has to be drawn by that
        // same camera for both to share one coordinate space.
        canvas->RenderMode = uikit::CanvasRenderMode::ScreenSpaceCamera;
        canvas->WorldCamera = engine::Handle<uikit::Camera>(camera);
        Canvas->AddComponent<shell::RootCanvasInfoService>();
        // Three different opaque colours, so that a pixel read back tells which stroke covers it.
        top->SetColor("_Color", {1, 0.9f, 0.5f, 1});
        middle->SetColor("_Color", {1, 1, 1, 1});
        bottom->SetColor("_Color", {0.1f, 0.3f, 0.9f, 1});
    }
    // The service locator is not part of the scene, so a renderer left in it could be found by the
    // next test.
    ~SimpleLineTest() override { CommonServiceFactory::Unregister<SimpleLineRenderer>(); }

    // A line from (x0, y0) to (x1, y1) of the canvas (pixels), under parent, with the three materials.
    SimpleLine& AddLine(engine::GameObject& parent, uikit::Vector2 from, uikit::Vector2 to)
    {
        // The end points are siblings of the line, not its children. Every parent used here covers
        // the canvas, so their positions count as canvas pixels from the lower left corner.
        auto point = [&](const char* name, uikit::Vector2 at) -> uikit::Transform& {
            auto& object
                = uikit::testing::AddRect(World(), parent, name, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {at.X, at.Y}, {2, 2}});
            return *uikit::Transform::Of(object);
        };
        auto& object = World().CreateGameObject("Line", &parent);
        auto& line = object.AddComponent<SimpleLine>();
        line._start = &point("Start", from);
        line._end = &point("End", to);
        line._lineMaterialTop = top;
        line._lineMaterialMiddle = middle;
        line._lineMaterialBottom = bottom;
        return line;
    }
    // The y of each line segment of the main camera's pass, in drawing order.
    std::vector<float> StrokeHeights() const
    {
        // The first vertex of a segment is enough, because every line in these tests is level.
        std::vector<float> heights;
        for (const auto& pass : Ui.LastDrawList().Passes)
            for (const auto& command : pass.Commands)
                if (command.Kind == uikit::DrawCommandKind::Lines)
                    heights.push_back(command.Vertices.at(0).Position.Y);
        return heights;
    }
    uikit::Color32 Pixel(int x, int y) const // y from the bottom
    {
        // The frame is stored with its top row first and four bytes to a pixel, so y is flipped:
        // in a frame 150 high, y = 75 is row 150 - 1 - 75 = 74.
        const auto& frame = Backend->Frame();
        const auto* p = &frame.pixels[(static_cast<std::size_t>(frame.height - 1 - y) * frame.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    uikit::Camera* camera = nullptr;
    std::shared_ptr<uikit::Material> top = std::make_shared<uikit::Material>("Unlit/Color", "LineTop");
    std::shared_ptr<uikit::Material> middle = std::make_shared<uikit::Material>("Unlit/Color", "LineMiddle");
    std::shared_ptr<uikit::Material> bottom = std::make_shared<uikit::Material>("Unlit/Color", "LineBottom");
};

TEST_F(SimpleLineTest, ThreeStrokesOnePixelApartOnceTheRendererHasRegistered)
{
    // Created before the renderer exists, so the line has to wait for one before it can join.
    auto& line = AddLine(*Canvas, {20, 75}, {180, 75});
    auto& renderer = camera->GetGameObject().AddComponent<SimpleLineRenderer>();
    StepFrames(1); // the renderer starts, and registers a frame later
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<SimpleLineRenderer>(), nullptr);
    EXPECT_TRUE(StrokeHeights().empty()) << "not drawn before the renderer has registered";
    StepFrames(2);
    ASSERT_EQ(CommonServiceFactory::GetServiceIfExists<SimpleLineRenderer>(), &renderer);
    // The canvas's corners are 150 units apart on a screen 150 pixels high, so one pixel is one
    // unit and the strokes lie at 75 - 1, 75 and 75 + 1.
    EXPECT_FLOAT_EQ(renderer.WorldYPerPixel(), 1);
    EXPECT_EQ(StrokeHeights(), (std::vector<float> {74, 75, 76})) << "bottom, middle, top";
    EXPECT_EQ(Pixel(100, 74), uikit::ToColor32(bottom->GetColor("_Color")));
    EXPECT_EQ(Pixel(100, 75), uikit::ToColor32(middle->GetColor("_Color")));
    EXPECT_EQ(Pixel(100, 76), uikit::ToColor32(top->GetColor("_Color")));
    // No stroke reaches row 100, so that pixel serves as the background colour here and below.
    EXPECT_EQ(Pixel(100, 77), Pixel(100, 100)) << "one pixel each";
    EXPECT_EQ(Pixel(19, 75), Pixel(100, 100)) << "from the start point";

    // Enabling again, or adding twice, does not draw it twice; a line with only its middle material, one stroke.
    line.SetEnabled(false);
    // Enabling has already registered the line again, so the explicit AddLine that follows is a
    // duplicate and must leave the count at one.
    line.SetEnabled(true);
    renderer.AddLine(line);
    StepFrames(1);
    EXPECT_EQ(renderer.LineCount(), 1u);
    line._lineMaterialTop = nullptr;
    line._lineMaterialBottom = nullptr;
    StepFrames(1);
    EXPECT_EQ(StrokeHeights(), (std::vector<float> {75}));
    line.SetEnabled(false);
    StepFrames(1);
    EXPECT_TRUE(StrokeHeights().empty());
    EXPECT_EQ(Pixel(100, 75), Pixel(100, 100)) << "and gone from the screen";
}

TEST_F(SimpleLineTest, StrokesFollowTheScreensHeightAfterALayoutChange)
{
    auto& renderer = camera->GetGameObject().AddComponent<SimpleLineRenderer>();
    AddLine(*Canvas, {20, 40}, {180, 40});
    StepFrames(3);
    ASSERT_FLOAT_EQ(renderer.WorldYPerPixel(), 1);
    // The canvas now covers half the screen's height (a camera viewport): its corners are half as far apart as the
    // screen is high.
    camera->ViewportRect = {0, 0, 1, 0.5f};
    // The canvas needs a frame to take up the new viewport before the event makes the renderer
    // measure its corners.
    StepFrames(1);
    DomainEvents::Raise(shell::ScreenLayoutChangedEvent {true, 200, 150, 1});
    // Handled while the event is raised: 75 units over 150 pixels gives 0.5, which puts the outer
    // strokes at 40 - 0.5 and 40 + 0.5.
    EXPECT_FLOAT_EQ(renderer.WorldYPerPixel(), 0.5f);
    StepFrames(1);
    EXPECT_EQ(StrokeHeights(), (std::vector<float> {39.5f, 40, 40.5f}));
    // Once the renderer is gone, its layout handler has left too.
    World().Destroy(&renderer);
    StepFrames(1);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<SimpleLineRenderer>(), nullptr);
    // A handler still subscribed would now run on a destroyed renderer.
    DomainEvents::Raise(shell::ScreenLayoutChangedEvent {true, 200, 150, 1});
    EXPECT_TRUE(StrokeHeights().empty());
}

TEST_F(SimpleLineTest, ALineOnAScreenDrawsOnlyWhileTheScreenIsShownAndNotLeaving)
{
    camera->GetGameObject().AddComponent<SimpleLineRenderer>();
    // Lets the renderer register first, so the line made below does not have to wait for it.
    StepFrames(2);
    auto& screen = uikit::testing::AddRect(World(), *Canvas, "Screen", uikit::testing::Stretch());
    auto& model = screen.AddComponent<testing::PanelModel>();
    screen.AddComponent<Segue>();
    // An object between the screen and the line, so the search for the owning view model has to go
    // further up than the direct parent.
    auto& holder = uikit::testing::AddRect(World(), screen, "Path", uikit::testing::Stretch());
    auto& line = AddLine(holder, {20, 75}, {180, 75});
    model.SetIsVisible(true);
    StepFrames(1);
    ASSERT_EQ(line._owningViewModel.Get(), &model);
    EXPECT_EQ(StrokeHeights().size(), 3u);

    model.SetIsVisible(false); // hidden but still active
    StepFrames(1);
    EXPECT_TRUE(StrokeHeights().empty());

    model.SetIsVisible(true);
    // The model is visible again at this point, so the strokes can only be absent because the
    // transition removed the line.
    model.WillTransitionOut.Invoke();
    StepFrames(1);
    EXPECT_TRUE(StrokeHeights().empty()) << "removed as the screen starts to leave";
    model.WillTransitionIn.Invoke();
    StepFrames(1);
    EXPECT_EQ(StrokeHeights().size(), 3u);
    ExpectScreen("SimpleLineStrokes");

    // Destroyed, the line's handlers leave the screen's events.
    World().Destroy(&line.GetGameObject());
    StepFrames(1);
    // The line was the only subscriber, so both counts fall to zero once its tokens are removed.
    EXPECT_EQ(model.WillTransitionIn.Count(), 0u);
    EXPECT_EQ(model.WillTransitionOut.Count(), 0u);
}

TEST_F(SimpleLineTest, FadesSmoothTheSharedMaterialsAlphaToItsEnd)
{
    auto& line = AddLine(*Canvas, {20, 75}, {180, 75});
    line._lineMaterialTop = nullptr;
    line._bottomColor = {0.1f, 0.3f, 0.9f, 1}; // what a fade captured
    line.SetAlpha(0.25f);
    EXPECT_EQ(middle->GetColor("_Color").A, 0.25f);
    EXPECT_EQ(bottom->GetColor("_Color"), (uikit::Color {0.1f, 0.3f, 0.9f, 0.25f}));
    EXPECT_EQ(top->GetColor("_Color").A, 1) << "an unset stroke's material is not touched";
    line.SetAlpha(1);

    // A tenth of a second per frame makes the 100 steps below ten seconds, ample time for the
    // smoothing to settle.
    FrameInterval = std::chrono::milliseconds(100);
    StepFrames(1);
    line.StartCoroutine(line.FadeInWithParent());
    StepFrames(1);
    const float early = middle->GetColor("_Color").A;
    // After one frame the alpha has left 0 but is still well short of 1, so the fade eases in and
    // does not jump.
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.9f);
    StepFrames(100);
    // Compared exactly: the fade has to set its end value, since smoothing alone would only come
    // close to it.
    EXPECT_EQ(middle->GetColor("_Color").A, 1) << "reaches 1 and ends";
    // An alpha set by hand shows whether the routine is still running, as a live fade would
    // overwrite it on the next frame.
    middle->SetColor("_Color", {1, 1, 1, 0.5f});
    StepFrames(1);
    EXPECT_EQ(middle->GetColor("_Color").A, 0.5f) << "ended: no longer written";
    line.StartCoroutine(line.FadeOutWithParent());
    StepFrames(100);
    EXPECT_EQ(middle->GetColor("_Color").A, 0) << "lands on 0 within ten seconds";
    EXPECT_EQ(bottom->GetColor("_Color").B, 0.9f) << "the colour itself kept";
}

} // namespace
} // namespace ruvo::ui
