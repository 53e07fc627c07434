#pragma once

// What the screens ask of the High Rollers wagering service beyond what the games manager asks of it: the wager
// button's requirements and the rematch procedure (the end-of-game screens), the game being played and the tiers'
// nudge intervals (the turn cards), the lobby and its availability (the new-game overlay). The wagering manager
// implements it and registers under this type and the games manager's; until it exists the screens ask for it as a
// seam and do without: no wagering lobby opens and every tier takes the regular nudge interval. Main thread.

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/games/GameDto.h"
#include "core/games/StartContext.h"
#include "game/manager/GamesManagerCollaborators.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

// What a wagering tier pays the device player for a win, a loss and a tie.
struct PvpWageringTierRewards {
    std::vector<LineItemAdjustmentDto> WinnerRewards;
    std::vector<LineItemAdjustmentDto> LoserRewards;
    std::vector<LineItemAdjustmentDto> TieRewards;
};

class IPVPWageringManager : public ruvo::IPVPWageringManager {
public:
    // Minutes after the last move (or nudge) before a game waiting for the opponent offers a nudge.
    static constexpr double RegularNudgeAfterMinutes = 1440;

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

    // The wagering game the player is opening, so that its board is told apart from the others.
    virtual void SetCurrentNotCompletedGameID(const std::optional<std::string>& /*gameId*/) { }
    // The tier of a tier key, none when unknown; whether a tier is over: not active, or a vanity tier whose vanity
    // rewards the player owns all of (until the wagering service answers: no tier is known, and every tier counts as
    // over).
    virtual std::shared_ptr<PvPWageringTierDto> GetTierFromTierKey(const std::string& /*tierKey*/) const
    {
        return nullptr;
    }
    virtual bool CheckTierExpiredOrPlayerHasAllVanityItems(const std::string& /*tierKey*/) const { return true; }
    // The tier's nudge interval in minutes; the regular one until the tiers' settings reach the client.
    virtual double NudgeAfterMinutes(const PvPWageringTierDto& /*tier*/) const { return RegularNudgeAfterMinutes; }
    // Whether any tier is unlocked for the player, and whether the wagering lobby can open now.
    virtual bool IsAnyTierUnlocked() const { return false; }
    virtual bool IsLobbyAvailable() const { return false; }
    // Opens the wagering lobby (optionally on a tier).
    virtual void OnWageringLobbyOpen(const std::optional<std::string>& /*tierKey*/) { }
    // The rewards of the tier of that key; none for an unknown tier (and until the tiers' settings arrive).
    virtual std::optional<PvpWageringTierRewards> GetTierRewards(const std::string& /*tierKey*/) const
    {
        return std::nullopt;
    }
    // A winner reward of the tier is a vanity item.
    virtual bool IsVanityTier(const std::string& /*tierKey*/) const { return false; }
    // The alert telling a suspended player why wagering is closed.
    virtual void DisplayUnusualActivityPopup() { }
    // Property changes of the manager ("WageringTiers"); the token unsubscribes.
    virtual std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> /*handler*/) { return 0; }
    virtual void UnsubscribePropertyChanged(std::uint64_t /*token*/) { }
};

} // namespace ruvo::ui
