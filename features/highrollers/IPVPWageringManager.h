#pragma once

// What the end-of-game screens ask of the High Rollers wagering service beyond what the games manager asks of
// it: the wager button's requirements and the rematch procedure. The wagering manager implements it and
// registers under this type and the games manager's; until it exists the screens ask for it as a seam and do
// without. Main thread.

#include "core/games/GameDto.h"
#include "core/games/StartContext.h"
#include "game/manager/GamesManagerCollaborators.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ruvo::ui {

class IPVPWageringManager : public ruvo::IPVPWageringManager {
public:
    virtual void SetStartContext(ruvo::StartContext context) = 0;
    // Refreshes the rematch tiers and games, then opens the rematch lobby popup; popupCallback runs when it is done.
    virtual void StartRematchProcedure(const std::shared_ptr<PlayerDto>& opponent,
        const std::shared_ptr<PvPWageringTierDto>& tier, std::function<void()> confirm, std::function<void()> cancel,
        bool useSuggestedTier, std::function<void()> popupCallback)
        = 0;
    // Setting "wager_button_required_rivalry_level", default 1.
    virtual std::int32_t WagerButtonRequiredRivalryLevel() const = 0;
    virtual std::int32_t XPLevelRequirementForWagering() const = 0;
    virtual bool IsPlayerSuspended() const = 0;
};

} // namespace ruvo::ui
