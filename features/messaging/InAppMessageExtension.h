#pragma once

// What the game reads of an SDK in-app message: the popup type its template selects, and its template properties.

#include "platform/engine/Value.h"
#include "services/messaging/InAppMessage.h"
#include "ui/framework/popups/PopupEvents.h"

#include <optional>
#include <string>

namespace ruvo::ui {

struct InAppMessageExtension {
    // "standard_interstitial" and "test_trigger_template": InAppMessageStandard; "confirm_interstitial":
    // InAppMessageConfirm; any other template id, none.
    static std::optional<PopupType> GetPopupType(const InAppMessage& message);
    // Whether the message's template properties hold the key, and its value.
    static bool TryGetTemplateValue(const InAppMessage& message, const std::string& key, engine::Value& value);
};

} // namespace ruvo::ui
