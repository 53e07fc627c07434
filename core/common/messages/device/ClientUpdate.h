#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// An announcement of a newer client: the update screen shows title and message, tells by
// IsRequired whether the update is mandatory, and opens UpdateUrl. It opens only when UpdateUrl and
// UpdateMessage are both present.
struct ClientUpdate {
    bool IsRequired = false;
    std::optional<std::string> UpdateMessage;
    std::optional<std::string> UpdateTitle;
    std::optional<std::string> UpdateUrl;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ClientUpdate::IsRequired), Field(2, &ClientUpdate::UpdateMessage),
            Field(3, &ClientUpdate::UpdateTitle), Field(4, &ClientUpdate::UpdateUrl));
    }
};
RUVO_WIRE_DECLARE(100, ClientUpdate);

} // namespace ruvo
