/*
 * Holds a rivalry and derives from it whether the first-time overlay should show.
 */
#include "features/profile/FirstTimeRivalryViewModel.h"

#include "core/social/RivalryDto.h"

namespace ruvo::ui {

void FirstTimeRivalryViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(FirstTimeRivalryViewModel)))
        return;
    registry.Define<FirstTimeRivalryViewModel, ViewModel>("FirstTimeRivalryViewModel")
        .Creatable()
        .Property("ShouldShowFirstTimeRivalryOverlay", &FirstTimeRivalryViewModel::ShouldShowFirstTimeRivalryOverlay);
}

void FirstTimeRivalryViewModel::SetData(std::shared_ptr<RivalryDto> rivalry)
{
    _rivalry = std::move(rivalry);
    // The flag is computed on reading, so this notification is what makes bound views ask again.
    RaiseAllPropertiesChanged();
}

bool FirstTimeRivalryViewModel::ShouldShowFirstTimeRivalryOverlay() const
{
    // No rivalry, no track or an empty track gives false; without the empty check, 0 completed of
    // 0 would pass.
    return _rivalry && _rivalry->Track && !_rivalry->Track->empty()
        && CompletedGamesInTrack(*_rivalry) >= static_cast<std::int32_t>(_rivalry->Track->size());
}

} // namespace ruvo::ui
