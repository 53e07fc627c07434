#pragma once

// A Bingo board under test: a 3 by 3 or 4 by 4 game whose cells score Ones (ids in reading order from 1) with the
// device player's points and line count chosen by the test, made current in the screen fixture's gameboard service,
// and the score sheet built from its scene on a canvas and shown by the board's transition in.

#include "features/boards/bingo/BingoAnimationSequencer.h"
#include "features/boards/bingo/BingoCellViewModel.h"
#include "features/boards/bingo/BingoScenes.h"
#include "features/boards/bingo/BingoScoreSheetViewModel.h"
#include "features/gameboard/GameboardLookTestSupport.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "platform/engine/Messages.h"
#include "services/core/DomainEvents.h"

#include <map>
#include <memory>
#include <string>

namespace ruvo::ui::testing_bingo {

using namespace testing_screen;

class BingoFixture : public GameboardScreenFixture {
protected:
    BingoFixture()
    {
        BingoScenes::RegisterTypes(engine::TypeRegistry::Shared());
        Canvas = &scenes::AddScreenCanvas(World(), "BingoCanvas", 0).GetGameObject();
    }

    // points: cell id -> the device player's points (unscored cells stay -1).
    std::shared_ptr<DynamicGameboard> OpenBingo(int side, const std::map<int, int>& points = {}, int bingoCount = 0)
    {
        Game = BingoGame(side);
        auto& record = *Game->Game();
        for (auto& cell : *record.Player->State->Gameboard)
            if (const auto found = points.find(cell.GameCellId); found != points.end())
                cell.Points = found->second;
        record.Player->State->BingoCount = bingoCount;
        // The device player's dice: 2 2 3 3 4 first (nothing in Ones), then 1 1 1 2 3.
        auto rolls = std::make_shared<LocalRollService>();
        rolls->NumberOfDazuToRoll(5);
        const std::vector<std::int32_t> queue {2, 2, 3, 3, 4, 1, 1, 1, 2, 3, 6, 6, 6, 6, 6};
        rolls->SetRolledDazu(queue, queue, nullptr);
        Board = std::make_shared<DynamicGameboard>(
            Game, std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(), rolls, true, nullptr);
        Service->Board = Board;
        return Board;
    }

    BingoScoreSheetViewModel& ShowSheet()
    {
        Sheet = &BuildBingoScoreSheet(World(), *Canvas);
        StepFrames(1);
        engine::BroadcastMessage(Sheet->GetGameObject(), "OnLoaded");
        DomainEvents::Raise(OnGameboardWillTransitionInEvent(Board, false, false));
        DomainEvents::Raise(GameboardSegueCompletedEvent(true, Board));
        StepFrames(2);
        return *Sheet;
    }

    BingoCellViewModel* Cell(int id) const { return Sheet->GetBingoCellViewModelById(id); }
    BingoBackgroundCellViewModel* Tile(int id) const
    {
        auto* cell = Cell(id);
        return cell ? cell->GetGameObject().Parent()->GetComponentInChildren<BingoBackgroundCellViewModel>(true)
                    : nullptr;
    }
    BingoAnimationSequencer& Sequencer() const
    {
        return *Sheet->GetGameObject().GetComponentInChildren<BingoAnimationSequencer>(true);
    }

    std::shared_ptr<BingoGameData> Game;
    std::shared_ptr<DynamicGameboard> Board;
    engine::GameObject* Canvas = nullptr;
    BingoScoreSheetViewModel* Sheet = nullptr;
};

} // namespace ruvo::ui::testing_bingo
