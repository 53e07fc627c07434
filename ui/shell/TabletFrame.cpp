/*
 * Keeps the menu overlay, the navigation stack and the frame's four anchors in step. Start
 * installs a veto on the stack and a routine that opens the main menu once the player is ready;
 * after that, pushes and menu commands decide what the overlay shows. They share
 * _currentlyVisibleContentAnchor, which a toggle compares with its own anchor to choose between
 * closing and opening. Overlay and stack are looked up anew at each use, and a missing one turns
 * the step into a no-op.
 */
#include "ui/shell/TabletFrame.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"

namespace ruvo::shell {

namespace {

ITabletMenuOverlay* Overlay()
{
    return CommonServiceFactory::GetSeam<ITabletMenuOverlay>();
}

ITabletViewStack* Stack()
{
    return CommonServiceFactory::GetSeam<ITabletViewStack>();
}

} // namespace

bool PlayerIsReadyToPlay()
{
    auto* authentication = AuthenticationManager::Instance();
    return authentication && authentication->IsReadyToPlay();
}

void PortraitTabletViewModel::Start()
{
    StartCoroutine(Open());
    if (auto* stack = Stack()) {
        // The stack keeps this callback, so it holds a handle and not a bare pointer; once the
        // frame is gone every push goes ahead.
        engine::Handle<PortraitTabletViewModel> self(this);
        stack->SetPrepareToPush([self](ui::ViewModel* viewModel) { return !self || self->AllowPush(viewModel); });
    }
}

engine::Routine PortraitTabletViewModel::Open()
{
    // Asked again each frame, with no time limit. The overlay is looked up only after the wait, so
    // one registered in the meantime is found.
    while (!IsReadyToPlay())
        co_await engine::WaitForNextFrame {};
    if (auto* overlay = Overlay(); overlay && _gamesMenuAnchor) {
        overlay->Show(nullptr, *_gamesMenuAnchor);
        _currentlyVisibleContentAnchor = _gamesMenuAnchor;
    }
}

bool PortraitTabletViewModel::AllowPush(ui::ViewModel* viewModel)
{
    auto* overlay = Overlay();
    if (!viewModel || !overlay || overlay->IsVisible() || overlay->IsInTransition())
        return true;
    // The search begins at the parent, so a view counts as under the frame only when the frame
    // sits above it, and a view without a parent goes onto the stack.
    auto* frame = viewModel->GetGameObject().Parent()
        ? viewModel->GetGameObject().Parent()->GetComponentInParent<PortraitTabletViewModel>(true)
        : nullptr;
    if (frame != this || !_gamesMenuAnchor)
        return true;
    overlay->Show(viewModel, *_gamesMenuAnchor);
    // Records the view's own rectangle, not the games anchor it is shown at. ToggleGamesMenu
    // therefore finds no match and brings up the main menu instead of closing.
    _currentlyVisibleContentAnchor
        = engine::Handle<uikit::RectTransform>(viewModel->GetComponent<uikit::RectTransform>());
    return false;
}

void PortraitTabletViewModel::ToggleGamesMenu()
{
    auto* overlay = Overlay();
    if (!overlay || overlay->IsInTransition())
        return;
    // The first test keeps an unset anchor from matching the empty handle that CloseMenu leaves
    // behind.
    if (_currentlyVisibleContentAnchor && _currentlyVisibleContentAnchor == _gamesMenuAnchor) {
        CloseMenu();
        return;
    }
    if (_gamesMenuAnchor && overlay->Show(nullptr, *_gamesMenuAnchor))
        _currentlyVisibleContentAnchor = _gamesMenuAnchor;
}

void PortraitTabletViewModel::ToggleSettingsMenu()
{
    auto* overlay = Overlay();
    if (!overlay || overlay->IsInTransition())
        return;
    if (_currentlyVisibleContentAnchor && _currentlyVisibleContentAnchor == _settingsMenuAnchor) {
        CloseMenu();
        return;
    }
    if (!LoadSettings)
        return;
    engine::Handle<PortraitTabletViewModel> self(this);
    // Loading may end much later, so the frame, the overlay and the anchor are all checked again
    // here, and the anchor is recorded only if the overlay accepts the content.
    LoadSettings([self](ui::ViewModel& settings) {
        auto* overlay = Overlay();
        if (self && overlay && self->_settingsMenuAnchor && overlay->Show(&settings, *self->_settingsMenuAnchor))
            self->_currentlyVisibleContentAnchor = self->_settingsMenuAnchor;
    });
}

void PortraitTabletViewModel::ToggleAnchor(const engine::Handle<uikit::RectTransform>& anchor)
{
    auto* overlay = Overlay();
    if (!overlay || overlay->IsInTransition())
        return;
    // Can only close: when other content is showing, or none, the command does nothing.
    if (_currentlyVisibleContentAnchor && _currentlyVisibleContentAnchor == anchor)
        CloseMenu();
}

void PortraitTabletViewModel::ToggleNewGameMenu()
{
    ToggleAnchor(_newGameMenuAnchor);
}

void PortraitTabletViewModel::ToggleEventsMenu()
{
    ToggleAnchor(_eventsMenuAnchor);
}

void PortraitTabletViewModel::CloseMenu()
{
    auto* overlay = Overlay();
    if (!overlay || !overlay->IsVisible())
        return;
    auto* stack = Stack();
    if (stack && !stack->IsMainMenuOnTop())
        stack->PopToMainMenu();
    // Top is read after the pop and before Clear, while the stack still has a view to name. The
    // world runs the routine, which touches no member of the frame, only its own handle.
    if (auto* top = stack ? stack->Top() : nullptr)
        GetWorld().StartCoroutine(Hide(engine::Handle<ui::ViewModel>(top)));
    overlay->TransitionOut();
    if (stack)
        stack->Clear();
    _currentlyVisibleContentAnchor = {};
}

// The view may be destroyed during the delay, hence the handle and the check after the wait.
engine::Routine PortraitTabletViewModel::Hide(engine::Handle<ui::ViewModel> view)
{
    co_await engine::WaitForSeconds {HideDelaySeconds};
    // A crippled device would also schedule an unload of unused resources here; no device is classed so.
    if (view)
        view->GetGameObject().SetActive(false);
}

} // namespace ruvo::shell
