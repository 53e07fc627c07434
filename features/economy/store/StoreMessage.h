#pragma once

// What the store popup's header shows above the listings: what the player was trying to do.

#include <optional>
#include <string>

namespace ruvo::ui {

struct StoreMessage {
    virtual ~StoreMessage() = default;
    std::optional<std::string> actionText;
};

} // namespace ruvo::ui
