#pragma once

// MockResponse: a canned reply that NetworkService::MockResponseInjector may hand the execution
// routine after a real exchange, for test tools. It replaces the status and the body only when its
// StatusCode is not 0 and its Data is present and not empty; the content type and the classified error
// stay those of the real exchange.

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvo {

struct MockResponse {
    std::optional<std::vector<std::uint8_t>> Data;
    int StatusCode = 0;

    bool Replaces() const { return StatusCode != 0 && Data && !Data->empty(); }
};

} // namespace ruvo
