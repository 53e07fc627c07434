/*
 * Describes a scored turn and pairs it with the record for its kind of game. Each factory turns
 * away unusable records with null, then constructs an object that builds a fresh record of its own
 * from the base class's data. The category is looked up through the layout on each call, while the
 * last-roll record keeps the one found at construction.
 */
#include "game/model/SubmittedDazu.h"

#include "game/model/ClassicBoardCells.h"
#include "game/model/GameLayout.h"

namespace ruvo {

SubmittedDazu::SubmittedDazu(
    int cellId, std::shared_ptr<const GameLayout> layout, int points, std::vector<std::int32_t> dazu)
    : _cellId(cellId)
    , _layout(std::move(layout))
    , _points(points)
    , _dazu(std::move(dazu))
{ }

RollCategory SubmittedDazu::Category() const
{
    if (!_layout) {
        return RollCategory::Ones;
    }
    // Ones can thus mean the real Ones cell or an unknown one; the caller cannot tell them apart
    // from the result.
    return _layout->GetRollCategoryByCellId(_cellId).value_or(RollCategory::Ones);
}

LastRollDtoSubmittedDazu::LastRollDtoSubmittedDazu(
    int cellId, std::shared_ptr<const GameLayout> layout, int points, std::vector<std::int32_t> dazu)
    : SubmittedDazu(cellId, std::move(layout), points, std::move(dazu))
    , _lastRollDto(std::make_shared<LastRollDto>())
{
    // The layout and dice parameters were moved into the base, so the record is filled through the
    // base's accessors; the parameters are empty by now.
    _lastRollDto->Category = Category();
    _lastRollDto->Points = Points();
    _lastRollDto->Ruvo = Ruvo();
}

std::shared_ptr<LastRollDtoSubmittedDazu> LastRollDtoSubmittedDazu::FromLastRollDto(const LastRollDto* lastRollDto)
{
    if (!lastRollDto) {
        return nullptr;
    }
    auto cellId = ClassicBoardCells::CellIdOfCategory(lastRollDto->Category);
    if (!cellId) {
        return nullptr;
    }
    // A record without dice still gives a turn, with an empty dice list, where FromGameTurnDto
    // would return null.
    return std::make_shared<LastRollDtoSubmittedDazu>(*cellId, TwoColumnGameLayout::TryGetDefaultLayout(),
        lastRollDto->Points, lastRollDto->Ruvo.value_or(std::vector<std::int32_t> {}));
}

GameTurnDtoSubmittedDazu::GameTurnDtoSubmittedDazu(
    int cellId, std::shared_ptr<const GameLayout> layout, int points, std::vector<std::int32_t> dazu)
    : SubmittedDazu(cellId, std::move(layout), points, std::move(dazu))
    , _gameTurnDto(std::make_shared<common::GameTurnDto>())
{
    _gameTurnDto->GameCellId = GameCellId();
    _gameTurnDto->Points = Points();
    _gameTurnDto->Ruvo = Ruvo();
}

std::shared_ptr<GameTurnDtoSubmittedDazu> GameTurnDtoSubmittedDazu::FromGameTurnDto(
    const common::GameTurnDto* gameTurnDto, std::shared_ptr<const GameLayout> layout)
{
    if (!gameTurnDto || !gameTurnDto->Ruvo) {
        return nullptr;
    }
    return std::make_shared<GameTurnDtoSubmittedDazu>(
        gameTurnDto->GameCellId, std::move(layout), gameTurnDto->Points, *gameTurnDto->Ruvo);
}

} // namespace ruvo
