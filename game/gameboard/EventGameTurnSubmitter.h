#pragma once

// EventGameTurnSubmitter: the submitter of every game played inside a live event (any game with event
// data, whatever its type). Every server action goes through the game modes manager (IEventGameModes):
// the turn, the do-over and the forfeit. A submission always ends: the reply's game replaces the local
// copy and the board hears of it (after a pause when the board shows an opponent), or the player is
// told that the turn was not taken; either way the submitting state is cleared. A turn that ends the
// game hands the end-of-game overlay to the submission flow of the board variant.
//
// Held by shared_ptr (the base's rule): a reply that arrives after the board is gone is still applied.
// Main thread only.

#include "game/gameboard/AbstractTurnSubmitter.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameTypeTurnSubmissionFlow.h"

#include "core/common/messages/Response.h"

#include <memory>

namespace ruvo {

struct GameEventResponse;
class ReusableGameModesGameData;

// The Survivor game screen handles a refused turn of its overlay board (it leaves the round).
struct SurvivorSubmitTurnError : SharedGameboardEvent<SurvivorSubmitTurnError> { };
// A Survivor round is over and can no longer be played: the popups show the round-ended popup.
struct SurvivorRoundEndedEvent : SharedGameboardEvent<SurvivorRoundEndedEvent> { };
// The puzzle board refreshes its elements from the reply's game.
struct DelayedResponsePuzzleElementUpdate : SharedGameboardEvent<DelayedResponsePuzzleElementUpdate> { };

class EventGameTurnSubmitter final : public AbstractTurnSubmitter {
public:
    // Seconds the reply waits before the board of a game with an opponent hears of it.
    static constexpr double OpponentPlayDelayTime = 2.5;
    // The server's code for a Survivor round that is no longer active.
    static constexpr std::int32_t RoundNotActiveToPlayCode = -38009;

    EventGameTurnSubmitter(
        std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData);

    // The held game data as the event-game model; null when it is of another class.
    std::shared_ptr<ReusableGameModesGameData> ModesGameData() const;

    void SubmitTurn(const TurnData& turnData, int cellId, int score, int bonus,
        const std::optional<std::vector<std::int32_t>>& submittedIndices) override;
    // The automatic-play tools do not play event games.
    void DebugSubmitTurn(const TurnData&, int, int, int, GameAutoplayMode) override { }
    void SubmitTripleReplay() override;

    // Set by the factory right after construction; none behaves as the default flow.
    std::shared_ptr<IGameTypeTurnSubmissionFlow> GameTypeTurnSubmissionFlow;

protected:
    void OnAcceptForfeit() override;
    void HandleSubmitTurnErrorMessage(
        const ErrorPtr& error, std::function<void()> dismissHandler, bool turnCountIncremented) override;

private:
    struct SubmittedTurn {
        int Score = 0;
        int QuintaraBonus = 0;
        int CellId = 0;
        bool UsedBonusRoll = false;
    };

    std::shared_ptr<EventGameTurnSubmitter> Self();
    GameEventType EventType() const;
    std::string EventId() const;
    void PrepareSubmission(const ReusableGameModesGameData& data, const TurnData& turnData);
    void HandleSubmitTurnResponse(const Response<GameEventResponse>* reply);
    // The turn was not taken (or nobody can say that it was): the player is told, the state clears.
    void FailSubmission(const ErrorPtr& error);
    void ApplyAcceptedTurn(const std::shared_ptr<GameEventResponse>& reply);
    void AnnounceAcceptedTurn(
        const std::shared_ptr<GameEventResponse>& reply, bool gameOver, const std::shared_ptr<bool>& canSkip);
    bool RaiseGameOver(const std::shared_ptr<GameEventResponse>& reply, bool isForfeit) const;
    void HandleTripleReplayResponse(const Response<GameEventResponse>* reply);

    SubmittedTurn _submitted;
    bool _tripleReplayInProgress = false;
};

} // namespace ruvo
