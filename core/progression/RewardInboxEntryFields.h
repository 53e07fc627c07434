#pragma once

#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The fields both forms of a reward-inbox entry share, with the same numbers; the forms differ in
// the kind (field 4) and the rewards (field 5). Created is always written, Expiration when set.
template<class Kind, class Reward> struct RewardInboxEntryFields {
    std::optional<std::string> RewardId;
    std::optional<std::string> Title;
    // A JSON object of string values; the inbox reads "gameId" for the end-of-game and wagering
    // kinds, "tournamentId" for the tournament kinds and "roomId" for sit-and-go.
    std::optional<std::string> Metadata;
    Kind ItemType {};
    std::optional<std::vector<std::shared_ptr<Reward>>> Rewards;
    DateTime Created;
    std::optional<DateTime> Expiration;
    std::optional<std::string> ReferenceType;
    std::optional<std::string> ReferenceId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using E = RewardInboxEntryFields;
        return Fields(Field(1, &E::RewardId), Field(2, &E::Title), Field(3, &E::Metadata), Field(4, &E::ItemType),
            Field(5, &E::Rewards), Field(6, &E::Created), Field(7, &E::Expiration), Field(8, &E::ReferenceType),
            Field(9, &E::ReferenceId));
    }
};

} // namespace ruvo
