#pragma once

// What the gameboard's menu asks of the first-time-experience manager: show the lesson slides of a screen trigger.
// Found in the service locator through GetSeam; until onboarding builds the manager nothing is registered and the
// slides do not show. Main thread.

#include <cstdint>
#include <functional>

namespace ruvo::ui {

// The screens and moments that have lesson slides (the values the server's content uses); so far the first screens
// and the puzzle elements' explanations.
enum class ScreenTrigger : std::int32_t {
    MainMenu = 0,
    EventsHub = 1,
    Achievements = 2,
    DMSHub = 3,
    Store = 4,
    Rewards = 31,
    ScratchersStore = 32,
    PuzzleElementIce = 55,
    PuzzleElementFlyingMultiplier = 56,
    PuzzleElementLoopingCategory = 57,
    PuzzleElementLoopingMultiplier = 58,
    PuzzleElementMultiplierBubble = 59,
};

class IFtueManager {
public:
    virtual ~IFtueManager() = default;
    virtual void CheckFtue(ScreenTrigger trigger, bool shouldBypassLessonComplete, std::function<void()> onDismiss,
        int defaultSlide, bool isSkippable, std::function<void()> onSegueOut, std::function<void()> onFailShow)
        = 0;
};

} // namespace ruvo::ui
