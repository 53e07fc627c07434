#pragma once

// AuthenticationSwapper: moves the player to the account that customer service gave a recovery link for.
//
// Only the app's own links are handled: scheme "veo" or "zolt" (any case), host exactly "account", path
// "/recover" (any case), and a non-empty secret in the first query parameter named "s". Anything else is
// ignored. The secret is a credential: neither it nor the link is ever logged.
//
// The swap asks the server for the link's account first and shows that account in the confirmation; the
// player's acceptance then clears all local data and switches to it, in that order and in one step, so a
// failed recovery (an expired or invalid link, no connection) leaves the held account and everything
// stored as they were, and the stored data is never cleared while the old account stays in memory.
//
// The game's alert layer shows the questions (IAccountPrompts, from the service locator); without
// one nothing is swapped. A long-lived component. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Seams.h"
#include "services/account/AccountPrompts.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

class AuthenticationSwapper final : public engine::Component {
public:
    // The secret of a recovery link of this app, or none.
    static std::optional<std::string> RecoverySecret(std::string_view link);

    // A deep link arrived; answers whether it was a recovery link (then the swap has begun).
    bool HandleDeepLink(std::string_view link);

    // Empties every preference, every file of the data folder and the disk cache. Empty (production): the local
    // data only; replaceable, for the folders of downloaded content, which live elsewhere.
    static inline engine::Hook<void(engine::Component& host)> ClearAllData {
        "AuthenticationSwapper::ClearAllData", engine::OptionalHook {}};
    static void ClearAllLocalData(engine::Component& host);

private:
    void Swap(const std::string& secret);
};

} // namespace ruvo
