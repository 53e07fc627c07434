#pragma once

// RewardsPageViewModel: the rewards tab, the page docked under the root screen's Goals page. It gathers what can be
// claimed (reward-inbox cards, ready achievements, duplicate gameboards to trade in) and claims it all in one run
// that reveals the result through the reward reveal; it shows today's prize cards of the showdown towers and the
// current tournament, the player's reward inventory (prize claws, scratchers, maze coins) and the Gift Grab
// countdown.
//
// Claim-all: idle, then running from the command until the inbox refresh it asks for; every wait of the run on
// another manager ends after ClaimStepTimeoutSeconds, and the claiming flags clear however the run ends (the page
// leaving included). Today's cards are sorted whenever the list changes, by end time, cards without one last.
//
// Routines: the claimable set-up and the towers' cards run on the framework's persistent host and hold the page by a
// weak handle; the claim-all, the achievement re-check and the achievement counter run on the page itself. Every
// handler and subscription is removed on destruction. Main thread only.

#include "core/progression/AchievementWithProgress.h"
#include "core/wire/TimeSpan.h"
#include "features/collections/IREZCollectionManager.h"
#include "features/events/InboxItem.h"
#include "features/onboarding/OnboardingDialogViewModel.h"
#include "features/rewards/RewardFlowItemData.h"
#include "features/rewards/RewardsTabTypes.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo {
struct RewardModel;
struct TowerModel;
struct TournamentXDto;
} // namespace ruvo

namespace ruvo::ui {

class RewardsPageViewModel : public ViewModel {
public:
    static constexpr double kRefreshAchievementVisualsDuration = 3.0;
    // A little over the visuals' duration, so that the re-check finds it passed.
    static constexpr double AchievementRecheckDelaySeconds = 3.05;
    // The longest a claim-all waits for a trade-in, the batch claim or the achievement completion.
    static constexpr double ClaimStepTimeoutSeconds = 30.0;
    static constexpr const char* TradeInFallbackSetting = "vanity-gameboard-trade-in-fallback";

    // Set the first time a rewards page enables daily gifting; never cleared.
    static inline bool DailyGiftingEnabled = false;

    // Scene data.
    engine::Handle<OnboardingDialogViewModel> _onboardingDialog;

    RewardsPageViewModel();
    ~RewardsPageViewModel() override;
    static void Register(engine::TypeRegistry& registry);

    // ---- lifecycle (the scene loader's messages)
    virtual void OnLoaded();
    void OnDocked() { }
    void OnParentWillTransitionIn() override;

    // ---- page-wide properties
    bool IsClaimingAllRewards() const;
    void SetIsClaimingAllRewards(bool claiming);
    bool RewardsScrollIsActive() const;
    bool ShouldShowRewardsOnboardingDialog() const;
    bool ShouldShowGiftGrabGoldOnboardingDialog() const;
    virtual bool HasRewardsInventory() const;
    bool OnboardingComplete() const;

    // ---- claimable rewards
    const std::vector<InboxItem>& ClaimableBigCardRewards() const { return _claimableBigRewardInboxItems; }
    std::vector<InboxItem> ClaimableSmallCardRewards() const;
    std::vector<DuplicatedVGCardItem> ClaimableDuplicatedVGCardRewards() const;
    std::vector<AchievementWithProgress> ClaimableAchievementRewards() const;
    bool HasClaimableAllRewards() const;
    bool HasClaimableRewards() const;
    void ClaimAllRewards();
    void CheckSetupClaimableRewards();
    void OnRewardAchievementClaimed(const AchievementWithProgress& achievement);
    void StopRefreshRoutine();
    void RefreshCardVisuals();
    void ClearCardLists();
    bool IsClaimAllRunning() const { return _claimAllRoutine.IsRunning(); }
    bool IsRefreshRoutineRunning() const { return _refreshRoutine.IsRunning(); }
    const std::vector<AchievementWithProgress>& VisualAchievements() const { return _visualAchievements; }
    double DurationSinceLastAchievementClaim() const { return _durationSinceLastAchievementClaim; }

    // ---- today's rewards
    std::vector<RewardCardModel> TodaysRewardsCards() const;
    const std::vector<RewardCardModel>& RewardCards() const { return _rewardCardModel; }
    bool HasTodaysRewards() const { return !_rewardCardModel.empty(); }
    bool ShowTodaysRewards() const { return HasTodaysRewards() && !HasClaimableRewards(); }
    void AddRewardCard(RewardCardModel card);
    void AddTowerReward(const RewardModel& reward, const TowerModel& tower);
    void ProcessTournamentsX();
    void RemoveDMSCards();
    void RemoveTournamentsXCards();
    void RemoveExpiredCards();

    // ---- inventory
    std::vector<RewardItem> RewardsInventory() const;
    void RefreshRewardInventory();
    std::int32_t NumCommonScratchers() const;
    std::int32_t NumSuperScratchers() const;
    std::int32_t NumMegaScratchers() const;
    std::int32_t NumREZScratchers() const;
    std::int32_t NumV1Scratchers() const;
    bool HasScratchers() const;

    // ---- daily gifting
    bool ShowDailyGifting() const { return IsDailyGiftingActive(); }
    bool CanLocalUserPlayDailyGiftingNow() const;
    std::string TimeToPlayDailyGifting() const;
    bool IsDailyGiftingActive() const;
    void SetupDailyGifting();
    // Commands of the Gift Grab area: open the game when it can be played; the toast that says why it cannot.
    void OpenDailyGifting();
    void TapDailyGifting();
    void RefreshDailyGifting();
    bool IsCheckingDailyGiftingTime() const { return _checkingDailyGiftingTime; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnUITimerTick();

private:
    // The lists as the collection bindings read them: each element a boxed shared pointer to a copy.
    engine::Value ClaimableBigCardRewardsValue() const;
    engine::Value ClaimableSmallCardRewardsValue() const;
    engine::Value ClaimableDuplicatedVGCardRewardsValue() const;
    engine::Value ClaimableAchievementRewardsValue() const;
    engine::Value TodaysRewardsCardsValue() const;
    engine::Value RewardsInventoryValue() const;
    void Announce(const std::string& name);
    template<class E> void Handle(std::function<void(const E&)> handler);
    void SetupEventHandling();
    void OnOnboardingPropertyChanged(const std::string& name);
    std::optional<RewardItem> CreateRewardInventoryItem(RewardTypes type) const;

    static engine::Routine CheckSetupClaimableRewardsWhenReady(engine::Handle<RewardsPageViewModel> page);
    static engine::Routine ProcessTowersRewards(engine::Handle<RewardsPageViewModel> page);
    engine::Routine ClaimAllRewardsDeferred();
    engine::Routine ShowRewardFlow(std::vector<RewardFlowItemData::Ptr> items,
        std::vector<RezReplacementReward> replacements, std::shared_ptr<bool> done);
    engine::Routine RefreshAfterAchievementClaim();
    engine::Routine CountAchievementClaimTime();
    void RebuildClaimables();
    void EndClaimAll(bool completed);
    void SortCards();

    std::vector<RewardCardModel> _rewardCardModel;
    std::vector<InboxItem> _claimableBigRewardInboxItems;
    std::vector<InboxItem> _claimableSmallRewardInboxItems;
    std::vector<DuplicatedVGCardItem> _claimableDuplicatedVGRewardInboxItems;
    std::vector<AchievementWithProgress> _claimableAchievements;
    std::vector<AchievementWithProgress> _visualAchievements;
    double _durationSinceLastAchievementClaim = kRefreshAchievementVisualsDuration;
    std::vector<RewardItem> _ownedRewards;
    std::vector<RewardItem> _notOwnedRewards;
    bool _hasParentTransitionedIn = false;
    bool _isFirstTransitionIn = true;
    bool _waitToShowClaimAllButton = false;
    bool _checkingDailyGiftingTime = false;
    bool _dailyGiftingSetUp = false;
    bool _dailyGiftingEnabledHere = false;
    // Kept here while no inbox manager shares it.
    bool _isClaimingAllRewards = false;

    engine::Coroutine _achievementCounter;
    engine::Coroutine _refreshRoutine;
    engine::Coroutine _setupRoutine;
    engine::Coroutine _claimAllRoutine;
    engine::Coroutine _towersRoutine;

    std::vector<std::function<void()>> _unregister;
    bool _mazeListening = false;
};

} // namespace ruvo::ui
