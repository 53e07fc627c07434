/*
 * Runs the tutorial manager in a test world with scripted HTTP replies, preferences and real
 * local-storage files, and checks what it stores, announces and asks of its neighbours. The
 * fixture replaces the manager's outward hooks with counters and collects the game-over events, so
 * a test acts through the manager or a domain event and then reads those members. Where a test
 * needs an account, it logs in before the manager is told that the main scenes have loaded. File
 * work finishes on another thread, so tests wait for the state-change count to move, while claims
 * to the server are answered when Exchange runs.
 */
#include "features/tutorial/TutorialManagerVeo.h"

#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/games/GameStatus.h"
#include "core/games/LocalGameData.h"
#include "core/games/PvPEndGameRewardDto.h"
#include "features/friends/FacebookConnectedEvent.h"
#include "features/onboarding/FakeOnboardingManager.h"
#include "features/onboarding/NewUserExperienceManager.h"
#include "features/tutorial/TutorialFlow.h"
#include "game/manager/GameOverEvents.h"
#include "services/account/UserServiceTestSupport.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "testing/TestSecrets.h"
#include "ui/shell/SceneLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ruvo::ui {
namespace {

using accounttest::Reply;
using testing::FakeOnboardingManager;

// The manager on the singletons' object of a world with the services it reaches: the user service and the route
// catalogue over the scripted HTTP exchange, and local storage in the test's data folder.
class TutorialManagerVeoTest : public accounttest::UserServiceExchangeFixture {
protected:
    // The base fixture is set up first because the storage host is created in its world. The
    // services the manager looks up have to be registered before a test calls Create.
    void SetUp() override
    {
        UserServiceExchangeFixture::SetUp();
        LocalStorage::Initialize(World().CreateGameObject("Storage").AddComponent<nettest::RoutineHost>());
        CommonServiceFactory::Register<DuriRazorevAvireveDezuzev>(std::make_shared<DuriRazorevAvireveDezuzev>());
        CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
        // Both hooks are static and their lambdas hold this fixture, so TearDown has to empty
        // them; a hook left bound would count into a destroyed fixture during a later test.
        TutorialManagerVeo::ShowLoginForUserName = [this] { ++UserNameShown; };
        NewUserExperienceManager::CompleteBonusRollNuxAndTripleReplayNux = [this] { ++NuxCompleted; };
        _gameOver = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
            [this](const GameOverEvent& event) { GameOvers.push_back(event); });
    }

    // Takes back what SetUp and the tests put into static places, and leaves the base fixture for
    // last because the world belongs to it.
    void TearDown() override
    {
        DomainEvents::UnregisterDomainEventHandler(*_gameOver);
        TutorialManagerVeo::ShowLoginForUserName = nullptr;
        NewUserExperienceManager::CompleteBonusRollNuxAndTripleReplayNux = nullptr;
        NewUserExperienceManager::IsTutorial = false;
        TutorialFlow::CreateAllTurns = nullptr;
        // The list is static, so a listener left in it would be run by the next test's
        // MainScenesLoaded.
        shell::SceneLoader::OnMainScenesLoaded.clear();
        CommonServiceFactory::Unregister<IOnboardingManager>();
        CommonServiceFactory::Unregister<DuriRazorevAvireveDezuzev>();
        UserServiceExchangeFixture::TearDown();
    }

    // Logs in account 44, the id that the reward tests expect as Player1 and as the winner. File
    // persistence is off only while the account starts, and is on again for the bot game's file.
    // Whether this runs before or after the first Create decides if the player counts as an
    // existing one.
    void LogIn()
    {
        OrvantaServices::IsFilePersistenceEnabled = false;
        StartWith(accounttest::Account(44, ruvo::testing::TestSecrets::SessionToken));
        OrvantaServices::IsFilePersistenceEnabled = true;
    }

    // Creates the manager as the host does and lets it start.
    TutorialManagerVeo& Create()
    {
        // Tests that never call LogIn need file persistence as well, for the load at start and for
        // saves.
        OrvantaServices::IsFilePersistenceEnabled = true;
        auto& object = World().CreateGameObject("Singletons" + std::to_string(++_made));
        auto& manager = object.AddComponent<TutorialManagerVeo>();
        manager.OnCachedCatBotGameStateChanged.Subscribe([this] { ++StateChanges; });
        // The count is compared with its value at this moment and not with zero, because a test
        // may create a second manager: the first load brings it to 1, and the second Create then
        // waits for 2.
        const int before = StateChanges;
        EXPECT_TRUE(Await([&] { return StateChanges > before; })) << "the load at start completes";
        return manager;
    }

    // Local storage's worker runs on its own thread: frames go on until the condition holds (at most 5 s).
    bool Await(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        // The condition is asked once more after the loop, so one that came true in the last frame
        // before the deadline still counts. The caller has to check the result, since running out
        // of time raises no failure here.
        return condition();
    }

    void MainScenesLoaded()
    {
        for (const auto& notify : shell::SceneLoader::OnMainScenesLoaded)
            notify();
    }

    // Builds an active bot game from the two score cards. The tests pass 13 boxes for each side,
    // with -1 for a box not yet played, which differs from a box played for 0.
    static std::shared_ptr<CatBotGameState> State(std::vector<std::int32_t> player, std::vector<std::int32_t> bot)
    {
        auto state = std::make_shared<CatBotGameState>();
        state->PlayerGameboard = std::move(player);
        state->OpponentGameboard = std::move(bot);
        state->IsActive = true;
        return state;
    }

    std::shared_ptr<FakeOnboardingManager> Onboarding = std::make_shared<FakeOnboardingManager>();
    int UserNameShown = 0;
    int NuxCompleted = 0;
    int StateChanges = 0;
    std::vector<GameOverEvent> GameOvers;

private:
    // Kept for the whole test because TearDown needs the registration to take the handler out
    // again.
    std::shared_ptr<GenericHandler<GameOverEvent>> _gameOver;
    int _made = 0;
};

TEST_F(TutorialManagerVeoTest, AFreshInstallationWaitsForTheNewAccountWithoutShowingAnything)
{
    auto& manager = Create();
    // The first start marks the installation at once, so a later start no longer counts as the
    // first run.
    EXPECT_EQ(Preferences().GetInt(TutorialManagerVeo::ShowedTutorialOnPemKey, 0), 1);
    EXPECT_EQ(manager.CurrentTutorialPhase(), TutorialPhase::ScriptedGame);
    EXPECT_EQ(manager.LastTurnStartedIndex(), 0);
    EXPECT_TRUE(manager.SetShowTutorialOnPemThisSession);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ITutorialManager>(), &manager);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IOnboardingTutorial>(), &manager);

    MainScenesLoaded();
    EXPECT_EQ(UserNameShown, 0) << "nobody is logged in: the login screen brings the tutorial";
    EXPECT_TRUE(Onboarding->Calls.empty());
    EXPECT_EQ(manager.CurrentTutorialPhase(), TutorialPhase::ScriptedGame);
}

TEST_F(TutorialManagerVeoTest, ThePlayerLoggedInOnTheFirstRunIsAnExistingPlayer)
{
    LogIn();
    // The mark of the first run is still unset here while an account is already logged in, and
    // that pair makes the player an existing one: the phase goes straight to Finished and no
    // dialog opens.
    auto& manager = Create();
    MainScenesLoaded();
    EXPECT_EQ(manager.CurrentTutorialPhase(), TutorialPhase::Finished);
    EXPECT_TRUE(manager.SetOldDazuUserFirstSession);
    EXPECT_EQ(NuxCompleted, 1);
    EXPECT_TRUE(Onboarding->NeedsCoreLoop);
    EXPECT_TRUE(Onboarding->ExistingAccount);
    EXPECT_EQ(Onboarding->Calls, (std::vector<std::string> {"completed 21=0", "start 0"}));
    EXPECT_EQ(Onboarding->StepsToSkip,
        (std::vector<CoreLoopOnboardingStep> {CoreLoopOnboardingStep::OnboardingBotPlayingGame,
            CoreLoopOnboardingStep::OnboardingBotWaitForPalloTurn, CoreLoopOnboardingStep::RecommendedGamesPlayCard}));
    EXPECT_EQ(UserNameShown, 0);

    MainScenesLoaded();
    EXPECT_EQ(Onboarding->Calls.size(), 2U) << "handled once per process";
}

TEST_F(TutorialManagerVeoTest, PhaseAndResumePointSurviveARestartAndABadPhaseIsRepaired)
{
    {
        auto& first = Create();
        first.SetCurrentTutorialPhase(TutorialPhase::EnterUserName);
        first.SetLastTurnStartedIndex(6);
        // Destroying the object and running a frame stands for closing the app: only what was
        // written to the preferences can reach the second manager.
        World().Destroy(&first.GetGameObject());
        Frames(1);
    }
    LogIn();
    auto& again = Create();
    EXPECT_FALSE(again.SetShowTutorialOnPemThisSession) << "not the first run any more";
    EXPECT_EQ(again.LastTurnStartedIndex(), 6);
    EXPECT_EQ(again.CurrentTutorialPhase(), TutorialPhase::EnterUserName);
    MainScenesLoaded();
    EXPECT_EQ(UserNameShown, 1) << "a player who stopped at the user name gets the login screen's dialog";

    // Writes a number that is not a valid phase past the setter. The read that follows answers
    // Finished and also stores 10000, so the order of the next two checks matters.
    Preferences().SetInt(TutorialManagerVeo::CurrentPhaseKey, 3);
    EXPECT_EQ(again.CurrentTutorialPhase(), TutorialPhase::Finished);
    EXPECT_EQ(Preferences().GetInt(TutorialManagerVeo::CurrentPhaseKey, 0), 10000);
}

TEST_F(TutorialManagerVeoTest, WithoutItsScriptTheTutorialGoesOnToTheUserName)
{
    LogIn();
    // With this mark set the run is not the first. Without it the logged-in player would be taken
    // for an existing one, as in the test above, and the script would not be asked for.
    Preferences().SetInt(TutorialManagerVeo::ShowedTutorialOnPemKey, 1);
    Preferences().SetInt(TutorialManagerVeo::CurrentPhaseKey, 1);
    auto& manager = Create();
    MainScenesLoaded();
    EXPECT_EQ(manager.CurrentTutorialPhase(), TutorialPhase::EnterUserName);
    EXPECT_EQ(UserNameShown, 1);
    // Shows that the manager did ask for the script and found the hook unbound, so the step to the
    // user name comes from the missing script and not from skipping the scripted game.
    EXPECT_GE(engine::Seams::UnboundUses("TutorialFlow::CreateAllTurns"), 1U);
}

TEST_F(TutorialManagerVeoTest, TheBotGameStateRoundTripsThroughItsFileAndADamagedFileReadsAsNone)
{
    auto& manager = Create();
    EXPECT_EQ(StateChanges, 1) << "the load at start, of no file";
    EXPECT_EQ(manager.CachedCatBotGameState(), nullptr);

    manager.SaveCatBotGameState(
        State({3, 6, 9, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, std::vector<std::int32_t>(13, -1)));
    EXPECT_EQ(manager.CachedCatBotGameState(), nullptr) << "the cache follows the completed save";
    ASSERT_TRUE(Await([&] { return StateChanges == 2; }));
    ASSERT_NE(manager.CachedCatBotGameState(), nullptr);
    EXPECT_EQ(StateChanges, 2);
    const auto path = TutorialManagerVeo::CachedCatBotGameStateFilename();
    EXPECT_EQ(std::filesystem::path(path).filename(), "CatBotGameState-v1.dat");
    ASSERT_TRUE(std::filesystem::exists(path));

    // Empties the cache so that the state checked next can only have come from the file.
    manager.SetCachedCatBotGameState(nullptr);
    bool called = false;
    manager.LoadCatBotGameState([&] { called = true; });
    Await([&] { return called; });
    ASSERT_TRUE(called);
    ASSERT_NE(manager.CachedCatBotGameState(), nullptr);
    // Three boxes are played, so the score is 3 + 6 + 9 = 18 and the last turn index is 3; the -1
    // boxes take nothing off.
    EXPECT_EQ(manager.CachedCatBotGameState()->DevicePlayerScore(), 18);
    EXPECT_EQ(manager.CachedCatBotGameState()->DevicePlayerLastTurnIndex(), 3);
    EXPECT_TRUE(manager.CachedCatBotGameState()->IsActive);

    std::ofstream(path, std::ios::binary | std::ios::trunc) << "\x07not a state at all";
    manager.LoadCatBotGameState({});
    // The fourth change: the load at start, the save, the load with a callback and this one. A
    // failed load is announced too, and it replaces the good state still in the cache with none.
    // An empty callback is allowed.
    ASSERT_TRUE(Await([&] { return StateChanges == 4; }));
    EXPECT_EQ(manager.CachedCatBotGameState(), nullptr) << "a damaged file is no bot game";
    EXPECT_EQ(StateChanges, 4);
}

TEST_F(TutorialManagerVeoTest, ConnectingTheSocialNetworkEndsACachedBotGame)
{
    auto& manager = Create();
    DomainEvents::Raise(FacebookConnectedEvent {});
    Frames(3);
    EXPECT_EQ(StateChanges, 1) << "nothing cached: nothing saved";

    manager.SaveCatBotGameState(State(std::vector<std::int32_t>(13, -1), std::vector<std::int32_t>(13, -1)));
    ASSERT_TRUE(Await([&] { return StateChanges == 2; }));
    DomainEvents::Raise(FacebookConnectedEvent {});
    ASSERT_TRUE(Await([&] { return StateChanges == 3; }));
    ASSERT_NE(manager.CachedCatBotGameState(), nullptr);
    EXPECT_FALSE(manager.CachedCatBotGameState()->IsActive);
    // Reads the file itself, because the cache alone would not show that the ended game was also
    // stored.
    auto stored = LocalStorage::GetObject<std::shared_ptr<CatBotGameState>>(
        TutorialManagerVeo::CachedCatBotGameStateFilename());
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->IsActive);
}

// Builds the reply of a successful claim with a single line item, the smallest one that carries a
// reward.
std::shared_ptr<InventoryTransactionResponse> Granted(std::string key, int quantity)
{
    auto reply = std::make_shared<InventoryTransactionResponse>();
    reply->Adjustments = std::make_shared<InventoryAdjustmentDto>();
    auto item = std::make_shared<LineItemAdjustmentDto>();
    item->CommodityKey = std::move(key);
    item->Quantity = quantity;
    reply->Adjustments->Adjustments = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {item};
    return reply;
}

TEST_F(TutorialManagerVeoTest, AClaimedRewardAnnouncesTheBotGameWithItsRewardsAndTheScoresResult)
{
    LogIn();
    auto& manager = Create();
    // Puts the state straight into the cache: the claim works from the cached game and needs no
    // file. The player's boxes add up to 325.
    manager.SetCachedCatBotGameState(
        State({5, 10, 15, 20, 25, 30, 25, 30, 25, 30, 40, 50, 20}, {1, 2, 3, 4, 5, 6, 10, 0, 0, 0, 0, 0, 12}));
    Http->Set("games/cat-bot/complete", Reply(Granted("Coins", 150)));
    manager.RedeemCatBotRewards();
    Exchange();
    EXPECT_EQ(SentTo("games/cat-bot/complete").Request.Method, "POST");
    ASSERT_EQ(GameOvers.size(), 1U);
    const auto& over = GameOvers[0];
    EXPECT_EQ(over.GameType, GameType::PvP);
    ASSERT_TRUE(over.GameDto && over.GameDto->Player1 && over.GameDto->Player2);
    EXPECT_EQ(over.GameDto->StartContext, StartContext::FTUEForcedBotPlayGame);
    EXPECT_EQ(over.GameDto->GameMode, GameMode::PvP);
    EXPECT_EQ(over.GameDto->Player1->UserId, 44);
    // The player's first six boxes add up to 105 and bring the bonus of 35, which makes 360. The
    // bot's first six add up to 21 and bring none, so its score stays 21 + 10 + 12 = 43.
    EXPECT_EQ(over.GameDto->Player1->Score, 325 + 35);
    EXPECT_EQ(over.GameDto->Player2->DisplayName, std::string("Zora Zuzavuva"));
    EXPECT_EQ(over.GameDto->Player2->Score, 43);
    EXPECT_EQ(over.GameDto->Status, GameStatus::Won);
    EXPECT_EQ(over.GameDto->WinningPlayerId, 44);
    ASSERT_TRUE(over.RewardsDto && over.RewardsDto->PvPRewards && over.RewardsDto->PvPRewards->Rewards);
    ASSERT_EQ(over.RewardsDto->PvPRewards->Rewards->size(), 1U);
    EXPECT_EQ(over.RewardsDto->PvPRewards->Rewards->front().CommodityKey, std::string("Coins"));
    EXPECT_EQ(static_cast<int>(over.RewardsDto->PvPRewards->Rewards->front().Quantity), 150);
}

TEST_F(TutorialManagerVeoTest, AFailedClaimStillEndsTheGameWithoutRewardsAndALowerScoreDoesNotWin)
{
    LogIn();
    auto& manager = Create();
    manager.SetCachedCatBotGameState(State(
        {1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 20}));
    Http->Set("games/cat-bot/complete", accounttest::Refused(500));
    manager.RedeemCatBotRewards();
    Exchange();
    ASSERT_EQ(GameOvers.size(), 1U) << "the end screen shows even without the reward";
    EXPECT_EQ(GameOvers[0].RewardsDto, nullptr);
    EXPECT_GE(Logs->Count(LogLevel::Error, "Failed to redeem catbot completion with error"), 1U);
    // Won means only that the game has a winner, and WinningPlayerId tells which side it is. Here
    // the player has 1 and the bot 20, so the status is the same as in the test above but the id
    // is not the player's.
    EXPECT_EQ(GameOvers[0].GameDto->Status, GameStatus::Won);
    EXPECT_NE(GameOvers[0].GameDto->WinningPlayerId, std::optional<std::int32_t>(44)) << "the bot scored more";

    manager.SetCachedCatBotGameState(State(std::vector<std::int32_t>(13, -1), std::vector<std::int32_t>(13, -1)));
    Http->Set("games/cat-bot/complete", Reply(std::make_shared<InventoryTransactionResponse>()));
    manager.RedeemCatBotRewards();
    Exchange();
    ASSERT_EQ(GameOvers.size(), 2U);
    EXPECT_EQ(GameOvers[1].RewardsDto, nullptr) << "a reply without adjustments grants nothing";
    // With no box played on either side the scores are equal, which gives Tied and leaves the
    // winner's id empty.
    EXPECT_EQ(GameOvers[1].GameDto->Status, GameStatus::Tied);
    EXPECT_FALSE(GameOvers[1].GameDto->WinningPlayerId.has_value());
}

} // namespace
} // namespace ruvo::ui
