#pragma once

// PVPGameConsequenceViewModel: how a head-to-head end-of-game screen receives a finished game
// (ProcessGameOverEvent), puts itself on the navigation stack and starts the follow-up work: the scratcher
// refresh, the reward line, the claim of the game's inbox rewards (after the rivalry claim, which it waits for a
// bounded time), the head-to-head statistics, the game-list refresh and hiding the finished game. One instance
// serves successive games; a game over that arrives while an earlier game is on screen waits and shows after it.
// Main thread.

#include "features/endofgame/PVPGameCompletedViewModel.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManagerCollaborators.h"

#include <deque>
#include <memory>
#include <string>

namespace ruvo {
struct EndGameRewardsDto;
} // namespace ruvo

namespace ruvo::ui {

class PVPGameConsequenceViewModel : public PVPGameCompletedViewModel, public IGameOverScreen {
public:
    // How long the inbox claim waits for the rivalry claim's answer before it goes ahead.
    static constexpr double RivalryClaimWaitLimitSeconds = 10;

    static void Register(engine::TypeRegistry& registry);

    // Stores the event's game, reward context and rewards and handles it; while an earlier game is on screen the
    // event waits and is handled once that screen has left.
    void ProcessGameOverEvent(const GameOverEvent& event) override;
    // Shows the screen and starts the follow-up work.
    virtual void HandlerGameOver(bool isHighRollersGame);
    // The overlay is skipped for this game (tutorial mode, ranked, tree climb, tournament, wager or sit-and-go).
    bool ShouldSkipEogo() const;
    std::string EndOfGameRewards() const { return _rewardString; }
    bool HasEndOfGameRewards() const { return _hasEndGameRewards; }
    // Game overs waiting for the screen on show to leave.
    std::size_t PendingGameOvers() const { return _pendingGameOvers.size(); }
    bool IsShowingGame() const { return _isShowingGame; }

    void TutorialEnd();
    void OnGameChanged();

    bool isTutorialConsequence = false;

protected:
    virtual void HandleGameOverEvent(const GameOverEvent& event);
    virtual void OnLoaded() { }
    void HandleSegueInComplete() override;
    void HandleSegueOutComplete() override;
    void OnDestroy() override;
    std::weak_ptr<PVPGameConsequenceViewModel> WeakConsequence();
    void BuildRewardLine();

    std::shared_ptr<EndGameRewardsDto> _endGameRewards;
    bool _hasEndGameRewards = false;
    std::string _rewardString;
    bool _isShowingGame = false;

private:
    static engine::Routine ShowNextGameOver(std::weak_ptr<PVPGameConsequenceViewModel> screen);
    static engine::Routine ApplyRewards(
        std::weak_ptr<PVPGameConsequenceViewModel> screen, std::string gameId, double waitLimitSeconds);

    std::deque<GameOverEvent> _pendingGameOvers;
};

} // namespace ruvo::ui
