#pragma once

// The experience server events. Nothing in the client handles them, so the realtime channel drops
// them on arrival; they are part of the model.

#include "core/wire/Record.h"
#include "core/wire/ServerEventData.h"

#include <cstdint>

namespace ruvo {

// A user's experience changed.
struct XpChangedEvent {
    std::int64_t CurrentXP = 0;
    std::int32_t UserId = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &XpChangedEvent::CurrentXP), Field(2, &XpChangedEvent::UserId));
    }
};
RUVO_WIRE_DECLARE(56, XpChangedEvent);
RUVO_SERVER_EVENT(XpChangedEvent);

// A user reached a level (not the awards' own LeveledUpEvent).
struct LevelUpEvent {
    std::int32_t CurrentLevel = 0;
    std::int32_t UserId = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &LevelUpEvent::CurrentLevel), Field(2, &LevelUpEvent::UserId));
    }
};
RUVO_WIRE_DECLARE(54, LevelUpEvent);
RUVO_SERVER_EVENT(LevelUpEvent);

} // namespace ruvo
