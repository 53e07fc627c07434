/*
 * Turns one reward record into the values an end-of-game cell shows: picture, texts, boost,
 * scratcher state and rewarded-ads button. SetData sorts the record by its class, stores the
 * reward and then runs the image, boost and scratcher steps before it announces the properties.
 * The getters compute from the stored reward and boost data on every read, so a change to either
 * has to be followed by a property notification. Sprites, maze artwork and scratcher events arrive
 * later through callbacks that hold a handle to the cell, because the cell may be gone by then.
 */
#include "features/rewards/EOGRewardViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/CommodityReward.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/progression/GrantedRewardDto.h"
#include "features/ads/AdsManager.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/rewards/EOGHRRewardData.h"
#include "features/rewards/FalseCommodityReward.h"
#include "features/rewards/RewardModelExtensions.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "services/ads/RewardedAdsBonusService.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/features/FeatureService.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/theming/ColorUtils.h"
#include "ui/theming/StaticImages.h"

#include <algorithm>
#include <charconv>

namespace ruvo::ui {

namespace {

// The categories whose tickets show their large icon.
constexpr std::string_view LargeIconCategories[] = {"TournamentXTickets", "DMSTickets", "FamilyFeastTickets",
    "SurvivorTickets", "FamilyGamesTickets", "VictoryRushTickets"};

// A whole decimal number, or none (an empty, partial or out-of-range text).
std::optional<std::int32_t> ParseInteger(const std::string& text)
{
    // from_chars stops at the first character that is not part of the number, so the end check is
    // what refuses partial texts: "12" gives 12, while "12.5" stops at the point and gives none.
    // Leading spaces and a plus sign are refused as well.
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return value;
}

// The metadata of the records that carry boost values, when it has an entry.
const std::map<std::string, std::string>* BoostMetadata(const engine::Value& data)
{
    // The first record type that matches and is not null decides. The result points into that
    // record, so it may be used only while the record is alive.
    const std::optional<std::map<std::string, std::string>>* metadata = nullptr;
    if (const auto* reward = data.TryGet<std::shared_ptr<RewardModel>>(); reward && *reward)
        metadata = &(*reward)->Metadata;
    else if (const auto* granted = data.TryGet<std::shared_ptr<GrantedRewardDto>>(); granted && *granted)
        metadata = &(*granted)->Metadata;
    else if (const auto* line = data.TryGet<std::shared_ptr<GrantedLineItemAdjustmentDto>>(); line && *line)
        metadata = &(*line)->Metadata;
    else if (const auto* highRollers = data.TryGet<std::shared_ptr<EOGHRRewardData>>();
             highRollers && *highRollers && (*highRollers)->CommodityReward)
        metadata = &(*highRollers)->CommodityReward->GetMetadata();
    else if (const auto* any = data.TryGet<std::shared_ptr<ICommodityReward>>();
             any && dynamic_cast<const RewardModel*>(any->get()))
        metadata = &(*any)->GetMetadata();
    // An absent map and an empty one both come back as null, so callers need a single test.
    return metadata && *metadata && !(*metadata)->empty() ? &**metadata : nullptr;
}

} // namespace

// The names given here are the ones RaisePropertyChanged uses in this class, so renaming a
// property means changing both places. HideContents is the one property with a setter.
void EOGRewardViewModelVeo::Register(engine::TypeRegistry& registry)
{
    // The definition below names RewardViewModel as its base, so that type is registered first
    // unless someone has already done it.
    if (!registry.Find(typeid(RewardViewModel)))
        RewardViewModel::Register(registry);
    using VM = EOGRewardViewModelVeo;
    registry.Define<VM, RewardViewModel>("EOGRewardViewModelVeo")
        .Creatable()
        .Property("RewardImage", &VM::RewardImage)
        .Property("RewardText", &VM::RewardText)
        .Property("BoostRewardText", &VM::BoostRewardText)
        .Property("BoostRewardImage", &VM::BoostRewardImage)
        .Property("IsBoostedReward", &VM::IsBoostedReward)
        .Property("Quantity", &VM::Quantity)
        .Property("QuantityWithBoost", &VM::QuantityWithBoost)
        .Property("QuantityBoosted", &VM::QuantityBoosted)
        .Property("RewardName", &VM::RewardName)
        .Property("IsVanityItem", &VM::IsVanityItem)
        .Property("IsREZItem", &VM::IsREZItem)
        .Property("IsScratcher", &VM::IsScratcher)
        .Property("CanOpenScratcher", &VM::CanOpenScratcher)
        .Property("IsMazeCommodity", &VM::IsMazeCommodity)
        .Property("MazeBackground", &VM::MazeBackground)
        .Property("HideContents", &VM::HideContents, &VM::SetHideContents)
        .Property("IsRewardedAds", &VM::IsRewardedAds)
        .Property("CtaButtonColor", &VM::CtaButtonColor)
        .Property("IsRewardedAdsIncentiveClaimable", &VM::IsRewardedAdsIncentiveClaimable)
        .Property("IsRewardPrizeBox", &VM::IsRewardPrizeBox)
        .Property("ShouldShowQuantity", &VM::ShouldShowQuantity)
        .Property("AllowLargeCommoditySprites", &VM::AllowLargeCommoditySprites)
        .Method("OnClick", &VM::OnClick)
        .Method("OnClickRewardedAdsButton", &VM::OnClickRewardedAdsButton);
}

bool EOGRewardViewModelVeo::IsConsumablesActive()
{
    return FeatureService::Instance().HasFeature("Consumables");
}

// Tries the display-only reward first, then the rewarded-ads bonus, then the ordinary records. The
// first two are also ICommodityReward objects, so the general path would accept them and lose
// their special handling.
void EOGRewardViewModelVeo::SetData(const engine::Value& data)
{
    // The base class binds first; the steps below then replace its reward with the one this cell
    // picks.
    RewardViewModel::SetData(data);
    // A cell can be bound again, and RewardedAdsReward trusts this flag, so it is cleared before
    // the new record is examined.
    _isRewardedAds = false;
    // The end-of-game screens list every kind of reward as a boxed ICommodityReward; the display-only and the
    // rewarded-ads ones are told apart by their class.
    const auto* any = data.TryGet<std::shared_ptr<ICommodityReward>>();
    std::shared_ptr<FalseCommodityReward> falseReward;
    if (const auto* boxed = data.TryGet<std::shared_ptr<FalseCommodityReward>>())
        falseReward = *boxed;
    else if (any)
        falseReward = std::dynamic_pointer_cast<FalseCommodityReward>(*any);
    // A display-only reward brings its own picture, which RewardImage falls back to, so this path
    // needs no sprite request and no scratcher hook.
    if (falseReward) {
        _falseCommodityReward = falseReward;
        BoostStep(data, _falseCommodityReward->GetCommodityKey().value_or(""));
        RaiseAllPropertiesChanged();
        return;
    }
    std::shared_ptr<ads::RewardedAdsCommodityReward> bonus;
    if (const auto* boxed = data.TryGet<std::shared_ptr<ads::RewardedAdsCommodityReward>>())
        bonus = *boxed;
    else if (any)
        bonus = std::dynamic_pointer_cast<ads::RewardedAdsCommodityReward>(*any);
    if (bonus) {
        _isRewardedAds = true;
        // The reward must be stored before InitRewardImage, which reads the key from it.
        _commodityReward = bonus;
        InitRewardImage();
        BoostStep(data, bonus->GetCommodityKey().value_or(""));
        RaiseAllPropertiesChanged();
        return;
    }
    std::shared_ptr<ICommodityReward> reward;
    if (const auto* decimal = data.TryGet<std::shared_ptr<ICommodityDecimalReward>>(); decimal && *decimal)
        reward = RewardModelExtensions::ToCommodityReward(**decimal);
    else if (const auto* highRollers = data.TryGet<std::shared_ptr<EOGHRRewardData>>(); highRollers && *highRollers)
        reward = (*highRollers)->CommodityReward;
    else
        reward = RewardOf(data);
    // From here on the reward may be null, for instance when a High Rollers record carries none;
    // the image and scratcher steps then do nothing.
    _commodityReward = std::move(reward);
    InitRewardImage();
    if (_commodityReward)
        BoostStep(data, _commodityReward->GetCommodityKey().value_or(""));
    // Has to follow the assignment of the reward, since the scratcher tests read its key and
    // instance ids.
    HookScratchers(true);
    RaiseAllPropertiesChanged();
}

void EOGRewardViewModelVeo::HookScratchers(bool startWiggle)
{
    // The registered flag keeps a second binding from subscribing again, which would leave the
    // first token without an owner.
    if (IsScratcher() && !_scratcherHandlersRegistered && CanOpenScratcher()) {
        // An inactive cell is not wiggled here; OnEnable starts the wiggle once the cell becomes
        // active.
        if (startWiggle && GetGameObject().ActiveInHierarchy())
            StartWiggle();
        if (auto* scratchers = CommonServiceFactory::GetServiceIfExists<IScratchersV2Manager>()) {
            const engine::Handle<EOGRewardViewModelVeo> self(this);
            // The event carries no scratcher id, so whichever scratcher is redeemed marks this
            // cell as claimed, and OnClick then no longer opens it.
            _scratcherToken = scratchers->SubscribeScratchersRedeemed([self] {
                if (auto* cell = self.Get()) {
                    cell->IsClaimed = true;
                    cell->RaiseTrigger("Normal");
                }
            });
        }
        _scratcherHandlersRegistered = true;
    }
}

// Requests the sprite for the current key and, for a maze commodity, the maze background. It runs
// on binding and again after a prize box claim, when the key may have changed.
void EOGRewardViewModelVeo::InitRewardImage()
{
    if (!_commodityReward)
        return;
    const auto key = _commodityReward->GetCommodityKey().value_or("");
    const auto category = key.empty() ? std::optional<std::string>() : CommodityStringHelper::GetCategoryKey(key);
    // The large icon needs both the permission of the cell class, which derived cells can
    // withdraw, and a category from the list above.
    const bool large = AllowLargeCommoditySprites() && category
        && std::find(std::begin(LargeIconCategories), std::end(LargeIconCategories), *category)
            != std::end(LargeIconCategories);
    const engine::Handle<EOGRewardViewModelVeo> self(this);
    CommoditySpriteHelper::GetCommoditySprite(
        key,
        [self](std::shared_ptr<uikit::Sprite> sprite) {
            if (auto* cell = self.Get()) {
                // The base class gets its copy before the sprite is moved into the member; the
                // other way round it would receive a null pointer.
                cell->SetRewardSprite(sprite);
                cell->_rewardImage = std::move(sprite);
                cell->RaisePropertyChanged("RewardImage", cell->RewardImage());
            }
        },
        large, EventCurrencyIconSize::XL, 0, false);
    // The loading flag stops a repeated call from starting a second routine while the first still
    // waits for the assets.
    if (IsMazeCommodity() && !_mazeBackground && !_mazeBackgroundLoading) {
        _mazeBackgroundLoading = true;
        TandriApplication::StartApplicationCoroutine(LoadMazeBackground(self), "EOGRewardViewModelVeo.MazeBackground");
    }
}

// Static and given a handle instead of using this, because the routine can outlast the cell while
// it waits.
engine::Routine EOGRewardViewModelVeo::LoadMazeBackground(engine::Handle<EOGRewardViewModelVeo> self)
{
    // A missing maze manager counts as not ready, so the wait goes on until the manager appears
    // with its assets or the cell is gone.
    auto readyOrGone = [self] {
        const auto* maze = CommonServiceFactory::GetServiceIfExists<IMazeManager>();
        return !self.Get() || (maze && maze->AreMainMenuAssetsReady());
    };
    co_await engine::WaitUntil(readyOrGone);
    // The wait can end for either reason, so both the cell and the manager are looked up again
    // before use.
    auto* maze = CommonServiceFactory::GetServiceIfExists<IMazeManager>();
    if (!self.Get() || !maze)
        co_return;
    maze->GetMazeSkinTitleArtwork([self](std::shared_ptr<uikit::Sprite> artwork) {
        if (auto* cell = self.Get()) {
            cell->_mazeBackground = std::move(artwork);
            cell->_mazeBackgroundLoading = false;
            cell->RaisePropertyChanged("MazeBackground", cell->MazeBackground());
        }
    });
}

void EOGRewardViewModelVeo::OnREZRewardSpriteLoaded(std::shared_ptr<uikit::Sprite> sprite)
{
    _rewardImage = std::move(sprite);
    RaisePropertyChanged("RewardImage", RewardImage());
}

// The loaded sprite wins over the picture of a display-only reward. With neither, the result is a
// boxed null sprite.
engine::Value EOGRewardViewModelVeo::RewardImage() const
{
    if (_rewardImage)
        return engine::Value::Boxed(_rewardImage);
    return engine::Value::Boxed(_falseCommodityReward ? _falseCommodityReward->Image : nullptr);
}

// Reads the boost from the record's metadata. With the reward's own key at "100" and the boost key
// at "50", Quantity gives 100, QuantityBoosted 50 and QuantityWithBoost 150.
void EOGRewardViewModelVeo::BoostStep(const engine::Value& data, const std::string& key)
{
    if (!IsConsumablesActive())
        return;
    // Cleared before reading, so a cell that is bound again does not keep the boost of its
    // previous reward.
    _boostData = BoostData {};
    if (const auto* metadata = BoostMetadata(data)) {
        const auto own = metadata->find(key);
        const auto boost = metadata->find(XPBoostKey);
        // Both entries are required: a boost without the unboosted quantity could not be split
        // into its two parts.
        if (own != metadata->end() && boost != metadata->end()) {
            const auto without = ParseInteger(own->second);
            const auto boosted = ParseInteger(boost->second);
            // A value that is not a whole number gives no boost rather than a made-up one.
            if (without && boosted) {
                _boostData.QuantityWithoutBoost = *without;
                _boostData.QuantityBoosted = *boosted;
                _boostData.BoostRewardImage
                    = CommonServiceFactory::GetService<StaticImages>().BoostedCommoditySprite(XPBoostKey, key);
            }
        }
    }
    RaisePropertyChanged("RewardText", engine::Value(RewardText()));
    RaisePropertyChanged("BoostRewardText", engine::Value(BoostRewardText()));
    RaisePropertyChanged("BoostRewardImage", BoostRewardImage());
}

std::int32_t EOGRewardViewModelVeo::Quantity() const
{
    // For a boosted reward the metadata's unboosted figure replaces the reward's own quantity. A
    // boost of zero or less does not count as boosted, and the reward's quantity is used.
    if (IsBoostedReward())
        return _boostData.QuantityWithoutBoost;
    if (_commodityReward)
        return _commodityReward->GetQuantity();
    return _falseCommodityReward ? _falseCommodityReward->GetQuantity() : 0;
}

std::int32_t EOGRewardViewModelVeo::QuantityWithBoost() const
{
    // Zero means there is no boost, not an empty reward, so BoostRewardText reads "0" for a plain
    // unboosted reward.
    return IsBoostedReward() ? _boostData.QuantityWithoutBoost + _boostData.QuantityBoosted : 0;
}

std::string EOGRewardViewModelVeo::DisplayText(std::int32_t quantity) const
{
    // A vanity item is shown by its name and other rewards by their number. A commodity reward
    // takes precedence over a display-only one, and a cell with neither shows an empty text.
    if (_commodityReward)
        return RewardModelExtensions::IsVanityItem(_commodityReward.get())
            ? CommodityStringHelper::GetCommodityName(_commodityReward->GetCommodityKey(), quantity).value_or("")
            : std::to_string(quantity);
    return _falseCommodityReward ? std::to_string(quantity) : std::string();
}

std::string EOGRewardViewModelVeo::RewardName() const
{
    if (!_commodityReward)
        return {};
    const auto& key = _commodityReward->GetCommodityKey();
    const auto category = CommodityStringHelper::GetCategoryKey(key);
    // This category is a different constant from the one IsScratcher tests, so a reward named here
    // as a scratcher is not necessarily one that can be tapped open.
    if (category && *category == CommodityDefinitions::Scratchers)
        return LocalizationManager::GetString(
            "ScratcherWinDisplayName", std::string("Scratcher"), std::string("Name of a scratcher reward"))
            .value_or("Scratcher");
    return CommodityStringHelper::GetCommodityName(key, Quantity()).value_or("");
}

bool EOGRewardViewModelVeo::IsVanityItem() const
{
    return RewardModelExtensions::IsVanityItem(_commodityReward.get());
}

bool EOGRewardViewModelVeo::IsREZItem() const
{
    return _commodityReward && IREZCollectionManager::IsCommodityREZCard(_commodityReward->GetCommodityKey());
}

bool EOGRewardViewModelVeo::IsScratcher() const
{
    if (!_commodityReward || !_commodityReward->GetCommodityKey())
        return false;
    const auto category = CommodityStringHelper::GetCategoryKey(_commodityReward->GetCommodityKey());
    return category && *category == CommodityDefinitions::ScratchersV2CategoryKey;
}

bool EOGRewardViewModelVeo::CanOpenScratcher() const
{
    // The ids come as a pointer to an optional, so both levels are tested; OnClick relies on this
    // when it dereferences twice.
    const auto* ids = RewardModelExtensions::GetCommodityInstanceIds(_commodityReward.get());
    const auto* onboarding = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
    return ids && *ids && onboarding && onboarding->HasCompletedOnboarding(OnboardingPhase::CoreLoop);
}

bool EOGRewardViewModelVeo::IsMazeCommodity() const
{
    return RewardModelExtensions::IsMazeCommodity(_commodityReward.get());
}

// The pointer is owned by _commodityReward and is valid until that is replaced. It is not const
// because the prize box claim writes through it.
ads::RewardedAdsCommodityReward* EOGRewardViewModelVeo::RewardedAdsReward() const
{
    return _isRewardedAds ? dynamic_cast<ads::RewardedAdsCommodityReward*>(_commodityReward.get()) : nullptr;
}

uikit::Color EOGRewardViewModelVeo::CtaButtonColor() const
{
    const auto* bonus = RewardedAdsReward();
    // Cells without a bonus get a neutral white; an unreadable colour text gives an all-zero
    // colour and a warning each time the property is read.
    if (!bonus)
        return {1, 1, 1, 1};
    std::string error;
    if (!ColorUtils::IsValidColor(bonus->CtaButonColor, error)) {
        LogManager::Instance().GetLogger("EOGRewardViewModelVeo")->Warn("Invalid call-to-action colour: " + error);
        return {0, 0, 0, 0};
    }
    return ColorUtils::HexToColor(bonus->CtaButonColor);
}

bool EOGRewardViewModelVeo::IsRewardedAdsIncentiveClaimable() const
{
    const auto* bonus = RewardedAdsReward();
    return bonus && bonus->IsClamable;
}

bool EOGRewardViewModelVeo::IsRewardPrizeBox() const
{
    const auto* bonus = RewardedAdsReward();
    // Looks at the current key, so the answer can change once a claim has replaced the key with
    // that of the granted item.
    return bonus && bonus->CommodityKey && bonus->CommodityKey->find("PrizeBox.") != std::string::npos;
}

bool EOGRewardViewModelVeo::ShouldShowQuantity() const
{
    // A quantity of 1 is not worth showing, 2 and above is; a vanity item shows its name in place
    // of a number.
    return _isRewardedAds && _commodityReward && _commodityReward->GetQuantity() > 1 && !IsVanityItem();
}

engine::GameObject* EOGRewardViewModelVeo::Contents() const
{
    return GetGameObject().Find(ContentsName);
}

void EOGRewardViewModelVeo::SetHideContents(bool hide)
{
    // Applied before the equality test on purpose of state: SetHideContentsFlag changes the flag
    // without touching the child, so the child can be out of step even when the flag already
    // matches.
    if (auto* contents = Contents())
        contents->SetActive(!hide);
    if (_hideContents == hide)
        return;
    _hideContents = hide;
    RaisePropertyChanged("HideContents", engine::Value(hide));
}

void EOGRewardViewModelVeo::PlayAnimator()
{
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) {
        // An inactive cell with an animator is left alone; it does not fall through to the fade
        // below.
        if (!GetGameObject().ActiveInHierarchy())
            return;
        animator->SetTrigger("EoG");
        if (IsConsumablesActive())
            animator->SetBool("Boost", QuantityBoosted() > 0);
        return;
    }
    // A cell without an animator fades its contents in.
    if (_appear.IsRunning())
        StopCoroutine(_appear);
    auto* contents = Contents();
    auto* group = contents ? contents->GetComponent<uikit::CanvasGroup>() : nullptr;
    if (!group)
        return;
    if (!GetGameObject().ActiveInHierarchy()) {
        // An inactive cell skips the fade and gets full alpha, so its contents are visible when it
        // is switched on.
        group->Alpha = 1;
        return;
    }
    // Set here because FadeIn waits a frame before its first write; without it the contents would
    // flash at their old alpha.
    group->Alpha = 0;
    _appear = StartCoroutine(FadeIn());
}

// Raises alpha linearly over AppearSeconds. With frames of 0.1 s the alpha goes 0.4, 0.8 and then
// 1, since 0.3 / 0.25 is capped.
engine::Routine EOGRewardViewModelVeo::FadeIn()
{
    double elapsed = 0;
    while (elapsed < AppearSeconds) {
        co_await engine::WaitForNextFrame {};
        elapsed += GetWorld().GetTime().DeltaTime();
        // Looked up again after each wait, as the child or its group may have been removed in the
        // meantime; the fade then ends.
        auto* contents = Contents();
        auto* group = contents ? contents->GetComponent<uikit::CanvasGroup>() : nullptr;
        if (!group)
            co_return;
        group->Alpha = static_cast<float>(std::min(1.0, elapsed / AppearSeconds));
    }
}

void EOGRewardViewModelVeo::StartWiggle()
{
    // Binding and OnEnable can both get here. The flag is not reset, so a cell wiggles at most
    // once in its life, even when it is bound again.
    if (_wiggleStarted)
        return;
    _wiggleStarted = true;
    StartCoroutine(Wiggle());
}

engine::Routine EOGRewardViewModelVeo::Wiggle()
{
    co_await engine::WaitForSeconds {WiggleDelaySeconds};
    RaiseTrigger("Wiggle");
}

void EOGRewardViewModelVeo::OnEnable()
{
    // Calls ViewModel's version directly and so bypasses RewardViewModel, as OnEnableBase does for
    // derived cells.
    ViewModel::OnEnable();
    if (_commodityReward && IsScratcher() && CanOpenScratcher())
        StartWiggle();
}

void EOGRewardViewModelVeo::OnClick()
{
    // The base click handling runs for every reward, before the scratcher conditions are tested.
    RewardViewModel::OnClick();
    auto* scratchers = CommonServiceFactory::GetServiceIfExists<IScratchersV2Manager>();
    if (!_commodityReward || !scratchers || !IsScratcher() || IsClaimed || !CanOpenScratcher())
        return;
    // The double dereference holds because CanOpenScratcher has just confirmed both the pointer
    // and the ids.
    scratchers->PresentScratcherByIds(**RewardModelExtensions::GetCommodityInstanceIds(_commodityReward.get()), false);
}

void EOGRewardViewModelVeo::OnClickRewardedAdsButton()
{
    const auto* bonus = RewardedAdsReward();
    if (!bonus || !IsRewardedAdsIncentiveClaimable())
        return;
    // No callback is passed, so the cell does not change here; its new contents come through
    // UpdateRewardUIWithClaimedPrizeBoxReward.
    if (auto* ads = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>())
        ads->ShowIncentivizedAd(ads::IncentivizedVideoContext::EndOfGameBonusRewardPvP, bonus->AdPlacement, nullptr);
}

void EOGRewardViewModelVeo::UpdateRewardUIWithClaimedPrizeBoxReward(
    const std::vector<std::shared_ptr<LineItemAdjustmentDto>>& items)
{
    // Just the first item is used. With an empty list or a null first item the bonus keeps its
    // state and the cell is merely refreshed.
    if (auto* bonus = RewardedAdsReward(); bonus && !items.empty() && items.front()) {
        // Writes into the shared bonus object, so other holders of the same pointer see the change
        // too. It must precede InitRewardImage, which reads the new key.
        bonus->CommodityKey = items.front()->CommodityKey;
        bonus->Quantity = items.front()->Quantity;
        bonus->IsClamable = false;
    }
    InitRewardImage();
    BoostStep(engine::Value::Boxed(_commodityReward),
        _commodityReward ? _commodityReward->GetCommodityKey().value_or("") : "");
    RaiseAllPropertiesChanged();
}

void EOGRewardViewModelVeo::UpdateRewardUIWithClaimedPrizeBoxReward(const std::vector<LineItemAdjustmentDto>& items)
{
    // Copies the items into shared pointers so that both overloads go through the same update.
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> shared;
    shared.reserve(items.size());
    for (const auto& item : items)
        shared.push_back(std::make_shared<LineItemAdjustmentDto>(item));
    UpdateRewardUIWithClaimedPrizeBoxReward(shared);
}

void EOGRewardViewModelVeo::OnDestroy()
{
    // A token of zero means that no subscription was made, so there is nothing to undo.
    if (auto* scratchers = CommonServiceFactory::GetServiceIfExists<IScratchersV2Manager>();
        scratchers && _scratcherToken)
        scratchers->UnsubscribeScratchersRedeemed(_scratcherToken);
    RewardViewModel::OnDestroy();
}

} // namespace ruvo::ui
