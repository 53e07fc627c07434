#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The texts and icon of an objective type. The texts may hold the keywords "[Category]",
// "[CategoryPlural]" and "[Target]", which the screens replace before showing them.
struct GameObjectiveTypeDto {
    std::optional<std::string> GameObjectiveTypeId;
    std::optional<std::string> Title;
    std::optional<std::string> HeadToHeadDescription;
    std::optional<std::string> PopupDescription;
    std::optional<std::string> HeaderDescription;
    // Key of the downloadable bundle that holds the icon; unset or empty means no icon.
    std::optional<std::string> IconDlcKey;
    std::optional<std::string> EogDescription;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameObjectiveTypeDto;
        return Fields(Field(1, &R::GameObjectiveTypeId), Field(2, &R::Title), Field(3, &R::HeadToHeadDescription),
            Field(4, &R::PopupDescription), Field(5, &R::HeaderDescription), Field(6, &R::IconDlcKey),
            Field(7, &R::EogDescription));
    }
};
RUVO_WIRE_DECLARE(703, GameObjectiveTypeDto);

} // namespace ruvo
