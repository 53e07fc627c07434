#pragma once

// The payload of the scratchers' information popup (popup type ScratcherInfoPopup), which the store's loot button
// asks for. It carries nothing yet; the popup itself belongs to the scratchers' screens.

#include "ui/framework/popups/PopupEvents.h"

namespace ruvo::ui {

struct ScratchersInfoPopupDto : PopupDtoBase { };

} // namespace ruvo::ui
