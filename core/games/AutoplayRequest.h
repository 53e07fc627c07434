#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

// A debug request: developer builds only.
#if RUVO_DEVELOPER

namespace ruvo {

// Asks the server to finish a head-to-head game by itself within optional score bounds.
struct AutoplayRequest : Request {
    std::optional<std::string> GameId;
    std::optional<std::int32_t> MinScore;
    std::optional<std::int32_t> MaxScore;
    std::optional<std::int32_t> OpponentMinScore;
    std::optional<std::int32_t> OpponentMaxScore;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = AutoplayRequest;
        return Fields(Field(1, &R::GameId), Field(2, &R::MinScore), Field(3, &R::MaxScore),
            Field(4, &R::OpponentMinScore), Field(5, &R::OpponentMaxScore));
    }
};
RUVO_WIRE_DECLARE(704, AutoplayRequest);

} // namespace ruvo

#endif // RUVO_DEVELOPER
