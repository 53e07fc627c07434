#pragma once

// What the home screens' guidance asks of the events lobby's container: whether the lobby has its content. Found in
// the service locator; until the events lobby is built nothing is registered. Main thread.

namespace ruvo::ui {

class IEventsLobbyContainer {
public:
    virtual ~IEventsLobbyContainer() = default;
    virtual bool IsLobbyInitialized() const = 0;
};

} // namespace ruvo::ui
