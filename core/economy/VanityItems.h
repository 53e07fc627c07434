#pragma once

// Cosmetic (vanity) items: their types, the client's item, the equip body, the commodity list and
// the shiny dice configuration. The commodity list is completed by the commodity messages and
// carried empty until then.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"
#include "core/wire/WireEnum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

enum class VanityItemType : std::int32_t { VanityDazu = 0, VanityFrames = 1, VanityGameboards = 2, None = 3 };

constexpr auto RuvoWireEnum(VanityItemType)
{
    using enum VanityItemType;
    return wire::MakeEnumTable<VanityItemType>(wire::EnumMode::PassThrough,
        {{VanityDazu, "VanityDazu"}, {VanityFrames, "VanityFrames"}, {VanityGameboards, "VanityGameboards"},
            {None, "None"}});
}

// A cosmetic item as the client holds it: its commodity key and its type.
struct VanityItem {
    std::string CommodityKey;
    VanityItemType VanityType = VanityItemType::None;
    // The copies the player owns.
    std::int32_t Quantity = 0;
};

// The body of the equip route: the item to equip (the route names its type). Its one field is
// numbered 101, with nothing below it; a reader skips a field 1.
struct DazuEquipVanityItemRequest : Request {
    std::optional<std::string> CommodityKey;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(101, &DazuEquipVanityItemRequest::CommodityKey));
    }
};
RUVO_WIRE_DECLARE(914, DazuEquipVanityItemRequest);

// The commodities of the asked categories.
struct CommoditiesResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(145, CommoditiesResponse);
RUVO_WIRE_DECLARE(146, Response<CommoditiesResponse>);

// One tier of a shiny die: its name, the copies of the die it needs and the JSON text that
// configures how dice of the tier are animated.
struct VanityDazuTierDto {
    std::optional<std::string> Name;
    std::int32_t CopiesRequired = 0;
    std::optional<std::string> AnimationConfigJson;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &VanityDazuTierDto::Name), Field(2, &VanityDazuTierDto::CopiesRequired),
            Field(3, &VanityDazuTierDto::AnimationConfigJson));
    }
};
RUVO_WIRE_DECLARE(1005, VanityDazuTierDto);

// One shiny die's configuration, looked up by Id (the die's commodity key). The tier shown is the
// last one whose CopiesRequired is not above the copies owned.
struct VanityDazuConfigDto {
    std::optional<std::string> Id;
    std::optional<std::string> Description;
    std::optional<std::vector<std::shared_ptr<VanityDazuTierDto>>> Tiers;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &VanityDazuConfigDto::Id), Field(2, &VanityDazuConfigDto::Description),
            Field(3, &VanityDazuConfigDto::Tiers));
    }
};
RUVO_WIRE_DECLARE(1001, VanityDazuConfigDto);
RUVO_WIRE_DECLARE(1002, Response<VanityDazuConfigDto>);

// Every shiny dice configuration with the list's version; a reply without a list says that the
// stored list of that version is still current.
struct VanityDazuConfigListResponse {
    std::optional<std::vector<std::shared_ptr<VanityDazuConfigDto>>> ConfigList;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &VanityDazuConfigListResponse::ConfigList), Field(2, &VanityDazuConfigListResponse::Version));
    }
};
RUVO_WIRE_DECLARE(1003, VanityDazuConfigListResponse);
RUVO_WIRE_DECLARE(1004, Response<VanityDazuConfigListResponse>);

} // namespace ruvo
