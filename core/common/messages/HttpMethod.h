#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The HTTP method of a call. The names are part of the protocol: the network service sends the
// member's name as the request's verb and the request signature signs that same name (its text form
// is wire::EnumToString).
enum class HttpMethod : std::int32_t {
    Get = 0,
    Head = 1,
    Post = 2,
    Put = 3,
    Delete = 4,
    Patch = 5,
};

constexpr auto RuvoWireEnum(HttpMethod)
{
    using enum HttpMethod;
    return wire::MakeEnumTable<HttpMethod>(wire::EnumMode::Strict,
        {{Get, "Get"}, {Head, "Head"}, {Post, "Post"}, {Put, "Put"}, {Delete, "Delete"}, {Patch, "Patch"}});
}
RUVO_WIRE_DECLARE(89, HttpMethod);

} // namespace ruvo
