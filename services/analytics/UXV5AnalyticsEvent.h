#pragma once

#include <string>

namespace ruvo {

// A tap or view on a screen module, raised on the domain-event bus for the analytics; the fields
// known so far.
struct UXV5AnalyticsEvent {
    std::string ScreenType;
    std::string ModuleName;
    std::string CardType;
    std::string CardSubType;
    std::string ActionButton;
    std::string ActionType;
};

} // namespace ruvo
