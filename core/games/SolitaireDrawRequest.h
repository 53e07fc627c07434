#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// Draws a card into the solitaire board: the cell whose card the drawn card replaces.
struct SolitaireDrawRequest : Request {
    std::int32_t ReplaceGameCellId = 0;

    SolitaireDrawRequest() = default;
    explicit SolitaireDrawRequest(std::int32_t replaceGameCellId)
        : ReplaceGameCellId(replaceGameCellId)
    { }

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &SolitaireDrawRequest::ReplaceGameCellId));
    }
};
RUVO_WIRE_DECLARE(768, SolitaireDrawRequest);

} // namespace ruvo
