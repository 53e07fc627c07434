#include "core/common/messages/users/DeviceUserDto.h"

namespace ruvo {

namespace {
const char* BoolText(bool value)
{
    return value ? "True" : "False";
}
} // namespace

std::string DeviceUserDto::ToString() const
{
    return "[DeviceUser Email=" + Email.value_or("") + ", ShowAds=" + BoolText(ShowAds) + ", IsGuest="
        + BoolText(IsGuest) + ", Id=" + std::to_string(Id) + ", DisplayName=" + DisplayName.value_or("") + "]";
}

RUVO_WIRE_DEFINE(326, DeviceUserDto);

} // namespace ruvo
