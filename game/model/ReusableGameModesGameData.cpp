#include "game/model/ReusableGameModesGameData.h"

#include "game/model/DefaultReusableGameModesGameState.h"

#include <algorithm>

namespace ruvo {

ReusableGameModesGameData::ReusableGameModesGameData(std::shared_ptr<ruvo::GameDtoV2> game)
    : GameData(game)
{
    // Runs in the constructor body, when the player members already exist. The class name makes
    // plain that this version runs, as an override in a derived class cannot be reached during
    // construction.
    ReusableGameModesGameData::UpdateGameData(std::move(game));
}

void ReusableGameModesGameData::UpdateGameData(std::shared_ptr<ruvo::GameDtoV2> game)
{
    // Stored before the null check, so a null record also replaces the old one and the record
    // getters fall back.
    SetGame(game);
    if (!game) {
        return;
    }
    // Built ahead of the players because both are given this same layout object.
    std::shared_ptr<ruvo::GameLayout> layout = GameLayout::MakeGameLayout(game->GameLayout, game->GameId);
    SetGameLayout(layout);
    _player1 = std::make_shared<GamePlayerDtoClient>(game->Player, layout);
    if (game->Opponent) {
        IsSoloGame = false;
        _player2 = std::make_shared<GamePlayerBaseDtoClient>(game->Opponent, layout);
        // The new opponent object knows nothing of an earlier override, so the remembered name is
        // put on it again.
        if (HasOverriddenOpponentDisplayName()) {
            _player2->SetDisplayName(_overriddenOpponentDisplayName);
        }
    } else {
        IsSoloGame = true;
        _player2 = std::make_shared<ReusableGameModesDefaultPlayerBaseDtoClient>(game);
    }
}

std::optional<std::string> ReusableGameModesGameData::GameId() const
{
    // No record gives no value here, whereas PvpGameData answers with an empty text.
    return Game() ? Game()->GameId : std::nullopt;
}

std::int32_t ReusableGameModesGameData::CurrentPlayerId() const
{
    return Game() && Game()->Player ? Game()->Player->UserId : 0;
}

std::optional<DateTime> ReusableGameModesGameData::LastMoveDate() const
{
    return Game() ? Game()->LastMoveDate : std::nullopt;
}

bool ReusableGameModesGameData::HasSoloWinConditionScore() const
{
    return Game() && Game()->SoloWinConditionScore.has_value();
}

GameOutcome ReusableGameModesGameData::GameOutcome() const
{
    return Game() ? PvEGameStatusToGameOutcome(Game()->Status) : GameOutcome::Unknown;
}

GameStatus ReusableGameModesGameData::GameStatus() const
{
    return Game() ? PvEGameStatusToGameStatus(Game()->Status) : ruvo::GameStatus {};
}

bool ReusableGameModesGameData::IsTrackingEnabled() const
{
    return Game() && Game()->Player && Game()->Player->TrackIndicesEnabled;
}

void ReusableGameModesGameData::OverrideOpponentDisplayName(const std::string& name)
{
    // An empty name clears the remembered override, since HasOverriddenOpponentDisplayName tests
    // for emptiness.
    _overriddenOpponentDisplayName = name;
    // The solo opponent's DisplayName is fixed, so the title goes into CustomPreferredName, which
    // its PreferredName returns.
    if (auto* solo = dynamic_cast<ReusableGameModesDefaultPlayerBaseDtoClient*>(_player2.get())) {
        solo->CustomPreferredName = name;
    } else if (_player2) {
        _player2->SetDisplayName(name);
    }
}

void ReusableGameModesGameData::OverrideOpponentAvatarFromAssetBundle(
    const std::string& dlcKey, const std::string& assetName, AssetBundleLoadStrategy loadStrategy)
{
    if (!_player2) {
        return;
    }
    // These settings live on the current opponent object only. UpdateGameData creates a new one,
    // so the avatar has to be set again after an update.
    _player2->OverrideWithAssetBundleProfileAvatarSprite = true;
    _player2->AssetBundleProfile
        = std::make_shared<ClientPlayerData::AssetBundleProfileData>(dlcKey, assetName, loadStrategy);
}

bool ReusableGameModesGameData::HasDeviceUserSubmittedLastTurn() const
{
    auto state = _player1 ? _player1->GetGameStateBase() : nullptr;
    // With a board size of 13, 12 turns give false and 13 give true. Without a player or state the
    // answer is false.
    return state && state->TurnCount() == state->GameboardSize();
}

int ReusableGameModesGameData::TurnCount() const
{
    auto state = _player1 ? _player1->GetGameStateBase() : nullptr;
    return state ? state->TurnCount() : 0;
}

int ReusableGameModesGameData::GameCellScore(int cellId) const
{
    if (!Game() || !Game()->Player) {
        return 0;
    }
    const auto* cell = ClientGameStateDtoExtensions::GetGameCellStateDtoByCellId(Game()->Player->State.get(), cellId);
    // A missing entry and an entry worth 0 points both give 0, and IsGameCellScored is false for
    // either.
    return cell ? cell->Points : 0;
}

// The base constructor has already run the first update by the time _isPVE is set, so that update
// cannot depend on it.
DefaultReusableGameModesGameData::DefaultReusableGameModesGameData(std::shared_ptr<ruvo::GameDtoV2> game, bool isPVE)
    : ReusableGameModesGameData(std::move(game))
    , _isPVE(isPVE)
{ }

bool ReusableGameModesGameData::DeviceStateHasSubmittedLastTurn() const
{
    const auto& device = DevicePlayerGamePlayerDtoClient();
    return device && device->GetGameStateBase() && HasDeviceUserSubmittedLastTurn();
}

bool DefaultReusableGameModesGameData::DisableGameboardBonusRollStore() const
{
    // Disables the bonus-roll store once the last cell is played, as no turn is left to use a roll
    // on.
    return DeviceStateHasSubmittedLastTurn();
}

namespace {

std::int32_t SoloWinScore(const std::shared_ptr<GameDtoV2>& game)
{
    // A null game and a game without a target both give 0. The score is read on each call, so a
    // change to the shared record shows at once.
    return game ? game->SoloWinConditionScore.value_or(0) : 0;
}

// The texts are the built-in English ones until the localized text tables exist.
constexpr const char* PrizeScoreText = "Prize Score";
constexpr const char* PlayerText = "Player";
constexpr const char* FamilyFeastText = "Family Feast";

} // namespace

// The base gets neither record nor layout, so this class overrides the names, score and cell
// queries with answers of its own. Only the preferred name can change later.
ReusableGameModesDefaultPlayerBaseDtoClient::ReusableGameModesDefaultPlayerBaseDtoClient(
    std::shared_ptr<ruvo::GameDtoV2> game)
    : GamePlayerBaseDtoClient(nullptr, nullptr)
    , CustomPreferredName(PlayerText)
    , _game(std::move(game))
{ }

std::optional<std::string> ReusableGameModesDefaultPlayerBaseDtoClient::Name() const
{
    return std::string(PrizeScoreText);
}

std::string ReusableGameModesDefaultPlayerBaseDtoClient::DisplayName() const
{
    return PrizeScoreText;
}

std::int32_t ReusableGameModesDefaultPlayerBaseDtoClient::Score() const
{
    return SoloWinScore(_game);
}

// Unlike the solo opponent, this one has no replaceable title: all three name getters return the
// same fixed text.
DefaultFamilyFeastPlayerBaseDtoClient::DefaultFamilyFeastPlayerBaseDtoClient(std::shared_ptr<ruvo::GameDtoV2> game)
    : GamePlayerBaseDtoClient(nullptr, nullptr)
    , _game(std::move(game))
{ }

std::optional<std::string> DefaultFamilyFeastPlayerBaseDtoClient::Name() const
{
    return std::string(FamilyFeastText);
}

std::string DefaultFamilyFeastPlayerBaseDtoClient::DisplayName() const
{
    return FamilyFeastText;
}

std::string DefaultFamilyFeastPlayerBaseDtoClient::PreferredName() const
{
    return FamilyFeastText;
}

std::int32_t DefaultFamilyFeastPlayerBaseDtoClient::Score() const
{
    return SoloWinScore(_game);
}

} // namespace ruvo
