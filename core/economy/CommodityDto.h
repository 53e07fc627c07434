#pragma once

#include "core/common/messages/Response.h"
#include "core/content/TargetDto.h"
#include "core/economy/CommodityManifestResponse.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The definition of one commodity in the manifest: its key, category and names, its cap, its recharge
// rule (RechargeAmount every RechargeTime while below the cap), whether it is paid for outside the game,
// and the devices it applies to (no targets: every device). A derived definition adds its fields from 101.
struct CommodityDto {
    virtual ~CommodityDto() = default;
    CommodityDto() = default;
    CommodityDto(const CommodityDto&) = default;
    CommodityDto& operator=(const CommodityDto&) = default;

    std::optional<std::string> Key;
    std::optional<std::string> CategoryKey;
    std::optional<std::string> Name;
    std::optional<std::int32_t> Cap;
    std::optional<std::int32_t> RechargeAmount;
    std::optional<TimeSpan> RechargeTime;
    std::optional<std::string> CapIncreaseCommodityKey;
    bool IsExternal = false;
    std::optional<std::vector<std::shared_ptr<TargetDto>>> Targets;
    std::optional<std::string> PluralName;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = CommodityDto;
        return Fields(Field(1, &C::Key), Field(2, &C::CategoryKey), Field(3, &C::Name), Field(4, &C::Cap),
            Field(5, &C::RechargeAmount), Field(6, &C::RechargeTime), Field(7, &C::CapIncreaseCommodityKey),
            Field(8, &C::IsExternal), Field(9, &C::Targets), Field(10, &C::PluralName));
    }
};
RUVO_WIRE_DECLARE(107, CommodityDto);
RUVO_WIRE_DECLARE(108, CommodityManifestResponse<CommodityDto>);
RUVO_WIRE_DECLARE(109, Response<CommodityManifestResponse<CommodityDto>>);
RUVO_WIRE_DECLARE(1275, KeyValuePair<std::string, std::shared_ptr<CommodityDto>>);

} // namespace ruvo
