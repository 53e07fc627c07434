/*
 * Runs the widget templates through a real world, canvas and software renderer, and checks both
 * the view models' state and the drawn picture. The fixture sets up types, clocks, camera and
 * canvas, in an order that later steps rely on. The test then builds the widgets, feeds them data
 * and steps frames of 100 ms, so every duration in it can be counted in frames. Time moves only as
 * far as the test sets it for the countdown, which keeps the expected values exact.
 */
#include "features/scenes/WidgetTemplates.h"

#include "core/common/CommonServiceFactory.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "services/core/BackgroundWork.h"
#include "services/network/ServerDateTime.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/SceneObjectInstancePool.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/ClockTimerViewModel.h"
#include "ui/widgets/PointAtTarget.h"
#include "ui/widgets/ProgressSliderViewModel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui::scenes {
namespace {

const DateTime Epoch(2026, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc);

// The clock, the slider and a pointer from their templates on a 540 x 960 screen, drawn by the software back end.
class WidgetTemplatesTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        FrameInterval = std::chrono::milliseconds(100); // each bouncing frame is drawn anew
        // Types are registered before any object is created, so the components and bindings added
        // later are already known to the registry.
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        TandriApplication::Instance();
        BackgroundWork::SetRealtimeSinceStartup(0);
        // Server time starts at Epoch while the realtime counter stands at 0, so setting that
        // counter later moves the server clock by the same amount.
        ServerClock::Reset(Epoch);
        // The camera comes before the canvas because AddScreenCanvas looks up the main camera
        // while it runs.
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = Palette::Night;
        Canvas = &AddScreenCanvas(World(), "Canvas", 0).GetGameObject();
        Manager = &World().CreateGameObject("Singletons").AddComponent<PointAtTargetManager>();
    }
    void TearDown() override
    {
        // The manager's registration, the pool and the realtime counter are shared beyond one
        // test, so they are cleared before the world shuts down; the application is reset after
        // that.
        CommonServiceFactory::Unregister<PointAtTargetManager>();
        SceneObjectInstancePool::ClearAll();
        BackgroundWork::SetRealtimeSinceStartup(0);
        ShutDown();
        TandriApplication::ResetAfterShutdown();
    }

    static std::string TextOf(engine::GameObject& object, const char* path)
    {
        auto* found = object.Find(path);
        auto* text = found ? found->GetComponent<uikit::Text>() : nullptr;
        // A wrong path or an object without a Text gives a readable mismatch instead of a null
        // dereference.
        return text ? text->GetText() : "<missing>";
    }

    engine::GameObject* Canvas = nullptr;
    PointAtTargetManager* Manager = nullptr;
    uikit::ScopedScreen Screen {{540, 960, 320, {}, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Members are destroyed in reverse order, so the UI system goes before the back end and the
    // screen it was built with; keep it declared last.
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(WidgetTemplatesTest, TheClockSliderAndPointerShowWhatTheirViewModelsAnnounce)
{
    auto& panel = AddPanel(World(), *Canvas, "Panel", Centered(600, 500), Palette::Paper).GetGameObject();
    auto& clock = WidgetTemplates::AddClockTimer(World(), panel, TopBand(60, 60));
    auto& slider = WidgetTemplates::AddProgressSlider(World(), panel, TopBand(60, 160));
    auto& target = AddPanel(World(), panel, "Target", Centered(120, 60, 0, -120), Palette::Sky);
    const auto config = WidgetTemplates::AddPointerTemplate(World(), panel);
    // A single bounce is sure to end within the frames stepped below.
    config->_numBounces = 1;
    StepFrames(1);

    // Three hours after Epoch it is 11:00 and the countdown ends at 12:00, so one hour of four is
    // left and the fill is 0.25.
    BackgroundWork::SetRealtimeSinceStartup(3600 * 3);
    clock.Initialise(Epoch, Epoch.AddSeconds(3600 * 4));
    // A maximum of 10 and a current value of 7 read as "7/10"; the 5 is the reward count.
    slider.SetData(engine::Value::Boxed(std::make_shared<ProgressSliderData>(
        10, 7, std::nullopt, 0, "BonusRoll", 5, FgMilestoneRewardType::Commodity, std::nullopt)));
    Manager->CreatePointer("Target", target.GetRectTransform(), config, {0, -40, 0});
    StepFrames(3);
    EXPECT_EQ(TextOf(clock.GetGameObject(), "Text"), clock.ClockText());
    EXPECT_FLOAT_EQ(clock.GetGameObject().Find("Face/Fill")->GetComponent<uikit::Image>()->GetFillAmount(), 0.25f);
    EXPECT_TRUE(clock.ShouldDisplayWarningColor());
    EXPECT_EQ(TextOf(slider.GetGameObject(), "Bar/Progress"), "7/10");
    EXPECT_EQ(TextOf(slider.GetGameObject(), "Reward/Count"), "5");
    auto* pointer = Manager->Pointer("Target");
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->IsBouncing());
    EXPECT_TRUE(pointer->ShowsUpArrow());
    // Twenty frames are two seconds. The picture is taken after this, when the pointer is at rest,
    // so it does not depend on a moment within the bounce.
    StepFrames(20);
    EXPECT_FALSE(pointer->IsBouncing()) << "one bounce: out and back";
    const std::filesystem::path file = "WidgetTemplates.png";
    ruvo::testing::ExpectMatchesReference(Backend->Frame(), std::filesystem::path(RUVO_SCENES_SCREENSHOTS) / file,
        std::filesystem::path(RUVO_SCENES_TESTDATA) / file, "WidgetTemplates");

    // The fade out lasts 0.2 s, about two frames, so five are enough. The pointer can still be
    // read afterwards because it is returned to its pool and not destroyed.
    Manager->RemovePointer("Target", false);
    StepFrames(5);
    EXPECT_FALSE(pointer->GetGameObject().ActiveSelf()) << "faded out and back in its pool";
}

} // namespace
} // namespace ruvo::ui::scenes
