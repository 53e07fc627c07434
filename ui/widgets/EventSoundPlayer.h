#pragma once

// The event-to-sound player's routine helpers. (The player's table of sound tags per event comes with the audio
// manager.)

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <string>

namespace ruvo::ui {

class EventSoundPlayer {
public:
    // Waits one frame, then raises the binding trigger on the view model (unless it is gone by then).
    static engine::Routine RaiseTriggerNextFrame(engine::Handle<engine::Component> viewModel, std::string trigger)
    {
        co_await engine::WaitForNextFrame {};
        if (auto* target = static_cast<ViewModel*>(viewModel.Get()))
            target->RaiseTrigger(trigger);
    }
};

} // namespace ruvo::ui
