// Feeds arbitrary bytes to the push readers: as the payload's "Message" text and as a whole payload.
// Whatever arrives, reading never throws, answers the same twice, never yields both an event and a link,
// and a message that reads keeps its parameters within the bound.
#include "services/notifications/PushMessageReader.h"

#include "platform/engine/JsonLimits.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(const ruvo::PushPayloadReading& reading)
{
    if (reading.Event && !reading.DeepLink.empty())
        std::abort();
    if (reading.Event) {
        const auto& message = reading.Event->Message;
        if (message.Params && message.Params->size() > ruvo::MaxPushMessageParams + 1)
            std::abort();
        (void)reading.Event->ToString();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto read = ruvo::ReadPushMessage(text);
    if (ruvo::ReadPushMessage(text).Result != read.Result)
        std::abort();
    if (read.Result == ruvo::PushMessageReadResult::Status::Read) {
        if (read.Message.Params && read.Message.Params->size() > ruvo::MaxPushMessageParams)
            std::abort();
        (void)read.Message.Uuid();
        (void)read.Message.ToString();
    }

    Check(ruvo::ReadPushPayload(nlohmann::json {{"Message", text}, {"deeplink", text}}, true));
    if (ruvo::engine::JsonNestingWithin(text, ruvo::MaxPushMessageNestingDepth)) {
        const auto payload = nlohmann::json::parse(text, nullptr, false);
        if (!payload.is_discarded())
            Check(ruvo::ReadPushPayload(payload, false));
    }
    return 0;
}
