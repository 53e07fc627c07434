#pragma once

#include "core/common/messages/SignedDto.h"
#include "core/progression/PrizeBoxContentDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A snapshot of one box signed by the server (the signature is carried, never checked). No route
// uses it; it reads and writes like the other records.
struct PrizeBoxSnapshotDto : SignedDto {
    std::optional<std::string> Id;
    std::optional<std::string> PrizeBoxTypeId;
    std::optional<std::vector<std::shared_ptr<PrizeBoxContentDto>>> Contents;
    std::optional<std::string> Signature;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using S = PrizeBoxSnapshotDto;
        return Fields(Field(1, &S::Id), Field(2, &S::PrizeBoxTypeId), Field(3, &S::Contents), Field(4, &S::Signature));
    }
};
RUVO_WIRE_DECLARE(442, PrizeBoxSnapshotDto);

} // namespace ruvo
