#pragma once

// The tournaments lobby's promotion flow ended; IsPromoted: the player moved up a league.

namespace ruvo::ui {

struct LeaguePromotionCompletedEvent {
    bool IsPromoted = false;
};

} // namespace ruvo::ui
