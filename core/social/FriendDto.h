/*
 * Describes one friend as a flat wire record of twelve numbered fields, with the vanity items and
 * presence as nested records that may be null.
 */
#pragma once

#include "core/economy/EquippedVanityItems.h"
#include "core/social/PresenceDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// A Facebook friend of the device user, with the friend's game account when there is one.
struct FriendDto {
    std::int64_t FacebookUid = 0;
    std::optional<std::string> FacebookName;
    // Absent when the friend has no game account, so check it before use.
    std::optional<std::int32_t> UserId;
    std::optional<std::string> Name;
    DateTime AddedDate;
    DateTime LastActiveDate;
    bool HasDevice = false;
    std::optional<std::string> PictureUrlLarge;
    std::optional<std::int32_t> Level;
    // The type is qualified because the member has the same name and would otherwise hide it
    // inside the struct.
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
    std::optional<std::string> DisplayName;
    std::shared_ptr<PresenceDto> Presence;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using F = FriendDto;
        // The numbers identify the fields in the bytes, so members may be reordered but not
        // renumbered.
        return Fields(Field(1, &F::FacebookUid), Field(2, &F::FacebookName), Field(3, &F::UserId), Field(4, &F::Name),
            Field(5, &F::AddedDate), Field(6, &F::LastActiveDate), Field(7, &F::HasDevice),
            Field(8, &F::PictureUrlLarge), Field(9, &F::Level), Field(10, &F::EquippedVanityItems),
            Field(11, &F::DisplayName), Field(12, &F::Presence));
    }
};
RUVO_WIRE_DECLARE(327, FriendDto);

} // namespace ruvo
