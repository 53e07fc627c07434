#pragma once

#include "core/wire/ProtobufSerializer.h"

namespace ruvo {

// The client's serializer: the Protocol Buffers serializer, registered as the default serializer
// and as the reader of realtime event payloads.
class ClientProtobufSerializer final : public ProtobufSerializer, public IServerEventsSerializer {
public:
    using ProtobufSerializer::ProtobufSerializer;
};

} // namespace ruvo
