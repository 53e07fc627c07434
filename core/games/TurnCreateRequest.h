#pragma once

#include "core/common/ValidationResult.h"
#include "core/common/messages/Request.h"
#include "core/games/ClientGameState.h"
#include "core/games/Roll.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The body of the call that submits a head-to-head turn: the game, the player's score sheet after the
// turn with the version it was played on, and the flags of the turn.
struct TurnCreateRequest : Request {
    using RollList = std::vector<Roll>;

    std::optional<std::string> GameId;
    // 0 on the client's path.
    std::int32_t UserId = 0;
    bool IsBotMove = false;
    std::shared_ptr<ClientGameState> State;
    // The version of the state the turn was played on, as unsigned decimal text.
    std::optional<std::string> StateVersion;
    std::optional<std::vector<RollList>> Rolls;
    bool Accepted = false;
    bool Declined = false;
    bool Resigned = false;
    bool UsedBonusRoll = false;
    bool AllowNullVersion = false;
    std::optional<std::string> Player1Skin;
    std::optional<std::string> Player2Skin;
    // Set when the turn's dice were put in on the device rather than drawn from the server's queue.
    bool DisableRollValidation = false;
    std::optional<std::string> GameEmoteCommodityKey;

    // The base's result plus, in this order: a missing state when the turn neither resigns nor declines,
    // and a missing game id.
    ValidationResult IsValid() const override;

    // Absent for a null or empty text; std::invalid_argument when the text is not an unsigned 64-bit
    // decimal number.
    std::optional<std::uint64_t> GetStateVersion() const;

    // Rolls keyed by position, as the wire carries them; no map for null or empty Rolls.
    std::optional<std::map<std::int32_t, RollList>> RollsContainer() const;
    // Rebuilds Rolls, the list of key k at place k; a null or empty map gives null Rolls. A key outside
    // 0..n-1 is refused with std::out_of_range, which fails a read.
    void SetRollsContainer(std::optional<std::map<std::int32_t, RollList>> container);

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = TurnCreateRequest;
        return Fields(Field(1, &R::GameId), Field(2, &R::UserId), Field(3, &R::IsBotMove), Field(4, &R::State),
            Field(5, &R::StateVersion), Property(6, &R::RollsContainer, &R::SetRollsContainer), Field(7, &R::Accepted),
            Field(8, &R::Declined), Field(9, &R::Resigned), Field(10, &R::UsedBonusRoll),
            Field(11, &R::AllowNullVersion), Field(12, &R::Player1Skin), Field(13, &R::Player2Skin),
            Field(14, &R::DisableRollValidation), Field(15, &R::GameEmoteCommodityKey));
    }
};
RUVO_WIRE_DECLARE(743, TurnCreateRequest);

} // namespace ruvo
