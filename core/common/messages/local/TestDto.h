#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A minimal record with value equality: the same Size and the same Name (two absent names are the
// same, an absent and a present one are not).
struct TestDto {
    std::optional<std::string> Name;
    std::int32_t Size = 0;

    friend bool operator==(const TestDto&, const TestDto&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TestDto::Name), Field(2, &TestDto::Size));
    }
};
RUVO_WIRE_DECLARE(596, TestDto);

} // namespace ruvo
