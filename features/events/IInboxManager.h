#pragma once

// What the home screens use of the reward inbox: the welcome pack, whose arrival starts the rewards guidance. Found
// in the service locator; until the inbox is built nothing is registered. Main thread.

#include <optional>
#include <string>

namespace ruvo::ui {

class IInboxManager {
public:
    virtual ~IInboxManager() = default;
    // The welcome-pack inbox item's id, or none.
    virtual std::optional<std::string> GetWelcomePack() const = 0;
};

} // namespace ruvo::ui
