/*
 * Feeds the popup's bindings from three stored values (quantity, commodity key, next quantity) and
 * ties its segues to the rewarded-video calls of the ads manager. Show loads the scene, stores the
 * values and pushes the popup; the commodity key then decides texts, button and video context.
 * When a segue completes with the popup active, the opportunity is reported as reached or skipped.
 * When one completes with it inactive, either the video requested by WatchVideo starts or the
 * pending opportunity expires. Availability checks also leave a skip reason behind, which the
 * report reads.
 */
#include "features/ads/VideoRewardPopupViewmodel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringExtensions.h"
#include "core/common/StringFormat.h"
#include "features/ads/AdsManager.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdsEvents.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ruvo::ui {

namespace {

using Context = ads::IncentivizedVideoContext;

// Keys are compared whole and with case, so a scratcher key not listed here belongs to no kind: it
// gets no watch button and no video context.
constexpr std::array<std::string_view, 7> ScratcherKeys {"ScratcherV2", "Scratchers", "UnknownScratcher",
    "Scratcher.SuperScratcher", "Scratcher.MegaScratcher", "Scratcher.REZ-Scratcher", "Scratcher.CommonScratcher"};

// The English text serves twice, as the default handed to the lookup and as the result when the
// lookup gives nothing, so callers always get a string.
std::string Text(const std::string& key, const std::string& english)
{
    return LocalizationManager::GetString(key, english).value_or(english);
}

// A translation may write a brace doubled; it shows as one. A text that is no valid format stays as it is.
std::string Unescaped(const std::string& text)
{
    auto formatted = TryFormat(text, {});
    return formatted ? formatted.Text : text;
}

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("VideoRewardPopupViewmodel");
}

} // namespace

// The scene binds by these strings, so renaming one here means renaming it in the scene too. The
// lookup up front makes a repeated call harmless.
void VideoRewardPopupViewmodel::Register(engine::TypeRegistry& registry)
{
    using VM = VideoRewardPopupViewmodel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("VideoRewardPopupViewmodel")
        .Creatable()
        .Property("IsVideoAvailable", &VM::IsVideoAvailable)
        .Property("IsVideoNoCommodityAvailable", &VM::IsVideoNoCommodityAvailable)
        .Property("IsCommodity", &VM::IsCommodity)
        .Property("IsCommodityBonusRoll", &VM::IsCommodityBonusRoll)
        .Property("IsCommodityScratcher", &VM::IsCommodityScratcher)
        .Property("IsCommodityMazeCoins", &VM::IsCommodityMazeCoins)
        .Property("RewardText", &VM::RewardText)
        .Property("WatchMoreText", &VM::WatchMoreText)
        .Property("ButtonText", &VM::ButtonText)
        .Property("ButtonTextNoCommodity", &VM::ButtonTextNoCommodity)
        .Method("WatchVideo", &VM::WatchVideo)
        .Method("Dismiss", &VM::Dismiss)
        .Method("OnLoaded", &VM::OnLoaded);
}

void VideoRewardPopupViewmodel::Show(
    std::int32_t quantity, const std::string& commodityKey, std::int32_t nextVideoQuantity)
{
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        Log()->Warn("No scene loader: the video reward popup cannot show");
        return;
    }
    // The values are captured by copy, since commodityKey is a reference that may be gone if the
    // callback runs after Show has returned.
    loader->LoadSceneForViewModel<VideoRewardPopupViewmodel>(
        [quantity, commodityKey, nextVideoQuantity](VideoRewardPopupViewmodel& popup) {
            auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
            if (!stack) {
                Log()->Warn("No navigation stack: the video reward popup cannot show");
                return;
            }
            // The values go in before the push, so the popup never enters the stack with those of
            // an earlier showing.
            popup.SetValues(quantity, commodityKey, nextVideoQuantity);
            stack->Push(&popup, true, true);
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [] { Log()->Warn("The video reward popup could not be loaded"); });
}

// Raises the change for all properties once, after the three values are stored, so no binding
// reads a new quantity beside an old commodity.
void VideoRewardPopupViewmodel::SetValues(
    std::int32_t quantity, const std::string& commodityKey, std::int32_t nextVideoQuantity)
{
    _quantity = quantity;
    if (!commodityKey.empty())
        _commodity = commodityKey;
    _nextVideoQuantity = nextVideoQuantity;
    RaiseAllPropertiesChanged();
}

bool VideoRewardPopupViewmodel::IsCommodityBonusRoll() const
{
    return _commodity == "BonusRoll";
}

bool VideoRewardPopupViewmodel::IsCommodityScratcher() const
{
    return std::find(ScratcherKeys.begin(), ScratcherKeys.end(), _commodity) != ScratcherKeys.end();
}

bool VideoRewardPopupViewmodel::IsCommodityMazeCoins() const
{
    return _commodity == "Maze.Currency";
}

// Gives nothing for a key of no kind; ReportOpportunity and StartVideo then return without calling
// the ads manager.
std::optional<Context> VideoRewardPopupViewmodel::CommodityContext() const
{
    if (IsCommodityBonusRoll())
        return Context::BonusRoll;
    if (IsCommodityScratcher())
        return Context::Scratcher;
    if (IsCommodityMazeCoins())
        return Context::MazeCoin;
    return std::nullopt;
}

// Looks the manager up on first use and again whenever the held handle is empty, so a manager
// registered after the popup was created is still found. Callers must handle null.
ads::AdsManager* VideoRewardPopupViewmodel::Ads() const
{
    if (!_adsManager)
        _adsManager = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
    return _adsManager.Get();
}

// Every check may change _incentivizedAdSkipReason, even though the method is const. Without a
// manager the reason is set here, so a skip reason is present in that case as well.
bool VideoRewardPopupViewmodel::Available(Context context) const
{
    auto* ads = Ads();
    if (!ads) {
        _incentivizedAdSkipReason = ads::AdPlacementSkipReasons::NoIncentivizedVideoLoaded;
        return false;
    }
    return ads->IsIncentivizedAdAvailable(context, _incentivizedAdSkipReason);
}

bool VideoRewardPopupViewmodel::IsVideoAvailable() const
{
    if (IsCommodityBonusRoll())
        return Available(Context::BonusRoll);
    if (IsCommodityScratcher())
        return Available(Context::Scratcher);
    return false;
}

// The commodity test comes first, so for bonus rolls and scratchers no maze coin query runs and
// the skip reason of their own context is kept.
bool VideoRewardPopupViewmodel::IsVideoNoCommodityAvailable() const
{
    return IsCommodityMazeCoins() && Available(Context::MazeCoin);
}

// Quantity and sprite take the two placeholders in that order. A commodity without a sprite shows
// the number alone, so a quantity of 3 reads "3".
std::string VideoRewardPopupViewmodel::RewardText() const
{
    return StringExtensions::LeanFormatValues(
        "~~", _quantity, CommodityStringHelper::GetSprite(_commodity).value_or(""));
}

// A commodity of no kind uses its own key as both lookup key and fallback, so the sentence still
// names something. With the English texts, "BonusRoll" gives "Watch more videos to earn more free
// Bonus Rolls".
std::string VideoRewardPopupViewmodel::WatchMoreText() const
{
    std::string name;
    if (IsCommodityScratcher())
        name = Text("Scratchers", "Scratchers");
    else if (IsCommodityBonusRoll())
        name = Text("MultipleBonusRolls", "Bonus Rolls");
    else if (IsCommodityMazeCoins())
        name = Text("MazeCoins", "Maze Coins");
    else
        name = Text(_commodity, _commodity);
    return Unescaped(
        StringExtensions::LeanFormatValues(Text("WatchMoreButtonText", "Watch more videos to earn more free ~"), name));
}

// Shows the quantity of the next video, not the one just granted: with _nextVideoQuantity 2 the
// English text is "Watch Video for 2 Free" followed by the sprite.
std::string VideoRewardPopupViewmodel::ButtonText() const
{
    return Unescaped(StringExtensions::LeanFormatValues(Text("RewardWatchMoreButtonText", "Watch Video for ~ Free ~"),
        _nextVideoQuantity, CommodityStringHelper::GetSprite(_commodity).value_or("")));
}

std::string VideoRewardPopupViewmodel::ButtonTextNoCommodity() const
{
    return Unescaped(StringExtensions::LeanFormatValues(
        Text("RewardWatchMoreNoCommodityButtonText", "Watch Video for ~ Free"), _nextVideoQuantity));
}

void VideoRewardPopupViewmodel::OnLoaded()
{
    // A second broadcast must not register again: the field holds one handler, and OnDestroy could
    // not unregister one that had been overwritten.
    if (_adsAvailabilityChangedEvent)
        return;
    _adsAvailabilityChangedEvent = DomainEvents::RegisterDomainEventHandler<ads::AdsAvailabilityChangedEvent>(
        std::function<void(const ads::AdsAvailabilityChangedEvent&)>(
            [this](const ads::AdsAvailabilityChangedEvent&) { AnnounceAvailability(); }));
}

// The handler captures this, so it has to leave the bus before the popup is gone. The exchange
// empties the field, so a repeated call finds nothing to unregister.
void VideoRewardPopupViewmodel::OnDestroy()
{
    if (auto handle = std::exchange(_adsAvailabilityChangedEvent, nullptr))
        DomainEvents::UnregisterDomainEventHandler<ads::AdsAvailabilityChangedEvent>(*handle);
    ViewModel::OnDestroy();
}

void VideoRewardPopupViewmodel::AnnounceAvailability()
{
    RaisePropertyChanged("IsVideoAvailable", engine::Value(IsVideoAvailable()));
    RaisePropertyChanged("IsVideoNoCommodityAvailable", engine::Value(IsVideoNoCommodityAvailable()));
}

void VideoRewardPopupViewmodel::HandleSegueBegin()
{
    ViewModel::HandleSegueBegin();
    // About to show (on top of the stack, not yet shown): the bindings take the values Show gave.
    if (IsOnTopOfViewStack())
        RaiseAllPropertiesChanged();
}

void VideoRewardPopupViewmodel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    // Runs after showing and after hiding alike; being active tells the two apart. The sound plays
    // for each commodity, the glow animation just for bonus rolls.
    if (IsActiveAndEnabled()) {
        if (IsCommodityBonusRoll())
            RaiseTrigger(ReceiveBonusRollAnimationTrigger);
        RaiseTrigger(ReceiveBonusRollAudioTrigger);
        AnnounceAvailability();
        ReportOpportunity();
        return;
    }
    // The exchange clears the request as it is read, so one press starts one video. A requested
    // video takes precedence over expiry, and the opportunity stays pending while it runs.
    if (std::exchange(_showVideo, false)) {
        StartVideo();
    } else if (auto pending = std::exchange(_pendingShowIncentivizedAdPlacement, std::nullopt)) {
        if (auto* ads = Ads())
            ads->ExpiredShowIncentivizedAdOpportunity(*pending);
    }
}

sdk::Placement VideoRewardPopupViewmodel::OpportunityPlacement(Context context) const
{
    return ads::AdPlacement::IncentivizedVideoRewardPlacement(context, ads::AdPlacementScreens::RewardPopup);
}

// The availability checks in the condition refresh the skip reason, so they must run before the
// skip is sent. The placement is stored so that expiry later names the same one, even after
// Dismiss has reset the commodity.
void VideoRewardPopupViewmodel::ReportOpportunity()
{
    const auto context = CommodityContext();
    auto* ads = Ads();
    if (!context || !ads)
        return;
    const auto placement = OpportunityPlacement(*context);
    if (IsVideoAvailable() || IsVideoNoCommodityAvailable()) {
        _pendingShowIncentivizedAdPlacement = placement;
        ads->ReachedShowIncentivizedAdOpportunity(placement);
    } else {
        ads->SkipShowIncentivizedAdOpportunity(placement, _incentivizedAdSkipReason);
    }
}

// Availability is asked afresh because it can have changed since the button was drawn; with no
// video the popup stays open and shows a message.
void VideoRewardPopupViewmodel::WatchVideo()
{
    if (!IsVideoAvailable() && !IsVideoNoCommodityAvailable()) {
        ShowTactileFeedback(Text("NoInventivizedVideosAvailable", "No videos available right now"), true);
        return;
    }
    // Set before the popup is removed, because HandleSegueComplete reads the flag when the hide
    // has finished.
    if (!_commodity.empty())
        _showVideo = true;
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    if (!IsTransitioning() && stack && stack->IsViewInStack(this))
        stack->RemoveIsolatedView(this);
}

void VideoRewardPopupViewmodel::StartVideo()
{
    const auto context = CommodityContext();
    auto* ads = Ads();
    if (!context || !ads)
        return;
    // The popup may be destroyed while the video plays, so the callback goes through a handle and
    // does nothing once it is empty. Without a reward the pending opportunity is left as it was.
    engine::Handle<VideoRewardPopupViewmodel> self(this);
    ads->ShowIncentivizedAd(*context, OpportunityPlacement(*context), [self](bool rewarded) {
        if (auto* popup = self.Get(); popup && rewarded)
            popup->_pendingShowIncentivizedAdPlacement.reset();
    });
}

// Ignored during a transition or when the popup is not in the stack; the values are then kept.
// Otherwise they return to their defaults, so a later Show with an empty key starts from
// "BonusRoll".
void VideoRewardPopupViewmodel::Dismiss()
{
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    if (IsTransitioning() || !stack || !stack->IsViewInStack(this))
        return;
    stack->RemoveIsolatedView(this);
    _quantity = 1;
    _nextVideoQuantity = 1;
    _commodity = DefaultCommodity;
}

} // namespace ruvo::ui
