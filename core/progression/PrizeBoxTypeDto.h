#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/PrizeBoxLootDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One kind of prize box: its names, images and the loot table that previews what a box of it may
// hold. Polymorphic: the live events' scratcher type derives from it.
struct PrizeBoxTypeDto {
    PrizeBoxTypeDto() = default;
    PrizeBoxTypeDto(const PrizeBoxTypeDto&) = default;
    PrizeBoxTypeDto& operator=(const PrizeBoxTypeDto&) = default;
    virtual ~PrizeBoxTypeDto() = default;

    std::optional<std::string> Id;
    std::optional<std::string> Name;
    std::optional<std::vector<std::shared_ptr<PrizeBoxLootDto>>> Loot;
    std::optional<std::string> ClosedImage;
    std::optional<std::string> OpenedImage;
    std::optional<std::string> PluralName;
    std::optional<std::string> Description;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using T = PrizeBoxTypeDto;
        return Fields(Field(1, &T::Id), Field(2, &T::Name), Field(3, &T::Loot), Field(4, &T::ClosedImage),
            Field(5, &T::OpenedImage), Field(6, &T::PluralName), Field(7, &T::Description));
    }
};
RUVO_WIRE_DECLARE(443, PrizeBoxTypeDto);
RUVO_WIRE_DECLARE(444, Response<PrizeBoxTypeDto>);

} // namespace ruvo
