#pragma once

// The games manager fixture with a dynamic gameboard service and the doubles of its screens (included
// by *Test.cpp only), and records of head-to-head games to script replies with.

#include "core/common/ObfuscatorUtility.h"
#include "game/gameboard/DynamicGameboardService.h"
#include "game/gameboard/GameboardServiceTestSupport.h"
#include "game/manager/GamesManagerTestSupport.h"

namespace ruvo::gamestest {

using namespace ruvo::testing_gameboard;

inline std::shared_ptr<PlayerDto> Player(std::int32_t userId, const char* name)
{
    auto player = std::make_shared<PlayerDto>();
    player->UserId = userId;
    player->Name = name;
    player->DisplayName = name;
    player->State = std::make_shared<ClientGameState>(ClientGameState::Initial());
    return player;
}

// A head-to-head game between the device user (Player1) and the opponent, on the device user's turn.
inline std::shared_ptr<GameGetResponse> HeadToHead(const char* id)
{
    auto reply = std::make_shared<GameGetResponse>();
    reply->Game = std::make_shared<GameDto>();
    reply->Game->GameId = id;
    reply->Game->GameMode = GameMode::PvP;
    reply->Game->Status = GameStatus::Playing;
    reply->Game->Outcome = GameOutcome::Unknown;
    reply->Game->CurrentPlayerId = DeviceUserId;
    reply->Game->Player1 = Player(DeviceUserId, "device");
    reply->Game->Player2 = Player(OpponentId, "opponent");
    return reply;
}

// A challenge from the opponent to the device user.
inline std::shared_ptr<GameGetResponse> Challenge(const char* id)
{
    auto reply = HeadToHead(id);
    reply->Game->Status = GameStatus::Requested;
    reply->Game->Player1 = Player(OpponentId, "Opal");
    reply->Game->Player2 = Player(DeviceUserId, "device");
    return reply;
}

// The game routes travel scrambled both ways.
inline ScriptedHttp::Answer Scrambled(std::vector<std::uint8_t> bytes)
{
    ObfuscatorUtility::Obfuscate(bytes, 0, static_cast<std::int32_t>(bytes.size()));
    return ScriptedHttp::Protobuf(std::move(bytes));
}

inline ScriptedHttp::Answer GameReply(const std::shared_ptr<GameGetResponse>& game)
{
    Response<GameGetResponse> reply;
    reply.Data = game;
    return Scrambled(nettest::Encode(reply));
}

class GameEntryFixture : public GamesManagerFixture {
protected:
    void SetUp() override
    {
        GamesManagerFixture::SetUp();
        Doubles = std::make_unique<GameboardServiceDoubles>();
        auto& object = World().CreateGameObject("GameboardService");
        Service = &object.AddComponent<DynamicGameboardService>(Doubles->Factory);
    }
    void TearDown() override
    {
        Doubles.reset();
        GamesManagerFixture::TearDown();
    }

    FakeEntryPresenter& Presenter() { return *Doubles->Presenter; }
    FakeDynamicScreen& Screen() { return *Doubles->Screen; }
    FakePregame& Pregame() { return *Doubles->Pregame; }

    std::unique_ptr<GameboardServiceDoubles> Doubles;
    DynamicGameboardService* Service = nullptr;
};

} // namespace ruvo::gamestest
