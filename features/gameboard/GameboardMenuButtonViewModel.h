#pragma once

// The gameboard's menu button. Tapping it (OpenMenu, also run on GameboardOpenMenuEvent) toggles the in-game menu
// through the bus: opening raises GameboardMenuOpenedEvent with the button's tutorial flag, closing
// CloseGameBoardMenuEvent. It shows closed again on GameboardMenuClosedEvent, and on GameOverEvent it also asks the
// menu to close. Nothing happens without a board, on a finished game or when the board disables the button.
// GameboardMenuButtonViewModel adds the unread-chat bubble: shown while the menu is closed and the game has unread
// messages, re-announced a frame after a push, a menu entry, a friend-list refresh and the screen's transition in.
// Main thread.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <vector>

namespace ruvo::ui {

class BaseGameboardMenuButtonViewModel : public CommonGameboardViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    ~BaseGameboardMenuButtonViewModel() override { UnregisterHandlers(); }

    bool IsMenuOpened() const { return _isMenuOpened; }
    virtual bool ShowUnreadNotificationBubble() const { return !_isMenuOpened; }
    virtual void OpenMenu();

    // Set by the scripted tutorial's own button.
    bool _isTutorial = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    void SetMenuOpened(bool opened);
    std::vector<std::function<void()>> _unregister;

private:
    void UnregisterHandlers();

    bool _isMenuOpened = false;
};

class GameboardMenuButtonViewModel : public BaseGameboardMenuButtonViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    bool IsChatAvailable() const;
    int UnreadMessages() const;
    bool ShowUnreadNotificationBubble() const override;
    void RefreshUnreadMessages();

    void OnLoaded() override;
    void OnParentWillTransitionIn() override;

protected:
    void Awake() override;

private:
    void ReannounceNextFrame();
    engine::Coroutine _unreadRoutine;
    bool _loadedHandlers = false;
};

} // namespace ruvo::ui
