// The end of a head-to-head game on the games manager's side: the end-game manager's reward cards, the
// rewards applied once per game, the rematch, the reward configuration lists, the overlay's controls, and
// the current-generation games manager over the scripted exchange of the registry tests.
#include "core/common/ObfuscatorUtility.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/games/BaseEndGameRewardDto.h"
#include "core/games/EndGameRewardSummaryDto.h"
#include "core/games/PvPEndGameRewardDto.h"
#include "core/live_events/MazeCurrencyEndGameRewardDto.h"
#include "core/social/GiftingGameEndGameRewardDto.h"
#include "core/social/RivalryEndGameRewardDto.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/EndGameControlsManager.h"
#include "game/manager/EndGameManager.h"
#include "game/manager/EndGameRewardRecordExtension.h"
#include "game/manager/EndOfGameRewardFactory.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManagerTestSupport.h"
#include "game/manager/GamesManagerVeo.h"
#include "game/model/GameDataUpdateEvent.h"
#include "services/core/DiskBasedCache.h"
#include "services/economy/InventoryService.h"

#include <gtest/gtest.h>

#include <limits>

namespace ruvo::gamestest {
namespace {

// The top of the 32-bit quantity range, where the overflow test starts its sums.
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// One granted line item. The quantity is taken unchecked, so tests can also pass negative amounts.
GrantedLineItemAdjustmentDto Granted(std::string key, std::int32_t quantity)
{
    GrantedLineItemAdjustmentDto item;
    item.CommodityKey = std::move(key);
    item.Quantity = quantity;
    return item;
}

// Works for any reward part that has a Rewards list and a RewardInboxId. Without an inbox argument
// the id stays unset, which marks the rewards as paid directly and not held for a claim.
template<class Part>
std::shared_ptr<Part> PartOf(std::vector<GrantedLineItemAdjustmentDto> items, std::string inbox = "")
{
    auto part = std::make_shared<Part>();
    part->Rewards = std::move(items);
    if (!inbox.empty()) {
        part->RewardInboxId = std::move(inbox);
    }
    return part;
}

// PvP: 750 stars and a scratcher; rivalry: 250 stars; gifting: 5 dice held in the reward inbox; a summary.
std::shared_ptr<EndGameRewardsDto> Rewards()
{
    auto rewards = std::make_shared<EndGameRewardsDto>();
    rewards->PvPRewards = PartOf<PvPEndGameRewardDto>({Granted("Stars", 750), Granted("Scratcher", 1)});
    rewards->RivalryRewards = PartOf<RivalryEndGameRewardDto>({Granted("Stars", 250)});
    rewards->GiftingGameRewards = PartOf<GiftingGameEndGameRewardDto>({Granted("Dice", 5)}, "inbox-1");
    // The summary equals the 750 and 250 stars above. If it were paid as well, a player starting
    // with 10 stars would end with 2010 and not 1010.
    rewards->Summary = PartOf<EndGameRewardSummaryDto>({Granted("Stars", 1000)});
    return rewards;
}

// A won game with the device's user as first and current player. The opponent needs a display name
// because the blocked-request alert quotes it. Tests change single fields afterwards where they
// need another kind of game.
std::shared_ptr<GameDto> FinishedGame(std::string id, GameMode mode = GameMode::PvP)
{
    auto game = std::make_shared<GameDto>();
    game->GameId = std::move(id);
    game->GameMode = mode;
    game->Status = GameStatus::Won;
    game->Player1 = std::make_shared<PlayerDto>();
    game->Player1->UserId = DeviceUserId;
    game->Player2 = std::make_shared<PlayerDto>();
    game->Player2->UserId = OpponentId;
    game->Player2->DisplayName = "Olga";
    game->CurrentPlayerId = DeviceUserId;
    return game;
}

// An inbox that answers at once, inside the call, so a test can check the outcome without waiting
// for it. Confirms decides whether a claim succeeds.
struct FakeInbox final : IRewardInbox {
    engine::CallbackList<const std::string&> Changes;
    std::vector<std::string> Claimed;
    engine::CallbackList<const std::string&>& PropertyChanges() override { return Changes; }
    void UpdateRewards(std::function<void()> completion) override
    {
        if (completion) {
            completion();
        }
    }
    // Whether the inbox confirms the claims.
    bool Confirms = true;
    void ClaimRewardsForGameId(const std::string& gameId, std::function<void(bool)> completion) override
    {
        // Recorded before the answer, so refused claims are counted too and a retry shows up as a
        // second entry with the same id.
        Claimed.push_back(gameId);
        completion(Confirms);
    }
};

// Counts the calls and checks the arguments of every present request, so a wrong flag fails the
// test even where only the count is compared afterwards.
struct FakeScratchers final : IScratchersManager {
    int Updates = 0;
    int Presented = 0;
    void UpdateScratchers() override { ++Updates; }
    void PresentScratcherOrStore(bool fromToaster, std::optional<std::int32_t> type, bool firstTimeCheck) override
    {
        EXPECT_FALSE(fromToaster);
        EXPECT_FALSE(type);
        EXPECT_TRUE(firstTimeCheck);
        ++Presented;
    }
};

// Keeps title and message as pairs in the order shown, so a test can compare the whole run of
// alerts at once.
struct FakePresenter final : IGameboardPresenter {
    std::vector<std::pair<std::string, std::string>> Alerts;
    void ShowAlert(const std::string& title, const std::string& message) override
    {
        Alerts.emplace_back(title, message);
    }
};

// Holds the queued actions without running them. The test runs them by index, when and in whatever
// order it likes, which lets it look at the state between queueing and showing. Delays are
// dropped.
struct FakeSequencer final : IGameboardActionSequencer {
    std::vector<std::pair<std::string, std::function<void()>>> Queued;
    void QueueAction(const std::string& name, std::function<void()> action) override
    {
        Queued.emplace_back(name, std::move(action));
    }
    void QueueDelay(const std::string&, double) override { }
    void ClearEvents() override { }
};

// Plays both the screen loader and the loaded screen, so one object records which view model was
// asked for and which game then reached it.
struct FakeScreens final : IGamesManagerScreens, IGameOverScreen {
    std::vector<std::string> Loaded;
    std::vector<std::string> ProcessedGames;
    void LoadGameOverScreen(const std::string& viewModel, std::function<void(IGameOverScreen&)> onReady) override
    {
        Loaded.push_back(viewModel);
        // Ready at once: the event is processed before the load call returns, so Loaded and
        // ProcessedGames grow in step.
        onReady(*this);
    }
    void LoadRematchListScreen(std::function<void(IRematchListScreen&)>) override { }
    void RemoveAllUnspecifiedViews() override { }
    void ProcessGameOverEvent(const GameOverEvent& event) override
    {
        ProcessedGames.push_back(event.GameDto->GameId.value_or(""));
    }
};

// Records the head-to-head games the games manager asks it to open.
struct OpenedGames final : IGameboardService {
    std::vector<std::pair<std::string, bool>> Opened; // game id, confirmation skipped
    std::shared_ptr<Gameboard> CurrentGameboard() const override { return nullptr; }
    IGameboardScreen* GameboardViewModel() const override { return nullptr; }
    bool RequestGameboard(const std::shared_ptr<GameGetResponse>& response, engine::Handle<engine::GameObject>,
        bool skipConfirmation) override
    {
        // The response and its game must be set, as neither is checked here. This overload alone
        // accepts a game; the others refuse, so a game sent down another path would not appear in
        // Opened.
        Opened.emplace_back(response->Game->GameId.value_or(""), skipConfirmation);
        return true;
    }
    bool RequestGameboard(const std::shared_ptr<LocalGameData>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&) override { return false; }
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestOnboardingTutorialGameboard(std::function<void()>) override { return false; }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>&) override { }
    void PopBackToGameboard() override { }
};

struct FakeOnboarding final : IOnboardingPushGate {
    bool Allow = true;
    bool AllowPushToUpdateGameboard() const override { return Allow; }
};

// Wraps an object that the test owns in a shared pointer whose deleter does nothing. The services
// can then hold a fake that is a fixture member or a local variable without ever deleting it; the
// owner must keep it alive while it is in use.
template<class T> std::shared_ptr<T> Unowned(T& object)
{
    return std::shared_ptr<T>(&object, [](T*) {});
}

// Runs an end-game manager on top of the games manager fixture, with fakes for the services around
// it. Tests start, destroy and start the manager again within one run to imitate a restart of the
// app, while the files and the inventory carry over between the two.
class EndOfGameTest : public GamesManagerFixture {
protected:
    void SetUp() override
    {
        GamesManagerFixture::SetUp();
        CommonServiceFactory::Register<EndOfGameRewardFactory>(std::make_shared<EndOfGameRewardFactory>());
        CommonServiceFactory::Register<IEventManager>(Unowned<IEventManager>(Events));
        CommonServiceFactory::Register<IRewardInbox>(Unowned<IRewardInbox>(Inbox));
        CommonServiceFactory::Register<IScratchersManager>(Unowned<IScratchersManager>(Scratchers));
        CommonServiceFactory::Register<IGameboardPresenter>(Unowned<IGameboardPresenter>(Presenter));
        CommonServiceFactory::Register<InventoryService>(std::make_shared<InventoryService>(nullptr, true));
        // Both games used by the reward tests start out unclaimed. The card test replaces this
        // list for each of its cases.
        Events.Unclaimed = {"G1", "G2"};
    }

    void TearDown() override
    {
        // The manager goes first, while the services it was started with are still registered.
        DestroyEndGame();
        CommonServiceFactory::Unregister<IGameboardService>();
        // A static hook outlives the test, so a feature switched on here would otherwise leak into
        // the next one.
        GamesManagerVeo::HasFeature = nullptr;
        CommonServiceFactory::Unregister<EndOfGameRewardFactory>();
        CommonServiceFactory::Unregister<IRewardInbox>();
        CommonServiceFactory::Unregister<IScratchersManager>();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
        // This service and the other optional ones are registered by single tests and not in
        // SetUp; they are removed here so that no later test finds them.
        CommonServiceFactory::Unregister<IGameboardActionSequencer>();
        CommonServiceFactory::Unregister<IGamesManagerScreens>();
        CommonServiceFactory::Unregister<IOnboardingPushGate>();
        CommonServiceFactory::Unregister<InventoryService>();
        GamesManagerFixture::TearDown();
        DiskBasedCache::ShutDown();
    }

    // Without a frame the file of applied games has not been read yet.
    EndGameManager& StartEndGame(bool step = true)
    {
        // Kept as a handle and not as a reference, so that DestroyEndGame can tell whether there
        // is still an object to destroy.
        _endObject = engine::Handle<engine::GameObject>(&World().CreateGameObject("EndGame"));
        auto& manager = _endObject->AddComponent<EndGameManager>();
        if (step) {
            Step(1);
        }
        return manager;
    }

    // Does nothing when no manager was started, so TearDown can call it after any test. A frame is
    // run after the destroy, so that a restart test does not have the old manager beside the new
    // one.
    void DestroyEndGame()
    {
        if (auto* object = _endObject.Get()) {
            World().Destroy(object);
            Step(1);
        }
        _endObject = {};
    }

    // The quantity now in the inventory. A missing inventory and a missing item both read as 0, so
    // a 0 does not show whether the item was ever created.
    static std::int32_t Held(const std::string& key)
    {
        const auto inventory = CommonServiceFactory::GetService<InventoryService>().Inventory();
        const auto item = inventory ? inventory->Get(key) : nullptr;
        return item ? item->Quantity : 0;
    }

    // Sets the quantity and does not add to it. The first call makes the inventory, and later
    // calls keep the other items already in it.
    static void Hold(const std::string& key, std::int32_t quantity)
    {
        auto& service = CommonServiceFactory::GetService<InventoryService>();
        auto inventory = service.Inventory() ? service.Inventory() : std::make_shared<Inventory>();
        inventory->Create(key)->Quantity = quantity;
        service.SetInventory(inventory);
    }

    // One end of a game as the result screen hands it over.
    static void EndOf(
        EndGameManager& manager, std::shared_ptr<GameDto> game, std::shared_ptr<EndGameRewardsDto> rewards)
    {
        // The order matters: the game comes first, so that the rewards and the final apply belong
        // to its id. Calling this twice with the same game imitates a repeated reply.
        manager.HandleGameOver(std::move(game));
        manager.HandlePvpRewards(std::move(rewards));
        manager.ApplyRewards();
    }

    // The fakes are registered without ownership. As members they are destroyed after TearDown has
    // run, so the services do not outlast them during the test.
    FakeEventManager Events;
    FakeInbox Inbox;
    FakeScratchers Scratchers;
    FakePresenter Presenter;

private:
    engine::Handle<engine::GameObject> _endObject;
};

TEST_F(EndOfGameTest, AGameEndingGrantsItsRewardsOnceAcrossARetryAndARestart)
{
    // Starting from 10 and not from 0 shows that the grant adds to what is held: 10 + 750 + 250 =
    // 1010. A second grant would give 2010.
    Hold("Stars", 10);
    auto& manager = StartEndGame();
    Step(2);
    EndOf(manager, FinishedGame("G1"), Rewards());
    // The reply is retried: the same end arrives again at once.
    EndOf(manager, FinishedGame("G1"), Rewards());
    // PvP and rivalry stars summed; the gifting dice wait in the inbox and come with its claim; the summary
    // repeats the others and adds nothing.
    EXPECT_EQ(Held("Stars"), 1010);
    EXPECT_EQ(Held("Scratcher"), 1);
    EXPECT_EQ(Held("Dice"), 0);
    // One claim for two ends of the game: the first was confirmed, so the repeat has nothing left
    // to ask for.
    EXPECT_EQ(Inbox.Claimed, std::vector<std::string> {"G1"});
    EXPECT_EQ(Scratchers.Updates, 2) << "the scratchers refresh each time; only the grant is once";
    // Lets the pending file work finish; the file must be there before the restart below can read
    // it back.
    Settle();
    EXPECT_TRUE(std::filesystem::exists(FileOf(EndGameManager::GrantedRewardsFileName)));

    // After a restart the result screen shows the same game again, before the file has even been read.
    DestroyEndGame();
    // Started without a frame, so the list of applied games is still unread and the manager cannot
    // know yet that G1 was paid. That is why the next check expects false.
    auto& restarted = StartEndGame(false);
    EXPECT_FALSE(restarted.HasAppliedRewards("G1"));
    EndOf(restarted, FinishedGame("G1"), Rewards());
    EXPECT_EQ(Held("Stars"), 1010) << "the apply waits for the file";
    // Now the file is read and the waiting apply is decided: G1 is listed, so the stars stay at
    // 1010 and the inbox gets no second claim.
    Settle();
    EXPECT_TRUE(restarted.HasAppliedRewards("G1"));
    EXPECT_EQ(Held("Stars"), 1010);
    EXPECT_EQ(Inbox.Claimed.size(), 1U);

    // Another game pays as usual.
    EndOf(restarted, FinishedGame("G2"), Rewards());
    // G2 has its own id and is not listed, so its 750 and 250 stars come on top: 1010 + 1000 =
    // 2010.
    EXPECT_EQ(Held("Stars"), 2010);
    EXPECT_EQ(Inbox.Claimed, (std::vector<std::string> {"G1", "G2"}));
}

// A claim the inbox does not confirm stays owed: it is tried again when the game's end comes again and at the
// next start, until it is confirmed; the rewards it mirrors are still paid once.
TEST_F(EndOfGameTest, AFailedRewardClaimIsTriedAgainUntilTheInboxConfirmsIt)
{
    Hold("Stars", 10);
    // Every claim is refused until this is set back, while the rewards paid directly do not depend
    // on it.
    Inbox.Confirms = false;
    auto& manager = StartEndGame();
    Step(2);
    EndOf(manager, FinishedGame("G1"), Rewards());
    EXPECT_TRUE(manager.OwesClaim("G1"));
    EndOf(manager, FinishedGame("G1"), Rewards());
    // Two ends, two attempts. The list of paid games stops the stars from being granted twice but
    // must not stop the claim from being repeated.
    EXPECT_EQ(Inbox.Claimed, (std::vector<std::string> {"G1", "G1"}));
    EXPECT_EQ(Held("Stars"), 1010) << "the mirrored rewards are paid once";
    Settle();
    EXPECT_TRUE(std::filesystem::exists(FileOf(EndGameManager::OwedClaimsFileName)));

    // After a restart the owed claim goes again without the game's end; this time it is confirmed.
    DestroyEndGame();
    // Set before the restart, because the owed claim goes out as soon as the new manager has read
    // its file.
    Inbox.Confirms = true;
    StartEndGame(false);
    Settle();
    Step(2);
    // The third entry comes from the restart alone, since EndOf is not called again.
    EXPECT_EQ(Inbox.Claimed, (std::vector<std::string> {"G1", "G1", "G1"}));
    Settle();

    // Confirmed: nothing is owed at the next start.
    DestroyEndGame();
    // A third start shows that the confirmation itself was saved: had the debt stayed in the file,
    // a fourth claim would appear here.
    auto& again = StartEndGame(false);
    Settle();
    Step(2);
    EXPECT_FALSE(again.OwesClaim("G1"));
    EXPECT_EQ(Inbox.Claimed.size(), 3U);
    EXPECT_EQ(Held("Stars"), 1010);
}

TEST_F(EndOfGameTest, RewardsAreSummedInSixtyFourBitsAndNeverWrap)
{
    auto rewards = std::make_shared<EndGameRewardsDto>();
    // Two full-range amounts and the 5 below add up to 4294967299. In 32 bits that would wrap
    // around to 3; summed in 64 bits it is cut to 2147483647 when it is stored.
    rewards->PvPRewards = PartOf<PvPEndGameRewardDto>({Granted("Stars", Int32Max), Granted("Stars", Int32Max)});
    // The gems total is -3. Nothing is held at the start, so applying it would leave a negative
    // quantity.
    rewards->RivalryRewards = PartOf<RivalryEndGameRewardDto>({Granted("Stars", 5), Granted("Gems", -3)});
    auto& manager = StartEndGame();
    Step(2);
    EndOf(manager, FinishedGame("G1"), rewards);
    EXPECT_EQ(Held("Stars"), Int32Max);
    EXPECT_EQ(Held("Gems"), 0) << "a grant never takes anything away";
}

// Two switches decide the cards. With one card, the PvP part is shown whether or not the game is
// claimed. With several cards, an unclaimed game shows its parts and the summary, and a claimed
// one shows nothing.
TEST_F(EndOfGameTest, RewardCardsFollowTheDisplayModeAndTheClaimState)
{
    auto& manager = StartEndGame();
    Step(2);
    struct Case {
        const char* Name;
        bool MultiCard;
        bool Unclaimed;
        std::vector<RewardSource> Cards;
        bool Summary;
    };
    const std::vector<Case> cases {
        {"one card", false, true, {RewardSource::PvpEarnings}, false},
        {"several cards", true, true, {RewardSource::PvpEarnings, RewardSource::Rivalries, RewardSource::GiftingGame},
            true},
        {"claimed, several cards", true, false, {}, false},
        {"claimed, one card", false, false, {RewardSource::PvpEarnings}, false},
    };
    for (const auto& c : cases) {
        // A game counts as claimed when its id is not in this list.
        Events.Unclaimed = c.Unclaimed ? std::vector<std::string> {"G1"} : std::vector<std::string> {};
        manager.IsMultiCardDisplay = c.MultiCard;
        // The same manager runs through all cases, so each pass also shows that no card or summary
        // is left over from the one before.
        manager.HandleGameOver(FinishedGame("G1"));
        manager.HandlePvpRewards(Rewards());
        std::vector<RewardSource> sources;
        for (const auto& card : manager.RewardCardsData) {
            sources.push_back(card.Source);
        }
        EXPECT_EQ(sources, c.Cards) << c.Name;
        EXPECT_EQ(manager.SummaryCardData.has_value(), c.Summary) << c.Name;
    }
    // This still looks at the last case of the table, the claimed game in one-card mode.
    // Reordering the cases would change what is checked here.
    ASSERT_EQ(manager.RewardCardsData.size(), 1U);
    EXPECT_EQ(manager.RewardCardsData[0].Rewards, (std::vector<RewardData> {{"Stars", 750}, {"Scratcher", 1}}));

    manager.IsMultiCardDisplay = true;
    Events.Unclaimed = {"G1"};
    // New rewards without a new game: the cards are built again for G1 under the changed mode and
    // claim state.
    manager.HandlePvpRewards(Rewards());
    ASSERT_EQ(manager.RewardCardsData.size(), 3U);
    // Index 2 is the gifting card, after PvP and rivalries. It is the one part built with an inbox
    // id.
    EXPECT_EQ(manager.RewardCardsData[2].RewardInboxId, "inbox-1");
    EXPECT_TRUE(manager.RewardCardsData[2].SpecialRewards.empty());
    // Null rewards clear the cards and do not keep the earlier ones on show.
    manager.HandlePvpRewards(nullptr);
    EXPECT_TRUE(manager.RewardCardsData.empty());

    EXPECT_EQ(manager.DevicePlayer->UserId, DeviceUserId);
    EXPECT_EQ(manager.OpponentPlayer->UserId, OpponentId);
    EXPECT_FALSE(manager.IsLocalGame());
    // A game with a negative id and an opponent id of -1 counts as local, unlike the game against
    // a normal opponent checked just before.
    auto local = FinishedGame("-3");
    local->Player2->UserId = -1;
    manager.HandleGameOver(local);
    EXPECT_TRUE(manager.IsLocalGame());

    const auto scratcher = EndOfGameRewardFactory::CreateScratcherData(Granted("Scratcher", 2));
    EXPECT_TRUE(scratcher.ShowCommodityIcon);
    // The expected text is the default that Text returns when no localization is bound.
    EXPECT_EQ(scratcher.ToasterText, "Scratcher Earned");
    EXPECT_EQ(scratcher.Quantity, 2);
    manager.OpenScratchersOverlay();
    EXPECT_EQ(Scratchers.Presented, 1);
    EXPECT_TRUE(EndGameManager::IsNewEogoActive(GameType::PvP));
    EXPECT_FALSE(EndGameManager::IsNewEogoActive(GameType::DMS));
    const auto names = EndGameManager::ToggleEogoAutoComplete();
    // Pins the number of names and both ends of the list, so a name added or moved must be carried
    // over to these checks.
    ASSERT_EQ(names.size(), 19U);
    EXPECT_EQ(names.front(), "None");
    EXPECT_EQ(names.back(), "Local");
}

ScriptedHttp::Answer Scrambled(Bytes bytes)
{
    ObfuscatorUtility::Obfuscate(bytes, 0, static_cast<std::int32_t>(bytes.size()));
    return ScriptedHttp::Protobuf(bytes);
}

// A reply carrying one game still in play. The status is set back from Won, because a rematch has
// to open as a running game.
ScriptedHttp::Answer GameReply(const std::string& id)
{
    Response<GameGetResponse> reply;
    reply.Data = std::make_shared<GameGetResponse>();
    reply.Data->Game = FinishedGame(id);
    reply.Data->Game->Status = GameStatus::Playing;
    return Scrambled(nettest::Encode(reply));
}

// The rematch takes two steps: a request for a new game, then a download of the game whose id came
// back. Both answers are scripted, so the counts show how often each step ran.
TEST_F(EndOfGameTest, ARematchSendsOneRequestAndOpensTheNewGameOrExplainsTheRefusal)
{
    StartManager();
    auto& manager = StartEndGame();
    Settle();
    auto boards = std::make_shared<OpenedGames>();
    CommonServiceFactory::Register<IGameboardService>(boards);
    manager.HandleGameOver(FinishedGame("G1"));

    // The first address answers the request with G9, the second serves the download of that same
    // game.
    Http->Set("games/pvp", GameReply("G9"));
    Http->Set("games/G9", GameReply("G9"));
    manager.PvpRematch();
    // Called before Settle, so the first request is still open.
    manager.PvpRematch();
    Settle();
    EXPECT_EQ(Http->CountFor("games/pvp"), 1U) << "a second tap while the first is in flight does nothing";
    EXPECT_EQ(Http->CountFor("games/G9"), 1U);
    // The downloaded game opens on the gameboard, asking for confirmation as any challenge does.
    EXPECT_EQ(boards->Opened, (std::vector<std::pair<std::string, bool>> {{"G9", false}}));

    // The same address now answers with an error. The code decides the alert: 5103 gives the
    // blocked text with the opponent's name, while 5000 gives the general one.
    Http->Set("games/pvp", Scrambled(nettest::ErrorReply(5103, "blocked")));
    manager.PvpRematch();
    // The refusal has to arrive before the next tap, because a tap during an open request is
    // ignored and the second alert would never come.
    Settle();
    Http->Set("games/pvp", Scrambled(nettest::ErrorReply(5000, "no")));
    manager.PvpRematch();
    Settle();
    EXPECT_EQ(Presenter.Alerts,
        (std::vector<std::pair<std::string, std::string>> {
            {"Blocked Request", "Olga has blocked game requests from you."},
            {"Game Not Found", "We could not find a game at this time. Please try again in a moment."}}));
    // One successful request and two refused ones. That the later taps got through shows that both
    // a success and a failure free the button again.
    EXPECT_EQ(Http->CountFor("games/pvp"), 3U);
}

// Needs no manager or services, as both overloads work on plain data. The expected lists fix the
// order as well as the content.
TEST(EndGameRewardRecordExtension, ListsEveryRewardAConfigurationCanGrant)
{
    testing::ScrambledValues scrambling;
    const auto item = [](const char* key, std::int32_t quantity) {
        LineItemAdjustmentDto line;
        line.CommodityKey = key;
        line.Quantity = quantity;
        return line;
    };
    using Lines = std::vector<LineItemAdjustmentDto>;
    EndGameRewardV2Config onlyWins;
    onlyWins.WinBonuses = Lines {item("Stars", 250)};
    // Compares the list with the optional itself, which also requires the optional to be set. The
    // two unset parts add nothing.
    EXPECT_EQ(EndGameRewardRecordExtension::GetAllPossibleRewards(&onlyWins), onlyWins.WinBonuses);

    EndGameRewardV2Config full;
    // Written as 6 before 3 on purpose: the map sorts by turn, so the 30 stars must come before
    // the 60.
    full.PartialGameRewards = std::map<std::int32_t, Lines> {{6, {item("Stars", 60)}}, {3, {item("Stars", 30)}}};
    full.ParticipationRewards = Lines {item("Stars", 750)};
    full.WinBonuses = Lines {item("Dice", 1)};
    EXPECT_EQ(EndGameRewardRecordExtension::GetAllPossibleRewards(&full),
        (Lines {item("Stars", 30), item("Stars", 60), item("Stars", 750), item("Dice", 1)}));
    // The cast picks the overload; a bare nullptr would fit both and not compile.
    EXPECT_TRUE(EndGameRewardRecordExtension::GetAllPossibleRewards(static_cast<const EndGameRewardV2Config*>(nullptr))
                    .empty());

    EndGameRewardRecord record;
    record.CommodityKey = "Stars";
    record.RewardAmount = 40;
    auto adjustment = std::make_shared<InventoryAdjustmentDto>();
    adjustment->Adjustments = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {
        std::make_shared<LineItemAdjustmentDto>(item("Scratcher", 1))};
    // The adjustment at 200 has no list of items and must be passed over without a crash, so the
    // result is the record's own 40 stars and the one scratcher from 100.
    record.PvPThresholdRewards = std::map<std::int32_t, std::shared_ptr<InventoryAdjustmentDto>> {
        {100, adjustment}, {200, std::make_shared<InventoryAdjustmentDto>()}};
    EXPECT_EQ(EndGameRewardRecordExtension::GetAllPossibleRewards(&record),
        (Lines {item("Stars", 40), item("Scratcher", 1)}));
    EXPECT_TRUE(
        EndGameRewardRecordExtension::GetAllPossibleRewards(static_cast<const EndGameRewardRecord*>(nullptr)).empty());
}

// Builds a bar with just two of its buttons set, to cover both the normal path and controls that
// have no object.
TEST_F(EndOfGameTest, TheControlsShowHideAndRaiseTheirEvents)
{
    auto& bar = World().CreateGameObject("Controls").AddComponent<EndGameControlsManager>();
    auto& skip = World().CreateGameObject("Skip");
    auto& rematch = World().CreateGameObject("Rematch");
    bar._skipButton = &skip;
    bar._rematchButton = &rematch;
    bar.HideAll();
    EXPECT_FALSE(skip.ActiveSelf());
    bar.Show(EndGameControlType::Rematch);
    bar.Show(EndGameControlType::Close); // no object: nothing
    // HideAll had switched it off, so this shows that Show turns it on again.
    EXPECT_TRUE(rematch.ActiveSelf());
    EXPECT_EQ(bar.GetControlByType(EndGameControlType::Skip), &skip);
    // A value that matches no control gives null and not a wrong button.
    EXPECT_EQ(bar.GetControlByType(static_cast<EndGameControlType>(9)), nullptr);

    std::vector<std::string> raised;
    auto a
        = DomainEvents::RegisterDomainEventHandler<SkipEndOfGameEvent>([&](const auto&) { raised.push_back("skip"); });
    auto b = DomainEvents::RegisterDomainEventHandler<RematchEndOfGameEvent>(
        [&](const auto&) { raised.push_back("rematch"); });
    auto c
        = DomainEvents::RegisterDomainEventHandler<OpenEndOfGameEvent>([&](const auto&) { raised.push_back("claim"); });
    bar.OnClickSkip();
    bar.OnClickRematch();
    // The claim button raises OpenEndOfGameEvent; the handler above records it as claim.
    bar.OnClickClaim();
    EXPECT_EQ(raised, (std::vector<std::string> {"skip", "rematch", "claim"}));
    // The handlers write to the local list by reference, so they must be gone before the test
    // returns.
    DomainEvents::UnregisterDomainEventHandler<SkipEndOfGameEvent>(*a);
    DomainEvents::UnregisterDomainEventHandler<RematchEndOfGameEvent>(*b);
    DomainEvents::UnregisterDomainEventHandler<OpenEndOfGameEvent>(*c);
}

// ---- the current-generation games manager

TEST_F(EndOfGameTest, TheCurrentGenerationManagerSynchronisesAsTheRegistryAndOpensHeadToHeadResults)
{
    // Both fakes are locals registered without ownership, so they have to stay alive for the whole
    // test body.
    FakeSequencer sequencer;
    FakeScreens screens;
    CommonServiceFactory::Register<IGameboardActionSequencer>(Unowned<IGameboardActionSequencer>(sequencer));
    CommonServiceFactory::Register<IGamesManagerScreens>(Unowned<IGamesManagerScreens>(screens));
    // One game waits for the device's player and one for the opponent, so each of the two turn
    // lists must end up with exactly one id.
    Http->Set("games",
        GamesReply({ServerSummary("A", GameStatus::Playing, true), ServerSummary("B", GameStatus::Playing, false)}));
    auto& manager = StartManager<GamesManagerVeo>();
    Settle();
    EXPECT_EQ(Http->CountFor("games"), 1U);
    EXPECT_EQ(IdsOf(manager.YourTurnGames()), std::vector<std::string> {"A"});
    EXPECT_EQ(IdsOf(manager.TheirTurnGames()), std::vector<std::string> {"B"});
    // The one instance answers under the base type and under its own, so callers that ask for
    // either reach the same state.
    EXPECT_EQ(&CommonServiceFactory::GetService<GamesManager>(), &manager);
    EXPECT_EQ(&CommonServiceFactory::GetService<GamesManagerVeo>(), &manager);
    EXPECT_EQ(manager.CurrentGameBoardMode(), GamesManager::GameboardMode::newGameboard);
    EXPECT_NE(std::find(Announced.begin(), Announced.end(), "Games"), Announced.end());

    // Raises the event with type PvP whatever the game is. The handler therefore has to go by the
    // mode of the game itself, as the tournament case below shows.
    const auto over = [](std::shared_ptr<GameDto> game) {
        DomainEvents::Raise(
            GameOverEvent(std::move(game), nullptr, nullptr, GameType::PvP, {}, nullptr, nullptr, false));
    };
    over(FinishedGame("T", GameMode::TournamentsX));
    EXPECT_TRUE(sequencer.Queued.empty()) << "not a head-to-head result";
    over(FinishedGame("P", GameMode::PvP));
    // Set between the two results: P is raised without any feature and C with the animations
    // feature on.
    GamesManagerVeo::HasFeature = [](const std::string& name) { return name == "Head2HeadEndOfGameAnimationsV2"; };
    over(FinishedGame("C", GameMode::TreeClimb));
    // P and C are queued at index 0 and 1; the tournament game added nothing.
    ASSERT_EQ(sequencer.Queued.size(), 2U);
    EXPECT_EQ(sequencer.Queued[0].first, "ShowEndOfGameOverlay");
    EXPECT_TRUE(screens.Loaded.empty()) << "the screen waits for the board's queued animations";
    // C runs first, while the feature is still on, and P runs after it is cleared. This gives C
    // the V2 view model and P the plain one, and explains why C leads in both lists below.
    sequencer.Queued[1].second();
    GamesManagerVeo::HasFeature = nullptr;
    sequencer.Queued[0].second();
    EXPECT_EQ(screens.Loaded,
        (std::vector<std::string> {"PVPGameConsequenceViewModelVeoV2", "PVPGameConsequenceViewModelVeo"}));
    EXPECT_EQ(screens.ProcessedGames, (std::vector<std::string> {"C", "P"}));

    // Pushed turns reach the open board only while onboarding allows it.
    FakeOnboarding onboarding;
    CommonServiceFactory::Register<IOnboardingPushGate>(Unowned<IOnboardingPushGate>(onboarding));
    std::vector<GameDataUpdateContext> updates;
    auto listener = DomainEvents::RegisterDomainEventHandler<GameDataUpdateEvent>(
        [&](const GameDataUpdateEvent& event) { updates.push_back(event.UpdateContext); });
    onboarding.Allow = false;
    // The same push is sent twice with just the gate changed, so the missing update can only come
    // from the gate.
    manager.UpdateGameFromPush(FinishedGame("A"));
    EXPECT_TRUE(updates.empty());
    onboarding.Allow = true;
    manager.UpdateGameFromPush(FinishedGame("A"));
    EXPECT_EQ(updates, std::vector<GameDataUpdateContext> {GameDataUpdateContext::NewOpponentTurn});
    // The listener holds a reference to the local list and must not outlive it.
    DomainEvents::UnregisterDomainEventHandler<GameDataUpdateEvent>(*listener);

    EXPECT_FALSE(manager.EndGameRewardRecord()) << "no settings, no configuration";

    // A restart of the current generation keeps the registry's files and its one result handler.
    auto& restarted = Restart<GamesManagerVeo>();
    Settle();
    EXPECT_EQ(IdsOf(restarted.YourTurnGames()), std::vector<std::string> {"A"});
    over(FinishedGame("Q", GameMode::BossChallenge));
    // Two results were queued before and Q adds one. A handler left behind by the first manager
    // would queue it twice and make 4.
    EXPECT_EQ(sequencer.Queued.size(), 3U);

    // Without screens the result goes unshown: a fault on a host with a display, the norm on one without.
    CommonServiceFactory::Unregister<IGamesManagerScreens>();
    for (bool display : {true, false}) {
        // Set before the result is raised, so that queueing and running see the same host. D is
        // the game with a display, H the one without.
        World().GetApplication().SetHasDisplay(display);
        over(FinishedGame(display ? "D" : "H", GameMode::PvP));
        // Runs the newest action, the one just queued; the older ones stay untouched.
        sequencer.Queued.back().second();
    }
    // Each message must appear exactly once, so the warning is kept for the host with a display
    // and the other host logs at info level.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "No screens to show the game result on"), 1U);
    EXPECT_EQ(Logs->Count(LogLevel::Info, "No display: the game result is not shown"), 1U);
    CommonServiceFactory::Register<IGamesManagerScreens>(Unowned<IGamesManagerScreens>(screens));
}

} // namespace
} // namespace ruvo::gamestest
