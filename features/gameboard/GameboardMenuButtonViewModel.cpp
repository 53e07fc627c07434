/*
 * Keeps the menu button's open state and passes it on in two ways: property announcements for the
 * bound views and domain events for the menu panel. Taps and events both end in SetMenuOpened, so
 * the state and its announcements change together. Handlers are added in Awake and, for the friend
 * list, in OnLoaded; they share one list of undo functions that is run on destruction. The chat
 * variant also re-announces its unread count, one frame late.
 */
#include "features/gameboard/GameboardMenuButtonViewModel.h"

#include "features/friends/PallosEvents.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GameOverEvents.h"
#include "services/notifications/PushMessage.h"

namespace ruvo::ui {

namespace {

// Registers a handler and stores the function that removes it. The stored function holds the
// registration object itself, because unregistering needs that same object.
template<class T, class F> void Listen(std::vector<std::function<void()>>& unregister, F&& handler)
{
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::function<void(const T&)>(handler));
    unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
}

} // namespace

void BaseGameboardMenuButtonViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = BaseGameboardMenuButtonViewModel;
    registry.Define<VM, ViewModel>("BaseGameboardMenuButtonViewModel")
        .Property("IsMenuOpened", &VM::IsMenuOpened)
        .Property("ShowUnreadNotificationBubble", &VM::ShowUnreadNotificationBubble)
        .Method("OpenMenu", &VM::OpenMenu)
        .Setting("_isTutorial", &VM::_isTutorial);
}

// Announces the bubble as well, since it depends on the open state. The virtual call makes the
// derived button's rule supply the value.
void BaseGameboardMenuButtonViewModel::SetMenuOpened(bool opened)
{
    _isMenuOpened = opened;
    RaisePropertyChanged("IsMenuOpened", engine::Value(opened));
    RaisePropertyChanged("ShowUnreadNotificationBubble", engine::Value(ShowUnreadNotificationBubble()));
}

void BaseGameboardMenuButtonViewModel::OpenMenu()
{
    auto board = Gameboard();
    if (!board || board->DisabledMenuButton() || board->IsGameOver())
        return;
    // The state is set before the event goes out, so a handler that reads the button, or answers
    // with GameboardMenuClosedEvent while the event is being raised, already finds the new state.
    if (_isMenuOpened) {
        SetMenuOpened(false);
        DomainEvents::Raise(CloseGameBoardMenuEvent {});
    } else {
        SetMenuOpened(true);
        GameboardMenuOpenedEvent opened;
        opened.IsTutorial = _isTutorial;
        DomainEvents::Raise(opened);
    }
}

void BaseGameboardMenuButtonViewModel::Awake()
{
    CommonGameboardViewModel::Awake();
    // A filled list means the handlers are in place. Adding them twice would make one
    // GameboardOpenMenuEvent toggle the menu twice, leaving it as it was.
    if (!_unregister.empty())
        return;
    Listen<GameboardMenuClosedEvent>(_unregister, [this](const GameboardMenuClosedEvent&) { SetMenuOpened(false); });
    Listen<GameboardOpenMenuEvent>(_unregister, [this](const GameboardOpenMenuEvent&) { OpenMenu(); });
    // Closes directly and not through OpenMenu, which returns early once the board reports its
    // game as over.
    Listen<GameOverEvent>(_unregister, [this](const GameOverEvent&) {
        SetMenuOpened(false);
        DomainEvents::Raise(CloseGameBoardMenuEvent {});
    });
}

// Clearing the list lets this run twice, as it does when OnDestroy is followed by the destructor.
void BaseGameboardMenuButtonViewModel::UnregisterHandlers()
{
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
}

void BaseGameboardMenuButtonViewModel::OnDestroy()
{
    UnregisterHandlers();
    CommonGameboardViewModel::OnDestroy();
}

void GameboardMenuButtonViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardMenuButtonViewModel;
    registry.Define<VM, BaseGameboardMenuButtonViewModel>("GameboardMenuButtonViewModel")
        .Creatable()
        .Property("IsChatAvailable", &VM::IsChatAvailable)
        .Property("UnreadMessages", &VM::UnreadMessages)
        .Method("RefreshUnreadMessages", &VM::RefreshUnreadMessages);
}

bool GameboardMenuButtonViewModel::IsChatAvailable() const
{
    auto board = Gameboard();
    return board && board->CanChat();
}

int GameboardMenuButtonViewModel::UnreadMessages() const
{
    auto board = Gameboard();
    return board ? board->UnreadMessages() : 0;
}

bool GameboardMenuButtonViewModel::ShowUnreadNotificationBubble() const
{
    return !IsMenuOpened() && UnreadMessages() > 0;
}

void GameboardMenuButtonViewModel::ReannounceNextFrame()
{
    if (!IsActiveAndEnabled())
        return;
    // Dropping the waiting routine first merges several requests within a frame into one
    // announcement.
    StopCoroutine(_unreadRoutine);
    // The handle is passed as a parameter so that it lives in the coroutine's own frame. A capture
    // would belong to the temporary lambda, which is gone by the time the routine resumes; the
    // handle is then tested because the button may have been destroyed during the wait.
    _unreadRoutine = StartCoroutine([](engine::Handle<GameboardMenuButtonViewModel> button) -> engine::Routine {
        co_await engine::WaitForNextFrame {};
        if (!button)
            co_return;
        button->RaisePropertyChanged("UnreadMessages", engine::Value(button->UnreadMessages()));
        button->RaisePropertyChanged(
            "ShowUnreadNotificationBubble", engine::Value(button->ShowUnreadNotificationBubble()));
    }(engine::Handle<GameboardMenuButtonViewModel>(this)));
}

void GameboardMenuButtonViewModel::RefreshUnreadMessages()
{
    if (IsVisible() && IsChatAvailable())
        ReannounceNextFrame();
}

void GameboardMenuButtonViewModel::Awake()
{
    subscribeToParentTransitions = true;
    // Must be read before the base Awake, which fills the list and would make every call look like
    // a repeat.
    const bool first = _unregister.empty();
    BaseGameboardMenuButtonViewModel::Awake();
    if (!first)
        return;
    Listen<PushMessageReceivedEvent>(_unregister, [this](const PushMessageReceivedEvent&) { ReannounceNextFrame(); });
    Listen<GameboardButtonClickEvent>(_unregister, [this](const GameboardButtonClickEvent&) { ReannounceNextFrame(); });
}

void GameboardMenuButtonViewModel::OnLoaded()
{
    // Needs its own flag, because Awake has already filled the list by the time loading ends.
    const bool first = _loadedHandlers == false;
    BaseGameboardMenuButtonViewModel::OnLoaded();
    if (!first)
        return;
    _loadedHandlers = true;
    Listen<PallosRefreshedEvent>(_unregister, [this](const PallosRefreshedEvent&) { RefreshUnreadMessages(); });
}

void GameboardMenuButtonViewModel::OnParentWillTransitionIn()
{
    BaseGameboardMenuButtonViewModel::OnParentWillTransitionIn();
    ReannounceNextFrame();
}

} // namespace ruvo::ui
