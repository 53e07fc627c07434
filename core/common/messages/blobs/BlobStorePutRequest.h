#pragma once

#include "core/common/messages/blobs/BlobStoreRequest.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// Stores a value under a key with an optional version. A message of its own that repeats the base
// fields: the base's writer refuses it.
class BlobStorePutRequest : public BlobStoreRequest {
public:
    std::optional<std::string> Value;
    std::optional<std::int32_t> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(BlobStoreRequest::WireFields(), Field(101, &BlobStorePutRequest::Value),
            Field(102, &BlobStorePutRequest::Version));
    }
};
RUVO_WIRE_DECLARE(16, BlobStorePutRequest);

} // namespace ruvo
