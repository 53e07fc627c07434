// Feeds arbitrary heartbeat reply bodies to the heartbeat's success test. Whatever the server sends,
// the test answers without crashing or throwing, the same way twice, and says "success" only for the
// marker texts or for a JSON object whose "Error" is null and whose "IsSuccess" is true.
#include "services/network/NetworkConnectivity.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ruvo;
    const std::span<const std::uint8_t> body(data, size);
    const bool success = NetworkConnectivity::IsHeartbeatSuccess(body);
    if (NetworkConnectivity::IsHeartbeatSuccess(body) != success)
        std::abort();
    if (!success)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.find("\"Error\":null") != std::string_view::npos
        && text.find("\"IsSuccess\":true") != std::string_view::npos)
        return 0;
    // Accepted as JSON: it must be the success envelope.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        std::abort();
    const auto error = json.find("Error");
    const auto isSuccess = json.find("IsSuccess");
    if (error == json.end() || !error->is_null() || isSuccess == json.end() || !isSuccess->is_boolean()
        || !isSuccess->get<bool>())
        std::abort();
    return 0;
}
