/*
 * Switches the end-of-game buttons on and off and passes their taps on as domain events. Every
 * visibility change goes through SetControlActive, which finds the object by its type. The tap
 * handlers change nothing here, so what follows a tap is up to the listeners.
 */
#include "game/manager/EndGameControlsManager.h"

#include "game/manager/GameOverEvents.h"
#include "services/core/DomainEvents.h"

namespace ruvo {

void EndGameControlsManager::HideAll()
{
    // A new control type must be added to this list as well as to the lookup below, or HideAll
    // leaves it visible.
    for (auto type : {EndGameControlType::Skip, EndGameControlType::Continue, EndGameControlType::Rematch,
             EndGameControlType::RewardShelf, EndGameControlType::Close}) {
        Hide(type);
    }
}

void EndGameControlsManager::SetControlActive(EndGameControlType type, bool active)
{
    if (auto* control = GetControlByType(type)) {
        control->SetActive(active);
    }
}

engine::GameObject* EndGameControlsManager::GetControlByType(EndGameControlType type) const
{
    switch (type) {
    case EndGameControlType::Skip:
        return _skipButton.Get();
    case EndGameControlType::Continue:
        return _continueButton.Get();
    case EndGameControlType::Rematch:
        return _rematchButton.Get();
    case EndGameControlType::RewardShelf:
        return _rewardShelf.Get();
    case EndGameControlType::Close:
        return _closeButton.Get();
    }
    // Reached only by a value cast from outside the enum.
    return nullptr;
}

void EndGameControlsManager::OnClickSkip()
{
    DomainEvents::Raise(SkipEndOfGameEvent {});
}

void EndGameControlsManager::OnClickClose()
{
    DomainEvents::Raise(CloseEndOfGameEvent {});
}

void EndGameControlsManager::OnClickContinue()
{
    DomainEvents::Raise(ContinueEndOfGameEvent {});
}

void EndGameControlsManager::OnClickClaim()
{
    DomainEvents::Raise(OpenEndOfGameEvent {});
}

void EndGameControlsManager::OnClickRematch()
{
    DomainEvents::Raise(RematchEndOfGameEvent {});
}

} // namespace ruvo
