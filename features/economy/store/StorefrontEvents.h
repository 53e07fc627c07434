#pragma once

// The store screens' requests and messages: which storefront the main store is to show (raised by the storefronts
// manager when it opens the store page), a request that the store run its transition-in steps again, and the store
// popup's header message with a title of the caller's.

#include "features/economy/store/StoreMessage.h"

#include <optional>
#include <string>

namespace ruvo::ui {

struct StorefrontContextChangedEvent {
    std::string Context;
    bool FromDeeplink = false;
};

struct ForceStoreFrontTransitionInEvent { };

struct CustomDescriptionAndTitleMessage : StoreMessage {
    std::optional<std::string> title;
};

} // namespace ruvo::ui
