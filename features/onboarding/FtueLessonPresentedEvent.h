#pragma once

// The first-time-experience manager or its menu presented a lesson; the analytics sends it as "dynamic_fte_flow".
// FtueLessonModel holds what is read of a lesson of the content (its id and the screen that triggers it) until the
// lesson records reach the client.

#include "features/onboarding/IFtueManager.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo::ui {

struct FtueLessonModel {
    std::string Id;
    ruvo::ui::ScreenTrigger ScreenTrigger = ruvo::ui::ScreenTrigger::MainMenu;
};

// The declared name of a trigger ("MainMenu", "PuzzleElementIce"), or its number as text.
std::string ToString(ScreenTrigger trigger);

struct FtueLessonPresentedEvent {
    std::shared_ptr<FtueLessonModel> Lesson;
    std::int32_t CurrentStep = 0;
    bool WasSkipped = false;
};

} // namespace ruvo::ui
