/*
 * Drives a RootViewStack through an engine world and checks what each navigation call announces
 * and what it leaves behind. The fixture builds a main menu, screens and overlays, records each
 * RootViewChangedEvent as a short string, and can print the stack and the active objects as one
 * line. A table of cases feeds one parameterized test, which runs a setup, clears the recorded
 * events, runs the operation and compares both strings. The separate tests cover what a table row
 * does not express, such as console messages, the back key, particle renderers and queries.
 * Handlers go through the static DomainEvents registry, so whoever registers one here also
 * withdraws it.
 */
#include "ui/navigation/RootViewStack.h"

#include "platform/engine/ParticleSystem.h"
#include "ui/navigation/RootViewStackVisibility.h"

#include "platform/engine/Application.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

class RootMenu final : public ViewModel, public IMainMenuViewModel { };
class Screen : public ViewModel {
public:
    // A plain field, so the fixture can turn one instance modal after creating it; the stack sees
    // it through IsModal().
    bool Modal = false;
    bool IsModal() const override { return Modal; }
};
// Derives from Screen so the tests can tell apart calls that match derived classes from calls that
// need the exact class.
class OtherScreen final : public Screen { };
class Overlay final : public ViewModel { };

// A navigation stack whose bottom entry is the main menu "Root", and views A, B, C (C derives from A's class), a
// modal screen M and overlays O1 to O3, all but Root inactive. Records every RootViewChangedEvent.
class NavigationTest : public testing::EngineFixture {
public:
    NavigationTest()
    {
        // The reset runs before Instance() and again in the destructor, so each test begins and
        // ends with the application singleton reset.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        Stack = &World().CreateGameObject("Singletons").AddComponent<RootViewStack>();
        auto& views = World().CreateGameObject("Views").AddComponent<TestViews>();
        Root = &Make<RootMenu>("Root", true);
        // Has to be set before the StepFrames call below, because that is the frame in which the
        // stack takes its main menu.
        views.TestMainMenu = Root;
        A = &Make<Screen>("A");
        B = &Make<Screen>("B");
        C = &Make<OtherScreen>("C");
        M = &Make<Screen>("M");
        M->Modal = true;
        O1 = &Make<Overlay>("O1");
        O2 = &Make<Overlay>("O2");
        O3 = &Make<Overlay>("O3");
        // Builds strings such as "2 A <- O1*": the new depth, the new view, then the popped view
        // if there is one. A star marks a view that the event reported as isolated, which can
        // differ from the mark Describe() takes from the stack entry.
        _handler = DomainEvents::RegisterDomainEventHandler<RootViewChangedEvent>(
            std::function<void(const RootViewChangedEvent&)>([this](const RootViewChangedEvent& e) {
                std::string text = std::to_string(e.NewDepth) + " " + NameOf(e.NewView, e.IsNewViewIsolated);
                if (e.PoppedView)
                    text += " <- " + NameOf(e.PoppedView, e.WasPoppedViewIsolated);
                Events.push_back(text);
            }));
        StepFrames(1); // the stack takes the main menu as its bottom entry
    }
    ~NavigationTest() override
    {
        // The handler captures this, so it has to be withdrawn before the fixture is gone.
        DomainEvents::UnregisterDomainEventHandler<RootViewChangedEvent>(*_handler);
        TandriApplication::ResetAfterShutdown();
    }

    // Creates an object with a view of type T and adds it to _all. The active state is set before
    // the view is added. The order of the Make calls is the order of the names after "on:" in
    // Describe().
    template<class T> T& Make(const std::string& name, bool active = false)
    {
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        object.SetActive(active);
        T& view = object.AddComponent<T>();
        _all.push_back(&view);
        return view;
    }

    // A null view becomes "none", so an event without a new view still gives a readable string.
    static std::string NameOf(const ViewModel* view, bool isolated)
    {
        return (view ? view->Name() : std::string("none")) + (isolated ? "*" : "");
    }

    // The stack top first (overlays marked *), then the views whose objects are active.
    std::string Describe() const
    {
        std::string text;
        for (const auto& entry : Stack->Stack().Entries())
            text += (text.empty() ? "" : " ") + NameOf(entry->View(), entry->IsIsolated);
        text += " | on:";
        // Names follow creation order, not stack order: with O1 over A the line reads "O1* A Root
        // | on: A O1". The views are raw pointers that stay in _all when an object is destroyed,
        // so don't call this after destroying one; the test that destroys O1 compares
        // ViewsInStackToString() instead.
        for (const ViewModel* view : _all)
            if (view->GetGameObject().ActiveSelf())
                text += " " + view->Name();
        return text;
    }

    // Public because the lambdas in the table are not members of the fixture and reach the stack,
    // the views and the events through a reference to it.
    RootViewStack* Stack = nullptr;
    RootMenu* Root = nullptr;
    Screen* A = nullptr;
    Screen* B = nullptr;
    OtherScreen* C = nullptr;
    Screen* M = nullptr;
    Overlay* O1 = nullptr;
    Overlay* O2 = nullptr;
    Overlay* O3 = nullptr;
    std::vector<std::string> Events;

private:
    std::vector<const ViewModel*> _all;
    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _handler;
};

// One table row. Events must match in number and order, so an empty list asserts that the
// operation raised nothing; After is in the format of Describe(). In the rows, the two flags of
// Push are whether the view is an isolated overlay and whether the back key may pop it.
struct NavigationCase {
    const char* Name;
    std::function<void(NavigationTest&)> Setup;
    std::function<void(NavigationTest&)> Operation;
    std::vector<std::string> Events;
    std::string After;
};

// WithParamInterface rather than TestWithParam, because the test base class already comes in
// through NavigationTest and must not be inherited twice.
class NavigationTableTest : public NavigationTest, public ::testing::WithParamInterface<NavigationCase> { };

TEST_P(NavigationTableTest, RaisesTheEventsInOrderAndLeavesTheStackAsExpected)
{
    const NavigationCase& c = GetParam();
    // Rows that start from the bare main menu pass {} here, and calling an empty std::function
    // would throw.
    if (c.Setup)
        c.Setup(*this);
    // Drops what the setup raised, so a row lists the events of its operation alone.
    Events.clear();
    c.Operation(*this);
    EXPECT_EQ(Events, c.Events);
    EXPECT_EQ(Describe(), c.After);
}

// With no segue of their own, views change in one step (the default segue has no animations yet).
const NavigationCase NavigationCases[] = {
    {"PushScreen", {}, [](NavigationTest& t) { t.Stack->Push(t.A, false, true); }, {"2 A"}, "A Root | on: A"},
    {"PushOverlayKeepsTheScreenBelowShown", [](NavigationTest& t) { t.Stack->Push(t.A, false, true); },
        [](NavigationTest& t) { t.Stack->Push(t.O1, true, true); }, {"3 O1*"}, "O1* A Root | on: A O1"},
    {"PushWithoutTransitionReportsAnOverlayAsNotIsolated", {},
        [](NavigationTest& t) { t.Stack->PushWithoutTransition(t.O1, true, {}, true); }, {"2 O1"},
        "O1* Root | on: Root O1"},
    {"ScreenPushWithoutTransitionPopsOverlaysFirst",
        [](NavigationTest& t) {
            // Starts from O1* A Root. The screen push first pops O1, which gives depth 2 with A on
            // top, and then adds B at depth 3. B hides A, so B is the one active object.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.O1, true, true);
        },
        [](NavigationTest& t) { t.Stack->PushWithoutTransition(t.B, true); }, {"2 A <- O1*", "3 B"},
        "B A Root | on: B"},
    {"Pop",
        [](NavigationTest& t) {
            // From B A Root, depth 3, one pop gives depth 2, names A as the new view and B as the
            // popped one, and shows A again.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.B, false, true);
        },
        [](NavigationTest& t) { t.Stack->Pop(); }, {"2 A <- B"}, "A Root | on: A"},
    {"PopToThroughTwoOverlays",
        [](NavigationTest& t) {
            // The stack is O2* O1* B A Root, depth 5. Each overlay leaves with an event of its
            // own, at depths 4 and 3, and then B leaves for A at depth 2.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.B, false, true);
            t.Stack->Push(t.O1, true, true);
            t.Stack->Push(t.O2, true, true);
        },
        [](NavigationTest& t) { t.Stack->Pop(t.A); }, {"4 O1* <- O2*", "3 B <- O1*", "2 A <- B"}, "A Root | on: A"},
    {"PopToAViewNotOnTheStackEndsAtTheBottomEntry",
        [](NavigationTest& t) {
            // C was never pushed, so the pop runs down to Root. The depth goes from 3 to 1 in a
            // single event that names B; A leaves without one.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.B, false, true);
        },
        [](NavigationTest& t) { t.Stack->Pop(t.C); }, {"1 Root <- B"}, "Root | on: Root"},
    {"PopNeverRemovesTheHomeScreen", {}, [](NavigationTest& t) { t.Stack->Pop(); }, {}, "Root | on: Root"},
    {"SwapReplacesTheTop", [](NavigationTest& t) { t.Stack->Push(t.A, false, true); },
        [](NavigationTest& t) { t.Stack->Swap(t.B, false, true); }, {"1 Root <- A", "2 B"}, "B Root | on: B"},
    {"SwapToPopsToAViewThenPushes",
        [](NavigationTest& t) {
            // Popping to A keeps A itself, so the new screen lands above it: depth 3 to 2 for the
            // pop, then 3 again for C.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.B, false, true);
        },
        [](NavigationTest& t) { t.Stack->SwapTo(t.C, t.A, false, true); }, {"2 A <- B", "3 C"}, "C A Root | on: C"},
    {"NonIsolatedPushOntoAModalTopIsIgnoredAnOverlayIsNot", [](NavigationTest& t) { t.Stack->Push(t.M, false, true); },
        [](NavigationTest& t) {
            // The push of A leaves no event and no entry, so the overlay arrives at depth 3
            // directly above M and Root.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.O1, true, true);
        },
        {"3 O1*"}, "O1* M Root | on: M O1"},
    {"RemovingTheLastEntryRaisesNothing", {}, [](NavigationTest& t) { t.Stack->Remove(t.Root, false); }, {},
        " | on: Root"},
    {"RemoveAllViewsHidesEverythingButTheHomeScreenSilently",
        [](NavigationTest& t) {
            // Root stays on the stack but not active: the push of A hid it, and this call does not
            // show it again.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.B, false, true);
            t.Stack->Push(t.O1, true, true);
        },
        [](NavigationTest& t) { t.Stack->RemoveAllViews(false, false); }, {}, "Root | on:"},
    {"RemoveAllViewsKeepingTheCurrentScreen",
        [](NavigationTest& t) {
            // With both flags true the topmost screen B survives and stays shown, while the
            // overlay above it and A beneath it go.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.B, false, true);
            t.Stack->Push(t.O1, true, true);
        },
        [](NavigationTest& t) { t.Stack->RemoveAllViews(true, true); }, {}, "B Root | on: B"},
    {"AKeptOverlayStays",
        [](NavigationTest& t) {
            // The keep set holds just O1, so A is removed from between O1 and Root. Root stays on
            // the stack without being named in the set, but is not shown.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.O1, true, true);
        },
        [](NavigationTest& t) {
            const std::unordered_set<ViewModel*> keep {t.O1};
            t.Stack->RemoveAllUnspecifiedViews(&keep, false, false);
        },
        {}, "O1* Root | on: O1"},
    {"RemoveAllIsolatedViewsPopsTheOldestFirst",
        [](NavigationTest& t) {
            // From O3* O2* O1* A Root, depth 5, O1 goes first. O3 is therefore reported as the new
            // view twice, at depths 4 and 3, although it was on top all along; its own removal
            // then uncovers A at depth 2.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.O1, true, true);
            t.Stack->Push(t.O2, true, true);
            t.Stack->Push(t.O3, true, true);
        },
        [](NavigationTest& t) { t.Stack->RemoveAllIsolatedViews(); }, {"4 O3* <- O1*", "3 O3* <- O2*", "2 A <- O3*"},
        "A Root | on: A"},
    {"RemoveDuplicateViewsOfTypeKeepsTheTopmost",
        [](NavigationTest& t) {
            // C counts as a Screen here because its class derives from it, so A is the duplicate
            // and goes. The event gives the new depth and the top view, but no popped view.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.C, false, true);
        },
        [](NavigationTest& t) { t.Stack->RemoveDuplicateViewsOfType<Screen>(); }, {"2 C"}, "C Root | on: C"},
    {"RemoveDuplicateViewsOfASingleScreenChangesNothing", [](NavigationTest& t) { t.Stack->Push(t.A, false, true); },
        [](NavigationTest& t) { t.Stack->RemoveDuplicateViewsOfType<Screen>(); }, {}, "A Root | on: A"},
    {"RemoveAllViewsBelowTopNonIsolated",
        [](NavigationTest& t) {
            // B is the topmost screen under O1, so A beneath it is removed and Root stays. The top
            // does not change, yet an event reports O1 at the new depth 3.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.B, false, true);
            t.Stack->Push(t.O1, true, true);
        },
        [](NavigationTest& t) { t.Stack->RemoveAllViewsBelowTopNonIsolated(); }, {"3 O1*"}, "O1* B Root | on: B O1"},
    {"AddViewBehindTheHomeScreenPutsItOnTopUnshown", {},
        [](NavigationTest& t) { t.Stack->AddViewBehindCurrentView(t.A, false, true); }, {}, "A Root | on: Root"},
    {"AddViewBehindCurrentView", [](NavigationTest& t) { t.Stack->Push(t.A, false, true); },
        [](NavigationTest& t) { t.Stack->AddViewBehindCurrentView(t.B, false, true); }, {}, "A B Root | on: A"},
    {"AddViewBehindViewOfTypeWithoutOneGoesOnTop", [](NavigationTest& t) { t.Stack->Push(t.A, false, true); },
        [](NavigationTest& t) { t.Stack->AddViewBehindViewOfType<OtherScreen>(t.B, false, true); }, {},
        "B A Root | on: A"},
    {"PushAfterDuration", {},
        [](NavigationTest& t) {
            // Nothing may happen after 0.4 seconds; the further 0.2 bring the total to 0.6, past
            // the delay of 0.5.
            t.Stack->PushAfterDuration(0.5, t.A, false, false, true);
            t.AdvanceTime(0.4);
            EXPECT_TRUE(t.Events.empty());
            t.AdvanceTime(0.2);
        },
        {"2 A"}, "A Root | on: A"},
    {"PopV2OfAnEntryBelowTheTop",
        [](NavigationTest& t) {
            // Unlike Pop(A), which would pop down to A, this takes out A itself. B stays on top
            // and is reported as the new view at depth 2.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.B, false, true);
        },
        [](NavigationTest& t) { t.Stack->PopV2(t.A); }, {"2 B <- A"}, "B Root | on: B"},
    {"PopWithoutTransitionsShowsTheViewBeneathAtOnce", [](NavigationTest& t) { t.Stack->Push(t.A, false, true); },
        [](NavigationTest& t) { t.Stack->PopWithoutTransitions(); }, {"1 Root <- A"}, "Root | on: Root"},
    {"RemoveSeguesInTheHiddenViewBelowButLeavesTheRemovedOne",
        [](NavigationTest& t) {
            // Remove takes B off the stack but does not deactivate its object, so A and B are both
            // active afterwards.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.B, false, true);
        },
        [](NavigationTest& t) { t.Stack->Remove(t.B, true); }, {"2 A <- B"}, "A Root | on: A B"},
    {"PushThenRemoveUnspecifiedViewsDropsTheScreensBeneathOnceArrived",
        [](NavigationTest& t) { t.Stack->Push(t.A, false, true); },
        [](NavigationTest& t) {
            // The event says depth 3 because A is still on the stack when B arrives. A's removal
            // raises nothing, and the frame stepped afterwards gives it time to run.
            t.Stack->PushThenRemoveUnspecifiedViews(t.B, false, true, {}, {});
            t.StepFrames(1);
        },
        {"3 B"}, "B Root | on: B"},
    {"ResetHidesEveryViewButOne",
        [](NavigationTest& t) {
            // Reset empties the stack, Root included. A remains active although it no longer has
            // an entry, and no event is raised.
            t.Stack->Push(t.A, false, true);
            t.Stack->Push(t.O1, true, true);
        },
        [](NavigationTest& t) { t.Stack->Reset(t.A); }, {}, " | on: A"},
};

// The row name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Navigation, NavigationTableTest, ::testing::ValuesIn(NavigationCases),
    [](const ::testing::TestParamInfo<NavigationCase>& info) { return std::string(info.param.Name); });

TEST_F(NavigationTest, PoppingTheHomeScreenOrAViewNotOnTheStackIsLogged)
{
    Stack->Pop();
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "Cannot pop home screen."), 1u);
    Stack->Push(A, false, true);
    // A view that is not on the stack gives a warning here, and the pop still goes down to Root;
    // PopV2 below reports the same situation as an error.
    Stack->Pop(C);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "is not on the stack"), 1u);
    Stack->PopV2(C);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "Cannot pop view model C: cannot find view entry."), 1u);
}

TEST_F(NavigationTest, ARefusedPushLeavesTheDestinationAsItWas)
{
    // B is activated by hand, so a refused push that still hid the destination would show in the
    // "on:" list.
    B->GetGameObject().SetActive(true);
    Root->HandleSegueBegin(); // the current screen is still in a segue
    Stack->Push(B, false, true);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "as the transition is not being ignored."), 1u);
    // Events is not cleared in this test, so this also requires that taking the main menu in the
    // fixture raised nothing.
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Describe(), "Root | on: Root B");

    Stack->Push(O1, true, true); // an overlay does not wait for the screen below
    Stack->Swap(A, false, true); // nor does a swap
    // O1 arrives at depth 2, then the swap pops it back to Root at depth 1 and pushes A at depth
    // 2.
    EXPECT_EQ(Events, (std::vector<std::string> {"2 O1*", "1 Root <- O1*", "2 A"}));
}

TEST_F(NavigationTest, AnOverlayWhoseViewIsGoneIsDroppedInsteadOfLoopingForEver)
{
    Stack->Push(A, false, true);
    Stack->Push(O1, true, true);
    // The stack entry for O1 outlives its view. The screen push that follows pops overlays first
    // and so meets an entry it cannot pop in the normal way; it must drop it with one warning and
    // go on.
    World().DestroyImmediate(&O1->GetGameObject());
    Stack->PushWithoutTransition(B, true);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "cannot be popped"), 1u);
    EXPECT_EQ(Stack->ViewsInStackToString(),
        "View: B, IsIsolated: False, AllowBack: True\nView: A, IsIsolated: False, AllowBack: True\n"
        "View: Root, IsIsolated: False, AllowBack: False\n");
}

TEST_F(NavigationTest, TheBackKeyPopsOrAsksToExit)
{
    std::vector<AlertEvent> alerts;
    auto onAlert = DomainEvents::RegisterDomainEventHandler<AlertEvent>(
        std::function<void(const AlertEvent&)>([&](const AlertEvent& alert) { alerts.push_back(alert); }));
    int backs = 0;
    auto onBack = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>(
        std::function<void(const HardwareBackEvent&)>([&](const HardwareBackEvent&) { ++backs; }));

    Stack->HandleBackKey(); // only the main menu: ask
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(alerts[0].Title, "Exit?");
    EXPECT_EQ(alerts[0].Message, "Would you like to exit?");
    EXPECT_EQ(alerts[0].ActionLabel, "Exit");
    EXPECT_EQ(alerts[0].DeclineLabel, "Cancel");
    EXPECT_TRUE(alerts[0].IsConfirm);
    // Declining is tried first, because once the accept has requested the quit the flag could no
    // longer show whether dismissing had set it.
    alerts[0].OnDismiss();
    EXPECT_FALSE(World().GetApplication().IsQuitRequested());
    alerts[0].OnAccept();
    EXPECT_TRUE(World().GetApplication().IsQuitRequested());

    // Three back keys follow, and one pops. A refuses the first, B refuses the second while its
    // navigation is locked, and the third pops B. Had A given way to the first key, the stack
    // would end as Root alone.
    Stack->Push(A, false, false); // no back
    Stack->HandleBackKey();
    Stack->Push(B, false, true);
    B->SetIsNavigationLocked(true);
    Stack->HandleBackKey();
    B->SetIsNavigationLocked(false);
    Stack->HandleBackKey();
    EXPECT_EQ(Describe(), "A Root | on: A");

    // A handler that changes the stack consumes the key.
    auto consume
        = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>(std::function<void(const HardwareBackEvent&)>(
            [&](const HardwareBackEvent&) { Stack->PushWithoutTransition(C, true); }));
    // C allows going back, so it would be popped if the key were still acted on after the
    // handler's push.
    Stack->HandleBackKey();
    EXPECT_EQ(Describe(), "C A Root | on: C");
    // Still the one alert from the start: neither the refused keys nor the consumed one asked to
    // exit.
    EXPECT_EQ(alerts.size(), 1u);
    // These handlers capture locals of this test by reference, so they must be gone before it
    // returns.
    DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*consume);
    DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*onBack);
    DomainEvents::UnregisterDomainEventHandler<AlertEvent>(*onAlert);
}

TEST_F(NavigationTest, EscapeInTheEventSystemIsTheBackKeyOncePerPress)
{
    uikit::UiSystem ui(World());
    uikit::EventSystem events(World(), ui);
    int backs = 0;
    auto onBack = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>(
        std::function<void(const HardwareBackEvent&)>([&](const HardwareBackEvent&) { ++backs; }));
    StepFrames(1);

    events.GetInput().KeyDown(uikit::KeyCode::Escape);
    // No key release is sent between the frames, so a system that reported the held key each frame
    // would count three.
    StepFrames(3);
    EXPECT_EQ(backs, 1) << "one press, one back key, however many frames follow";
    events.GetInput().KeyDown(uikit::KeyCode::Return);
    StepFrames(1);
    EXPECT_EQ(backs, 1);
    DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*onBack);
}

TEST_F(NavigationTest, AScreensWorldVisualsShowOnlyWhileItIsTheNewView)
{
    // A child of A's object, so the visibility component finds A as the view model above it.
    auto& sparkles = World().CreateGameObject("Sparkles", &A->GetGameObject());
    auto& system = sparkles.AddComponent<engine::ParticleSystem>();
    sparkles.AddComponent<RootViewStackVisibility>();
    Stack->Push(A, false, true);
    // Lets the component's Start run and register its handler before the next navigation event.
    // The event for A's own push came earlier and is not needed.
    StepFrames(1);
    Stack->Push(O1, true, true);
    // A stays active under an overlay, so its sparkles go off through the renderer switch and not
    // through the object being hidden.
    EXPECT_FALSE(system.Renderer.Enabled);
    Stack->Pop();
    EXPECT_TRUE(system.Renderer.Enabled);
}

TEST_F(NavigationTest, QueriesFollowTheStackOrder)
{
    Stack->Push(A, false, true);
    Stack->Push(C, false, true);
    Stack->Push(O1, true, true);
    EXPECT_EQ(Stack->Current(), O1);
    EXPECT_EQ(Stack->TopMostNonIsolatedView(), C);
    EXPECT_TRUE(Stack->IsIsolatedViewOnTop());
    // The stack is O1* C A Root. C is found before A because the search starts at the top and
    // accepts derived classes.
    EXPECT_EQ(Stack->GetViewModelTypeInStack<Screen>(), C);
    EXPECT_TRUE(Stack->IsViewModelTypeBelowCurrentView<OtherScreen>());
    // A is exactly a Screen and lies further down, so the false result also shows that just the
    // entry directly below the top is examined.
    EXPECT_FALSE(Stack->IsViewModelTypeBelowCurrentView<Screen>()); // a derived class does not count
    // Indexes count from the top: O1 is 0, C 1, A 2 and Root 3. One past the bottom gives null.
    EXPECT_EQ(Stack->Stack().ElementAt(3)->View(), Root);
    EXPECT_EQ(Stack->Stack().ElementAt(4), nullptr);
    EXPECT_EQ(Stack->Stack().GetViewEntryBelow(Stack->Stack().Peek())->View(), C);
}

} // namespace
} // namespace ruvo::ui
