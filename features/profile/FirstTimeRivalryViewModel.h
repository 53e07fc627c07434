#pragma once

// The first-time rivalry overlay's view model: given the rivalry of a finished game, it asks to be shown once every
// game of the rivalry's track is completed. The end-of-game screens look it up among their children and push it.
// Main thread.

#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>

namespace ruvo {
struct RivalryDto;
} // namespace ruvo

namespace ruvo::ui {

class FirstTimeRivalryViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetData(std::shared_ptr<RivalryDto> rivalry);
    // A rivalry with a track whose every game is completed.
    bool ShouldShowFirstTimeRivalryOverlay() const;

private:
    std::shared_ptr<RivalryDto> _rivalry;
};

} // namespace ruvo::ui
