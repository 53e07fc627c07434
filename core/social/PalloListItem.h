/*
 * Holds one friend of the friends list and maps its members to wire fields 1 to 12. A default
 * object is a human player with id 0 and no presence or cosmetics.
 */
#pragma once

#include "core/common/messages/users/PlayerType.h"
#include "core/economy/EquippedVanityItems.h"
#include "core/social/PresenceDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// One friends-list entry: the friend's user id, names, pictures, level, cosmetics and presence.
struct PalloListItem {
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    std::optional<std::string> PictureUrlSmall;
    std::optional<std::string> PictureUrlMedium;
    std::optional<std::string> PictureUrlLarge;
    // The friend's own last game; no feature reads it.
    DateTime LastPlayed;
    DateTime LastPlayedTogether;
    // The type is written with its namespace because the member has the same name and hides it
    // inside the struct.
    ruvo::PlayerType PlayerType = ruvo::PlayerType::Human;
    std::int32_t Level = 0;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
    std::shared_ptr<PresenceDto> Presence;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using P = PalloListItem;
        // The numbers identify the members on the wire, so a member may be renamed or moved, but
        // its number must stay as it is.
        return Fields(Field(1, &P::Id), Field(2, &P::Name), Field(3, &P::DisplayName), Field(4, &P::PictureUrlSmall),
            Field(5, &P::PictureUrlMedium), Field(6, &P::PictureUrlLarge), Field(7, &P::LastPlayed),
            Field(8, &P::LastPlayedTogether), Field(9, &P::PlayerType), Field(10, &P::Level),
            Field(11, &P::EquippedVanityItems), Field(12, &P::Presence));
    }
};
RUVO_WIRE_DECLARE(323, PalloListItem);

} // namespace ruvo
