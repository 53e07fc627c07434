#pragma once

// ApplicationRootViewModelVeo: the root screen, the bottom of the navigation stack (the main menu that the root view
// stack takes first) and the place where start-up ends. When its scene announces that it is loaded (the "OnLoaded"
// message) it registers itself, under its own type and as the main menu, waits for the services, and then either
// marks the login as complete (a user is logged in) or sinks behind the login screen, loads it and has the login
// screens show it (PresentLoginScreen) once it is ready, at most 5 s later.
//
// It owns the five root pages (main lobby, goals, events lobbies, friends, store): ActivePage switches between their
// containers (ApplicationRootContentViewModel), each shown by its integer-equality binding on "ActivePage" with its
// slide segue; a switch during a slide is dropped. Every switch is relayed as domain events and reported to
// analytics. The pop-to operations bring any feature back to a page; deep links on host "game" open three of them.
// It carries the bottom banner (ViewModelBannerSupport) and the home pages' onboarding guidance: the properties its
// scene binds to, derived from the onboarding manager, and the dialogs it drives. One instance, in the root scene.
// Main thread.

#include "features/onboarding/IOnboardingManager.h"
#include "features/onboarding/OnboardingDialogViewModel.h"
#include "features/onboarding/OnboardingStepHighlight.h"
#include "features/root/ApplicationRootContentViewModel.h"
#include "features/root/ViewModelBannerSupport.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/navigation/RootViewStack.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {
struct AnalyticStringVariable;
struct DeepLinkRequestedEvent;
struct FeaturesUpdatedEvent;
namespace shell {
struct PreloaderFinishedEvent;
}
} // namespace ruvo

namespace ruvo::ui {

class IStorefrontsManager;
struct PallosContentChangedEvent;
struct PallosMessagesRefreshedFTUEEvent;

class ApplicationRootViewModelVeo final : public ViewModelBannerSupport, public IMainMenuViewModel {
public:
    using RootScreens = ui::RootScreens;

    // The root canvas's sorting order while the login screen covers it.
    static constexpr int BehindBackgroundSortingOrder = -100;
    // The scene of the current login screen.
    static constexpr const char* LoginSceneName = "LoginVeoV2";
    // The login screen is shown after this many unscaled seconds even when it never reported ready.
    static constexpr double LoginReadyTimeoutSeconds = 5;

    // Nobody is logged in and the login scene is in: the login screens show the login screen over the root.
    static inline engine::Hook<void(ApplicationRootViewModelVeo&)> PresentLoginScreen {
        "ApplicationRootViewModelVeo::PresentLoginScreen"};

    // Settings (scene data): the onboarding dialogs placed in the root's scene.
    engine::Handle<OnboardingDialogViewModel> _onboardingTurnsModuleDialog;
    engine::Handle<OnboardingDialogViewModel> _onboardingPallosDialog;
    engine::Handle<OnboardingDialogViewModel> _onboardingDailyGiftingDialog;
    engine::Handle<OnboardingDialogViewModel> _onboardingPallosMessagesDialog;
    engine::Handle<OnboardingDialogViewModel> _onboardingPallosFavouritesDialog;
    engine::Handle<OnboardingDialogViewModel> _onboardingTaskListIntroDialog;
    engine::Handle<OnboardingDialogViewModel> _onboardingTaskListHomeTabEntryDialog;
    engine::Handle<OnboardingDialogViewModel> _onboardingTaskListNewGameDialog;
    engine::Handle<OnboardingDialogViewModel> _onboardingTaskListEventsTabEntryDialog;
    engine::Handle<OnboardingDialogViewModel> _onboardingTaskListCollectionDialog;
    // Optional: a shared text that always holds the active page's screen type.
    std::shared_ptr<AnalyticStringVariable> _defaultScreenType;

    // Set by the login screen: the core onboarding is not started.
    bool DisableOnBoarding = false;
    // Set by the tab bar: called when a page slide finishes.
    std::function<void()> PageSegueFinishedCallback;

    static void Register(engine::TypeRegistry& registry);
    // The loaded root, or null.
    static ApplicationRootViewModelVeo* Instance()
    {
        return dynamic_cast<ApplicationRootViewModelVeo*>(_instance.Get());
    }
    // The analytics names of a page.
    static std::string ScreenTypeOf(RootScreens page);
    static std::string CardTypeOf(RootScreens page);
    // The screen type of the loaded root's active page; empty without a root.
    static std::string CurrentActiveScreenType();

    RootScreens ActivePage() const { return _activePage; }
    void SetActivePage(RootScreens value);
    // The active page as its number, as the pages' bindings read it ("ActivePage").
    std::int32_t ActivePageNumber() const { return static_cast<std::int32_t>(_activePage); }
    void SetActivePageNumber(std::int32_t page) { SetActivePage(static_cast<RootScreens>(page)); }
    bool IsTransitioningPage() const { return _isTransitioning; }

    // The root's scene has arrived (LoadSource broadcasts it).
    virtual void OnLoaded();

    // Pop to the root and show a page; the handler runs after the root's next completed segue.
    void PopToMainLobby(std::function<void()> segueCompleteHandler = {});
    void PopToEventsLobby();
    void PopToGoals();
    void PopToPallos();
    void PopToStore();
    engine::Routine PopToMainLobbyThenAchievements();
    engine::Routine PopToStoreWithDelay(float delay, std::string storeFrontName);

    bool IsContentViewModelLoaded(RootScreens screen) const;
    // A visibility listener on the page container at that list index; the token removes it.
    std::uint64_t RegisterToContentViewModelVisibility(int contentIndex, std::function<void(bool)> listener);
    void DeregisterToContentViewModelVisibility(int contentIndex, std::uint64_t token);
    const std::vector<engine::Handle<ApplicationRootContentViewModel>>& ContentViewModels() const
    {
        return _contentViewModels;
    }

    void FadeIn();
    void FadeOut();

    // --- Onboarding guidance: the properties the root's scene binds to (pure reads; false without the manager) ---
    bool ShouldShowTaskListOnboarding() const;
    bool ShouldShowTaskListOnboardingDialog() const { return ShouldShowTaskListOnboarding(); }
    bool ShowTaskListOnboardingPointer() const;
    bool ShouldShowTaskListHomeTabEntryOnboardingDialog() const;
    bool ShouldShowTaskListNewGameOnboardingDialog() const;
    bool ShouldShowTaskListEventsTabEntryOnboardingDialog() const;
    bool ShouldShowTaskListCollectionOnboardingDialog() const;
    bool ShouldShowPallosOnboardingDialog() const;
    bool ShowOnboardingTurnsModulePrompt() const;
    bool ShowOnboardingDailyGiftingPrompt() const;
    bool ShowOnboardingPallieSocialNetworkIcons() const;
    bool ShowOnboardingPallosMessagesPrompt() const;
    bool ShowOnboardingPallosFavouritesPrompt() const;
    bool DisableDimmerOnboardingPallosMessagesPrompt() const;
    bool ShowDGOnboardingRewardsTabPointer() const;
    bool ShowDGOnboardingDGButtonPointer() const;
    bool ShowTaskListNewGamePointer() const;
    bool ShowTaskListCollectionsPointer() const;
    bool ShowTaskListNewGameDimmer() const;
    bool ShowExistingUserDimmer() const;
    bool IsSimpleUx() const { return false; }
    // Any task-list dialog is up: the friends screen hides its own first-use hints meanwhile.
    bool IsAnyTaskListDialogShown() const;
    // ShouldShowTaskListAfterClose and ShouldShowTaskListOrNewsfeedReminders of the onboarding manager's state.
    bool ShouldShowTaskListAfterClose() const;
    bool ShouldShowTaskListOrNewsfeedReminders() const;

    // The guidance properties by name, as the scene's bindings read them.
    struct GuidanceProperty {
        std::string_view Name;
        bool (ApplicationRootViewModelVeo::*Getter)() const;
    };
    static const std::vector<GuidanceProperty>& GuidancePropertyTable();

    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;
    void HandleSegueComplete() override;

protected:
    void OnDestroy() override;

private:
    engine::Routine PresentLogin();
    engine::Routine WaitTillReadyToPlayThenTryShowBannerAd();
    static engine::Routine EndTransitionAfter(engine::Handle<ApplicationRootViewModelVeo> root, double seconds);
    void CollectContentViewModels();
    void PrepareTransitionForPage(RootScreens destination);
    void ChecksRootScreenChange(RootScreens tab, bool ignoreEqualCheckTab);
    void OnPageSegueFinished();
    void SetCanvasSortingOrder(int order);
    void PopToPage(RootScreens page);
    void OnDeepLinkRequested(const DeepLinkRequestedEvent& link);
    void OnRootViewChanged(const RootViewChangedEvent& change);
    void CheckStartCoreOnboarding();
    void Advance(OnboardingPhase phase, int fixedStep = -1);
    ApplicationRootContentViewModel* ContainerOf(RootScreens page) const;

    // Onboarding guidance.
    void OnOnboardingManagerPropertyChanged(const std::string& name);
    void OnOnboardingPhaseNextStep(const std::string& name);
    // Re-announces the named properties; a task-list dialog among them also refreshes the friends screen's hints
    // from the combined value of all five, once.
    void Reannounce(std::initializer_list<std::string_view> names);
    void ApplyTaskListDialogHints();
    void StartTaskListIntroduction();
    engine::Routine PlayTaskListIntroductionIdleInStep();
    engine::Routine GoToOpenDailyGiftingStepWhenReady();
    void InitOnboardingStepHighlight();
    void HighlightNextOnboardingStep(DailyGiftingOnboardingStep step);
    void OnOnboardingCompleted(const OnboardingCompletedEvent& completed);
    engine::Routine AdvanceTaskListIntroductionWhenReady();
    void OnFeaturesUpdated();
    void OnPallosContentChanged(const PallosContentChangedEvent& changed);
    template<class T> void Listen(std::function<void(const T&)> handler);
    static void Show(const engine::Handle<OnboardingDialogViewModel>& dialog, bool transition);
    static void SetStep(const engine::Handle<OnboardingDialogViewModel>& dialog, int step);

    static inline engine::Handle<engine::Component> _instance;
    IOnboardingManager* _onboardingManager = nullptr;
    IStorefrontsManager* _storefrontsManager = nullptr;
    RootScreens _activePage = RootScreens::MainLobby;
    bool _isTransitioning = false;
    bool _loaded = false;
    bool _showRecommendedGamesCardTutorialPointer = false;
    std::vector<engine::Handle<ApplicationRootContentViewModel>> _contentViewModels;
    std::map<RootScreens, int> _indexOrderForContentViewModels;
    std::vector<std::function<void()>> _pendingActionAfterSegueCompletesIn;
    std::map<DailyGiftingOnboardingStep, engine::Handle<OnboardingStepHighlight>> _stepsToHighlight;
    std::uint64_t _phaseSubscription = 0;
    std::uint64_t _propertySubscription = 0;
    // Leave the domain-event bus, one per registered handler.
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
