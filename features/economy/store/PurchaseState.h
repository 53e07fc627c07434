#pragma once

// How often the player has bought each listing within its current limit period, by listing name: what the
// per-customer purchase limits are checked against. The store catalogue manager keeps one in "PStates-v1.dat" in
// the application data folder (through local storage); a damaged file reads as none, and the manager keeps its
// empty state. Main thread.

#include "core/economy/StoreResponseDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

struct PurchaseState {
    static constexpr const char* FileName = "PStates-v1.dat";

    using Counts = std::map<std::string, std::int32_t>;
    std::optional<Counts> StoreListingsPurchasedCounts = Counts {};

    static std::string FilePath();
    // Reads the file on the background worker; the callback gets none when it is missing or damaged (logged).
    static void ReadAsync(std::function<void(std::shared_ptr<PurchaseState>)> callback);
    // Saves a copy taken now.
    void Save() const;

    // Nothing for a null name.
    void IncrementListingPurchased(const std::optional<std::string>& name);
    // Replaces every count with the server's (none clears them all).
    void UpdatePurchaseHistory(const std::optional<std::map<std::string, std::shared_ptr<PurchaseCountDto>>>& counts);
    // 0 when the listing has no count.
    std::int32_t GetNumPurchased(const std::string& name) const;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &PurchaseState::StoreListingsPurchasedCounts));
    }
};
RUVO_WIRE_DECLARE(587, PurchaseState);

} // namespace ruvo::ui
