#pragma once

// What the store popup's header shows above the listings: what the player was trying to do (the shortage form,
// InsufficientInventoryMessage, is in features/economy/inventory/InventoryEvents.h).

#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

struct StoreMessage {
    virtual ~StoreMessage() = default;
    std::optional<std::string> actionText;
};

// A title of the caller's above its action text.
struct CustomDescriptionAndTitleMessage : StoreMessage {
    std::optional<std::string> title;
};

// What the show requests ask of a store screen's view model: show the storefront of the context, plain or with the
// message (none: no message) at its top. The store screens' view models implement it.
class IStorefrontScreen {
public:
    virtual ~IStorefrontScreen() = default;
    virtual void Show(const std::string& storefront) = 0;
    virtual void Show(const std::string& storefront, std::shared_ptr<StoreMessage> message) = 0;
};

} // namespace ruvo::ui
