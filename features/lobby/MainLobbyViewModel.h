#pragma once

// MainLobbyViewModel: the core of the home screen, the root screen's MainLobby page. It answers start-up and the other
// screens whether the lobby can be shown (IsInitialContentReadyToShow), follows the onboarding for what the page
// shows (turn cards, sort button, recommended games, marquee) and lifts the guidance's highlighted targets, shows the
// player's dice in the skin equipped last (kept in "MainLobby.LastVanityDazu") and grows them above the new-game
// button while the lobby page is what the player sees, and fades the cards in when the guidance asks.
//
// The dice: shrunk, growing (a routine waits the grow delay) or grown; a skin request is idle or in flight. A skin
// equipped while one is loading is remembered and requested when the first answer comes, so the lobby always ends
// on the skin equipped last.
//
// Registered in the service locator when its scene is loaded, until it is destroyed; every handler and subscription
// goes with it. Main thread only.

#include "core/wire/DateTime.h"
#include "features/lobby/TurnsModuleViewModel.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/LoopingMotion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Sprite;
}

namespace ruvo::ui {

class DazuSkin;
struct StoreSaleEntryDto;
class IOnboardingManager;
class OnboardingStepHighlight;

class MainLobbyViewModel : public ViewModel {
public:
    static constexpr const char* LastVanityDazu = "MainLobby.LastVanityDazu";

    // Settings (scene data).
    engine::Handle<TurnsModuleViewModel> turnsModuleViewModel;
    engine::Handle<ScaleUpDown> dazuScaler;
    engine::Handle<ScaleUpDown> dazuShadowScaler;
    double newGameScreenDazuGrowDelay = 0.25;
    double newGameScreenDazuShrinkDelay = 0.03;

    MainLobbyViewModel();
    ~MainLobbyViewModel() override;

    static void Register(engine::TypeRegistry& registry);

    // ---- readiness
    // The live-event manager holds marquees, the games manager has loaded its cached summaries and the downloadable
    // content is ready.
    bool IsInitialContentReadyToShow() const;
    bool IsOnboardingContentReadyToShow() const { return true; }

    // ---- what the onboarding shows (false without an onboarding manager unless said otherwise)
    bool HomeLobbyV2OnboardingAnyType() const;
    bool HomeLobbyV2IsCoreOnboarding() const;
    bool HomeLobbyV2IsTaskListNewGameOnboarding() const;
    bool HomeLobbyV2IsTaskListShowdownOnboarding() const;
    bool HomeLobbyV2IsTaskListTournamentOnboarding() const;
    bool HomeLobbyV2IsTaskListCollectionOnboarding() const;
    bool IsExistingUserFTUE() const;
    bool ShowTurnCardSortButton() const;
    // True without an onboarding manager.
    bool ShouldShowTurnsModuleCards() const;
    bool ShouldShowRecommendedGamesCards() const;
    bool ShouldHideNewGameButton() const;
    bool ShowOnboardingMarquee() const;
    bool ShouldBlockMarquee() const;
    bool ShouldBlockTurnCards() const;
    bool ShouldBlockRecommendedGameCards() const;
    bool NewGameOnboardingActive() const { return _newGameOnboardingActive; }
    bool NewGameOnboardingPointerActive() const { return false; }
    bool NewGameOnboardingVLV2PointerActive() const { return _newGameOnboardingActive; }
    bool IsSimpleUx() const { return false; }

    // ---- sort order
    bool TurnCardSortNewestFirst() const;
    std::string TurnCardSortText() const;

    // ---- dice
    // The unselected-dice atlas of the loaded skin (a boxed texture); none before a skin is loaded.
    engine::Value Dazu3DAtlas() const;
    bool IsDazuLoaded() const { return _isDazuLoaded; }
    bool IsNewGameButtonParticleActive() const { return _isNewGameButtonParticleActive; }
    const std::string& CurrentDazu() const { return _currentDazu; }
    bool IsUpdatingDazu() const { return _isUpdatingDazu; }
    bool IsGrowingDazu() const { return _growRoutine.IsRunning(); }
    // Shows the dice skin of that commodity key: a vanity die or the classic dice; other keys are ignored.
    void UpdateDazuTextures(const std::string& commodityKey);
    // Grows the dice while the lobby page is what the player sees, shrinks them otherwise.
    void UpdateDazuScale();

    // ---- entry points (MainLobbyEntryPoints.cpp)
    static constexpr double FamilyDataRefreshIntervalSeconds = 30.0;
    static constexpr double PiggybankRefreshIntervalSeconds = 300.0;
    // The longest the maze entry and the prize pass wait for their service.
    static constexpr double EntryPointWaitSeconds = 30.0;
    // Scene data: the store sale's particle choices are this object's children.
    engine::Handle<engine::GameObject> storeSaleParticlesRoot;

    bool IsFamiliesEnabled() const;
    // Switched entry points: evaluated on each read.
    bool EnableFamiliesEntryPoint() const;
    bool EnableStoreSaleEntryPoint() const;
    engine::Value StoreSaleEntrySprite() const;
    bool StoreSaleIsTimed() const;
    std::string StoreSaleTimeRemaining() const;
    int ParticleAnimation() const;
    bool EnableStoreSaleEntryPointTag() const;
    const std::string& StoreSaleEntryPointTagText() const { return _storeSaleEntryPointTagText; }
    bool IsStoreSaleTimerTicking() const { return _saleTimerIsTicking; }
    bool EnablePrizePassEntryPoint() const;
    bool IsPrizePassLocked() const;
    bool CanClaimPrizePassPreviousEvents() const;
    bool CanClaimPrizePassRewards() const;
    bool ShouldShowPrizePassImage() const { return !CanClaimPrizePassRewards(); }
    bool ShouldShowPrizePassProgressBar() const { return !IsPrizePassLocked() && !CanClaimPrizePassRewards(); }
    bool ShowPrizePassProgressStarterSprite() const { return true; }
    float PrizePassProgressAmount() const { return 0; }
    bool IsPrizePassActive() const;
    // Commands.
    void OnOpenFamily();
    void TappedOnSaleStoreEntry();
    void OnOpenPrizePass();
    void StartMaze();
    // The piggy bank's sale screen asks for it when it refreshes.
    void RaisePropertyOnStoreSaleEntryPoint();
    // Takes the first valid store sale as the current one (on listing updates, credited purchases and the
    // countdown's end).
    void UpdateStoreSaleEntries();
    void TryRefreshPiggyBank();

    bool HandlesDebugCommandsWhileInactive() const override { return true; }

    // The scene's docking announces that the scene is in.
    void OnLoaded();
    void OnParentWillTransitionIn() override;
    // Command of the lobby's big new-game button: the new-game overlay, opened from the lobby.
    void OpenNewGameOverlay();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IOnboardingManager* Onboarding() const;
    void Announce(const std::string& name);
    void OnOnboardingPropertyChanged(const std::string& name);
    void HighlightSteps(const std::vector<engine::Handle<OnboardingStepHighlight>>& highlights, int step,
        engine::Component* dialog, bool resetAllFirst);
    void OnDazuSkin(std::shared_ptr<DazuSkin> skin);
    void GrowDazu();
    void ShrinkDazu();
    engine::Routine GrowAfterDelay();
    engine::Routine ShrinkAfterDelay();
    engine::Routine FadeTurnCardsIn(double delay);
    engine::Routine FadeRecommendedGamesIn(double delay);
    template<class E> void Handle(std::function<void(const E&)> handler);
    // Entry points.
    void StartEntryPoints();
    void EntryPointsTransitionIn();
    void EntryPointsOnboardingChanged();
    void StopEntryPoints();
    bool SwitchedEntryPoint(bool target, bool& currentlyActive) const;
    bool IsLobbyPageSeen() const;
    void AnnounceStoreSale();
    void LoadStoreSaleIcon();
    void UpdateStoreSaleCountdown();
    void OnStoreSaleTick();
    void UpdateStoreSaleTag();
    void ReleaseStoreSaleSprite();
    void ShowPiggyBankPopUp();
    engine::Routine PrizePassRefresh();
    engine::Routine OpenPrizePassWhenDownloaded();
    engine::Routine OpenMazeWhenReady();

    IOnboardingManager* _onboardingManager = nullptr;
    std::uint64_t _onboardingToken = 0;
    bool _onboardingSubscribed = false;
    std::string _currentDazu;
    std::optional<std::string> _queuedDazu;
    bool _isUpdatingDazu = false;
    bool _isDazuLoaded = false;
    std::shared_ptr<DazuSkin> _dazuSkin;
    bool _isNewGameButtonParticleActive = false;
    engine::Coroutine _growRoutine;
    std::vector<engine::Handle<OnboardingStepHighlight>> _existingUserHighlights;
    std::vector<engine::Handle<OnboardingStepHighlight>> _newGameHighlights;
    bool _newGameOnboardingActive = false;
    bool _registered = false;
    std::vector<std::function<void()>> _unregisterHandlers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    // Entry points.
    mutable bool _familyEntryCurrentlyActive = false;
    mutable bool _storeSaleEntryCurrentlyActive = false;
    mutable bool _refreshEntryPointsOnTransitionIn = false;
    std::shared_ptr<StoreSaleEntryDto> _currentStoreSaleEntry;
    std::shared_ptr<uikit::Sprite> _storeSaleEntrySprite;
    int _maxParticleChoice = 0;
    bool _saleTimerIsTicking = false;
    std::string _storeSaleEntryPointTagText;
    std::optional<DateTime> _piggybankRefreshTimestamp;
    engine::Coroutine _prizePassRoutine;
    engine::Coroutine _prizePassOpening;
    engine::Coroutine _mazeOpening;
};

} // namespace ruvo::ui
