/*
 * Small pieces of menu logic that hold little state and pass changes on by flag, event or
 * property. The tap-catcher talks to the gameboard menu only through domain events: it hears the
 * menu open and close, and its own tap raises a request to close. The root view model keeps one
 * active page, and the Open methods offered to bindings all end in SetActivePage, which stores the
 * page and announces it.
 */
#include "features/root/RootMenus.h"

#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"

namespace ruvo::ui {

void ExpandingMenuViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<ExpandingMenuViewModel, ViewModel>("ExpandingMenuViewModel")
        .Creatable()
        .Setting("_collection", &ExpandingMenuViewModel::_collection)
        .Method("ToggleList", &ExpandingMenuViewModel::ToggleList);
}

bool ExpandingMenuViewModel::ToggleList()
{
    auto* collection = _collection.Get();
    // With no collection bound nothing is flipped, and the answer is the same false as for a fully
    // expanded list.
    if (!collection)
        return false;
    collection->onlyFirstActive = !collection->onlyFirstActive;
    return collection->onlyFirstActive;
}

void DismissMenuScript::Register(engine::TypeRegistry& registry)
{
    registry.Define<DismissMenuScript, engine::Reflectable>("DismissMenuScript")
        .Creatable()
        .Setting("_isTutorial", &DismissMenuScript::_isTutorial)
        .Method("DismissMenu", &DismissMenuScript::DismissMenu);
}

// The handlers are registered before the object hides itself, and they stay registered while it is
// inactive. That is what lets an opened event bring it back, so moving the registration to an
// enable or disable step would leave it hidden.
void DismissMenuScript::Start()
{
    _opened = DomainEvents::RegisterDomainEventHandler<GameboardMenuOpenedEvent>(
        std::function<void(const GameboardMenuOpenedEvent&)>([this](const GameboardMenuOpenedEvent& opened) {
            if (opened.IsTutorial == _isTutorial)
                GetGameObject().SetActive(true);
        }));
    // The closed event is not filtered by kind: it hides the catcher whichever menu it belongs to.
    _closed = DomainEvents::RegisterDomainEventHandler<GameboardMenuClosedEvent>(
        std::function<void(const GameboardMenuClosedEvent&)>(
            [this](const GameboardMenuClosedEvent&) { GetGameObject().SetActive(false); }));
    GetGameObject().SetActive(false);
}

void DismissMenuScript::OnDestroy()
{
    // Both handlers capture this and must be gone before the object is. Either may be null if
    // Start never ran.
    if (_opened)
        DomainEvents::UnregisterDomainEventHandler<GameboardMenuOpenedEvent>(*_opened);
    if (_closed)
        DomainEvents::UnregisterDomainEventHandler<GameboardMenuClosedEvent>(*_closed);
    _opened.reset();
    _closed.reset();
}

void DismissMenuScript::DismissMenu()
{
    DomainEvents::Raise(CloseGameBoardMenuEvent {});
}

int QuickLinkButtonsDataComparer::Compare(const QuickLinkButtonsData* a, const QuickLinkButtonsData* b) const
{
    // Priorities are compared rather than subtracted, so values far apart cannot overflow an int.
    // Priorities 1 and 2 give -1, and 2 and 2 give 0.
    if (a && b)
        return a->Priority < b->Priority ? -1 : (a->Priority > b->Priority ? 1 : 0);
    return a && !b ? 1 : -1;
}

void ApplicationRootViewModel::Register(engine::TypeRegistry& registry)
{
    using A = ApplicationRootViewModel;
    registry.Define<A, ViewModel>("ApplicationRootViewModel")
        .Creatable()
        .Property("ActivePage", &A::ActivePageNumber)
        .Method("OpenMainLobby", &A::OpenMainLobby)
        .Method("OpenGoals", &A::OpenGoals)
        .Method("OpenArenas", &A::OpenArenas)
        .Method("OpenPallos", &A::OpenPallos)
        .Method("OpenStore", &A::OpenStore);
}

void ApplicationRootViewModel::Start()
{
    ViewModel::Start();
    // This goes through the setter although MainLobby is already the field's default, so that
    // bindings are told the first page.
    SetActivePage(RootScreens::MainLobby);
}

void ApplicationRootViewModel::SetActivePage(RootScreens page)
{
    // The page is stored first because ActivePageNumber reads the field. There is no check for an
    // unchanged page, so opening the current page announces it again.
    _activePage = page;
    RaisePropertyChanged("ActivePage", engine::Value(ActivePageNumber()));
}

} // namespace ruvo::ui
