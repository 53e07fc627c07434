#pragma once

// RewardFlowManager: the one entry through which every feature reveals rewards the server has already granted. It
// prepares the caller's list (on a copy: "NoAds" and family gift pools are never revealed one by one, and a gift
// pool that the families service knows is shown by the family bundle screen after the reveal), loads the reveal
// screen once through the scene loader and hands it the request; it grants nothing and talks to no server. Requests
// are not queued: a new one takes over the screen on display (the replaced request's completion runs then).
//
// Created once by start-up on the singletons' object, without feature gate; registered in the service locator while
// it lives. Main thread.

#include "features/rewards/IRewardFlowManager.h"
#include "features/rewards/RewardFlowViewModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::ui {

class RewardFlowManager final : public engine::Component, public IRewardFlowManager {
public:
    using Items = std::vector<RewardFlowItemData::Ptr>;
    using Replacements = std::vector<RezReplacementReward>;
    using Callback = std::function<void()>;

    static constexpr std::array<std::string_view, 1> DefaultCommodityFilter {"NoAds"};

    // The main form: with no item it completes at once; sortComparison empty keeps the caller's order.
    void ShowRewardFlow(Items items, RewardComparison sortComparison, Replacements rezReplacementRewards,
        Callback onRewardFlowComplete, bool showFirstVanityandRez, std::optional<DWStageCompletedData> stageData,
        ItemRewardedTheme theme, bool useGachaFlow);
    // Items in the reveal's default order (ReverseCompareByCategory).
    void ShowRewardFlow(Items items, Replacements rezReplacementRewards = {}, Callback onRewardFlowComplete = {},
        ItemRewardedTheme theme = ItemRewardedTheme::Default, bool useGachaFlow = false);
    // One commodity item of quantity 1 per key, in list order (duplicates stay separate).
    void ShowRewardFlow(const std::vector<std::string>& commodityKeys, RewardComparison sortComparison,
        Replacements rezReplacementRewards, Callback onRewardFlowComplete, ItemRewardedTheme theme, bool useGachaFlow);
    void ShowRewardFlow(const std::vector<std::string>& commodityKeys, Replacements rezReplacementRewards = {},
        Callback onRewardFlowComplete = {}, ItemRewardedTheme theme = ItemRewardedTheme::Default,
        bool useGachaFlow = false);
    // The forms screens outside the rewards area ask for (IRewardFlowManager).
    void ShowRewardFlow(Items items, Callback onRewardFlowComplete, ItemRewardedTheme theme) override
    {
        ShowRewardFlow(std::move(items), Replacements {}, std::move(onRewardFlowComplete), theme, false);
    }
    void ShowRewardFlow(std::vector<std::string> commodityKeys, Callback onRewardFlowComplete, ItemRewardedTheme theme,
        bool useGachaFlow) override
    {
        ShowRewardFlow(commodityKeys, Replacements {}, std::move(onRewardFlowComplete), theme, useGachaFlow);
    }
    void ShowRewardFlowInOrder(Items items, Replacements rezReplacementRewards, Callback onRewardFlowComplete) override
    {
        ShowRewardFlow(std::move(items), RewardComparison {}, std::move(rezReplacementRewards),
            std::move(onRewardFlowComplete), true, std::nullopt, ItemRewardedTheme::Default, false);
    }
    // Finds the card replacements among the items' metadata, then the default order.
    void FetchRezReplacementsAndShowRewardFlow(
        Items items, Callback onRewardFlowComplete, ItemRewardedTheme theme = ItemRewardedTheme::Default);
    // Shows the family member who sent a gift bundle, then the reveal.
    void ShowFamilyBundleMemberAndRewardFlow(std::int32_t memberId, std::string memberName, std::string memberAvatarUrl,
        std::string memberFrameUrl, Items items, Replacements rezReplacementRewards, Callback onStartAnimation,
        Callback onRewardFlowComplete, ItemRewardedTheme theme, bool useGachaFlow);
    // Appends an item to the reveal on screen; nothing (and onRewardExit never runs) while none was loaded.
    void AddRewardToCurrentFlow(RewardFlowItemData::Ptr item, Callback onRewardExit);
    // Called by the dice world's stage-completed screen when it closes.
    void OnStageCompletedScreenClosed(ViewModel& closingScreen);

    // One item per commodity key, quantities added up; fresh commodity items (name and icon anew).
    static Items CollateRewards(const Items& items);

    RewardFlowViewModel* LoadedRewardFlowViewModel() const { return _rewardFlowViewModel.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartReveal(Items items, RewardComparison sortComparison, Replacements rezReplacementRewards,
        Callback onRewardFlowComplete, bool showFirstVanityandRez, std::optional<DWStageCompletedData> stageData,
        ItemRewardedTheme theme, bool useGachaFlow);
    // The family bundle that follows the reveal, when the list holds a gift pool the families service knows: takes
    // the completion over and gives the action to run when the reveal starts to leave.
    Callback PlanAdditionalFlow(const Items& items, Callback& onRewardFlowComplete) const;
    static void Filter(Items& items);

    engine::Handle<RewardFlowViewModel> _rewardFlowViewModel;
    IREZCollectionManager* _rezCollectionManager = nullptr;
};

} // namespace ruvo::ui
