/*
 * Flies a "Die" element to a "Cell" rectangle on a test canvas and checks the flight from start to
 * arrival. The fixture builds both rectangles, puts the flight component on the die and records
 * the arrival events; the tests then step game time in fixed 10 ms frames. Timings build on each
 * other: a pause of about 0.21 s at the default spin, then a flight of two seconds, so the amounts
 * of time advanced below depend on those two figures.
 */
#include "ui/transitions/WhirlpoolToTarget.h"

#include "game/gameboard/GameboardEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;
using uikit::testing::RectSpec;

class WhirlpoolTest : public testing::EngineFixture {
protected:
    WhirlpoolTest()
    {
        // Resets before the first use, so that no application state left by an earlier test
        // reaches this one.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        FrameInterval = std::chrono::milliseconds(10);
        auto& canvas = uikit::testing::AddCanvas(World());
        Element
            = &AddRect(World(), canvas, "Die", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 30}});
        Element->AddComponent<uikit::Image>();
        Flight = &Element->AddComponent<WhirlpoolToTarget>();
        Target = &AddRect(
            World(), canvas, "Cell", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {10, 10}});
        // Keeps one entry per arrival event, so comparing the list checks both how often the event
        // came and what it carried.
        _handler = DomainEvents::RegisterDomainEventHandler<PlayerDieMovedtoScoreboardEvent>(
            std::function<void(const PlayerDieMovedtoScoreboardEvent&)>(
                [this](const PlayerDieMovedtoScoreboardEvent& e) { Arrivals.push_back(e.IsUnknownDie); }));
    }
    ~WhirlpoolTest() override
    {
        // The handler captures this fixture, so it must be gone before the fixture is.
        DomainEvents::UnregisterDomainEventHandler<PlayerDieMovedtoScoreboardEvent>(*_handler);
        // A static switch that the binding test changes; left set, it would carry over into later
        // tests.
        shell::ScreenManager::ForceLandscape = false;
        TandriApplication::ResetAfterShutdown();
    }
    // Dereferences the clone without a check, so it may be called only while a flight has one.
    uikit::RectTransform& CloneRect() { return *uikit::RectTransform::Of(*Flight->Clone()); }

    engine::GameObject* Element = nullptr;
    engine::GameObject* Target = nullptr;
    WhirlpoolToTarget* Flight = nullptr;
    std::vector<bool> Arrivals;
    std::shared_ptr<GenericHandler<PlayerDieMovedtoScoreboardEvent>> _handler;
};

TEST_F(WhirlpoolTest, DelayAndArcFollowTheSpin)
{
    struct Case {
        float spin, delay, arc;
    };
    // The three cases lie on straight lines: the delay falls from 0.42353 at no spin to 0 at 360
    // degrees, with half of it at 180, while the arc rises from -50 to 100 and passes 25 at 180.
    for (const Case c : {Case {180, 0.21176f, 25}, Case {360, 0, 100}, Case {0, 0.42353f, -50}}) {
        Flight->spinDegreesTotal = c.spin;
        EXPECT_NEAR(Flight->StartDelaySeconds(), c.delay, 1e-4) << c.spin;
        EXPECT_NEAR(Flight->ArcSize(), c.arc, 1e-4) << c.spin;
    }
}

TEST_F(WhirlpoolTest, TheCloneWaitsThenArcsIntoTheTargetFadingAndShrinking)
{
    const uikit::Vector3 start = uikit::RectTransform::Of(*Element)->Position(); // the target lies straight above
    // Setting the target starts the flight: the clone exists and the element's own image is hidden
    // before any time has passed.
    Flight->SetTarget(uikit::RectTransform::Of(*Target));
    ASSERT_NE(Flight->Clone(), nullptr);
    EXPECT_EQ(Flight->Clone()->Name(), "DieWhirlpool");
    EXPECT_FLOAT_EQ(CloneRect().SizeDelta().X, 20); // a square as wide as the element
    EXPECT_FLOAT_EQ(CloneRect().SizeDelta().Y, 20);
    EXPECT_FALSE(Element->GetComponent<uikit::Image>()->Enabled());
    // Just short of the 0.21176 s pause.
    AdvanceTime(0.2);
    EXPECT_NEAR(CloneRect().Position().Y, start.Y, 1e-3); // still on the element during the pause
    // 70.7 % of the flight: the sideways arc peaks at 25.
    AdvanceTime(0.0118 + 2 * 0.7071);
    // Start and target share the same X, so any sideways offset comes from the arc alone.
    EXPECT_NEAR(CloneRect().Position().X, start.X + 25, 0.5);
    float alpha = 1;
    uikit::Vector3 scale {1, 1, 1};
    // The clone disappears at arrival, so alpha and scale are read before each frame and the last
    // values read are those from just before the end. The 0.01 tolerances allow for that final
    // frame.
    while (Flight->Clone()) {
        alpha = Flight->Clone()->GetComponent<uikit::CanvasGroup>()->Alpha;
        scale = CloneRect().LocalScale();
        StepFrames(1);
    }
    EXPECT_NEAR(alpha, 0.5f, 0.01f);
    EXPECT_NEAR(scale.X, 0.25f, 0.01f);
    EXPECT_TRUE(Element->GetComponent<uikit::Image>()->Enabled());
    EXPECT_EQ(Arrivals, std::vector<bool> {true});
}

TEST_F(WhirlpoolTest, TheBindingTakesTheTargetFromItsDataAndTheLayout)
{
    auto& binding = Element->AddComponent<WhirpoolToTargetBinding>();
    auto* cellImage = &Target->AddComponent<uikit::Image>();
    auto* bare = &World().CreateGameObject("Bare");
    struct Case {
        engine::Value data;
        bool forced, tabletPortrait, landscape, ignore;
        bool flies;
    };
    // Reading the rows: a target needs a rectangle, whether given directly, through a component or
    // through its object. A landscape binding stays idle in portrait unless it ignores
    // orientation. The tablet flag has to agree with the forced-landscape switch, even for a
    // binding that ignores orientation.
    const Case cases[] = {
        {engine::Value(uikit::RectTransform::Of(*Target)), false, false, false, false, true},
        {engine::Value(cellImage), false, false, false, false, true},
        {engine::Value(Target), false, false, false, false, true},
        {engine::Value(bare), false, false, false, false, false}, // no rectangle
        {engine::Value("Cell"), false, false, false, false, false},
        {engine::Value(Target), false, false, true, false, false}, // the portrait layout
        {engine::Value(Target), false, false, true, true, true},
        {engine::Value(Target), true, false, false, true, false}, // forced landscape: tablet bindings only
        {engine::Value(Target), true, true, false, false, true},
        {engine::Value(Target), false, true, false, true, false},
    };
    for (const Case& c : cases) {
        shell::ScreenManager::ForceLandscape = c.forced;
        binding._isTabletPortrait = c.tabletPortrait;
        binding._isLandscape = c.landscape;
        binding._ignoreOrientation = c.ignore;
        // Clears the target of the previous row, so a non-null target afterwards can only come
        // from this Fire.
        Flight->SetTarget(nullptr);
        binding.Fire(c.data);
        // Prints the row's index on failure.
        EXPECT_EQ(Flight->Target() != nullptr, c.flies) << &c - cases;
        // Longer than pause and flight together (about 2.21 s), so one row's flight is over before
        // the next begins.
        AdvanceTime(2.5);
    }
    Element->SetActive(false);
    Flight->SetTarget(nullptr);
    binding.Fire(engine::Value(Target));
    EXPECT_EQ(Flight->Target(), nullptr);
}

TEST_F(WhirlpoolTest, DestroyingTheComponentStopsTheFlightAndRemovesTheClone)
{
    Flight->SetTarget(uikit::RectTransform::Of(*Target));
    // Past the pause, so the component is destroyed in mid-flight.
    AdvanceTime(0.5);
    // Taken before the destruction, because the component cannot be asked for its clone
    // afterwards; the handle reads as null once the object is gone.
    engine::Handle<engine::GameObject> clone(Flight->Clone());
    World().Destroy(Flight);
    // More than the 1.7 s or so that were left, so a flight still running would have reported its
    // arrival by now.
    AdvanceTime(3);
    EXPECT_FALSE(clone);
    EXPECT_TRUE(Arrivals.empty());
}

} // namespace
} // namespace ruvo::ui
