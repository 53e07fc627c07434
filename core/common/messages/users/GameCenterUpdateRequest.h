#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// Attaches a Game Center account to the logged-in user (POST "me/gamecenter").
class GameCenterUpdateRequest : public Request {
public:
    GameCenterUpdateRequest() = default;

    std::optional<std::string> PlayerId;
    std::optional<std::string> PlayerName;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GameCenterUpdateRequest::PlayerId), Field(2, &GameCenterUpdateRequest::PlayerName));
    }
};
RUVO_WIRE_DECLARE(331, GameCenterUpdateRequest);

} // namespace ruvo
