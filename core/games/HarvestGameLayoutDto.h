#pragma once

#include "core/games/ColumnDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The crop grown in a harvest column: the content bundle of its artwork and its image name. The harvest
// board replaces both on the client after reading.
struct HarvestCropDto {
    std::optional<std::string> DlcKey;
    std::optional<std::string> ImageUrl;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &HarvestCropDto::DlcKey), Field(2, &HarvestCropDto::ImageUrl));
    }
};
RUVO_WIRE_DECLARE(762, HarvestCropDto);

// One column of the harvest board: a column with its crop.
struct HarvestColumnDto : ColumnDto {
    std::shared_ptr<HarvestCropDto> Crop;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(ColumnDto::WireFields(), Field(101, &HarvestColumnDto::Crop));
    }
};
RUVO_WIRE_DECLARE(761, HarvestColumnDto);

// A harvest board: the columns of its left and right sides, in order.
struct HarvestGameLayoutDto {
    std::optional<std::vector<std::shared_ptr<HarvestColumnDto>>> LeftColumns;
    std::optional<std::vector<std::shared_ptr<HarvestColumnDto>>> RightColumns;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &HarvestGameLayoutDto::LeftColumns), Field(2, &HarvestGameLayoutDto::RightColumns));
    }
};
RUVO_WIRE_DECLARE(764, HarvestGameLayoutDto);

} // namespace ruvo
