#pragma once

// The identity of a user as the services library exchanges it. Equality looks at Id alone.
// Polymorphic: the device user and the login reply derive from it, and each writer accepts its
// exact type only (a derived record in a UserDto field fails the write).

#include "core/common/messages/users/PlayerType.h"
#include "core/social/UserPicture.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

class UserDto {
public:
    UserDto() = default;
    UserDto(const UserDto&) = default;
    UserDto& operator=(const UserDto&) = default;
    virtual ~UserDto() = default;

    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    std::shared_ptr<ruvo::UserPicture> UserPicture;
    ruvo::PlayerType PlayerType = ruvo::PlayerType::Human;
    std::optional<DateTime> Created;

    // DisplayName when present (an empty one counts as present), otherwise Name.
    std::optional<std::string> GetDisplayName() const { return DisplayName ? DisplayName : Name; }

    // "id={Id}, name={GetDisplayName()}".
    virtual std::string ToString() const;

    // By Id; a null `other` is unequal.
    bool Equals(const UserDto* other) const { return other != nullptr && (other == this || other->Id == Id); }
    // Null-safe: two absent records are equal, an absent and a present one are not.
    static bool Equals(const UserDto* left, const UserDto* right)
    {
        return left == nullptr ? right == nullptr : left->Equals(right);
    }
    std::int32_t GetHashCode() const { return Id; }
    friend bool operator==(const UserDto& left, const UserDto& right) { return left.Id == right.Id; }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &UserDto::Id), Field(2, &UserDto::Name), Field(3, &UserDto::DisplayName),
            Field(4, &UserDto::UserPicture), Field(5, &UserDto::PlayerType), Field(6, &UserDto::Created));
    }
};
RUVO_WIRE_DECLARE(341, UserDto);

} // namespace ruvo

template<> struct std::hash<ruvo::UserDto> {
    std::size_t operator()(const ruvo::UserDto& user) const noexcept { return std::hash<std::int32_t>()(user.Id); }
};
