#pragma once

#include <string>

namespace ruvo::ui {

// The request to show a short on-screen feedback message, raised on the domain-event bus. Callers set the message
// and either the automatic display time (from the message's length) or IdleTime in seconds.
struct TactileFeedbackEvent {
    float _animationSpeed = 1; // the display time in seconds written through SetIdleTime
    std::string Message; // rich text; may hold inline image tags
    float TintAlpha = 0.678f;
    bool GenerateTimeAutomatically = false;
    float VerticalOffset = 0; // added to the bubble's resting height for this message only

    // Stores the display time in seconds.
    void SetIdleTime(float seconds) { _animationSpeed = seconds; }
    // The playback rate the bubble's animator receives: the reciprocal of the display time (the generated one with
    // GenerateTimeAutomatically); 0 when that time is 0.
    float IdleTime() const;

    // The message's word count over the reading speed (game setting "feedback_read_speed_words_ps", 3.5 words per
    // second by default and in place of 0); 0 without a message or before the settings exist.
    float GeneratedTime() const;
    // Words outside inline tags; runs of whitespace count as one separator, and a leading or trailing one makes an
    // empty word.
    static int WordCountWithoutImagesAndFormatting(const std::string& message);
};

// The message an element explains itself with while it is locked (the overlays' tactile feedback binding): a click
// binding shows it when its element's control is not interactable, instead of running the command.
class ITactileFeedbackMessage {
public:
    virtual ~ITactileFeedbackMessage() = default;
    virtual const std::string& Message() const = 0;
};

} // namespace ruvo::ui
