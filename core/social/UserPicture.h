#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The URLs of one user's picture in five sizes; an absent or empty URL means that size is missing.
struct UserPicture {
    std::optional<std::string> Small;
    std::optional<std::string> Medium;
    std::optional<std::string> Large;
    std::optional<std::string> XLarge;
    std::optional<std::string> XXLarge;

    friend bool operator==(const UserPicture&, const UserPicture&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &UserPicture::Small), Field(2, &UserPicture::Medium), Field(3, &UserPicture::Large),
            Field(4, &UserPicture::XLarge), Field(5, &UserPicture::XXLarge));
    }
};
RUVO_WIRE_DECLARE(346, UserPicture);
RUVO_WIRE_DECLARE(347, Response<UserPicture>);

} // namespace ruvo
