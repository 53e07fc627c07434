/*
 * Turns score events into flags the screen can bind to, and puts the bonus values into the service
 * locator. An event sets its flag through Set, which notifies for true alone; the start of a
 * submission or a new board resets the flags through ClearAll without a notification. The
 * listeners live from Awake to OnDestroy and capture the view model.
 */
#include "features/gameboard/ThresholdMessagesViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "game/gameboard/GameboardEvents.h"

namespace ruvo::ui {

void ThresholdMessagesViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = ThresholdMessagesViewModel;
    registry.Define<VM, ViewModel>("ThresholdMessagesViewModel")
        .Creatable()
        .Method("OnLoaded", &VM::OnLoaded)
        .Property("ShouldShowHighAnimationThreshold", &VM::ShouldShowHighAnimationThreshold,
            &VM::SetShouldShowHighAnimationThreshold)
        .Property("ShouldShowMediumAnimationThreshold", &VM::ShouldShowMediumAnimationThreshold,
            &VM::SetShouldShowMediumAnimationThreshold)
        .Property("ShouldShowLowerAnimationThreshold", &VM::ShouldShowLowerAnimationThreshold,
            &VM::SetShouldShowLowerAnimationThreshold);
}

void ThresholdMessagesViewModel::Awake()
{
    _handlers.Listen<TurnSubmitStartEvent>([this](const TurnSubmitStartEvent&) { ClearAll(); });
    _handlers.Listen<HighScoreThresholdEvent>([this](const HighScoreThresholdEvent&) {
        // This step tells no one, and the next notifies even if the flag was already true, since
        // Set makes no comparison.
        SetShouldShowHighAnimationThreshold(false);
        SetShouldShowHighAnimationThreshold(true);
    });
    _handlers.Listen<MediumScoreThresholdEvent>([this](const MediumScoreThresholdEvent&) {
        SetShouldShowMediumAnimationThreshold(false);
        SetShouldShowMediumAnimationThreshold(true);
    });
    _handlers.Listen<LowerScoreThresholdEvent>([this](const LowerScoreThresholdEvent&) {
        SetShouldShowLowerAnimationThreshold(false);
        SetShouldShowLowerAnimationThreshold(true);
    });
}

void ThresholdMessagesViewModel::OnDestroy()
{
    // The listeners hold this object, so they go before the base is taken down.
    _handlers.Clear();
    CommonGameboardViewModel::OnDestroy();
}

void ThresholdMessagesViewModel::OnGameboardRefreshed(GameDataUpdateContext context)
{
    if (context == GameDataUpdateContext::OpenNewGameboard)
        ClearAll();
}

void ThresholdMessagesViewModel::Set(bool& flag, bool value, const char* name)
{
    flag = value;
    if (value)
        RaisePropertyChanged(name, true);
}

void ThresholdMessagesViewModel::ClearAll()
{
    _high = _medium = _lower = false;
}

void ScoreService::Awake()
{
    // The component belongs to its game object; the empty deleter lets the locator share the
    // pointer without deleting it.
    CommonServiceFactory::Register<ScoreService>(std::shared_ptr<ScoreService>(this, [](ScoreService*) {}));
}

void ScoreService::OnDestroy()
{
    // If another instance has registered itself since, its entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<ScoreService>() == this)
        CommonServiceFactory::Unregister<ScoreService>();
}

} // namespace ruvo::ui
