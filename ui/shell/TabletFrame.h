#pragma once

// PortraitTabletViewModel: the frame of the tablet layout. Screens opened from the main menu are shown inside the
// menu overlay at one of four anchors (games, new game, events, settings) instead of on the full-screen navigation
// stack: a push of a view model that lives under the frame, while the overlay is hidden, is refused and shown in
// the overlay at the games anchor. The menu commands toggle their anchor's content; closing goes back to the main
// menu, hides the view on top after 0.35 s, transitions the overlay out and clears the stack. Main thread.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/ui/RectTransform.h"
#include "ui/shell/ShellViewModel.h"

#include <functional>

namespace ruvo::shell {

// The least of the menu overlay the frame uses (the root content's overlay implements it).
class ITabletMenuOverlay {
public:
    virtual ~ITabletMenuOverlay() = default;
    virtual bool IsVisible() const = 0;
    virtual bool IsInTransition() const = 0;
    // Shows the content (none: the main menu) at the anchor; false when the overlay refuses.
    virtual bool Show(ui::ViewModel* content, uikit::RectTransform& anchor) = 0;
    virtual void TransitionOut() = 0;
};

// The least of the navigation stack the frame uses.
class ITabletViewStack {
public:
    virtual ~ITabletViewStack() = default;
    // The veto asked before each push: true lets the push go ahead.
    virtual void SetPrepareToPush(std::function<bool(ui::ViewModel*)> veto) = 0;
    virtual ui::ViewModel* Top() const = 0;
    virtual bool IsMainMenuOnTop() const = 0;
    virtual void PopToMainMenu() = 0;
    virtual void Clear() = 0;
};

// The authentication manager says the player may play (false without one).
bool PlayerIsReadyToPlay();

class PortraitTabletViewModel final : public ShellViewModel {
public:
    static constexpr double HideDelaySeconds = 0.35;
    // Whether the player is ready to play: the authentication manager's answer (false without one); tests replace
    // it.
    static inline engine::Hook<bool()> IsReadyToPlay {"PortraitTabletViewModel::IsReadyToPlay", &PlayerIsReadyToPlay};
    // Loads the settings screen's scene and hands its view model over (the settings screen binds it).
    static inline engine::Hook<void(std::function<void(ui::ViewModel&)>)> LoadSettings {
        "PortraitTabletViewModel::LoadSettings"};

    engine::Handle<uikit::RectTransform> _gamesMenuAnchor, _newGameMenuAnchor, _eventsMenuAnchor, _settingsMenuAnchor;

    void ToggleGamesMenu();
    void ToggleSettingsMenu();
    void ToggleNewGameMenu();
    void ToggleEventsMenu();
    void CloseMenu();

    const uikit::RectTransform* CurrentlyVisibleContentAnchor() const { return _currentlyVisibleContentAnchor.Get(); }

protected:
    void Start() override;

private:
    engine::Routine Open();
    engine::Routine Hide(engine::Handle<ui::ViewModel> view);
    bool AllowPush(ui::ViewModel* viewModel);
    void ToggleAnchor(const engine::Handle<uikit::RectTransform>& anchor);

    engine::Handle<uikit::RectTransform> _currentlyVisibleContentAnchor;
};

} // namespace ruvo::shell
