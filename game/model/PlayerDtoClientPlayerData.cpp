/*
 * Presents one player record through the general player interface, reading and writing the shared
 * record directly, so a setter's change is visible to every other holder of that record. Scores by
 * cell or column take another path: the cell id is turned into a roll category, and the category
 * is looked up in the game state built over the record's score sheet. That state and the last roll
 * are set up once, in the constructor. Pointing the record at another state or last roll
 * afterwards therefore does not reach them, and a new player object is needed.
 */
#include "game/model/PlayerDtoClientPlayerData.h"

#include "game/model/ClassicBoardCells.h"

#include <algorithm>

namespace ruvo {

// The header declares _playerDto before _gameState, and members are initialised in that order, so
// the second initialiser can read the first. Swapping the declarations would make it read a
// pointer that is not constructed yet. _gameState is created even without a record, which lets the
// score methods use it without a null check.
PlayerDtoClientPlayerData::PlayerDtoClientPlayerData(std::shared_ptr<PlayerDto> playerDto)
    : _playerDto(std::move(playerDto))
    , _gameState(std::make_shared<ruvo::GameState>(_playerDto ? _playerDto->State : nullptr))
{
    if (_playerDto) {
        LastRoll = LastRollDtoSubmittedDazu::FromLastRollDto(_playerDto->LastRoll.get());
    }
}

std::int32_t PlayerDtoClientPlayerData::UserId() const
{
    return _playerDto ? _playerDto->UserId : 0;
}

std::optional<std::string> PlayerDtoClientPlayerData::Name() const
{
    return _playerDto ? _playerDto->Name : std::nullopt;
}

void PlayerDtoClientPlayerData::SetName(std::optional<std::string> name)
{
    // Without a record the new value is dropped, and Name() keeps answering none. The other
    // setters follow the same rule.
    if (_playerDto) {
        _playerDto->Name = std::move(name);
    }
}

std::string PlayerDtoClientPlayerData::DisplayName() const
{
    return _playerDto ? _playerDto->DisplayName.value_or(std::string()) : std::string();
}

void PlayerDtoClientPlayerData::SetDisplayName(const std::string& displayName)
{
    if (_playerDto) {
        _playerDto->DisplayName = displayName;
    }
}

std::int32_t PlayerDtoClientPlayerData::Score() const
{
    return _playerDto ? _playerDto->Score : 0;
}

void PlayerDtoClientPlayerData::SetScore(std::int32_t score)
{
    if (_playerDto) {
        _playerDto->Score = score;
    }
}

std::string PlayerDtoClientPlayerData::PreferredName() const
{
    auto display = DisplayName();
    // An empty display name counts as missing: "" with the name "Ann" gives "Ann". With neither,
    // the result is the empty text.
    return display.empty() ? Name().value_or(std::string()) : display;
}

std::optional<std::uint64_t> PlayerDtoClientPlayerData::StateVersion() const
{
    return _playerDto ? _playerDto->StateVersion : std::nullopt;
}

std::shared_ptr<DoOverStatusModel> PlayerDtoClientPlayerData::DoOverStatus() const
{
    return _playerDto ? _playerDto->DoOverStatus : nullptr;
}

std::int32_t PlayerDtoClientPlayerData::Level() const
{
    return _playerDto ? _playerDto->Level : 0;
}

std::optional<std::string> PlayerDtoClientPlayerData::PictureUrlSmall() const
{
    return _playerDto ? _playerDto->PictureUrlSmall : std::nullopt;
}

std::optional<std::string> PlayerDtoClientPlayerData::PictureUrlMedium() const
{
    return _playerDto ? _playerDto->PictureUrlMedium : std::nullopt;
}

std::optional<std::string> PlayerDtoClientPlayerData::PictureUrlLarge() const
{
    return _playerDto ? _playerDto->PictureUrlLarge : std::nullopt;
}

std::shared_ptr<ruvo::EquippedVanityItems> PlayerDtoClientPlayerData::EquippedVanityItems() const
{
    return _playerDto ? _playerDto->EquippedVanityItems : nullptr;
}

std::optional<std::vector<std::int32_t>> PlayerDtoClientPlayerData::RolledDazu() const
{
    return _playerDto ? _playerDto->RolledDazu : std::nullopt;
}

void PlayerDtoClientPlayerData::SetRolledDazu(const std::vector<std::int32_t>& values)
{
    if (_playerDto) {
        // Stores a copy, and even an empty list makes the optional present, which differs from the
        // none of a player without rolled values.
        _playerDto->RolledDazu = values;
    }
}

std::int32_t PlayerDtoClientPlayerData::GameBonusRollCount() const
{
    return _playerDto ? _playerDto->GameBonusRollCount : 0;
}

void PlayerDtoClientPlayerData::SetGameBonusRollCount(std::int32_t count)
{
    if (_playerDto) {
        _playerDto->GameBonusRollCount = count;
    }
}

std::shared_ptr<PresenceDto> PlayerDtoClientPlayerData::Presence() const
{
    return _playerDto ? _playerDto->Presence : nullptr;
}

std::int64_t PlayerDtoClientPlayerData::LeftColumnScore(
    const IRulesService* /*rulesService*/, bool /*includeQuintaraBonus*/) const
{
    std::int64_t sum = 0;
    // Stepping by integer relies on Ones to Sixes having consecutive values.
    for (int category = ToInt(RollCategory::Ones); category <= ToInt(RollCategory::Sixes); ++category) {
        // A negative raw score counts as 0, so raw values 3, -1, 9, 0, 0, 0 add up to 12, not 11.
        sum += std::max(_gameState->GetPlayerScoreRaw(static_cast<RollCategory>(category)), 0);
    }
    return sum;
}

std::int64_t PlayerDtoClientPlayerData::GetPointsByCellId(
    int cellId, const GameLayout* layout, const IRulesService* /*rulesService*/, bool /*includeQuintaraBonus*/) const
{
    auto category = ClassicBoardCells::CategoryOfCellId(cellId);
    // The layout is only tested for null; the category comes from the classic board's own mapping.
    if (!layout || !category) {
        return 0;
    }
    return std::max(_gameState->GetPlayerScoreRaw(*category), 0);
}

bool PlayerDtoClientPlayerData::HasScoreInCell(int cellId, const GameLayout* /*layout*/) const
{
    auto category = ClassicBoardCells::CategoryOfCellId(cellId);
    // The category test comes first because an empty optional must not be dereferenced. Unlike
    // GetPointsByCellId, a null layout makes no difference here.
    return category && _gameState->HasPlayerScore(*category);
}

} // namespace ruvo
