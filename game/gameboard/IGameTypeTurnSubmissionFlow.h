#pragma once

// How the end of an event game waits for the board's own animation before the end-of-game overlay
// opens: one stateless flow per board variant, chosen by the gameboard factory from the game type.
// The flows queue on the gameboard main queue (IGameboardActionSequencer) and, for the Stars wait,
// use the frame clock (IGameboardScheduler); without a sequencer the overlay opens at once.
//
// Main thread only.

#include <functional>
#include <memory>

namespace ruvo {

class IGameTypeTurnSubmissionFlow {
public:
    // Raises the end-of-game event; answers true when it is done.
    using EndOfGameAction = std::function<bool()>;

    static constexpr const char* ShowEndOfGameOverlayName = "ShowEndOfGameOverlay";

    virtual ~IGameTypeTurnSubmissionFlow() = default;
    // hasSubmitAnimFinishedOrCanSkip: the board's submission animation is over (or may be skipped).
    virtual void OnTurnSubmittedGameOver(bool hasSubmitAnimFinishedOrCanSkip, EndOfGameAction showEndOfGameOverlay) = 0;
};

// Every type without a flow of its own: at once when the animation is over, else behind the
// scoreboard's spin.
class DefaultTurnSubmissionFlow final : public IGameTypeTurnSubmissionFlow {
public:
    void OnTurnSubmittedGameOver(bool hasSubmitAnimFinishedOrCanSkip, EndOfGameAction showEndOfGameOverlay) override;
};

// Solitaire: always behind the board's card animation.
class SolitaireTurnSubmissionFlow final : public IGameTypeTurnSubmissionFlow {
public:
    void OnTurnSubmittedGameOver(bool hasSubmitAnimFinishedOrCanSkip, EndOfGameAction showEndOfGameOverlay) override;
};

// Stars: at once when the animation is over, else behind the celebration, waiting for it at most
// StarsGameOverTimeout seconds.
class StarsTurnSubmissionFlow final : public IGameTypeTurnSubmissionFlow {
public:
    static constexpr double StarsGameOverTimeout = 3.0;
    void OnTurnSubmittedGameOver(bool hasSubmitAnimFinishedOrCanSkip, EndOfGameAction showEndOfGameOverlay) override;
};

// Harvest: always behind the crops' animation.
class HarvestTurnSubmissionFlow final : public IGameTypeTurnSubmissionFlow {
public:
    void OnTurnSubmittedGameOver(bool hasSubmitAnimFinishedOrCanSkip, EndOfGameAction showEndOfGameOverlay) override;
};

} // namespace ruvo
