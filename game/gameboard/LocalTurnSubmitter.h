#pragma once

// The submitter of pass-and-play games (two people on one device; nothing goes to the server). It
// writes the turn into the current player's sheet, recomputes that player's total, decides the end of
// the game and stores it through the games manager; once the turn's score animations have finished (the
// scoreboard spin and the score count-up) it hands the board to the other player. Leaving the classic
// board completes a pending hand-over at once and stops the submitter listening; a later turn starts
// listening again. Its handlers are released when it is disposed, and act only while its own game is
// the one on the board. Main thread only.

#include "game/gameboard/AbstractTurnSubmitter.h"
#include "game/model/PvpGameData.h"
#include "game/rules/IRulesService.h"

#include <functional>
#include <memory>
#include <vector>

namespace ruvo {

class LocalTurnSubmitter final : public AbstractTurnSubmitter {
public:
    LocalTurnSubmitter(std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<IRulesService> rulesService);
    ~LocalTurnSubmitter() override;

    // The submitted indices are not used.
    void SubmitTurn(const TurnData& turnData, int cellId, int score, int quintaraBonus,
        const std::optional<std::vector<std::int32_t>>& submittedIndices) override;
    void DebugSubmitTurn(
        const TurnData& turnData, int cellId, int score, int quintaraBonus, GameAutoplayMode autoplayMode) override;
    // Asks for confirmation, then forfeits for the player whose turn it is.
    void SubmitForfeit() override;
    // Not allowed in local games: logged and ignored.
    void SubmitTripleReplay() override;
    void Dispose() override;

    bool HasSwitchedPlayers() const { return _hasSwitchedPlayers; }

protected:
    void OnAcceptForfeit() override;

private:
    // The record of the pass-and-play game data; none for game data of another kind.
    std::shared_ptr<GameDto> PassAndPlayRecord() const;
    void RegisterHandlers();
    void UnregisterHandlers();
    // The board on screen is this game's (or no board is known).
    bool IsOwnBoard() const;
    void OnSpinFinished();
    void OnCountUpFinished();
    void OnBackNavigation();
    void SwitchPlayersIfAllowed();
    // Step R: the game data takes the record, the board refreshes, a finished game is announced, and
    // the game is stored.
    void Refresh();
    void UpdateGridAndTotal(GameDto& game, PlayerDto& current, RollCategory category, int score, int quintaraBonus);
    void PrepareNextTurn(GameDto& game, PlayerDto& current, PlayerDto& other, const TurnData& turnData,
        RollCategory category, int score);
    void Store(const GameDto& game);

    std::shared_ptr<IRulesService> _rulesService;
    bool _hasSwitchedPlayers = true;
    bool _hasStoppedSpinning = false;
    bool _hasStoppedCountingUp = false;
    std::vector<std::function<void()>> _unregisterHandlers;
};

} // namespace ruvo
