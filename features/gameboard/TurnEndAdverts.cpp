/*
 * Decides at the end of a turn whether an interstitial advert is shown or skipped with a reason. A
 * Queue method fixes the context and turn index from the current board and starts ShowAdDelayed on
 * the screen; that waits if an advert is likely, then runs DecideDynamic or DecideClassic, which
 * asks the ads manager again. The decision reads the board and services afresh after the wait,
 * while context and index stay as queued. Both decisions end by raising UpdateEotoVisibilityEvent,
 * whether or not an advert was shown.
 */
#include "features/gameboard/TurnEndAdverts.h"

#include "core/common/CommonServiceFactory.h"
#include "core/games/GameCellDto.h"
#include "features/ads/AdsManager.h"
#include "features/gameboard/BonusSectionViewModel.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/IGameboardService.h"
#include "game/model/GameLayout.h"
#include "game/model/ScoreSheet.h"
#include "services/ads/AdPlacement.h"
#include "services/core/DomainEvents.h"

namespace ruvo::ui {

namespace {

std::shared_ptr<ruvo::Gameboard> CurrentBoard()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    return service ? service->CurrentGameboard() : nullptr;
}

ads::AdsManager* Ads()
{
    return CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
}

void Show(ads::AdsManager& ads, const sdk::Placement& placement)
{
    DomainEvents::Raise(ads::AdPopupEvent {});
    ads.ShowInterstitial(placement, nullptr);
}

} // namespace

bool TurnEndAdverts::QueueDynamic(DynamicGameboardViewModel& screen)
{
    // The decision lives with the screen: a screen that is not active takes none.
    if (!screen.GetGameObject().ActiveInHierarchy())
        return true;
    auto board = CurrentBoard();
    const auto context = ads::AdsManager::GetInterstitialAdContextFromGameType(
        board ? board->GameType() : GameType::None, board ? board->EventType() : GameEventType::None);
    // Zero-based: a turn count of 5 gives 4, and without a board the result is -1.
    const int turnIndex = (board ? board->TurnCount() : 0) - 1;
    // The screen may be destroyed before the decision is due, so the lambda holds a handle and, if
    // it no longer resolves, ends without a decision.
    const engine::Handle<DynamicGameboardViewModel> self(&screen);
    screen.StartCoroutine(ShowAdDelayed(
        [self, context, turnIndex] {
            auto* owner = self.Get();
            return owner ? DecideDynamic(*owner, context, turnIndex) : true;
        },
        context, turnIndex, screen.kScoreboardSpinDelay));
    return true;
}

bool TurnEndAdverts::QueueClassic(ViewModel& screen, double scoreboardSpinDelay)
{
    if (!screen.GetGameObject().ActiveInHierarchy())
        return true;
    auto board = CurrentBoard();
    const auto context = ads::AdsManager::GetInterstitialAdContextFromGameType(
        board ? board->GameType() : GameType::None, GameEventType::None);
    const int turnIndex = (board ? board->TurnCount() : 0) - 1;
    screen.StartCoroutine(ShowAdDelayed(
        [context, turnIndex] { return DecideClassic(context, turnIndex); }, context, turnIndex, scoreboardSpinDelay));
    return true;
}

bool TurnEndAdverts::InProspect(ads::InterstitialAdContext context, int turnIndex)
{
    auto* ads = Ads();
    auto board = CurrentBoard();
    // A PvE game rules out the wait only; the decision still runs afterwards and makes its own
    // checks.
    const bool pve = board && board->HasGameData() && board->GameData()->IsPVE();
    return ads && ads->ShouldShowInterstitialAd(context, turnIndex) && !pve;
}

// The parameters are taken by value because they must live in the coroutine's frame across the
// waits. If no advert is likely, playAdvert runs without delay, since it also records the skip and
// raises the closing event.
engine::Routine TurnEndAdverts::ShowAdDelayed(
    std::function<bool()> playAdvert, ads::InterstitialAdContext context, int turnIndex, double spinDelay)
{
    if (InProspect(context, turnIndex)) {
        co_await engine::WaitForSeconds {spinDelay};
        // Read after the first wait; its delay comes on top of the spin delay.
        if (BonusSectionViewModel::DidLastScoreSubmitPlayThresholdAnimation)
            co_await engine::WaitForSeconds {ThresholdMessageDelay};
    }
    playAdvert();
}

bool TurnEndAdverts::IsDevicePlayerPlayer2AtLastTurn(const ruvo::Gameboard& board, int turnIndex)
{
    auto device = board.DevicePlayer();
    // Index 12 is the thirteenth turn, as a turn count of 13 gives 13 - 1 = 12.
    return turnIndex == 12 && device && device == board.Player2();
}

// True when the submitted cell completed a bingo, cleared a solitaire stack or is one for which
// the score sheet skips adverts. A missing cell id, game, layout cell or dynamic board gives
// false.
bool TurnEndAdverts::IsGameModeMoment(const ruvo::Gameboard& board, std::optional<int> submittedCellId)
{
    const auto& game = board.GameData();
    if (!submittedCellId || !game || !game->InterstitialsDrivenByGamePlay())
        return false;
    const auto* dynamic = dynamic_cast<const DynamicGameboard*>(&board);
    const auto& layout = game->GameLayout();
    const auto cell = layout ? layout->GetCellDtoById(*submittedCellId) : nullptr;
    if (!dynamic || !cell)
        return false;
    if (const auto* grid = dynamic_cast<const GridGameCellDto*>(cell.get())) {
        if (game->IsBingo()) {
            // Takes the column first, whereas IsSolitaireStackCleared takes the row first.
            const auto bingos = dynamic->GetNewBingos(grid->Column, grid->Row);
            return bingos && !bingos->empty();
        }
        if (game->IsSolitaire())
            return dynamic->IsSolitaireStackCleared(grid->Row, grid->Column);
    }
    return game->UsesScoreSheet() && dynamic->ScoreSheet() && dynamic->ScoreSheet()->ShouldSkipAds(cell.get());
}

bool TurnEndAdverts::DecideDynamic(DynamicGameboardViewModel& screen, ads::InterstitialAdContext context, int turnIndex)
{
    auto board = CurrentBoard();
    auto* ads = Ads();
    if (board && ads && board->HasGameData()) {
        const auto& game = board->GameData();
        auto device = board->DevicePlayer();
        auto state = device ? device->GetGameStateBase() : nullptr;
        // With a board size of 13 the turn index 12 meets this, as 12 + 1 = 13.
        const bool lastTurnOfMode = game->ShouldSkipAdInLastTurn() && state && state->GameboardSize() == turnIndex + 1;
        const bool gameModeMoment = IsGameModeMoment(*board, screen.SubmittedCellId());
        std::string reason;
        // Asked even if another moment will block the advert, as its reason takes precedence
        // below.
        const bool wanted = ads->ShouldShowInterstitialAd(context, turnIndex, reason);
        const auto placement = ads::AdPlacement::PlayedTurnPlacement(context, turnIndex + 1);
        const bool levelUp = board->LevelUpOverlayShownThisTurn();
        const bool endGame = IsDevicePlayerPlayer2AtLastTurn(*board, turnIndex);
        if (!wanted || levelUp || endGame || lastTurnOfMode || gameModeMoment) {
            // The ads manager's own reason wins; otherwise the first moment that holds, in this order.
            if (reason.empty()) {
                if (levelUp)
                    reason = ads::AdPlacementSkipReasons::LevelUp;
                else if (gameModeMoment)
                    reason = ads::AdPlacementSkipReasons::GameModeAnimationInProgress;
                else if (lastTurnOfMode)
                    reason = ads::AdPlacementSkipReasons::GameModeLastTurn;
                else if (endGame)
                    reason = ads::AdPlacementSkipReasons::EndGameMoment;
            }
            // The reason can still be empty here, when the manager refuses without giving one and
            // none of the moments holds.
            ads->SkipShowInterstitial(placement, reason);
        } else {
            Show(*ads, placement);
        }
    }
    // Cleared after IsGameModeMoment has read it, and also when no board was found, so that the
    // cell does not count for a later turn.
    screen.ClearSubmittedCellId();
    DomainEvents::Raise(UpdateEotoVisibilityEvent {});
    return true;
}

// Unlike the dynamic decision it knows no game mode moments and works without game data; a
// level-up outranks the end of the game as the reason.
bool TurnEndAdverts::DecideClassic(ads::InterstitialAdContext context, int turnIndex)
{
    auto board = CurrentBoard();
    auto* ads = Ads();
    if (board && ads) {
        std::string reason;
        const bool wanted = ads->ShouldShowInterstitialAd(context, turnIndex, reason);
        const auto placement = ads::AdPlacement::PlayedTurnPlacement(context, turnIndex + 1);
        const bool levelUp = board->LevelUpOverlayShownThisTurn();
        const bool endGame = IsDevicePlayerPlayer2AtLastTurn(*board, turnIndex);
        if (wanted && !endGame && !levelUp) {
            Show(*ads, placement);
        } else {
            if (reason.empty()) {
                if (levelUp)
                    reason = ads::AdPlacementSkipReasons::LevelUp;
                else if (endGame)
                    reason = ads::AdPlacementSkipReasons::EndGameMoment;
            }
            ads->SkipShowInterstitial(placement, reason);
        }
    }
    DomainEvents::Raise(UpdateEotoVisibilityEvent {});
    return true;
}

} // namespace ruvo::ui
