#pragma once

// GamesManagerVeo: the games manager that start-up creates. It keeps all of GamesManager and changes four
// things: it always works with the current gameboard, it lets onboarding hold back pushed updates of an
// open board, it opens the head-to-head result screen when a game ends, and it offers the end-of-game
// reward configuration that the lobby's game cells show as possible rewards.
//
// Found in the service locator as GamesManager and as GamesManagerVeo. Main thread.

#include "core/games/EndGameRewardV2Config.h"
#include "game/manager/GamesManager.h"
#include "platform/engine/Seams.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo {

class GameOverEvent;
class IOnboardingPushGate;

class GamesManagerVeo : public GamesManager {
public:
    static constexpr const char* ShowEndOfGameOverlayActionName = "ShowEndOfGameOverlay";
    static constexpr const char* EndOfGameAnimationsV2Feature = "Head2HeadEndOfGameAnimationsV2";
    static constexpr const char* ResultScreenV2ViewModel = "PVPGameConsequenceViewModelVeoV2";
    static constexpr const char* ResultScreenViewModel = "PVPGameConsequenceViewModelVeo";
    static constexpr const char* EndGameRewardRecordSetting = "end-game-reward-v2";

    // Whether a feature is on; by default the feature service (false without one).
    static inline engine::Hook<bool(const std::string&)> HasFeature {
        "GamesManagerVeo::HasFeature", engine::OptionalHook {}};

    GameboardMode CurrentGameBoardMode() const override { return GameboardMode::newGameboard; }
    // The base behaviour, only while onboarding lets pushes update the open board.
    void UpdateGameFromPush(const std::shared_ptr<GameDto>& game) override;
    // The configuration under "end-game-reward-v2"; none when it is absent or not of that form.
    std::shared_ptr<const EndGameRewardV2Config> EndGameRewardRecord() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Routine StartRoutine() override;

private:
    void HandleGameOver(const GameOverEvent& event);
    IOnboardingPushGate* OnboardingManager();

    IOnboardingPushGate* _onboardingManager = nullptr;
    std::function<void()> _unregisterGameOver;
};

} // namespace ruvo
