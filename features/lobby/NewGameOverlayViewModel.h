#pragma once

// NewGameOverlayViewModel: the one place the player starts a new game from, an isolated overlay pushed over whatever
// screen shows, with one entry per way of starting: a smart match, play with pallos (the rematch list), pass and
// play, the High Rollers lobby, the tournaments' lobby, and the Showdown lobby (the dice world's while that runs).
// It remembers where it was opened from (InvokedFrom) and derives from that the start context of the games it makes
// and the fields of its analytics events. It shows the home lobby's onboarding highlights and the dice world entry's
// state with a countdown to the next event.
//
// It closes only itself: every reply, lobby and game it opens first Hides the overlay, which pops the stack only
// while the overlay is active and on top, so a screen that a popup or the back key left on top stays. The wait for
// the towers before the Showdown lobby is bounded.
//
// The callers find it through Registered() once its scene has started, and load the scene "NewGameOverlay" first
// otherwise (LoadSceneForViewModel). Main thread only.

#include "platform/engine/Routine.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/ClockTimerData.h"
#include "ui/widgets/layout/LayoutElements.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
enum class StartContext : std::int32_t;
}

namespace ruvo::ui {

struct DwEventDto;
struct DwPlayerEventDto;
class IOnboardingManager;

class NewGameOverlayViewModel : public ViewModel {
public:
    using SpritePtr = std::shared_ptr<uikit::Sprite>;
    static constexpr const char* InvokedFromDeeplink = "Deeplink";
    static constexpr const char* InvokedFromEoto = "Eoto";
    static constexpr const char* InvokedFromRecommendedGamesModule = "RecommendedGamesModule";
    static constexpr const char* InvokedFromBigStartGameButton = "BigStartGameButton";
    static constexpr const char* TournamentsLobbyLink = "internal://game/tournament/lobby/open";
    static constexpr const char* ShowdownLobbyLink = "internal://game/dazuMaster/lobby/open";
    // Seconds the Showdown entry waits for the towers before it gives up.
    static constexpr double TowersWaitTimeoutSeconds = 10;
    static constexpr double TowersPollSeconds = 0.1;

    NewGameOverlayViewModel();
    ~NewGameOverlayViewModel() override;

    static void Register(engine::TypeRegistry& registry);

    // The overlay of the loaded scene (registered when its scene is built and when it starts); none before.
    static NewGameOverlayViewModel* Registered();
    static void SetRegistered(NewGameOverlayViewModel* overlay);

    // Runs the caller's before-push action (where it sets InvokedFrom), refreshes the dice world entry, decides the
    // banner and pushes the overlay as an isolated view without back navigation.
    void Show(const std::function<void(NewGameOverlayViewModel&)>& beforePush);
    // How the lobby's new-game button, the end-of-turn overlay and the deep link open it: the registered overlay, or
    // the one its scene provides once loaded, shown with InvokedFrom set to the origin and the caller's action run.
    static void Open(const std::string& origin, std::function<void(NewGameOverlayViewModel&)> beforePush = {});
    // Pops one entry when a new-game overlay is on top of the stack.
    static void HideIfOnTop();
    // Pops the overlay's own entry when it is active and on top; otherwise nothing.
    void Hide();

    const std::string& InvokedFrom() const { return _invokedFrom; }
    void SetInvokedFrom(std::string origin) { _invokedFrom = std::move(origin); }
    // The start context of a smart match and of a user-name search by origin.
    ruvo::StartContext SmartMatchStartContext() const;
    ruvo::StartContext UsernameStartContext() const;
    ruvo::StartContext FacebookInviteStartContext() const;

    // ---- commands
    void CreateSmartMatch();
    void OnClickPlayWithPallos();
    void ShowRematch();
    void ShowUsernamePrompt();
    void CreateLocalGame();
    void ShowInvite();
    void ShowHighRollers();
    void OpenHighRollersLobby();
    void OnClickTournaments();
    void OnClickDMS();
    void Dismiss();

    // ---- properties
    bool MatchMeFTUEIsActive() const;
    bool HomeLobbyV2IsCoreOnboarding() const;
    bool HomeLobbyV2IsTaskListNewGameOnboarding() const;
    bool HomeLobbyV2OnboardingAnyType() const;
    bool ShouldHighlightSmartMatch() const;
    bool ShouldBlockHighRollersButton() const;
    bool IsHighRollersUnlocked() const;
    bool ShowNewGameOverlayPrompt() const;
    bool ShouldBlockInvitePallos() const { return false; }
    bool ShowSmartMatchInactivityIndicator() const { return false; }
    bool IsSimpleUx() const { return false; }
    bool IsBannerActive() const { return _isBannerActive; }
    LayoutElementModel BannerAdLayout() const { return _bannerAdLayout; }
    bool SegueOutLeft() const { return _segueOutLeft; }
    bool SegueInLeft() const { return _segueInLeft; }
    std::string DMSText() const;
    bool ZaveVirerEntryActive() const;
    bool ZaveVirerPTRIsActive() const;
    bool PTRRewardsWaiting() const;
    bool ZaveVirerComingSoon() const;
    bool NoAvailableZaveVirerEvent() const { return ZaveVirerComingSoon(); }
    bool ZaveVirerLockedOverlayActive() const;
    bool ZaveVirerIsBlocked() const;
    bool ShowZaveVirerEventTime() const { return _nextZaveVirerEventTimer != nullptr; }
    std::shared_ptr<ClockTimerData> NextZaveVirerEventTimer() const { return _nextZaveVirerEventTimer; }
    // The countdown's text ("02:05:09"), for the entry's label.
    std::string NextZaveVirerEventCountdown() const;
    bool IsTickRunning() const { return _centralTimerRunning; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void HandleSegueComplete() override;

private:
    // The entries' guard: the overlay is active, on top and not in a transition.
    bool CanUseEntry() const;
    void RaiseAnalyticsEventForNewGameOverlay(const std::string& subType) const;
    ruvo::StartContext ByOrigin(ruvo::StartContext eoto, ruvo::StartContext lobby, ruvo::StartContext deeplink) const;
    void SetSegueOutLeft(bool value);
    void RefreshZaveVirerData();
    void UpdateTick();
    void AnnounceZaveVirerProperties();
    void AnnounceOnboardingProperties();
    void RaiseDeepLink(const std::string& link, ruvo::StartContext context) const;
    engine::Routine OpenShowdownLobbyWhenTowersAreLoaded();
    IOnboardingManager* Onboarding() const;

    std::string _invokedFrom;
    bool _removeAllViewsBelow = false;
    std::shared_ptr<DwEventDto> _zaveVirerEvent;
    std::shared_ptr<DwEventDto> _zaveVirerNextEvent;
    std::shared_ptr<DwPlayerEventDto> _zaveVirerPlayerEvent;
    std::shared_ptr<ClockTimerData> _nextZaveVirerEventTimer;
    bool _isBannerActive = false;
    LayoutElementModel _bannerAdLayout;
    bool _centralTimerRunning = false;
    bool _segueOutLeft = false;
    bool _segueInLeft = false;
    engine::Handle<engine::Component> _timer;
    std::uint64_t _onboardingToken = 0;
    bool _onboardingSubscribed = false;
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
