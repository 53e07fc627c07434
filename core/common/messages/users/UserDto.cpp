/*
 * Builds a user's one-line text and defines the wire support of UserDto.
 */
#include "core/common/messages/users/UserDto.h"

namespace ruvo {

std::string UserDto::ToString() const
{
    return "id=" + std::to_string(Id) + ", name=" + GetDisplayName().value_or("");
}

RUVO_WIRE_DEFINE(341, UserDto);

} // namespace ruvo
