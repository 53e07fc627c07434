/*
 * Sets up the world in which the game-mode tests run and offers helpers to feed it and read it
 * back. EventGame builds a game, EventReply wraps it for the scripted exchange, and after a
 * Settle() the fixture's SentTo and BodyOf recover what the manager sent. The fixture registers
 * the inventory and the alert recorder before it adds the manager component, and takes the manager
 * down before it removes them. Balances and recorded alerts are shared by all calls within a test.
 */
#pragma once

// Shared support of the game-mode tests (included by *Test.cpp only): the games manager and the game
// modes manager over the scripted HTTP exchange, a cached inventory, an alert presenter that records
// the event-ended alerts, and event-game replies to script with.

#include "core/economy/Inventory.h"
#include "core/games/GameDtoV2.h"
#include "core/live_events/GameEventResponse.h"
#include "game/manager/GamesManagerTestSupport.h"
#include "game/modes/GameModesCollaborators.h"
#include "game/modes/GameModesManager.h"
#include "services/economy/InventoryService.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::gamemodestest {

using gamestest::ScriptedHttp;

// A two-column event game of the device player: one unscored cell per id, the given turn count and
// dice queue.
inline std::shared_ptr<GameDtoV2> EventGame(
    std::vector<int> cellIds, int turnCount, std::vector<std::int32_t> queue, const char* id = "event-game-1")
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = id;
    game->Status = PvEGameStatus::Playing;
    game->GameType = GameType::Columns;
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->UserId = gamestest::DeviceUserId;
    game->Player->RolledDazu = std::move(queue);
    game->Player->State = std::make_shared<ClientGameStateDto>();
    // GameModesManager sends this count as the turn number of a submitted turn.
    game->Player->State->TurnCount = turnCount;
    // The gameboard is optional, so it has to exist before cells can be added; with no ids it is
    // present but empty.
    game->Player->State->Gameboard.emplace();
    for (int cellId : cellIds)
        game->Player->State->Gameboard->push_back(GameCellStateDto {cellId, -1, false, false});
    return game;
}

inline ScriptedHttp::Answer EventReply(std::shared_ptr<GameDtoV2> game, GameEventType type, bool ended = false)
{
    Response<GameEventResponse> reply;
    reply.Data = std::make_shared<GameEventResponse>();
    // The id is the same whichever event the route names, so tests that compare event ids should
    // use e1.
    reply.Data->EventId = "e1";
    reply.Data->Game = std::move(game);
    reply.Data->EventType = type;
    reply.Data->EventHasEnded = ended;
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

// A reply that succeeded but carries no data.
inline ScriptedHttp::Answer EmptyReply()
{
    return ScriptedHttp::Protobuf(nettest::Encode(Response<GameEventResponse>()));
}

// Stands in for the alert screen: nothing is dismissed until a test calls DismissAll, which leaves
// time to check what happens while an alert is still open.
struct RecordingAlerts final : IEventEndedAlerts {
    std::vector<EventEndedAlert> Shown;
    void ShowEventEndedAlert(EventEndedAlert alert) override { Shown.push_back(std::move(alert)); }
    void DismissAll()
    {
        // The list is moved out first, so an action that shows another alert adds it to the
        // emptied member and does not disturb this loop. Such an alert waits for the next
        // DismissAll.
        auto shown = std::move(Shown);
        Shown.clear();
        for (auto& alert : shown) {
            if (alert.OnDismiss)
                alert.OnDismiss();
        }
    }
};

class GameModesFixture : public gamestest::GamesManagerFixture {
protected:
    void SetUp() override
    {
        GamesManagerFixture::SetUp();
        StartManager();
        CommonServiceFactory::Register<InventoryService>(std::make_shared<InventoryService>(nullptr, true));
        auto inventory = std::make_shared<Inventory>();
        // Starting balances that the tests count down from: 5 bonus rolls and 10 gems.
        inventory->Create("BonusRoll")->Quantity = 5;
        inventory->Create("Gems")->Quantity = 10;
        CommonServiceFactory::GetService<InventoryService>().SetInventory(inventory);
        CommonServiceFactory::Register<IEventEndedAlerts>(Alerts);
        // Kept as a handle, so TearDown can ask whether the object still exists before destroying
        // it.
        _modesObject = engine::Handle<engine::GameObject>(&World().CreateGameObject("GameModes"));
        _modesObject->AddComponent<GameModesManager>();
        // Lets the manager's startup work finish before the test body begins.
        Settle();
    }

    void TearDown() override
    {
        if (auto* object = _modesObject.Get())
            World().Destroy(object);
        // Gives the destruction a frame to take effect while the services are still registered.
        Step(1);
        CommonServiceFactory::Unregister<IEventEndedAlerts>();
        CommonServiceFactory::Unregister<InventoryService>();
        GamesManagerFixture::TearDown();
    }

    static GameModesManager& Modes() { return CommonServiceFactory::GetService<GameModesManager>(); }
    static int Owned(const char* key)
    {
        return CommonServiceFactory::GetService<InventoryService>().Inventory()->GetQuantity(key);
    }

    // The requests sent to one route, in order.
    std::vector<const ScriptedHttp::Sent*> SentTo(const std::string& route) const
    {
        // The pointers refer to entries of the exchange's own list, so fetch them again after
        // further requests instead of keeping them.
        std::vector<const ScriptedHttp::Sent*> sent;
        for (const auto& request : Http->Requests()) {
            if (request.Route == route)
                sent.push_back(&request);
        }
        return sent;
    }

    // A missing or unreadable body is recorded as a failure and a default T is returned, because a
    // fatal assertion cannot be used in a function that returns a value.
    template<class T> T BodyOf(const ScriptedHttp::Sent& sent) const
    {
        if (!sent.Request.Body) {
            ADD_FAILURE() << "no body sent to " << sent.Route;
            return T {};
        }
        auto body = nettest::Protobuf().Deserialize<T>(*sent.Request.Body);
        EXPECT_TRUE(body.Ok()) << sent.Route;
        return body.Ok() ? std::move(body).Value() : T {};
    }

    std::shared_ptr<RecordingAlerts> Alerts = std::make_shared<RecordingAlerts>();

private:
    engine::Handle<engine::GameObject> _modesObject;
};

} // namespace ruvo::gamemodestest
