#pragma once

// The tutorial board's own menu. The button (TutorialMenuButtonViewModelVeo) opens it through the bus, hidden while a
// new player goes through the scripted first tutorial; the panel (TutorialMenuViewModelVeo) lists, in the first
// tutorial, one row per named turn to jump to and an exit row, and offers help, the switch from the bot game to the
// first tutorial (practice mode) and forfeiting the bot game; a row (TutorialMenuItemViewModelVeo) shows its turn's
// name and whether that turn is behind the player. The menu reaches the board through domain events and the service
// locator only. BuildTutorialMenu builds the button and the panel with its row template in code. Main thread.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/gameboard/GameboardMenuButtonViewModel.h"
#include "platform/engine/Value.h"
#include "platform/engine/World.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class TutorialNewGameboardViewModelVeo;

struct TutorialMenuItemVeo {
    std::string TitleText;
    int TurnIndex = 0;
    bool IsExit = false;

    friend bool operator==(const TutorialMenuItemVeo&, const TutorialMenuItemVeo&) = default;
};

class TutorialMenuButtonViewModelVeo final : public BaseGameboardMenuButtonViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    bool BlockMenu = false;
    bool ShowButton() const;
    void OpenMenu() override;

protected:
    void Awake() override;
    void OnEnable() override;
};

class TutorialMenuViewModelVeo final : public CommonGameboardViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    ~TutorialMenuViewModelVeo() override { UnregisterHandlers(); }

    bool ShowMenu() const { return _showMenu; }
    void SetShowMenu(bool value);
    // The rows: built once, on the first read in the first tutorial; none in a bot game.
    engine::Value MenuItems() const;
    const std::optional<std::vector<TutorialMenuItemVeo>>& Items() const { return _menuItems; }

    void Dismiss();
    void ShowHelp();
    void GoToPracticeMode();
    void Forfeit();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UnregisterHandlers();

    bool _showMenu = false;
    mutable std::optional<std::vector<TutorialMenuItemVeo>> _menuItems;
    std::vector<std::function<void()>> _unregister;
};

class TutorialMenuItemViewModelVeo final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    const std::optional<TutorialMenuItemVeo>& Item() const { return _menuItem; }
    bool IsComplete() const { return _isComplete; }
    std::string ItemTitle() const { return _menuItem ? _menuItem->TitleText : std::string(); }
    bool ShowSeparator() const;
    void ClickMenuItem();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void UpdateComplete();

    std::optional<TutorialMenuItemVeo> _menuItem;
    TutorialNewGameboardViewModelVeo* _gameboardVm = nullptr;
    bool _isComplete = false;
};

// The menu button (top right of the screen) and the panel with its row list, built on the screen.
TutorialMenuViewModelVeo& BuildTutorialMenu(engine::World& world, engine::GameObject& screen);

} // namespace ruvo::ui
