/*
 * Turns a screen trigger into text: a switch returns the enumerator's name, and a value without
 * one falls through to its number.
 */
#include "features/onboarding/FtueLessonPresentedEvent.h"

namespace ruvo::ui {

std::string ToString(ScreenTrigger trigger)
{
    // Without a default label, compilers that check enum switches can warn when a new enumerator
    // has no case here.
    switch (trigger) {
    case ScreenTrigger::MainMenu:
        return "MainMenu";
    case ScreenTrigger::EventsHub:
        return "EventsHub";
    case ScreenTrigger::Achievements:
        return "Achievements";
    case ScreenTrigger::DMSHub:
        return "DMSHub";
    case ScreenTrigger::Store:
        return "Store";
    case ScreenTrigger::ScratchersStore:
        return "ScratchersStore";
    case ScreenTrigger::Rewards:
        return "Rewards";
    case ScreenTrigger::PuzzleElementIce:
        return "PuzzleElementIce";
    case ScreenTrigger::PuzzleElementFlyingMultiplier:
        return "PuzzleElementFlyingMultiplier";
    case ScreenTrigger::PuzzleElementLoopingCategory:
        return "PuzzleElementLoopingCategory";
    case ScreenTrigger::PuzzleElementLoopingMultiplier:
        return "PuzzleElementLoopingMultiplier";
    case ScreenTrigger::PuzzleElementMultiplierBubble:
        return "PuzzleElementMultiplierBubble";
    }
    // Reached by values without a name, which the enum can hold because its underlying type is
    // fixed: 5 gives "5", while 55 has already returned "PuzzleElementIce".
    return std::to_string(static_cast<std::int32_t>(trigger));
}

} // namespace ruvo::ui
