/*
 * Puts the overlay on the root view stack and turns survivor events into bound properties.
 * OnLoaded subscribes to the round events, which reach UpdateGameboardRoundInfo only when they
 * concern the logged-in user, and to root view changes, which set the active flag. The setters
 * store a value and notify bindings only when it changes, while some getters also depend on
 * whether the current board is a timed jackpot. Awake publishes the object as a service without
 * ownership, so OnDestroy has to withdraw it and drop the handlers, which capture this.
 */
#include "features/gameboard/OverlayGameboardViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/survivor/SurvivorEvents.h"
#include "game/gameboard/DynamicGameboard.h"
#include "services/network/LoggedInUser.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/SplashScreens.h"

namespace ruvo::ui {

namespace {

// The stored closure remembers both the event type and the registration, so handlers for different
// events can share one list and be removed without knowing their types. T must be given
// explicitly, since it cannot be deduced from the handler.
template<class T, class F> void Listen(std::vector<std::function<void()>>& unregister, F&& handler)
{
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::function<void(const T&)>(handler));
    unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
}

} // namespace

void OverlayGameboardViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = OverlayGameboardViewModel;
    // These properties have getters only, so bindings learn of changes through
    // RaisePropertyChanged. The names here must stay the same as the strings raised by the setters
    // below.
    registry.Define<VM, DynamicGameboardViewModel>("OverlayGameboardViewModel")
        .Creatable()
        .Property("TopLeftBackgroundColor", &VM::TopLeftBackgroundColor)
        .Property("ShowFailOrSuccessImages", &VM::ShowFailOrSuccessImages)
        .Property("ShowSuccessImage", &VM::ShowSuccessImage)
        .Property("ShouldOverlayGameboardBeActive", &VM::ShouldOverlayGameboardBeActive)
        .Property("IsSurvivor", &VM::IsSurvivor)
        .Property("SurvivorCellCount", &VM::SurvivorCellCount)
        .Setting("_colorTopLeftBackgroundDefault", &VM::_colorTopLeftBackgroundDefault)
        .Setting("_colorTopLeftBackgroundLoss", &VM::_colorTopLeftBackgroundLoss)
        .Setting("_colorTopLeftBackgroundWin", &VM::_colorTopLeftBackgroundWin);
}

void OverlayGameboardViewModel::Show(
    bool didShowPreGameAnim, bool ignoreOngoingTransition, bool /*skipSnapshot*/, bool didShowSplashScreen)
{
    // Unlike the board's own screen the overlay never swaps boards in place.
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>()) {
        // The splash screen takes precedence: if both flags are set, the overlay goes in behind
        // the splash and the pre-game branch is not taken. Without a stack nothing is pushed, but
        // the refresh and the resets below still run.
        if (didShowSplashScreen)
            stack->AddViewBehindViewOfType<shell::SplashScreensViewModel>(this, true, false);
        else if (didShowPreGameAnim)
            stack->PushWithoutTransition(this, false, {}, true);
        else
            stack->Push(this, true, false, ignoreOngoingTransition, {});
    }
    StartRefreshWhenVisible();
    // Clears the colour and images of an earlier round. The success flag keeps its last value
    // until the next result sets it.
    SetTopLeftBackgroundColor(_colorTopLeftBackgroundDefault);
    SetShowFailOrSuccessImages(false);
}

// Worked out from the current board on each call and never stored. It is false while there is no
// board or the board has no game data yet.
bool OverlayGameboardViewModel::IsSurvivor() const
{
    auto board = Gameboard();
    return board && board->HasGameData() && board->GameData()->IsTimedJackpot();
}

uikit::Color OverlayGameboardViewModel::TopLeftBackgroundColor() const
{
    // Outside a timed jackpot the stored round colour is ignored, so a result recorded earlier
    // cannot tint another kind of game.
    return IsSurvivor() ? _colorTopLeftBackground : _colorTopLeftBackgroundDefault;
}

std::vector<std::shared_ptr<GameboardCategoryCellInfo>> OverlayGameboardViewModel::SurvivorCells() const
{
    // The category cells are read through the dynamic board type, so a board of another type gives
    // an empty list and SurvivorCellCount becomes 0.
    auto board = std::dynamic_pointer_cast<DynamicGameboard>(Gameboard());
    if (!IsSurvivor() || !board)
        return {};
    return board->GameboardCategoryCells();
}

void OverlayGameboardViewModel::SetTopLeftBackgroundColor(uikit::Color colour)
{
    if (colour == _colorTopLeftBackground)
        return;
    _colorTopLeftBackground = colour;
    // Raises the getter's result rather than the stored colour. Storing the loss colour while the
    // board is not a timed jackpot therefore announces the default colour, which is what a binding
    // would read.
    RaisePropertyChanged("TopLeftBackgroundColor", engine::Value(TopLeftBackgroundColor()));
}

void OverlayGameboardViewModel::SetShowFailOrSuccessImages(bool show)
{
    if (show == _showFailOrSuccessImages)
        return;
    _showFailOrSuccessImages = show;
    // As with the colour, the announced value is the effective one: storing true outside a timed
    // jackpot announces false.
    RaisePropertyChanged("ShowFailOrSuccessImages", engine::Value(ShowFailOrSuccessImages()));
}

void OverlayGameboardViewModel::SetShowSuccessImage(bool show)
{
    if (show == _showSuccessImage)
        return;
    _showSuccessImage = show;
    RaisePropertyChanged("ShowSuccessImage", engine::Value(show));
}

void OverlayGameboardViewModel::SetShouldOverlayGameboardBeActive(bool active)
{
    if (active == _shouldOverlayGameboardBeActive)
        return;
    _shouldOverlayGameboardBeActive = active;
    RaisePropertyChanged("ShouldOverlayGameboardBeActive", engine::Value(active));
}

// Both images and colour are set for each result, but only differences are announced. A failure
// after a success leaves the images shown, turns the success flag from true to false and changes
// the win colour to the loss colour.
void OverlayGameboardViewModel::UpdateGameboardRoundInfo(bool success)
{
    SetShowFailOrSuccessImages(true);
    SetShowSuccessImage(success);
    SetTopLeftBackgroundColor(success ? _colorTopLeftBackgroundWin : _colorTopLeftBackgroundLoss);
}

bool OverlayGameboardViewModel::IsCurrentUser(const std::shared_ptr<SurvivorPlayerDto>& player) const
{
    const auto user = ILoggedInUser::Current();
    // A missing player or no logged-in user counts as not the current user, so such events leave
    // the round display alone.
    return player && user && player->PlayerId == *user;
}

void OverlayGameboardViewModel::OnGameboardRefreshed(GameDataUpdateContext context)
{
    // The base class handles the refresh first, so listeners to the event below meet a board
    // screen that has already processed it. The event needs an active overlay, the
    // PreTurnSubmitted context and a last turn, all at once.
    DynamicGameboardViewModel::OnGameboardRefreshed(context);
    if (IsShownActive() && context == GameDataUpdateContext::PreTurnSubmitted && LastTurnSubmitted())
        DomainEvents::Raise(OverlayGameboardLastTurnPlayedEvent {});
}

void OverlayGameboardViewModel::Awake()
{
    // Not the dynamic board's screen: the overlay registers under its own types only.
    CommonGameboardViewModel::Awake();
    // A shared pointer built from an empty owner refers to this object without keeping it alive or
    // deleting it. The services would be left dangling if OnDestroy did not remove them.
    CommonServiceFactory::Register<OverlayGameboardViewModel>(
        std::shared_ptr<OverlayGameboardViewModel>(std::shared_ptr<void>(), this));
    CommonServiceFactory::Register<IOverlayGameboardScreen>(
        std::shared_ptr<IOverlayGameboardScreen>(std::shared_ptr<void>(), this));
}

void OverlayGameboardViewModel::OnLoaded()
{
    DynamicGameboardViewModel::OnLoaded();
    // A second OnLoaded keeps the existing handlers; registering again would make each event run
    // twice.
    if (!_overlayHandlers.empty())
        return;
    Listen<SurvivorSucceedOpponentEvent>(_overlayHandlers, [this](const SurvivorSucceedOpponentEvent& e) {
        if (IsCurrentUser(e.Player))
            UpdateGameboardRoundInfo(true);
    });
    Listen<SurvivorFailOpponentEvent>(_overlayHandlers, [this](const SurvivorFailOpponentEvent& e) {
        if (IsCurrentUser(e.Player))
            UpdateGameboardRoundInfo(false);
    });
    // A buyback counts as a failed round.
    Listen<SurvivorBuybackOpponentEvent>(_overlayHandlers, [this](const SurvivorBuybackOpponentEvent& e) {
        if (IsCurrentUser(e.Player))
            UpdateGameboardRoundInfo(false);
    });
    Listen<RootViewChangedEvent>(_overlayHandlers, [this](const RootViewChangedEvent&) {
        auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
        // Looks at the whole stack on each change rather than at the event, so the overlay stays
        // active while a round screen is covered by another view. No stack means inactive.
        SetShouldOverlayGameboardBeActive(stack && stack->IsViewModelTypeInStack<ISurvivorRoundScreen>());
    });
}

void OverlayGameboardViewModel::UnregisterOverlayHandlers()
{
    for (auto& unregister : _overlayHandlers)
        unregister();
    // Clearing the list makes a second call do nothing, which matters because both OnDestroy and
    // the destructor call this.
    _overlayHandlers.clear();
}

void OverlayGameboardViewModel::OnDestroy()
{
    UnregisterOverlayHandlers();
    // Each registration is removed only if it still points to this object, so an overlay that has
    // since registered in its place is kept.
    if (CommonServiceFactory::GetServiceIfExists<OverlayGameboardViewModel>() == this)
        CommonServiceFactory::Unregister<OverlayGameboardViewModel>();
    if (CommonServiceFactory::GetServiceIfExists<IOverlayGameboardScreen>() == this)
        CommonServiceFactory::Unregister<IOverlayGameboardScreen>();
    DynamicGameboardViewModel::OnDestroy();
}

} // namespace ruvo::ui
