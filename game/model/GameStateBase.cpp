#include "game/model/GameStateBase.h"

#include "game/boards/BingoBoard.h"
#include "game/boards/HarvestBoard.h"
#include "game/boards/SolitaireBoard.h"
#include "game/boards/StarsBoard.h"

#include "core/common/LogManager.h"
#include "game/model/DefaultReusableGameModesGameState.h"
#include "game/model/GameLayout.h"

namespace ruvo {

std::shared_ptr<GameStateBase> GameStateBase::MakeGameState(
    std::shared_ptr<GamePlayerBaseDto> gamePlayerBaseDto, std::shared_ptr<const GameLayout> layout)
{
    // The first kind that matches decides, so a layout that also names a later kind never gets that
    // kind's state. The feast, bingo, stars, solitaire, harvest and timed-jackpot boards bring their
    // own states; until a board is built its players have none.
    if (layout && !layout->IsFeastLayout() && layout->IsBingoLayout()) {
        return std::make_shared<BingoGameState>(std::move(gamePlayerBaseDto), std::move(layout));
    }
    if (layout && !layout->IsFeastLayout() && !layout->IsBingoLayout() && layout->IsStarsLayout()) {
        return std::make_shared<StarsGameState>(std::move(gamePlayerBaseDto), std::move(layout));
    }
    if (layout && !layout->IsFeastLayout() && !layout->IsBingoLayout() && !layout->IsStarsLayout()
        && layout->IsSolitaireLayout()) {
        return std::make_shared<SolitaireGameState>(std::move(gamePlayerBaseDto), std::move(layout));
    }
    if (layout && !layout->IsFeastLayout() && !layout->IsBingoLayout() && !layout->IsStarsLayout()
        && !layout->IsSolitaireLayout() && layout->IsHarvestLayout()) {
        return std::make_shared<HarvestGameState>(std::move(gamePlayerBaseDto), std::move(layout));
    }
    if (layout && !layout->IsFeastLayout() && !layout->IsBingoLayout() && !layout->IsStarsLayout()
        && !layout->IsSolitaireLayout() && !layout->IsHarvestLayout() && !layout->IsTimedJackpotLayout()
        && (layout->IsTwoColumnLayout() || layout->IsPuzzleLayout())) {
        return std::make_shared<DefaultReusableGameModesGameState>(std::move(gamePlayerBaseDto), std::move(layout));
    }
    LogManager::Instance().GetLogger()->Warn("Unsupported GameState");
    return nullptr;
}

} // namespace ruvo
