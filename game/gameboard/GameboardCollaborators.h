#pragma once

// What the gameboard asks of its neighbours that do not exist in this layer (the turn submitters, the
// games manager, the popups, the action sequencer, onboarding and the in-game tips, the frame clock).
// Each is a small interface; the gameboard takes the submitter in its constructor and finds the rest in
// the service locator (CommonServiceFactory), doing without any that is missing.

#include "core/games/GameTurnDto.h"
#include "game/model/TurnData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class GameData;

// Where a finished turn goes; one per kind of game.
class ITurnSubmitter {
public:
    virtual ~ITurnSubmitter() = default;

    virtual bool IsSubmittingTurn() const = 0;
    // The submitter writes the score (and bonus) into the device player's sheet and sends the turn.
    virtual void SubmitTurn(const TurnData& turnData, int cellId, int score, int bonus,
        const std::optional<std::vector<std::int32_t>>& submittedIndices)
        = 0;
    // Asks the player to confirm, then forfeits.
    virtual void SubmitForfeit() = 0;
    virtual void SubmitTripleReplay() = 0;
    virtual void SubmitFreshStart() { }
    virtual void DisableRollValidation() { }
    virtual void SetIsPlayingFakeTurn(bool /*value*/) { }
    virtual void Dispose() { }
};

// The outcome of downloading one game.
struct GameDownloadResult {
    // Set on failure.
    std::optional<std::string> Error;
    // The client model of the downloaded game; null when the reply had no game.
    std::shared_ptr<ruvo::GameData> GameData;
    // The downloaded game is over.
    bool IsGameOver = false;
};

// The games manager as the gameboard uses it.
class IGameboardGamesManager {
public:
    virtual ~IGameboardGamesManager() = default;

    // The cached half-played turn of a game (null when none); may answer at once.
    virtual void GetGameTurnDto(const std::string& gameId, std::function<void(std::shared_ptr<GameTurnDto>)> callback)
        = 0;
    // Replaces the game's cached turn and writes the cache.
    virtual void UpdateCachedGameTurnDtos(std::shared_ptr<GameTurnDto> gameTurnDto) = 0;
    virtual void DownloadGame(const std::string& gameId, std::function<void(const GameDownloadResult&)> callback) = 0;
    // The onboarding bot's game came back over: update its summary and the event rewards.
    virtual void UpdateGameSummary(const GameDownloadResult& /*result*/) { }
    // A downloaded game is on the board: the gameboard service checks its outcome.
    virtual void CheckGameOutcomeOnCurrentGameboard(const GameDownloadResult& /*result*/) { }
};

// Alerts and other popups of the board.
class IGameboardPresenter {
public:
    virtual ~IGameboardPresenter() = default;
    virtual void ShowAlert(const std::string& title, const std::string& message) = 0;
};

// The action sequencer's gameboard main queue.
class IGameboardActionSequencer {
public:
    virtual ~IGameboardActionSequencer() = default;
    virtual void QueueAction(const std::string& name, std::function<void()> action) = 0;
    virtual void QueueDelay(const std::string& name, double seconds) = 0;
    virtual void ClearEvents() = 0;
};

// Onboarding and in-game tips.
class IGameboardGuidance {
public:
    virtual ~IGameboardGuidance() = default;
    // The core-loop onboarding is under way (no do-overs then).
    virtual bool CoreLoopOnboardingInProgress() const = 0;
    // Shows a tip that asks the player to reconsider the turn; true when one was shown.
    virtual bool CheckForSubmitTurnContextualPrompts() = 0;
};

// Runs work later on the main thread (the frame clock).
class IGameboardScheduler {
public:
    virtual ~IGameboardScheduler() = default;
    virtual void ScheduleAfter(double seconds, std::function<void()> action) = 0;
};

} // namespace ruvo
