#pragma once

#include <cstdint>
#include <vector>

namespace ruvo {

// One dictionary entry as the wire sees it: key in field 1, value in field 2. Registered entry
// types are KeyValuePair instances; maps themselves are std::map / std::unordered_map.
template<class K, class V> struct KeyValuePair {
    K Key {};
    V Value {};

    bool operator==(const KeyValuePair&) const = default;
};

// A byte array member (always written as one length-delimited field, never as a list of bytes).
using Bytes = std::vector<std::uint8_t>;

} // namespace ruvo
