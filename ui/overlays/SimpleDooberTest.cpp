/*
 * Exercises flying doobers end to end against a real test canvas, from the registry of targets
 * through a whole flight to the trigger binding. The fixture builds a registry, a canvas and a
 * source image at (-100, -100), and its two event handlers record what a flight announces: ended
 * flights in Finished, input blocking in Busy. A test adds a target, steps a frame so that it
 * registers, starts a flight, moves time on and compares those records with the state of the copy
 * and the source.
 */
#include "ui/overlays/SimpleDoober.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/overlays/OverlaysTestSupport.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/widgets/RenderHelpers.h"

#include <gtest/gtest.h>

#include <set>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;
using Severity = engine::ConsoleSeverity;

// Shared scene and event log of the tests. The handlers capture the fixture itself, so their
// registrations must not outlast it.
class SimpleDooberTest : public testing::OverlayFixture {
protected:
    SimpleDooberTest()
    {
        Manager = &World().CreateGameObject("Singletons").AddComponent<SimpleDooberManager>();
        Canvas = &uikit::testing::AddCanvas(World());
        auto& source
            = AddRect(World(), *Canvas, "Coin", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -100}, {40, 40}});
        SourceImage = &source.AddComponent<uikit::Image>();
        SourceImage->SetColor({1, 0.8f, 0.1f, 1});
        Doober = &source.AddComponent<SimpleDoober>();
        // Replaces the default ease with a straight line, so the share of the path covered equals
        // the share of the one-second duration that has passed: half the time is half the way.
        Doober->_positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        Doober->_dooberTargetId = "Counter";
        FinishedHandler = DomainEvents::RegisterDomainEventHandler<SimpleDooberAnimationFinishedEvent>(
            std::function<void(const SimpleDooberAnimationFinishedEvent&)>(
                [this](const SimpleDooberAnimationFinishedEvent& event) {
                    Finished.push_back(event.DooberTargetId);
                    // Sampled inside the handler because the order matters: the copy must already
                    // be hidden when listeners hear of the landing. The null check on Doober
                    // covers the test that destroys the source.
                    CopyShownAtFinish = Doober && Doober->FlyingCopy() && Doober->FlyingCopy()->ActiveSelf();
                }));
        BusyHandler = DomainEvents::RegisterDomainEventHandler<IndeterminateOperationChangedEvent>(
            std::function<void(const IndeterminateOperationChangedEvent&)>(
                [this](const IndeterminateOperationChangedEvent& event) {
                    // Copies the values at the time of the event; a kept pointer to the operation
                    // could show a later status instead of the one announced.
                    Busy.push_back({event.Operation->CurrentStatus, event.Operation->HideVisuals});
                }));
        StepFrames(1);
    }
    ~SimpleDooberTest() override
    {
        // Both handlers go here, before the members they write to are destroyed, so events raised
        // while the base fixture tears down can't reach dead vectors.
        DomainEvents::UnregisterDomainEventHandler<SimpleDooberAnimationFinishedEvent>(*FinishedHandler);
        DomainEvents::UnregisterDomainEventHandler<IndeterminateOperationChangedEvent>(*BusyHandler);
        CommonServiceFactory::Unregister<SimpleDooberManager>();
    }

    // Adds a target whose position is measured from the canvas centre. Setting the id after adding
    // the component is early enough, since registration waits for the target's start; callers step
    // a frame before they rely on it.
    uikit::RectTransform& AddTarget(const std::string& id, engine::Vector2 position)
    {
        auto& object
            = AddRect(World(), *Canvas, "Target", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {60, 60}});
        object.AddComponent<uikit::Image>();
        object.AddComponent<SimpleDooberTarget>().id = id;
        return *uikit::RectTransform::Of(object);
    }
    // Works in world space, so the copy, the source and the target can be compared whatever their
    // parents and pivots are.
    static engine::Vector2 Centre(const uikit::RectTransform& rect)
    {
        const auto world = RectTransformExtensions::GetWorldRect(rect);
        return {world.X + world.Width / 2, world.Y + world.Height / 2};
    }
    engine::Vector2 CopyCentre() const { return Centre(*uikit::RectTransform::Of(*Doober->FlyingCopy())); }

    struct BusyState {
        IndeterminateOperation::Status Status;
        bool HideVisuals;
    };

    SimpleDooberManager* Manager = nullptr;
    engine::GameObject* Canvas = nullptr;
    uikit::Image* SourceImage = nullptr;
    SimpleDoober* Doober = nullptr;
    std::vector<std::string> Finished;
    // Starts as true, so a false value proves that the handler ran and found the copy hidden.
    bool CopyShownAtFinish = true;
    std::vector<BusyState> Busy;
    std::shared_ptr<GenericHandler<SimpleDooberAnimationFinishedEvent>> FinishedHandler;
    std::shared_ptr<GenericHandler<IndeterminateOperationChangedEvent>> BusyHandler;
};

TEST_F(SimpleDooberTest, TheRegistryKeepsOneLiveTargetPerIdAndLogsMisuse)
{
    auto& first = *uikit::RectTransform::Of(AddRect(World(), *Canvas, "First", {}));
    auto& second = *uikit::RectTransform::Of(AddRect(World(), *Canvas, "Second", {}));

    Manager->RegisterDooberTarget("Bar", nullptr);
    EXPECT_EQ(Console().Count(Severity::Error, "Tried to register null doober target with id Bar"), 1U);
    EXPECT_FALSE(Manager->DooberTargetExists("Bar"));

    Manager->RegisterDooberTarget("Bar", &first);
    Manager->RegisterDooberTarget("Bar", &second);
    EXPECT_EQ(Console().Count(Severity::Error, "Doober target with id Bar is already registered"), 1U);
    EXPECT_EQ(Manager->GetDooberTarget("Bar"), &second) << "the new target is used";

    // A replaced target may be destroyed later than its successor registers; its late
    // unregistering must not remove the newer entry.
    Manager->UnregisterDooberTarget("Bar", &first);
    EXPECT_EQ(Manager->GetDooberTarget("Bar"), &second) << "another target leaves the entry in place";
    Manager->UnregisterDooberTarget("Bar", &second);
    EXPECT_FALSE(Manager->DooberTargetExists("Bar"));
    EXPECT_EQ(Manager->GetDooberTarget("Bar"), nullptr);
    // A count of one also shows that asking whether the target exists, just before, logged
    // nothing.
    EXPECT_EQ(Console().Count(Severity::Error, "Tried to get doober target with id Bar but it was not found."), 1U);
}

TEST_F(SimpleDooberTest, TargetsRegisterFromTheirStartUntilTheyAreDestroyedAndMakeSecureIds)
{
    auto& target = AddTarget("LeagueProgressBarAvatar", {100, 100});
    EXPECT_FALSE(Manager->DooberTargetExists("LeagueProgressBarAvatar")) << "not before it starts";
    StepFrames(1);
    EXPECT_EQ(Manager->GetDooberTarget("LeagueProgressBarAvatar"), &target);
    World().Destroy(&target.GetGameObject());
    StepFrames(1);
    EXPECT_FALSE(Manager->DooberTargetExists("LeagueProgressBarAvatar"));

    AddRect(World(), *Canvas, "Nameless", {}).AddComponent<SimpleDooberTarget>();
    StepFrames(1);
    EXPECT_EQ(Console().Count(Severity::Error, "Simple doober target has no id set"), 1U);

    std::set<std::string> ids;
    for (int i = 0; i < 4; ++i) {
        auto& generated = AddRect(World(), *Canvas, "Ingredient", {}).AddComponent<SimpleDooberTarget>();
        // The id must be made before the frame step below, because the target registers under
        // whatever id it has when it starts.
        generated.GenerateId();
        EXPECT_EQ(generated.Id().size(), 36U);
        // The text form is 8-4-4-4-12 digits with hyphens, 36 characters in all. Index 14 comes
        // after 8 + 1 + 4 + 1 characters, so it is the first digit of the third group, which holds
        // the version.
        EXPECT_EQ(generated.Id()[14], '4') << "a random (version 4) GUID";
        ids.insert(generated.Id());
    }
    EXPECT_EQ(ids.size(), 4U);
    StepFrames(1);
    for (const auto& id : ids)
        EXPECT_TRUE(Manager->DooberTargetExists(id));
}

TEST_F(SimpleDooberTest, AFlightCarriesACopyToTheTargetBlocksInputWithoutASpinnerAndEndsOnce)
{
    auto& target = AddTarget("Counter", {100, 100});
    StepFrames(1);
    const engine::Vector2 start = Centre(*uikit::RectTransform::Of(Doober->GetGameObject()));
    const engine::Vector2 end = Centre(target);

    Doober->PlayAnimation();
    EXPECT_TRUE(Doober->Animating()) << "marked before PlayAnimation returns";
    // A second call during a flight must be ignored; the single Busy entry checked below would be
    // two if it started another.
    Doober->PlayAnimation();
    ASSERT_NE(Doober->FlyingCopy(), nullptr);
    EXPECT_EQ(Doober->FlyingCopy()->Name(), "SimpleDoober_Coin_Counter");
    ASSERT_EQ(Busy.size(), 1U) << "one flight, one input block";
    EXPECT_EQ(Busy[0].Status, IndeterminateOperation::Status::Underway);
    EXPECT_TRUE(Busy[0].HideVisuals);
    EXPECT_FALSE(SourceImage->Enabled()) << "the source hides while its copy flies";
    // The target's image stays visible because hiding it is a separate setting that is off by
    // default, while hiding the source is on.
    EXPECT_EQ(target.GetGameObject().GetComponent<uikit::Image>()->Enabled(), true);

    AdvanceTime(0.5);
    const engine::Vector2 middle = CopyCentre();
    // The margins of 50 leave a wide band around the midpoint, so the check doesn't depend on the
    // exact frame the time step ends on.
    EXPECT_GT(middle.X, start.X + 50);
    EXPECT_LT(middle.X, end.X - 50);
    EXPECT_TRUE(Finished.empty());

    // Brings the total to 1.1 seconds, just past the one-second duration, so the landing has
    // happened.
    AdvanceTime(0.6);
    EXPECT_EQ(Finished, std::vector<std::string> {"Counter"});
    EXPECT_FALSE(CopyShownAtFinish) << "the copy is hidden before the event";
    EXPECT_FALSE(Doober->Animating());
    EXPECT_TRUE(SourceImage->Enabled());
    ASSERT_EQ(Busy.size(), 2U);
    EXPECT_EQ(Busy[1].Status, IndeterminateOperation::Status::Complete);
    EXPECT_EQ(Doober->FlyingCopy()->Parent(), &Doober->GetGameObject()) << "kept under its source for the next flight";

    // The copy persists: a second flight reuses it.
    auto* copy = Doober->FlyingCopy();
    Doober->PlayAnimation();
    EXPECT_EQ(Doober->FlyingCopy(), copy);
    AdvanceTime(1.2);
    EXPECT_EQ(Finished.size(), 2U);
}

TEST_F(SimpleDooberTest, AFlightWaitsForItsTargetOnlyWhenToldTo)
{
    // With no target the flight must end before it has any visible effect: no copy, no input block
    // and no finished event, just the logged error.
    Doober->PlayAnimation();
    EXPECT_FALSE(Doober->Animating()) << "no target and no waiting: the flight ends at once";
    EXPECT_EQ(Console().Count(Severity::Error, "Tried to get doober target with id Counter but it was not found."), 1U);
    EXPECT_TRUE(Finished.empty());
    EXPECT_TRUE(Busy.empty());
    EXPECT_EQ(Doober->FlyingCopy(), nullptr) << "nothing was shown";

    Doober->_waitForTargetToExist = true;
    Doober->PlayAnimation();
    StepFrames(5);
    // Waiting doesn't count as animating; the flag goes up when the target is found and the flight
    // really begins.
    EXPECT_FALSE(Doober->Animating());
    AddTarget("Counter", {100, 100});
    // Leaves time for the new target to start and register, and for the waiting flight to notice
    // it.
    StepFrames(2);
    EXPECT_TRUE(Doober->Animating());
    AdvanceTime(1.1);
    EXPECT_EQ(Finished, std::vector<std::string> {"Counter"});
}

TEST_F(SimpleDooberTest, AFlightFollowsAMovingTargetAndEndsAtOnceWhenTheTargetGoes)
{
    auto& target = AddTarget("Counter", {100, 100});
    StepFrames(1);
    Doober->PlayAnimation();
    AdvanceTime(0.5);
    target.SetAnchoredPosition({100, -150});
    // Now at about 0.95 of the flight. From a start at height -100 towards the new -150, the copy
    // should be near -100 + 0.95 * -50 = -147.5, well within the margin of 30. Heading for the old
    // height of 100 it would be near 90 and fail.
    AdvanceTime(0.45);
    const engine::Vector2 nearEnd = CopyCentre();
    EXPECT_LT(nearEnd.Y, Centre(target).Y + 30) << "it heads for where the target is now";

    // The flight still has a little time left, so its end comes from the loss of the target.
    // Listeners are still told, unlike when the source is destroyed.
    World().Destroy(&target.GetGameObject());
    StepFrames(1);
    EXPECT_EQ(Finished, std::vector<std::string> {"Counter"});
    EXPECT_FALSE(Doober->Animating());
    ASSERT_EQ(Busy.size(), 2U);
    EXPECT_EQ(Busy[1].Status, IndeterminateOperation::Status::Complete) << "input is released";
}

TEST_F(SimpleDooberTest, TheCurvedPathBendsByTheOffsetAndTheEndsStayPut)
{
    Doober->_useBezier = true;
    Doober->_bezierOffset = {0, 100};
    const engine::Vector2 start {0, 0}, end {200, 0};
    const engine::Vector2 middle = Doober->PathPoint(0.5f, start, end);
    EXPECT_FLOAT_EQ(middle.X, 100);
    // In a quadratic curve the control point has weight 2 * 0.5 * 0.5 = 0.5 at the middle, so an
    // offset of 100 lifts the path by 50.
    EXPECT_FLOAT_EQ(middle.Y, 50) << "50 units above the straight line's midpoint";
    EXPECT_FLOAT_EQ(Doober->PathPoint(0, start, end).Y, 0);
    EXPECT_FLOAT_EQ(Doober->PathPoint(1, start, end).X, 200);
    Doober->_useBezier = false;
    EXPECT_FLOAT_EQ(Doober->PathPoint(0.5f, start, end).Y, 0);
}

TEST_F(SimpleDooberTest, DestroyingTheSourceMidFlightReleasesInputAndTheCopy)
{
    AddTarget("Counter", {100, 100});
    StepFrames(1);
    Doober->PlayAnimation();
    AdvanceTime(0.3);
    // Taken before the source goes, since the copy can't be reached through the doober afterwards;
    // the handle reads as null once the copy is destroyed.
    engine::Handle<engine::GameObject> copy(Doober->FlyingCopy());
    World().Destroy(&Doober->GetGameObject());
    // The finished handler reads this pointer, so it must not be left dangling.
    Doober = nullptr;
    StepFrames(2);
    EXPECT_EQ(copy.Get(), nullptr);
    ASSERT_EQ(Busy.size(), 2U);
    EXPECT_EQ(Busy[1].Status, IndeterminateOperation::Status::Complete);
    // Runs past the 0.7 seconds that were left, when a flight still running would have landed.
    AdvanceTime(1);
    EXPECT_TRUE(Finished.empty()) << "the stopped flight raises nothing later";
}

TEST_F(SimpleDooberTest, TheTriggerBindingFliesToTheConfiguredTarget)
{
    AddTarget("Counter", {100, 100});
    auto& binding = Doober->GetGameObject().AddComponent<SimpleDooberTriggerBinding>();
    binding.bindingTag = "Fly";
    StepFrames(1);
    // Fires the binding directly, without a view model. No id is passed on, so the flight uses the
    // doober's configured target.
    binding.Fire(engine::Value());
    EXPECT_TRUE(Doober->Animating());
    AdvanceTime(1.1);
    EXPECT_EQ(Finished, std::vector<std::string> {"Counter"});
}

} // namespace
} // namespace ruvo::ui
