/*
 * Holds a player's experience state in one set of fields with two ways in: the IPlayerXpState
 * accessors for code that knows only the interface, and WireFields for reading and writing
 * messages. A value set through either is seen by the other.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/IPlayerXpState.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The experience state of one player.
struct PlayerXpDto : IPlayerXpState {
    PlayerXpDto() = default;
    PlayerXpDto(const PlayerXpDto&) = default;
    PlayerXpDto& operator=(const PlayerXpDto&) = default;
    // Declaring the destructor and the copies suppresses the implicit moves, so moving this struct
    // copies it.
    ~PlayerXpDto() override = default;

    std::int32_t Level = 0;
    std::int64_t Xp = 0;
    std::optional<std::string> Variant;

    // The accessors pass values straight through, with no range check and no link between Level
    // and Xp.
    std::int32_t GetLevel() const override { return Level; }
    void SetLevel(std::int32_t level) override { Level = level; }
    std::int64_t GetXp() const override { return Xp; }
    void SetXp(std::int64_t xp) override { Xp = xp; }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PlayerXpDto::Level), Field(2, &PlayerXpDto::Xp), Field(3, &PlayerXpDto::Variant));
    }
};
RUVO_WIRE_DECLARE(452, PlayerXpDto);
RUVO_WIRE_DECLARE(453, Response<PlayerXpDto>);

// The experience state as inventory extra data; nothing decodes it.
struct PlayerXpInventoryExtraData {
    // Null until a state is assigned.
    std::shared_ptr<PlayerXpDto> Status;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &PlayerXpInventoryExtraData::Status)); }
};
RUVO_WIRE_DECLARE(454, PlayerXpInventoryExtraData);

} // namespace ruvo
