#pragma once

// The bodies and replies of a family's chat, help requests and gifts. Replies are carried empty
// until the club messages complete them.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A message for a family's chat.
struct ClubChatAddMessageRequest : Request {
    std::optional<std::string> Message;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &ClubChatAddMessageRequest::Message)); }
};
RUVO_WIRE_DECLARE(1254, ClubChatAddMessageRequest);

// Asks the family for help of one option.
struct RidaRurarEzovezIzizUvodoroVoduruv : Request {
    std::optional<std::string> OptionId;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &RidaRurarEzovezIzizUvodoroVoduruv::OptionId));
    }
};
RUVO_WIRE_DECLARE(1240, RidaRurarEzovezIzizUvodoroVoduruv);

// A page of a family's chat (completed later).
struct ClubChatListResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1256, ClubChatListResponse);
RUVO_WIRE_DECLARE(1257, Response<ClubChatListResponse>);

// One stored family chat message (completed later).
struct ClubChatDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(542, ClubChatDto);
RUVO_WIRE_DECLARE(543, Response<ClubChatDto>);

// A family's broadcast feed (completed later).
struct ClubNewsfeedResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1252, ClubNewsfeedResponse);
RUVO_WIRE_DECLARE(1253, Response<ClubNewsfeedResponse>);

// The help options a member may ask for (completed later).
struct ZiduVovodOvurUdazeruRiridive {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1243, ZiduVovodOvurUdazeruRiridive);
RUVO_WIRE_DECLARE(1244, Response<ZiduVovodOvurUdazeruRiridive>);

// One member's help request (completed later).
struct DuviZuzuvOvovAzevaruVov {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1247, DuviZuzuvOvovAzevaruVov);
RUVO_WIRE_DECLARE(1248, Response<DuviZuzuvOvovAzevaruVov>);
RUVO_WIRE_DECLARE(1249, Response<std::vector<std::shared_ptr<DuviZuzuvOvovAzevaruVov>>>);

// The help received, claimed (completed later).
struct ZuzuVovorOzodIzeviduVadarUzizavor {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1245, ZuzuVovorOzodIzeviduVadarUzizavor);
RUVO_WIRE_DECLARE(1246, Response<ZuzuVovorOzodIzeviduVadarUzizavor>);

// The family gift pools (completed later).
struct ClubGiftPoolManifestResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(79, ClubGiftPoolManifestResponse);
RUVO_WIRE_DECLARE(80, Response<ClubGiftPoolManifestResponse>);

// The player's family gift activations (completed later).
struct ClubGiftPoolActivationsResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(74, ClubGiftPoolActivationsResponse);
RUVO_WIRE_DECLARE(75, Response<ClubGiftPoolActivationsResponse>);

} // namespace ruvo
