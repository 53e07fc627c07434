/*
 * Carries a blob store entry back to the client, bare or inside a Response.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A stored value as the server returns it.
struct BlobStoreResponse {
    std::optional<std::string> Key;
    std::optional<std::string> Value;
    // Absent is distinct from 0, so test for presence before using the number.
    std::optional<std::int32_t> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &BlobStoreResponse::Key), Field(2, &BlobStoreResponse::Value),
            Field(3, &BlobStoreResponse::Version));
    }
};
RUVO_WIRE_DECLARE(18, BlobStoreResponse);
RUVO_WIRE_DECLARE(19, Response<BlobStoreResponse>);

} // namespace ruvo
