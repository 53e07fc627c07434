/*
 * Drives the active bindings, the resetter and the activator through small scenes and checks
 * object flags, journals, console warnings and segue calls. The fixture's panel carries the bound
 * Shown value: SetShown changes it with a notice, while writing _shown changes it silently. Many
 * tests write _shown first and step one frame so that the bindings start from a known value, then
 * change it and look at the result. Delays are tested by advancing the time, and segues through
 * the ordered list of presentation calls.
 */
#include "ui/framework/bindings/ActiveBindings.h"

#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/Activator.h"
#include "ui/framework/bindings/PresentationTestSupport.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;

// Journals the activation changes of its object.
class SwitchJournal final : public engine::Component {
public:
    // Null until the test assigns it; the checks below let the component be enabled before that
    // without recording anything.
    std::vector<std::string>* journal = nullptr;

protected:
    void OnEnable() override
    {
        if (journal)
            journal->push_back("on");
    }
    void OnDisable() override
    {
        if (journal)
            journal->push_back("off");
    }
};

// Runs for every fixture test against the shared registry, where framework classes already present
// are left alone. The panel model derives from ViewModel, so it has to come second.
void RegisterTypes()
{
    auto& registry = engine::TypeRegistry::Shared();
    FrameworkTypes::Register(registry);
    testing::RegisterPanelModel(registry);
}

class ActiveBindingsTest : public ruvo::testing::EngineFixture {
protected:
    ActiveBindingsTest()
    {
        // Reset before and after each test, so that no application state passes from one to the
        // next. The instance is then created before the panel, so the framework host exists when
        // view models start to register with it.
        TandriApplication::ResetAfterShutdown();
        RegisterTypes();
        TandriApplication::Instance();
        panel = &World().CreateGameObject("Panel").AddComponent<testing::PanelModel>();
    }
    ~ActiveBindingsTest() override { TandriApplication::ResetAfterShutdown(); }

    // An inactive child with a journal; the binding is set up by the caller, then the child activated.
    ActiveBinding& AddBinding(engine::GameObject*& target)
    {
        target = &World().CreateGameObject("Badge", &panel->GetGameObject());
        // Off before the journal is attached, so setting up leaves no entries and the journal
        // starts with the first real switch.
        target->SetActive(false);
        target->AddComponent<SwitchJournal>().journal = &journal;
        // The binding sits on the panel, not on the badge, so switching the badge does not disable
        // the binding that controls it.
        auto& binding = panel->GetGameObject().AddComponent<ActiveBinding>();
        binding.propertyName = "Shown";
        binding.SetTarget(target);
        return binding;
    }

    // Records segue requests in Calls in the order they are made. Tests put view models into
    // WithSegue and Transitioning to choose what the activator is told about them.
    ui::testing::ScopedPresentation presentation;
    testing::PanelModel* panel = nullptr;
    std::vector<std::string> journal;
};

// Emptiness decides for texts and lists, but numbers have no false value, which the two zero cases
// pin down.
TEST(ActiveBindingTruthiness, FollowsTheActiveBindingRule)
{
    struct Case {
        const char* name;
        Value value;
        bool expected;
    };
    const std::vector<Case> cases {
        {"none", Value(), false},
        {"false", Value(false), false},
        {"true", Value(true), true},
        {"empty text", Value(std::string()), false},
        {"text", Value(std::string("a")), true},
        {"empty list", Value(engine::Sequence {}), false},
        {"list of one", Value(engine::Sequence {Value(1)}), true},
        {"zero", Value(std::int32_t {0}), true},
        {"float zero", Value(0.0f), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTruthy(c.value), c.expected) << c.name;
}

TEST_F(ActiveBindingsTest, EachNewStateSwitchesOnceAndInverseReverses)
{
    engine::GameObject* target = nullptr;
    ActiveBinding& binding = AddBinding(target);
    StepFrames(1);
    EXPECT_FALSE(target->ActiveSelf()); // none: inactive
    // The first frame left a remembered false. The first true differs and switches on, the second
    // true and the 0 repeat it and are dropped, and the empty text switches off, which makes two
    // entries from four values.
    panel->SetShown(true);
    panel->SetShown(true);
    panel->SetShown(std::int32_t {0}); // a number is true, also 0
    panel->SetShown(std::string());
    EXPECT_EQ(journal, (std::vector<std::string> {"on", "off"}));

    // The flag is read at each conversion, so changing it after the start affects the next value.
    binding._inverse = true;
    panel->SetShown(std::string()); // the previous state was false; inverted it is true
    EXPECT_TRUE(target->ActiveSelf());
}

TEST_F(ActiveBindingsTest, ForceStateComparesWithTheOwnObjectsFlag)
{
    auto& own = World().CreateGameObject("Own", &panel->GetGameObject());
    own.AddComponent<SwitchJournal>().journal = &journal;
    // The object is already active when the journal is attached, so anything recorded during setup
    // is discarded.
    journal.clear();
    auto& binding = own.AddComponent<ActiveBinding>();
    binding.propertyName = "Shown";
    binding._forceState = true;
    panel->_shown = false;
    StepFrames(1); // false against an active object: deactivates
    EXPECT_FALSE(own.ActiveSelf());
    own.SetActive(true); // switched behind the binding's back
    panel->SetShown(true); // already active: nothing, although the previous value was false
    panel->SetShown(false);
    // The first off comes from the initial value, the on from the direct SetActive and the last
    // off from the final value. The true in between adds nothing.
    EXPECT_EQ(journal, (std::vector<std::string> {"off", "on", "off"}));
}

TEST_F(ActiveBindingsTest, ADelayedChangeIsDroppedWhenTheValueChangesBack)
{
    engine::GameObject* target = nullptr;
    ActiveBinding& binding = AddBinding(target);
    binding._activateDelaySeconds = 1;
    panel->_shown = false;
    StepFrames(1);
    panel->SetShown(true);
    EXPECT_TRUE(binding.HasPendingChange());
    AdvanceTime(0.5);
    panel->SetShown(false);
    EXPECT_FALSE(binding.HasPendingChange());
    // By now 2.5 seconds have passed since the true, well beyond the 1 second delay, so a change
    // still waiting would have left an entry.
    AdvanceTime(2);
    EXPECT_TRUE(journal.empty());

    panel->SetShown(true); // uninterrupted: on after the delay, also when the binding's object is switched off
    panel->GetGameObject().SetActive(false);
    // Half a second is short of the delay; the further 0.6 brings the wait to 1.1 seconds and past
    // it.
    AdvanceTime(0.5);
    EXPECT_FALSE(target->ActiveSelf());
    AdvanceTime(0.6);
    EXPECT_TRUE(target->ActiveSelf());
}

TEST_F(ActiveBindingsTest, WithForceStateADelayedChangeIsAlsoDroppedWhenTheFlagAlreadyMatches)
{
    auto& own = World().CreateGameObject("Own", &panel->GetGameObject());
    own.SetActive(false);
    auto& holder = World().CreateGameObject("Holder", &panel->GetGameObject());
    auto& binding = holder.AddComponent<ActiveBinding>();
    binding.propertyName = "Shown";
    binding._forceState = true;
    binding._activateDelaySeconds = 1;
    // Two objects are involved here: the holder's flag is what the new state is compared with,
    // while the other object is what gets switched.
    binding.SetTarget(&own);
    panel->_shown = false;
    StepFrames(1);
    // Switching the holder off makes the later false equal to its flag, so that value takes the
    // early return, which has to cancel the delay too. It also shows that the binding still
    // receives values while its object is inactive.
    holder.SetActive(false);
    // The holder's flag is false; a true starts the delay, a false (equal to the flag) must drop it.
    panel->SetShown(true);
    EXPECT_TRUE(binding.HasPendingChange());
    panel->SetShown(false);
    EXPECT_FALSE(binding.HasPendingChange());
    // Twice the delay, so a change that had survived the cancel would have activated the target.
    AdvanceTime(2);
    EXPECT_FALSE(own.ActiveSelf());
}

TEST_F(ActiveBindingsTest, WithSeguesAnInAndOutInOneFrameCancelsTheSegue)
{
    auto& card = World().CreateGameObject("Card", &panel->GetGameObject());
    card.AddComponent<ViewModel>();
    auto& binding = card.AddComponent<ActiveBinding>();
    binding.propertyName = "Shown";
    binding._useSegues = true;
    panel->_shown = false;
    StepFrames(1); // the first value comes before the segue view model is known: switched directly
    EXPECT_FALSE(card.ActiveSelf());
    EXPECT_TRUE(presentation->Calls.empty());
    // No frame is stepped between the two values, so the binding sees the same frame count for
    // both and cancels the segue in before asking for the way out.
    panel->SetShown(true);
    panel->SetShown(false);
    EXPECT_EQ(presentation->Calls, (std::vector<std::string> {"in Card", "cancel Card", "out Card"}));
    presentation->Calls.clear();
    panel->SetShown(true);
    // Stepping a frame moves the frame count on, which is what separates this case from the one
    // above.
    StepFrames(1);
    panel->SetShown(false); // another frame: no cancel
    EXPECT_EQ(presentation->Calls, (std::vector<std::string> {"in Card", "out Card"}));

    binding._onlySegueIn = true;
    presentation->Calls.clear();
    panel->SetShown(true);
    StepFrames(1);
    panel->SetShown(false);
    // The way out is a direct switch now, so no out call joins the list.
    EXPECT_EQ(presentation->Calls, (std::vector<std::string> {"in Card"}));
    EXPECT_FALSE(card.ActiveSelf());
}

TEST_F(ActiveBindingsTest, TheTargetsAnimatorFollowsTheStateWhenAsked)
{
    engine::GameObject* target = nullptr;
    ActiveBinding& binding = AddBinding(target);
    auto& animator = target->AddComponent<engine::Animator>();
    binding._resetAnimationOnActivate = true;
    panel->_shown = true;
    StepFrames(1); // the first value comes before the animator is known
    EXPECT_TRUE(target->ActiveSelf());
    // The animator has been found by now, so this change and the next one reach it after switching
    // the target.
    panel->SetShown(false);
    EXPECT_FALSE(animator.Enabled());
    panel->SetShown(true);
    EXPECT_TRUE(animator.Enabled());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning), 0u); // no controller: nothing to restart, no noise
}

TEST_F(ActiveBindingsTest, EffectBindingsSwitchEveryEffectAndDropADelayedChangeThatIsUndone)
{
    auto& label = World().CreateGameObject("Label", &panel->GetGameObject());
    // Kept inactive until the effects and settings are in place, so that the binding starts with
    // all of them.
    label.SetActive(false);
    auto& shadow = label.AddComponent<uikit::Shadow>();
    auto& outline = label.AddComponent<uikit::Outline>();
    auto& binding = label.AddComponent<ActiveBindingUIEffect>();
    binding.propertyName = "Shown";
    binding._activateDelaySeconds = 1;
    binding._useGraphicAlpha = false;
    panel->_shown = false;
    label.SetActive(true);
    // Only activation has a delay, so the initial false takes the effects off at once and writes
    // the graphic alpha flag along with them.
    StepFrames(1);
    EXPECT_FALSE(shadow.Enabled());
    EXPECT_FALSE(outline.Enabled());
    EXPECT_FALSE(shadow.UseGraphicAlpha);

    panel->SetShown(true);
    panel->SetShown(false); // changed back at once: stays off, and nothing comes on a second later
    // Half a second more than the delay, so an activation left waiting would have come due.
    AdvanceTime(1.5);
    EXPECT_FALSE(shadow.Enabled());
    panel->SetShown(true);
    AdvanceTime(1.1);
    EXPECT_TRUE(shadow.Enabled());
    EXPECT_TRUE(outline.Enabled());
    // Counts as false for this binding although the general truthiness rule would take it as true,
    // and acts at once because deactivation has no delay.
    panel->SetShown(std::string("yes")); // only the boolean true counts
    EXPECT_FALSE(outline.Enabled());
}

TEST_F(ActiveBindingsTest, TheActivatorFollowsRulesAndStatesAndWaitsForTransitions)
{
    auto& screen = World().CreateGameObject("Screen").AddComponent<ViewModel>();
    auto& managedObject = World().CreateGameObject("Managed", &screen.GetGameObject());
    auto& managed = managedObject.AddComponent<testing::PanelModel>();
    managed.managedActivation = true;
    managed.activateStates = {"Editing", "Sharing"};
    StepFrames(1);
    // The test adds no activator itself; the one found belongs to the framework host and has taken
    // up the managed view model on its own.
    auto* activator = World().FindObjectOfType<Activator>(true);
    ASSERT_NE(activator, nullptr);
    EXPECT_FALSE(managedObject.ActiveSelf()); // no state yet

    struct Step {
        const char* name;
        ViewModel* owner;
        const char* state;
        bool active;
        bool wanted;
        bool expected;
    };
    // The steps build on each other. Editing is off from the second one on, so the last three
    // depend on Sharing in the screen above: it is on in the third, still on but overruled by the
    // rule in the fourth, and off in the fifth.
    const std::vector<Step> steps {
        {"own state on", &managed, "Editing", true, true, true},
        {"own state off", &managed, "Editing", false, true, false},
        {"state above", &screen, "Sharing", true, true, true},
        {"rule says no", &screen, "Sharing", true, false, false},
        {"state above off", &screen, "Sharing", false, true, false},
    };
    for (const auto& step : steps) {
        // The rule is set before the state, because a change of the view model's own state is
        // acted on immediately and would otherwise use the previous step's rule.
        managed.wanted = step.wanted;
        step.owner->SetStateActive(step.state, step.active, false);
        // The activator listens to the managed view model's own notices only, so a change on the
        // screen above is picked up by the next pass.
        StepFrames(1);
        EXPECT_EQ(managedObject.ActiveSelf(), step.expected) << step.name;
    }
    // A state change of its own acts at once, before the next pass.
    managed.SetStateActive("Editing", true, false);
    EXPECT_TRUE(managedObject.ActiveSelf());

    // With a segue: left alone while transitioning, transitioned out in the first pass after.
    presentation->WithSegue.insert(&managed);
    presentation->Transitioning.insert(&managed);
    managed.wanted = false;
    // The object stays active while a transition runs, so both passes find the same difference and
    // return without a call. Once the transition has ended, the next pass finds it again and asks
    // for the way out.
    StepFrames(2);
    EXPECT_TRUE(presentation->Calls.empty());
    presentation->Transitioning.clear();
    StepFrames(1);
    EXPECT_EQ(presentation->Calls, (std::vector<std::string> {"out Managed"}));
}

TEST_F(ActiveBindingsTest, AFailingViewModelIsReportedOnceAndDropped)
{
    auto& broken = World().CreateGameObject("Broken").AddComponent<testing::PanelModel>();
    broken.managedActivation = true;
    broken.activateStates = {"Editing"};
    StepFrames(1);
    auto* activator = World().FindObjectOfType<Activator>(true);
    // From here on, updating this view model's activation throws an exception with the text no
    // data.
    broken.failing = true;
    // Three passes but a single warning: the first failure takes the view model off the list, so
    // the later passes do not reach it.
    StepFrames(3);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Exception activating view model: no data"), 1u);
    EXPECT_TRUE(activator->ViewModels().empty());
    // The view model still fails at this point. With the subscription in place, the change would
    // update the activation at once and the exception would come out of this call.
    EXPECT_NO_THROW(broken.SetStateActive("Editing", true, false)); // no longer subscribed

    // Registration updates the activation immediately and outside the pass's catch, so the failure
    // has to be switched off first.
    broken.failing = false;
    activator->RegisterViewModel(&broken);
    EXPECT_EQ(activator->ViewModels().size(), 1u);
    activator->RegisterViewModel(&broken); // once only
    EXPECT_EQ(activator->ViewModels().size(), 1u);
    // The list is built from view models still alive, so a destroyed one no longer appears in it.
    broken.DestroySceneObject();
    EXPECT_TRUE(activator->ViewModels().empty());
}

TEST_F(ActiveBindingsTest, StatesActiveBindingFollowsOnlyTheNearestViewModelsOwnStates)
{
    auto& cell = World().CreateGameObject("Cell", &panel->GetGameObject());
    // This is the badge's nearest view model; the panel above it is the one whose states must not
    // count.
    auto& cellModel = cell.AddComponent<ViewModel>();
    auto& badge = World().CreateGameObject("Badge", &cell);
    badge.AddComponent<StatesActiveBinding>().activeOnStates = {"Selected"};
    StepFrames(1);
    EXPECT_FALSE(badge.ActiveSelf());
    panel->SetStateActive("Selected", true, false); // above the nearest: does not count
    EXPECT_FALSE(badge.ActiveSelf());
    // The badge is inactive here and still hears the change. No frame is stepped, because the
    // switch happens inside the notice, before the state itself is stored.
    cellModel.SetStateActive("Selected", true, false);
    EXPECT_TRUE(badge.ActiveSelf());
    cellModel.SetStateActive("Selected", false, false);
    EXPECT_FALSE(badge.ActiveSelf());

    // An object with no view model above it warns once at its start and subscribes to nothing.
    auto& orphan = World().CreateGameObject("Orphan");
    orphan.AddComponent<StatesActiveBinding>();
    StepFrames(1);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "StatesActiveBinding can't find a parent ViewModel to bind to, so will do nothing"),
        1u);
}

TEST_F(ActiveBindingsTest, TopOfStackBindingFollowsTheNavigationStacksNewView)
{
    auto& other = World().CreateGameObject("Other").AddComponent<ViewModel>();
    auto& badge = World().CreateGameObject("Badge");
    badge.AddComponent<TopOfStackActiveBinding>().SetViewModel(panel);
    auto& unset = World().CreateGameObject("Unset");
    unset.AddComponent<TopOfStackActiveBinding>();
    StepFrames(1);

    // Raises the navigation event directly, so the test needs no real navigation stack.
    const auto changeTo = [](ViewModel* view) {
        RootViewChangedEvent event;
        event.NewView = view;
        DomainEvents::Raise(event);
    };
    changeTo(&other);
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_TRUE(unset.ActiveSelf()); // no view model: never switched
    changeTo(panel);
    EXPECT_TRUE(badge.ActiveSelf()); // still listening while inactive
    // An event without a new view names no view model, so the badge goes off.
    changeTo(nullptr);
    EXPECT_FALSE(badge.ActiveSelf());

    World().Destroy(&badge);
    // The step lets the destruction finish, and with it the withdrawal of the handler, before the
    // next event is raised.
    StepFrames(1);
    changeTo(panel); // the destroyed binding has withdrawn its handler (a stale one would touch freed memory)
}

TEST_F(ActiveBindingsTest, TheResetterMakesBindingsBelowReadAgainWithoutSwitchingUnchangedStates)
{
    auto& group = World().CreateGameObject("Group", &panel->GetGameObject());
    // Inactive during setup, so that activating it later enables the resetter with the binding and
    // its target already in place.
    group.SetActive(false);
    auto& badge = World().CreateGameObject("Badge", &group);
    badge.AddComponent<SwitchJournal>().journal = &journal;
    auto& binding = group.AddComponent<ActiveBinding>();
    binding.propertyName = "Shown";
    binding.SetTarget(&badge);
    // The binding sits on the resetter's own object, which its search covers as well as the
    // children.
    group.AddComponent<ActiveBindingsResetter>();
    panel->_shown = true;
    group.SetActive(true); // the resetter binds at once: the value is read
    StepFrames(1);
    // The badge's own flag was on all along, so it comes on with its group, and reading a true
    // value again adds no second entry.
    EXPECT_EQ(journal, (std::vector<std::string> {"on"}));
    EXPECT_EQ(binding.GetViewModel(), panel);
    // With no notice sent, the binding can learn of the false only by reading the value again,
    // which the resetter makes it do when the group is enabled.
    panel->_shown = false; // changed without a notice
    group.SetActive(false);
    group.SetActive(true);
    EXPECT_FALSE(badge.ActiveSelf());
}

} // namespace
} // namespace ruvo::ui
