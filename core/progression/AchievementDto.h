#pragma once

#include "core/progression/Achievement.h"
#include "core/wire/Record.h"

#include <memory>
#include <vector>

namespace ruvo {

// An achievement definition in its plain transfer form: the definition's fields 1 to 18, then
// whether it is to be shown (no part of the client reads it). Not an Achievement.
struct AchievementDto : AchievementDefinition {
    bool IsShowable = false;

    static constexpr auto WireFields()
    {
        return wire::Fields(AchievementDefinition::WireFields(), wire::Field(19, &AchievementDto::IsShowable));
    }
};
RUVO_WIRE_DECLARE(31, AchievementDto);
// A list of them as a message of its own: the elements in field 1.
RUVO_WIRE_DECLARE(32, std::vector<std::shared_ptr<AchievementDto>>);

} // namespace ruvo
