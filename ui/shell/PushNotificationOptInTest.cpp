// The push opt-in on the fake clock: when the popup is raised (quiet time, first attempts, the re-prompt step, the
// prize-climb and maze counts), the player's answers and what they keep from being asked again, and tracking.

#include "ui/shell/PushNotificationOptIn.h"

#include "core/common/CommonServiceFactory.h"
#include "core/games/GameDto.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GameOverEvents.h"
#include "platform/ui/RectTransform.h"
#include "services/core/StorageTestFixture.h"
#include "services/network/LoggedInUser.h"
#include "services/network/ServerDateTime.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/PopupManager.h"
#include "ui/shell/MazeEvents.h"
#include "ui/shell/PushOptInPopup.h"
#include "ui/shell/ShellTestSupport.h"
#include "ui/shell/ShowdownEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::shell {
namespace {

// Seconds, the unit that At takes. The quiet time of 259200 seconds used below is three of these
// days.
constexpr double Day = 86400;

// One object answers for three services, so a test changes a field between two events and the next
// question to the service gets the new answer.
class Player final : public ILoggedInUser, public IPushOptInRivalries, public IPushOptInInterstitials {
public:
    int Rivalries = 0;
    std::string Rival;
    bool InterstitialDue = false;
    // The same id as the default winner in WonTower, so a tower counts as won unless another
    // winner is named.
    std::optional<std::int32_t> LoggedInUserId() const override { return 7; }
    int NumberOfTotalRivalries() const override { return Rivalries; }
    // Does not look at Rivalries: a test that needs a rivalry sets both the total and the rival's
    // id.
    bool HasRivalriesAgainstPlayer(const std::string& userId) const override { return userId == Rival; }
    bool ShouldShowInterstitialAd(InterstitialAdContext, int) const override { return InterstitialDue; }
};

// Records the raised popups and the players' answers from the domain events, so most tests need
// neither a popup manager nor a navigation stack.
class PushOptInTest : public testing::StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        // The clock is set before a manager exists, so that times stored by a first popup equal
        // Start exactly.
        At(0);
        CommonServiceFactory::Register<ILoggedInUser>(Me);
        CommonServiceFactory::Register<IPushOptInRivalries>(Me);
        CommonServiceFactory::Register<IPushOptInInterstitials>(Me);
        // The type is checked before the cast because other popups carry other payloads.
        _popups = DomainEvents::RegisterDomainEventHandler<ui::PopupEvent>([this](const ui::PopupEvent& event) {
            if (event.Type == ui::PopupType::PushOptInPopup)
                Shown.push_back(std::dynamic_pointer_cast<PushOptInPopupDto>(event.Data)->PromptType);
        });
        _requests = DomainEvents::RegisterDomainEventHandler<PushPermissionRequestEvent>(
            [this](const PushPermissionRequestEvent& event) { Requests.push_back(event); });
    }
    void TearDown() override
    {
        // Both handlers capture this fixture, so they must be gone before it is destroyed.
        DomainEvents::UnregisterDomainEventHandler<ui::PopupEvent>(*_popups);
        DomainEvents::UnregisterDomainEventHandler<PushPermissionRequestEvent>(*_requests);
        StorageFixture::TearDown();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IPushOptInRivalries>();
        CommonServiceFactory::Unregister<IPushOptInInterstitials>();
    }

    // Sets the server clock to that many seconds after the start.
    static void At(double seconds) { ServerClock::Reset(Start.AddSeconds(seconds)); }

    // Makes a manager and reports loud push as off, without which it would ignore the play. No
    // frame runs in between, so the manager has to be listening as soon as AddComponent returns. A
    // second call after the first manager is destroyed acts as a restart, since the new one reads
    // the stored file.
    PushNotificationOptInManager& Tracking()
    {
        auto& manager = World().CreateGameObject("Singletons").AddComponent<PushNotificationOptInManager>();
        DomainEvents::Raise(LoudPushStatusUpdatedEvent {false});
        EXPECT_TRUE(manager.IsTrackingPushOptIn());
        return manager;
    }
    // Asks for a prompt directly, with no extra info and without adding to any count of games,
    // towers or mazes.
    static void Trigger(PushOptInPromptType type) { DomainEvents::Raise(PushOptInTriggerEvent {type, {}}); }
    static void WonTower(const std::string& id, std::int32_t winner = 7)
    {
        auto tower = std::make_shared<TowerInfoModel>();
        tower->Tower = std::make_shared<TowerModel>();
        tower->Tower->Id = id;
        DomainEvents::Raise(ui::DMSGameOverEvent {tower, winner, PvEGameStatus::NotStarted, {}});
    }
    // The manager counts the game in a routine that continues after the event, so time must
    // advance before the count or a popup can be checked.
    void PrizeClimbGame(const std::string& key)
    {
        auto game = std::make_shared<GameDto>();
        game->TreeClimbKey = key;
        GameOverEvent event;
        event.GameDto = game;
        DomainEvents::Raise(event);
        AdvanceTime(1.1);
    }

    static inline const DateTime Start = DateTime(2026, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc);
    std::shared_ptr<Player> Me = std::make_shared<Player>();
    // In the order raised, and never cleared: the tests compare running totals.
    std::vector<PushOptInPromptType> Shown;
    std::vector<PushPermissionRequestEvent> Requests;

private:
    std::shared_ptr<GenericHandler<ui::PopupEvent>> _popups;
    std::shared_ptr<GenericHandler<PushPermissionRequestEvent>> _requests;
};

using T = PushOptInPromptType;

TEST_F(PushOptInTest, NoPopupWithinTheQuietTimeAndLaterAttemptsWaitForTheRepromptStep)
{
    auto& manager = Tracking();
    Trigger(T::PvpWagering); // a first attempt of a wagered game always shows
    EXPECT_EQ(Shown, std::vector<T> {T::PvpWagering});

    // Four won towers (and a lost one, not counted) within the quiet time: counted, no popup.
    At(10);
    // Five events but four towers, because t3 comes twice and is counted by its id.
    for (const char* id : {"t1", "t2", "t3", "t3", "t4"})
        WonTower(id);
    WonTower("t5", 8);
    EXPECT_EQ(manager.Cache().PlayedDmsTowers.size(), 4U);
    // Exactly 259200 seconds after the popup at 0 still belongs to the quiet time; one second
    // later the towers counted meanwhile are enough. The wagered popup holds back the showdown
    // one, so the quiet time is shared by all prompt types.
    At(259200);
    Trigger(T::Dms);
    EXPECT_EQ(Shown.size(), 1U);
    At(259201);
    Trigger(T::Dms);
    EXPECT_EQ(Shown, (std::vector<T> {T::PvpWagering, T::Dms}));

    // Shown once, first at 0: again only after 60 days; shown twice, after 120 days.
    At(60 * Day);
    Trigger(T::PvpWagering);
    EXPECT_EQ(Shown.size(), 2U);
    // The step is 60 days times the times shown, measured from the first popup and not from the
    // last. Shown once, the prompt is due after day 60; shown twice, after day 120. Measured from
    // the popup on day 60 it would have to wait until day 180.
    At(60 * Day + 1);
    Trigger(T::PvpWagering);
    EXPECT_EQ(Shown.size(), 3U);
    At(120 * Day);
    Trigger(T::PvpWagering);
    EXPECT_EQ(Shown.size(), 3U);
    At(120 * Day + 1);
    Trigger(T::PvpWagering);
    EXPECT_EQ(Shown.size(), 4U);
    // Four popups were raised, but the showdown one counts under its own type, which leaves three
    // here. The first time stays at the first popup, while the last time moves with each one.
    EXPECT_EQ(manager.Cache().PopupShownDictionary.at(T::PvpWagering), 3);
    EXPECT_EQ(manager.Cache().FirstTimeTriggeredDictionary.at(T::PvpWagering), Start);
    EXPECT_EQ(manager.Cache().LastPopupShownDateTime, Start.AddSeconds(120 * Day + 1));

    // No client rule shows a first attempt for the news feed.
    At(200 * Day);
    Trigger(T::NewsFeed);
    EXPECT_EQ(Shown.size(), 4U);
}

TEST_F(PushOptInTest, RivalryTurnsShowOnlyAgainstARankedRivalAndWithoutAnInterstitial)
{
    Tracking();
    // Stays the same for all cases, so only the turn, the opponent and the advert decide.
    Me->Rivalries = 2;
    Me->Rival = "42";
    struct Case {
        int Turn;
        std::int32_t Opponent;
        bool Interstitial;
        bool Shows;
    };
    // Each of the first three cases breaks one condition: turn 13 is the last of the game, 43 is
    // not the rival, and an interstitial is due. The case that shows must come last, because its
    // popup would start the quiet time and hide the result of any case after it.
    for (const Case c :
        {Case {13, 42, false, false}, {5, 43, false, false}, {5, 42, true, false}, {12, 42, false, true}}) {
        SCOPED_TRACE(c.Turn);
        Me->InterstitialDue = c.Interstitial;
        PlayedTurnEvent turn;
        turn.GameType = GameType::PvP;
        turn.TurnNumber = c.Turn;
        turn.OpponentUserId = c.Opponent;
        DomainEvents::Raise(turn);
        EXPECT_EQ(Shown.size(), c.Shows ? 1U : 0U);
    }
}

TEST_F(PushOptInTest, PrizeClimbGamesCountPerClimbAndLaterAttemptsNeedNewClimbs)
{
    auto& manager = Tracking();
    // Two games of a climb are too few; the third makes the first attempt and marks the climb as
    // counted.
    PrizeClimbGame("a");
    PrizeClimbGame("a");
    EXPECT_TRUE(Shown.empty());
    PrizeClimbGame("a");
    EXPECT_EQ(Shown, std::vector<T> {T::TreeClimb});
    EXPECT_TRUE(manager.Cache().DictionaryForPlayedTreeClimbSeasons.at("a"));

    // Another climb restarts the game counter; three climbs not yet counted make the second attempt.
    At(4 * Day);
    PrizeClimbGame("b");
    EXPECT_EQ(manager.Cache().NumberOfCompletedTreeClimb, 1);
    EXPECT_EQ(manager.Cache().LastPlayedTreeClimbId, "b");
    // The record now holds a, b and c, but a was used by the first popup. Only two are new, and d
    // is the third.
    PrizeClimbGame("c");
    EXPECT_EQ(Shown.size(), 1U);
    PrizeClimbGame("d");
    EXPECT_EQ(Shown.size(), 2U);
    // The second popup uses up b, c and d as well, so a further attempt would need other climbs.
    for (const auto& [key, counted] : manager.Cache().DictionaryForPlayedTreeClimbSeasons)
        EXPECT_TRUE(counted) << key;
}

TEST_F(PushOptInTest, MazeTilesShowThePopupOnceAMazeHasEnoughAndTheRecordIsUsed)
{
    auto& manager = Tracking();
    // A plain view model is enough, as the event only needs some tile that is not null.
    auto& tile = World().CreateGameObject("Tile").AddComponent<ui::ViewModel>();
    DomainEvents::Raise(ui::MazeTileExploredEvent {&tile, "m1"});
    DomainEvents::Raise(ui::MazeTileExploredEvent {nullptr, "m1"}); // no tile: nothing counted
    EXPECT_TRUE(Shown.empty());
    // Had the event without a tile been counted, the popup would have come one event earlier. The
    // maze ends with two tiles after three events.
    DomainEvents::Raise(ui::MazeTileExploredEvent {&tile, "m1"});
    EXPECT_EQ(Shown, std::vector<T> {T::Maze});
    EXPECT_EQ(manager.Cache().MazeRecordDictionary.at("m1").NumberOfExploredTiles, 2);
    EXPECT_TRUE(manager.Cache().MazeRecordDictionary.at("m1").UsedForPushOptIn);
}

TEST_F(PushOptInTest, ThePlayersAnswerIsRecordedAndNeverShowAgainKeepsThePopupAwayAfterResetsAndRestarts)
{
    auto& manager = Tracking();
    Trigger(T::PvpWagering);
    // Fed by hand with a maze prompt although a wagered one was raised, which shows that the texts
    // and the reported context come from the payload. There is no navigation stack here, so
    // closing only stores the choice and reports it.
    auto& popup = World().CreateGameObject("PushOptInPopup").AddComponent<PushOptInPopupViewModel>();
    auto dto = std::make_shared<PushOptInPopupDto>();
    dto->PromptType = T::Maze;
    int dismissed = 0;
    dto->OnDismiss = [&] { ++dismissed; };
    // Boxed as a pointer to the base type, from which SetData gets the opt-in payload back.
    popup.SetData(engine::Value::Boxed(std::shared_ptr<ui::PopupDtoBase>(dto)));
    EXPECT_TRUE(popup.IsMaze());
    EXPECT_EQ(popup.PopupTitle(), "There's always new Adventures to play!");
    EXPECT_EQ(popup.PopupText(), "Want to be notified when new Adventures are released?");

    // Attached after SetData, so that its announcement of all properties is not counted.
    testing::ViewModelRecorder recorder(popup);
    int announced = 0;
    recorder.OnPropertyChanged
        = [&](const std::string& name, const engine::Value&) { announced += name == "NeverShowAgain"; };
    popup.TogglePopup();
    popup.TogglePopup();
    EXPECT_FALSE(popup.NeverShowAgain());
    EXPECT_EQ(announced, 2);

    // The third toggle leaves the choice on, and closing the popup passes it to the manager.
    popup.TogglePopup();
    popup.OpenSettings();
    ASSERT_EQ(Requests.size(), 1U);
    EXPECT_TRUE(Requests[0].OpenedPushSettings);
    EXPECT_EQ(Requests[0].Context, "Maze");
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(manager.IsPushOptInPopupEnabled());

    // Turned off: no later prompt shows it, a reset keeps the choice, and so does the file.
    At(10 * Day);
    Trigger(T::PvpWagering);
    bool reset = false;
    manager.ResetPushNotificationOptInPopUpShownStatus(true, [&] { reset = true; });
    // The write is asynchronous, and the handler runs only when it is done. The next manager reads
    // that file, so the old one must not be destroyed earlier.
    StepFrames(2);
    EXPECT_TRUE(reset);
    EXPECT_FALSE(manager.IsPushOptInPopupEnabled());
    World().DestroyImmediate(&manager.GetGameObject());
    auto& again = Tracking();
    EXPECT_FALSE(again.IsPushOptInPopupEnabled());
    // After the reset a wagered game would count as a first attempt and show at once; only the
    // kept choice prevents it.
    Trigger(T::PvpWagering);
    EXPECT_EQ(Shown, std::vector<T> {T::PvpWagering});

    // Dismissing without the settings: the popup starts from the stored choice.
    popup.SetData(engine::Value::Boxed(std::shared_ptr<ui::PopupDtoBase>(dto)));
    // The popup dropped its payload when it closed, but the test still holds it and can hand it
    // over again. The choice is now read from the new manager.
    EXPECT_TRUE(popup.NeverShowAgain());
    popup.Dismiss();
    ASSERT_EQ(Requests.size(), 2U);
    EXPECT_FALSE(Requests[1].OpenedPushSettings);
}

TEST_F(PushOptInTest, LoudPushOnEndsTrackingAndTheResumeWaitEndsWithTheUpdateOrTheTimeOut)
{
    auto& manager = Tracking();
    DomainEvents::Raise(LoudPushStatusUpdatedEvent {true});
    EXPECT_FALSE(manager.IsTrackingPushOptIn());
    Trigger(T::PvpWagering);
    EXPECT_TRUE(Shown.empty());

    std::vector<bool> answers;
    manager.UpdateLoudPushStatusFromAppResume([&](bool approved) { answers.push_back(approved); }, 30);
    // Neither an update nor a later server time has come, so the wait goes on.
    StepFrames(2);
    EXPECT_TRUE(answers.empty());
    // The update only ends the wait. The answer is false although the event says true, because it
    // tells whether an approval manager is registered.
    DomainEvents::Raise(LoudPushStatusUpdatedEvent {true});
    StepFrames(1);
    EXPECT_EQ(answers, std::vector<bool> {false}); // no approval manager registered

    manager.TryToOpenNativeAppSettingsWithAppResumeHandler([&](bool approved) { answers.push_back(approved); }, 30);
    // The wait began at 0 and runs on the server clock, so 29 seconds are within the limit of 30
    // and 31 are past it.
    At(29);
    StepFrames(2);
    EXPECT_EQ(answers.size(), 1U);
    At(31);
    StepFrames(1);
    EXPECT_EQ(answers.size(), 2U);
}

// A bare main menu for TestViews to supply, so that the stack has a view besides the popup.
class RootMenu final : public ui::ViewModel, public ui::IMainMenuViewModel { };

// Through the popup manager onto the navigation stack, and off it again with the back key.
TEST_F(PushOptInTest, ThePopupManagerPushesThePopupAndTheBackKeyClosesItWithoutSettings)
{
    // The application outlives a single test, so it is reset before and after this one.
    ui::TandriApplication::ResetAfterShutdown();
    ui::TandriApplication::Instance();
    auto& singletons = World().CreateGameObject("Singletons");
    auto& stack = singletons.AddComponent<ui::RootViewStack>();
    singletons.AddComponent<ui::PopupManager>();
    auto& views = World().CreateGameObject("Views").AddComponent<ui::TestViews>();
    auto& root = World().CreateGameObject("Root");
    root.AddComponent<uikit::RectTransform>();
    views.TestMainMenu = &root.AddComponent<RootMenu>();
    auto& popupObject = World().CreateGameObject("PushOptInPopup");
    popupObject.AddComponent<uikit::RectTransform>();
    auto& popup = popupObject.AddComponent<PushOptInPopupViewModel>();
    auto& manager = Tracking();
    // The first frame runs Start, in which the popup hides itself.
    StepFrames(1);
    EXPECT_FALSE(popupObject.ActiveSelf()); // hidden until shown

    Trigger(T::PvpWagering);
    StepFrames(3);
    EXPECT_EQ(stack.Current(), &popup);
    EXPECT_TRUE(popup.IsPvpWagering());
    // The popup reacts only while it is active and on top of the stack, which the check above has
    // established.
    DomainEvents::Raise(ui::HardwareBackEvent {});
    StepFrames(3);
    ASSERT_EQ(Requests.size(), 1U);
    EXPECT_FALSE(Requests[0].OpenedPushSettings);
    EXPECT_EQ(Requests[0].Context, "PvpWagering");
    EXPECT_NE(stack.Current(), &popup);
    EXPECT_TRUE(manager.IsPushOptInPopupEnabled());
    // Removes the stack and the popup manager; the opt-in manager sits on an object of its own
    // made by Tracking.
    World().DestroyImmediate(&singletons);
    ui::TandriApplication::ResetAfterShutdown();
}

} // namespace
} // namespace ruvo::shell
