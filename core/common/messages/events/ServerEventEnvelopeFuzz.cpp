// Feeds arbitrary text to the server-event envelope parser (the realtime channel's JSON) and the
// body it carries to the event records' reader: any input must give an envelope or an error value,
// never a crash, a hang or an exception.
#include "core/common/messages/events/RawServerEvent.h"
#include "core/common/messages/events/ServerEvent.h"
#include "core/common/messages/events/ServerEventEnvelope.h"
#include "core/wire/ClientProtobufSerializer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ruvo;
    static const ClientProtobufSerializer serializer(std::make_shared<Serializers>());

    const std::string_view json(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto envelope = ServerEventEnvelope::Parse(json, &error);
    if (!envelope) {
        if (error.empty()) {
            std::fprintf(stderr, "refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    (void)serializer.Deserialize<ServerEvent>(envelope->Body);
    (void)serializer.Deserialize<RawServerEvent>(envelope->Body);
    return 0;
}
