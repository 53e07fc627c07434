#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The id of one daily login bonus content.
struct DailyLoginBonusConfigurationContentId {
    std::optional<std::string> DailyLoginBonusContentId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DailyLoginBonusConfigurationContentId::DailyLoginBonusContentId));
    }
};
RUVO_WIRE_DECLARE(492, DailyLoginBonusConfigurationContentId);

} // namespace ruvo
