#pragma once

// The submitter of head-to-head games (PvP, PvPWagering, PvPRanked, TreeClimb). It writes the turn into
// the device player's copy of the game at once (so the board, the lobby and the score animations show
// it), announces that (GameDataUpdateEvent PreTurnSubmitted), hands the game to the games manager, which
// posts it to the server, and on the reply replaces the copy with the server's game and announces the
// result (TurnSubmitted, PlayedTurnEvent, GameOverEvent at the end of the game).
//
// A turn is never lost or counted twice: the request keeps its nonce across the network layer's
// retries, so the server applies it once. When the turn fails, the device player's copy is put back as
// it was before the turn, so the board shows no score the server does not have; when the failure may
// have been passing (the connection, the server, an unreadable reply) the half-played turn stays cached
// so the player can send it again, and when the outcome is unknown (a reply without a game) the game is
// downloaded again to learn what the server holds. Main thread only.

#include "core/games/GameGetResponse.h"
#include "core/games/PlayerDto.h"
#include "game/gameboard/AbstractTurnSubmitter.h"

#include <memory>
#include <optional>

namespace ruvo {

class DefaultOnlineTurnSubmitter : public AbstractTurnSubmitter {
public:
    explicit DefaultOnlineTurnSubmitter(std::shared_ptr<ruvo::DefaultGameData> gameData);

    // The game data as a head-to-head game; none when it is of another class.
    std::shared_ptr<ruvo::DefaultGameData> DefaultGameData() const;

    // The submitted indices are not used: the server receives the whole turn in the game state.
    void SubmitTurn(const TurnData& turnData, int cellId, int score, int quintaraBonus,
        const std::optional<std::vector<std::int32_t>>& submittedIndices) override;
    void DebugSubmitTurn(
        const TurnData& turnData, int cellId, int score, int quintaraBonus, GameAutoplayMode autoplayMode) override;
    // One do-over request at a time; the submitting flag is not touched.
    void SubmitTripleReplay() override;

    // Whether a failed turn may be sent again as it is (the half-played turn is then kept): the
    // connection, a time-out, the server's own trouble, or a reply that could not be read.
    static bool IsRetryableTurnError(const Error& error);

protected:
    void OnAcceptForfeit() override;

private:
    // The device player's copy as it was before the turn was written into it.
    struct LocalCopy {
        std::shared_ptr<ruvo::GameData> GameData;
        std::shared_ptr<PlayerDto> Player;
        std::shared_ptr<ClientPlayerData> ClientPlayer;
        ClientGameState State;
        std::optional<std::vector<std::int32_t>> RolledDazu;
        std::shared_ptr<SubmittedDazu> LastRoll;
        bool WasAccepted = false;
    };

    void HandleTurnReply(const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply, const LocalCopy& copy);
    void HandleTurnAccepted(const GameGetResponse& reply);
    void HandleTurnFailed(const ErrorPtr& error, bool outcomeUnknown, const LocalCopy& copy);
    // Puts the copy back unless the game data was replaced meanwhile (a newer game is the truth then).
    void Restore(const LocalCopy& copy);
    // Asks the server for the game after a turn whose outcome is unknown; a game that counts more turns of
    // the device player than turnCountBefore took the turn, so the cached half-played turn goes.
    void DownloadAgain(std::int32_t turnCountBefore);
    void RaiseGameOverWhenScoresSettle(std::function<void()> raise);
    void RefreshInventory();
    void NavigateBack();

    bool _tripleReplayInProgress = false;
    int _submittedScore = 0;
    int _submittedQuintaraBonus = 0;
    RollCategory _submittedCategory = RollCategory::Ones;
};

} // namespace ruvo
