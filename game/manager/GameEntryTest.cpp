/*
 * Drives the games manager from its outside entries and checks what reaches the screen, the
 * registry and the event listeners. A test first stores the server's canned reply under its route,
 * then calls the manager or raises a push or link event, and lets the pending work run with
 * Settle. Checks placed before Settle look at what happens synchronously; those after it see the
 * finished flow. Presenter, navigation and board screen are doubles whose counters and flags stand
 * for what the player would see.
 */
#include "core/games/GameDtoV2.h"
#include "core/live_events/GameEventResponse.h"
#include "game/manager/GameEntryCollaborators.h"
#include "game/manager/GameEntryTestSupport.h"
#include "game/manager/GameOverEvents.h"
#include "game/model/GameDataUpdateEvent.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/notifications/PushMessage.h"

#include <gtest/gtest.h>

namespace ruvo::gamestest {
namespace {

// Adds to the shared fixture a manager that has finished starting and a short way to build pushes.
class GameEntryTest : public GameEntryFixture {
protected:
    // Settles after the start so that work begun by starting up cannot mix with the requests and
    // counts a test looks at.
    GamesManager& Started()
    {
        auto& manager = StartManager();
        Settle();
        return manager;
    }

    // The tray flag decides the road: true leads to a change of screens, false to an update of an
    // open board.
    static PushMessageReceivedEvent Push(PushMessageType type, const char* gameId, bool fromTray)
    {
        PushMessageReceivedEvent push;
        push.Message.Type = type;
        push.Message.GameId = gameId;
        push.IsFromAppOpen = fromTray;
        return push;
    }
};

TEST_F(GameEntryTest, ACreatedGameOpensAndItsBoardIsShown)
{
    auto& manager = Started();
    // The reply has to be in place before the call, as the request is answered during Settle.
    Http->Set("games/pvp", GameReply(HeadToHead("G1")));
    bool finished = false;
    manager.CreateAndShowGame(OpponentId, StartContext::Random, [&] { finished = true; });
    // Checked before Settle, because the reply's callback ends the spinner again.
    EXPECT_EQ(Presenter().Busy, 1) << "a blocking spinner while the game is created";
    Settle();

    EXPECT_TRUE(finished);
    EXPECT_EQ(Presenter().Busy, 0);
    ASSERT_TRUE(Service->CurrentGameboard());
    EXPECT_EQ(Service->CurrentGameboard()->GameId(), "G1");
    EXPECT_EQ(Pregame().Runs, 1);
    EXPECT_EQ(Screen().Shows, 1);
    EXPECT_EQ(Screen().Data.DynamicGameboard, Service->CurrentGameboard());
    // The created game is in the registry as well as on the board: CreateGame stores the summary
    // before the completion opens it.
    EXPECT_EQ(IdsOf(manager.GameSummaries()), std::vector<std::string> {"G1"});
    EXPECT_FALSE(Presenter().InputBlocked);
}

TEST_F(GameEntryTest, CreationErrorsShowTheirAlertAndAlwaysReachTheCompletion)
{
    auto& manager = Started();
    // Code is what the server sends and ExpectedCode what the completion hears. They differ in the
    // 404 row, where the completion gets the catalogue's OpponentNameNotFound.
    struct Case {
        int Code;
        const char* Title;
        int ExpectedCode;
        const char* Message = nullptr;
    };
    // By user name the completion hears the catalogue's error once the alert is dismissed.
    // An open game with the player is its own refusal, not a name that was not found.
    for (const auto& c : {Case {5102, "Unable to Start Game", 5102}, Case {5103, "Blocked Request", 5103},
             Case {5104, "Sorry!", 5104, "You already have a game started with that user"},
             Case {404, "User Not Found", Errors::Games::OpponentNameNotFound()->ErrorCode}}) {
        SCOPED_TRACE(c.Code);
        Http->Set("games/pvp", Scrambled(nettest::ErrorReply(c.Code, "refused")));
        // Cleared per case so that the count of one below speaks for this case alone.
        Presenter().Alerts.clear();
        // Empty means the completion has not run, while 0 would mean it ran without an error. The
        // check before the dismissal depends on this difference.
        std::optional<int> heard;
        manager.CreateGame("someone", [&](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
            heard = error ? error->ErrorCode : 0;
            EXPECT_FALSE(reply);
        });
        Settle();
        EXPECT_EQ(Presenter().Busy, 0);
        ASSERT_EQ(Presenter().Alerts.size(), 1U);
        EXPECT_EQ(Presenter().Alerts[0].Title, c.Title);
        // Checked for the open-game refusal alone, whose text comes from the catalogue's error and
        // not from a localized default.
        if (c.Message) {
            EXPECT_EQ(Presenter().Alerts[0].Message, c.Message);
        }
        EXPECT_FALSE(heard) << "not before the dismissal";
        // Dismisses the alert as the player would; the completion hangs on this callback.
        Presenter().Alerts[0].OnDismiss();
        EXPECT_EQ(heard, c.ExpectedCode);
    }

    // A 500 is not the blocked-request code, so the match-of-the-day path answers at once. The
    // completion is counted although nobody dismisses the alert.
    Http->Set("games/motd", Scrambled(nettest::ErrorReply(500, "down")));
    int answered = 0;
    manager.CreateMatchOfTheDayGame(
        OpponentId, StartContext::MatchOfTheDay, [&](const ErrorPtr&, const auto&) { ++answered; }, "Opal");
    Settle();
    EXPECT_EQ(answered, 1);
}

TEST_F(GameEntryTest, AGameOpenedFromATrayPushTakesTheListsRoadToTheBoard)
{
    auto& manager = Started();
    Http->Set("games/G2", GameReply(HeadToHead("G2")));
    DomainEvents::Raise(Push(PushMessageType::Turn, "G2", true));
    // Checked before Settle: the flag has to be up while the download is still running.
    EXPECT_TRUE(manager.DelayWeeklyGoalPopup);
    Settle();

    EXPECT_EQ(Doubles->Navigation->PopsToRoot, 1);
    ASSERT_TRUE(Service->CurrentGameboard());
    EXPECT_EQ(Service->CurrentGameboard()->GameId(), "G2");
    EXPECT_EQ(Screen().Shows, 1);
    EXPECT_FALSE(Presenter().InputBlocked) << "showing the board releases the root screen";
    EXPECT_TRUE(manager.DelayWeeklyGoalPopup) << "a successful download leaves it set";

    // Not from the tray, for the open game: the board hears the new turn and nothing else opens.
    std::vector<GameDataUpdateContext> updates;
    // Registered after the first push, so the list holds just the updates caused by the second
    // one.
    auto listener = DomainEvents::RegisterDomainEventHandler<GameDataUpdateEvent>(
        [&](const GameDataUpdateEvent& event) { updates.push_back(event.UpdateContext); });
    DomainEvents::Raise(Push(PushMessageType::Nudge, "G2", false));
    Settle();
    EXPECT_EQ(updates, std::vector<GameDataUpdateContext> {GameDataUpdateContext::NewOpponentTurn});
    // Still one show from the first push, so the board on screen was updated and not opened again.
    EXPECT_EQ(Screen().Shows, 1);
    DomainEvents::UnregisterDomainEventHandler<GameDataUpdateEvent>(*listener);

    // Types that are not the games manager's download nothing; a failed download clears the delay.
    const auto sent = Http->Requests().size();
    // Marked as from the tray to prove that the type alone rules it out. The request count taken
    // before shows that nothing was downloaded.
    DomainEvents::Raise(Push(PushMessageType::Expiring, "G2", true));
    Settle();
    EXPECT_EQ(Http->Requests().size(), sent);
    // The flag is still true from the first push, so finding it false afterwards proves that the
    // failure cleared it.
    Http->Set("games/G3", Scrambled(nettest::ErrorReply(500, "down")));
    DomainEvents::Raise(Push(PushMessageType::Invite, "G3", true));
    Settle();
    EXPECT_FALSE(manager.DelayWeeklyGoalPopup);
}

TEST_F(GameEntryTest, AChatPushCountsOneUnreadMessageUnlessThatChatIsOpen)
{
    auto& manager = Started();
    // The game must be in the registry first, as a chat push for an unknown game is ignored and
    // both checks would then prove nothing.
    Http->Set("games", GamesReply({ServerSummary("G1", GameStatus::Playing, true)}));
    manager.UpdateGameSummaries(nullptr, false);
    Settle();
    // The opponent is a plain field, so the test can switch the open conversation on the
    // registered double without registering another.
    struct OpenChat final : IChatScreenState {
        bool IsOpen() const override { return true; }
        std::int32_t OpponentUserId() const override { return Opponent; }
        std::int32_t Opponent = OpponentId;
    };
    auto chat = std::make_shared<OpenChat>();
    CommonServiceFactory::Register<IChatScreenState>(chat);
    // No Settle is needed: the chat road changes the summary within the event and sends no
    // request.
    DomainEvents::Raise(Push(PushMessageType::MessageNew, "G1", false));
    EXPECT_EQ(manager.GameSummaries().front()->UnreadMessageCount, 0);
    // The chat is still open but now with somebody else, so the same push counts: 0 becomes 1.
    chat->Opponent = OpponentId + 1;
    DomainEvents::Raise(Push(PushMessageType::MessageNew, "G1", false));
    EXPECT_EQ(manager.GameSummaries().front()->UnreadMessageCount, 1);
    // The locator is shared by the whole process, so the double has to be taken out again before
    // other tests run.
    CommonServiceFactory::Unregister<IChatScreenState>();
}

TEST_F(GameEntryTest, ATrayPushWhileAScratcherIsRedeemedStoresTheGameButShowsNothing)
{
    auto& manager = Started();
    // Both flags matter: the lobby in the stack leads to the redemption check, and the redemption
    // ends the road there.
    Doubles->Navigation->ScratcherLobby = true;
    Doubles->Navigation->Redeeming = true;
    Http->Set("games/G2", GameReply(HeadToHead("G2")));
    DomainEvents::Raise(Push(PushMessageType::Turn, "G2", true));
    Settle();
    // The redemption is checked after the download, so the game is listed although no board opens.
    EXPECT_EQ(IdsOf(manager.GameSummaries()), std::vector<std::string> {"G2"});
    EXPECT_FALSE(Service->CurrentGameboard());
    EXPECT_EQ(Doubles->Navigation->PopsToRoot, 0);
    // Input stays free because the coroutine that blocks it was not started.
    EXPECT_FALSE(Presenter().InputBlocked);

    // Without a redemption the lobby is dismissed and the game opens on the root screen's road.
    Doubles->Navigation->Redeeming = false;
    DomainEvents::Raise(Push(PushMessageType::Turn, "G2", true));
    Settle();
    ASSERT_TRUE(Service->CurrentGameboard());
    // One pop in all, which belongs to the second push; the first left the stack alone.
    EXPECT_EQ(Doubles->Navigation->PopsToRoot, 1);
    EXPECT_FALSE(Presenter().InputBlocked);
}

TEST_F(GameEntryTest, ATrayPushRefusedDuringATransitionReleasesTheInput)
{
    Started();
    // Makes the gameboard service refuse the request, which is the case where the opening action
    // itself has to release the input blocked on the way to the root screen.
    Pregame().Transitioning = true;
    Http->Set("games/G2", GameReply(HeadToHead("G2")));
    DomainEvents::Raise(Push(PushMessageType::Turn, "G2", true));
    Settle();
    EXPECT_FALSE(Service->CurrentGameboard());
    EXPECT_EQ(Screen().Shows, 0);
    EXPECT_FALSE(Presenter().InputBlocked);
    EXPECT_EQ(Presenter().Busy, 0);
}

TEST_F(GameEntryTest, TheRootScreenWaitTimesOutAndReleasesTheInput)
{
    Started();
    // Holds the coroutine in its second wait, after input was blocked and the stack popped.
    Doubles->Navigation->RootReady = false;
    Http->Set("games/G2", GameReply(HeadToHead("G2")));
    DomainEvents::Raise(Push(PushMessageType::Turn, "G2", true));
    Settle();
    // Proves that the block was really in place; otherwise the release checked next would say
    // nothing.
    EXPECT_TRUE(Presenter().InputBlocked);
    // One second past the limit, so the wait ends by time-out and not by readiness.
    AdvanceTime(GamesManager::RootViewWaitTimeoutSeconds + 1);
    EXPECT_FALSE(Presenter().InputBlocked);
    EXPECT_FALSE(Service->CurrentGameboard()) << "the action does not run after a time-out";
}

TEST_F(GameEntryTest, TheRandomGameLinkMatchesItsHostExactlyAndItsPathIgnoringCase)
{
    Started();
    Http->Set("games/pvp", GameReply(HeadToHead("R1")));
    std::vector<bool> answered;
    auto listener = DomainEvents::RegisterDomainEventHandler<DeepLinkAnsweredEvent>(
        [&](const DeepLinkAnsweredEvent& event) { answered.push_back(event.PopNewsFeedIfOnTop); });
    // The host is in the wrong case, so the link is ignored and no request goes out.
    DomainEvents::Raise(DeepLinkRequestedEvent {"ruvo://GAME/random/start"});
    Settle();
    EXPECT_EQ(Http->CountFor("games/pvp"), 0U);
    DomainEvents::Raise(DeepLinkRequestedEvent {"ruvo://game/RANDOM/START"});
    Settle();
    EXPECT_EQ(Http->CountFor("games/pvp"), 1U);
    // One answer for two links: the ignored one raises no event. The value is the event's
    // PopNewsFeedIfOnTop flag.
    EXPECT_EQ(answered, std::vector<bool> {true});
    ASSERT_TRUE(Service->CurrentGameboard());
    EXPECT_EQ(Service->CurrentGameboard()->GameId(), "R1");
    DomainEvents::UnregisterDomainEventHandler<DeepLinkAnsweredEvent>(*listener);
}

// The games manager is the one that sends a declined challenge: the decline travels and its game over follows,
// with no error shown.
TEST_F(GameEntryTest, ADeclinedChallengeIsSentByTheGamesManagerAndEndsInGameOver)
{
    Started();
    // The server's reply is the same challenge with status and outcome set to rejected, as it
    // would look once the decline has been accepted.
    auto declined = Challenge("C1");
    declined->Game->Status = GameStatus::Rejected;
    declined->Game->Outcome = GameOutcome::Rejected;
    Http->Set("games/turn", GameReply(declined));
    std::vector<GameOverEvent> overs;
    auto listener = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        [&](const GameOverEvent& event) { overs.push_back(event); });

    // Requesting the board of an unanswered challenge brings up an alert, and dismissing that
    // alert is what sends the decline to games/turn.
    ASSERT_TRUE(Service->RequestGameboard(Challenge("C1"), {}, false));
    ASSERT_EQ(Presenter().Alerts.size(), 1U);
    Presenter().Alerts[0].OnDismiss();
    Settle();

    EXPECT_EQ(Http->CountFor("games/turn"), 1U);
    // The count is still the one from the confirmation, so neither the decline nor its reply
    // raised another alert.
    EXPECT_EQ(Presenter().Alerts.size(), 1U) << "no error alert after the confirmation";
    EXPECT_EQ(Presenter().Busy, 0);
    ASSERT_EQ(overs.size(), 1U);
    EXPECT_EQ(overs[0].GameDto->Status, GameStatus::Rejected);
    DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*listener);
}

// What a board asks of the games manager it finds in the locator: the game over of the Solitaire and Stars boards
// (event games of any kind) is raised as a game-over event, and the unread count is the summary's.
TEST_F(GameEntryTest, TheBoardsFindTheGamesManagerForGameModeGameOverAndUnreadMessages)
{
    auto& manager = Started();
    // Boards know the manager through this interface, so the test goes through the locator as they
    // do. The pointer check shows that it is the running manager and not a second object.
    auto* board = CommonServiceFactory::GetServiceIfExists<IGameboardGamesManager>();
    ASSERT_EQ(board, &manager);

    std::vector<GameOverEvent> overs;
    auto listener = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        [&](const GameOverEvent& event) { overs.push_back(event); });
    for (const auto type : {GameEventType::TournamentsX, GameEventType::FamilyGames}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Emptied for each type, so that the expected single event belongs to the call just made.
        overs.clear();
        auto game = std::make_shared<GameDtoV2>();
        auto response = std::make_shared<GameEventResponse>();
        board->GameModeGameOver(game, response, "event-3", type);
        ASSERT_EQ(overs.size(), 1U);
        // Compares pointers: the event carries the board's own game object, not a copy.
        EXPECT_EQ(overs[0].GameDtoV2, game);
        EXPECT_EQ(overs[0].EntityId, "event-3");
        EXPECT_EQ(overs[0].EventType, type);
        EXPECT_FALSE(overs[0].IsForfeit);
        EXPECT_FALSE(overs[0].IsEndGamePromptGameEnd);
    }
    DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*listener);

    // The count starts at 4 on the server, arrives with the summaries, and is read and reset
    // through the board's interface. Reading 0 afterwards shows that both calls work on the same
    // summary.
    auto unread = ServerSummary("G1", GameStatus::Playing, true);
    unread.UnreadMessageCount = 4;
    Http->Set("games", GamesReply({unread}));
    manager.UpdateGameSummaries(nullptr, false);
    Settle();
    EXPECT_EQ(board->UnreadMessages("G1"), 4);
    board->MarkMessagesRead("G1");
    EXPECT_EQ(board->UnreadMessages("G1"), 0);
}

} // namespace
} // namespace ruvo::gamestest
