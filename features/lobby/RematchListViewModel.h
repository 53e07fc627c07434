#pragma once

// The rematch list: the full screen behind the new-game overlay's play-with-pallos entry. It shows the player's
// friends and recent opponents in two lists, online and offline, each cut to ten entries and extended ten at a time,
// the suggested players, and a smart-match button that starts a game with a random opponent. During the home-lobby
// onboarding (core loop and the new-game task list) it is reduced: the lists show at once, without "show more". The
// rematch list service (RematchListManager) builds the lists, loads this screen's scene (lazy scene "RematchList")
// and calls Show; the screen refreshes the lists when shown during the onboarding, else when its segue completes.
//
// Each entry (RematchListItemViewModel) shows the friend, a one-line status message (games in progress, rivalry
// bonus) and starts a new game with that friend, or a High Rollers rematch for a wagered game. A pooled entry given
// another friend starts afresh: its message and any rivalry answer still due for the earlier friend are dropped.
//
// Main thread only.

#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ruvo {
class RematchListManager;
struct PlayerDto;
struct RematchListItemData;
} // namespace ruvo

namespace ruvo::ui {

class IOnboardingManager;
class IndeterminateOperationPopup;
struct IndeterminateOperation;
struct RootViewChangedEvent;

class RematchListViewModel : public ViewModel, public IRematchListScreen {
public:
    static constexpr double AutomaticSearchScrollDistance = 200.0;
    static constexpr int OnlinePalloListIncrement = 10;
    static constexpr int OfflinePalloListIncrement = 10;

    RematchListViewModel();
    ~RematchListViewModel() override;
    static void Register(engine::TypeRegistry& registry);

    // The screen of the loaded scene (set when its scene is built); none before.
    static RematchListViewModel* Registered();
    static void SetRegistered(RematchListViewModel* screen);

    // IRematchListScreen: resets the lists, runs the before-push action and pushes the screen.
    void Show(std::function<void()> beforePush, bool cleanStack) override;

    // ---- lists (boxed RematchListItemData rows; the suggested players boxed PalloListItem records)
    engine::Value OnlinePallos() const;
    engine::Value OfflinePallos() const;
    engine::Value SuggestedPallos() const;
    int OnlinePallosShown() const;
    int OfflinePallosShown() const;
    bool CanSeeMoreOnlinePallos() const;
    bool CanSeeMoreOfflinePallos() const;
    bool ShowOnlinePallosSection() const { return OnlinePallosShown() > 0; }
    bool ShowOfflinePallosSection() const { return OfflinePallosShown() > 0; }
    bool ShowPalloLists() const;
    bool ShowPalloListsSpinner() const;
    bool ShowSearchPallosLists() const;
    std::string ShowMoreOnlinePallosText() const;
    std::string ShowMoreOfflinePallosText() const;

    // ---- onboarding
    bool HomeLobbyV2IsCoreOnboarding() const;
    bool HomeLobbyV2IsTaskListNewGameOnboarding() const;
    bool HomeLobbyV2OnboardingAnyType() const;
    bool HomeLobbyV2OnboardingAnyTypeSearchBarPallos() const { return !HomeLobbyV2OnboardingAnyType(); }
    bool HomeLobbyV2OnboardingCoreOnlyWithPallos() const { return !HomeLobbyV2IsCoreOnboarding(); }
    bool ShowNewPallosRematchPrompt() const;

    // ---- smart match
    // No suggested-users service is built yet: there is never a match-of-the-day player.
    bool IsMatchOfTheDayAvailable() const { return false; }
    bool IsChatDisabled() const { return true; }
    bool IsMakingGame() const { return _isMakingGame; }
    void SetIsMakingGame(bool making);
    bool IsSmartMatchPending() const { return static_cast<bool>(_popup); }

    // ---- commands
    void NavigateBack();
    void OnClickNewPalloMatch();
    void CreateSmartMatch();
    void OnClickShowMoreOnlinePallos();
    void OnClickShowMoreOfflinePallos();

    // The rematch list service's lists were refreshed.
    void OnRematchListRefreshed();

protected:
    void Start() override;
    void OnDestroy() override;
    void HandleSegueComplete() override;
    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;

private:
    RematchListManager* Rematches() const;
    IOnboardingManager* Onboarding() const;
    void Announce(const std::string& name);
    void AnnounceOnboarding();
    void RefreshLists();
    void HandleRootViewChanged(const RootViewChangedEvent& event);

    int _onlinePalloAmountShown = OnlinePalloListIncrement;
    int _offlinePalloAmountShown = OfflinePalloListIncrement;
    bool _showPalloLists = false;
    bool _hasSubscribedCallbacks = false;
    bool _isMakingGame = false;
    std::unique_ptr<IndeterminateOperationPopup> _popup;
    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _rootViewChangedHandler;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class RematchListItemViewModel : public ViewModel {
public:
    RematchListItemViewModel();
    ~RematchListItemViewModel() override;
    static void Register(engine::TypeRegistry& registry);

    // Takes a boxed RematchListItemData (anything else: no data) and initializes the entry.
    void SetData(const engine::Value& data) override;

    std::string PalloName() const;
    // The first letter of the friend's name (upper-cased when ASCII), for the entry's disc.
    std::string PalloInitial() const;
    const std::string& DynamicMessage() const { return _dynamicMessage; }
    bool IsFacebookFriend() const;
    bool ShouldShowHRRematchButton() const;
    bool IsHighRollersGame() const;
    engine::Value PlayerDtoValue() const;
    const std::shared_ptr<ruvo::PlayerDto>& Player() const { return _playerDto; }
    bool IsLoading() const { return static_cast<bool>(_indeterminateOperation); }

    // ---- command
    void PlayGame();

protected:
    void OnContentVisible() override;
    void OnContentHidden() override;

private:
    void Initialize();
    void ResetAvatars();
    void ComputeDynamicMessage();

    std::shared_ptr<const RematchListItemData> _rematchListItemData;
    std::string _dynamicMessage;
    std::shared_ptr<ruvo::PlayerDto> _playerDto;
    std::shared_ptr<IndeterminateOperation> _indeterminateOperation;
    // Counts the entry's data: a rivalry answer for an earlier friend finds another generation and is dropped.
    std::uint64_t _generation = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
