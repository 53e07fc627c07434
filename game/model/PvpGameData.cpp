/*
 * Adapts a head-to-head game record to the general game data interface and works out which of its
 * two players is the device's and which the opponent's. An update stores the record first and then
 * rebuilds the players from it, while most getters read the stored record at the moment of the
 * call. The online variant picks the roles by the logged-in user's id; the pass-and-play variant
 * picks them by whose turn it is, so there they swap as the current player changes. The typed
 * player getters go through the same virtual methods and follow whichever rule applies.
 */
#include "game/model/PvpGameData.h"

#include "services/network/LoggedInUser.h"

namespace ruvo {

bool GameDtoExtension::IsResignedGame(const GameDto* game)
{
    // The id is read only once it is known to be present. Only -1 is excluded, so an id of 0
    // counts as a resigning player.
    return game && game->ResigningPlayerId && *game->ResigningPlayerId != NoPLayerResigned;
}

// The base receives the raw pointer before the parameter is moved into _gameDto, because bases are
// initialised ahead of members.
PvpGameData::PvpGameData(std::shared_ptr<GameDto> game)
    : DefaultGameData(game.get())
    , _gameDto(std::move(game))
{
    if (_gameDto) {
        // The record must be in place before the gameboard key is chosen, since the key depends on
        // the game type derived from the record.
        DefaultUpdateGameData(_gameDto);
        // The cosmetic gameboard is chosen once, when the board opens.
        SetVanityGameboardCommodityKey();
    }
}

void PvpGameData::DefaultUpdateGameData(std::shared_ptr<GameDto> game)
{
    _gameDto = std::move(game);
    // After a null update the record getters give their fallbacks, while Player1 and Player2 still
    // return the earlier players.
    if (!_gameDto) {
        return;
    }
    // The tree-climb enemy die needs the tree-climb service, which this client does not have yet.
    SetPlayers(_gameDto.get());
}

void PvpGameData::SetVanityGameboardCommodityKey()
{
    switch (GetGameDtoGameType()) {
    case GameType::PvP:
    case GameType::Local:
        VanityGameboardCommodityKey = "VanityGameboards";
        break;
    default:
        // Tree-climb boards come from the tree-climb service once it exists.
        VanityGameboardCommodityKey.reset();
        break;
    }
}

GameType PvpGameData::GetGameDtoGameType() const
{
    if (!_gameDto) {
        return GameType::None;
    }
    switch (_gameDto->GameMode) {
    case GameMode::PvP:
        // Ranked is tested before the wagering tier, so a ranked record that also has a tier is
        // PvPRanked.
        if (_gameDto->IsRanked) {
            return GameType::PvPRanked;
        }
        return _gameDto->PvPWageringTier ? GameType::PvPWagering : GameType::PvP;
    case GameMode::TreeClimb:
        return GameType::TreeClimb;
    case GameMode::BossChallenge:
    case GameMode::MasterShowdown:
        return GameType::DMS;
    default:
        // A mode not listed above counts as Local, which also makes IsPVE true; a missing record
        // is None instead.
        return GameType::Local;
    }
}

std::optional<std::string> PvpGameData::GameId() const
{
    // A missing id comes back as a present but empty text, so callers have to test for emptiness
    // and not for has_value.
    return _gameDto && _gameDto->GameId ? _gameDto->GameId : std::string();
}

std::int32_t PvpGameData::CurrentPlayerId() const
{
    return _gameDto ? _gameDto->CurrentPlayerId : 0;
}

std::optional<DateTime> PvpGameData::LastMoveDate() const
{
    return _gameDto ? _gameDto->LastMoveDate : std::nullopt;
}

GameOutcome PvpGameData::GameOutcome() const
{
    return _gameDto ? _gameDto->Outcome : GameOutcome::Unknown;
}

GameStatus PvpGameData::GameStatus() const
{
    // Inside the class the plain name GameStatus finds this method, so the type needs its
    // namespace.
    return _gameDto ? _gameDto->Status : ruvo::GameStatus {};
}

bool PvpGameData::IsAccepted() const
{
    // Either source is enough: SetIsAccepted(false) cannot undo an accepted record, and a local
    // acceptance survives updates.
    return (_gameDto && _gameDto->IsGameAccepted) || _isAccepted;
}

StartContext PvpGameData::StartContext() const
{
    return _gameDto ? _gameDto->StartContext : StartContext::Unknown;
}

std::shared_ptr<LastRollDto> PvpGameData::LastRoll() const
{
    return _gameDto ? _gameDto->LastRoll : nullptr;
}

DateTime PvpGameData::CreatedDate() const
{
    return _gameDto ? _gameDto->CreatedDate : DateTime {};
}

std::optional<std::int32_t> PvpGameData::TurnTimeLimitMinutes() const
{
    return _gameDto ? _gameDto->TurnTimeLimitMinutes : std::nullopt;
}

bool PvpGameData::IsGiftingGame() const
{
    return _gameDto && _gameDto->IsGiftingGame();
}

std::optional<std::string> PvpGameData::PvpWageringTier() const
{
    return _gameDto && _gameDto->PvPWageringTier ? _gameDto->PvPWageringTier->TierKey : std::nullopt;
}

bool PvpGameData::IsPhantom() const
{
    return _gameDto && _gameDto->IsPhantom();
}

std::string PvpGameData::EventId() const
{
    return _gameDto && _gameDto->TournamentId ? *_gameDto->TournamentId : std::string();
}

namespace {
std::shared_ptr<PlayerDtoClientPlayerData> AsPlayerDtoData(const std::shared_ptr<ClientPlayerData>& player)
{
    // Gives null both for a null player and for a player of another type.
    return std::dynamic_pointer_cast<PlayerDtoClientPlayerData>(player);
}

// A player object over no record is no player of the game.
std::shared_ptr<ClientPlayerData> IfPresent(const std::shared_ptr<ClientPlayerData>& player)
{
    auto typed = AsPlayerDtoData(player);
    // A player object without a record reports user id 0, which must not be compared as if it were
    // a real id.
    if (!typed || !typed->GetPlayerDto()) {
        return nullptr;
    }
    return player;
}
} // namespace

std::shared_ptr<ClientPlayerData> PvpGameData::DevicePlayer() const
{
    auto deviceUserId = ILoggedInUser::Current();
    if (!deviceUserId) {
        return nullptr;
    }
    for (const auto& player : {IfPresent(Player1()), IfPresent(Player2())}) {
        if (player && player->UserId() == *deviceUserId) {
            return player;
        }
    }
    return nullptr;
}

std::shared_ptr<ClientPlayerData> PvpGameData::OpponentPlayer() const
{
    auto deviceUserId = ILoggedInUser::Current();
    for (const auto& player : {IfPresent(Player1()), IfPresent(Player2())}) {
        // With players 7 and 9 and user 9 logged in, this returns player 7. With nobody logged in,
        // it returns the first player that has a record, while DevicePlayer returns none.
        if (player && (!deviceUserId || player->UserId() != *deviceUserId)) {
            return player;
        }
    }
    return nullptr;
}

std::shared_ptr<PlayerDtoClientPlayerData> PvpGameData::Player1PlayerDtoClientPlayerData() const
{
    return AsPlayerDtoData(Player1());
}

std::shared_ptr<PlayerDtoClientPlayerData> PvpGameData::Player2PlayerDtoClientPlayerData() const
{
    return AsPlayerDtoData(Player2());
}

std::shared_ptr<PlayerDtoClientPlayerData> PvpGameData::DevicePlayerDtoClientPlayerData() const
{
    return AsPlayerDtoData(DevicePlayer());
}

std::shared_ptr<PlayerDtoClientPlayerData> PvpGameData::OpponentPlayerDtoClientPlayerData() const
{
    return AsPlayerDtoData(OpponentPlayer());
}

// The base gets a copy of the pointer and the member takes the original afterwards, so both refer
// to the same record.
PassAndPlayGameData::PassAndPlayGameData(std::shared_ptr<ruvo::GameDto> game)
    : PvpGameData(game)
    , _passAndPlayGameDto(std::move(game))
{ }

void PassAndPlayGameData::UpdateGameData(std::shared_ptr<ruvo::GameDto> game)
{
    // Copied before the move below, which empties the parameter. SetGameDto replaces only this
    // pointer; CurrentPlayerId and the other inherited getters read the base's record.
    _passAndPlayGameDto = game;
    DefaultUpdateGameData(std::move(game));
}

bool PassAndPlayGameData::Player1HasTurn() const
{
    auto player1 = Player1PlayerDtoClientPlayerData();
    // The record check keeps the fallback id 0 of a player without a record from matching a
    // current player id of 0.
    return player1 && player1->GetPlayerDto() && player1->UserId() == CurrentPlayerId();
}

std::shared_ptr<ClientPlayerData> PassAndPlayGameData::DevicePlayer() const
{
    // Any current id other than Player1's selects Player2, without comparing Player2's own id.
    // With players 7 and 9 and current id 9, the device player is 9 and the opponent 7.
    return IfPresent(Player1HasTurn() ? Player1() : Player2());
}

std::shared_ptr<ClientPlayerData> PassAndPlayGameData::OpponentPlayer() const
{
    return IfPresent(Player1HasTurn() ? Player2() : Player1());
}

} // namespace ruvo
