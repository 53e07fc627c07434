#pragma once

// What the reward reveal uses of the dice world: the record of a completed stage and the screen that celebrates it
// before the stage's rewards are revealed. The dice world registers the screen in the service locator under
// IDWStageCompletedScreen once it is built; until then a stage reveal warns and goes straight to its rewards. Main
// thread.

#include "features/world/IZaveVirerManager.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ruvo::ui {

struct DWStageCompletedData {
    std::shared_ptr<DwPlayerEventDto> DWPlayerEvent;
    std::int32_t StageCompleted = 0;
    std::int32_t StartLevel = 0;
    std::int32_t FinalLevel = 0;
};

class IDWStageCompletedScreen {
public:
    virtual ~IDWStageCompletedScreen() = default;
    // Shows the stage-completed screen with the data (pushed isolated, without back); onClosed runs once it has
    // closed and been popped.
    virtual void ShowStageCompleted(const DWStageCompletedData& data, std::function<void()> onClosed) = 0;
};

} // namespace ruvo::ui
