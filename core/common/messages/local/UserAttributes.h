#pragma once

#include "core/wire/Record.h"

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ruvo {

// Named attribute values, split by value type into three maps.
struct UserAttributes {
    using AnyMap = std::map<std::string, std::any>;

    // All three maps absent.
    UserAttributes() = default;
    // Splits the attributes by the exact type of each value: std::int32_t, std::string and float
    // go to their maps; an empty value and every other type are dropped. Absent attributes leave
    // the three maps absent.
    explicit UserAttributes(const std::optional<AnyMap>& attributes);

    std::optional<std::map<std::string, std::int32_t>> IntAttributes;
    std::optional<std::map<std::string, float>> FloatAttributes;
    std::optional<std::map<std::string, std::optional<std::string>>> StringAttributes;

    // All three maps merged, made anew on every call: int32 values, then strings, then floats, so a
    // key in more than one map ends with the value of the last of them. An absent string value is set
    // as a null value (an empty std::any).
    AnyMap Attributes() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &UserAttributes::IntAttributes), Field(2, &UserAttributes::FloatAttributes),
            Field(3, &UserAttributes::StringAttributes));
    }
};
RUVO_WIRE_DECLARE(597, UserAttributes);
RUVO_WIRE_DECLARE(1315, KeyValuePair<std::string, float>);

} // namespace ruvo
