/*
 * Exercises view models on a small tree of live objects, where what one model raises can be
 * watched on the models above and below it. Test doubles write what reaches them into string
 * lists, and the tests compare those lists exactly, so order and repetition count as much as
 * content. The same tree serves property callbacks, triggers, messages, states, parent value
 * lookups and event bus handlers. Calls by name depend on the models being registered with the
 * shared type registry, which the fixture does before it creates an object.
 */
#include "ui/framework/viewmodel/ViewModel.h"

#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;

// A view model with members reachable by name: its properties and methods are looked up through
// the registry, and Heard records which object answered a message.
class ScoreModel : public ViewModel {
public:
    std::int32_t Score() const { return _score; }
    bool Flag() const { return true; }
    void Greet(std::string who) { Heard.push_back(Name() + " greets " + who); }
    void Ping() { Heard.push_back(Name() + " ping"); }
    // Stands for a getter that fails during a parent lookup; the lookup test expects the fallback
    // value and one logged error instead of this exception.
    std::int32_t Broken() const { throw std::runtime_error("no score yet"); }
    std::vector<std::string> Heard;
    std::int32_t _score = 7;
    engine::Handle<engine::GameObject> _frame;
    engine::Handle<engine::GameObject> _scratch;
};
class PlainModel final : public ViewModel { };

class RecordingTrigger final : public TriggerBinding {
public:
    std::vector<std::string>* Journal = nullptr;
    void ResetTrigger() override { Journal->push_back(Name() + " reset"); }

protected:
    void OnTriggerRaised(const Value& data) override
    {
        // The tag is followed by the payload only if there is one: on Cell, "Pop" without data
        // gives "Cell Pop", and with "x" it gives "Cell Pop:x". A payload has to be a string here.
        Journal->push_back(Name() + " " + bindingTag + (data.IsNone() ? "" : ":" + data.Get<std::string>()));
    }
};

class RecordingListener final : public IViewModelListener {
public:
    std::vector<std::string> Heard;
    void OnRaiseMessageToChildViewModels(const std::string& method, const Value&) override
    {
        Heard.push_back("message " + method);
    }
    void OnRaiseTrigger(const std::string& tag, const Value&) override { Heard.push_back("trigger " + tag); }
    void OnRaisePropertyChanged(std::optional<std::string_view> name, const Value&) override
    {
        // An announcement without a name concerns the whole model and is written as "<all>", which
        // keeps it apart from a named property.
        Heard.push_back("property " + (name ? std::string(*name) : std::string("<all>")));
    }
};

// The registry is shared by the whole process while the fixture runs this for each test, so types
// already present are not defined again. The base is checked separately and comes first, because
// both test models are defined on top of it.
void RegisterTestModels()
{
    auto& registry = engine::TypeRegistry::Shared();
    if (!registry.Find(typeid(ViewModel)))
        ViewModel::Register(registry);
    // ScoreModel stands for both test models: they are defined together, so finding it means
    // PlainModel is there too.
    if (registry.Find(typeid(ScoreModel)))
        return;
    // _frame and _scratch are both settings, but _scratch also carries the NeverStored mark; the
    // theming test relies on that difference.
    registry.Define<ScoreModel, ViewModel>("ScoreModel")
        .Property("Score", &ScoreModel::Score)
        .Property("Flag", &ScoreModel::Flag)
        .Property("Broken", &ScoreModel::Broken)
        .Method("Greet", &ScoreModel::Greet)
        .Method("Ping", &ScoreModel::Ping)
        .Setting("_frame", &ScoreModel::_frame)
        .Setting("_scratch", &ScoreModel::_scratch)
        .MarkMember("_scratch", Value::Boxed(NeverStored {}));
    registry.Define<PlainModel, ViewModel>("PlainModel");
}

// Builds Screen > Cell > Leaf, with a ScoreModel on the upper two and a PlainModel on the leaf.
// Cell is therefore the nearest model with a score for the leaf, and Screen the next one up.
class ViewModelTest : public testing::EngineFixture {
protected:
    ViewModelTest()
    {
        RegisterTestModels();
        auto& root = World().CreateGameObject("Screen");
        screen = &root.AddComponent<ScoreModel>();
        auto& cellObject = World().CreateGameObject("Cell", &root);
        cell = &cellObject.AddComponent<ScoreModel>();
        auto& leaf = World().CreateGameObject("Leaf", &cellObject);
        plain = &leaf.AddComponent<PlainModel>();
    }

    std::vector<std::string> journal;
    // Makes a callback that notes its label, whether the value came with the announcement, and the
    // value itself. Values must be none or a 32-bit integer, as the text is built from that type.
    PropertyChangedListener Recorder(const std::string& label)
    {
        return MakePropertyChangedListener([this, label](bool provided, const Value& value) {
            journal.push_back(label + (provided ? " provided " : " read ")
                + (value.IsNone() ? std::string("none") : std::to_string(value.Get<std::int32_t>())));
        });
    }

    ScoreModel* screen = nullptr;
    ScoreModel* cell = nullptr;
    PlainModel* plain = nullptr;
};

TEST_F(ViewModelTest, PropertyChangesReachTheCallbacksOfTheirNameInOrderAfterTheListeners)
{
    RecordingListener listener;
    screen->AddListener(listener);
    screen->AddListener(listener); // a set: once
    auto a = Recorder("A");
    auto b = Recorder("B");
    screen->AddOnPropertyChangedListener(a, "Score");
    screen->AddOnPropertyChangedListener(b, "Title");
    screen->AddOnPropertyChangedListener(a, "Title");
    screen->AddOnPropertyChangedListener(a, "Title"); // twice: runs twice

    // One way of raising a change, with the lines expected from the callbacks and from the
    // listener kept apart.
    struct Case {
        const char* What;
        std::function<void()> Raise;
        std::vector<std::string> Callbacks;
        std::vector<std::string> Listener;
    };
    // At this point "Score" holds A, and "Title" holds B, A, A. Raising without a name walks the
    // names in that order, hence A, B, A, A; the value 4 is still passed along but flagged as not
    // provided. Leaving out "Score" leaves the three Title callbacks, leaving out "Title" leaves
    // the single one of Score, and both pass no value.
    const std::vector<Case> cases {
        {"one name", [&] { screen->RaisePropertyChanged("Score", 3); }, {"A provided 3"}, {"property Score"}},
        {"a name without callbacks", [&] { screen->RaisePropertyChanged("Other", 3); }, {}, {"property Other"}},
        {"no name: every name in registration order, nothing provided",
            [&] { screen->RaisePropertyChanged(std::nullopt, 4); }, {"A read 4", "B read 4", "A read 4", "A read 4"},
            {"property <all>"}},
        {"all but one, listeners untold", [&] { screen->RaiseAllPropertiesChangedExcept("Score"); },
            {"B read none", "A read none", "A read none"}, {}},
        {"all but a set", [&] { screen->RaiseAllPropertiesChangedExcept(std::unordered_set<std::string> {"Title"}); },
            {"A read none"}, {}},
        {"IsOccluded is announced even when unchanged", [&] { screen->SetIsOccluded(false); }, {},
            {"property IsOccluded"}},
    };
    for (const auto& c : cases) {
        // The subscriptions are kept from case to case; only the records are emptied, so each case
        // shows just its own calls.
        journal.clear();
        listener.Heard.clear();
        c.Raise();
        EXPECT_EQ(journal, c.Callbacks) << c.What;
        EXPECT_EQ(listener.Heard, c.Listener) << c.What;
    }

    // Title goes from B, A, A to B, A: one removal takes away one registration, even if the same
    // callback was added twice.
    screen->RemoveOnPropertyChangedListener(a, "Title"); // the first equal one
    EXPECT_EQ(screen->PropertyListenerCount("Title"), 2u);
    screen->RemoveOnPropertyChangedListener(b, "Title");
    screen->RemoveOnPropertyChangedListener(a, "Title");
    EXPECT_EQ(screen->RegisteredPropertyNames(), (std::vector<std::string> {"Score", "Title"})); // names stay
    // Removing from a name that was never registered changes nothing and leaves one console
    // warning.
    screen->RemoveOnPropertyChangedListener(a, "Never");
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "A property listener for the property: Never, attempted to unregister without first registering."),
        1u);
}

TEST_F(ViewModelTest, AFailingOrReentrantCallbackEndsTheAnnouncementAndReachesTheCaller)
{
    auto failing = MakePropertyChangedListener([](bool, const Value&) { throw std::runtime_error("bad value"); });
    auto after = Recorder("after");
    // Registered ahead of the recorder, so the empty journal proves that the exception stopped the
    // run before the second callback.
    screen->AddOnPropertyChangedListener(failing, "Score");
    screen->AddOnPropertyChangedListener(after, "Score");
    EXPECT_THROW(screen->RaisePropertyChanged("Score", 1), std::runtime_error);
    EXPECT_TRUE(journal.empty());

    // The variable is declared before it is assigned so that the callback can capture it by
    // reference and remove itself while it is being run. The announcement must end in a
    // ViewModelError rather than go on over a list that changed under it.
    PropertyChangedListener self;
    self = MakePropertyChangedListener(
        [&](bool, const Value&) { cell->RemoveOnPropertyChangedListener(self, "Score"); });
    cell->AddOnPropertyChangedListener(self, "Score");
    cell->AddOnPropertyChangedListener(after, "Score");
    EXPECT_THROW(cell->RaisePropertyChanged("Score", 1), ViewModelError);
    EXPECT_TRUE(journal.empty());

    // The same rule one level up: adding a new name while the announcement walks through the names
    // is refused as well.
    auto registersNewName
        = MakePropertyChangedListener([&](bool, const Value&) { plain->AddOnPropertyChangedListener(after, "New"); });
    plain->AddOnPropertyChangedListener(registersNewName, "Score");
    EXPECT_THROW(plain->RaiseAllPropertiesChanged(), ViewModelError);
    self.reset();
}

TEST_F(ViewModelTest, TriggersReachBindingsByExactTagBelowOrAbove)
{
    // Adds a recording trigger to an object. Tag and journal are filled in before anything is
    // raised, since the trigger writes through the journal pointer unchecked.
    auto add = [&](engine::GameObject& object, const std::string& tag) -> RecordingTrigger& {
        auto& trigger = object.AddComponent<RecordingTrigger>();
        trigger.bindingTag = tag;
        trigger.Journal = &journal;
        return trigger;
    };
    add(screen->GetGameObject(), "Pop");
    add(cell->GetGameObject(), "Pop");
    add(plain->GetGameObject(), "pop"); // letter case differs
    // Hangs below Leaf, so it is two levels under Cell, and it is switched off only after its
    // trigger has been added.
    auto& hidden = World().CreateGameObject("Hidden", &plain->GetGameObject());
    add(hidden, "Pop");
    hidden.SetActive(false);

    RecordingListener listener;
    cell->AddListener(listener);
    // Raised on Cell, this reaches Cell and Hidden. Screen lies above and is left out, and the
    // leaf's "pop" does not equal "Pop".
    cell->RaiseTrigger("Pop", std::string("x"));
    EXPECT_EQ(journal, (std::vector<std::string> {"Cell Pop:x", "Hidden Pop:x"})); // nested and inactive included
    EXPECT_EQ(listener.Heard, (std::vector<std::string> {"trigger Pop"}));

    journal.clear();
    // Going up, the raiser's own object comes first and then Screen; Hidden, which lies below, is
    // not called.
    cell->RaiseTriggerUpwards("Pop");
    EXPECT_EQ(journal, (std::vector<std::string> {"Cell Pop", "Screen Pop"}));

    journal.clear();
    listener.Heard.clear();
    // A reset picks the same bindings as a raise with that tag, but it calls ResetTrigger on them
    // and the listener hears nothing.
    cell->RaiseResetTrigger("Pop");
    EXPECT_EQ(journal, (std::vector<std::string> {"Cell reset", "Hidden reset"}));
    EXPECT_TRUE(listener.Heard.empty());

    journal.clear();
    screen->RaiseTriggerDelayed("Pop", 0.5);
    // After 0.4 of the 0.5 seconds nothing may have run; the next 0.2 bring the total to 0.6 and
    // the trigger is raised once.
    AdvanceTime(0.4);
    EXPECT_TRUE(journal.empty());
    AdvanceTime(0.2);
    EXPECT_EQ(journal, (std::vector<std::string> {"Screen Pop", "Cell Pop", "Hidden Pop"}));

    journal.clear();
    screen->RaiseTriggerDelayed("Pop", 0.5);
    screen->GetGameObject().SetActive(false); // dropped with the object's routines
    screen->GetGameObject().SetActive(true);
    AdvanceTime(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ViewModelTest, MessagesCallTheNamedOperationOnEveryViewModelBelowThatHasIt)
{
    plain->GetGameObject().SetActive(false);
    RecordingListener listener;
    screen->AddListener(listener);
    screen->RaiseMessageToChildViewModels("Greet", std::string("you"));
    EXPECT_EQ(screen->Heard, (std::vector<std::string> {"Screen greets you"})); // the raiser itself included
    EXPECT_EQ(cell->Heard, (std::vector<std::string> {"Cell greets you"}));
    EXPECT_EQ(listener.Heard, (std::vector<std::string> {"message Greet"}));

    screen->RaiseMessageToChildViewModels("Ping");
    EXPECT_EQ(cell->Heard.back(), "Cell ping");
    screen->RaiseMessageToChildViewModels("Nobody"); // skipped silently
    // A name that no model knows is skipped, but a known name with unfitting arguments is an
    // error: Ping takes none and gets 3.
    EXPECT_THROW(screen->RaiseMessageToChildViewModels("Ping", 3), engine::ReflectionError); // parameters differ
}

TEST_F(ViewModelTest, StatesAnnounceOnlyRealChangesAndReachEveryViewModelAbove)
{
    std::vector<std::string> order;
    // The handler asks the model for the state during the event. The expected "was off" pins down
    // that the event is raised before the new value can be read, so handlers still see the old
    // one.
    cell->OnStateActivationChanged.Subscribe([&](ViewModel* model, std::string state, bool active) {
        order.push_back(model->Name() + " " + state + (active ? " on" : " off") + " was "
            + (model->IsStateActive(state, false) ? "on" : "off"));
    });
    screen->OnStateActivationChanged.Subscribe(
        [&](ViewModel* model, std::string state, bool) { order.push_back(model->Name() + " " + state); });

    // With the last argument true the change climbs from the leaf to Cell and then Screen. Each
    // model raises its own event and passes itself, so the names in the list are those of the
    // ancestors and not of the leaf.
    plain->SetStateActive("Editing", true, true);
    EXPECT_EQ(order, (std::vector<std::string> {"Cell Editing on was off", "Screen Editing"}));
    EXPECT_TRUE(screen->IsStateActive("Editing", false));

    order.clear();
    plain->SetStateActive("Editing", true, true); // already on
    cell->SetStateActive("Other", false, true); // not on
    EXPECT_TRUE(order.empty());

    PlainModel& other = World().CreateGameObject("Other", &plain->GetGameObject()).AddComponent<PlainModel>();
    // With the last argument false the state stays on this one model, so the leaf above it does
    // not have "Mine".
    other.SetStateActive("Mine", true, false);
    EXPECT_FALSE(plain->IsStateActive("Mine", true)); // states are looked up above, not below
    EXPECT_TRUE(other.IsStateActive("Editing", true));
    // "Editing" is held by the leaf and the models above it. The second argument decides whether
    // those are asked: true finds the state, false looks at this model alone.
    EXPECT_FALSE(other.IsStateActive("Editing", false));
    const std::vector<std::string> matches {"Nope", "Mine"};
    // One match is enough, so "Mine" makes up for "Nope"; a null list matches nothing.
    EXPECT_TRUE(other.IsAnyStateActive(&matches, false));
    EXPECT_FALSE(other.IsAnyStateActive(nullptr, true));
}

TEST_F(ViewModelTest, ParentValuesComeFromTheNearestViewModelWithThatTypeAndMissesAreRemembered)
{
    cell->_score = 11;
    // Screen has a score too, 7, but Cell is nearer and its 11 wins.
    EXPECT_EQ(plain->GetParentViewModelValue<std::int32_t>("Score", -1), 11);
    cell->_score = 12;
    EXPECT_EQ(plain->GetParentViewModelValue<std::int32_t>("Score", -1), 12); // read again, host remembered
    EXPECT_EQ(plain->GetParentViewModelValue<bool>("Score", false), false); // int asked as bool: no match
    EXPECT_EQ(plain->GetParentViewModelValue<bool>("Flag", false), true);
    EXPECT_EQ(plain->GetParentViewModelValue<Value>("Missing", Value(5)).Get<std::int32_t>(), 5);

    // The exception from the getter does not reach the caller: the fallback -2 comes back and the
    // error text goes to the console.
    EXPECT_EQ(plain->GetParentViewModelValue<std::int32_t>("Broken", -2), -2);
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Error, "Failed to get parent ViewModel property: no score yet"), 1u);

    // A miss stays a miss, even once a view model with the property is added above.
    auto& lonely = World().CreateGameObject("Lonely").AddComponent<PlainModel>();
    EXPECT_EQ(lonely.GetParentViewModelValue<std::int32_t>("Score", -1), -1);
    lonely.GetGameObject().AddComponent<ScoreModel>();
    EXPECT_EQ(lonely.GetParentViewModelValue<std::int32_t>("Score", -1), -1);
}

TEST_F(ViewModelTest, EventBusHandlersLiveAsLongAsTheViewModel)
{
    int versions = 0;
    int refreshes = 0;
    // Counts only announcements that carry no value, which is how a text change reaches the
    // "Title" callback below.
    auto counter = MakePropertyChangedListener([&](bool provided, const Value&) { refreshes += provided ? 0 : 1; });
    StepFrames(1); // start: listens to text changes
    cell->AddOnPropertyChangedListener(counter, "Title");
    cell->RegisterVersionChangeHandler([&](const VersionUpdatedEvent&) { ++versions; });
    // A second registration is added to the first and does not replace it. The steps of 1 and 10
    // show which handler ran: 11 means both ran exactly once.
    cell->RegisterVersionChangeHandler([&](const VersionUpdatedEvent&) { versions += 10; });
    DomainEvents::Raise(VersionUpdatedEvent {});
    DomainEvents::Raise(LocalizationsUpdatedEvent {});
    EXPECT_EQ(versions, 11);
    EXPECT_EQ(refreshes, 1);

    World().Destroy(&cell->GetGameObject());
    StepFrames(1);
    DomainEvents::Raise(VersionUpdatedEvent {});
    DomainEvents::Raise(LocalizationsUpdatedEvent {});
    // One surviving handler would have made this 12 or 21.
    EXPECT_EQ(versions, 11); // both handlers withdrawn
}

TEST_F(ViewModelTest, BaseDefaultsAndSmallOperations)
{
    int segueCompletions = 0;
    EXPECT_FALSE(screen->OnSegueCompleteEvent.Empty());
    screen->OnSegueCompleteEvent.Invoke(screen);
    EXPECT_EQ(segueCompletions, 0);
    EXPECT_TRUE(screen->unloadResourcesWhenOut);
    EXPECT_TRUE(screen->resetAnimatorsWhenHidden);
    EXPECT_TRUE(screen->disableChildrenClipMasksWhenHidden);
    EXPECT_EQ(screen->ViewTitle(), "Screen");
    EXPECT_TRUE(screen->ShouldBeActive());
    EXPECT_FALSE(screen->IsModal());

    std::vector<TactileFeedbackEvent> feedback;
    // The handler captures the local list by reference, so it is unregistered before the test ends
    // and the list goes away.
    auto handler = DomainEvents::RegisterDomainEventHandler<TactileFeedbackEvent>(
        std::function<void(const TactileFeedbackEvent&)>(
            [&](const TactileFeedbackEvent& e) { feedback.push_back(e); }));
    screen->ShowTactileFeedback("Saved", true);
    screen->ShowTactileFeedback("Wait", 2.5f);
    DomainEvents::UnregisterDomainEventHandler<TactileFeedbackEvent>(*handler);
    ASSERT_EQ(feedback.size(), 2u);
    EXPECT_TRUE(feedback[0].GenerateTimeAutomatically);
    EXPECT_EQ(feedback[0].IdleTime(), 0.0f); // no settings yet: no generated time
    EXPECT_EQ(feedback[1].Message, "Wait");
    // The number given is turned into its reciprocal: 2.5 gives an idle time of 1 / 2.5 = 0.4.
    EXPECT_FLOAT_EQ(feedback[1].IdleTime(), 1 / 2.5f);

    // The base answer is false together with a warning naming the concrete class.
    EXPECT_FALSE(plain->IsViableViewmodel(Value(1)));
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "IsViableViewmodel: PlainModel"), 1u);

    screen->SetData(std::string("first"));
    screen->RefreshContent();
    // After the refresh, the data that was just applied is what counts as previous.
    EXPECT_EQ(screen->PreviousData().Get<std::string>(), "first");

    // Taken before the destruction, as the handle is what shows afterwards that the object is
    // gone: it then compares equal to null.
    engine::Handle<engine::GameObject> cellObject(&cell->GetGameObject());
    cell->DestroySceneObject();
    EXPECT_TRUE(cell->IsMarkedDestroyed());
    EXPECT_EQ(cellObject, nullptr);
}

TEST_F(ViewModelTest, ThemingReplacesOnlyStoredSettings)
{
    auto& themed = World().CreateGameObject("ThemedFrame");
    engine::Handle<engine::GameObject> none;
    engine::Handle<engine::GameObject> chosen(&themed);
    // The good case: a registered, storable setting and a non-null object, so the handle is
    // written into the field passed by reference.
    EXPECT_TRUE(AssignVariableFromPrefabThemer(*screen, "_frame", screen->_frame, chosen));
    EXPECT_EQ(screen->_frame.Get(), &themed);

    struct Case {
        const char* Name;
        const engine::Handle<engine::GameObject>& Assignment;
        const char* Message;
    };
    // Each case breaks one condition: no object to assign, a name the type does not have, and a
    // member marked NeverStored. The references point at the handles above, which outlive the
    // table.
    const Case cases[] {
        {"_frame", none,
            "ERROR: The assignment parameter is null when assigning a variable from a Prefab Themer from the View "
            "Model ScoreModel"},
        {"_missing", chosen, "ERROR: The variable _missing could not be found on the View Model ScoreModel"},
        {"_scratch", chosen, "ERROR: The variable _scratch is not serialized on the View Model ScoreModel"},
    };
    for (const auto& c : cases) {
        try {
            // The three calls share _scratch as their target, so one check after the loop shows
            // that a refused assignment wrote nothing.
            AssignVariableFromPrefabThemer(*screen, c.Name, screen->_scratch, c.Assignment);
            // Reached only if the call did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.Name;
        } catch (const ViewModelError& error) {
            EXPECT_EQ(std::string(error.what()), c.Message);
        }
    }
    EXPECT_EQ(screen->_scratch, nullptr);
}

} // namespace
} // namespace ruvo::ui
