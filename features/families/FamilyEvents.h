#pragma once

// The families manager's announcements that the analytics hears; raised once families are built.

#include <optional>
#include <string>

namespace ruvo::ui {

// The player's own family record changed. ClubId: the Id of the record's club; none when the player has no family or
// the record no club (the family records carry no club yet, so the families manager fills it from its own state).
struct MyFamilyUpdatedEvent {
    std::optional<std::string> ClubId;
};

} // namespace ruvo::ui
