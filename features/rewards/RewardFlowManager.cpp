/*
 * Starts the reward reveal and decides what follows it. The ShowRewardFlow overloads fill in
 * defaults, turn keys into items and end in StartReveal, which plans a follow-up for a family gift
 * pool, filters the items and packs everything into one request. The request goes to the live
 * reveal screen, or to a new one once its scene has loaded. The handle to that screen is the
 * shared state: later requests, additional rewards and the stage-completed notice all go through
 * it.
 */
#include "features/rewards/RewardFlowManager.h"

#include "core/common/CommonServiceFactory.h"
#include "features/families/IFamilyBundleRewards.h"
#include "features/rewards/RewardModelExtensions.h"
#include "services/economy/CommodityDefinitions.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/navigation/RootViewStack.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

bool IsFiltered(const RewardFlowItemData::Ptr& item)
{
    // An item that is null or has no key is not matched, so Filter leaves it in the list.
    if (!item || !item->CommodityKey)
        return false;
    const auto& key = *item->CommodityKey;
    const auto& filter = RewardFlowManager::DefaultCommodityFilter;
    return std::find(filter.begin(), filter.end(), key) != filter.end() || CommodityDefinitions::IsFamilyGiftPool(key);
}

} // namespace

void RewardFlowManager::Awake()
{
    // The component owns itself; the locator only points at it.
    CommonServiceFactory::Register<RewardFlowManager>(
        std::shared_ptr<RewardFlowManager>(std::shared_ptr<void>(), this));
    // The pointer aliases an empty owner, so it has no reference count and can't delete the
    // component. It also can't notice the component's end, which is why OnDestroy has to take both
    // entries out.
    CommonServiceFactory::Register<IRewardFlowManager>(
        std::shared_ptr<IRewardFlowManager>(std::shared_ptr<void>(), this));
}

void RewardFlowManager::Start()
{
    _rezCollectionManager = CommonServiceFactory::GetServiceIfExists<IREZCollectionManager>();
}

void RewardFlowManager::OnDestroy()
{
    // Unregisters only when the locator still points at this object, so that a manager registered
    // later keeps its entry.
    if (CommonServiceFactory::GetServiceIfExists<RewardFlowManager>() == this)
        CommonServiceFactory::Unregister<RewardFlowManager>();
    if (CommonServiceFactory::GetServiceIfExists<IRewardFlowManager>() == this)
        CommonServiceFactory::Unregister<IRewardFlowManager>();
}

void RewardFlowManager::ShowRewardFlow(Items items, RewardComparison sortComparison, Replacements rezReplacementRewards,
    Callback onRewardFlowComplete, bool showFirstVanityandRez, std::optional<DWStageCompletedData> stageData,
    ItemRewardedTheme theme, bool useGachaFlow)
{
    // Nothing to reveal counts as a finished flow, so a caller waiting for the completion still
    // goes on. The test comes before filtering: a list holding only filtered keys passes it and
    // reaches StartReveal.
    if (items.empty()) {
        if (onRewardFlowComplete)
            onRewardFlowComplete();
        return;
    }
    StartReveal(std::move(items), std::move(sortComparison), std::move(rezReplacementRewards),
        std::move(onRewardFlowComplete), showFirstVanityandRez, std::move(stageData), theme, useGachaFlow);
}

void RewardFlowManager::ShowRewardFlow(Items items, Replacements rezReplacementRewards, Callback onRewardFlowComplete,
    ItemRewardedTheme theme, bool useGachaFlow)
{
    ShowRewardFlow(std::move(items), RewardModelExtensions::ReverseCompareByCategory, std::move(rezReplacementRewards),
        std::move(onRewardFlowComplete), false, std::nullopt, theme, useGachaFlow);
}

void RewardFlowManager::ShowRewardFlow(const std::vector<std::string>& commodityKeys, RewardComparison sortComparison,
    Replacements rezReplacementRewards, Callback onRewardFlowComplete, ItemRewardedTheme theme, bool useGachaFlow)
{
    if (commodityKeys.empty()) {
        if (onRewardFlowComplete)
            onRewardFlowComplete();
        return;
    }
    Items items;
    for (const auto& key : commodityKeys)
        items.push_back(RewardFlowItemData::Create(key));
    StartReveal(std::move(items), std::move(sortComparison), std::move(rezReplacementRewards),
        std::move(onRewardFlowComplete), false, std::nullopt, theme, useGachaFlow);
}

void RewardFlowManager::ShowRewardFlow(const std::vector<std::string>& commodityKeys,
    Replacements rezReplacementRewards, Callback onRewardFlowComplete, ItemRewardedTheme theme, bool useGachaFlow)
{
    ShowRewardFlow(commodityKeys, RewardModelExtensions::ReverseCompareByCategory, std::move(rezReplacementRewards),
        std::move(onRewardFlowComplete), theme, useGachaFlow);
}

void RewardFlowManager::FetchRezReplacementsAndShowRewardFlow(
    Items items, Callback onRewardFlowComplete, ItemRewardedTheme theme)
{
    Replacements replacements;
    // The collection manager only serves as a switch here: without it no replacements are looked
    // up and the reveal runs with an empty list.
    if (_rezCollectionManager)
        for (const auto& item : items)
            if (item)
                if (auto replacement = RewardModelExtensions::ReplacementFor(*item))
                    replacements.push_back(std::move(*replacement));
    ShowRewardFlow(std::move(items), RewardModelExtensions::ReverseCompareByCategory, std::move(replacements),
        std::move(onRewardFlowComplete), false, std::nullopt, theme, false);
}

void RewardFlowManager::ShowFamilyBundleMemberAndRewardFlow(std::int32_t memberId, std::string memberName,
    std::string memberAvatarUrl, std::string memberFrameUrl, Items items, Replacements rezReplacementRewards,
    Callback onStartAnimation, Callback onRewardFlowComplete, ItemRewardedTheme theme, bool useGachaFlow)
{
    // The lambda may run long after this call, when the member animation ends. The handle lets it
    // find out whether the manager still exists, and the reveal is skipped if it doesn't.
    const engine::Handle<RewardFlowManager> self(this);
    auto reveal = [self, items, rezReplacementRewards, onRewardFlowComplete, theme, useGachaFlow] {
        if (auto* manager = self.Get())
            manager->ShowRewardFlow(items, rezReplacementRewards, onRewardFlowComplete, theme, useGachaFlow);
    };
    // With no family screens available the member introduction is left out and the reveal starts
    // at once.
    auto* screens = CommonServiceFactory::GetSeam<IFamilyBundleRewardScreens>();
    if (!screens) {
        reveal();
        return;
    }
    FamilyBundleRewardMemberData data;
    data.MemberId = memberId;
    data.MemberName = std::move(memberName);
    data.MemberAvatarUrl = std::move(memberAvatarUrl);
    data.MemberFrameUrl = std::move(memberFrameUrl);
    data.onAnimationStart = std::move(onStartAnimation);
    data.onAnimationComplete = std::move(reveal);
    screens->ShowFamilyBundleRewardMember(std::move(data));
}

void RewardFlowManager::AddRewardToCurrentFlow(RewardFlowItemData::Ptr item, Callback onRewardExit)
{
    // Without a live reveal the item is dropped and onRewardExit is not called.
    if (auto* reveal = _rewardFlowViewModel.Get())
        reveal->ShowAdditionalReward(std::move(item), std::move(onRewardExit));
}

void RewardFlowManager::OnStageCompletedScreenClosed(ViewModel& closingScreen)
{
    // A screen already on its way out must not be popped again, as that pop could take a different
    // screen off the stack.
    if (!closingScreen.IsTransitioningOut())
        if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
            stack->Pop();
    if (auto* reveal = _rewardFlowViewModel.Get())
        reveal->OnStageCompletedScreenClosed();
}

// Merges items with the same key, in order of first appearance: A x5, B x1, A x3 becomes A x8, B
// x1. The result holds new items, so adding quantities doesn't alter the caller's. Each new item
// is of type Commodity and keeps the metadata of the first one with its key. Items without a key
// compare equal and merge too.
RewardFlowManager::Items RewardFlowManager::CollateRewards(const Items& items)
{
    Items collated;
    for (const auto& item : items) {
        if (!item)
            continue;
        const auto same = std::find_if(collated.begin(), collated.end(),
            [&](const RewardFlowItemData::Ptr& held) { return held->CommodityKey == item->CommodityKey; });
        if (same != collated.end())
            (*same)->Quantity += item->Quantity;
        else
            collated.push_back(RewardFlowItemData::Create(item.get(), nullptr, RewardFlowItemType::Commodity));
    }
    return collated;
}

void RewardFlowManager::Filter(Items& items)
{
    std::erase_if(items, IsFiltered);
}

// Returns the family bundle flow to run when the reveal transitions out, or an empty callback if
// there is no gift pool to show. When it returns a flow, it also takes over onRewardFlowComplete
// and leaves the caller's variable empty. Only the first gift pool in the list is considered.
RewardFlowManager::Callback RewardFlowManager::PlanAdditionalFlow(
    const Items& items, Callback& onRewardFlowComplete) const
{
    const auto pool = std::find_if(items.begin(), items.end(), [](const RewardFlowItemData::Ptr& item) {
        return item && item->CommodityKey && CommodityDefinitions::IsFamilyGiftPool(*item->CommodityKey);
    });
    if (pool == items.end())
        return {};
    const auto* families = CommonServiceFactory::GetSeam<IFamiliesManager>();
    auto giftPool = families ? families->GetClubGiftPoolDto(*(*pool)->CommodityKey) : nullptr;
    if (!giftPool)
        return {};
    auto moved = std::move(onRewardFlowComplete);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly. The
    // completion now belongs to the bundle flow alone and isn't also run by the reveal.
    onRewardFlowComplete = nullptr;
    return [giftPool, moved] {
        auto* screens = CommonServiceFactory::GetSeam<IFamilyBundleRewardScreens>();
        // The screens are looked up again when the flow runs, since they may have gone since it
        // was planned. The completion is then called directly, or the caller would wait for a flow
        // that never starts.
        if (!screens) {
            if (moved)
                moved();
            return;
        }
        screens->ShowFamilyBundleRewardFlow(FamilyBundleRewardFlowData {giftPool, moved});
    };
}

void RewardFlowManager::StartReveal(Items items, RewardComparison sortComparison, Replacements rezReplacementRewards,
    Callback onRewardFlowComplete, bool showFirstVanityandRez, std::optional<DWStageCompletedData> stageData,
    ItemRewardedTheme theme, bool useGachaFlow)
{
    // Copied before planning, because PlanAdditionalFlow may empty onRewardFlowComplete;
    // OnReplaced needs the caller's callback in either case.
    auto callersCompletion = onRewardFlowComplete;
    auto transitionOut = PlanAdditionalFlow(items, onRewardFlowComplete);
    // Must follow PlanAdditionalFlow: the filter removes the gift pool item that the plan searches
    // for.
    Filter(items);
    RewardFlowRequest request;
    request.Items = std::move(items);
    request.RezReplacementRewards = std::move(rezReplacementRewards);
    request.OnRewardFlowComplete = std::move(onRewardFlowComplete);
    request.SortComparison = std::move(sortComparison);
    request.ShowFirstVanityandRez = showFirstVanityandRez;
    request.Theme = theme;
    request.StageData = std::move(stageData);
    request.OnRewardFlowTransitionOut = std::move(transitionOut);
    request.UseGachaFlow = useGachaFlow;
    // A replaced request ends for its caller there and then, family bundle or not.
    request.OnReplaced = std::move(callersCompletion);
    if (auto* reveal = _rewardFlowViewModel.Get()) {
        reveal->ShowRewardsFlow(std::move(request));
        return;
    }
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        // OnReplaced is used instead of OnRewardFlowComplete, which is empty when a gift pool has
        // taken the completion over.
        if (request.OnReplaced)
            request.OnReplaced();
        return;
    }
    const engine::Handle<RewardFlowManager> self(this);
    // The loaded and failed callbacks both need the request, so they share one copy, which lives
    // until the loader releases them.
    auto shared = std::make_shared<RewardFlowRequest>(std::move(request));
    loader->LoadSceneForViewModel<RewardFlowViewModel>(
        [self, shared](RewardFlowViewModel& reveal) {
            // Remembers the new screen so that the next request reuses it instead of loading the
            // scene again. If the manager has gone meanwhile, the reveal still gets its request.
            if (auto* manager = self.Get())
                manager->_rewardFlowViewModel = engine::Handle<RewardFlowViewModel>(&reveal);
            reveal.ShowRewardsFlow(std::move(*shared));
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [shared] {
            // No reveal can be shown: the caller goes on as if it had ended.
            if (shared->OnReplaced)
                shared->OnReplaced();
        });
}

} // namespace ruvo::ui
