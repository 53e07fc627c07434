// Feeds arbitrary text to the realtime channel's frame reader as the socket thread meets it: the
// frame, the protocol messages inside it, presence members, the server-event envelope of a channel
// event, and the log form of a frame. Any input must give a value or an error value, never a crash,
// a hang or an exception, and the log form never shows a channel authorization.
#include "core/common/messages/events/ServerEventEnvelope.h"
#include "services/realtime/Channel.h"
#include "services/realtime/PusherEvent.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Broken(const char* promise)
{
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// A subscribe frame's "auth" must come out of the log form masked.
void CheckLogForm(std::string_view text)
{
    const std::string logged = ruvo::PusherFrames::ForLog(text);
    auto frame = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (frame.is_discarded() || !frame.is_object() || !frame.contains("data") || !frame["data"].is_object())
        return;
    const auto& data = frame["data"];
    if (!data.contains("auth") || !data["auth"].is_string() || data["auth"].get<std::string>().size() < 4)
        return;
    auto shown = nlohmann::json::parse(logged, nullptr, false);
    if (shown.is_discarded() || shown["data"]["auth"] != "***")
        Broken("the log form shows the authorization");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace ruvo;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    CheckLogForm(text);

    std::string reason;
    auto event = PusherEvent::Parse(text, &reason);
    if (!event) {
        if (reason.empty())
            Broken("a frame was refused without a reason");
        return 0;
    }
    (void)pusher::ConnectionEstablishedEvent::Read(event->Data);
    (void)pusher::ErrorEvent::Read(event->Data);
    (void)pusher::PresenceMemberRemovedEvent::Read(event->Data);
    if (auto added = pusher::PresenceMemberAddedEvent::Read(event->Data))
        (void)Member::From(added->UserId, added->UserInfo);
    for (const auto& [id, info] : pusher::PresenceSubscriptionSucceededEvent::Read(event->Data).Presence)
        (void)Member::From(id, info);

    std::string envelopeError;
    if (!ServerEventEnvelope::Parse(event->DataText(), &envelopeError) && envelopeError.empty())
        Broken("an envelope was refused without a reason");
    return 0;
}
