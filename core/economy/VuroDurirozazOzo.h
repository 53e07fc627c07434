/*
 * Extends the library's commodity definition with optional values and lists both sets of fields
 * for one message. The struct is the type argument of CommodityManifestResponse, which in turn is
 * the payload of a Response, and it is also the shared value of a string-keyed pair. It only
 * stores what it is given: nothing here fills in a default or checks a range, so code that uses an
 * added value has to handle the unset case.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/CommodityDto.h"
#include "core/economy/CommodityManifestResponse.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The game's definition of a commodity in the manifest: the library's definition and the game's
// presentation data (vanity items, dice effects, gameboards, emblem cores, timed consumables). Every
// added value starts unset; optional booleans are tri-state (unset, false, true). Field 107 is not
// used. Consumers default an unset TradeInValue to -1, DisplayOrder to 1000 and DurationSeconds to 0.
struct VuroDurirozazOzo : CommodityDto {
    std::optional<bool> UnknownScratcher;
    std::optional<std::int32_t> FeaturePriority;
    std::optional<std::int32_t> Rarity;
    std::optional<std::string> FrameName;
    std::optional<std::int32_t> FrameLevel;
    std::optional<std::int32_t> StoreRarity;
    // Testing an optional boolean by itself asks only whether it is set: one that holds false
    // still converts to true. Use value_or(false) or compare the value where unset and false
    // should act alike.
    std::optional<bool> HasVFX;
    std::optional<std::int32_t> VFXColor;
    std::optional<std::int32_t> VFXEmissionRate;
    std::optional<bool> HasOutlineColor;
    std::optional<bool> HasOutlineImage;
    std::optional<std::string> TopOutlineColor;
    std::optional<std::string> BottomOutlineColor;
    std::optional<std::string> VfxBundleName;
    std::optional<std::int32_t> Value;
    std::optional<std::string> CheckmarkColor;
    std::optional<std::string> OutlineImageBundleName;
    std::optional<std::string> ItemDescription;
    std::optional<std::string> IconImageUrl;
    std::optional<std::string> PreviewImageUrl;
    std::optional<std::string> PreviewMessage;
    std::optional<std::string> Deeplink;
    std::optional<bool> IsCollectable;
    std::optional<bool> IsPremium;
    // Being optional keeps a real 0 apart from unset: value_or(-1) gives 0 for the first and -1
    // for the second.
    std::optional<std::int32_t> TradeInValue;
    std::optional<std::string> Description;
    std::optional<std::string> PreviewImagePemUrl;
    std::optional<std::string> IconImageLargeUrl;
    std::optional<std::string> StickerImageUrl;
    std::optional<bool> AvailableAsStandard;
    std::optional<std::int32_t> DisplayOrder;
    std::optional<std::int32_t> DurationSeconds;
    std::optional<std::string> Icon;
    std::optional<std::string> DlcKey;
    std::optional<std::string> VisualFX;
    std::optional<std::string> ClubGiftPoolId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using V = VuroDurirozazOzo;
        // The inherited fields come first, and the values added here are numbered from 101, in the
        // order the members are declared. With 107 left out, StoreRarity is 106 and HasVFX is 108.
        // A new member needs a number that neither list uses, because the number, not the position
        // in the struct, identifies a value on the wire.
        return Fields(CommodityDto::WireFields(), Field(101, &V::UnknownScratcher), Field(102, &V::FeaturePriority),
            Field(103, &V::Rarity), Field(104, &V::FrameName), Field(105, &V::FrameLevel), Field(106, &V::StoreRarity),
            Field(108, &V::HasVFX), Field(109, &V::VFXColor), Field(110, &V::VFXEmissionRate),
            Field(111, &V::HasOutlineColor), Field(112, &V::HasOutlineImage), Field(113, &V::TopOutlineColor),
            Field(114, &V::BottomOutlineColor), Field(115, &V::VfxBundleName), Field(116, &V::Value),
            Field(117, &V::CheckmarkColor), Field(118, &V::OutlineImageBundleName), Field(119, &V::ItemDescription),
            Field(120, &V::IconImageUrl), Field(121, &V::PreviewImageUrl), Field(122, &V::PreviewMessage),
            Field(123, &V::Deeplink), Field(124, &V::IsCollectable), Field(125, &V::IsPremium),
            Field(126, &V::TradeInValue), Field(127, &V::Description), Field(128, &V::PreviewImagePemUrl),
            Field(129, &V::IconImageLargeUrl), Field(130, &V::StickerImageUrl), Field(131, &V::AvailableAsStandard),
            Field(132, &V::DisplayOrder), Field(133, &V::DurationSeconds), Field(134, &V::Icon), Field(135, &V::DlcKey),
            Field(136, &V::VisualFX), Field(137, &V::ClubGiftPoolId));
    }
};
RUVO_WIRE_DECLARE(643, VuroDurirozazOzo);
RUVO_WIRE_DECLARE(644, CommodityManifestResponse<VuroDurirozazOzo>);
RUVO_WIRE_DECLARE(645, Response<CommodityManifestResponse<VuroDurirozazOzo>>);
RUVO_WIRE_DECLARE(1320, KeyValuePair<std::string, std::shared_ptr<VuroDurirozazOzo>>);

} // namespace ruvo
