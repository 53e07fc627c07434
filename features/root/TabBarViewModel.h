#pragma once

// TabBarViewModel: the root screen's bottom tab bar. Its five tabs switch the root's page (main lobby, goals, events
// lobbies, friends) or open the store; it shows the rewards, friends and events badges and the daily-team-goal badge,
// raises its input blocker while a page change runs, presents daily-team-goal completions above itself one at a
// time (each for 5 s and its out-transition), and can be flashed over a feature screen: pushed onto the navigation
// stack for the length of a caller's routine and removed again. One tab bar, the TabBarViewModel service from its
// creation.
//
// The counts come from the feature managers in the service locator; a manager that is not there counts 0. The
// blocker always comes down: when the root's slide finishes, at once when the root dropped the switch or did not
// slide, and at the latest after BlockerTimeoutSeconds. The friends-list wait and the flash's removal wait are
// bounded too, and the friends list's busy indication always ends. Main thread.

#include "features/goals/DailyTeamGoal.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

class ApplicationRootViewModelVeo;
class IOnboardingManager;
class IScratchersV2Manager;
class IDailyTeamGoalManager;

class TabBarViewModel final : public ViewModel {
public:
    static constexpr std::int32_t QUANTITY_CAP = 99;
    // The blocker comes down after this many unscaled seconds even when no slide reports its end.
    static constexpr double BlockerTimeoutSeconds = 2;
    // How long a tooltip stays up, and the out-transition's time when its segue gives none.
    static constexpr double TooltipSeconds = 5;
    static constexpr double TooltipOutSeconds = 1;
    // The friends list and the flash's removal are waited for at most this many unscaled seconds.
    static constexpr double WaitLimitSeconds = 10;
    // The flash moves the bar this far towards the camera while it is on the stack.
    static constexpr float FlashDepth = 130;

    // Settings (scene data): the three overlays among the bar's children.
    engine::Handle<DailyTeamGoalChallengeViewModel> _dailyTeamGoalChallengeViewModel;
    engine::Handle<DailyTeamGoalOverlayViewModel> _dailyTeamGoalViewModel;
    engine::Handle<GameConsumablesOverlayViewModel> _gameConsumablesViewModel;

    static void Register(engine::TypeRegistry& registry);

    // --- Properties
    RootScreens ActivePage() const;
    std::int32_t ActivePageNumber() const { return static_cast<std::int32_t>(ActivePage()); }
    bool BlockInteraction() const { return _blockInteraction; }
    std::int32_t RewardsTotal() const;
    bool ShouldShowRewardsBadge() const;
    std::string RewardsBadgeText() const;
    std::int32_t FriendsMessageCount() const;
    bool ShouldShowPallosBadge() const;
    std::string PallosBadgeText() const;
    std::int32_t EventsTotal() const;
    bool ShouldShowLobbiesBadge() const;
    std::string LobbiesBadgeText() const;
    bool ShouldShowDailyTeamGoalBadge() const;
    std::string PallosTabText() const;
    bool ShouldHighlightPallosTab() const;
    bool ShouldBlockTabBar() const;
    bool FinishedFlashPop() const { return _finishFlashPop; }
    std::size_t PendingTooltips() const { return _dailyTeamGoalCompletionEvents.size(); }

    // --- Commands
    void ShowMainLobby();
    void ShowGoals();
    void ShowLobbies();
    void ShowPallos();
    void ShowStore();
    void ShowGoalsAndExit();
    void ShowLobbiesAndExit();
    void ShowMainLobbyAndExit();
    void ShowPallosAndExit();
    void ShowStoreAndExit();
    void NavigateBack();
    void EnableBlocker();
    void DisableBlocker();
    // The routine the caller runs: the bar on the stack while wait runs, then off again.
    engine::Routine FlashTabBar(engine::Routine wait);
    void RefreshAllNotificationPips();
    void RefreshRewardsNotificationPip();
    void RefreshPallosNotificationPip();
    void RefreshEventsNotificationPips();

    void OnWillTransitionIn() override;
    void HandleSegueComplete() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template<class T> void Listen(std::function<void(const T&)> handler);
    ApplicationRootViewModelVeo* Root() const;
    IOnboardingManager* Onboarding() const;
    // Raises the blocker for a switch to page, sets the page and lowers the blocker on every path.
    void SwitchTo(RootScreens page, bool raiseBlocker);
    void Advance(int phase);
    void OnRootViewDidTransition(bool transitionedIn);
    void RestartTooltips();
    void StopTooltips();
    static engine::Routine CheckShowTooltips(engine::Handle<TabBarViewModel> bar, std::uint64_t generation);
    static engine::Routine DeferredHide(engine::Handle<TabBarViewModel> bar, engine::Handle<ViewModel> overlay);
    static engine::Routine LowerBlockerAfterTimeout(engine::Handle<TabBarViewModel> bar, std::uint64_t raise);
    static engine::Routine OpenFriendsList();
    void DeactivateOverlays();

    bool _blockInteraction = false;
    std::uint64_t _blockerRaises = 0;
    bool _finishFlashPop = false;
    std::deque<DailyTeamGoalChallengeCompletedEvent> _dailyTeamGoalCompletionEvents;
    engine::Coroutine _checkShowTooltipsCoroutine;
    std::uint64_t _tooltipGeneration = 0;
    engine::Handle<engine::Component> _root;
    IOnboardingManager* _onboardingManager = nullptr;
    std::uint64_t _onboardingSubscription = 0;
    std::vector<std::function<void()>> _unsubscribe;
    std::vector<std::function<void()>> _unregister;
    std::function<void()> _freeEntryUpdatedEventHandler;
};

} // namespace ruvo::ui
