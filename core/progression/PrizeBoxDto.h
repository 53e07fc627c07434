#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/PrizeBoxContentDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One prize box the player owns (a weekly challenge milestone box, a scratcher, a gift's prize), its
// contents already decided by the server. Polymorphic: the live events' owned scratcher derives from
// it, and a scratcher is refused where a plain box is written.
struct PrizeBoxDto {
    PrizeBoxDto() = default;
    PrizeBoxDto(const PrizeBoxDto&) = default;
    PrizeBoxDto& operator=(const PrizeBoxDto&) = default;
    virtual ~PrizeBoxDto() = default;

    std::optional<std::string> Id;
    // The Id of the box's type ("Milestone" and "Mega" are the weekly challenge's milestone boxes).
    std::optional<std::string> PrizeBoxTypeId;
    DateTime Date;
    bool Claimed = false;
    std::optional<std::vector<std::shared_ptr<PrizeBoxContentDto>>> Contents;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using B = PrizeBoxDto;
        return Fields(Field(1, &B::Id), Field(2, &B::PrizeBoxTypeId), Field(3, &B::Date), Field(4, &B::Claimed),
            Field(5, &B::Contents));
    }
};
RUVO_WIRE_DECLARE(436, PrizeBoxDto);
RUVO_WIRE_DECLARE(437, Response<PrizeBoxDto>);
RUVO_WIRE_DECLARE(438, Response<std::vector<std::shared_ptr<PrizeBoxDto>>>);

} // namespace ruvo
