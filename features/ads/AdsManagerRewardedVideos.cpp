// The ads manager's rewarded videos: showing one for a context and redeeming it by that context once the SDK reports
// the reward.

#include "features/ads/AdsManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/ads/VideoRewardPopupViewmodel.h"
#include "features/gacha/IGachaManager.h"
#include "features/goals/DailyTeamGoal.h"
#include "features/rewards/RewardModelExtensions.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/World.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/RewardedAdsBonusService.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityService.h"
#include "services/economy/InventoryService.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/popups/IndeterminateOperation.h"

#include <algorithm>
#include <utility>

namespace ruvo::ads {

namespace {

using C = IncentivizedVideoContext;

// The English text serves twice: it is handed to the lookup as its default, and value_or returns
// it when the lookup yields no value, so callers get a string either way.
std::string Text(const char* key, const char* english, const char* comment)
{
    return LocalizationManager::GetString(key, std::string(english), std::string(comment)).value_or(english);
}

// Takes the callback by reference and empties the caller's variable before calling. A second
// Complete on the same variable therefore does nothing, an empty callback is skipped, and a
// callback that starts another show can store a new handler in the same member without it being
// wiped afterwards.
void Complete(std::function<void(bool)>& onComplete, bool outcome)
{
    if (auto call = std::exchange(onComplete, nullptr))
        call(outcome);
}

void RaiseAlert(std::string title, std::string message)
{
    auto alert = std::make_shared<ui::StandardAlertDto>();
    alert->Title = std::move(title);
    alert->Message = std::move(message);
    alert->ActionLabel = Text("GotIt", "Got It", "Usually an action to dismiss a prompt");
    DomainEvents::Raise(ui::PopupEvent {ui::PopupType::Alert, alert});
}

// A redemption the server refused or never answered: the player hears that it failed.
void RaiseRedemptionFailedAlert()
{
    RaiseAlert(Text("error", "Sorry!", "The title of an alert about an error"),
        Text("GenericErrorMessage", "Error", "The message of an alert about an error"));
}

// Folds a null transaction, missing adjustments and an empty list into one null result, so callers
// need a single test. The pointer looks into the transaction and does not keep it alive: use it
// only while the reply exists.
const std::vector<std::shared_ptr<LineItemAdjustmentDto>>* LineItems(const InventoryTransactionResponse* transaction)
{
    if (!transaction || !transaction->Adjustments || !transaction->Adjustments->Adjustments
        || transaction->Adjustments->Adjustments->empty())
        return nullptr;
    return &*transaction->Adjustments->Adjustments;
}

// Null when the service is not registered, so callers must test the result before looking up a
// category.
std::shared_ptr<CommodityService<VuroDurirozazOzo>::Manifest> CommodityManifest()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    return service ? service->CommodityManifest() : nullptr;
}

// Applies the server's adjustments to the inventory held on the client. Null items and items
// without a commodity key are skipped, and without an inventory service the call does nothing and
// reports nothing.
void AdjustLocally(const std::vector<std::shared_ptr<LineItemAdjustmentDto>>& lineItems)
{
    auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    if (!inventory)
        return;
    for (const auto& item : lineItems)
        if (item && item->CommodityKey)
            // A decrease below zero is refused by the inventory; the server's inventory stands either way.
            inventory->AdjustInventoryLocally(*item->CommodityKey, item->Quantity);
}

} // namespace

void AdsManager::ShowIncentivizedAd(IncentivizedVideoContext context, const Placement& placement, int achievementId,
    std::function<void(bool)> onComplete)
{
    // Stored before the show because the reward can be reported from inside it, and
    // RedeemVanityVideo then looks for the id. The SDK's report itself carries no achievement.
    _achievementId = achievementId;
    ShowIncentivizedAd(context, placement, std::move(onComplete));
}

void AdsManager::ShowIncentivizedAd(
    IncentivizedVideoContext context, const Placement& placement, std::function<void(bool rewarded)> onComplete)
{
    // Every caller hears exactly once: a refusal answers only its own caller, the video being shown keeps its own.
    if (!SdkReadyOr("Trying to show an incentivized ad video, but Ads SDK isn't ready")) {
        if (onComplete)
            onComplete(false);
        return;
    }
    // Unscaled time keeps the retry interval in real seconds even when the game's time scale is
    // slowed or paused.
    const double now = GetWorld().GetTime().UnscaledTime();
    // A video marked as showing blocks another one only until the minimum interval has passed
    // since the last accepted attempt. With an interval of 5 seconds, say, and an attempt accepted
    // at 100, a tap at 103 is refused and one at 105 goes through, since the comparison includes
    // equality.
    const bool accepted
        = !_isIncentivizedVideoShowing || now - _previousShowAttemptTime >= _minIncentivizedShowAttemptIntervalSeconds;
    if (!accepted) {
        Verbose(std::string("AdsManager: ShowIncentivizedAd ") + ToString(context) + " refused: a video is showing");
        if (onComplete)
            onComplete(false);
        return;
    }
    // Written after the refusal above, so refused taps do not prolong the wait. It precedes the
    // availability check, so an attempt that finds no video still moves the time.
    _previousShowAttemptTime = now;
    std::string reason;
    // The PvP end-of-game bonus has its own availability check; the other contexts share the
    // general one. Either one receives the reason string that the log line prints when the answer
    // is no.
    const bool available = context == IncentivizedVideoContext::EndOfGameBonusRewardPvP
        ? IsIncentivizedAdAvailableForGameBonus(reason)
        : IsIncentivizedAdAvailable(context, reason);
    Verbose(std::string("AdsManager: ShowIncentivizedAd ") + ToString(context) + " available "
        + (available ? "yes" : "no (" + reason + ")") + " at " + PlacementExtensions::ToFormattedString(placement));
    if (!available) {
        // Nothing shows, so nothing is marked showing: the next tap is free to try again.
        if (onComplete)
            onComplete(false);
        return;
    }
    // A video that never reported back is given up for this one.
    Complete(_currentIncentivizedShowCompletionHandler, false);
    // The flag, handler and context must all be in place before ShowRewarded, because
    // HandleIncentivizedReward reads them and may run during that call. Setting them later would
    // redeem the wrong context or overwrite the state of a video that has already ended.
    _isIncentivizedVideoShowing = true;
    _currentIncentivizedShowCompletionHandler = std::move(onComplete);
    _showingContext = context;
    _isIncentivizedLoaded = false;
    StartBannerForbiddenPeriod();
    // Counted when the video starts, before it is known whether the player will earn the reward.
    _counts.CountStarted(context);
    // Last: an SDK may report the whole video from inside the call.
    _sdk->ShowRewarded(placement, IncentivizedAdUnitId());
    DomainEvents::Raise(AdsAvailabilityChangedEvent {});
}

// The commodity and quantity named by the SDK are ignored. What the player receives follows from
// the context remembered at the show and from the server's reply to the redemption.
void AdsManager::HandleIncentivizedReward(const std::string& /*commodity*/, int /*quantity*/)
{
    const auto context = _showingContext;
    _isIncentivizedVideoShowing = false;
    Verbose(std::string("AdsManager: rewarded video of ") + ToString(context) + " watched");
    // Moving the handler out hands it to the redemption, which may still be waiting for the server
    // when the next video starts. If it stayed in the member, that next show would answer it with
    // false.
    RedeemIncentivizedVideo(context, std::exchange(_currentIncentivizedShowCompletionHandler, nullptr));
}

// Picks the redemption by context and passes onComplete down one path, where it is answered either
// at once or by the reply. A new context that needs the server must get its own case, because the
// default reports success without any request.
void AdsManager::RedeemIncentivizedVideo(IncentivizedVideoContext context, std::function<void(bool)> onComplete)
{
    // Replies can arrive after the manager is gone. The lambdas hold this handle rather than a raw
    // pointer and test it on arrival; without a manager the caller is still answered.
    engine::Handle<AdsManager> self(this);
    auto* routes = CommonServiceFactory::GetServiceIfExists<DuriRazorevAvireveDezuzev>();
    // Builds the reply handler shared by the bonus roll, scratcher and maze coin requests. The
    // inner lambda is mutable because Complete has to empty its copy of the callback.
    const auto inventoryReply = [self, context](std::function<void(bool)> done) {
        return [self, context, done = std::move(done)](const Response<InventoryTransactionResponse>& reply) mutable {
            if (auto* manager = self.Get())
                manager->HandleIncentivizedVideoInventoryResponse(context, reply, done);
            else
                Complete(done, false);
        };
    };
    // Captures onComplete by reference, so it may only be called within this function and before
    // the callback is moved into a request.
    const auto noRoutes = [this, &onComplete] {
        Log()->Warn("AdsManager: no route catalogue, the watched video is not redeemed");
        Complete(onComplete, false);
    };

    switch (context) {
    case C::BonusRoll:
        if (!routes)
            return noRoutes();
        NetworkService::QueueNetworkRequest(
            routes->RedeemIncentivizedVideoBonusRolls(inventoryReply(std::move(onComplete))));
        return;
    case C::Scratcher:
        // Checked before the request is queued, so without a scratchers service no redemption
        // reaches the server. The service is not used for anything else here.
        if (!CommonServiceFactory::GetSeam<ui::IScratchersV2Manager>()) {
            Log()->Warn("AdsManager: no scratchers service, the watched scratcher video is not redeemed");
            Complete(onComplete, false);
            return;
        }
        if (!routes)
            return noRoutes();
        NetworkService::QueueNetworkRequest(
            routes->RedeemIncentivizedVideoScratchersV2(inventoryReply(std::move(onComplete))));
        return;
    case C::MazeCoin:
        if (!routes)
            return noRoutes();
        NetworkService::QueueNetworkRequest(
            routes->RedeemIncentivizedVideoMazeCoins(inventoryReply(std::move(onComplete))));
        return;
    case C::DailyTeamGoal:
        if (!routes)
            return noRoutes();
        // Started only after the routes are known to exist, since the early return above would
        // leave it running. HandleDailyTeamGoalVideoResponse ends it on each of its paths.
        ui::IndeterminateOperation::Start(_op);
        NetworkService::QueueNetworkRequest(routes->RedeemIncentivizedVideoDailyTeamGoal(
            [self, done = std::move(onComplete)](const Response<DailyTeamGoalResponse>& reply) mutable {
                if (auto* manager = self.Get())
                    manager->HandleDailyTeamGoalVideoResponse(reply, done);
                else
                    Complete(done, false);
            }));
        return;
    case C::VanityDazu:
    case C::VanityFrame:
        RedeemVanityVideo(context, std::move(onComplete));
        return;
    case C::EndOfGameBonusRewardPvP: {
        auto* bonus = RewardedAdsBonusServiceInstance();
        if (!bonus) {
            Complete(onComplete, false);
            return;
        }
        ui::IndeterminateOperation::Start(_op);
        bonus->RedeemRewardByContext(RewardedAdsBonusService::PvPEndOfGameContext,
            [self, context, done = std::move(onComplete)](const Response<InventoryTransactionResponse>& reply) mutable {
                auto* manager = self.Get();
                if (!manager) {
                    Complete(done, false);
                    return;
                }
                const bool granted = manager->HandleRewardedAdsBonusVideoResponse(context, reply);
                // The response handler returns its result instead of completing, so the operation
                // is ended here, before the caller's callback runs.
                ui::IndeterminateOperation::End(manager->_op);
                Complete(done, granted);
            });
        return;
    }
    default:
        // The caller redeems in its completion (a tournament entry or a tower resurrection that carries the video
        // flag, the bonus service for the other end-of-game bonuses), or there is nothing to redeem.
        Complete(onComplete, true);
        return;
    }
}

void AdsManager::RedeemVanityVideo(IncentivizedVideoContext context, std::function<void(bool)> onComplete)
{
    // Taking the id resets it to -1, so one id serves one vanity redemption. This happens even
    // when the awards manager turns out to be missing.
    const int id = std::exchange(_achievementId, -1);
    auto* awards = CommonServiceFactory::GetSeam<IAwardsManager>();
    if (!awards) {
        Complete(onComplete, false);
        return;
    }
    const auto achievements
        = context == C::VanityDazu ? awards->VanityDazuRewardedVideo() : awards->VanityFramesRewardedVideo();
    const auto found = std::find_if(
        achievements.begin(), achievements.end(), [id](const AchievementWithProgress& a) { return a.Id == id; });
    if (found == achievements.end()) {
        // The screen that started the video names an achievement of the awards' list; any other is not recorded.
        Log()->Warn("AdsManager: no vanity achievement " + std::to_string(id) + ", the watched video is not recorded");
        Complete(onComplete, false);
        return;
    }
    // True when this video is the last step. With a quantity of 5 and progress 4, 4 equals 5 - 1
    // and the message is raised; with progress 3 it is not. The cast makes the subtraction signed,
    // so a quantity of 0 gives -1.
    if (found->MetricProgress == static_cast<std::int64_t>(found->MetricQuantity) - 1) {
        ui::TactileFeedbackEvent feedback;
        feedback.Message = Text(ProgressWillBeUpdatedKey, "Your progress will be updated shortly!",
            "Showed when there is an element on the screen that it doesn't load yet");
        feedback.GenerateTimeAutomatically = true;
        DomainEvents::Raise(feedback);
    }
    awards->RecordVanityItemIncentivizedVideo(
        *found, [done = std::move(onComplete)](bool recorded) mutable { Complete(done, recorded); });
}

// Has three outcomes: a failed reply raises the alert and answers false, a successful one without
// line items answers false silently, and one with items adjusts the inventory and answers true,
// even if no item matches the popup's commodity.
void AdsManager::HandleIncentivizedVideoInventoryResponse(IncentivizedVideoContext context,
    const Response<InventoryTransactionResponse>& reply, std::function<void(bool)>& onComplete)
{
    if (!reply.Succeeded()) {
        RaiseRedemptionFailedAlert();
        Complete(onComplete, false);
        return;
    }
    const auto* lineItems = LineItems(reply.Data.get());
    if (!lineItems) {
        Complete(onComplete, false);
        return;
    }
    // Returns the first matching non-null item, or an empty pointer that suppresses the popup
    // below.
    const auto first = [lineItems](const std::function<bool(const LineItemAdjustmentDto&)>& matches) {
        for (const auto& item : *lineItems)
            if (item && matches(*item))
                return item;
        return std::shared_ptr<LineItemAdjustmentDto>();
    };
    std::shared_ptr<LineItemAdjustmentDto> celebrated;
    std::string shownAs;
    switch (context) {
    case C::MazeCoin:
        celebrated = first([](const LineItemAdjustmentDto& item) { return item.CommodityKey == "Maze.Currency"; });
        shownAs = "Maze.Currency";
        break;
    // Scratchers are recognised by their category in the manifest, not by a fixed key. Without a
    // manifest nothing is celebrated, but the items are still added to the inventory.
    case C::Scratcher:
        if (const auto manifest = CommodityManifest())
            celebrated = first([&manifest](const LineItemAdjustmentDto& item) {
                const auto category = item.CommodityKey ? manifest->GetCategoryKey(*item.CommodityKey) : std::nullopt;
                return category && (*category == "Scratchers" || *category == "ScratchersV2");
            });
        shownAs = "UnknownScratcher";
        break;
    case C::BonusRoll:
        celebrated = first([](const LineItemAdjustmentDto& item) { return item.CommodityKey == "BonusRoll"; });
        shownAs = "BonusRoll";
        break;
    default:
        break;
    }
    // The popup shows one item, while AdjustLocally applies the whole list. If the reply holds 3
    // BonusRoll and 1 of something else, the popup says 3 and both items are adjusted.
    if (celebrated)
        ui::VideoRewardPopupViewmodel::Show(celebrated->Quantity, shownAs, 1);
    AdjustLocally(*lineItems);
    Complete(onComplete, true);
}

void AdsManager::HandleDailyTeamGoalVideoResponse(
    const Response<DailyTeamGoalResponse>& reply, std::function<void(bool)>& onComplete)
{
    if (!reply.Succeeded() || !reply.Data) {
        ui::IndeterminateOperation::End(_op);
        RaiseRedemptionFailedAlert();
        Complete(onComplete, false);
        return;
    }
    // The server has already accepted the redemption at this point, so a missing goals manager
    // only skips the update and the caller still hears true.
    auto* goals = CommonServiceFactory::GetSeam<ui::IDailyTeamGoalManager>();
    if (!goals) {
        ui::IndeterminateOperation::End(_op);
        Complete(onComplete, true);
        return;
    }
    engine::Handle<AdsManager> self(this);
    // The operation and the caller both wait until the goal update calls back. If the manager is
    // gone by then, ending the operation is skipped but the caller is still answered.
    goals->UpdateDailyTeamGoal(reply.Data, [self, done = std::move(onComplete)]() mutable {
        if (auto* manager = self.Get())
            ui::IndeterminateOperation::End(manager->_op);
        Complete(done, true);
    });
}

bool AdsManager::HandleRewardedAdsBonusVideoResponse(
    IncentivizedVideoContext context, const Response<InventoryTransactionResponse>& reply)
{
    // Null covers both a failed reply and a successful one without items. The branch below tells
    // them apart: a failure gets the general alert, an empty success is reported as already
    // claimed.
    const auto* lineItems = reply.Succeeded() ? LineItems(reply.Data.get()) : nullptr;
    if (!lineItems) {
        if (!reply.Succeeded())
            RaiseRedemptionFailedAlert();
        else
            RaiseAlert(Text("oops", "OOPS!",
                           "This is a generic message used for when the title of an AlertEvent says 'OOPS!'"),
                Text("ItemAlreadyClaimedErrorMessage", "You\u2019ve already claimed this item",
                    "Shown as the item has already been claimed."));
        return false;
    }
    ui::TactileFeedbackEvent feedback;
    feedback.Message = Text(RewardedAdsEndOfGameOverlayKey, "Thank you for watching!",
        "Shown after watching a rewarded ad for an end of game bonus");
    feedback.SetIdleTime(1);
    DomainEvents::Raise(feedback);
    // The event carries copies of the non-null items rather than pointers into the reply.
    std::vector<LineItemAdjustmentDto> rewarded;
    bool anyVanity = false;
    for (const auto& item : *lineItems) {
        if (!item)
            continue;
        rewarded.push_back(*item);
        // Built only to ask whether the item is a vanity item; it is not granted or shown.
        const RewardedAdsCommodityReward reward(item, std::nullopt, false, Placement::NonePlacement());
        anyVanity = anyVanity || ui::RewardModelExtensions::IsVanityItem(&reward);
    }
    DomainEvents::Raise(RewardedAdsBonusRewardedEvent(context, rewarded));
    AdjustLocally(*lineItems);
    // Refreshed at most once, however many vanity items the reply held, and after the inventory
    // has been adjusted.
    if (anyVanity)
        if (auto* vanity = CommonServiceFactory::GetServiceIfExists<IVanityItemManager>())
            vanity->UpdateVanityItems();
    return true;
}

// Puts a confirmation popup in place of a real video. Accepting runs the same
// HandleIncentivizedReward path as an SDK report, so redemption is exercised for real; dismissing
// clears the showing flag and answers the waiting caller with false.
void AdsManager::SimulateWatchAndReward()
{
    auto popup = std::make_shared<ui::ConfirmationPopupDto>();
    popup->Title = "VIDEO";
    popup->Message = "Pretend this is an incentivized video since we're in the editor!";
    popup->ActionLabel = "Simulate Reward";
    popup->DeclineLabel = "Simulate Failure";
    popup->IgnorePostpone = true;
    popup->ShowSimultaneously = true;
    engine::Handle<AdsManager> self(this);
    popup->OnAccept = [self] {
        if (auto* manager = self.Get())
            manager->HandleIncentivizedReward({}, 0);
    };
    popup->OnDismiss = [self] {
        DomainEvents::Raise(AdsAvailabilityChangedEvent {});
        if (auto* manager = self.Get()) {
            manager->_isIncentivizedVideoShowing = false;
            Complete(manager->_currentIncentivizedShowCompletionHandler, false);
        }
    };
    DomainEvents::Raise(ui::PopupEvent {ui::PopupType::Confirmation, popup});
}

} // namespace ruvo::ads
