#pragma once

// InAppMessagesService: the services library's source of the in-app message set. Start-up makes it first
// among the services and registers it in the service locator; the game's in-app messaging asks it for
// messages. A message set reaches the caller only when its version differs from the last one handed out in
// this process (so after a restart the first fetch always does). Failed fetches only log. Main thread.

#include <functional>
#include <optional>
#include <string>

namespace ruvo {

class InAppMessagesService {
public:
    using MessagesCallback = std::function<void(const std::string& serializedMessages)>;

    InAppMessagesService() = default;

    // GET "inappmessaging/messages" with the last version handed out (none: no version query).
    void GetAllInAppMessages(MessagesCallback callback);

    static const std::optional<std::string>& CachedVersion() { return _cachedVersion; }
    // Tests start from a fresh process.
    static void RestoreInitialState() { _cachedVersion.reset(); }

private:
    static inline std::optional<std::string> _cachedVersion;
};

} // namespace ruvo
