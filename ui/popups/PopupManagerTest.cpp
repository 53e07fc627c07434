/*
 * Drives the popup manager inside a fake engine world and checks what the player would see and in
 * what order callbacks run. The fixture builds a navigation stack over a main menu, the manager
 * and several popups. Tests raise requests on the domain-event bus or call a popup directly, step
 * frames so that closing and release can finish, then compare the stack, the titles and a shared
 * journal of strings. The journal's order is the main assertion, so a change in when a callback
 * runs relative to the navigation events fails a test even if every callback still runs. Services,
 * presenters and clocks are process-wide, so what a test registers has to be undone before the
 * next one.
 */
#include "ui/popups/PopupManager.h"

#include "core/common/CommonServiceFactory.h"
#include "game/gameboard/EventGameTurnSubmitter.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/ui/RectTransform.h"
#include "services/core/BackgroundWork.h"
#include "services/network/DeviceInfo.h"
#include "services/network/ServerDateTime.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/CountdownAlertViewModel.h"
#include "ui/popups/OutOfStoragePopupViewModel.h"
#include "ui/popups/PopupPayloads.h"
#include "ui/popups/PopupTypes.h"
#include "ui/popups/StandardAlertViewModel.h"
#include "ui/popups/StandardPopupViewModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// Implements the main-menu interface as well as ViewModel, so that the fixture can install it as
// the main menu that stays at the bottom of the stack.
class RootMenu final : public ViewModel, public IMainMenuViewModel { };
// Named like one of the end-of-game screens that hold popups back.
class GameConsequenceViewModel final : public ViewModel { };
// A feature's popup: registered in the service locator, closes itself by removing its entry.
class NewsPopupViewModel final : public ViewModel {
public:
    // The payload of the latest SetData. It is not cleared on closing, so a later push that
    // bypasses SetData still reports through the earlier payload.
    std::shared_ptr<PopupDtoBase> Shown;
    void SetData(const engine::Value& data) override
    {
        ViewModel::SetData(data);
        Shown = PopupPayloadAs<PopupDtoBase>(data);
    }
    // Once on screen it reports itself through the payload (which carries the manager's notice too).
    void OnWillTransitionIn() override
    {
        // The null check matters because SetData may not have run, or may have left no payload, by
        // the time the view is pushed.
        ViewModel::OnWillTransitionIn();
        if (Shown)
            Shown->OnShow.Invoke(this);
    }
    // Goes to the stack and not to the manager, so the manager has to learn of the closing from
    // the navigation change. This covers the release path that has no alert callback in it.
    void Close() { CommonServiceFactory::GetService<RootViewStack>().RemoveIsolatedView(this); }

    // The segue hooks it was given, in order.
    std::vector<std::string> Hooks;
    // The four overrides record the hook and do not call the base, so the vector holds exactly the
    // calls the segue made, in call order.
    void HandleSegueInBegin() override { Hooks.push_back("InBegin"); }
    void HandleSegueOutBegin() override { Hooks.push_back("OutBegin"); }
    void HandleSegueInComplete() override { Hooks.push_back("InComplete"); }
    void HandleSegueOutComplete() override { Hooks.push_back("OutComplete"); }
};

// Keeps the services' real-time copy (the server clock's base) in step with the fake clock.
class ServerClockDriver final : public engine::Component {
protected:
    // Runs once per frame, so server time moves when a test steps or advances the world. Without
    // it the countdown test would see a clock that stands still.
    void Update() override { BackgroundWork::SetRealtimeSinceStartup(GetWorld().GetTime().RealtimeSinceStartup()); }
};

// A navigation stack over the main menu, the popup manager, the alert popups and a feature's popup.
class PopupsTest : public testing::EngineFixture {
public:
    PopupsTest()
    {
        // The reset comes before the first Instance call so that the application object starts
        // afresh for each test instead of carrying over state from the previous one.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        auto& singletons = World().CreateGameObject("Singletons");
        singletons.AddComponent<ServerClockDriver>();
        Stack = &singletons.AddComponent<RootViewStack>();
        Manager = &singletons.AddComponent<PopupManager>();
        auto& views = World().CreateGameObject("Views").AddComponent<TestViews>();
        Root = &Make<RootMenu>("Root", true);
        // The main menu is looked up through TestViews, so it has to be set before the frame
        // stepped at the end of this constructor.
        views.TestMainMenu = Root;
        Standard = &Make<StandardPopupViewModel>("StandardPopup", true); // hides itself
        Countdown = &Make<CountdownAlertViewModel>("CountdownPopup", true);
        Forfeit = &Make<GiftForfeitPopupViewModel>("ForfeitPopup", true);
        // Created inactive, unlike the other popups here, and therefore registered in the service
        // locator by hand just below.
        News = &Make<NewsPopupViewModel>("NewsPopup");
        // The aliasing constructor with an empty owner gives a shared_ptr that points at the popup
        // but owns nothing. The game object keeps ownership, and unregistering the service does
        // not delete the component.
        CommonServiceFactory::Register<NewsPopupViewModel>(
            std::shared_ptr<NewsPopupViewModel>(std::shared_ptr<void>(), News));
        // Goes into the process-wide presenter table, which outlives this fixture. The destructor
        // has to take it out again, or a later test could be sent to a popup that no longer
        // exists.
        PopupManager::RegisterPopupView<NewsPopupViewModel>(PopupType::InterstitialPopup, true, true);
        _onShowPopup = DomainEvents::RegisterDomainEventHandler<ShowPopupEvent>(
            [this](const ShowPopupEvent&) { Journal.push_back("ShowPopupEvent"); });
        _onHidePopup = DomainEvents::RegisterDomainEventHandler<HidePopupEvent>(
            [this](const HidePopupEvent&) { Journal.push_back("HidePopupEvent"); });
        // The manager subscribes to the bus in Start, which needs a frame. A request raised before
        // this step would reach no manager.
        StepFrames(1);
    }
    // The two journal handlers capture this, so they have to leave the bus before the fixture is
    // destroyed. The real-time copy goes back to 0 because it is static and would otherwise leak
    // into tests that follow.
    ~PopupsTest() override
    {
        PopupManager::UnregisterPopup(PopupType::InterstitialPopup);
        CommonServiceFactory::Unregister<NewsPopupViewModel>();
        DomainEvents::UnregisterDomainEventHandler<ShowPopupEvent>(*_onShowPopup);
        DomainEvents::UnregisterDomainEventHandler<HidePopupEvent>(*_onHidePopup);
        TandriApplication::ResetAfterShutdown();
        BackgroundWork::SetRealtimeSinceStartup(0);
    }

    // Sets the active state before adding the component, so the component meets its object already
    // active or already inactive. The returned reference belongs to the world's object; callers
    // must not delete it.
    template<class T> T& Make(const std::string& name, bool active = false)
    {
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        object.SetActive(active);
        return object.AddComponent<T>();
    }

    // A request whose OnShow writes its title to the journal.
    template<class Dto = StandardAlertDto> std::shared_ptr<Dto> Payload(const std::string& title)
    {
        // Journals the showing but not the dismissal, the reverse of Alert below. In an expected
        // journal, a "title on view" entry therefore comes from a payload and a "title dismissed"
        // entry from an alert.
        auto dto = std::make_shared<Dto>();
        dto->Title = title;
        dto->OnShow.Subscribe([this, title](ViewModel* vm) { Journal.push_back(title + " on " + vm->Name()); });
        return dto;
    }
    AlertEvent Alert(const std::string& title)
    {
        // Journals only through OnDismiss. Because OnAccept is left unset, pressing the action
        // button counts as a dismissal too, unless a test sets OnAccept.
        AlertEvent alert;
        alert.Title = title;
        alert.OnDismiss = [this, title] { Journal.push_back(title + " dismissed"); };
        return alert;
    }
    std::string Top() const
    {
        const ViewModel* top = Stack->Current();
        return top ? top->Name() : "none";
    }

    RootViewStack* Stack = nullptr;
    PopupManager* Manager = nullptr;
    RootMenu* Root = nullptr;
    StandardPopupViewModel* Standard = nullptr;
    CountdownAlertViewModel* Countdown = nullptr;
    GiftForfeitPopupViewModel* Forfeit = nullptr;
    NewsPopupViewModel* News = nullptr;
    // Shared by the navigation handlers, the payloads and the alerts, so one vector shows how
    // their calls interleave. Tests clear it midway to compare only the steps that follow.
    std::vector<std::string> Journal;

private:
    std::shared_ptr<GenericHandler<ShowPopupEvent>> _onShowPopup;
    std::shared_ptr<GenericHandler<HidePopupEvent>> _onHidePopup;
};

TEST_F(PopupsTest, QueuedPopupsAreShownOneAtATimeAndPostponedBehindEndOfGameScreens)
{
    auto& consequence = Make<GameConsequenceViewModel>("Consequence");
    Stack->Push(&consequence, false, true);
    ASSERT_TRUE(Manager->IsInViewToPostpone());

    // "first" is held by the end-of-game screen. "urgent" passes, since nothing is showing and it
    // ignores the postponement. "second" and "third" are then held both by the screen and by the
    // showing popup, which leaves three requests in the queue.
    DomainEvents::Raise(PopupEvent {PopupType::Alert, Payload("first")});
    auto urgent = Payload<InterstitialPopupDto>("urgent");
    urgent->IgnorePostpone = true;
    DomainEvents::Raise(PopupEvent {PopupType::InterstitialPopup, urgent});
    DomainEvents::Raise(Alert("second"));
    DomainEvents::Raise(PopupEvent {PopupType::Confirmation, Payload<ConfirmationPopupDto>("third")});
    StepFrames(2);
    // Only the request that ignores the postponement got through; the others wait in arrival order.
    EXPECT_EQ(Journal, (std::vector<std::string> {"urgent on NewsPopup", "ShowPopupEvent"}));
    EXPECT_EQ(News->Shown, urgent);
    EXPECT_TRUE(Manager->IsShowingPopup());
    EXPECT_TRUE(Manager->AnyPopupsQueued());

    // Closing it releases nothing while the end-of-game screen is on top; popping that screen does.
    Journal.clear();
    // Two conditions hold the queue back: a showing popup and a postponing top view. Closing lifts
    // the first, so the journal gains just a HidePopupEvent; the Pop further down lifts the second
    // and "first" appears.
    News->Close();
    StepFrames(2);
    EXPECT_EQ(Journal, (std::vector<std::string> {"HidePopupEvent"}));
    EXPECT_FALSE(Manager->HasPopup());
    Stack->Pop();
    StepFrames(2);
    // The leading HidePopupEvent is left from the closing above. Here the payload's entry follows
    // ShowPopupEvent, whereas NewsPopup reported itself before it: the alert popup invokes OnShow
    // later than a view that does so while transitioning in.
    EXPECT_EQ(Journal, (std::vector<std::string> {"HidePopupEvent", "ShowPopupEvent", "first on StandardPopup"}));
    EXPECT_EQ(Standard->Title(), "first");

    // Each dismissal lets exactly the next one through, though the alert path gives two notices per alert.
    Journal.clear();
    Standard->Accept();
    StepFrames(2);
    EXPECT_EQ(Top(), "StandardPopup");
    EXPECT_EQ(Standard->Title(), "second");
    EXPECT_TRUE(Manager->AnyPopupsQueued()) << "third still waits";
    Standard->Dismiss();
    StepFrames(2);
    EXPECT_EQ(Standard->Title(), "third");
    EXPECT_TRUE(Standard->IsConfirm());
    Standard->Dismiss();
    StepFrames(2);
    // Accepting "first" gives one hide. "second" gives a show, a hide and its dismissal entry.
    // "third" gives a show, its OnShow entry and a hide. That makes 1 + 3 + 3 = 7 entries, and an
    // additional release would change this sequence.
    EXPECT_EQ(Journal,
        (std::vector<std::string> {"HidePopupEvent", "ShowPopupEvent", "HidePopupEvent", "second dismissed",
            "ShowPopupEvent", "third on StandardPopup", "HidePopupEvent"}));
    EXPECT_EQ(Top(), "Root");
    EXPECT_FALSE(Manager->HasPopup());
    EXPECT_FALSE(Manager->IsShowingPopup());
    EXPECT_FALSE(Manager->AnyPopupsQueued());
}

// A segue without animations begins and ends inside the push: the popup must be on top by then, or it is told it
// is leaving as it arrives (a cycling popup would reset its slides and run its on-closed callback).
TEST_F(PopupsTest, APopupWithAnInstantSegueIsToldItArrivesAndNotThatItLeaves)
{
    News->GetGameObject().AddComponent<Segue>(); // no animations: instant
    DomainEvents::Raise(PopupEvent {PopupType::InterstitialPopup, Payload<InterstitialPopupDto>("instant")});
    StepFrames(2);
    EXPECT_EQ(Top(), "NewsPopup");
    EXPECT_EQ(News->Hooks, (std::vector<std::string> {"InBegin", "InComplete"}));

    News->Close();
    StepFrames(2);
    ASSERT_EQ(Top(), "Root");
    News->Hooks.clear();
    // Pushed directly, without the manager, and checked without stepping a frame. Both hooks must
    // therefore have run before Push returns.
    Stack->Push(News, true, true);
    EXPECT_EQ(Top(), "NewsPopup");
    EXPECT_EQ(News->Hooks, (std::vector<std::string> {"InBegin", "InComplete"}));
}

TEST_F(PopupsTest, TwoAlertsInOneFrameReachTheStandardPopupOneAfterTheOther)
{
    // The title is checked without stepping a frame, so the first alert has to be shown during
    // Raise itself. The second then waits in the manager's queue, not in the popup's own, hence
    // zero pending alerts.
    DomainEvents::Raise(Alert("one"));
    DomainEvents::Raise(Alert("two"));
    EXPECT_EQ(Standard->Title(), "one");
    EXPECT_TRUE(Manager->AnyPopupsQueued());
    EXPECT_EQ(Standard->PendingAlerts(), 0U);
    // An alert handed to the popup while it shows one waits in the popup.
    AlertForVMEvent direct;
    // Bypasses the manager, so two separate queues now hold one alert each: "direct" in the popup
    // and "two" in the manager.
    direct.Title = "direct";
    Standard->Show(direct);
    StepFrames(2);
    EXPECT_EQ(Standard->Title(), "one");
    EXPECT_EQ(Standard->PendingAlerts(), 1U);

    // The popup empties its own queue first, so "direct" comes before "two" although it arrived
    // later. The stack count of 2 is the main menu plus one popup entry, which shows that the same
    // view was not pushed a second time.
    Standard->Accept();
    StepFrames(2);
    EXPECT_EQ(Standard->Title(), "direct");
    EXPECT_EQ(Stack->Count(), 2) << "the popup is on the stack once";
    Standard->Dismiss();
    StepFrames(2);
    EXPECT_EQ(Standard->Title(), "two");
    Standard->Dismiss();
    StepFrames(2);
    // "direct" has no callbacks and shows up as a bare show and hide pair between the entries of
    // "one" and "two".
    EXPECT_EQ(Journal,
        (std::vector<std::string> {"ShowPopupEvent", "HidePopupEvent", "one dismissed", "ShowPopupEvent",
            "HidePopupEvent", "ShowPopupEvent", "HidePopupEvent", "two dismissed"}));
}

// A function-level static because the parameter table's lambdas are built outside any fixture and
// have no test object to write to. It keeps its value between tests, so each case must reset it
// before raising its alert.
bool& Accepted()
{
    static bool accepted = false;
    return accepted;
}

TEST_F(PopupsTest, ARequestThatShowsNothingDoesNotHoldUpTheQueue)
{
    // One request shows and three wait. The two in the middle put nothing on screen, so no
    // dismissal notice can come from them; the manager has to move past them by itself. A single
    // Dismiss must therefore be enough to reach "after".
    DomainEvents::Raise(Alert("shown"));
    DomainEvents::Raise(PopupEvent {PopupType::Alert, std::make_shared<InterstitialPopupDto>()}); // wrong payload
    DomainEvents::Raise(PopupEvent {PopupType::RoundEnded, nullptr}); // nothing registered
    DomainEvents::Raise(Alert("after"));
    Standard->Dismiss();
    StepFrames(2);
    EXPECT_EQ(Standard->Title(), "after");
    EXPECT_FALSE(Manager->AnyPopupsQueued());
    EXPECT_TRUE(Manager->IsShowingPopup());
}

// A Survivor turn refused because its round is over asks (from the game layer) for the round-ended popup.
TEST_F(PopupsTest, AnEndedSurvivorRoundOpensTheRoundEndedPopup)
{
    // Records the requests and shows nothing, which keeps the test on the conversion from the
    // game-layer event to the popup request.
    struct Presenter final : IPopupPresenter {
        std::vector<PopupEvent> Requests;
        void Present(PopupManager&, const PopupEvent& request) override { Requests.push_back(request); }
    };
    auto presenter = std::make_shared<Presenter>();
    PopupManager::RegisterPopup(PopupType::RoundEnded, presenter);
    DomainEvents::Raise(SurvivorRoundEndedEvent::Instance());
    // Unregisters before the assertions, because a failing ASSERT returns from the test at once
    // and would leave this presenter in the process-wide table. It also means that the request
    // must have been presented during Raise.
    PopupManager::UnregisterPopup(PopupType::RoundEnded);

    ASSERT_EQ(presenter->Requests.size(), 1U);
    EXPECT_EQ(presenter->Requests[0].Type, PopupType::RoundEnded);
    // The cast checks the payload's class, not just that one is present; a plain PopupDtoBase
    // would fail the assertion below.
    const auto payload = std::dynamic_pointer_cast<SurvivorPopupDto>(presenter->Requests[0].Data);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->PopupType, PopupType::RoundEnded);
}

// One way of leaving an alert. Name becomes part of the test's name, so it has to be alphanumeric,
// and it also decides the expected value of Accepted. Setup may be null for an unmodified alert.
// Press is called twice in a row. Journal lists what must happen from the first press on.
struct AlertCase {
    const char* Name;
    std::function<void(AlertEvent&)> Setup;
    std::function<void(PopupsTest&)> Press;
    std::vector<std::string> Journal;
};

class AlertButtonsTest : public PopupsTest, public ::testing::WithParamInterface<AlertCase> { };

TEST_P(AlertButtonsTest, EachWayOutRunsItsCallbacksOnce)
{
    const AlertCase& c = GetParam();
    Accepted() = false;
    AlertEvent alert = Alert("alert");
    alert.OnClose = [this] { Journal.push_back("closed"); };
    if (c.Setup)
        c.Setup(alert);
    DomainEvents::Raise(alert);
    // Queued before the press so that the release is visible: each expected journal ends with the
    // ShowPopupEvent of this alert.
    DomainEvents::Raise(Alert("next"));
    ASSERT_EQ(Top(), "StandardPopup");
    // Drops the ShowPopupEvent of the alert under test, so the expected lists start at the press.
    Journal.clear();
    c.Press(*this);
    // No frame passes between the presses, so the second one meets a popup that is already
    // closing. If it reached the following alert, "next dismissed" would appear in the journal.
    c.Press(*this); // a late second press runs nothing more
    StepFrames(2);
    EXPECT_EQ(Journal, c.Journal);
    // Compares with the case name, so renaming that case in the table below requires the same
    // change here.
    EXPECT_EQ(Accepted(), std::string(c.Name) == "ActionRunsOnAcceptNotOnDismiss");
    EXPECT_EQ(Standard->Title(), "next") << "one notice released the next alert";
}

// The order tells when a callback runs: "closed" comes before HidePopupEvent, while the popup is
// still leaving, and "alert dismissed" comes after it. DontUseDismissOnClose removes the second of
// these. With DisableBackButtonDismiss the back key still takes the popup away, but neither
// callback runs.
INSTANTIATE_TEST_SUITE_P(Alerts, AlertButtonsTest,
    ::testing::Values(AlertCase {"ActionWithoutOnAcceptDismisses", nullptr, [](PopupsTest& t) { t.Standard->Accept(); },
                          {"HidePopupEvent", "alert dismissed", "ShowPopupEvent"}},
        AlertCase {"ActionRunsOnAcceptNotOnDismiss",
            [](AlertEvent& a) {
                a.IsConfirm = true;
                // Sets a flag instead of writing to the journal. The missing "alert dismissed" in
                // this case's list shows that OnAccept replaces OnDismiss.
                a.OnAccept = [] { Accepted() = true; };
            },
            [](PopupsTest& t) { t.Standard->Accept(); }, {"HidePopupEvent", "ShowPopupEvent"}},
        AlertCase {"DeclineDismisses", [](AlertEvent& a) { a.IsConfirm = true; },
            [](PopupsTest& t) { t.Standard->Dismiss(); }, {"HidePopupEvent", "alert dismissed", "ShowPopupEvent"}},
        AlertCase {"CloseRunsOnCloseThenOnDismiss", nullptr, [](PopupsTest& t) { t.Standard->Close(); },
            {"closed", "HidePopupEvent", "alert dismissed", "ShowPopupEvent"}},
        AlertCase {"CloseWithoutOnDismiss", [](AlertEvent& a) { a.DontUseDismissOnClose = true; },
            [](PopupsTest& t) { t.Standard->Close(); }, {"closed", "HidePopupEvent", "ShowPopupEvent"}},
        AlertCase {"BackKeyDismisses", nullptr, [](PopupsTest& t) { t.Stack->HandleBackKey(); },
            {"HidePopupEvent", "alert dismissed", "ShowPopupEvent"}},
        AlertCase {"BackKeyClosesWithoutOnDismiss", [](AlertEvent& a) { a.DisableBackButtonDismiss = true; },
            [](PopupsTest& t) { t.Stack->HandleBackKey(); }, {"HidePopupEvent", "ShowPopupEvent"}}),
    [](const ::testing::TestParamInfo<AlertCase>& info) { return info.param.Name; });

TEST_F(PopupsTest, AlertTextsLabelsAndTheirDefaults)
{
    // What the popup's bindings reach by name.
    FrameworkTypes::Register(engine::TypeRegistry::Shared());
    // Registration is what lets the lookups by name below find the properties and the method; a
    // binding resolves them at run time, so a renamed member would not fail the build.
    PopupTypes::Register(engine::TypeRegistry::Shared());
    const auto* type = engine::TypeRegistry::Shared().FindByName("CountdownAlertViewModel");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindProperty("TimeLeft"), nullptr);
    EXPECT_NE(type->FindProperty("ActionLabel"), nullptr);
    EXPECT_EQ(type->FindMethods("Dismiss").size(), 1U) << "a command binding calls Dismiss by name: one overload";

    DomainEvents::Raise(Alert("short form"));
    EXPECT_EQ(Standard->ActionLabel(), "OK");
    EXPECT_TRUE(Standard->HasButtons());
    EXPECT_FALSE(Standard->IsConfirm());
    EXPECT_EQ(Standard->AcceptButtonColor(), StandardPopupViewModel::DefaultAcceptButtonColor);
    Standard->Accept();
    StepFrames(2);

    auto confirmation = Payload<ConfirmationPopupDto>("long form");
    confirmation->HasCost = true;
    // A cost of 0 with HasCost set is the boundary case: it must read as free and not as paid. The
    // alert before it had no cost at all.
    confirmation->Cost = 0;
    confirmation->AcceptButtonColor = engine::Color {1, 0, 0, 1};
    DomainEvents::Raise(PopupEvent {PopupType::Confirmation, confirmation});
    EXPECT_EQ(Standard->ActionLabel(), "") << "a confirmation has no default label";
    EXPECT_TRUE(Standard->IsCostFree());
    EXPECT_FALSE(Standard->IsCostPaid());
    EXPECT_EQ(Standard->AcceptButtonColor(), (engine::Color {1, 0, 0, 1}));
    Standard->Dismiss();
    StepFrames(2);

    // A request whose payload is of the wrong class shows nothing and holds nothing up.
    DomainEvents::Raise(PopupEvent {PopupType::Alert, std::make_shared<InterstitialPopupDto>()});
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Null data or wrong type of data for Alert"), 1U);
    EXPECT_FALSE(Manager->IsShowingPopup());
    // The payload is present this time, so the warning can only come from the missing presenter,
    // not from the data.
    DomainEvents::Raise(PopupEvent {PopupType::RoundEnded, std::make_shared<PopupDtoBase>()});
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Warning, "no popup is registered for popup type RoundEnded"), 1U);
    // This type takes a different path from an unregistered one: its warning text differs, and the
    // manager must again end up not showing.
    DomainEvents::Raise(PopupEvent {PopupType::InAppMessageConfirm, nullptr});
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "PopupManager: Unrecognized popup type!"), 1U);
    EXPECT_FALSE(Manager->IsShowingPopup());

    // The update-required alert: its button opens the store page, its close control only unblocks input.
    auto opener = std::make_shared<sdk::HeadlessUrlOpener>();
    CommonServiceFactory::Register<sdk::IUrlOpener>(opener);
    auto device = std::make_shared<DeviceInfo>();
    device->Bundle = "com.example.ruvo";
    DeviceInfo::SetInstance(device);
    std::vector<bool> blocked;
    auto onBlock = DomainEvents::RegisterDomainEventHandler<RootViewBlockInputEvent>(
        [&](const RootViewBlockInputEvent& e) { blocked.push_back(e.BlockInput); });
    PopupManager::LaunchUpdateRequiredPopup();
    EXPECT_EQ(Standard->Message(), "It looks like this game mode requires the latest version of Ruvo Orvanta");
    Standard->Accept();
    StepFrames(2);
    PopupManager::LaunchUpdateRequiredPopup();
    Standard->Close();
    StepFrames(2);
    // The alert was launched twice, once accepted and once closed. One recorded address shows that
    // closing opens nothing, and the three false values show that neither way out blocks input.
    EXPECT_EQ(opener->Opened, std::vector<std::string> {"market://details?id=com.example.ruvo"});
    EXPECT_EQ(blocked, (std::vector<bool> {false, false, false}));
    // The handler captures the local vector by reference, so it has to go before the function
    // returns. The opener and the device are process-wide and are put back for the same reason as
    // the fixture's own registrations.
    DomainEvents::UnregisterDomainEventHandler<RootViewBlockInputEvent>(*onBlock);
    CommonServiceFactory::Unregister<sdk::IUrlOpener>();
    DeviceInfo::SetInstance(nullptr);
}

TEST_F(PopupsTest, AGiftForfeitConfirmationIsPresentedByItsOwnPopup)
{
    AlertEvent forfeit = Alert("forfeit");
    forfeit.IsConfirm = true;
    forfeit.OnAccept = [this] { Journal.push_back("forfeited"); };
    // The alert type in the custom data picks the popup. The two flags have different values so
    // that swapping them would be noticed.
    forfeit.CustomData = std::make_shared<CustomAlertPayload>(CustomAlertPayload::AlertType::GiftForfeit,
        std::map<std::string, engine::Value> {{"IsGiftGameForfeit", true}, {"IsGiftGameRecipientPlayer", false}});
    DomainEvents::Raise(forfeit);
    DomainEvents::Raise(Alert("after"));
    EXPECT_EQ(Top(), "ForfeitPopup");
    EXPECT_TRUE(Forfeit->IsGiftGameForfeit());
    EXPECT_FALSE(Forfeit->IsGiftGameRecipientPlayer());
    EXPECT_EQ(Standard->Title(), "") << "the standard popup leaves it alone";
    Forfeit->Accept();
    StepFrames(2);
    EXPECT_EQ(Top(), "StandardPopup");
    EXPECT_EQ(Standard->Title(), "after");
    // There is no "forfeit dismissed", since accepting runs OnAccept instead. The last
    // ShowPopupEvent belongs to "after", so a popup other than the standard one also releases the
    // queue.
    EXPECT_EQ(Journal, (std::vector<std::string> {"ShowPopupEvent", "HidePopupEvent", "forfeited", "ShowPopupEvent"}));
}

TEST_F(PopupsTest, TheCountdownAlertCountsDownOnTheServerClockWhileItIsShown)
{
    // Pins the server clock to a fixed UTC time, and the target is computed from that same clock,
    // so the result does not depend on the machine's date.
    ServerClock::Reset(DateTime(2026, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc));
    const DateTime now = ServerClock::ApproximateServerTime().UtcNow();
    std::vector<std::string> texts;
    auto listener = MakePropertyChangedListener(
        [&](bool, const engine::Value& value) { texts.push_back(value.Get<std::string>()); });
    Countdown->AddOnPropertyChangedListener(listener, "TimeLeft");

    auto request = Payload<CountdownAlertPopupDto>("sale ends");
    request->ActionLabel = "Buy";
    // The half second keeps the readings away from a whole-second boundary. After 1 s, 149.5 s
    // remain and read as 2m 29secs; after 2 s, 148.5 s remain and read as 2m 28secs. The fraction
    // is dropped, not rounded.
    request->DisplayedTimeCountdownTo = now.AddSeconds(150.5);
    DomainEvents::Raise(PopupEvent {PopupType::CountdownAlert, request});
    EXPECT_EQ(Top(), "CountdownPopup");
    EXPECT_EQ(Countdown->Title(), "sale ends");
    EXPECT_EQ(Countdown->ActionLabel(), "OK") << "the payload's label is not carried";
    EXPECT_EQ(Standard->Title(), "");
    AdvanceTime(1.0);
    AdvanceTime(1.0);
    EXPECT_EQ(texts, (std::vector<std::string> {"2m 29secs", "2m 28secs"}));

    // Past the target: the text of a zero span (nothing shown without the zero text).
    AdvanceTime(150);
    EXPECT_EQ(texts.back(), "");
    Countdown->Dismiss();
    StepFrames(2);
    EXPECT_FALSE(Countdown->IsCountingDown());
    const std::size_t shown = texts.size();
    AdvanceTime(3);
    EXPECT_EQ(texts.size(), shown) << "no refresh after the transition out";

    // Without a target no routine starts and the text is empty.
    auto untimed = Payload<CountdownAlertPopupDto>("untimed");
    DomainEvents::Raise(PopupEvent {PopupType::CountdownAlert, untimed});
    EXPECT_EQ(Countdown->Title(), "untimed");
    EXPECT_FALSE(Countdown->IsCountingDown());
    EXPECT_EQ(Countdown->TimeLeft(), "");
    Countdown->RemoveOnPropertyChangedListener(listener, "TimeLeft");
}

TEST_F(PopupsTest, TheOutOfStoragePopupRaisesItsDismissalOncePerShowing)
{
    // Created active and left to register itself: the check below finds it in the service locator
    // although the test did not put it there.
    auto& popup = Make<OutOfStoragePopupViewModel>("OutOfStorage", true);
    StepFrames(1);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<OutOfStoragePopupViewModel>(), &popup);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf()) << "hidden until shown";
    int dismissed = 0;
    auto onDismissed = DomainEvents::RegisterDomainEventHandler<OutOfStoragePopUpDismissedEvent>(
        [&](const OutOfStoragePopUpDismissedEvent&) { ++dismissed; });
    // Two rounds, because the guard against a second tap must reset when the popup is shown again.
    // The count is 1 after the first round's two taps and 2 after the second's.
    for (int showing = 1; showing <= 2; ++showing) {
        Manager->DoPushView(nullptr, popup, false, true);
        StepFrames(2);
        EXPECT_EQ(Top(), "OutOfStorage");
        popup.Dismiss();
        popup.Dismiss(); // a second tap while it closes
        StepFrames(2);
        EXPECT_EQ(dismissed, showing);
        EXPECT_EQ(Top(), "Root");
    }
    DomainEvents::UnregisterDomainEventHandler<OutOfStoragePopUpDismissedEvent>(*onDismissed);
}

TEST_F(PopupsTest, TheOlderOneButtonAlertRunsItsCallbacksOnceOnTheWayOut)
{
    auto& alert = Make<StandardAlertViewModel>("OldAlert");
    // Builds a callback that writes one fixed text; the text is captured by value because the
    // callback runs after this call has returned.
    auto note = [this](std::string text) { return [this, text] { Journal.push_back(text); }; };
    alert.Show("title", "message", "OK", note("dismissed"), note("default dismissed"), false, "", note("accepted"),
        false, false, false, false, nullptr, [this](ViewModel* vm) { Journal.push_back("shown " + vm->Name()); });
    StepFrames(2);
    EXPECT_EQ(Top(), "OldAlert");
    alert.Accept();
    alert.Accept();
    StepFrames(2);
    EXPECT_EQ(Top(), "Root");
    // Calls Show directly, yet the navigation events still appear, as they follow the stack and
    // not the request. Unlike the standard popup, this one runs its callbacks before
    // HidePopupEvent. The second Accept adds no entry.
    EXPECT_EQ(Journal,
        (std::vector<std::string> {
            "ShowPopupEvent", "shown OldAlert", "accepted", "default dismissed", "dismissed", "HidePopupEvent"}));
}

TEST_F(PopupsTest, APopupCuesTheErrorSoundOrThePopupSound)
{
    std::vector<std::string> cues;
    auto onPopup = DomainEvents::RegisterDomainEventHandler<PopupAudioEvent>(
        std::function<void(const PopupAudioEvent&)>([&](const PopupAudioEvent& e) {
            // Compares addresses: the event must be the shared instance, not a fresh object of the
            // same type.
            EXPECT_EQ(&e, &PopupAudioEvent::Instance());
            cues.push_back("popup");
        }));
    auto onError = DomainEvents::RegisterDomainEventHandler<ErrorAudioEvent>(
        std::function<void(const ErrorAudioEvent&)>([&](const ErrorAudioEvent&) { cues.push_back("error"); }));
    AlertEvent error = Alert("error");
    error.IsError = true;
    DomainEvents::Raise(error);
    // The alert has to be gone before the next request, which would otherwise wait in the queue
    // and cue nothing by the time of the check.
    Standard->Dismiss();
    StepFrames(2);
    DomainEvents::Raise(PopupEvent {PopupType::PrizePassMoreInfoPopup, nullptr}); // nothing registered: still cued
    EXPECT_EQ(cues, (std::vector<std::string> {"error", "popup"}));
    DomainEvents::UnregisterDomainEventHandler<PopupAudioEvent>(*onPopup);
    DomainEvents::UnregisterDomainEventHandler<ErrorAudioEvent>(*onError);
}

} // namespace
} // namespace ruvo::ui
