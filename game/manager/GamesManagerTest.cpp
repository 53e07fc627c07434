// The games manager's registry, start-up, files and server synchronisation, over the scripted HTTP
// exchange and real local storage.
#include "game/manager/GamesManager.h"
#include "core/common/ObfuscatorUtility.h"
#include "game/manager/GamesManagerEvents.h"
#include "game/manager/GamesManagerTestSupport.h"
#include "game/model/Game.h"
#include "services/account/UserEvents.h"
#include "services/core/Entities.h"

#include <gtest/gtest.h>

namespace ruvo::gamestest {
namespace {

using GamesManagerTest = GamesManagerFixture;

// Keeps the order of the pairs, and that order counts: the result is compared as a vector with
// what LastKnownGames decodes, so expected versions must be listed as the request sends them.
std::vector<GameVersionDto> Versions(std::vector<std::pair<std::string, std::uint64_t>> pairs)
{
    std::vector<GameVersionDto> versions;
    for (auto& [id, version] : pairs) {
        versions.push_back(GameVersionDto {id, version});
    }
    return versions;
}

// The readiness hook is held false through a full Settle, then released. Start-up must wait for it
// before reading files or sending the request.
TEST_F(GamesManagerTest, StartsFromAnEmptyCacheOnceReadyAndAsksTheServerForEverything)
{
    std::vector<GamesListUpdatedEvent> updates;
    nettest::EventRecorder<GamesListUpdatedEvent> recorder(updates);
    // The recorder writes into the local vector above, so it is unregistered at the end of the
    // test, before both go out of scope.
    DomainEvents::RegisterDomainEventHandler(recorder);
    ReadyToPlay = false;
    Http->Set("games",
        GamesReply({ServerSummary("A", GameStatus::Playing, true), ServerSummary("B", GameStatus::Playing, false)}));
    auto& manager = StartManager();
    Settle();
    EXPECT_EQ(Http->CountFor("games"), 0U) << "nothing is read or asked before the player is ready";
    EXPECT_FALSE(manager.HasLoadedCachedSummaries());

    // The fixture's IsReadyToPlay hook reads this member when it is called, so changing it is
    // enough; the manager is not told in any other way.
    ReadyToPlay = true;
    Settle();
    EXPECT_EQ(Http->CountFor("games"), 1U);
    // No summaries file existed, so the request lists no held versions, yet the cache still counts
    // as loaded on the next line.
    EXPECT_TRUE(LastKnownGames().empty());
    EXPECT_TRUE(manager.HasLoadedCachedSummaries());
    EXPECT_TRUE(manager.SummariesLoaded());
    EXPECT_EQ(IdsOf(manager.YourTurnGames()), std::vector<std::string> {"A"});
    EXPECT_EQ(IdsOf(manager.TheirTurnGames()), std::vector<std::string> {"B"});
    // One synchronisation raises one event. Its counts match the lists: A is the player's turn, B
    // the opponent's.
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_EQ(updates[0].NumPvPYourTurnGames, 1);
    EXPECT_EQ(updates[0].NumPvPTheirTurnGames, 1);
    EXPECT_TRUE(std::filesystem::exists(FileOf(GamesManager::GameSummariesFileName)));
    DomainEvents::UnregisterDomainEventHandler(recorder);
}

// Two manager lifetimes over the same files: the first fills the cache from the server, the second
// has to live on it.
TEST_F(GamesManagerTest, StartsFromAFilledCacheAndSendsTheVersionsItHolds)
{
    Http->Set("games",
        GamesReply({ServerSummary("A", GameStatus::Playing, true, 3), ServerSummary("B", GameStatus::Won, false, 9)}));
    StartManager();
    Settle();

    // After a restart the server is unreachable: the lists come from the file alone.
    Http->Set("games", ScriptedHttp::TransportFailure());
    auto& manager = Restart();
    Settle();
    // The request was still sent although its transport failed, so its body can be checked. B is
    // reported with version 9 although it is finished, not just the games in play.
    EXPECT_EQ(LastKnownGames(), Versions({{"A", 3}, {"B", 9}}));
    EXPECT_TRUE(manager.HasLoadedCachedSummaries());
    EXPECT_FALSE(manager.SummariesLoaded()) << "set only by a synchronisation that brought data";
    EXPECT_EQ(IdsOf(manager.YourTurnGames()), std::vector<std::string> {"A"});
    EXPECT_EQ(IdsOf(manager.FinishedGames()), std::vector<std::string> {"B"});
}

TEST_F(GamesManagerTest, ARefreshAddsUpdatesInPlaceAndRemovesGames)
{
    Http->Set("games",
        GamesReply({ServerSummary("A", GameStatus::Playing, true), ServerSummary("B", GameStatus::Playing, false),
            ServerSummary("C", GameStatus::Won, false)}));
    auto& manager = StartManager();
    Settle();
    // Takes a second reference to the stored summary, so that the refresh can be seen to write
    // into this object and not put a new one in its place.
    const auto heldA = manager.GameSummaries().front();
    ASSERT_EQ(heldA->GameId, "A");
    // Drops the notices of start-up, so that the check for no announcement below sees just those
    // of this refresh.
    Announced.clear();

    auto updatedA = ServerSummary("A", GameStatus::Won, false, 2);
    updatedA.Player1 = std::make_shared<PlayerInfoDto>();
    updatedA.Player1->TurnCount = 13;
    // The second list holds the games to remove. B is in neither list, which must leave it as it
    // is, while D is new.
    Http->Set("games",
        GamesReply({updatedA, ServerSummary("D", GameStatus::Playing, true)}, {ServerSummary("C", {}, false)}));
    bool completed = false;
    DomainEvents::Raise(UpdateGamesEvent {[&] { completed = true; }});
    Settle();

    EXPECT_TRUE(completed);
    // The request was built before its reply was applied, so it still says A at version 1 and
    // includes C.
    EXPECT_EQ(LastKnownGames(), Versions({{"A", 1}, {"B", 1}, {"C", 1}}));
    // A keeps its place, C drops out, and the new game D goes to the end.
    EXPECT_EQ(IdsOf(manager.GameSummaries()), (std::vector<std::string> {"A", "B", "D"}));
    // The summary a list cell holds is the stored one and shows the new state without being rebuilt;
    // a second refresh with the same lists leaves one player record, not two appended.
    EXPECT_EQ(manager.GameSummaries().front(), heldA);
    EXPECT_EQ(heldA->Status, GameStatus::Won);
    EXPECT_EQ(heldA->Version, 2U);
    EXPECT_EQ(heldA->Player1->TurnCount, 13);
    EXPECT_EQ(IdsOf(manager.FinishedGames()), std::vector<std::string> {"A"});
    EXPECT_EQ(IdsOf(manager.YourTurnGames()), std::vector<std::string> {"D"});
    EXPECT_TRUE(Announced.empty()) << "the event's synchronisation does not announce";

    // The hidden game is gone from the file too.
    Http->Set("games", ScriptedHttp::TransportFailure());
    auto& restarted = Restart();
    Settle();
    EXPECT_EQ(IdsOf(restarted.GameSummaries()), (std::vector<std::string> {"A", "B", "D"}));
}

TEST_F(GamesManagerTest, SynchronisationsInOneFrameShareOneRequestAndAFailureStillCompletes)
{
    Http->Set("games", GamesReply({ServerSummary("A", GameStatus::Playing, true)}));
    auto& manager = StartManager();
    Settle();
    // Start-up has already sent requests, so the test compares with this count instead of a fixed
    // number.
    const auto before = Http->CountFor("games");

    Http->Set("games", RefusedReply(500));
    std::vector<int> order;
    // No frame runs between the two calls, so the second joins the synchronisation that the first
    // began. Both callbacks must run, in call order, even though the server answers 500.
    manager.GameSummariesUpdate([&] { order.push_back(1); }, false);
    manager.GameSummariesUpdate([&] { order.push_back(2); }, false);
    Settle();
    EXPECT_EQ(Http->CountFor("games"), before + 1);
    EXPECT_EQ(order, (std::vector<int> {1, 2}));
    EXPECT_EQ(IdsOf(manager.GameSummaries()), std::vector<std::string> {"A"}) << "a failure changes nothing";
    // One warning for two callers, since they shared the one failed request.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Error getting games from server: "), 1U);
}

TEST_F(GamesManagerTest, ADamagedSummariesFileIsRebuiltFromTheServerAndKeepsTheLocalGames)
{
    Http->Set("games", GamesReply({ServerSummary("A", GameStatus::Playing, true)}));
    auto& manager = StartManager();
    Settle();
    std::shared_ptr<Game> local;
    manager.GetLocalGame("", [&](std::shared_ptr<Game> game) { local = std::move(game); });
    ASSERT_TRUE(local);
    // Frames run with storage idle here, so the local game is on disk before the summaries file is
    // damaged.
    Settle();
    Damage(GamesManager::GameSummariesFileName);

    Http->Set("games",
        GamesReply({ServerSummary("A", GameStatus::Playing, true), ServerSummary("B", GameStatus::Playing, false)}));
    // The test's own pointer keeps the local game alive after its manager is destroyed, so its id
    // can still be compared below.
    auto& restarted = Restart();
    Settle();
    EXPECT_TRUE(LastKnownGames().empty()) << "nothing was read, so the server sends everything";
    EXPECT_EQ(IdsOf(restarted.GameSummaries()), (std::vector<std::string> {*local->GameId, "A", "B"}));
    // The two are the local game and A; B waits for the opponent.
    EXPECT_EQ(IdsOf(restarted.YourTurnRegularPvpGames()).size(), 2U);
}

TEST_F(GamesManagerTest, ServerListsNeverChangeOrRemoveALocalGame)
{
    auto& manager = StartManager();
    Settle();
    std::shared_ptr<Game> local;
    manager.GetLocalGame("", [&](std::shared_ptr<Game> game) { local = std::move(game); });
    Settle();
    ASSERT_TRUE(local);
    const auto id = *local->GameId;
    EXPECT_TRUE(LastKnownGames().empty()) << "local games are never sent";

    // The same id arrives both as a finished game to show and as a game to remove, so one reply
    // tries both ways of touching the local game.
    Http->Set("games", GamesReply({ServerSummary(id, GameStatus::Won, false)}, {ServerSummary(id, {}, false)}));
    manager.UpdateGameSummaries(nullptr, true);
    Settle();
    ASSERT_EQ(manager.GameSummaries().size(), 1U);
    EXPECT_EQ(manager.GameSummaries().front()->Status, GameStatus::Playing);
    // ServerSummary names its player "opponent", so this also shows that no field was copied over
    // from the server's entry.
    EXPECT_EQ(manager.GameSummaries().front()->OpponentName, "Local Match");
}

TEST_F(GamesManagerTest, AHalfPlayedTurnWaitsForItsFileAndAnInvalidOneIsDroppedAfterARestart)
{
    auto& manager = StartManager();
    Settle();
    auto valid = std::make_shared<GameTurnDto>();
    valid->gameId = "G1";
    valid->turnDataDto = std::make_shared<TurnDataDto>();
    // The roll list is optional and must be created before a roll can be added.
    valid->turnDataDto->rollDataDtos.emplace();
    std::vector<std::shared_ptr<DieDto>> dice;
    for (int value : {1, 2, 3, 4, 5}) {
        // Just the die showing 3 is held. It is at index 2, which is the one looked at after the
        // restart.
        dice.push_back(std::make_shared<DieDto>(value, value == 3));
    }
    valid->turnDataDto->rollDataDtos->push_back(std::make_shared<RollDataDto>(dice));
    valid->rolledDazuLeft = {6, 6};
    auto invalid = std::make_shared<GameTurnDto>();
    invalid->gameId = "G2";
    invalid->turnDataDto = std::make_shared<TurnDataDto>();
    invalid->turnDataDto->rollDataDtos.emplace();
    // A single die showing 9, where a die has six faces. This is the turn that must not come back.
    invalid->turnDataDto->rollDataDtos->push_back(
        std::make_shared<RollDataDto>(std::vector<std::shared_ptr<DieDto>> {std::make_shared<DieDto>(9, false)}));
    manager.UpdateCachedGameTurnDtos(valid);
    manager.UpdateCachedGameTurnDtos(invalid);
    bool answeredAtOnce = false;
    manager.GetGameTurnDto("G1", [&](std::shared_ptr<GameTurnDto> turn) { answeredAtOnce = turn != nullptr; });
    EXPECT_TRUE(answeredAtOnce) << "the file has been read: the callback runs before the call returns";
    Settle();

    auto& restarted = Restart();
    std::shared_ptr<GameTurnDto> first;
    std::shared_ptr<GameTurnDto> second;
    // Counts answers apart from their content: G2's pointer is null both before an answer and
    // after a null one, so the count of 2 proves that its callback ran.
    int answers = 0;
    restarted.GetGameTurnDto("G1", [&](std::shared_ptr<GameTurnDto> turn) {
        first = std::move(turn);
        ++answers;
    });
    restarted.GetGameTurnDto("G2", [&](std::shared_ptr<GameTurnDto> turn) {
        second = std::move(turn);
        ++answers;
    });
    EXPECT_EQ(answers, 0) << "asked before the read: delivered once the file is read";
    Settle();
    EXPECT_EQ(answers, 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rolledDazuLeft, (std::vector<std::int32_t> {6, 6}));
    EXPECT_TRUE(first->turnDataDto->rollDataDtos->at(0)->dieDtos->at(2)->isHeld);
    EXPECT_EQ(second, nullptr);
}

TEST_F(GamesManagerTest, TenRefreshesInOneFrameAnnounceOnceAndWaitForTheRewardInbox)
{
    auto events = std::make_shared<FakeEventManager>();
    CommonServiceFactory::Register<IEventManager>(events);
    auto& manager = StartManager();
    Settle();
    Announced.clear();
    events->Updating = true;
    int completions = 0;
    for (int i = 0; i < 10; ++i) {
        // Just the first call passes true. The single notice expected below shows that the nine
        // later calls with false neither cancel nor repeat it.
        manager.RefreshGames([&] { ++completions; }, i == 0);
    }
    // While rewards are updating, frames pass without a notice or a completion.
    Step(5);
    EXPECT_TRUE(Announced.empty());
    EXPECT_EQ(completions, 0);
    events->Updating = false;
    // One frame after the inbox is done is enough for the one notice and the ten callbacks.
    Step(1);
    EXPECT_EQ(Announced, std::vector<std::string> {"Games"});
    EXPECT_EQ(completions, 10);
}

TEST_F(GamesManagerTest, ALoginAfterTheFirstSynchronisationReloadsTheFiles)
{
    Http->Set("games", GamesReply({ServerSummary("A", GameStatus::Playing, true)}));
    auto& manager = StartManager();
    Settle();
    // With the server refusing, A can come back from the stored file alone.
    Http->Set("games", RefusedReply(500));
    DomainEvents::Raise(UserLoggedInEvent {});
    EXPECT_TRUE(manager.GameSummaries().empty()) << "the lists are empty until the file has been read again";
    EXPECT_EQ(Logs->Count(LogLevel::Info, "Reloading games due to login..."), 1U);
    Settle();
    EXPECT_EQ(IdsOf(manager.GameSummaries()), std::vector<std::string> {"A"});
}

TEST_F(GamesManagerTest, ADownloadedGameUpdatesItsSummaryInPlaceAndKeepsTheSynchronisedVersion)
{
    Http->Set("games", GamesReply({ServerSummary("G", GameStatus::Playing, true, 5)}));
    auto& manager = StartManager();
    Settle();
    // Held across the download to show that the stored summary itself is changed.
    const auto held = manager.GameSummaries().front();
    std::vector<DomainEntityReceivedEvent<GameInfoDto>> changed;
    auto listener = DomainEvents::RegisterDomainEventHandler<DomainEntityReceivedEvent<GameInfoDto>>(
        [&](const DomainEntityReceivedEvent<GameInfoDto>& event) { changed.push_back(event); });

    Response<GameGetResponse> reply;
    reply.Data = std::make_shared<GameGetResponse>();
    reply.Data->Game = std::make_shared<GameDto>();
    reply.Data->Game->GameId = "G";
    reply.Data->Game->Status = GameStatus::Won;
    reply.Data->Game->Version = 6;
    // The opponent's id, 77, differs from the signed-in user's 4242, so the summary's turn flag
    // must go from true to false.
    reply.Data->Game->CurrentPlayerId = OpponentId;
    reply.Data->Game->LastMove = "Chance";
    // The game route travels scrambled both ways.
    auto bytes = nettest::Encode(reply);
    // Scrambling comes after encoding and covers the whole buffer in place; the scripted body must
    // be what the client would receive from the wire.
    ObfuscatorUtility::Obfuscate(bytes, 0, static_cast<std::int32_t>(bytes.size()));
    Http->Set("games/G", ScriptedHttp::Protobuf(bytes));
    // The expectations inside the callback would pass unnoticed if it never ran, so its runs are
    // counted.
    int handled = 0;
    manager.DownloadGame("G", [&](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& data) {
        ++handled;
        EXPECT_FALSE(error);
        EXPECT_TRUE(data && data->Game);
    });
    Settle();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(manager.GameSummaries().front(), held);
    EXPECT_EQ(held->Status, GameStatus::Won);
    EXPECT_EQ(held->LastMove, "Chance");
    EXPECT_FALSE(held->IsYourTurn);
    // The download carried version 6, but the summary stays at 5, the version that the games list
    // last delivered.
    EXPECT_EQ(held->Version, 5U) << "the next synchronisation reports the older version";
    ASSERT_EQ(changed.size(), 1U);
    // The event carries the stored object, not a copy, so a listener can compare pointers.
    EXPECT_EQ(changed[0].Entity, held);

    manager.UpdateGameSummaries(nullptr, false);
    Settle();
    // The request confirms it: G is reported at 5, not 6.
    EXPECT_EQ(LastKnownGames(), Versions({{"G", 5}}));
    DomainEvents::UnregisterDomainEventHandler<DomainEntityReceivedEvent<GameInfoDto>>(*listener);
}

} // namespace
} // namespace ruvo::gamestest
