#pragma once

// The interstitial advert that may follow an accepted turn of the device player. Both gameboard screens queue it on
// the action sequencer's main queue once "StartedScoreboardSpinAnimation" has fired (QueuePlayAdvert): the queueing
// captures the game's advert context and the zero-indexed turn, starts the delay on the screen (so the decision is
// dropped with the screen) and reports done at once. The delay waits for the scoreboard spin only when an advert is in
// prospect outside a game against the computer; the decision then shows the advert or reports the skipped moment to
// the game's ads manager with the first reason that holds. How often adverts may show is the ads manager's; the
// screens only add the moments at which one would be out of place. Every decision asks the end-of-turn overlay to
// update. Main thread.

#include "platform/engine/Routine.h"
#include "services/ads/AdContexts.h"

#include <functional>
#include <optional>
#include <string>

namespace ruvo {
class Gameboard;
}

namespace ruvo::ui {

class DynamicGameboardViewModel;
class ViewModel;

class TurnEndAdverts {
public:
    TurnEndAdverts() = delete;

    // The extra wait after the spin when the turn chose a score-threshold message.
    static constexpr double ThresholdMessageDelay = 0.3;

    // The dynamic screen's QueuePlayAdvert: context from the game and event type.
    static bool QueueDynamic(DynamicGameboardViewModel& screen);
    // The classic screen's QueuePlayAdvert: the event type counts as None.
    static bool QueueClassic(ViewModel& screen, double scoreboardSpinDelay);

    // The decisions, run by the delay. Both answer true.
    static bool DecideDynamic(DynamicGameboardViewModel& screen, ads::InterstitialAdContext context, int turnIndex);
    static bool DecideClassic(ads::InterstitialAdContext context, int turnIndex);

    // Waits kScoreboardSpinDelay (plus ThresholdMessageDelay after a threshold message) when the ads manager would
    // show an advert and the game is not against the computer, then runs playAdvert; otherwise runs it at once.
    static engine::Routine ShowAdDelayed(
        std::function<bool()> playAdvert, ads::InterstitialAdContext context, int turnIndex, double spinDelay);

private:
    static bool InProspect(ads::InterstitialAdContext context, int turnIndex);
    static bool IsDevicePlayerPlayer2AtLastTurn(const ruvo::Gameboard& board, int turnIndex);
    static bool IsGameModeMoment(const ruvo::Gameboard& board, std::optional<int> submittedCellId);
};

} // namespace ruvo::ui
