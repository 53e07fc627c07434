/*
 * Keeps the player's buffs in two in-memory lists, active and expired, and answers queries and
 * icon requests from them. A reply is merged by type into the active list and sorted by expiry;
 * the one-second tick then recomputes the countdowns and hands entries past their expiry, as the
 * same objects, to the expired list. Nothing is fetched until the start-up routine has the
 * commodity manifest and the feature is on, because descriptions, durations and icon bundles come
 * from that manifest. Change events are raised after the lists have been altered, so a listener
 * that queries the manager reads the new state.
 */
#include "features/economy/consumables/ConsumablesManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/Asset.h"
#include "platform/ui/Png.h"
#include "platform/ui/Texture.h"
#include "services/content/AssetBundleManager.h"
#include "services/economy/InventoryEvents.h"
#include "services/features/FeatureService.h"
#include "services/network/NetworkService.h"
#include "services/network/ServerDateTime.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

using GameCommodityService = CommodityService<VuroDurirozazOzo>;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("ConsumablesManager");
}

// UTC, so it can be compared directly with the expiry times in the buff records.
DateTime Now()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

// Returns a reference, so the fallback is a static string that outlives the call. Otherwise the
// reference points into the consumable's record and holds only until that record is replaced.
const std::string& TypeKey(const TimedConsumable& consumable)
{
    static const std::string none;
    return consumable.BuffData && consumable.BuffData->Type ? *consumable.BuffData->Type : none;
}

} // namespace

// ---- the countdown

bool TimedConsumableExtensions::HasExpired(const UserBuffDto* buff)
{
    // An expiry equal to the current time already counts as expired, matching RemainingTime, which
    // gives zero at that instant. A null record or one without an expiry does not expire.
    return buff && buff->Expiry && *buff->Expiry <= Now();
}

TimeSpan TimedConsumableExtensions::RemainingTime(const TimedConsumable& consumable)
{
    // The largest span is a marker for "no end", which GetTimeStringFromTimespan recognises by
    // equality.
    if (!consumable.BuffData || !consumable.BuffData->Expiry)
        return TimeSpan::MaxValue();
    // Read once, so the comparison and the subtraction use the same instant and the result cannot
    // turn negative between them.
    const auto now = Now();
    const auto expiry = *consumable.BuffData->Expiry;
    return expiry <= now ? TimeSpan() : expiry - now;
}

std::string TimedConsumableExtensions::GetTimeStringFromTimespan(TimeSpan span)
{
    const auto expired = [] { return LocalizationManager::GetString("Expired").value_or("Expired"); };
    // Must be tested before the formatter runs, or the marker would be printed as an enormous
    // countdown.
    if (span == TimeSpan::MaxValue())
        return LocalizationManager::GetString("Infinite").value_or("Infinite");
    if (span == TimeSpan())
        return expired();
    // A positive span that the formatter turns into no text also reads as expired, rather than
    // leaving the label blank.
    auto text = TimeSpanExtensions::FriendlyText(span, 2, false, false);
    return text.empty() ? expired() : text;
}

std::string TimedConsumableExtensions::RemainingTimeString(const TimedConsumable& consumable)
{
    return GetTimeStringFromTimespan(RemainingTime(consumable));
}

// Both operands are converted to float first, as integer division would drop the fraction. With a
// duration of 3600 seconds, 1800 seconds left gives 0.5, while 7200 seconds left gives 2, so a
// caller that draws a bar has to expect values above one.
float TimedConsumableExtensions::GetRemainingTimeProportionFromTimespawn(
    TimeSpan span, const TimedConsumable& consumable)
{
    return static_cast<float>(span.Ticks()) / static_cast<float>(consumable.DurationTicks);
}

float TimedConsumableExtensions::RemainingTimeProportion(const TimedConsumable& consumable)
{
    return GetRemainingTimeProportionFromTimespawn(RemainingTime(consumable), consumable);
}

std::shared_ptr<UserBuffRemainingTimeInfo> TimedConsumableExtensions::RemainingTimeInformation(
    const TimedConsumable& consumable)
{
    // Text and proportion are both derived from the single span stored here, so the three fields
    // describe the same moment.
    auto info = std::make_shared<UserBuffRemainingTimeInfo>();
    info->RemainingTime = RemainingTime(consumable);
    info->ReaminingTimeString = GetTimeStringFromTimespan(info->RemainingTime);
    info->RemainingTimePropotion = GetRemainingTimeProportionFromTimespawn(info->RemainingTime, consumable);
    return info;
}

// Writes into the existing info object instead of replacing it, so whoever holds the shared
// pointer sees the countdown move.
void TimedConsumableExtensions::UpdateRemainingTimeInformation(TimedConsumable& consumable)
{
    if (!consumable.TimeInfo)
        return;
    const auto remaining = RemainingTime(consumable);
    consumable.TimeInfo->RemainingTime = remaining;
    consumable.TimeInfo->ReaminingTimeString = GetTimeStringFromTimespan(remaining);
    consumable.TimeInfo->RemainingTimePropotion = GetRemainingTimeProportionFromTimespawn(remaining, consumable);
}

// Used for new entries and for renewed ones alike. A missing commodity is allowed: it leaves an
// empty description and a duration of zero, while the expiry still comes from the record.
void TimedConsumableExtensions::SetData(
    TimedConsumable& consumable, std::shared_ptr<UserBuffDto> buff, const std::shared_ptr<VuroDurirozazOzo>& commodity)
{
    consumable.BuffData = std::move(buff);
    consumable.Description = commodity && commodity->Description ? *commodity->Description : std::string();
    consumable.DurationSeconds = commodity ? commodity->DurationSeconds.value_or(0) : 0;
    // Widened before multiplying, so the tick count is formed in 64 bits.
    consumable.DurationTicks = static_cast<std::int64_t>(consumable.DurationSeconds) * TimeSpan::TicksPerSecond;
    // Has to come last, since it reads the expiry and the DurationTicks set above. It also makes a
    // new object: a TimeInfo pointer taken earlier no longer follows this consumable.
    consumable.TimeInfo = RemainingTimeInformation(consumable);
}

// ---- lifecycle

void ConsumablesManager::Awake()
{
    // The component owns itself; the locator only points at it.
    CommonServiceFactory::Register<IConsumablesManager>(
        std::shared_ptr<IConsumablesManager>(std::shared_ptr<void>(), this));
}

// The preparation runs as a routine because the services it needs may be registered some frames
// later.
void ConsumablesManager::Start()
{
    StartCoroutine(StartUp());
}

void ConsumablesManager::OnDestroy()
{
    *_alive = false;
    // The handlers are set only in Enable, so a manager that was never enabled has none to
    // unregister.
    if (_inventoryUpdated)
        DomainEvents::UnregisterDomainEventHandler<InventoryUpdatedEvent>(*_inventoryUpdated);
    if (_refreshRequested)
        DomainEvents::UnregisterDomainEventHandler<RefreshActiveTimedConsumablesEvent>(*_refreshRequested);
    if (_markSeen)
        DomainEvents::UnregisterDomainEventHandler<MarkAndRemoveSeenExpiredBuffsEvent>(*_markSeen);
    if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>())
        timer->OnOneSecondTick.Unsubscribe(this);
    // The locator holds a plain non-owning pointer, so it must be cleared before this object goes.
    // The comparison leaves the entry alone if another manager has registered in the meantime.
    if (CommonServiceFactory::GetServiceIfExists<IConsumablesManager>() == this)
        CommonServiceFactory::Unregister<IConsumablesManager>();
}

// Each condition is tested once before waiting on it, so a service that is already there costs no
// suspension. The order matters: the manifest can only be asked for once the commodity service
// exists.
engine::Routine ConsumablesManager::StartUp()
{
    const auto commodities = [] { return CommonServiceFactory::ServiceExists<GameCommodityService>(); };
    if (!commodities())
        co_await engine::WaitUntil(commodities);
    // The condition also stores the manifest as a side effect, so once it holds,
    // _commodityManifest is set for the rest of the manager's life.
    const auto manifest = [this] {
        if (auto* service = CommonServiceFactory::GetServiceIfExists<GameCommodityService>())
            _commodityManifest = service->CommodityManifest();
        return _commodityManifest != nullptr;
    };
    if (!manifest())
        co_await engine::WaitUntil(manifest);
    const auto features = [] { return CommonServiceFactory::ServiceExists<FeatureService>(); };
    if (!features())
        co_await engine::WaitUntil(features);
    std::weak_ptr<bool> alive = _alive;
    // The answer known now is returned and handled below, while a later one arrives through the
    // callback. Both paths may lead to Enable, whose flag lets only the first one through.
    const bool now = FeatureServiceUtils::HasFeatureAfterRefresh(FeatureName, [this, alive](bool hasFeature) {
        if (!alive.expired())
            FeatureRefreshed(hasFeature);
    });
    if (now)
        Enable();
}

// Only switches on: a later answer of false leaves an enabled manager running with its handlers
// and lists.
void ConsumablesManager::FeatureRefreshed(bool hasFeature)
{
    if (hasFeature && !_hasInstantiated)
        Enable();
}

void ConsumablesManager::Enable()
{
    if (_hasInstantiated)
        return;
    // Set before anything is registered; a second pass would subscribe twice and overwrite the
    // handler pointers that OnDestroy needs.
    _hasInstantiated = true;
    // These handlers capture the object directly, which relies on OnDestroy unregistering them.
    _inventoryUpdated = DomainEvents::RegisterDomainEventHandler<InventoryUpdatedEvent>(
        [this](const InventoryUpdatedEvent&) { RefreshActiveTimedConsumables(nullptr); });
    _refreshRequested = DomainEvents::RegisterDomainEventHandler<RefreshActiveTimedConsumablesEvent>(
        [this](const RefreshActiveTimedConsumablesEvent&) { RefreshActiveTimedConsumables(nullptr); });
    _markSeen = DomainEvents::RegisterDomainEventHandler<MarkAndRemoveSeenExpiredBuffsEvent>(
        [this](const MarkAndRemoveSeenExpiredBuffsEvent& event) { MarkAndRemoveSeenExpiredBuffs(event); });
    if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>())
        timer->OnOneSecondTick.Subscribe(this, [this] { UpdateActiveAndRemoveExpiredTimeConsumables(); });
    // The handlers are already in place by now, so a change after this first fetch can trigger
    // another one.
    RefreshActiveTimedConsumables(nullptr);
}

// ---- refresh and merge

void ConsumablesManager::RefreshActiveTimedConsumables(std::function<void()> callback)
{
    if (_isRefreshingBuffs || !_commodityManifest)
        return;
    _isRefreshingBuffs = true;
    std::weak_ptr<bool> alive = _alive;
    NetworkService::QueueNetworkRequest(CommonServiceFactory::GetService<DuriRazorevAvireveDezuzev>().GetActiveBuffs(
        [this, alive, callback = std::move(callback)](
            const Response<DuriRazorevAvireveDezuzev::ListOf<UserBuffDto>>& reply) {
            // The weak pointer expires when the manager object is destroyed, and a reply arriving
            // after that must not touch its members.
            if (alive.expired())
                return;
            // Cleared before the reply is examined, so a failed or empty one does not block the
            // next refresh. Those cases return with both lists unchanged and raise no event.
            _isRefreshingBuffs = false;
            if (reply.Error) {
                Log()->Warn("Error requesting Active Buffs: " + reply.Error->ToString());
                return;
            }
            if (!reply.Succeeded() || !reply.Data) {
                Log()->Debug("Active Buffs response is null");
                return;
            }
            CreateActiveTimedConsumablesDictionary(*reply.Data);
            // Runs only after a successful merge and ahead of the event, so the requester sees the
            // new lists before the listeners do.
            if (callback)
                callback();
            DomainEvents::Raise(ActiveTimedConsumablesUpdatedEvent::Instance());
        }));
}

std::shared_ptr<VuroDurirozazOzo> ConsumablesManager::Commodity(const std::optional<std::string>& key) const
{
    return _commodityManifest && key ? _commodityManifest->GetCommodity(*key) : nullptr;
}

// Merges rather than replaces: a type missing from the reply keeps its entry until the tick finds
// it expired. With rush active and only xp in the reply, both are active afterwards.
void ConsumablesManager::CreateActiveTimedConsumablesDictionary(const std::vector<std::shared_ptr<UserBuffDto>>& buffs)
{
    for (const auto& buff : buffs) {
        if (!buff)
            continue;
        // Buffs without a type are filed under the empty key and so share one entry.
        const std::string type = buff->Type.value_or("");
        const auto found = std::find_if(_activeTimedConsumables.begin(), _activeTimedConsumables.end(),
            [&](const auto& entry) { return entry.first == type; });
        // The existing object is updated in place, so views holding it see the renewed buff. When
        // a reply lists a type twice, the second record lands here and wins. This path leaves the
        // expired list alone.
        if (found != _activeTimedConsumables.end()) {
            TimedConsumableExtensions::SetData(*found->second, buff, Commodity(buff->CommodityKey));
            continue;
        }
        auto consumable = std::make_shared<TimedConsumable>();
        TimedConsumableExtensions::SetData(*consumable, buff, Commodity(buff->CommodityKey));
        _activeTimedConsumables.emplace_back(type, std::move(consumable));
        // A new buff of a category clears that category's expired entries.
        std::erase_if(_expiredTimedConsumables, [&](const ExpiredTimedConsumable& expired) {
            const auto& data = expired.Consumable ? expired.Consumable->BuffData : nullptr;
            // Matched by category, not type, so a new buff can also clear expired entries of
            // another type.
            return data && data->Category == buff->Category;
        });
    }
    // Ascending expiry, the never-expiring first; equal expiries keep their order.
    std::stable_sort(_activeTimedConsumables.begin(), _activeTimedConsumables.end(), [](const auto& a, const auto& b) {
        // BuffData can be dereferenced unchecked because entries are only added after SetData has
        // been given a non-null record.
        const auto& left = a.second->BuffData->Expiry;
        const auto& right = b.second->BuffData->Expiry;
        // Two entries without expiry must compare as equal, since the sort needs a strict
        // ordering. Expiries of 600 seconds, 120 seconds and none end up as none, 120, 600.
        if (!left || !right)
            return !left && right;
        return *left < *right;
    });
}

// ---- the tick and the expired list

void ConsumablesManager::UpdateActiveAndRemoveExpiredTimeConsumables()
{
    // Keys are collected first and erased after the loop, because erasing from the vector while
    // walking it would invalidate the iteration.
    std::vector<std::string> expired;
    for (const auto& [type, consumable] : _activeTimedConsumables) {
        // Comes before the move because it is the entry's last update: the tick walks only the
        // active list, so an expired buff keeps the text set here.
        TimedConsumableExtensions::UpdateRemainingTimeInformation(*consumable);
        if (TimedConsumableExtensions::HasExpired(consumable->BuffData.get())) {
            _expiredTimedConsumables.push_back({consumable, false});
            expired.push_back(type);
        }
    }
    std::erase_if(_activeTimedConsumables,
        [&](const auto& entry) { return std::find(expired.begin(), expired.end(), entry.first) != expired.end(); });
    // One event per tick, however many buffs ran out in it.
    if (!expired.empty())
        DomainEvents::Raise(ActiveTimedConsumablesUpdatedEvent::Instance());
    // Raised on every tick, even when the lists are unchanged, since the countdown texts move each
    // second.
    DomainEvents::Raise(TimedConsumablesTimeInfoUpdatedEvent::Instance());
}

// An entry is either removed or marked in one pass, not both. With "a" seen and "b" unseen, a
// removing event erases "a" and marks "b"; "b" then goes with the next removing event.
void ConsumablesManager::MarkAndRemoveSeenExpiredBuffs(const MarkAndRemoveSeenExpiredBuffsEvent& event)
{
    bool removed = false;
    for (auto entry = _expiredTimedConsumables.begin(); entry != _expiredTimedConsumables.end();) {
        if (event.ShouldRemoveSeen && entry->HasBeenSeen) {
            entry = _expiredTimedConsumables.erase(entry);
            removed = true;
            continue;
        }
        entry->HasBeenSeen = true;
        ++entry;
    }
    // Marking alone leaves the list's contents the same, so it raises nothing.
    if (removed)
        DomainEvents::Raise(ExpiredTimeConsumablesUpdatedEvent::Instance());
}

// ---- queries

BuffType ConsumablesManager::ConvertStringToBuffType(const std::string& buffTypeKey)
{
    // Whole-string, case-sensitive comparison; a key that merely resembles one of the three gives
    // None.
    if (buffTypeKey == DazuConsumableConstants::XpBoostType)
        return BuffType::XpBoost;
    if (buffTypeKey == DazuConsumableConstants::DaduVavuduVedaType)
        return BuffType::DaduVavuduVeda;
    if (buffTypeKey == DazuConsumableConstants::TournamentRushType)
        return BuffType::TournamentRush;
    return BuffType::None;
}

// The suffix serves twice: as the asset's name inside the buff's bundle and as the tail of the
// icon cache key.
std::optional<std::string> ConsumablesManager::GetSuffix(BuffImageType imageType)
{
    switch (imageType) {
    case BuffImageType::Small:
        return "small";
    case BuffImageType::Large:
        return "large";
    case BuffImageType::Corner:
        return "corner";
    }
    return std::nullopt;
}

// The vector is a snapshot but its objects are shared: countdowns in it keep moving, while later
// additions and removals do not show.
IConsumablesManager::TimedConsumables ConsumablesManager::ActiveTimedConsumables() const
{
    TimedConsumables active;
    for (const auto& entry : _activeTimedConsumables)
        active.push_back(entry.second);
    return active;
}

IConsumablesManager::TimedConsumables ConsumablesManager::ExpiredTimedConsumables() const
{
    TimedConsumables expired;
    for (const auto& entry : _expiredTimedConsumables)
        expired.push_back(entry.Consumable);
    return expired;
}

// Does not check the clock itself, so a buff past its expiry is still returned until the next tick
// moves it.
std::shared_ptr<TimedConsumable> ConsumablesManager::GetBuff(const std::string& buffTypeKey) const
{
    for (const auto& [type, consumable] : _activeTimedConsumables)
        if (type == buffTypeKey)
            return consumable;
    return nullptr;
}

// Only an active buff has an answer here: the commodity key is read from its record, not derived
// from the type.
std::optional<std::string> ConsumablesManager::GetCommodityForBuff(BuffType type) const
{
    std::string_view key;
    switch (type) {
    case BuffType::XpBoost:
        key = DazuConsumableConstants::XpBoostType;
        break;
    case BuffType::DaduVavuduVeda:
        key = DazuConsumableConstants::DaduVavuduVedaType;
        break;
    case BuffType::TournamentRush:
        key = DazuConsumableConstants::TournamentRushType;
        break;
    case BuffType::None:
        return std::nullopt;
    }
    const auto buff = GetBuff(std::string(key));
    return buff && buff->BuffData ? buff->BuffData->CommodityKey : std::nullopt;
}

// The list is sorted by expiry with the endless buffs in front, so the last element has the latest
// expiry. An endless buff is returned only when no active one has an expiry.
BuffType ConsumablesManager::GetTypeOfLastTimedConsumableToExpire() const
{
    return _activeTimedConsumables.empty() ? BuffType::None
                                           : ConvertStringToBuffType(TypeKey(*_activeTimedConsumables.back().second));
}

// Walks back from the latest expiry and skips the XP boost. With master, rush, xp in expiry order
// the answer is rush; with xp alone it is None.
BuffType ConsumablesManager::GetTypeOfLastTimedConsumableToExpireCorners() const
{
    for (auto entry = _activeTimedConsumables.rbegin(); entry != _activeTimedConsumables.rend(); ++entry)
        if (entry->first != DazuConsumableConstants::XpBoostType)
            return ConvertStringToBuffType(TypeKey(*entry->second));
    return BuffType::None;
}

// ---- icons

void ConsumablesManager::GetTimedConsumableCommodityImage(
    const std::string& commodityKey, BuffImageType imageType, SpriteHandler handler)
{
    const auto commodity = Commodity(commodityKey);
    const auto suffix = GetSuffix(imageType);
    auto* bundles = CommonServiceFactory::GetSeam<IAssetBundleManager>();
    // The handler is answered with null at once, inside this call. A cached icon is delivered the
    // same way, so a caller must cope with its handler running before the method returns.
    if (!commodity || !suffix || !bundles) {
        if (handler)
            handler(nullptr);
        return;
    }
    // Includes the suffix so that each size is cached on its own: the key "Buff.A" with the small
    // image gives "Buff.Asmall".
    const std::string iconKey = commodity->Key.value_or("") + *suffix;
    if (const auto cached = _buffIconDict.find(iconKey); cached != _buffIconDict.end()) {
        if (handler)
            handler(cached->second);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // A buff's bundle holds its pictures as PNG text assets named by the suffix.
    bundles->LoadAsset<engine::TextAsset>(
        commodity->DlcKey, *suffix,
        [this, alive, iconKey, handler = std::move(handler)](std::shared_ptr<engine::TextAsset> asset) {
            // Stays null when the asset is missing or its bytes do not decode, and the handler
            // then receives that null.
            std::shared_ptr<uikit::Sprite> sprite;
            if (auto image = asset ? uikit::Png::Decode(asset->Bytes()) : decltype(uikit::Png::Decode({})) {};
                image && image.value) {
                auto texture = std::make_shared<uikit::Texture2D>(std::move(*image.value), iconKey);
                const uikit::Rect whole {
                    0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
                // Covers the whole texture, with the pivot at its centre.
                sprite = uikit::Sprite::Create(texture, whole, {0.5F, 0.5F});
            }
            // Only a finished sprite is cached, so a failed load is tried again on the next
            // request. The cache is skipped once the manager is destroyed, but the handler is
            // still answered.
            if (sprite && !alive.expired())
                _buffIconDict[iconKey] = sprite;
            if (handler)
                handler(std::move(sprite));
        },
        AssetBundleLoadStrategy::LoadWithSubAssets, false, false);
}

// Goes through the active buff to find the commodity, so an inactive type gets null without any
// load.
void ConsumablesManager::GetActiveBuffImage(BuffType type, BuffImageType imageType, SpriteHandler handler)
{
    const auto commodity = GetCommodityForBuff(type);
    if (!commodity) {
        if (handler)
            handler(nullptr);
        return;
    }
    GetTimedConsumableCommodityImage(*commodity, imageType, std::move(handler));
}

} // namespace ruvo::ui
