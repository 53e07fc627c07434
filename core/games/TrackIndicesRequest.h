#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ruvo {

// Reports, after each roll of the device player in a game that tracks indices, which positions of the
// player's dice queue the roll brought into view and which it replaced.
struct TrackIndicesRequest : Request {
    std::int32_t TurnNumber = 0;
    // The roll within the turn, from 0.
    std::int32_t RollNumber = 0;
    std::optional<std::vector<std::int32_t>> IndicesSeen;
    // Missing for the first roll of a turn.
    std::optional<std::vector<std::int32_t>> IndicesBurned;

    // Fills the seen and burned positions from the queue positions of the current roll and of the
    // previous roll of the same turn (both in die order; no previous roll for the first one). Without a
    // comparable previous roll every current position is seen; otherwise each die whose position
    // changed adds its new position to the seen and its old one to the burned list, and held dice add
    // nothing.
    void SetIndices(std::span<const std::int32_t> current, std::optional<std::span<const std::int32_t>> previous);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = TrackIndicesRequest;
        return Fields(
            Field(1, &R::TurnNumber), Field(2, &R::RollNumber), Field(3, &R::IndicesSeen), Field(4, &R::IndicesBurned));
    }
};
RUVO_WIRE_DECLARE(777, TrackIndicesRequest);

} // namespace ruvo
