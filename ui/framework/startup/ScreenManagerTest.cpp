/*
 * Checks the pure rules directly, and the manager's routines by placing it in a test world with a
 * made-up screen and stepping frames. Make sets the slow-device preference and adds the component;
 * each test then decides when SafeAreaHelper's flag goes up, since no helper runs here. That flag
 * and the device quality state are process-wide, so the fixture resets them between tests.
 */
#include "ui/framework/startup/ScreenManager.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Screen.h"
#include "services/device/DeviceQualityManager.h"
#include "testing/EngineFixture.h"
#include "ui/framework/startup/SafeAreaHelper.h"

namespace ruvo::shell {
namespace {

using uikit::ScopedScreen;
using uikit::ScreenFacts;

class ScreenManagerTest : public testing::EngineFixture {
protected:
    void SetUp() override { SafeAreaHelper::HasNotchInformation = false; }
    void TearDown() override
    {
        EngineFixture::TearDown();
        DeviceQualityManager::Reset();
        SafeAreaHelper::HasNotchInformation = false;
    }

    ScreenManager& Make(bool slow)
    {
        Preferences().SetInt(DeviceQualityManager::kSlowDeviceKey, slow ? 1 : 0);
        DeviceQualityManager::Reset();
        // Awake has run when this returns: tests read start-up values without stepping a frame.
        return World().CreateGameObject("Singletons").AddComponent<ScreenManager>();
    }
};

TEST(ScreenManagerRules, AspectClassesAndTheirTolerances)
{
    using A = ScreenManager::AspectRatio;
    struct Case {
        float Ratio;
        A Class;
    };
    // The cases sit on the inclusive bounds or just below them: 0.76 is in the widest class and
    // 0.7599 already in the next.
    for (const Case c : {Case {0.76f, A::WiderThan3_4}, {0.7599f, A::EqualTo3_4}, {0.75f, A::EqualTo3_4},
             {0.74f, A::EqualTo3_4}, {0.7f, A::Between3_4and9_16}, {0.5625f, A::EqualTo9_16}, {0.5525f, A::EqualTo9_16},
             {0.5263f, A::TallerThan9_16}, {0.52f, A::TallerThan10_19}, {0.5099f, A::TallerThan9_19}}) {
        SCOPED_TRACE(c.Ratio);
        EXPECT_EQ(ScreenManager::ClassifyAspectRatio(c.Ratio), c.Class);
    }
}

TEST(ScreenManagerRules, ScaledResolutionTruncatesSinglePrecisionProducts)
{
    using Size = std::pair<int, int>;
    EXPECT_EQ(ScreenManager::ScaledResolution(1080, 2340, 0.85f), (Size {918, 1989}));
    EXPECT_EQ(ScreenManager::ScaledResolution(1080, 2340, 0.65f), (Size {702, 1521}));
    // In single precision 1440 x 0.65 lands just below 936 and 3040 x 0.65 just below 1976, so
    // truncation gives 935 and 1975. Rounding, or double-precision factors, could change these
    // results.
    EXPECT_EQ(ScreenManager::ScaledResolution(1440, 3040, 0.65f), (Size {935, 1975}));
}

TEST_F(ScreenManagerTest, LargeScreenByPixelsOrDiagonal)
{
    // The first case has a diagonal of just 4.3 inches at 600 dpi, so it is large by its pixels
    // alone.
    struct Case {
        int Width, Height;
        float Dpi;
        bool Large;
    };
    // 720 x 1600 at 301 dpi is a 5.8-inch diagonal; at 287 dpi 6.1 inches.
    for (const Case c :
        {Case {1080, 2340, 600, true}, {720, 1600, 287, true}, {720, 1600, 301, false}, {720, 1280, 293.7f, false}}) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        ScopedScreen screen(ScreenFacts {c.Width, c.Height, c.Dpi, {}, {0, 0, float(c.Width), float(c.Height)}});
        auto& manager = Make(false);
        EXPECT_EQ(manager.IsLargeScreen(), c.Large);
        // Each case needs its own manager, because the start-up values are read once in Awake.
        World().DestroyImmediate(&manager.GetGameObject());
    }
}

TEST_F(ScreenManagerTest, LowersTheResolutionOnceAndReportsTheTrueScale)
{
    for (const bool slow : {false, true}) {
        SCOPED_TRACE(slow);
        // The safe area is smaller than the screen, so the start-up copy checked below can be told
        // apart from the full height.
        ScopedScreen screen(ScreenFacts {1080, 2340, 420, {}, {0, 100, 1080, 2140}});
        auto& manager = Make(slow);
        int called = 0;
        manager.OnScreenResolutionChanged.Subscribe([&] { ++called; });
        EXPECT_EQ(manager.OriginalScreenWidth(), 1080);
        // 420 / 160 x 10 is 26.25, rounded up.
        EXPECT_EQ(manager.ToPixels(10), 27);
        // Enough for the one-frame delay and the three ends of frame that precede the callback.
        StepFrames(6);
        EXPECT_TRUE(manager.IsResolutionSet());
        EXPECT_EQ(called, 1);
        EXPECT_EQ(uikit::Screen::Height(), slow ? 1521 : 1989);
        EXPECT_FLOAT_EQ(manager.ResolutionScale(), slow ? 1521.0f / 2340 : 1989.0f / 2340);
        EXPECT_EQ(manager.ResolutionAtAppStart().Y, 2340);
        // Still the unscaled height, as it was copied before the lowering.
        EXPECT_EQ(manager.IOSSafeAreaAtAppStart().Height, 2140);
        EXPECT_EQ(manager.OriginalScreenHeight(), 2340); // the start-up values stay
        StepFrames(3);
        // More frames bring no second call: the routine ends after one pass.
        EXPECT_EQ(called, 1);
        World().DestroyImmediate(&manager.GetGameObject());
    }
}

TEST_F(ScreenManagerTest, MetricsWaitForTheSafeAreaAndIgnoreLaterScreenChanges)
{
    ScopedScreen screen(ScreenFacts {1080, 1920, 0, {}, {0, 0, 1080, 1920}});
    auto& manager = Make(false);
    // These frames let the resolution drop while the metrics still wait for the flag, which is why
    // the layout below is 918 wide and not 1080.
    StepFrames(5);
    EXPECT_FALSE(manager.IsReady());
    SafeAreaHelper::HasNotchInformation = true;
    StepFrames(3);
    ASSERT_TRUE(manager.IsReady());
    // The diagonal of 13.8 inches comes from the start-up pixels, 2203 / 160; the lowered 918 x
    // 1632 would give 11.7.
    const auto layout = manager.Layout();
    EXPECT_FALSE(layout.IsLandscape);
    EXPECT_EQ(layout.Width, 918);
    // The screen reported a density that is not a number above 0; Screen reads it as 160.
    EXPECT_EQ(layout.ToString(),
        "[ScreenLayoutChangedEvent: IsLandscape=False, Width=918, Height=1632, "
        "DiagonalInches=13.8]");

    // The screen turns: nothing is recomputed and nothing is raised.
    uikit::Screen::SetFacts(ScreenFacts {2000, 900, 160, uikit::ScreenOrientation::LandscapeLeft, {}});
    StepFrames(3);
    // Recomputed metrics would now say 2000 wide and landscape.
    EXPECT_EQ(manager.Layout().Width, 918);
    EXPECT_FALSE(manager.Layout().IsLandscape);
    EXPECT_FALSE(manager.IsLandscape());
    EXPECT_EQ(manager.OriginalScreenWidth(), 1080);
}

} // namespace
} // namespace ruvo::shell
