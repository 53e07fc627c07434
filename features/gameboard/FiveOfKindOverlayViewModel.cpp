/*
 * Puts an overlay's two buttons and the end of a game onto one exit. Start listens for the
 * scripted and the real game over, and both handlers call Dismiss, the method behind the closing
 * button, which starts the transition out. Unregister drops the handlers and is reached from
 * OnDestroy and from the destructor.
 */
#include "features/gameboard/FiveOfKindOverlayViewModel.h"

#include "features/tutorial/TutorialEvents.h"
#include "game/manager/GameOverEvents.h"
#include "services/core/DomainEvents.h"
#include "services/sdk/HelpshiftManager.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

void FiveOfKindOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = FiveOfKindOverlayViewModel;
    registry.Define<VM, ViewModel>("FiveOfKindOverlayViewModel")
        .Creatable()
        .Property("KeepPlayingText", &VM::KeepPlayingText)
        .Method("Dismiss", &VM::Dismiss)
        .Method("InfoButton", &VM::InfoButton);
}

std::string FiveOfKindOverlayViewModel::KeepPlayingText() const
{
    return LocalizationManager::GetString(
        "KeepPlaying", "Keep Playing!", "Button that closes the five-of-a-kind overlay")
        .value_or("Keep Playing!");
}

void FiveOfKindOverlayViewModel::Dismiss()
{
    TransitionOut(false);
}

void FiveOfKindOverlayViewModel::InfoButton()
{
    HelpshiftManager::ShowSingleFAQ(SupportArticleId);
}

void FiveOfKindOverlayViewModel::Start()
{
    ViewModel::Start();
    // Both handlers are registered together, so _gameOver alone shows that an earlier Start did
    // it. Registering again would overwrite the tokens needed to unregister the first pair.
    if (_gameOver)
        return;
    _tutorialOver = DomainEvents::RegisterDomainEventHandler<TutorialGameOverEvent>(
        std::function<void(const TutorialGameOverEvent&)>([this](const TutorialGameOverEvent&) { Dismiss(); }));
    _gameOver = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        std::function<void(const GameOverEvent&)>([this](const GameOverEvent&) { Dismiss(); }));
}

void FiveOfKindOverlayViewModel::Unregister()
{
    if (_tutorialOver)
        DomainEvents::UnregisterDomainEventHandler<TutorialGameOverEvent>(*_tutorialOver);
    if (_gameOver)
        DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*_gameOver);
    // Cleared tokens make a second call do nothing, as when the destructor follows OnDestroy.
    _tutorialOver.reset();
    _gameOver.reset();
}

void FiveOfKindOverlayViewModel::OnDestroy()
{
    Unregister();
    ViewModel::OnDestroy();
}

} // namespace ruvo::ui
