/*
 * Builds the tutorial board's menu and drives it: a button, a panel and one row for each tutorial
 * step plus an exit row. The parts do not call each other but talk through domain events: the
 * button raises the opened or the close event, the panel shows or hides itself and reports that it
 * closed, and a tapped row closes the menu before it asks for another turn or for the exit dialog.
 * They share the tutorial board, looked up in the service locator and possibly absent. The names
 * given in the Register methods are those the scene's bindings use, so both must change together.
 */
#include "features/tutorial/TutorialMenu.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardExtrasScenes.h"
#include "features/scenes/SceneParts.h"
#include "features/tutorial/TutorialEvents.h"
#include "features/tutorial/TutorialManagerVeo.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEvents.h"
#include "services/sdk/HelpshiftManager.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"

#include <utility>

namespace ruvo::ui {

namespace {

// Null while no tutorial board is registered, so callers check the result before use.
TutorialNewGameboardViewModelVeo* TutorialBoard()
{
    return CommonServiceFactory::GetServiceIfExists<TutorialNewGameboardViewModelVeo>();
}

// Registers the handler and appends the step that removes it. The stored closure shares ownership
// of the registration, so it lives at least until that step is dropped. Handlers here capture
// their view model, so the steps have to run before it is destroyed.
template<class T, class F> void Listen(std::vector<std::function<void()>>& unregister, F&& handler)
{
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::function<void(const T&)>(handler));
    unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler(*registered); });
}

std::string ByKey(const char* key)
{
    // A text without a translation shows its key, so a dialog label is not left blank.
    return LocalizationManager::GetString(key).value_or(key);
}

} // namespace

// --- The button

void TutorialMenuButtonViewModelVeo::Register(engine::TypeRegistry& registry)
{
    using VM = TutorialMenuButtonViewModelVeo;
    // Defining a type twice is avoided here, so Register may be called again.
    if (registry.Find(typeid(VM)))
        return;
    // The base type has to be known before a type derived from it is defined.
    if (!registry.Find(typeid(BaseGameboardMenuButtonViewModel)))
        RegisterGameboardExtrasTypes(registry);
    registry.Define<VM, BaseGameboardMenuButtonViewModel>("TutorialMenuButtonViewModelVeo")
        .Creatable()
        .Property("ShowButton", &VM::ShowButton)
        .Method("OpenMenu", &VM::OpenMenu);
}

void TutorialMenuButtonViewModelVeo::Awake()
{
    // Set before the base wakes, so that its Awake already runs with the value.
    _isTutorial = true;
    BaseGameboardMenuButtonViewModel::Awake();
    // The phase is the manager's: the button looks again each time the board has come in.
    Listen<TutorialSegueCompletedEvent>(_unregister, [this](const TutorialSegueCompletedEvent&) {
        RaisePropertyChanged("ShowButton", engine::Value(ShowButton()));
    });
}

void TutorialMenuButtonViewModelVeo::OnEnable()
{
    BaseGameboardMenuButtonViewModel::OnEnable();
    // The phase may have moved while the board was away.
    RaisePropertyChanged("ShowButton", engine::Value(ShowButton()));
}

bool TutorialMenuButtonViewModelVeo::ShowButton() const
{
    const auto* manager = CommonServiceFactory::GetServiceIfExists<TutorialManagerVeo>();
    // Hidden only during the scripted game. Without a manager there is no phase to ask, and the
    // button shows.
    return !manager || manager->CurrentTutorialPhase() != TutorialPhase::ScriptedGame;
}

void TutorialMenuButtonViewModelVeo::OpenMenu()
{
    if (BlockMenu)
        return;
    // The tutorial board is no board of the gameboard service: without one, the menu toggles on its own; with one,
    // the service's board decides as for every board.
    if (Gameboard()) {
        BaseGameboardMenuButtonViewModel::OpenMenu();
        return;
    }
    if (IsMenuOpened()) {
        // The opened state is changed before the event goes out, so a handler that asks for it
        // gets the new value. The same order holds for opening.
        SetMenuOpened(false);
        DomainEvents::Raise(CloseGameBoardMenuEvent {});
    } else {
        SetMenuOpened(true);
        GameboardMenuOpenedEvent opened;
        opened.IsTutorial = true;
        DomainEvents::Raise(opened);
    }
}

// --- The panel

void TutorialMenuViewModelVeo::Register(engine::TypeRegistry& registry)
{
    using VM = TutorialMenuViewModelVeo;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("TutorialMenuViewModelVeo")
        .Creatable()
        .Property("ShowMenu", &VM::ShowMenu)
        .Property("MenuItems", &VM::MenuItems)
        .Method("Dismiss", &VM::Dismiss)
        .Method("ShowHelp", &VM::ShowHelp)
        .Method("GoToPracticeMode", &VM::GoToPracticeMode)
        .Method("Forfeit", &VM::Forfeit);
}

void TutorialMenuViewModelVeo::Awake()
{
    CommonGameboardViewModel::Awake();
    // A second Awake would register the handlers twice and each event would then be handled twice.
    if (!_unregister.empty())
        return;
    Listen<GameboardMenuOpenedEvent>(_unregister, [this](const GameboardMenuOpenedEvent&) { SetShowMenu(true); });
    Listen<HardwareBackEvent>(_unregister, [this](const HardwareBackEvent&) { Dismiss(); });
    Listen<CloseGameBoardMenuEvent>(_unregister, [this](const CloseGameBoardMenuEvent&) { Dismiss(); });
}

void TutorialMenuViewModelVeo::OnDestroy()
{
    UnregisterHandlers();
    CommonGameboardViewModel::OnDestroy();
}

void TutorialMenuViewModelVeo::UnregisterHandlers()
{
    for (auto& unregister : _unregister)
        unregister();
    // Emptying the list makes a second call do nothing and lets Awake register again.
    _unregister.clear();
}

void TutorialMenuViewModelVeo::SetShowMenu(bool value)
{
    _showMenu = value;
    RaisePropertyChanged("ShowMenu", engine::Value(value));
}

engine::Value TutorialMenuViewModelVeo::MenuItems() const
{
    const auto* board = TutorialBoard();
    // The list is built once, on the first read with a scripted board, and then kept. For a bot
    // game or without a board nothing is kept, so a later read can still build it;
    // GoToPracticeMode relies on that.
    if (!_menuItems && board && !board->IsCatBotGame()) {
        std::vector<TutorialMenuItemVeo> items;
        int index = 0;
        // Rows are numbered in the order of the names: three names give turns 0, 1 and 2. The exit
        // row that follows carries 0 only as a filler and is told apart by its flag.
        for (auto& name : board->BuildTutorialStepNamesCollection())
            items.push_back({std::move(name), index++, false});
        items.push_back({LocalizationManager::GetString("TutorialExitButton", std::string("Exit Tutorial"),
                             std::string("The exit text in the tutorial menu"))
                             .value_or("Exit Tutorial"),
            0, true});
        _menuItems = std::move(items);
    }
    if (!_menuItems)
        return {};
    engine::Sequence values;
    // Each item is boxed whole, since a row's SetData takes it out again by its type.
    for (const auto& item : *_menuItems)
        values.push_back(engine::Value::Boxed(item));
    return engine::Value(std::move(values));
}

// Raises the closed event even if the menu was not open, for instance on the hardware back key. A
// handler of that event must not answer with CloseGameBoardMenuEvent, because that leads back
// here.
void TutorialMenuViewModelVeo::Dismiss()
{
    SetShowMenu(false);
    DomainEvents::Raise(GameboardMenuClosedEvent {});
}

void TutorialMenuViewModelVeo::ShowHelp()
{
    HelpshiftManager::ShowHelp();
    Dismiss();
}

void TutorialMenuViewModelVeo::GoToPracticeMode()
{
    Dismiss();
    auto* board = TutorialBoard();
    if (!board)
        return;
    auto alive = engine::Handle<TutorialMenuViewModelVeo>(this);
    // The coroutine runs on the application and can outlast this menu, so its callback holds a
    // handle and does nothing once the menu is gone. When the switch is done the items are read
    // again, because a bot game had none.
    TandriApplication::StartApplicationCoroutine(board->SwitchToFirstTutorialFromCatBot([alive] {
        if (auto* menu = alive.Get())
            menu->RaisePropertyChanged("MenuItems", menu->MenuItems());
    }),
        "SwitchToFirstTutorial");
}

void TutorialMenuViewModelVeo::Forfeit()
{
    Dismiss();
    AlertEvent alert;
    alert.IsConfirm = true;
    alert.Title = ByKey("ForfeitConfirmDialogTitle");
    alert.Message = ByKey("ForfeitConfirmDialogMessage");
    alert.ActionLabel = ByKey("Yes");
    alert.DeclineLabel = ByKey("No");
    // Nothing is captured: the answer may come after the menu has gone, so the board is looked up
    // at that moment. The game is saved as no longer active before the board is left. Declining
    // changes nothing.
    alert.OnAccept = [] {
        DomainEvents::Raise(ForfeitGameEvent::Instance());
        if (auto* board = TutorialBoard()) {
            board->SaveCatBotGame(false);
            board->NavigateBack();
        }
    };
    DomainEvents::Raise(alert);
}

// --- A row

void TutorialMenuItemViewModelVeo::Register(engine::TypeRegistry& registry)
{
    using VM = TutorialMenuItemViewModelVeo;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("TutorialMenuItemViewModelVeo")
        .Creatable()
        .Property("IsComplete", &VM::IsComplete)
        .Property("ItemTitle", &VM::ItemTitle)
        .Property("ShowSeparator", &VM::ShowSeparator)
        .Method("ClickMenuItem", &VM::ClickMenuItem);
}

void TutorialMenuItemViewModelVeo::Awake()
{
    ViewModel::Awake();
    _gameboardVm = TutorialBoard();
}

void TutorialMenuItemViewModelVeo::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // Data of another type leaves the earlier item in place.
    if (const auto* item = data.TryGet<TutorialMenuItemVeo>())
        _menuItem = *item;
    UpdateComplete();
    RaiseAllPropertiesChanged();
}

void TutorialMenuItemViewModelVeo::OnEnable()
{
    ViewModel::OnEnable();
    // The board's turn may have moved since SetData, so the tick is worked out again whenever the
    // row is enabled.
    UpdateComplete();
}

void TutorialMenuItemViewModelVeo::UpdateComplete()
{
    if (!_menuItem)
        return;
    if (!_gameboardVm)
        _gameboardVm = TutorialBoard();
    // A step is complete once the board is past it: at turn 3 the rows 0, 1 and 2 are ticked and
    // row 3 is not. The exit row has to be ruled out first, as its index 0 would otherwise be
    // ticked from turn 1 on.
    _isComplete = !_menuItem->IsExit && _gameboardVm && _menuItem->TurnIndex < _gameboardVm->CurrentTurnIndex();
    RaisePropertyChanged("IsComplete", engine::Value(_isComplete));
}

bool TutorialMenuItemViewModelVeo::ShowSeparator() const
{
    const auto* parent = GetGameObject().Parent();
    if (!parent)
        return false;
    const auto children = parent->Children();
    // The line is drawn between rows: of three rows the first two have one and the last has none.
    // The order of the children decides this, so another object placed after the rows would give
    // the last row a line.
    return children.empty() || children.back() != &GetGameObject();
}

void TutorialMenuItemViewModelVeo::ClickMenuItem()
{
    DomainEvents::Raise(CloseGameBoardMenuEvent {});
    if (!_menuItem)
        return;
    // The exit row must return before the turn event, since its index 0 would send the board to
    // the first turn.
    if (_menuItem->IsExit) {
        if (auto* board = _gameboardVm ? _gameboardVm : TutorialBoard())
            board->ShowExitTutorialDialog();
        return;
    }
    DomainEvents::Raise(TutorialChangeTurnEventVeo {_menuItem->TurnIndex});
}

// --- The scene

namespace {

using namespace scenes;

engine::GameObject& BuildMenuRow(engine::World& world, engine::GameObject& templates)
{
    auto& row = AddPanel(world, templates, "TutorialMenuRow", Centered(500, 84), Palette::Paper).GetGameObject();
    // The list's layout controls the height of its children and takes it from here, so this value
    // has to match the panel's 84.
    row.AddComponent<uikit::LayoutElement>().PreferredHeightValue = 84;
    AddBoundLabel(
        world, row, "Title", Centered(380, 70, -40, 0), "ItemTitle", 32, Palette::Ink, uikit::TextAnchor::MiddleLeft);
    auto& check = AddPanel(world, row, "Complete", Centered(44, 44, 210, 0), Palette::Sky).GetGameObject();
    AddLabel(world, check, "Mark", Stretch(), "OK", 20, Palette::White);
    BindActive(check, "IsComplete");
    auto& separator = AddPanel(world, row, "Separator", BottomBand(2), Palette::Deep).GetGameObject();
    BindActive(separator, "ShowSeparator");
    // Transparent and added last, so it lies over the whole row and takes the tap wherever it
    // lands.
    auto& tap = AddPanel(world, row, "Tap", Stretch(), {0, 0, 0, 0});
    tap.RaycastTarget = true;
    tap.GetGameObject().AddComponent<TapBinding>().methodName = "ClickMenuItem";
    row.AddComponent<TutorialMenuItemViewModelVeo>();
    row.SetActive(false);
    return row;
}

} // namespace

TutorialMenuViewModelVeo& BuildTutorialMenu(engine::World& world, engine::GameObject& screen)
{
    // The button's holder carries its view model, so that the button's bindings find it above them.
    auto& holder = AddRect(world, screen, "TutorialMenuButton", Centered(100, 60, -310, 620));
    holder.AddComponent<TutorialMenuButtonViewModelVeo>();
    auto& button = AddButton(world, holder, "Button", Stretch(), "MENU", Palette::Gold, "OpenMenu");
    BindActive(button, "ShowButton");

    auto& menu = AddRect(world, screen, "TutorialMenu", Stretch());
    auto& panel = AddPanel(world, menu, "Panel", Centered(620, 1180, 0, -40), Palette::White).GetGameObject();
    BindActive(panel, "ShowMenu");
    AddLabel(world, panel, "Title", TopBand(90), "MENU", 40, Palette::Ink);
    auto& templates = AddRect(world, panel, "Templates", Stretch());
    // The holder is switched off before the row is built under it, so the template itself does not
    // show; the list uses it only as a pattern.
    templates.SetActive(false);
    // The list is 1180 - 300 = 880 high. Nine rows of 84 with gaps of 6 take 804, and ten would
    // take 894. The 200 left below it hold the buttons, whose upper edge is at 110 + 76 = 186.
    auto& list = AddRect(world, panel, "Rows", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -100}, {-40, -300}});
    auto& layout = list.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = 6;
    layout.ChildForceExpandHeight = false;
    layout.ChildControlHeight = true;
    layout.ChildControlWidth = true;
    auto& binding = list.AddComponent<CollectionBinding>();
    binding.propertyName = "MenuItems";
    binding.itemPrefab = engine::Handle<engine::GameObject>(&BuildMenuRow(world, templates));
    // Which of help, practice mode and forfeit a version shows is the scene's choice: all three are offered.
    AddButton(world, panel, "Help", {{0, 0}, {0, 0}, {0, 0}, {20, 110}, {185, 76}}, "Help", Palette::Sky, "ShowHelp");
    // Three buttons of 185 with margins of 20 leave gaps of 12.5 in a panel 620 wide, so a wider
    // button would overlap its neighbour.
    AddButton(world, panel, "Practice", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 110}, {185, 76}}, "Practice",
        Palette::Sky, "GoToPracticeMode");
    AddButton(
        world, panel, "Forfeit", {{1, 0}, {1, 0}, {1, 0}, {-20, 110}, {185, 76}}, "Forfeit", Palette::Alert, "Forfeit");
    AddButton(world, panel, "Close", BottomBand(76, 20), "Close", Palette::Sky, "Dismiss");
    // The view model sits on the menu and not on the panel, because ShowMenu switches the panel
    // off and the view model has to go on listening for the event that opens it.
    return menu.AddComponent<TutorialMenuViewModelVeo>();
}

} // namespace ruvo::ui
