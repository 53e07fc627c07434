#pragma once

#include "core/wire/DateTime.h"

#include <string_view>

namespace ruvo::CommonConstants {

// 1970-01-01 00:00:00 UTC, from which epoch milliseconds are measured.
inline const DateTime UnixEpoch {DateTime::UnixEpochTicks, DateTimeKind::Utc};

namespace Api {
// A request whose body is scrambled carries this header with the value "true"; the request
// signature covers it.
inline constexpr std::string_view EncryptedHeaderKey = "X-Orvanta-Encrypted";
} // namespace Api

} // namespace ruvo::CommonConstants
