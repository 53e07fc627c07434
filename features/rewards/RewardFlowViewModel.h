#pragma once

// RewardFlowViewModel: the full-screen reveal of rewards the server has already granted. It takes one request at a
// time (from the reward flow manager), reloads the inventory, shows the standard items one after the other (each
// enters with the item view's animation, a tap after the clip's "CanClickNext" plus 0.5 s sends it out, the next one
// enters when "EndRewardItemFadeOut" says it has left), hands Ruvo Master cards and cosmetics to the card-and-cosmetic
// flow (before or after the standard items), and at the end takes its own entry off the stack and, once its exit
// transition has completed, runs the request's completion exactly once.
//
// A new request replaces the one on screen at once; the replaced request ends there: its completion runs then (once),
// so that its caller never waits for ever. The first-item wait runs on the framework host (it survives the screen's
// deactivation); the per-item waits run on the screen and stop with it. Main thread.

#include "features/collections/IREZCollectionManager.h"
#include "features/rewards/ItemRewardedTheme.h"
#include "features/rewards/RewardFlowItemData.h"
#include "features/world/DWStageCompletedScreen.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

struct AnimationEndedEvent;
struct RootViewChangedEvent;

// An order of rewards as the ordering helpers give it: below 0 when a goes first.
using RewardComparison = std::function<int(const ICommodityReward* a, const ICommodityReward* b)>;

struct RewardFlowRequest {
    std::vector<RewardFlowItemData::Ptr> Items;
    std::vector<RezReplacementReward> RezReplacementRewards;
    std::function<void()> OnRewardFlowComplete;
    RewardComparison SortComparison; // empty: the caller's order
    bool ShowFirstVanityandRez = false;
    ItemRewardedTheme Theme = ItemRewardedTheme::Default;
    std::optional<DWStageCompletedData> StageData;
    // Runs when the screen starts to leave (the family bundle's screen follows the reveal).
    std::function<void()> OnRewardFlowTransitionOut;
    bool UseGachaFlow = false;
    // Runs, once, when a newer request replaces this one before it ended; empty: OnRewardFlowComplete.
    std::function<void()> OnReplaced;
};

class RewardFlowViewModel final : public ViewModel {
public:
    static constexpr double kWaitBeforeClick = 0.5;
    static constexpr double FirstItemDelaySeconds = 1.0;
    static constexpr double SpriteWaitSeconds = 1.5;

    static void Register(engine::TypeRegistry& registry);

    void ShowRewardsFlow(RewardFlowRequest request);
    // Appends the item to the running reveal and shows it; onRewardExit runs when it has left, in place of the end.
    void ShowAdditionalReward(RewardFlowItemData::Ptr item, std::function<void()> onRewardExit);
    // The dice world's stage-completed screen has closed: the reveal opens.
    void OnStageCompletedScreenClosed();
    // The tap on the screen.
    void NextItem();
    void ResetBurstAnimations();
    void StartRezAndVanityFlowAndSetTheme(std::int32_t theme);

    bool ShowBackingObjects() const { return _showBackingObjects; }
    bool ShowRezAndVanityFlow() const { return _showRezAndVanityFlow; }
    bool ShowGachaDazuText() const { return _showGachaDazuText; }
    bool ShowRivalryBadgeText() const { return _showRivalryBadgeText; }
    bool ShowCommodityText() const { return _showCommodityText; }
    bool ShowRewardRoadRewardCardText() const { return _showRewardRoadRewardCardText; }
    bool ShowStandardRewardBurstAnim() const { return _showStandardRewardBurstAnim; }
    bool ShowVanityRewardBurstAnim() const { return _showVanityRewardBurstAnim; }
    std::string RewardNameText() const;
    std::string GachaDazuText() const;
    std::string RewardRoadRewardCardSubtitle() const;
    std::string BannerText() const;

    // What the reveal holds now (read by tests and the developer screens).
    const std::vector<RewardFlowItemData::Ptr>& RewardItems() const { return _rewardItemsList; }
    const RewardFlowItemData* ItemOnScreen() const { return _nextReward.get(); }
    const std::vector<std::string>& RezAndVanityRewardCommodityKeys() const { return _rezAndVanityRewardCommodityKeys; }
    bool CanClickNext() const { return _canClickNext; }
    ItemRewardedTheme CurrentTheme() const { return _theme; }

    void OnWillTransitionOut() override;
    void HandleSegueComplete() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Routine FirstItem(engine::Handle<RewardFlowViewModel> self, ItemRewardedTheme theme);
    engine::Routine ShowNextItemRoutine();
    engine::Routine AllowClickAfterWait();
    engine::Routine FinishWhenInventoryReloaded();

    void PrepareItems(const RewardComparison& order, bool useGachaFlow);
    void OpenReveal(ItemRewardedTheme theme);
    void ShowNextItem();
    void StartRezAndVanityFlow();
    void OnRezAndVanityFlowComplete();
    void EndReveal();
    void CloseSelf();
    void ReloadScratchers() const;
    void EndReplacedRequest();
    void HandleAnimationEnded(const AnimationEndedEvent& ended);
    void HandleRootViewChanged(const RootViewChangedEvent& changed);
    void Set(bool& field, bool value, const char* propertyName);
    void NotifyItemTexts();

    std::function<void()> _onRewardFlowComplete;
    std::function<void()> _onRewardFlowTransitionOut;
    std::function<void()> _onReplaced;
    // The request has not ended yet: its completion is still owed.
    bool _requestOpen = false;
    std::vector<RewardFlowItemData::Ptr> _rewardItemsList;
    std::size_t _nextItemShowingIndex = 0;
    bool _canClickNext = false;
    std::vector<std::string> _rezAndVanityRewardCommodityKeys;
    std::vector<RezReplacementReward> _rezReplacementRewards;
    std::optional<DWStageCompletedData> _dwStageCompletedData;
    std::function<void()> _additionalRewardExitCallback;
    RewardFlowItemData::Ptr _nextReward;
    double _spriteCheckTimeout = 0;
    bool _showFirstVanityandRez = false;
    ItemRewardedTheme _theme = ItemRewardedTheme::Default;
    // Counts the card-and-cosmetic runs, so that the completion of a replaced run is ignored.
    std::uint64_t _rezAndVanityRun = 0;

    bool _showBackingObjects = true;
    bool _showRezAndVanityFlow = false;
    bool _showGachaDazuText = false;
    bool _showRivalryBadgeText = false;
    bool _showCommodityText = false;
    bool _showRewardRoadRewardCardText = false;
    bool _showStandardRewardBurstAnim = false;
    bool _showVanityRewardBurstAnim = false;
    bool _ended = false; // the reveal's items have all left: the name text reads empty

    engine::Coroutine _firstItemRoutine;
    engine::Coroutine _clickDelayRoutine;
    std::shared_ptr<GenericHandler<AnimationEndedEvent>> _animationEndedHandler;
    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _rootViewChangedHandler;
};

} // namespace ruvo::ui
