#pragma once

// The common base of the turn submitters: the submitting flag and its start and end events, the
// forfeit confirmation, the alerts of a refused turn or forfeit, the preparation of the device player's
// copy for the next turn, and keeping the game data current (any GameDataUpdateEvent of the same game
// replaces it, so a refresh from any source is what the next submission works on).
//
// A submitter lives as long as its board; the board disposes it. Submitters are held by shared_ptr
// (create them with std::make_shared): a reply that arrives after the board is gone is still applied,
// so a submitted turn is never half-handled. Main thread only.

#include "core/common/messages/Error.h"
#include "core/games/RollCategory.h"
#include "game/gameboard/GameEventData.h"
#include "game/gameboard/GameboardCollaborators.h"
#include "game/model/GameData.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/model/TurnData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class AbstractTurnSubmitter : public ITurnSubmitter, public std::enable_shared_from_this<AbstractTurnSubmitter> {
public:
    explicit AbstractTurnSubmitter(
        std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData = nullptr);
    ~AbstractTurnSubmitter() override;
    AbstractTurnSubmitter(const AbstractTurnSubmitter&) = delete;
    AbstractTurnSubmitter& operator=(const AbstractTurnSubmitter&) = delete;

    bool IsSubmittingTurn() const override { return _isSubmittingTurn; }
    bool IsPlayingFakeTurn() const override { return _isPlayingFakeTurn; }
    void SetIsPlayingFakeTurn(bool value) override { _isPlayingFakeTurn = value; }
    // Raises the forfeit confirmation; accepting it runs OnAcceptForfeit. The submitting flag stays.
    void SubmitForfeit() override;
    void SubmitFreshStart() override { }
    void DisableRollValidation() override { RollValidationDisabled = true; }
    // Ends the game-data tracking.
    void Dispose() override;

    const std::shared_ptr<ruvo::GameData>& GameData() const { return _gameData; }
    const std::shared_ptr<ruvo::GameEventData>& GameEventData() const { return _gameEventData; }

    // Sent with the next submission; cleared by its reply.
    bool RollValidationDisabled = false;

    // The eight-byte little-endian turn counter of a game state, raised by one (a missing one counts as 0).
    static std::vector<std::uint8_t> NextTimestamp(const std::optional<std::vector<std::uint8_t>>& timestamp);

protected:
    // A plain store, without events.
    virtual void SetIsSubmittingTurn(bool value) { _isSubmittingTurn = value; }
    // Every start and end of a submission: raises TurnSubmitStartEvent on true; on false clears
    // IsPlayingFakeTurn and raises TurnSubmitEndEvent. Nothing without game data or without a change.
    void SetCurrentlySubmittingTurn(bool value);

    // The alert of a refused turn (dismissHandler runs when it is dismissed), and for any error but an
    // expired game, UnableToSubmitTurnEvent; turnCountIncremented tells whether the device player's turn
    // count already includes the refused turn.
    virtual void HandleSubmitTurnErrorMessage(
        const ErrorPtr& error, std::function<void()> dismissHandler, bool turnCountIncremented);
    virtual void OnAcceptForfeit() { }
    virtual void HandleForfeitErrorMessage(const ErrorPtr& error);

    // Prepares the device player's copy for the next turn: a stand-in dice queue until the server's
    // reply replaces the copy, the submitted dice as the player's last roll, and the cell of the category.
    void PrepareSubmissionGameData(const TurnData& turnData, RollCategory rollCategory, int score, int quintaraBonus);

    // The alert presenter and the games manager of the service locator; null when missing.
    static IGameboardPresenter* Presenter();
    static IGameboardGamesManager* GamesManager();
    std::string GameIdText() const;

    void SetGameData(std::shared_ptr<ruvo::GameData> gameData) { _gameData = std::move(gameData); }

    bool _submittedWithBonusRoll = false;

private:
    void UpdateGameData(const GameDataUpdateEvent& event);

    std::shared_ptr<ruvo::GameData> _gameData;
    std::shared_ptr<ruvo::GameEventData> _gameEventData;
    std::function<void()> _unregisterGameDataHandler;
    bool _isSubmittingTurn = false;
    bool _isPlayingFakeTurn = false;
};

// The submitter of every game without event data and without a submitter of its own: it contacts
// nobody, holds no game data and is never submitting; a turn given to it is dropped, and it says so.
// One instance may serve many boards.
class DefaultTurnSubmitter final : public AbstractTurnSubmitter {
public:
    DefaultTurnSubmitter();

    bool IsSubmittingTurn() const override { return false; }
    void SubmitTurn(const TurnData& turnData, int cellId, int score, int bonus,
        const std::optional<std::vector<std::int32_t>>& submittedIndices) override;
    void DebugSubmitTurn(
        const TurnData& turnData, int cellId, int score, int bonus, GameAutoplayMode autoplayMode) override;
    void SubmitForfeit() override;
    void SubmitTripleReplay() override;

private:
    void Unsupported(const char* operation);
};

} // namespace ruvo
