#pragma once

#include "core/games/GameCellDto.h"
#include "core/games/GameType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {

class DynamicGameboard;
class GameLayout;
class GameboardCategoryCellInfo;

// What a score sheet lists (stars columns, solitaire rows, the items of other variants).
class IScoreSheetItem {
public:
    virtual ~IScoreSheetItem() = default;
};

// The base of the score sheets of boards whose layout uses one: the dynamic gameboard makes the sheet
// through its layout's CreateScoreSheet, has it populate its category cells from the layout, then hands
// it its map from cell id to cell description to fill; afterwards the board and its screen ask the
// sheet about the menu and back buttons and whether to skip the advertisement after a scored cell.
// A sheet always belongs to a gameboard, which outlives it.
class ScoreSheet {
public:
    explicit ScoreSheet(ruvo::DynamicGameboard* gameboard)
        : _dynamicGameboard(gameboard)
    { }
    virtual ~ScoreSheet() = default;
    ScoreSheet(const ScoreSheet&) = delete;
    ScoreSheet& operator=(const ScoreSheet&) = delete;

    ruvo::DynamicGameboard* DynamicGameboard() const { return _dynamicGameboard; }

    virtual const std::vector<std::shared_ptr<IScoreSheetItem>>& ScoreSheetItems() const { return _scoreSheetItems; }
    virtual void SetScoreSheetItems(std::vector<std::shared_ptr<IScoreSheetItem>> items)
    {
        _scoreSheetItems = std::move(items);
    }
    virtual GameType GameModeType() const = 0;
    virtual bool ShouldDisableMenuButton() const = 0;
    virtual bool ShouldDisableBackButton() const = 0;
    virtual bool ShouldHideBackButton() const = 0;
    virtual void PopulateCategoryCells(const GameLayout& /*layout*/, ruvo::DynamicGameboard* /*gameboard*/) { }
    virtual void AssignCellIdToCellInfo(
        std::map<std::string, std::shared_ptr<GameboardCategoryCellInfo>>& /*cellInfoById*/)
    { }
    virtual bool ShouldSkipAds(const GameCellDto* /*cell*/) const { return false; }

private:
    ruvo::DynamicGameboard* _dynamicGameboard;
    std::vector<std::shared_ptr<IScoreSheetItem>> _scoreSheetItems;
};

} // namespace ruvo
