/*
 * Runs the position tweens on a small test scene and checks where elements are after a given
 * number of frames. The expected values follow from a quarter-second frame in which the first step
 * is taken as soon as a tween starts. The first test joins a flight to target registration, a
 * landing event and a growing counter. The others take one tween or one rule at a time: curves,
 * reversal, randomness, copies, world space and runs without a duration.
 */
#include "ui/widgets/PositionTweens.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "platform/ui/Image.h"
#include "services/core/DomainEvents.h"
#include "services/core/IsolatedScope.h"
#include "ui/widgets/ScaleTweens.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/TransformExtensions.h"
#include "ui/widgets/TweenTargets.h"
#include "ui/widgets/WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;
using uikit::testing::RectSpec;

// A counter that adds up the quantities of the flights of its kind that land.
class CountingCounter final : public TweenTargetEventListener {
public:
    int Total = 0;
    int Heard = 0;

protected:
    void OnTargetReached(const TweenTargetReachedEvent& reached) override
    {
        ++Heard;
        // Type and context must both match, so a landing meant for another counter leaves the
        // total alone.
        if (reached.AnimationData.Type == Type && reached.AnimationData.Context == Context())
            Total += reached.AnimationData.Quantity;
    }
};

// Turns a tween into a routine that a sequence step can await. It ends when the tween completes or
// is destroyed, so a lost element cannot block the sequence.
engine::Routine RunTween(engine::Handle<TweenAnimatable> tween)
{
    if (auto* started = tween.Get())
        started->StartTween();
    // A named lambda: GCC 12 destroys a lambda written inside a co_await twice, and this one holds a handle.
    const auto over = [tween] { return !tween || tween->IsComplete(); };
    // A tween that completed within StartTween, such as one with a duration of 0, ends the routine
    // without a wait.
    if (!over())
        co_await engine::WaitUntil(over);
}

// The fixed seed makes the draws repeatable, though the test that uses it accepts either sign of
// the coin flip.
class RandomSource final : public IRandom {
public:
    RandomGenerator& Random() override { return Generator; }
    RandomGenerator Generator {7};
};

// The target registry is static. It is cleared before a test, so no earlier target can be found,
// and again afterwards, so that none of this test's targets stay behind.
class PositionTweenTest : public testing::WidgetSceneTest {
protected:
    PositionTweenTest() { TweenTargetsProvider::Clear(); }
    ~PositionTweenTest() override { TweenTargetsProvider::Clear(); }

    engine::GameObject& Element(engine::GameObject& parent, const std::string& name, RectSpec spec, uikit::Color color)
    {
        auto& object = AddRect(World(), parent, name, spec);
        object.AddComponent<uikit::Image>().SetColor(color);
        return object;
    }
    uikit::Vector3 WorldOf(engine::GameObject& object) { return uikit::Transform::Of(object)->Position(); }
};

// Follows one reward through the whole chain: the step starts the flight, the tween looks up the
// counter by context and type, and the landing sends an event that adds 25 to it. Counter, flight
// and dispatcher must carry the same context and type, or the lookup or the count would miss.
TEST_F(PositionTweenTest, ARewardFliesFromItsShelfToItsRegisteredCounterWhichHearsItLand)
{
    auto events = IsolatedScope::Open();
    // The header hangs at the top right corner and the shelf stands at the bottom left, so the
    // flight crosses the canvas along both axes.
    auto& header = Element(*Canvas, "Header", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {70, 34}}, {0.35f, 0.35f, 0.4f, 1});
    auto& counterObject = Element(header, "Counter", {}, {0.2f, 0.5f, 0.95f, 1});
    uikit::RectTransform::Of(counterObject)->SetSizeDelta({22, 22});
    // The counter is switched off while its context and type are filled in. It registers when
    // activated, and would otherwise do so with the default values.
    counterObject.SetActive(false);
    auto& counter = counterObject.AddComponent<CountingCounter>();
    counter._context = TweenTargetContext::Rewards;
    counter.Type = TweenTargetType::Diamond;
    auto& grow = counterObject.AddComponent<TweenScaleByDistance>();
    counterObject.SetActive(true); // registers

    auto& shelf = Element(*Canvas, "Shelf", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {80, 40}}, {0.2f, 0.45f, 0.25f, 1});
    auto& gem = Element(shelf, "Gem", {}, {1, 0.85f, 0.1f, 1});
    uikit::RectTransform::Of(gem)->SetSizeDelta({24, 24});
    auto& flight = gem.AddComponent<TweenPosition>();
    flight.UseTarget = true;
    flight.TweenTargetContext = TweenTargetContext::Rewards;
    flight.TweenTargetType = TweenTargetType::Diamond;
    flight._parentToUIRoot = true;
    flight.Duration = 1;
    // Rising late: an arc up to the header.
    flight.YPositionAnimationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    // The step awaits the tween through RunTween, so it ends only after the flight does. The
    // dispatcher on the same object reports the landing after that.
    auto& step = gem.AddComponent<SequenceableAsyncAction>();
    step.AsyncFunc = [&flight] { return RunTween(engine::Handle<TweenAnimatable>(&flight)); };
    auto& dispatcher = gem.AddComponent<TweenTargetEventDispatcher>();
    dispatcher.AnimationData = {TweenTargetContext::Rewards, TweenTargetType::Diamond, 25, "Diamonds", nullptr};
    std::vector<int> reached;
    DomainEvents::RegisterDomainEventHandler<TweenTargetReachedEvent>(
        [&](const TweenTargetReachedEvent& event) { reached.push_back(event.AnimationData.Quantity); });

    StepFrames(1);
    ExpectScreen("FlightStart");

    step.StartCoroutine(step.Animate());
    // The parent has already changed when StartCoroutine returns, because the routine runs up to
    // its first wait at once.
    EXPECT_EQ(gem.Parent(), Canvas); // under the root, where it was on screen
    // The counter grows as the gem closes in on it: the gem's way in the root's space.
    grow.InitialValue = {1, 1, 1};
    grow.FinalValue = {1.6f, 1.6f, 1};
    // Tracking starts after the gem has moved under the root, so its position and the counter's
    // RootPosition are measured in the same space.
    grow._objectTrackPosition = uikit::RectTransform::Of(gem);
    grow.Destination = counter.RootPosition();
    grow.StartTween();
    StepFrames(1);
    ExpectScreen("FlightMiddle");
    // The event belongs to the landing, so nothing may be heard while the gem is still on its way.
    EXPECT_TRUE(reached.empty());

    // Three more samples and the end; the step sees its tween complete a frame later, and its routine's end the next.
    StepFrames(6);
    ExpectScreen("FlightEnd");
    // Comparing the whole list also proves that the landing was reported once and not twice.
    EXPECT_EQ(reached, (std::vector<int> {25}));
    EXPECT_EQ(counter.Total, 25);
    // The gem now sits under the canvas and the counter under the header, so only their world
    // positions can be compared.
    const auto landed = WorldOf(gem), target = WorldOf(counterObject);
    EXPECT_NEAR(landed.X, target.X, 1e-3);
    EXPECT_NEAR(landed.Y, target.Y, 1e-3);
    EXPECT_TRUE(grow.IsComplete());
    events.Dispose();
}

// A lookup that finds nothing yields the point zero, and the run still completes. With the anchors
// at the centre, that point is the middle of the canvas.
TEST_F(PositionTweenTest, AFlightWithoutARegisteredTargetEndsAtTheZeroPoint)
{
    auto& gem = Element(*Canvas, "Gem", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 20}, {10, 10}}, {1, 1, 1, 1});
    auto& flight = gem.AddComponent<TweenPosition>();
    flight.UseTarget = true;
    flight.TweenTargetContext = TweenTargetContext::Maze;
    flight.Duration = 0.5f;
    StepFrames(1);
    flight.StartTween();
    StepFrames(3);
    EXPECT_TRUE(flight.IsComplete());
    EXPECT_EQ(uikit::RectTransform::Of(gem)->AnchoredPosition(), (uikit::Vector2 {0, 0}));
    // The anchors moved to the centre without moving the gem first: it started where it was on screen.
    EXPECT_EQ(uikit::RectTransform::Of(gem)->AnchorMin(), (uikit::Vector2 {0.5f, 0.5f}));
    // The gem started 20 units from the lower left corner. Measured from the canvas centre, which
    // lies at 100 and 75, the same place is -80 and -55.
    EXPECT_EQ(flight.StartPosition, (uikit::Vector2 {-80, -55}));
}

TEST_F(PositionTweenTest, CurvesOvershootClampReverseAndBend)
{
    auto& gem = Element(*Canvas, "Gem", {}, {1, 1, 1, 1});
    auto& rect = *uikit::RectTransform::Of(gem);
    auto& tween = gem.AddComponent<TweenPosition>();
    tween.Duration = 1;
    tween.Destination = {100, 0};
    // The middle key overshoots at 1.2 and is reached one frame after the start, at half of the 1
    // s duration.
    const engine::AnimationCurve peak({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    StepFrames(1);

    struct Case {
        const char* Name;
        bool Clamp;
        float Middle;
    };
    for (const Case& c : {Case {"overshoot", false, 120}, Case {"clamped", true, 100}}) {
        rect.SetAnchoredPosition({0, 0});
        // With the element put back at zero, the reset also takes zero as the start, so both cases
        // travel the same 100 units.
        tween.ResetTween();
        tween._shouldClampLerp = c.Clamp;
        tween.XPositionAnimationCurve = peak;
        tween.StartTween();
        StepFrames(1);
        EXPECT_NEAR(rect.AnchoredPosition().X, c.Middle, 1e-3) << c.Name;
        StepFrames(3);
        // Exact equality holds because the last write is the destination itself, not an
        // interpolated value.
        EXPECT_EQ(rect.AnchoredPosition().X, 100) << c.Name;
    }

    // A forward run starts where the element is, even with StartPosition set just before.
    rect.SetAnchoredPosition({10, 0});
    tween.ResetTween();
    // This value is bound to be lost: the forward run reads the start from the element again,
    // which stands at 10.
    tween.StartPosition = {-50, 0};
    tween._shouldClampLerp = false;
    tween.XPositionAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    tween.StartTween();
    // A quarter of the way from 10 to 100: 10 + 90 x 0.25 = 32.5.
    EXPECT_NEAR(rect.AnchoredPosition().X, 32.5f, 1e-3);
    StepFrames(5);
    tween.ReverseTween(); // from the destination back to where the forward run started
    // The reverse takes its first step at once as well: 100 - 90 x 0.25 = 77.5.
    EXPECT_NEAR(rect.AnchoredPosition().X, 77.5f, 1e-3);
    StepFrames(4);
    EXPECT_EQ(rect.AnchoredPosition().X, 10);
    EXPECT_TRUE(tween.IsComplete());

    // A reset stops a reverse move (the element stays where the reset found it); a start waits for one in flight
    // instead of moving beside it.
    tween.ReverseTween();
    // The reset also makes 77.5 the new StartPosition. The next reverse therefore covers only the
    // 22.5 units from 100 down to 77.5.
    tween.ResetTween();
    StepFrames(4);
    EXPECT_NEAR(rect.AnchoredPosition().X, 77.5f, 1e-3);
    tween.ReverseTween();
    tween.StartTween();
    EXPECT_FALSE(tween.IsRunning());
    StepFrames(2);
    // Three steps of a quarter have been taken, one at the call and two in the frames, which gives
    // 83.125. A forward move running beside it would have pulled this value away.
    EXPECT_NEAR(rect.AnchoredPosition().X, 100 - 22.5f * 0.75f, 1e-3); // the reverse alone
    StepFrames(3);
    EXPECT_NEAR(rect.AnchoredPosition().X, 77.5f, 1e-3);
}

TEST_F(PositionTweenTest, RandomnessBendsTheInnerKeysAgainOnEveryRun)
{
    RandomSource random;
    // The source lives on the stack, so the shared pointer gets a deleter that does nothing. For
    // the same reason it has to be unregistered before the test returns.
    CommonServiceFactory::Register<IRandom>(std::shared_ptr<IRandom>(&random, [](IRandom*) {}));
    auto& gem = Element(*Canvas, "Gem", {}, {1, 1, 1, 1});
    auto& tween = gem.AddComponent<TweenPosition>();
    // The curves are bent before the first step, so even a run that takes no time changes them,
    // and no frames are needed.
    tween.Duration = 0;
    tween._addRandomness = true;
    // Equal limits fix the size of the horizontal offset at 10 and leave only its sign to chance.
    // The vertical curve gets an offset of 0.
    tween._minXYRandomness = {10, 0};
    tween._maxXYRandomness = {10, 0};
    tween.XPositionAnimationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 1, 0, 0}});
    std::vector<float> middles;
    for (int run = 0; run < 2; ++run) {
        tween.ResetTween();
        tween.StartTween();
        // The keys are fetched after the run because bending replaces the whole curve.
        const auto& keys = tween.XPositionAnimationCurve.Keys();
        ASSERT_EQ(keys.size(), 3u);
        EXPECT_EQ(keys.front().Value, 0);
        EXPECT_EQ(keys.back().Value, 1);
        middles.push_back(keys[1].Value);
    }
    EXPECT_TRUE(middles[0] == 10.5f || middles[0] == -9.5f) << middles[0];
    // The second bend starts from the first result. A middle of 10.5 becomes 20.5 or 0.5, and one
    // of -9.5 becomes 0.5 or -19.5.
    EXPECT_TRUE(middles[1] == middles[0] + 10 || middles[1] == middles[0] - 10) << middles[1];
    CommonServiceFactory::Unregister<IRandom>();
}

// The gem is a direct child of the canvas, which is the root of the hierarchy, so the copies
// appear among the canvas's children and can be counted there by name.
TEST_F(PositionTweenTest, ImageCopiesLeaveOneAfterAnotherAndAreDestroyedOnArrival)
{
    auto& gem = Element(*Canvas, "Gem", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 20}, {16, 16}}, {1, 1, 1, 1});
    auto& copies = gem.AddComponent<TweenPositionImageCopy>();
    copies._numberOfCopy = 3;
    copies._delayBetweenCopy = 0.25f;
    copies.Duration = 1;
    copies.Destination = {50, 40};
    StepFrames(1);
    copies.ResetTween();
    EXPECT_EQ(copies.PreparedCopies(), 3u);
    // Counts inactive children too, so copies that are prepared but not yet launched are included.
    auto named = [&] {
        int count = 0;
        for (auto* child : Canvas->Children())
            count += child->Name() == "Gem_copy" ? 1 : 0;
        return count;
    };
    EXPECT_EQ(named(), 3);
    // Made again: the copies never launched go.
    copies.ResetTween();
    // The frame gives the destroyed copies time to leave the canvas. The count of three then
    // covers the new set alone.
    StepFrames(1);
    EXPECT_EQ(named(), 3);

    int finished = 0;
    copies.OnFinishCallback = [&] { ++finished; };
    copies.StartTween();
    std::vector<int> flying;
    // The copies leave at 0, 0.25 and 0.5 s and arrive at 1, 1.25 and 1.5 s, so the fourth, fifth
    // and sixth frames each lose one.
    for (int frame = 0; frame < 8; ++frame) {
        StepFrames(1);
        flying.push_back(named());
    }
    // Three leave 0.25 s apart, each flies 1 s and is destroyed on arrival; the run waits 3 x 0.25 + 1 s.
    EXPECT_EQ(flying, (std::vector<int> {3, 3, 3, 2, 1, 0, 0, 0}));
    // The run completes after 1.75 s, which is seven frames, so the eight stepped here are enough.
    // It reports once for the whole run, not once for each copy.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(uikit::RectTransform::Of(gem)->AnchoredPosition(), (uikit::Vector2 {20, 20})); // the gem stays

    // Prepares a fresh set that is never started, so only the tween's own destruction can remove
    // it.
    copies.ResetTween();
    World().Destroy(&gem);
    StepFrames(2);
    EXPECT_EQ(named(), 0); // prepared copies go with the tween
}

TEST_F(PositionTweenTest, WorldSpaceAndAnchoredMovesTreatAxesWithoutCurvesApart)
{
    auto& box = Element(*Canvas, "Box", {}, {1, 1, 1, 1});
    auto& rect = *uikit::RectTransform::Of(box);
    StepFrames(1);

    auto& world = box.AddComponent<TweenPositionInWorldSpace>();
    world.Duration = 1;
    const auto start = rect.Position();
    world.destination = {start.X + 40, start.Y + 20, start.Z + 5};
    // Only x gets a curve. Y and z have to hold their start until the end and then jump by 20 and
    // 5.
    world._xPositionAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    world.StartTween();
    StepFrames(1);
    EXPECT_NEAR(rect.Position().X, start.X + 20, 1e-3);
    EXPECT_NEAR(rect.Position().Y, start.Y, 1e-3); // no curve: not animated
    EXPECT_NEAR(rect.Position().Z, start.Z, 1e-3);
    world.Interrupt(); // does nothing: the move runs to its end
    StepFrames(3);
    EXPECT_NEAR(rect.Position().Y, start.Y + 20, 1e-3);
    EXPECT_NEAR(rect.Position().Z, start.Z + 5, 1e-3);
    EXPECT_TRUE(world.IsComplete());

    // The position is set before the component is added because the tween remembers where the
    // element is when it is created. The last check of this test reads that value back.
    rect.SetAnchoredPosition({0, 0});
    auto& anchored = box.AddComponent<TweenRectTransformAnchoredPosition>();
    anchored.Duration = 1;
    anchored._animateX = true;
    anchored.DestinationValue = {80, 30};
    anchored.StartTween();
    // Each step closes the curve's share of what is left: 80 x 0.25, then half of the remaining 60.
    EXPECT_NEAR(rect.AnchoredPosition().X, 20, 1e-3);
    StepFrames(1);
    EXPECT_NEAR(rect.AnchoredPosition().X, 50, 1e-3);
    // Y is not animated, so it stays at 0 here and reaches 30 only with the final write.
    EXPECT_EQ(rect.AnchoredPosition().Y, 0);
    StepFrames(3);
    EXPECT_EQ(rect.AnchoredPosition(), (uikit::Vector2 {80, 30}));
    anchored.ResetTween();
    EXPECT_EQ(rect.AnchoredPosition(), (uikit::Vector2 {0, 0})); // where it was when the tween was made
}

TEST_F(PositionTweenTest, AWorldPositionTweenKeepsTheRootsDepthAndARunWithoutCurvesCompletesWithAWarning)
{
    auto& panel = Element(*Canvas, "Panel", {}, {1, 1, 1, 1});
    // Puts the panel at another depth than the canvas, so the test can tell whether the box takes
    // its z from its parent or from the root.
    uikit::Transform::Of(panel)->SetLocalPosition({0, 0, -3});
    auto& box = Element(panel, "Box", {}, {1, 1, 1, 1});
    auto& tween = box.AddComponent<TweenWorldPosition>();
    tween.Duration = 0.5f;
    tween._centreAnchorPoints = false;
    tween.Destination = {30, 10};
    StepFrames(1);
    tween.StartTween();
    // The check comes before the frame step, so it also covers the position written by StartTween
    // itself.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_NEAR(uikit::Transform::Of(box)->Position().Z, 0, 1e-4); // the canvas's, not the panel's -3
        StepFrames(1);
    }
    EXPECT_NEAR(uikit::Transform::Of(box)->Position().X, 30, 1e-3);

    auto& bare = box.AddComponent<TweenPosition>();
    // One empty curve is enough to stop the run, even though the vertical curve keeps its default.
    bare.XPositionAnimationCurve = engine::AnimationCurve();
    bare.StartTween();
    // No frame has passed: the refused run completes within StartTween, so a caller waiting for it
    // is not held up.
    EXPECT_TRUE(bare.IsComplete());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "without its two curves"), 1u);
}

// The data names only a destination, so its duration keeps the default of 0. No frames are
// stepped, which proves that the element arrives and the tween completes before StartTween
// returns.
TEST_F(PositionTweenTest, ADescriptionWithADestinationOnlyJumpsThereAtOnce)
{
    const TweenPositionData data {{12, 34}};
    EXPECT_EQ(data.Duration, 0);
    auto& box = Element(*Canvas, "Box", {}, {1, 1, 1, 1});
    auto& tween = box.AddComponent<TweenPosition>();
    tween.Destination = data.Destination;
    tween.Duration = data.Duration;
    tween.StartTween();
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(uikit::RectTransform::Of(box)->AnchoredPosition(), (uikit::Vector2 {12, 34}));
}

} // namespace
} // namespace ruvo::ui
