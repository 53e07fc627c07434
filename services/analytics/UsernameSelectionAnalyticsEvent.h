#pragma once

// The player saw the user-name prompt ("seen_prompt") or chose a name ("select_username"), raised on the
// domain-event bus for the analytics. ErrorCode: the server's refusal, -9999 for a name the client refused by its
// length, 0 on success. IsDefaultUsername: the player kept the name the server proposed.

#include <cstdint>
#include <string>

namespace ruvo::analytics {

struct UsernameSelectionAnalyticsEvent {
    static constexpr const char* ActionSeenPrompt = "seen_prompt";
    static constexpr const char* ActionSelectUsername = "select_username";
    static constexpr std::int32_t LengthRefusedErrorCode = -9999;

    std::string Action;
    std::string Username;
    std::int32_t ErrorCode = 0;
    bool InitialLogin = false;
    bool IsDefaultUsername = false;
};

} // namespace ruvo::analytics
