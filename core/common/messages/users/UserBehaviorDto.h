/*
 * Holds one behaviour tag as plain values, compares it member by member and maps its members to
 * wire fields 1 to 7.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One behaviour tag (trait) of a profile: its key, shown name and description, and picture URLs.
struct UserBehaviorDto {
    std::optional<std::string> Behavior;
    std::optional<std::string> DisplayName;
    std::optional<std::string> Description;
    std::optional<std::string> NewGameImage;
    std::optional<std::string> MainMenuImage;
    std::int32_t Weight = 0;
    std::optional<std::string> TrackingMetric;

    // Compares all seven members, so two tags with the same Behavior but different Weight are
    // unequal, and an absent text differs from an empty one.
    friend bool operator==(const UserBehaviorDto&, const UserBehaviorDto&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using B = UserBehaviorDto;
        return Fields(Field(1, &B::Behavior), Field(2, &B::DisplayName), Field(3, &B::Description),
            Field(4, &B::NewGameImage), Field(5, &B::MainMenuImage), Field(6, &B::Weight),
            Field(7, &B::TrackingMetric));
    }
};
RUVO_WIRE_DECLARE(304, UserBehaviorDto);

} // namespace ruvo
