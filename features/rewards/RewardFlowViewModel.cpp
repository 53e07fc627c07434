/*
 * Drives a screen that reveals rewards one at a time, with named animation events deciding when
 * the next step runs. ShowRewardsFlow stores a request, PrepareItems splits it into standard items
 * and card-or-cosmetic keys, and FirstItem picks which part goes first. HandleAnimationEnded then
 * walks _nextItemShowingIndex through the standard items and chooses what follows the last one.
 * _rezAndVanityRun ties late completions to the run that started them. Closing the screen and
 * finishing the request are separate steps: CloseSelf only pops the stack entry, while the
 * request's completion waits for HandleSegueComplete.
 */
#include "features/rewards/RewardFlowViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/inventory/InventoryManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/rewards/RewardFlowEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/AnimationEvents.h"

#include <algorithm>
#include <typeinfo>

namespace ruvo::ui {

namespace {

constexpr const char* CongratulationsDefault = "Congratulations";
constexpr const char* RewardRoadTitleDefault = "Reward Road Complete";
constexpr const char* RewardRoadSubtitleDefault = "Your Family collected {0} rewards";
constexpr const char* GachaDazuDefault = "{0} Ruvo were added to your Family Ruvo Claw";

bool IsCosmetic(const std::optional<std::string>& key)
{
    return key && CommodityDefinitions::IsVanityItem(*key);
}

// PrepareItems dereferences the key of an item that passes this test, so an item without a key has
// to fail it.
bool IsCardOrCosmetic(const std::optional<std::string>& key)
{
    return IsCosmetic(key) || IREZCollectionManager::IsCommodityREZCard(key);
}

// The screens that cover the reveal while its card-and-cosmetic part runs, by their class names.
bool IsCoveringScreen(const ViewModel* view, bool includeAlbumAnimation)
{
    // A stack change can come without a popped or a new view, and a missing view covers nothing.
    if (!view)
        return false;
    const auto name = view->TypeName();
    return name == "VanityItemUnlockedViewModel" || name == "REZCardAwardedViewModel"
        || name == "VanityGameboardUnlockedViewModel" || name == "VanityGameboardDuplicatedViewModel"
        || (includeAlbumAnimation && name == "ZaveVirerAlbumAnimViewModel");
}

} // namespace

void RewardFlowViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = RewardFlowViewModel;
    // These names are the ones passed to Set and RaisePropertyChanged. A name changed in one place
    // only would leave its binding without updates.
    registry.Define<VM, ViewModel>("RewardFlowViewModel")
        .Creatable()
        .Property("ShowBackingObjects", &VM::ShowBackingObjects)
        .Property("ShowRezAndVanityFlow", &VM::ShowRezAndVanityFlow)
        .Property("ShowGachaDazuText", &VM::ShowGachaDazuText)
        .Property("ShowRivalryBadgeText", &VM::ShowRivalryBadgeText)
        .Property("ShowCommodityText", &VM::ShowCommodityText)
        .Property("ShowRewardRoadRewardCardText", &VM::ShowRewardRoadRewardCardText)
        .Property("ShowStandardRewardBurstAnim", &VM::ShowStandardRewardBurstAnim)
        .Property("ShowVanityRewardBurstAnim", &VM::ShowVanityRewardBurstAnim)
        .Property("RewardNameText", &VM::RewardNameText)
        .Property("GachaDazuText", &VM::GachaDazuText)
        .Property("RewardRoadRewardCardSubtitle", &VM::RewardRoadRewardCardSubtitle)
        .Property("BannerText", &VM::BannerText)
        .Method("NextItem", &VM::NextItem)
        .Method("ResetBurstAnimations", &VM::ResetBurstAnimations)
        .Method("StartRezAndVanityFlowAndSetTheme", &VM::StartRezAndVanityFlowAndSetTheme);
}

void RewardFlowViewModel::Awake()
{
    ViewModel::Awake();
    // Both handlers capture a bare this, so they must be unregistered in OnDestroy before the
    // object goes away.
    _animationEndedHandler
        = DomainEvents::RegisterDomainEventHandler<AnimationEndedEvent>(std::function<void(const AnimationEndedEvent&)>(
            [this](const AnimationEndedEvent& ended) { HandleAnimationEnded(ended); }));
    _rootViewChangedHandler = DomainEvents::RegisterDomainEventHandler<RootViewChangedEvent>(
        std::function<void(const RootViewChangedEvent&)>(
            [this](const RootViewChangedEvent& changed) { HandleRootViewChanged(changed); }));
}

void RewardFlowViewModel::OnDestroy()
{
    if (_animationEndedHandler)
        DomainEvents::UnregisterDomainEventHandler<AnimationEndedEvent>(*_animationEndedHandler);
    if (_rootViewChangedHandler)
        DomainEvents::UnregisterDomainEventHandler<RootViewChangedEvent>(*_rootViewChangedHandler);
    _animationEndedHandler.reset();
    _rootViewChangedHandler.reset();
    // This routine runs on the application, not on the screen, so destroying the screen would not
    // end it.
    if (_firstItemRoutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_firstItemRoutine, "RewardFlowViewModel.FirstItem");
    ViewModel::OnDestroy();
}

void RewardFlowViewModel::Set(bool& field, bool value, const char* propertyName)
{
    // An unchanged value raises no notification. A flag that has to fire again, such as a burst
    // animation, must therefore go back to false first.
    if (field == value)
        return;
    // The field is stored before the notification, so a listener that reads the getter already
    // sees the new value.
    field = value;
    RaisePropertyChanged(propertyName, engine::Value(value));
}

// --- Texts ---

std::string RewardFlowViewModel::RewardNameText() const
{
    // Only timed consumables show a name; for other items, and once the reveal has ended, the text
    // is empty.
    if (_ended || !_nextReward || !CommodityDefinitions::IsTimedConsumable(_nextReward->CommodityKey))
        return {};
    return _nextReward->RewardName;
}

std::string RewardFlowViewModel::GachaDazuText() const
{
    if (!_showGachaDazuText || !_nextReward)
        return {};
    // Quantity fills the {0} placeholder: with the default text, 25 reads "25 Ruvo were added to
    // your Family Ruvo Claw".
    return LocalizationManager::GetFormattedString("GachaRewardDazuText", std::string(GachaDazuDefault),
        std::string("Dice added to the family dice claw by a gacha reward"), _nextReward->Quantity)
        .value_or(GachaDazuDefault);
}

std::string RewardFlowViewModel::RewardRoadRewardCardSubtitle() const
{
    if (!_showRewardRoadRewardCardText || !_nextReward)
        return {};
    return LocalizationManager::GetFormattedString("RewardRoadCompleteRewardSubtitle",
        std::string(RewardRoadSubtitleDefault), std::string("Rewards the family collected on its reward road"),
        _nextReward->Quantity)
        .value_or(RewardRoadSubtitleDefault);
}

std::string RewardFlowViewModel::BannerText() const
{
    if (_nextReward && _nextReward->ItemType == RewardFlowItemType::RewardRoadRewardCard)
        return LocalizationManager::GetString("RewardRoadCompleteRewardTitle", std::string(RewardRoadTitleDefault),
            std::string("Banner of the reward road's last reward"))
            .value_or(RewardRoadTitleDefault);
    return LocalizationManager::GetString(
        "CongratulationsLabel", std::string(CongratulationsDefault), std::string("Banner of a reward reveal"))
        .value_or(CongratulationsDefault);
}

// These texts are computed from _nextReward and the show flags and are not stored, so nothing
// announces them by itself. Call this after both have been updated, or the view keeps the previous
// item's texts.
void RewardFlowViewModel::NotifyItemTexts()
{
    RaisePropertyChanged("RewardNameText", engine::Value(RewardNameText()));
    RaisePropertyChanged("GachaDazuText", engine::Value(GachaDazuText()));
    RaisePropertyChanged("RewardRoadRewardCardSubtitle", engine::Value(RewardRoadRewardCardSubtitle()));
    RaisePropertyChanged("BannerText", engine::Value(BannerText()));
}

// --- Requests ---

void RewardFlowViewModel::EndReplacedRequest()
{
    if (!_requestOpen)
        return;
    _requestOpen = false;
    // OnReplaced takes precedence and OnRewardFlowComplete is the fallback, so one of the two
    // runs, not both. The callback is moved to a local and the members are emptied before the
    // call, because a moved-from std::function has no specified content and the callback may come
    // back into this object.
    auto ended = _onReplaced ? std::move(_onReplaced) : std::move(_onRewardFlowComplete);
    _onReplaced = nullptr;
    _onRewardFlowComplete = nullptr;
    _onRewardFlowTransitionOut = nullptr;
    if (ended)
        ended();
}

void RewardFlowViewModel::ShowRewardsFlow(RewardFlowRequest request)
{
    // This has to come first: it needs the old request's callbacks, which the next lines
    // overwrite.
    EndReplacedRequest();
    _onRewardFlowComplete = std::move(request.OnRewardFlowComplete);
    _onRewardFlowTransitionOut = std::move(request.OnRewardFlowTransitionOut);
    _onReplaced = std::move(request.OnReplaced);
    _requestOpen = true;
    _showFirstVanityandRez = request.ShowFirstVanityandRez;
    _rewardItemsList = std::move(request.Items);
    // PrepareItems works on _rewardItemsList in place, so the list must already hold the new
    // request's items.
    PrepareItems(request.SortComparison, request.UseGachaFlow);
    _rezReplacementRewards = std::move(request.RezReplacementRewards);
    _dwStageCompletedData = std::move(request.StageData);
    _additionalRewardExitCallback = nullptr;
    _ended = false;
    _theme = request.Theme;
    // Advancing the counter makes completions from the previous request's card flow or stage
    // screen fail their run check, so they cannot close or advance the new reveal.
    ++_rezAndVanityRun;
    if (_dwStageCompletedData) {
        auto* stageScreen = CommonServiceFactory::GetSeam<IDWStageCompletedScreen>();
        // With no stage screen available the reveal opens directly, as if that screen had just
        // closed.
        if (!stageScreen) {
            OnStageCompletedScreenClosed();
            return;
        }
        // The stage screen may call back after this object is destroyed or has taken another
        // request. The handle covers the first case and the run number the second.
        const engine::Handle<RewardFlowViewModel> self(this);
        const auto run = _rezAndVanityRun;
        stageScreen->ShowStageCompleted(*_dwStageCompletedData, [self, run] {
            if (auto* reveal = self.Get(); reveal && reveal->_rezAndVanityRun == run)
                reveal->OnStageCompletedScreenClosed();
        });
        return;
    }
    OpenReveal(request.Theme);
}

void RewardFlowViewModel::PrepareItems(const RewardComparison& order, bool useGachaFlow)
{
    // Null items are removed only further down, so this check and the cosmetic check below have to
    // test for them.
    const bool anyScratcher = std::any_of(_rewardItemsList.begin(), _rewardItemsList.end(), [](const auto& item) {
        return item && item->CommodityKey && CommodityDefinitions::IsScratcher(*item->CommodityKey);
    });
    if (anyScratcher)
        ReloadScratchers();
    RewardUnlockEvent unlock;
    // This is decided on the whole list, before the split below moves cosmetics out of it.
    unlock.ShouldUpdateVanityItems = std::any_of(_rewardItemsList.begin(), _rewardItemsList.end(),
        [](const auto& item) { return item && IsCosmetic(item->CommodityKey); });
    DomainEvents::Raise(unlock);
    // From here on the list has no null entries, and the lambdas below and ShowNextItemRoutine
    // dereference items without a check.
    std::erase(_rewardItemsList, nullptr);
    _nextItemShowingIndex = 0;
    _rezAndVanityRewardCommodityKeys.clear();
    Set(_showRezAndVanityFlow, !useGachaFlow, "ShowRezAndVanityFlow");
    Set(_showGachaDazuText, useGachaFlow, "ShowGachaDazuText");
    if (!useGachaFlow) {
        // Cards and cosmetics leave the standard list and only their keys are kept, in the
        // caller's order because sorting comes later. A bonus roll, a card and a cosmetic become
        // one standard item and two keys. In the gacha flow this step is skipped: the key list
        // stays empty and such items are revealed like the others.
        std::erase_if(_rewardItemsList, [this](const RewardFlowItemData::Ptr& item) {
            if (!IsCardOrCosmetic(item->CommodityKey))
                return false;
            _rezAndVanityRewardCommodityKeys.push_back(*item->CommodityKey);
            return true;
        });
        if (_rezAndVanityRewardCommodityKeys.empty())
            Set(_showRezAndVanityFlow, false, "ShowRezAndVanityFlow");
    }
    // The comparison returns an int, and only a result below 0 puts a first. Items that compare as
    // 0 keep the caller's order because the sort is stable.
    if (order)
        std::stable_sort(_rewardItemsList.begin(), _rewardItemsList.end(),
            [&order](const auto& a, const auto& b) { return order(a.get(), b.get()) < 0; });
    const auto firstBonusRoll = std::find_if(_rewardItemsList.begin(), _rewardItemsList.end(),
        [](const auto& item) { return item->CommodityKey == CommodityDefinitions::CommodityKeyBonusRolls; });
    // The sprite is chosen by quantity and set here in advance; an item that already has its
    // sprite is shown without the wait in ShowNextItemRoutine.
    if (firstBonusRoll != _rewardItemsList.end())
        (*firstBonusRoll)->RewardSprite = CommonServiceFactory::GetService<StaticImages>().CommodityImageSprite(
            std::string(CommodityDefinitions::CommodityKeyBonusRolls), false, false, (*firstBonusRoll)->Quantity);
}

void RewardFlowViewModel::OpenReveal(ItemRewardedTheme theme)
{
    Set(_showBackingObjects, true, "ShowBackingObjects");
    // When a new request arrives while this screen is on top, the screen is reused instead of
    // being pushed a second time.
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>(); stack && stack->Current() != this)
        stack->Push(this, true, true);
    // Restarting drops a first-item wait left by an earlier request, so two waits cannot both show
    // an item.
    TandriApplication::StartOrRestartApplicationCoroutine(_firstItemRoutine,
        FirstItem(engine::Handle<RewardFlowViewModel>(this), theme), "RewardFlowViewModel.FirstItem");
}

// Static and given a handle because the routine can outlive the screen: it must look the object up
// again after each wait instead of relying on this.
engine::Routine RewardFlowViewModel::FirstItem(engine::Handle<RewardFlowViewModel> self, ItemRewardedTheme theme)
{
    auto* reveal = self.Get();
    if (!reveal)
        co_return;
    reveal->RaisePropertyChanged("BannerText", engine::Value(reveal->BannerText()));
    reveal->_theme = theme;
    const bool cardsFirst = reveal->_showFirstVanityandRez && !reveal->_rezAndVanityRewardCommodityKeys.empty();
    // Without standard items there is nothing to wait for: the card-and-cosmetic part runs (and ends the reveal).
    if (cardsFirst || reveal->_rewardItemsList.empty()) {
        reveal->StartRezAndVanityFlow();
        co_return;
    }
    co_await engine::WaitForSeconds {FirstItemDelaySeconds};
    if ((reveal = self.Get()))
        reveal->ShowNextItem();
}

void RewardFlowViewModel::ShowNextItem()
{
    // The item routine runs on the screen's own object, so nothing is started while that object is
    // inactive.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    StartCoroutine(ShowNextItemRoutine());
}

engine::Routine RewardFlowViewModel::ShowNextItemRoutine()
{
    if (_nextItemShowingIndex < _rewardItemsList.size()) {
        _nextReward = _rewardItemsList[_nextItemShowingIndex];
        Set(_showRivalryBadgeText, _nextReward->ItemType == RewardFlowItemType::RivalryBadge, "ShowRivalryBadgeText");
        // In the gacha flow the gacha text takes the place of the commodity text, so the two are
        // not shown together.
        Set(_showCommodityText, _nextReward->ItemType == RewardFlowItemType::Commodity && !_showGachaDazuText,
            "ShowCommodityText");
        Set(_showRewardRoadRewardCardText, _nextReward->ItemType == RewardFlowItemType::RewardRoadRewardCard,
            "ShowRewardRoadRewardCardText");
        if (!_nextReward->RewardSprite) {
            // A sprite may still be loading, so the item is held back for up to 1.5 seconds,
            // counted down by frame time; at 30 frames a second that is about 45 frames. When the
            // time runs out the item is shown without its sprite, so a failed load cannot stall
            // the reveal.
            _spriteCheckTimeout = SpriteWaitSeconds;
            const auto item = _nextReward;
            while (!item->RewardSprite && _spriteCheckTimeout > 0) {
                co_await engine::WaitForNextFrame {};
                _spriteCheckTimeout -= GetWorld().GetTime().DeltaTime();
            }
        }
        DomainEvents::Raise(ShowRewardItemEvent {_nextReward});
        // The texts are announced after the sprite wait, together with the item they describe.
        NotifyItemTexts();
    }
    // Once an item has been announced the index names the one after it: with three items it is 1
    // while the first is on screen and 3 while the last is. HandleAnimationEnded relies on this to
    // tell whether items remain.
    ++_nextItemShowingIndex;
}

void RewardFlowViewModel::NextItem()
{
    if (!_canClickNext)
        return;
    DomainEvents::Raise(ShowNextRewardItemEvent {});
    // Further taps are ignored until the next "CanClickNext" clip has ended and its delay has
    // passed, so a double tap cannot skip an item.
    _canClickNext = false;
    // Without this reset the flags would still be true for the next item, and Set would swallow
    // its particle notifications.
    ResetBurstAnimations();
}

void RewardFlowViewModel::ResetBurstAnimations()
{
    Set(_showStandardRewardBurstAnim, false, "ShowStandardRewardBurstAnim");
    Set(_showVanityRewardBurstAnim, false, "ShowVanityRewardBurstAnim");
}

engine::Routine RewardFlowViewModel::AllowClickAfterWait()
{
    co_await engine::WaitForSeconds {kWaitBeforeClick};
    _canClickNext = true;
}

void RewardFlowViewModel::HandleAnimationEnded(const AnimationEndedEvent& ended)
{
    const auto& name = ended.AnimationName;
    if (name == "CanClickNext") {
        if (GetGameObject().ActiveInHierarchy()) {
            // A repeated event starts the delay afresh, so an older wait cannot allow the tap too
            // early.
            if (_clickDelayRoutine.IsRunning())
                StopCoroutine(_clickDelayRoutine);
            _clickDelayRoutine = StartCoroutine(AllowClickAfterWait());
        }
    } else if (name == "FireStandardParticles") {
        Set(_showStandardRewardBurstAnim, true, "ShowStandardRewardBurstAnim");
    } else if (name == "FireVanityParticles") {
        Set(_showVanityRewardBurstAnim, true, "ShowVanityRewardBurstAnim");
    } else if (name == "PlayRewardedSound") {
        RaiseTrigger("DelayedOnEnable");
    } else if (name == "EndRewardItemFadeOut") {
        // The order of these tests sets what follows an item. With two items, the first fade-out
        // finds index 1 and shows the second; the second finds index 2 and moves on to the extra
        // reward's callback, then to the cards and cosmetics, then to the end.
        if (_nextItemShowingIndex < _rewardItemsList.size()) {
            ShowNextItem();
        } else if (_additionalRewardExitCallback) {
            // The callback is taken out and the member cleared before the call, so the callback
            // can add another reward with its own exit callback without having it erased.
            auto exit = std::move(_additionalRewardExitCallback);
            _additionalRewardExitCallback = nullptr;
            exit();
        } else if (!_rezAndVanityRewardCommodityKeys.empty()) {
            StartRezAndVanityFlow();
        } else {
            EndReveal();
        }
    }
}

void RewardFlowViewModel::EndReveal()
{
    // Set before the pop so that the name text reads empty during the exit transition.
    _ended = true;
    RaisePropertyChanged("RewardNameText", engine::Value(std::string()));
    if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryManager>())
        inventory->UpdateUserInventory(true, nullptr, true);
    CloseSelf();
    ReloadScratchers();
}

void RewardFlowViewModel::CloseSelf()
{
    // Only this reveal's own entry leaves: a screen pushed over it (a card or a cosmetic) stays where it is.
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>(); stack && stack->IsViewInStack(this))
        stack->PopV2(this);
}

void RewardFlowViewModel::ReloadScratchers() const
{
    if (auto* scratchers = CommonServiceFactory::GetSeam<IScratchersV2Manager>())
        scratchers->GetCurrentScratchers();
}

// --- The card-and-cosmetic part ---

void RewardFlowViewModel::StartRezAndVanityFlowAndSetTheme(std::int32_t theme)
{
    // The number is cast without a range check, so callers must pass a value of ItemRewardedTheme.
    // It is stored first because StartRezAndVanityFlow hands _theme to the card flow.
    _theme = static_cast<ItemRewardedTheme>(theme);
    StartRezAndVanityFlow();
}

void RewardFlowViewModel::StartRezAndVanityFlow()
{
    Set(_showRezAndVanityFlow, true, "ShowRezAndVanityFlow");
    Set(_showRivalryBadgeText, false, "ShowRivalryBadgeText");
    Set(_showCommodityText, false, "ShowCommodityText");
    Set(_showGachaDazuText, false, "ShowGachaDazuText");
    Set(_showRewardRoadRewardCardText, false, "ShowRewardRoadRewardCardText");
    // Each start takes a new run number, and a completion counts only while its number is the
    // current one. If run 4 is replaced by run 5, the late completion of run 4 does nothing.
    const auto run = ++_rezAndVanityRun;
    const engine::Handle<RewardFlowViewModel> self(this);
    auto completed = [self, run] {
        if (auto* reveal = self.Get(); reveal && reveal->_rezAndVanityRun == run)
            reveal->OnRezAndVanityFlowComplete();
    };
    auto* flow = CommonServiceFactory::GetSeam<IRezAndVanityRewardFlow>();
    if (!flow) {
        // Without the card screens the reveal still waits for the reload it started, then ends.
        if (GetGameObject().ActiveInHierarchy())
            StartCoroutine(FinishWhenInventoryReloaded());
        return;
    }
    // The stage data is passed as a pointer into this object's own member, or null without stage
    // data. The next ShowRewardsFlow overwrites what it points to.
    flow->InitFlow(_rezAndVanityRewardCommodityKeys, _rezReplacementRewards, std::move(completed), 0,
        _dwStageCompletedData ? &*_dwStageCompletedData : nullptr, _theme);
}

engine::Routine RewardFlowViewModel::FinishWhenInventoryReloaded()
{
    const auto run = _rezAndVanityRun;
    // The one-frame pause lets a reload that has just been requested begin before IsUpdating is
    // asked. Without an inventory manager the wait below ends at once.
    co_await engine::WaitForNextFrame {};
    co_await engine::WaitWhile([] {
        const auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryManager>();
        return inventory && inventory->IsUpdating();
    });
    // Another request or card run may have begun during the wait, and this routine must not end
    // it.
    if (_rezAndVanityRun == run)
        OnRezAndVanityFlowComplete();
}

void RewardFlowViewModel::OnRezAndVanityFlowComplete()
{
    if (!GetGameObject().ActiveInHierarchy())
        return;
    // When the cards went first, the standard items still follow. The keys are cleared because the
    // last item's fade-out would otherwise find them and run the card part again.
    if (_showFirstVanityandRez && _nextItemShowingIndex < _rewardItemsList.size()) {
        _rezAndVanityRewardCommodityKeys.clear();
        ShowNextItem();
        return;
    }
    CloseSelf();
    ReloadScratchers();
}

// --- Added items and the dice world ---

void RewardFlowViewModel::ShowAdditionalReward(RewardFlowItemData::Ptr item, std::function<void()> onRewardExit)
{
    // A null item changes nothing, and its exit callback is neither kept nor called.
    if (!item)
        return;
    _additionalRewardExitCallback = std::move(onRewardExit);
    Set(_showRezAndVanityFlow, false, "ShowRezAndVanityFlow");
    // Once the listed items have all been shown, the index equals the old size, so the appended
    // item is the next one: with three shown, it lands at position 3, where the index already
    // points.
    _rewardItemsList.push_back(std::move(item));
    ShowNextItem();
}

void RewardFlowViewModel::OnStageCompletedScreenClosed()
{
    // The reveal opens with the default theme here, and FirstItem writes it over the theme stored
    // from the request.
    OpenReveal(ItemRewardedTheme::Default);
}

// --- Navigation ---

void RewardFlowViewModel::OnWillTransitionOut()
{
    ViewModel::OnWillTransitionOut();
    if (!_requestOpen)
        return;
    // Moving the callback out and clearing the member makes it run at most once per request, even
    // if the screen starts to leave more than once.
    if (auto leave = std::move(_onRewardFlowTransitionOut)) {
        _onRewardFlowTransitionOut = nullptr;
        leave();
    }
}

void RewardFlowViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    // An object that is still active has not left, so the request stays open; one already ended by
    // a replacement is not completed again.
    if (GetGameObject().ActiveInHierarchy() || !_requestOpen)
        return;
    // The request has ended: its completion runs once, after the exit transition.
    _requestOpen = false;
    _onReplaced = nullptr;
    _onRewardFlowTransitionOut = nullptr;
    // The request is marked closed and its members emptied before the completion runs. The
    // completion may therefore start a new request at once, which is not taken for a replacement
    // and keeps its own callbacks.
    if (auto complete = std::move(_onRewardFlowComplete)) {
        _onRewardFlowComplete = nullptr;
        complete();
    }
}

void RewardFlowViewModel::HandleRootViewChanged(const RootViewChangedEvent& changed)
{
    // The popped view is tested first, so leaving a covering screen brings the backing objects
    // back. The album animation counts only on the way in: it hides them when it appears, but
    // popping it does not by itself restore them.
    if (IsCoveringScreen(changed.PoppedView, false))
        Set(_showBackingObjects, true, "ShowBackingObjects");
    else if (IsCoveringScreen(changed.NewView, true))
        Set(_showBackingObjects, false, "ShowBackingObjects");
}

} // namespace ruvo::ui
