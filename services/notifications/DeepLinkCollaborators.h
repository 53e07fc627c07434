#pragma once

// What the deep links need of screens and services that are not built yet, as small interfaces found in
// the service locator at the point of use. A missing one is done without: no spinner, no messenger
// analytics (a warning), no screen to open; a link that buys or spends is refused when nobody can ask
// the player. Main thread.

#include "services/account/AccountPrompts.h"

#include <functional>

namespace ruvo {

// The blocking "please wait" spinner of the popup layer.
class IBusySpinner {
public:
    virtual ~IBusySpinner() = default;
    virtual void ShowBusy(const PromptText& text) = 0;
    virtual void HideBusy() = 0;
};

// The screens the deep-link manager opens itself, and the main lobby's readiness.
class IDeepLinkScreens {
public:
    virtual ~IDeepLinkScreens() = default;
    // The main lobby has its first content (marquees, cached games, downloadable content) ready to show.
    virtual bool IsInitialContentReadyToShow() const = 0;
    // The root screen goes back to the main lobby and opens the achievements.
    virtual void PopToMainLobbyThenAchievements() = 0;
    // Shows the new-game overlay (loading its scene when needed) marked as opened from a link;
    // beforePush runs just before it is pushed.
    virtual void ShowNewGameOverlay(std::function<void()> beforePush) = 0;
    // Asks the player whether to go on with a link that buys or spends; only the first answer counts.
    virtual void ConfirmDeepLink(const PromptText& title, const PromptText& message, std::function<void(bool)> decide)
        = 0;
};

// The game's analytics of app opens from the messenger extension.
class IMessengerAppOpenTracker {
public:
    virtual ~IMessengerAppOpenTracker() = default;
    virtual void TrackAppOpenFromImessage() = 0;
};

} // namespace ruvo
