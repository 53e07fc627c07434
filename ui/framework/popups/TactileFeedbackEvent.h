#pragma once

#include <string>

namespace ruvo::ui {

// The request to show a short on-screen feedback message, raised on the domain-event bus.
struct TactileFeedbackEvent {
    std::string Message;
    float TintAlpha = 0.678f;
    bool GenerateTimeAutomatically = false;
    float VerticalOffset = 0;
    float IdleTime = 1; // seconds on screen
};

} // namespace ruvo::ui
