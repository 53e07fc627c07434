#pragma once

// InAppMessagesService: the services library's source of the in-app message set. Start-up makes it first
// among the services and registers it in the service locator; it has nothing to do until the game's in-app
// messaging asks it for messages. Main thread.

namespace ruvo {

class InAppMessagesService {
public:
    InAppMessagesService() = default;
};

} // namespace ruvo
