/*
 * Takes finished head-to-head games from event to screen and off again. ProcessGameOverEvent
 * stores the event's game, reward context and rewards in members, then HandleGameOverEvent leads
 * to HandlerGameOver, which reads them to build the reward text, push the screen and start the
 * server work. The _isShowingGame flag is the gate: it goes up when the screen is pushed and comes
 * down in HandleSegueOutComplete, and in between new events queue. Leaving starts
 * ShowNextGameOver, which sends one queued event back through ProcessGameOverEvent. Coroutines and
 * replies hold weak handles, so they look the screen up again before touching it.
 */
#include "features/endofgame/PVPGameConsequenceViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/GrantedLineItemAdjustmentDto.h"
#include "core/games/EndGameRewardsDto.h"
#include "core/games/GameDto.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/login/LoginViewModel.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/onboarding/NewUserExperienceManager.h"
#include "features/profile/StatsManager.h"
#include "game/manager/GamesManager.h"
#include "services/network/LoggedInUser.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"

#include <utility>

namespace ruvo::ui {

void PVPGameConsequenceViewModel::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(PVPGameCompletedViewModel)))
        PVPGameCompletedViewModel::Register(registry);
    using P = PVPGameConsequenceViewModel;
    registry.Define<P, PVPGameCompletedViewModel>("PVPGameConsequenceViewModel")
        .Method("TutorialEnd", &P::TutorialEnd)
        .Method("OnGameChanged", &P::OnGameChanged)
        .Method("OnLoaded", &P::OnLoaded)
        .Property("EndOfGameRewards", &P::EndOfGameRewards)
        .Property("HasEndOfGameRewards", &P::HasEndOfGameRewards)
        .Property("ShouldSkipEogo", &P::ShouldSkipEogo);
}

std::weak_ptr<PVPGameConsequenceViewModel> PVPGameConsequenceViewModel::WeakConsequence()
{
    // The cast is unchecked and relies on this being the object's real type. The object must
    // already be owned by a shared_ptr, so this cannot be used from the constructor.
    return std::static_pointer_cast<PVPGameConsequenceViewModel>(shared_from_this());
}

void PVPGameConsequenceViewModel::ProcessGameOverEvent(const GameOverEvent& event)
{
    // One screen serves every game: a game that ends while an earlier one is on show keeps its turn (its
    // rewards, statistics and hiding) and shows once that screen has left.
    if (_isShowingGame) {
        // The stored game and rewards stay those of the game on show. With game A showing, B and C
        // wait as two entries and come out in that order.
        _pendingGameOvers.push_back(event);
        return;
    }
    // The three members change together and before the handler runs, because the handler and the
    // property getters read them instead of the event.
    _game = event.GameDto;
    _endGameRewardContext = event.EndGameReward;
    _endGameRewards = event.RewardsDto;
    HandleGameOverEvent(event);
}

void PVPGameConsequenceViewModel::HandleGameOverEvent(const GameOverEvent&)
{
    // False means an ordinary game, so HandlerGameOver ends by hiding it from the game list.
    HandlerGameOver(false);
}

void PVPGameConsequenceViewModel::HandlerGameOver(bool isHighRollersGame)
{
    if (isTutorialConsequence)
        SetIsNavigationLocked(true);
    if (auto* scratchers = CommonServiceFactory::GetSeam<IScratchersManager>())
        scratchers->UpdateScratchers();
    // Built before the properties are announced below, so that the bindings read this game's text.
    BuildRewardLine();
    auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    // A call while the screen is already active starts no second push or claim; it refreshes the
    // properties and goes on to the hiding step.
    if (!IsActiveAndEnabled()) {
        if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
            stack->Push(this, true, true);
        // From here until the screen has left, further game overs go to the queue.
        _isShowingGame = true;
        const auto device = DevicePlayer();
        const auto opponent = OpponentPlayer();
        // A pass-and-play or placeholder opponent has no rewards, statistics or list on the server.
        if (!isTutorialConsequence && _game && device && opponent && opponent->UserId > 0) {
            // The application runs this routine and it holds the screen weakly, so the inbox claim
            // still goes out when the player leaves during the wait.
            TandriApplication::StartApplicationCoroutine(
                ApplyRewards(WeakConsequence(), _game->GameId.value_or(""), RivalryClaimWaitLimitSeconds),
                "EndOfGameRewards");
            if (auto* stats = CommonServiceFactory::GetSeam<IStatsManager>()) {
                stats->FetchPvPStats({device->UserId, opponent->UserId}, true,
                    [weak = WeakConsequence()](const std::shared_ptr<DazuPvPStatisticsDocument>& document) {
                        if (auto self = weak.lock(); self && !self->IsMarkedDestroyed())
                            self->SetPvpStats(document);
                    });
            }
            if (games)
                games->RefreshGames({}, true);
        }
    }
    RaiseAllPropertiesChanged();
    if (!isHighRollersGame && games && _game && _game->GameId && !_game->GameId->empty())
        games->HideGame(*_game->GameId, {});
}

engine::Routine PVPGameConsequenceViewModel::ApplyRewards(
    std::weak_ptr<PVPGameConsequenceViewModel> screen, std::string gameId, double waitLimitSeconds)
{
    // Without a game id or a logged-in user there is no inbox to match, so the routine ends before
    // it waits.
    if (gameId.empty() || !ILoggedInUser::Current())
        co_return;
    // Every answer of the rivalry claim clears the flag; a claim that never answers must not keep the game's
    // own rewards in the inbox, so the wait has a limit. The condition reads the routine's own weak handle by
    // reference: a lambda written in a co_await is destroyed twice, and a copied handle would be let go twice.
    co_await engine::WaitUntil(
        [&screen] {
            auto self = screen.lock();
            return !self || !self->_waitingOnRivalryRewardsClaim;
        },
        waitLimitSeconds);
    // Reached in three cases: the rivalry claim answered, the time limit passed, or the screen is
    // gone. The claim needs just the id, which the routine holds by value.
    if (auto* inbox = CommonServiceFactory::GetSeam<IRewardInbox>())
        inbox->ClaimRewardsForGameId(gameId, [](bool) {});
}

void PVPGameConsequenceViewModel::BuildRewardLine()
{
    // Each level down to the list may be missing, so each is tested before the next is read.
    if (!_endGameRewards || !_endGameRewards->PvPRewards || !_endGameRewards->PvPRewards->Rewards
        || _endGameRewards->PvPRewards->Rewards->empty())
        return;
    _hasEndGameRewards = true;
    std::string line;
    for (const auto& item : *_endGameRewards->PvPRewards->Rewards) {
        // Each item adds a space, a plus sign, the amount and the commodity's sprite text: 50 of
        // one and 2 of another give " +50", its sprite, " +2", its sprite. A commodity without a
        // sprite shows the amount alone.
        line += " +" + std::to_string(static_cast<std::int32_t>(item.Quantity));
        line += CommodityStringHelper::GetSprite(item.CommodityKey).value_or("");
    }
    _rewardString = std::move(line);
}

bool PVPGameConsequenceViewModel::ShouldSkipEogo() const
{
    // Tested before the game, so tutorial mode skips the overlay even when no game is stored.
    if (NewUserExperienceManager::IsTutorial)
        return true;
    if (!_game)
        return false;
    // A sit-and-go tier id of -1 counts as no tier; another value, 0 included, skips the overlay.
    return _game->IsRanked || _game->IsTreeClimb() || _game->TournamentId.has_value()
        || _game->PvPWageringTier != nullptr || (_game->SitAndGoTierId && *_game->SitAndGoTierId != -1);
}

void PVPGameConsequenceViewModel::TutorialEnd()
{
    SetCanDismiss(true);
    Dismiss();
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Pop();
    // Login is offered after the stack has popped, and just to a player who is not logged in.
    if (!ILoggedInUser::Current())
        LoginViewModel::Show(this, {}, true, {}, LoginViewModel::LoginSceneName);
}

void PVPGameConsequenceViewModel::OnGameChanged()
{
    if (IsActiveAndEnabled())
        Dismiss();
}

void PVPGameConsequenceViewModel::HandleSegueInComplete()
{
    PVPGameCompletedViewModel::HandleSegueInComplete();
    if (_game)
        LoadImages();
}

void PVPGameConsequenceViewModel::HandleSegueOutComplete()
{
    PVPGameCompletedViewModel::HandleSegueOutComplete();
    // Cleared before the next game is started, because ShowNextGameOver gives up while the flag is
    // set.
    _isShowingGame = false;
    if (!_pendingGameOvers.empty())
        TandriApplication::StartApplicationCoroutine(ShowNextGameOver(WeakConsequence()), "NextGameOver");
}

engine::Routine PVPGameConsequenceViewModel::ShowNextGameOver(std::weak_ptr<PVPGameConsequenceViewModel> screen)
{
    // Once the leaving transition has wholly ended, so that the next game's push does not run inside it.
    co_await engine::WaitForNextFrame {};
    auto self = screen.lock();
    // The state is tested again after the frame: another game may have been shown meanwhile. The
    // queue is then left as it is, and that screen's own leaving takes it up.
    if (!self || self->IsMarkedDestroyed() || self->_isShowingGame || self->_pendingGameOvers.empty())
        co_return;
    // Moved out before pop_front, which destroys the element, so the event handled below is a
    // local of this routine.
    auto next = std::move(self->_pendingGameOvers.front());
    self->_pendingGameOvers.pop_front();
    self->ProcessGameOverEvent(next);
}

void PVPGameConsequenceViewModel::OnDestroy()
{
    // A ShowNextGameOver still waiting for its frame then finds an empty queue.
    _pendingGameOvers.clear();
    PVPGameCompletedViewModel::OnDestroy();
}

} // namespace ruvo::ui
