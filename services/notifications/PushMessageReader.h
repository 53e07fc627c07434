#pragma once

// Reading what a push carries. The platform SDK hands a payload as a JSON object; its "Message" is the
// game's message as JSON text, read into a PushMessage by property name (names match whatever their
// case, unknown names are ignored, missing ones keep their defaults; texts also take numbers and truth
// values, numbers also take texts of digits, the type its number or its name). A payload whose "Message"
// is not a game message may carry a link instead ("deeplink", else "APP_EXTRA:deeplink").
//
// Everything here is bounded before it is parsed: a message of more than MaxPushMessageBytes, JSON nested
// deeper than MaxPushMessageNestingDepth and more than MaxPushMessageParams parameters are refused. Pure functions; any
// thread.

#include "services/notifications/PushMessage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

struct PushMessageReadResult {
    enum class Status {
        Read, // Message holds the message
        Nothing, // the text is the JSON null
        Failed, // not a game message (Problem says why, without the text)
    };
    Status Result = Status::Failed;
    PushMessage Message;
    std::string Problem;
};

constexpr std::size_t MaxPushMessageBytes = 16 * 1024;
constexpr int MaxPushMessageNestingDepth = 8;
constexpr std::size_t MaxPushMessageParams = 64;

PushMessageReadResult ReadPushMessage(std::string_view json);

// What a payload amounts to: a push event, a link, or nothing (Problem says why).
struct PushPayloadReading {
    std::optional<PushMessageReceivedEvent> Event;
    std::string DeepLink;
    std::string Problem;
};

// Reads the payload's "Message" (its text, or the JSON text of any other value), completes the
// parameters that some message types carry in GameId (TournamentId, NewsFeedID, roomId), and with a
// message that does not read falls back to the payload's link.
PushPayloadReading ReadPushPayload(const nlohmann::json& payload, bool isFromAppOpen);

} // namespace ruvo
