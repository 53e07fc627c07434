#pragma once

// What the tab bar uses of the dice world: whether it runs, and its free entries, which the events tab counts in
// place of the showdown towers'. Found in the service locator; until the dice world is built nothing is registered
// and it counts 0. Main thread.

#include "core/wire/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

// What the new-game overlay reads of a dice-world event and of the player's state in it, until the event records
// reach the client.
struct DwEventDto {
    std::string EventId;
    DateTime StartTime;
    DateTime EndTime;
    bool PtrEnabled = false;
    // The card album whose dice masters are the event's opponents; empty without one.
    std::string RezAlbumId {};
};
struct DwPlayerEventDto {
    bool PtrUnlocked = false;
    bool PtrHasRanked = false;
};

class IZaveVirerManager {
public:
    virtual ~IZaveVirerManager() = default;
    // The feature is on, the manager registered and its game-config switch on.
    virtual bool IsFeatureActive() const = 0;
    // The free passes held plus the free entries of every event state.
    virtual std::int32_t GetTotalFreeEntries() const = 0;
    // The events the new-game overlay's entry stands for (none until the events are known): the next event whose race
    // board ends, the highest-priority event (coming-soon ones included unless ignored), the player's state in an
    // event, and the deep link of the dice world's lobby (of an event, or of none).
    virtual std::shared_ptr<DwEventDto> TryGetNextPTREventToEnd(const std::optional<std::string>& /*excluded*/) const
    {
        return nullptr;
    }
    virtual std::shared_ptr<DwEventDto> GetHighestPriorityEvent(
        bool /*ignoreComingSoon*/, bool /*ignoreRaceBoardReward*/) const
    {
        return nullptr;
    }
    // The event of that id, or none (with a warning for an empty id or one it does not hold).
    virtual std::shared_ptr<DwEventDto> GetEventDtoFromId(const std::string& /*eventId*/) const { return nullptr; }
    // The dice-world free passes held ("DMSFreePass"), 0 without inventory.
    virtual std::int32_t DMSFreePassBalance() const { return 0; }
    virtual std::shared_ptr<DwPlayerEventDto> GetPlayerEventDtoFromEventId(const std::string& /*eventId*/) const
    {
        return nullptr;
    }
    virtual std::string GenerateZaveVirerLobbyDeeplink(const std::optional<std::string>& /*eventId*/) const
    {
        return {};
    }
    // Property changes ("GameConfigFeatureActivation" when the game-config switch changes); the token unsubscribes.
    virtual std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> /*handler*/) { return 0; }
    virtual void UnsubscribePropertyChanged(std::uint64_t /*token*/) { }
};

} // namespace ruvo::ui
