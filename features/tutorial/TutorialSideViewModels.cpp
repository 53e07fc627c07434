/*
 * Replays the opponent's roll in a popup, offers the choice to go on with or restart an
 * interrupted tutorial, and supplies settings for the score sheet and bonus tip. Domain events
 * drive the dice popup, which reads the board found above it afresh on each request and raises
 * events of its own as it leaves. The resume popup is found through the service locator, so it
 * must have run its load step before it can be shown directly; otherwise its scene is loaded on
 * demand. Event handlers capture the view model itself, so teardown has to remove them.
 */
#include "features/tutorial/TutorialSideViewModels.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/PlayerDto.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/tutorial/TutorialEvents.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/model/Game.h"
#include "game/model/RollData.h"
#include "game/rules/DefaultRulesService.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/SceneLoader.h"

#include <string>
#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("TutorialSideViewModels");
}

// Walks from board to game to second player to roll and gives null at the first missing link, so
// callers need only one check.
std::shared_ptr<LastRollDto> SecondPlayerLastRoll(const TutorialNewGameboardViewModelVeo* board)
{
    const auto& game = board ? board->GetGame() : nullptr;
    return game && game->Player2 ? game->Player2->LastRoll : nullptr;
}

} // namespace

// --- The opponent's dice popup

void TutorialOpponentDazuRollsViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TutorialOpponentDazuRollsViewModel;
    if (registry.Find(typeid(VM)))
        return;
    // The base must be known to the registry before this type is defined on top of it. The Find
    // checks make a repeated call harmless.
    if (!registry.Find(typeid(DazuRollsViewModel)))
        DazuRollsViewModel::Register(registry);
    registry.Define<VM, DazuRollsViewModel>("TutorialOpponentDazuRollsViewModel")
        .Creatable()
        .Property("Die1Face", &VM::Die1Face)
        .Property("Die2Face", &VM::Die2Face)
        .Property("Die3Face", &VM::Die3Face)
        .Property("Die4Face", &VM::Die4Face)
        .Property("Die5Face", &VM::Die5Face)
        .Property("LastOpponentTurnPlayed", &VM::LastOpponentTurnPlayed)
        .Method("TransitionOutDazuRollPopup", &VM::TransitionOutDazuRollPopup);
}

// Builds a new object on each call, always with NumDazu dice. Places the roll has no value for are
// filled with 0: with NumDazu at 5, a roll of 4, 2, 6 becomes 4, 2, 6, 0, 0.
std::shared_ptr<ruvo::RollData> TutorialOpponentDazuRollsViewModel::RollData() const
{
    const auto roll = SecondPlayerLastRoll(_gameboard);
    if (!roll)
        return nullptr;
    auto data = std::make_shared<ruvo::RollData>();
    for (int i = 0; i < TutorialNewGameboardViewModelVeo::NumDazu; ++i)
        data->Ruvo.push_back(std::make_shared<Die>(roll->Ruvo && static_cast<std::size_t>(i) < roll->Ruvo->size()
                ? (*roll->Ruvo)[static_cast<std::size_t>(i)]
                : 0));
    return data;
}

// Die numbers start at 1 while the list starts at 0, so die 1 reads entry 0. A number outside the
// roll gives an empty text, not "0": with three dice, die 4 is "".
std::string TutorialOpponentDazuRollsViewModel::DieFace(int die) const
{
    const auto roll = SecondPlayerLastRoll(_gameboard);
    if (!roll || !roll->Ruvo || die < 1 || static_cast<std::size_t>(die) > roll->Ruvo->size())
        return {};
    return std::to_string((*roll->Ruvo)[static_cast<std::size_t>(die - 1)]);
}

std::string TutorialOpponentDazuRollsViewModel::LastOpponentTurnPlayed() const
{
    return _gameboard ? _gameboard->LastOpponentTurnPlayed() : std::string();
}

void TutorialOpponentDazuRollsViewModel::Start()
{
    DazuRollsViewModel::Start();
    _gameboard = GetComponentInParent<TutorialNewGameboardViewModelVeo>(true);
    if (!_gameboard)
        Log()->Error("Cannot find TutorialNewGameboardViewModelVeo component in parent of " + GetGameObject().Name());
    // A filled list means the handlers are already in place, so a second Start does not register
    // them twice.
    if (_unregister.empty()) {
        auto segue = DomainEvents::RegisterDomainEventHandler<TutorialSegueCompletedEvent>(
            [this](const TutorialSegueCompletedEvent& completed) {
                // Only a segue that completed as inactive hides the popup; the end of its
                // appearance leaves it visible.
                if (!completed.IsActive)
                    GetGameObject().SetActive(false);
            });
        auto begin = DomainEvents::RegisterDomainEventHandler<BeginOpponentRollAnimationTutorialEvent>(
            [this](const BeginOpponentRollAnimationTutorialEvent&) { OnRoll(); });
        // Each closure keeps its own copy of the registration handle, so Unregister can run the
        // list without knowing the event types.
        _unregister.push_back([segue] { DomainEvents::UnregisterDomainEventHandler(*segue); });
        _unregister.push_back([begin] { DomainEvents::UnregisterDomainEventHandler(*begin); });
    }
    // The popup waits hidden. Its handlers are tied to Start and OnDestroy, not to enabling, so
    // the begin event can still reach it and OnRoll can switch it on.
    GetGameObject().SetActive(false);
}

// Activates the object before the dice are updated and the transition starts. The face texts are
// computed when read, so the change notice is what makes bound labels fetch the new roll.
void TutorialOpponentDazuRollsViewModel::OnRoll()
{
    GetGameObject().SetActive(true);
    UpdateDazu(true, false);
    RaiseAllPropertiesChanged();
    Transition(nullptr, false);
}

void TutorialOpponentDazuRollsViewModel::TransitionOutDazuRollPopup()
{
    // The message may arrive while the popup is hidden; then there is nothing to move out and it
    // is ignored.
    if (IsActiveAndEnabled())
        TransitionOut(false);
}

void TutorialOpponentDazuRollsViewModel::OnWillTransitionOut()
{
    DazuRollsViewModel::OnWillTransitionOut();
    const auto roll = SecondPlayerLastRoll(_gameboard);
    // Without a roll the event is still raised, with an empty category, so listeners must handle
    // that case.
    DomainEvents::Raise(OpponentRollWillTransitionOutEvent(
        roll ? std::optional<RollCategory>(roll->Category) : std::nullopt, std::nullopt));
}

void TutorialOpponentDazuRollsViewModel::HandleSegueComplete()
{
    DazuRollsViewModel::HandleSegueComplete();
    // Checked after the base has handled the segue. A popup that is still active has just finished
    // appearing, so the replay is reported as ended only once it is inactive.
    if (!IsActiveAndEnabled() && _gameboard)
        DomainEvents::Raise(OpponentDazuAnimationEndedEvent(true));
}

void TutorialOpponentDazuRollsViewModel::OnDestroy()
{
    DazuRollsViewModel::OnDestroy();
    Unregister();
}

void TutorialOpponentDazuRollsViewModel::Unregister()
{
    // The list is emptied before its entries run, so a second call finds nothing and no handler is
    // removed twice.
    for (auto& unregister : std::exchange(_unregister, {}))
        unregister();
}

// --- The resume popup

void TutorialResumePopUpViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TutorialResumePopUpViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("TutorialResumePopUpViewModel")
        .Creatable()
        .Method("OnResume", &VM::OnResume)
        .Method("OnRestart", &VM::OnRestart)
        .Method("OnExit", &VM::OnExit)
        .Method("OnLoaded", &VM::OnLoaded);
}

// Takes one of three routes: present the registered popup, load its scene and present it then, or,
// when there is no loader or the load fails, run the resume choice so the tutorial does not stall.
void TutorialResumePopUpViewModel::Show(
    std::function<void()> onResume, std::function<void()> onRestart, std::function<void()> onExit)
{
    if (auto* popup = CommonServiceFactory::GetServiceIfExists<TutorialResumePopUpViewModel>()) {
        popup->Present(std::move(onResume), std::move(onRestart), std::move(onExit));
        return;
    }
    // Not loaded yet: the board would be left with no turn running, so the popup's scene is loaded first.
    auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>();
    if (!loader) {
        Log()->Warn("No scene loader: the resume popup cannot be shown; the tutorial resumes");
        if (onResume)
            onResume();
        return;
    }
    // Both the loaded and the failed callback need the resume choice, so they share one holder. It
    // is moved in only here because the branch without a loader still calls it directly.
    auto resume = std::make_shared<std::function<void()>>(std::move(onResume));
    loader->LoadSceneForViewModel(
        "TutorialResumePopUpViewModel",
        [resume, onRestart, onExit](ViewModel& viewModel) {
            if (auto* popup = dynamic_cast<TutorialResumePopUpViewModel*>(&viewModel))
                popup->Present(*resume, onRestart, onExit);
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [resume] {
            Log()->Warn("The resume popup's scene did not load: the tutorial resumes");
            if (*resume)
                (*resume)();
        });
}

void TutorialResumePopUpViewModel::Present(
    std::function<void()> onResume, std::function<void()> onRestart, std::function<void()> onExit)
{
    // The choices are replaced before the popup becomes visible, so a button press cannot run
    // those of an earlier showing.
    OnResumeCallback = std::move(onResume);
    OnRestartCallback = std::move(onRestart);
    OnExitCallback = std::move(onExit);
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Push(this, true, true);
    else
        GetGameObject().SetActive(true);
}

// Mirrors Present: pops when there is a view stack, otherwise deactivates. The choice runs last,
// so a view it pushes is not the one popped here. An empty choice just closes.
void TutorialResumePopUpViewModel::Close(const std::function<void()>& then)
{
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Pop();
    else
        GetGameObject().SetActive(false);
    if (then)
        then();
}

void TutorialResumePopUpViewModel::OnResume()
{
    Close(OnResumeCallback);
}

void TutorialResumePopUpViewModel::OnRestart()
{
    Close(OnRestartCallback);
}

void TutorialResumePopUpViewModel::OnExit()
{
    Close(OnExitCallback);
}

void TutorialResumePopUpViewModel::OnLoaded()
{
    if (!_registered) {
        // This pointer shares no ownership, so the locator never deletes the popup. The entry
        // therefore has to be removed in OnDestroy, or it would dangle.
        CommonServiceFactory::Register<TutorialResumePopUpViewModel>(
            std::shared_ptr<TutorialResumePopUpViewModel>(std::shared_ptr<void>(), this));
        _registered = true;
    }
    GetGameObject().SetActive(false);
}

// The back key is listened to only while the popup is enabled; the guard prevents a second
// registration.
void TutorialResumePopUpViewModel::OnEnable()
{
    ViewModel::OnEnable();
    if (_backRegistration)
        return;
    auto back = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>([this](const HardwareBackEvent&) {
        // A back press during a transition is dropped, so it cannot close a popup that is still
        // moving.
        if (!IsTransitioning() && GetGameObject().ActiveInHierarchy())
            OnResume();
    });
    _backRegistration = [back] { DomainEvents::UnregisterDomainEventHandler(*back); };
}

void TutorialResumePopUpViewModel::OnDisable()
{
    if (auto unregister = std::exchange(_backRegistration, nullptr))
        unregister();
    ViewModel::OnDisable();
}

void TutorialResumePopUpViewModel::OnDestroy()
{
    // Does nothing if OnDisable has already cleared the registration; otherwise it removes the
    // handler before the object it captures is gone.
    if (auto unregister = std::exchange(_backRegistration, nullptr))
        unregister();
    // The locator may by now hold another instance, whose entry must stay, so only an entry
    // pointing to this popup is removed.
    if (_registered && CommonServiceFactory::GetServiceIfExists<TutorialResumePopUpViewModel>() == this)
        CommonServiceFactory::Unregister<TutorialResumePopUpViewModel>();
    _registered = false;
    ViewModel::OnDestroy();
}

// --- Theming, the upper-bonus tip and the speech bubble's character

void TutorialThemingViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TutorialThemingViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("TutorialThemingViewModel")
        .Creatable()
        .Property("ShowScoreCellBackground", &VM::ShowScoreCellBackground)
        .Property("ShowPlayerScoreCellBackground", &VM::ShowPlayerScoreCellBackground)
        .Property("ShowOpponentScoreCellBackground", &VM::ShowOpponentScoreCellBackground)
        .Property("ShowBonusCellBackground", &VM::ShowBonusCellBackground)
        .Property("ShowPlayerBonusCellBackground", &VM::ShowPlayerBonusCellBackground)
        .Property("ShowOpponentBonusCellBackground", &VM::ShowOpponentBonusCellBackground);
}

void TutorialThemingViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // The values are constants, so no later change would announce them; bindings are told to read
    // them on each enabling.
    RaiseAllPropertiesChanged();
}

void TutorialUpperBonusTipViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TutorialUpperBonusTipViewModel;
    if (registry.Find(typeid(VM)))
        return;
    if (!registry.Find(typeid(UpperBonusTipViewModel)))
        UpperBonusTipViewModel::Register(registry);
    registry.Define<VM, UpperBonusTipViewModel>("TutorialUpperBonusTipViewModel").Creatable();
}

void TutorialUpperBonusTipViewModel::OnLoaded()
{
    UpperBonusTipViewModel::OnLoaded();
    _rulesService = std::make_shared<DefaultRulesService>();
}

// Before OnLoaded has run there is no stored service, so a temporary one of the same class
// answers. UpperScoreBonus works the same way.
int TutorialUpperBonusTipViewModel::UpperScoreNeededForBonus() const
{
    return _rulesService ? _rulesService->UpperScoreNeededForBonus() : DefaultRulesService().UpperScoreNeededForBonus();
}

int TutorialUpperBonusTipViewModel::UpperScoreBonus() const
{
    return _rulesService ? _rulesService->UpperScoreBonus() : DefaultRulesService().UpperScoreBonus();
}

void TutorialSpeechBubbleVeoViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TutorialSpeechBubbleVeoViewModel;
    if (registry.Find(typeid(VM)))
        return;
    // No properties are registered here; the template is reached through the C++ accessor.
    registry.Define<VM, ViewModel>("TutorialSpeechBubbleVeoViewModel").Creatable();
}

} // namespace ruvo::ui
