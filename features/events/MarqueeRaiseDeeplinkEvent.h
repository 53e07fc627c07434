#pragma once

// The player tapped a marquee banner that leads to a link; raised by the live-event marquees for the analytics
// ("marquee_deeplink").

#include <string>

namespace ruvo::ui {

struct MarqueeRaiseDeeplinkEvent {
    std::string MarqueeUrl;
};

} // namespace ruvo::ui
