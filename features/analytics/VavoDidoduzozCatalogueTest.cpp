// The catalogue as tables: for each domain event raised, the analytics events sent (name, marketing flag, the
// parameters in order), or the platform operation and profile properties it reached.

#include "features/analytics/VavoDidoduzozCatalogue.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "core/competitive/Towers.h"
#include "core/economy/Inventory.h"
#include "core/games/GameDtoV2.h"
#include "core/games/GamePlayerBaseDto.h"
#include "core/games/PlayerDto.h"
#include "core/live_events/GameEventResponse.h"
#include "core/progression/PrizeBoxDto.h"
#include "features/analytics/AnalyticsTestSupport.h"
#include "features/collections/IREZCollectionManager.h"
#include "features/survivor/ISurvivorManager.h"
#include "features/world/IZaveVirerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "services/core/CacheKey.h"
#include "services/core/DiskBasedCache.h"
#include "services/economy/InventoryService.h"
#include "testing/ScrambledValues.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace ruvo::ui {
namespace {

using testing::SentEvent;

// One line of a table: Raise puts the event on the bus, Sent lists the custom events expected in
// order, and Label names the row when it fails. An empty Sent means that the event must send
// nothing.
struct Row {
    std::string Label;
    std::function<void()> Raise;
    std::vector<SentEvent> Sent;
};

// Screens registered under the names of the lobby table, and one derived from such a screen.
class WeeklyChallengeLobby : public ViewModel { };
// Left out of the type registry on purpose of the row that uses it: a derived screen must not be
// reported under its base's lobby name.
class DerivedWeeklyChallengeLobby final : public WeeklyChallengeLobby { };
class OtherScreen final : public ViewModel { };

// Answers for the single event "survivor-1" with a status the test can change between two raises;
// any other id has no record.
struct Survivors final : ISurvivorManager {
    std::optional<SurvivorPlayerStatus> Status;
    std::int32_t GetTotalFreeEntries() const override { return 0; }
    std::int32_t SurvivorTicketBalance() const override { return 4; }
    std::optional<SurvivorPlayerStatus> GetPlayerStatusFromEventId(const std::string& id) const override
    {
        return id == "survivor-1" ? Status : std::nullopt;
    }
};

// Knows the single event "dw-1", whose album is "album-7"; other ids give null, the case of an
// event that is no longer known.
struct DiceWorld final : IZaveVirerManager {
    bool IsFeatureActive() const override { return true; }
    std::int32_t GetTotalFreeEntries() const override { return 0; }
    std::shared_ptr<DwEventDto> GetEventDtoFromId(const std::string& id) const override
    {
        if (id != "dw-1")
            return nullptr;
        auto event = std::make_shared<DwEventDto>();
        event->RezAlbumId = "album-7";
        return event;
    }
};

// Resolves one name in one album, "Master Zev" in "album-7", to "card-3". Together with DiceWorld
// this lets a row check the whole lookup from event id to boss card.
struct Collections final : IREZCollectionManager {
    bool CollectionCardDtoDictHolds(const std::string&) const override { return false; }
    bool IsRewardFlowActive() const override { return false; }
    void LoadREZIconFromCommodityKeyWithScale(const std::string&, IconHandler handler) override
    {
        // Calls the handler at once with no icon, so a caller waiting for the answer is not left
        // hanging.
        handler(nullptr, 1.0F);
    }
    std::optional<std::string> GetCardIdFromREZName(const std::string& album, const std::string& name) const override
    {
        return album == "album-7" && name == "Master Zev" ? std::optional<std::string>("card-3") : std::nullopt;
    }
};

class VavoDidoduzozCatalogueTest : public testing::AnalyticsFixture {
protected:
    // The signed-in player has the id 7 in each test; game results are judged from that side, so a
    // winner 7 means won and 8 means lost.
    void SetUp() override
    {
        AnalyticsFixture::SetUp();
        auto user = std::make_shared<DeviceUserDto>();
        user->Id = 7;
        Users->SetUser(user);
    }
    // The service locator outlives a test, so the services the tests register are taken out again
    // here, before the base fixture is torn down. A test that registers another kind of service
    // has to add it to this list.
    void TearDown() override
    {
        CommonServiceFactory::Unregister<ISurvivorManager>();
        CommonServiceFactory::Unregister<IZaveVirerManager>();
        CommonServiceFactory::Unregister<IREZCollectionManager>();
        CommonServiceFactory::Unregister<InventoryService>();
        AnalyticsFixture::TearDown();
    }
    void Expect(const std::vector<Row>& rows)
    {
        for (const auto& row : rows) {
            // Empties the record first, so events left over from the start of the service or from
            // preparation are not counted for the row.
            TakeSent();
            row.Raise();
            // Compares the complete list, so an additional event fails the row just as a missing
            // or reordered one does.
            EXPECT_EQ(TakeSent(), row.Sent) << row.Label;
        }
    }
    // Builds a head-to-head record with only the fields a result needs. The second player exists
    // only when an id is given, so the other callers also cover records without one.
    static std::shared_ptr<GameDto> Game(GameStatus status, std::optional<std::int32_t> winning,
        std::optional<std::int32_t> resigning = std::nullopt, std::optional<std::int32_t> player2 = std::nullopt)
    {
        auto game = std::make_shared<GameDto>();
        game->Status = status;
        game->WinningPlayerId = winning;
        game->ResigningPlayerId = resigning;
        if (player2) {
            game->Player2 = std::make_shared<PlayerDto>();
            game->Player2->UserId = *player2;
        }
        return game;
    }
    template<class T> static std::function<void()> Raise(T event)
    {
        // Keeps the event by value, so the row owns its copy and changes made to the original
        // afterwards do not reach it. Pointers inside the event remain shared with the original.
        return [event] { DomainEvents::Raise(event); };
    }
};

// Login, connectivity, user names, lobbies, consent, pushes, tutorial, push permission, lessons, UI taps, family
// lobby, popups and favourites.
TEST_F(VavoDidoduzozCatalogueTest, LoginOnboardingAndSocialRows)
{
    auto& registry = engine::TypeRegistry::Shared();
    // The registry is shared by the whole process, so the types are defined only once even if the
    // test is repeated. The lobby gets its name from the service's lobby table, since the handler
    // looks up the registered name and not the C++ class name.
    if (!registry.Find(typeid(WeeklyChallengeLobby))) {
        registry.Define<WeeklyChallengeLobby, engine::Reflectable>("WeeklyChallengeLobbyViewModel");
        registry.Define<OtherScreen, engine::Reflectable>("OtherScreen");
    }
    StartService(true);
    // Turns the marketing flag on. Rows that still expect false, such as login_flow or ux_module,
    // thereby show that these events stay plain even after the onboarding.
    CompleteCoreLoop();
    auto& screens = World().CreateGameObject("Screens");
    auto* lobby = &screens.AddComponent<WeeklyChallengeLobby>();
    auto* derived = &screens.AddComponent<DerivedWeeklyChallengeLobby>();
    auto* other = &screens.AddComponent<OtherScreen>();

    shell::ConnectivityViewChangedEvent slow;
    slow.Shown = true;
    slow.ShownMilliseconds = 3;
    slow.Type = shell::ConnectivityViewChangedEvent::ViewType::SlowNetwork;
    slow.Reason = "timeout";
    PushMessageReceivedEvent nudge;
    nudge.Message.Type = PushMessageType::Nudge;
    nudge.IsFromAppOpen = true;
    // Copied after IsFromAppOpen was set, so only the type differs from the nudge. The value 77
    // has no declared name and has to go out as digits.
    PushMessageReceivedEvent undeclared = nudge;
    undeclared.Message.Type = static_cast<PushMessageType>(77);
    // The same push received while the app runs; it did not open the app, so nothing may be sent.
    PushMessageReceivedEvent whileRunning = nudge;
    whileRunning.IsFromAppOpen = false;
    analytics::UsernameSelectionAnalyticsEvent name {"select_username", "ruvo42", 0, true, false};
    UXV5AnalyticsEvent tap(2, 3, "play_turns", "pvp", "main_lobby", "your_turn");
    // Only the screen type is filled in, which checks the defaults: texts are empty, the position
    // is 0, and the column and row are null.
    UXV5AnalyticsEvent plainTap;
    plainTap.ScreenType = "store";
    auto lesson = std::make_shared<FtueLessonModel>(FtueLessonModel {"lesson-1", ScreenTrigger::MainMenu});

    // Parameters are compared as text in the order of sending, which need not be the order of the
    // event's fields: LoginFlowEvent takes 4001 before false, yet initial_login is sent ahead of
    // error_code. The text also keeps the kind of a value, so show_duration has to read 3d and not
    // 3. The two lobby rows differ only in the fourth field, null for a push and the screen just
    // left for a return. The grid tap gets column 2 and row 3 and no position, and card_position
    // comes out as 10023.
    Expect({
        {"login step", Raise(analytics::LoginFlowEvent {"email", "logged_in", 4001, false}),
            {{"login_flow", false, "login_type='email', action='logged_in', initial_login=false, error_code=4001"}}},
        {"poor network", Raise(slow),
            {{"poor_network_prompt", false,
                "shown=true, show_duration=3d, type=0, reason='timeout', request='', context=''"}}},
        {"user name", Raise(name),
            {{"username_selection", false,
                "action='select_username', selected_username='ruvo42', error_code=0, initial_login=true, "
                "default_username=false"}}},
        {"lobby pushed", Raise(RootViewChangedEvent {1, lobby, false, nullptr, false}),
            {{"lobby_shown", true, "context='WeeklyChallenge'"}}},
        {"popped back to the lobby", Raise(RootViewChangedEvent {1, lobby, false, other, false}), {}},
        {"a screen derived from a lobby", Raise(RootViewChangedEvent {1, derived, false, nullptr, false}), {}},
        {"another screen", Raise(RootViewChangedEvent {1, other, false, nullptr, false}), {}},
        {"goals tab", Raise(RootViewActivePageChangedEvent {RootScreens::Goals, RootScreens::MainLobby}),
            {{"lobby_shown", true, "context='Goals'"}}},
        {"events tab", Raise(RootViewActivePageChangedEvent {RootScreens::Lobbies, RootScreens::Goals}),
            {{"lobby_shown", true, "context='EventsLobby'"}}},
        {"store tab", Raise(RootViewActivePageChangedEvent {RootScreens::Store, RootScreens::Goals}), {}},
        {"consent", Raise(shell::GdprConsentEvent("gdpr_consent_shown")), {{"gdpr_consent_shown", false, ""}}},
        {"tapped push", Raise(nudge), {{"app_opened_by_push", false, "notification_type='Nudge'"}}},
        {"tapped push of no name", Raise(undeclared), {{"app_opened_by_push", false, "notification_type='77'"}}},
        {"push while running", Raise(whileRunning), {}},
        {"tutorial skipped", Raise(TutorialCompletedEvent {true}), {{"fte_complete", true, "skipped=true"}}},
        {"push permission", Raise(shell::PushPermissionRequestEvent {true, "Settings"}),
            {{"request_push_permission", true, "user_promises_access=true, context='Settings'"}}},
        {"lesson", Raise(FtueLessonPresentedEvent {lesson, 2, false}),
            {{"dynamic_fte_flow", false,
                "lesson_id='lesson-1', screen_trigger='mainmenu', step=2, fte_complete=true"}}},
        {"no lesson", Raise(FtueLessonPresentedEvent {}), {}},
        {"grid tap", Raise(tap),
            {{"ux_module", false,
                "screen_type='main_lobby', module_name='play_turns', card_type='pvp', card_subtype='', "
                "card_position=10023, action_button='', action_type='', card_col=2, card_row=3, "
                "card_status='your_turn'"}}},
        {"plain tap", Raise(plainTap),
            {{"ux_module", false,
                "screen_type='store', module_name='', card_type='', card_subtype='', card_position=0, "
                "action_button='', action_type='', card_col=null, card_row=null, card_status=''"}}},
        {"family lobby",
            Raise(
                FamilyLobbyAnalyticsEvent {"7", "fam-1", "Leader", FamilyLobbyAnalyticsEvent::ActionIds::ActionMembers,
                    FamilyLobbyAnalyticsEvent::ActionTypeIds::ActionTypeLabel}),
            {{"family_lobby", false,
                "user_id='7', server_family_id='fam-1', family_role='Leader', action='members', action_type='label'"}}},
        {"family lobby, undeclared action",
            Raise(FamilyLobbyAnalyticsEvent {"7", "fam-1", "Member",
                static_cast<FamilyLobbyAnalyticsEvent::ActionIds>(9), FamilyLobbyAnalyticsEvent::ActionTypeIds::None}),
            {{"family_lobby", false,
                "user_id='7', server_family_id='fam-1', family_role='Member', action='', action_type=''"}}},
        {"popup", Raise(PopupActionEvent {"confirmation", "accept"}),
            {{"popup", true, "popup_type='confirmation', action='accept'"}}},
        {"blocked", Raise(FavoriteEvent {12345, FavoriteEvent::FavoriteStatus::Blocked}),
            {{"favorite_list", false, "favorite_user_id='12345', favorite_status='blocked'"}}},
        {"facebook rewards without connection",
            Raise(UserLoggedInEvent {nullptr, false, std::make_shared<InventoryAdjustmentDto>()}), {}},
    });

    // Profile rows and the platform's own operations.
    DomainEvents::Raise(MyFamilyUpdatedEvent {"club-9"});
    // Leaving a family has to write an empty id; otherwise the profile would keep "club-9".
    DomainEvents::Raise(MyFamilyUpdatedEvent {});
    DomainEvents::Raise(FacebookConnectedEvent {});
    FacebookUserInfoAddedEvent facebook;
    facebook.FirstName = "Ada";
    facebook.Id = "fb-1";
    DomainEvents::Raise(facebook);
    // Both writes are expected in order, the id first and the empty text after it.
    EXPECT_EQ(Platform("family_id"), (std::vector<std::string> {"value='club-9'", "value=''"}));
    // Exactly one value: neither the login row with rewards but no connection nor the user-info
    // event may write this property.
    EXPECT_EQ(Platform("fb_connected"), std::vector<std::string> {"value=true"});
    EXPECT_EQ(Platform("sys.connect"), std::vector<std::string> {"connection='Facebook', connection_id='fb-1'"});
    // Expect has already taken the events of its last row, so an empty list here proves that the
    // profile events above send no custom event.
    EXPECT_TRUE(TakeSent().empty());
}

// The result of every GetGameOverResult form, seen from player 7.
TEST_F(VavoDidoduzozCatalogueTest, GameOverResultsOfEveryForm)
{
    // The three ids follow the order of GetGameOverResult's parameters, and {} stands for an id
    // that is not known.
    struct Case {
        GameStatus Status;
        std::optional<std::int32_t> Winning, Resigning, Declining;
        const char* Result;
    };
    // Each status looks at its own id: Rejected at the declining one, Won at the winning one,
    // Resigned at the resigning one, and without it the result is "unknown". Tied needs no id, and
    // the Playing row shows that a winner is ignored while the game has not ended.
    const Case cases[] = {
        {GameStatus::Rejected, {}, {}, 7, "player_declined"},
        {GameStatus::Rejected, {}, {}, 8, "opponent_declined"},
        {GameStatus::Rejected, {}, {}, {}, "unknown"},
        {GameStatus::Won, 7, {}, {}, "player_won"},
        {GameStatus::Won, 8, {}, {}, "player_lost"},
        {GameStatus::Won, {}, {}, {}, "unknown"},
        {GameStatus::Tied, {}, {}, {}, "tied"},
        {GameStatus::Resigned, {}, 7, {}, "player_forfeited"},
        {GameStatus::Resigned, {}, 8, {}, "opponent_forfeited"},
        {GameStatus::Resigned, {}, {}, {}, "unknown"},
        {GameStatus::Playing, 7, {}, {}, "unknown"},
        {GameStatus::Expired, {}, {}, {}, "unknown"},
        {GameStatus::Finalizing, {}, {}, {}, "unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VavoDidoduzoz::GetGameOverResult(c.Status, c.Winning, c.Resigning, c.Declining), c.Result)
            << static_cast<int>(c.Status);

    // A missing record is valid input and gives the default text.
    EXPECT_EQ(VavoDidoduzoz::GetGameOverResult(static_cast<const GameDto*>(nullptr)), "unknown");
    // The record has no field for who declined; the form that takes a record uses the second
    // player's id, here 7, the player. The temporary record lives until the end of the statement,
    // so passing its raw pointer is enough.
    EXPECT_EQ(VavoDidoduzoz::GetGameOverResult(Game(GameStatus::Rejected, {}, {}, 7).get()), "player_declined")
        << "the invited second player declined";
    EXPECT_EQ(VavoDidoduzoz::GetGameOverResult(Game(GameStatus::Resigned, {}, 7).get()), "player_forfeited");

    // This form takes no ids because the status already speaks from the player's side: Lost means
    // that the player lost.
    EXPECT_EQ(VavoDidoduzoz::GetGameOverResult(PvEGameStatus::Won), "player_won");
    EXPECT_EQ(VavoDidoduzoz::GetGameOverResult(PvEGameStatus::Tied), "tied");
    EXPECT_EQ(VavoDidoduzoz::GetGameOverResult(PvEGameStatus::Lost), "player_lost");
    // Statuses that are not an end fall back to the default text.
    EXPECT_EQ(VavoDidoduzoz::GetGameOverResult(PvEGameStatus::Playing), "unknown");
    EXPECT_EQ(VavoDidoduzoz::GetGameOverResult(PvEGameStatus::NotStarted), "unknown");
}

// Games started, turns, the game list, game ends (head-to-head, event, survivor, tower, dice world), dismissals,
// refused turns, load errors, promotion and fast play.
TEST_F(VavoDidoduzozCatalogueTest, GameRows)
{
    // The core loop is not completed here, so the table expects the marketing flag false
    // throughout; the end of the test turns it on and repeats one event.
    StartService(true);
    // Kept in a variable because the later part changes Status on the same object the locator
    // holds. During the table it has no status, which is the "survivor without record" row.
    auto survivors = std::make_shared<Survivors>();
    CommonServiceFactory::Register<ISurvivorManager>(survivors);
    CommonServiceFactory::Register<IZaveVirerManager>(std::make_shared<DiceWorld>());
    CommonServiceFactory::Register<IREZCollectionManager>(std::make_shared<Collections>());

    GameOverEvent pvpLost;
    pvpLost.GameType = GameType::PvP;
    // Winner 8 against player 7, hence player_lost.
    pvpLost.GameDto = Game(GameStatus::Won, 8);
    GameOverEvent eventLost;
    eventLost.GameDtoV2 = std::make_shared<GameDtoV2>();
    eventLost.GameDtoV2->Status = PvEGameStatus::Lost;
    eventLost.EventType = GameEventType::TournamentsX;
    // The copy shares eventLost's GameDtoV2, so both report the same lost game and only the event
    // type and response differ.
    GameOverEvent survivor = eventLost;
    survivor.EventType = GameEventType::Survivor;
    survivor.GameResponse = std::make_shared<GameEventResponse>();
    survivor.GameResponse->EventId = "survivor-1";
    GameOverEvent tower;
    // Carries neither a game nor a response, so the row expects the default result and empty boss
    // and tower texts, with both keys still present.
    tower.GameType = GameType::DMS;
    GameOverEvent world = eventLost;
    // A new object is needed: the copied pointer still leads to eventLost's game, and setting Won
    // on it would turn the event and survivor rows into wins as well.
    world.GameDtoV2 = std::make_shared<GameDtoV2>();
    world.GameDtoV2->Status = PvEGameStatus::Won;
    world.EventType = GameEventType::ZaveVirerPtr;
    world.GameResponse = std::make_shared<GameEventResponse>();
    world.GameResponse->EventId = "dw-1";
    world.GameResponse->Game = std::make_shared<GameDtoV2>();
    world.GameResponse->Game->Opponent = std::make_shared<GamePlayerBaseDto>();
    // The boss is found in steps: event "dw-1" gives album "album-7", and this opponent name in
    // that album gives "card-3", which is sent as against_boss.
    world.GameResponse->Game->Opponent->DisplayName = "Master Zev";
    GameOverEvent otherWorldEvent = world;
    // Copies the response itself, so the new event id does not change the one held by world. The
    // id "dw-2" is unknown to DiceWorld, which leaves the boss empty while against_tower still
    // carries the id.
    otherWorldEvent.GameResponse = std::make_shared<GameEventResponse>(*world.GameResponse);
    otherWorldEvent.GameResponse->EventId = "dw-2";

    DMSGameOverEvent towerEnd;
    towerEnd.GameStatus = PvEGameStatus::Won;
    towerEnd.DMSOpponentId = "900";
    towerEnd.Tower = std::make_shared<TowerInfoModel>();
    // The id sits two levels down, in the model inside the info object; the row with an empty
    // DMSGameOverEvent covers the case where neither exists.
    towerEnd.Tower->Tower = std::make_shared<TowerModel>();
    towerEnd.Tower->Tower->Id = "tower-2";

    GameOverAcceptedEvent pvpDismissed(GameType::PvP, GameStatus::Won, 7);
    // This event cannot tell who resigned without a game record, so both result keys expect
    // "unknown".
    GameOverAcceptedEvent pvpResigned(GameType::PvP, GameStatus::Resigned, std::nullopt);
    GameOverAcceptedEvent withRecord(GameType::Tournament, GameStatus::Tied, std::nullopt);
    // The record contradicts the event on purpose: the event says Tied, the record says that 8
    // resigned. The expected opponent_forfeited shows that the record wins.
    withRecord.GameDto = Game(GameStatus::Resigned, {}, 8);
    // Carries an opponent id in place of a game type. Winner 8 is not player 7, so result and
    // result_dms both read player_lost.
    GameOverAcceptedEvent towerDismissed(nullptr, GameStatus::Won, 8, "900");
    GameOverAcceptedEvent worldDismissed(GameEventType::ZaveVirerLobby, GameStatus::Tied, std::nullopt);

    UnableToSubmitTurnEvent refused;
    refused.GameId = "g-1";
    refused.TurnNumber = 4;
    refused.GameType = GameType::PvP;
    refused.ErrorCode = 3003;
    UnableToSubmitTurnEvent refusedEventTurn = refused;
    // The game type stays PvP from the copy, so the expected 'VictoryRush' shows that the event
    // type takes precedence.
    refusedEventTurn.EventType = GameEventType::VictoryRush;
    PlayedTurnEvent played;
    played.TurnNumber = 5;
    // The analytics parameter is the opposite of this field: a winning turn is sent as
    // is_losing=false.
    played.IsWinning = true;

    // The games-list row guards against swapped counts: the event is built as 2, 3, 1, and the 3
    // has to arrive as pvp_your_turn and the 2 as pvp_their_turn. The two league rows differ only
    // in the promotion flag, and only the true one sends.
    Expect({
        {"wager started", Raise(GameStartedEvent {"wager", "Lobby", "tier-1", "g-2", "900", "Human"}),
            {{"game_start", false,
                "game_type='wager', start_context='Lobby', tier_id='tier-1', game_id='g-2', player_id='900', "
                "player_type='Human'"}}},
        {"pvp started", Raise(PvPGameStartedEvent {}), {{"pvp_game_started", false, ""}}},
        {"turn", Raise(played), {{"turn_submitted", false, "turn_number=5, is_losing=false"}}},
        {"games list", Raise(GamesListUpdatedEvent {2, 3, 1}),
            {{"games_list_updated", false, "pvp_your_turn=3, pvp_their_turn=2, tournament_your_turn=1"}}},
        {"pvp lost", Raise(pvpLost), {{"game_ended", false, "result='player_lost'"}}},
        {"event game lost", Raise(eventLost), {{"game_ended", false, "result='player_lost'"}}},
        {"survivor without record", Raise(survivor), {}},
        {"tower game without opponent data", Raise(tower),
            {{"game_ended", false, "result='unknown', against_boss='', against_tower=''"}}},
        {"dice world against a master", Raise(world),
            {{"game_ended", false, "result='player_won', against_boss='card-3', against_tower='dw-1'"}}},
        {"dice world event not known", Raise(otherWorldEvent),
            {{"game_ended", false, "result='player_won', against_boss='', against_tower='dw-2'"}}},
        {"tower end", Raise(towerEnd),
            {{"game_ended", false, "result='player_won', against_boss='900', against_tower='tower-2'"}}},
        {"tower end without tower", Raise(DMSGameOverEvent {}),
            {{"game_ended", false, "result='unknown', against_boss='', against_tower=''"}}},
        {"pvp dismissed", Raise(pvpDismissed),
            {{"dismiss_game_ended", false, "result='player_won', result_pvp='player_won'"}}},
        {"resigned without record", Raise(pvpResigned),
            {{"dismiss_game_ended", false, "result='unknown', result_pvp='unknown'"}}},
        {"dismissed with record", Raise(withRecord), {{"dismiss_game_ended", false, "result='opponent_forfeited'"}}},
        {"tower dismissed", Raise(towerDismissed),
            {{"dismiss_game_ended", false, "result='player_lost', result_dms='player_lost'"}}},
        {"dice world dismissed", Raise(worldDismissed),
            {{"dismiss_game_ended", false, "result='tied', result_dw='tied'"}}},
        {"refused head-to-head turn", Raise(refused),
            {{"unable_submit_turn", false, "turn_submitted=4, game_type='PvP', game_id='g-1', error_code=3003"}}},
        {"refused event turn", Raise(refusedEventTurn),
            {{"unable_submit_turn", false,
                "turn_submitted=4, game_type='VictoryRush', game_id='g-1', error_code=3003"}}},
        {"load error", Raise(GameLoadErrorEvent {"g-3", GameType::PvPWagering, 500}),
            {{"game_load_error", false, "game_type='PvPWagering', game_id='g-3', error_code=500"}}},
        {"not promoted", Raise(LeaguePromotionCompletedEvent {false}), {}},
        {"promoted", Raise(LeaguePromotionCompletedEvent {true}), {{"league_promote", false, ""}}},
        {"fast play", Raise(FastPlayEnteredEvent {25}), {{"fastplay_enter", false, "cost=25"}}},
    });

    // The event holds only the id, and the status is looked up when it is raised, so the same
    // event gives different results as Status changes. In and BuyBack end a round; only Out ends
    // the game.
    survivors->Status = SurvivorPlayerStatus::In;
    DomainEvents::Raise(survivor);
    survivors->Status = SurvivorPlayerStatus::BuyBack;
    DomainEvents::Raise(survivor);
    survivors->Status = SurvivorPlayerStatus::Out;
    DomainEvents::Raise(survivor);
    EXPECT_EQ(TakeSent(),
        (std::vector<SentEvent> {{"survivor_round_ended", false, "result='player_lost'"},
            {"survivor_round_ended", false, "result='player_lost'"}, {"game_ended", false, "result='player_lost'"}}));

    // The same event now carries the marketing flag, which shows that the flag is read at each
    // send and not once when the service starts.
    CompleteCoreLoop();
    DomainEvents::Raise(pvpLost);
    EXPECT_EQ(TakeSent(), (std::vector<SentEvent> {{"game_ended", true, "result='player_lost'"}}))
        << "game ends are marketing events";
}

// Purchases and the store, shortfalls, rewards, levels, cosmetics, daily gifting, the weekly challenge, balances and
// the banner switch.
TEST_F(VavoDidoduzozCatalogueTest, EconomyRows)
{
    StartService(true);
    CompleteCoreLoop();
    ruvo::testing::ScrambledValues scrambled;
    // Builds one reward line from a commodity key and a quantity.
    auto line = [](const char* key, std::int32_t quantity) {
        auto item = std::make_shared<LineItemAdjustmentDto>();
        item->CommodityKey = key;
        item->Quantity = quantity;
        return item;
    };
    DailyGiftingStageSuccessEvent success;
    success.LastPlayOnCost = 10;
    success.StageNumber = 3;
    success.Outcome = "won";
    // Three lines in a fixed order: the row expects DiamondDazu with quantity 2, so a handler that
    // took the first line or added up the quantities would fail.
    success.Rewards.emplace({line("BonusRoll", 1), line("Coins", 50), line("DiamondDazu", 2)});
    DailyGiftingGiveUpEvent giveUp;
    giveUp.StageNumber = 2;
    // Filled so that the row proves something: the give-up event has rewards, and still an empty
    // reward with quantity 0 is expected.
    giveUp.Rewards = success.Rewards;
    // The three parameters that close each daily_gift event and are empty in all rows below, kept
    // in one place.
    const char* dailyTail = ", source='', config_id='', name=''";

    // With the core loop complete, a false flag marks an event that is plain in any case, such as
    // store_shown or vanity_item_equipped. The claim-all row passes a key that must not appear.
    // VanityFrames is sent as 'VanityFrame' while VanityDazu keeps its name, so the texts cannot
    // be derived from the enum names by one rule.
    Expect({
        {"credited",
            Raise(PurchaseCreditedEvent {499, "Main", "store", "main", "com.ruvo.rolls", "rolls_10", nullptr, {}}),
            {{"purchase_credited", true,
                "price_in_cents=499, storefront_name='Main', context='store', store_type='main', "
                "product_id='com.ruvo.rolls', store_sku_id='rolls_10'"}}},
        {"store shown", Raise(StoreShownEvent {"lobby", "Main", StoreShownEvent::StoreTypeEnum::Popup}),
            {{"store_shown", false,
                "context='lobby', store_layout='list_v1', storefront_name='Main', store_type='popup', "
                "price_order_top='highest_price'"}}},
        {"left store", Raise(LeftStoreWithoutPurchasingEvent {"Main", "lobby", "main"}),
            {{"left_store_without_purchasing", true, "storefront_name='Main', context='lobby', store_type='main'"}}},
        {"family bundle", Raise(FamilyBundleDetailEvent {"sku-1", "bundle", "popup"}),
            {{"family_bundle_detail", true, "store_sku='sku-1', game_sku='bundle', store_type='popup'"}}},
        {"sale entry", Raise(StoreSaleEntryPointTappedEvent {}), {{"sale_temp_click", false, ""}}},
        {"short of tickets", Raise(EventNeedsInventoryEvent {"Tournament", "TournamentTicket", 3, 2}),
            {{"insufficient_currency_for_action", true,
                "context='Tournament', cost_key='TournamentTicket', cost_quantity=3, cost_short_by=2"}}},
        {"reward flow", Raise(RewardFlowDismissedEvent {"Purchase", "sku-1"}),
            {{"reward_flow_dismissed", true, "context='Purchase', storeSkuId='sku-1'"}}},
        {"award", Raise(AwardClaimedEvent {"inbox"}), {{"award_claimed", true, "type='inbox'"}}},
        {"claim all", Raise(AchievementClaimedEvent {true, "ignored"}), {{"claim_all_complete", true, ""}}},
        {"achievement", Raise(AchievementClaimedEvent {false, "ach-1"}),
            {{"achievement_claimed", true, "reward_key='ach-1'"}}},
        {"level overlay", Raise(LevelUpOverlayAcceptedEvent {12}), {{"dismiss_level_up", true, "level_reached=12"}}},
        {"marquee", Raise(MarqueeRaiseDeeplinkEvent {"veo://game/store"}),
            {{"marquee_deeplink", true, "url='veo://game/store'"}}},
        {"frame equipped", Raise(VanityItemEquippedEvent {"frame_gold", 4, false, VanityItemType::VanityFrames}),
            {{"vanity_item_equipped", false,
                "commodity_key='frame_gold', collection_size=4, is_standard=false, "
                "vanity_equip_domain='VanityFrame'"}}},
        {"dice equipped", Raise(VanityItemEquippedEvent {"dice_std", 1, true, VanityItemType::VanityDazu}),
            {{"vanity_item_equipped", false,
                "commodity_key='dice_std', collection_size=1, is_standard=true, vanity_equip_domain='VanityDazu'"}}},
        {"no vanity kind", Raise(VanityItemEquippedEvent {"x", 0, false, VanityItemType::None}),
            {{"vanity_item_equipped", false,
                "commodity_key='x', collection_size=0, is_standard=false, vanity_equip_domain='None'"}}},
        {"daily gift's last line", Raise(success),
            {{"daily_gift", false,
                std::string("play_cost=10, stage=3, outcome='won', if_play_again='', reward='DiamondDazu', "
                            "reward_quantity=2")
                    + dailyTail}}},
        {"daily gift given up", Raise(giveUp),
            {{"daily_gift", false,
                std::string("play_cost=0, stage=2, outcome='', if_play_again='', reward='', reward_quantity=0")
                    + dailyTail}}},
        {"daily gift without rewards", Raise(DailyGiftingStageSuccessEvent {}),
            {{"daily_gift", false,
                std::string("play_cost=0, stage=0, outcome='', if_play_again='', reward='', reward_quantity=0")
                    + dailyTail}}},
        {"banner switched on", Raise(BannerAdsAnalyticsEvent(true, true)),
            {{"banner_ad_switch", false, "banner_ad_status='on'"}}},
        {"banner unchanged", Raise(BannerAdsAnalyticsEvent(false, false)), {}},
    });
    // Both banner rows reach the property, in order, although the second sent no event: the
    // profile follows the state, the event only a change.
    EXPECT_EQ(Platform("banner_ad_enabled"), (std::vector<std::string> {"value=true", "value=false"}));

    DomainEvents::Raise(LeveledUpEvent {13});
    EXPECT_EQ(Platform("player_level"), std::vector<std::string> {"value=13"});
    // Only the number of level-up reports is checked, not their content.
    EXPECT_EQ(Platform("sys.level_up").size(), 1U);

    // Raised first and without a box; had it sent anything, the list below would start with an
    // additional entry.
    DomainEvents::Raise(WeeklyChallengeRewardReceivedEvent {});
    auto box = std::make_shared<PrizeBoxDto>();
    box->Id = "box-5";
    DomainEvents::Raise(WeeklyChallengeRewardReceivedEvent {box, "gold"});
    // A goal reaches the same platform operation as a prize box: its first text becomes item_id,
    // its second the tier, and the quantity is 1.
    DomainEvents::Raise(WeeklyChallengeGoalEarnedEvent {"dice_gold", "silver"});
    EXPECT_EQ(Platform("sys.game_transaction"),
        (std::vector<std::string> {
            "item_id='box-5', quantity=1L, tier='gold', transaction_description='WeeklyChallenge', "
            "transaction_id='', transaction_type='game_transaction_item'",
            "item_id='dice_gold', quantity=1L, tier='silver', transaction_description='WeeklyChallenge', "
            "transaction_id='', transaction_type='game_transaction_item'"}))
        << "a reward without a prize box sends nothing";
    // Level-ups and weekly rewards go to the platform directly, so no custom event may be left
    // here.
    EXPECT_TRUE(TakeSent().empty());
}

// Without an inventory held the balance properties are not touched.
TEST_F(VavoDidoduzozCatalogueTest, BalancesAreNotTouchedWithoutAnInventory)
{
    StartService(true);
    // The cache outlives a test: an inventory an earlier one stored would be found.
    DiskBasedCache::Remove(CacheKeys::InventoryKey);
    // Registered after the cache entry is gone, so the service has no stored inventory to find;
    // TearDown unregisters it.
    CommonServiceFactory::Register<InventoryService>(std::make_shared<InventoryService>(nullptr, true));
    // The handler runs but has nothing to read. Sending zeros would overwrite the balances in the
    // profile, so no write at all is expected.
    DomainEvents::Raise(InventoryUpdatedEvent {});
    for (const char* property : {"bonus_roll_balance", "tournament_ticket_balance", "diamond_balance", "ad_eligible"})
        EXPECT_TRUE(Platform(property).empty()) << property;
}

// A payment goes to the platform with its extras, also when it failed, and is uploaded at once.
TEST_F(VavoDidoduzozCatalogueTest, APaymentIsTrackedAndUploadedAtOnce)
{
    StartService(true);
    // Connects the analytics service to the collector, whose posted uploads the test can then
    // inspect.
    analytics::AnalyticsService::Instance().Configure("test-app", analytics::AnalyticsBuildType::Debug, Collector);
    PurchaseAttemptedEvent failed;
    // A failed payment is the stricter case: it has to be reported as well, together with its
    // error text.
    failed.Success = false;
    failed.Error = "user_cancelled";
    failed.AmountLocal = 499;
    failed.AmountUs = 499;
    failed.IsOnSale = true;
    failed.StoreSku = "com.ruvo.sale";
    failed.GameSku = "sale_rolls";
    failed.Context = "lobby";
    failed.StoreType = "popup";
    failed.StorefrontName = "Sale";
    // Taken after the start of the service, so uploads made before the payment are not counted.
    const auto before = Collector->Posted().size();
    DomainEvents::Raise(failed);
    // Has to stop the test on failure, because the next step takes the last upload and there might
    // be none.
    ASSERT_EQ(Collector->Posted().size(), before + 1) << "uploaded at once";
    const auto posted = Collector->Posted().back();
    // The upload is searched as raw text, so the check covers names and text values but not the
    // amounts or the success and sale flags. The text "list_v1" is not set on the event and has to
    // be added by the handler.
    const std::string bytes(posted.begin(), posted.end());
    for (const char* text : {"sys.payment", "user_cancelled", "com.ruvo.sale", "sale_rolls", "store_layout", "list_v1",
             "storefront", "Sale", "popup"})
        EXPECT_NE(bytes.find(text), std::string::npos) << text;
    // Nothing may stay queued: the payment has left with the upload and does not wait for the next
    // one.
    EXPECT_TRUE(analytics::AnalyticsService::Instance().PendingEvents().empty());
    EXPECT_TRUE(TakeSent().empty()) << "not a custom event";
}

} // namespace
} // namespace ruvo::ui
