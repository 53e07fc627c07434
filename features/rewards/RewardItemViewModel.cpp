/*
 * Binds one reward entry to a cell: it copies the entry, listens for quantity changes, runs a
 * countdown and reacts to taps. SetData drops the previous subscriptions, then Init adds new ones
 * and stores their undo actions, which Release runs on a rebind and on destruction. Manager
 * callbacks ask the manager for the current count and write it into the cell's copy, from which
 * the shown values are read. The countdown and the tap block run apart from this, each with its
 * own start and end methods.
 */
#include "features/rewards/RewardItemViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "features/store/IStorefrontsManager.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/overlays/BusySpinner.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

namespace {

// Gives null when the service is not registered, so callers test the result before using it.
template<class T> T* Known()
{
    return CommonServiceFactory::GetServiceIfExists<T>();
}

DateTime Now()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

bool IsScratcher(RewardTypes type)
{
    return type == RewardTypes::REZScratcher || type == RewardTypes::MegaScratcher
        || type == RewardTypes::SuperScratcher || type == RewardTypes::CommonScratcher;
}

// Anything that is not one of the three named kinds falls to Common, so callers check IsScratcher
// first.
ScratcherV2Type ScratcherTypeOf(RewardTypes type)
{
    switch (type) {
    case RewardTypes::REZScratcher:
        return ScratcherV2Type::REZ;
    case RewardTypes::MegaScratcher:
        return ScratcherV2Type::Mega;
    case RewardTypes::SuperScratcher:
        return ScratcherV2Type::Super;
    default:
        return ScratcherV2Type::Common;
    }
}

} // namespace

// Defined here rather than in the header because the header only forward-declares
// IndeterminateOperationPopup, and destroying the unique_ptr to it needs the complete type.
RewardItemViewModel::RewardItemViewModel() = default;
RewardItemViewModel::~RewardItemViewModel() = default;

// The lookups make a repeated call harmless and put the base type in the registry before the type
// that derives from it.
void RewardItemViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(RewardItemViewModel)))
        return;
    if (!registry.Find(typeid(ViewModel)))
        ViewModel::Register(registry);
    using M = RewardItemViewModel;
    registry.Define<M, ViewModel>("RewardItemViewModel")
        .Creatable()
        .Property("RewardName", &M::RewardName)
        .Property("RewardImage", &M::RewardImage)
        .Property("RewardQuantity", &M::RewardQuantity)
        .Property("RewardQuantityValue", &M::RewardQuantityValue)
        .Property("IsAnimating", &M::IsAnimating)
        .Property("IsLoading", &M::IsLoading)
        .Property("Timer", &M::TimerValue)
        .Property("ShowTimer", &M::ShowTimer)
        .Property("TimerContainerColor", &M::TimerContainerColor)
        .Method("OnRewardClick", &M::OnRewardClick);
}

// Reads the value through the registered property's own getter, so what is raised matches what a
// binding would read. If the type or the name is not in the shared registry, the change is still
// raised, with an empty value.
void RewardItemViewModel::Announce(const std::string& name)
{
    const auto* type = engine::TypeRegistry::Shared().Find(typeid(RewardItemViewModel));
    const auto* property = type ? type->FindProperty(name) : nullptr;
    RaisePropertyChanged(name, property ? property->Get(*this) : engine::Value {});
}

void RewardItemViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // The old handlers capture this cell and would go on acting on the new entry, so they are
    // removed before the item is replaced.
    if (_registeredForChanges)
        Release();
    _registeredForChanges = false;
    const auto* boxed = data.TryGet<std::shared_ptr<const RewardItem>>();
    if (!boxed || !*boxed) {
        _item.reset();
        return;
    }
    // The cell works on its own copy because it later writes the quantity and the sprite into it;
    // the caller's entry stays as it was.
    _item = std::make_shared<RewardItem>(**boxed);
    Init();
}

// Expects _item to be set. Each subscription made here captures this cell, so each one needs a
// matching entry in _unregister; without it the handler could run after the cell is gone.
void RewardItemViewModel::Init()
{
    const auto animating = DomainEvents::RegisterDomainEventHandler<RewardsPageAnimatingEvent>(
        std::function<void(const RewardsPageAnimatingEvent&)>(
            [this](const RewardsPageAnimatingEvent&) { EnableAnimatingIcon(true); }));
    const auto arrived = DomainEvents::RegisterDomainEventHandler<RewardItemTransitionCompleteEvent>(
        std::function<void(const RewardItemTransitionCompleteEvent&)>(
            [this](const RewardItemTransitionCompleteEvent&) { EndClickOperation(); }));
    _unregister.push_back([animating, arrived] {
        DomainEvents::UnregisterDomainEventHandler<RewardsPageAnimatingEvent>(*animating);
        DomainEvents::UnregisterDomainEventHandler<RewardItemTransitionCompleteEvent>(*arrived);
    });
    if (IsScratcher(_item->RewardType)) {
        if (auto* scratchers = Known<IScratchersV2Manager>()) {
            const auto token = scratchers->SubscribeScratchersCountChanged([this] { RefreshRewardQuantity(); });
            _unregister.push_back([token] {
                // The manager is looked up again instead of being captured, so a service that has
                // gone away by then is skipped.
                if (auto* manager = Known<IScratchersV2Manager>())
                    manager->UnsubscribeScratchersCountChanged(token);
            });
        }
    } else if (_item->RewardType == RewardTypes::DazuPrizeClaw) {
        if (auto* gacha = Known<IGachaManager>()) {
            const auto token = gacha->SubscribePropertyChanged([this](const std::string& name) {
                // The manager reports changes by property name; only the token count affects this
                // cell's quantity.
                if (name == IGachaManager::NumGachaTokensOwnedProperty)
                    RefreshRewardQuantity();
            });
            _unregister.push_back([token] {
                if (auto* manager = Known<IGachaManager>())
                    manager->UnsubscribePropertyChanged(token);
            });
        }
    }
    _registeredForChanges = true;
    RegisterTimer();
    if (!_item->CommodityKey.empty() && _item->RewardType == RewardTypes::DazuPrizeClaw) {
        if (auto* gacha = Known<IGachaManager>()) {
            _loading = true;
            Announce("IsLoading");
            // A rebind creates a new copy of the entry, so comparing pointers is enough to tell a
            // late sprite for an earlier entry from one for the current entry. The weak pointer
            // also keeps the request from extending the old entry's life.
            const std::weak_ptr<RewardItem> target = _item;
            gacha->GetGachaIconFromCommodityKey(
                _item->CommodityKey, [this, target](std::shared_ptr<uikit::Sprite> sprite) {
                    const auto item = target.lock();
                    if (!item || item != _item)
                        return;
                    // A null sprite leaves the existing image in place, but the loading state
                    // still ends.
                    if (sprite)
                        item->RewardSprite = std::move(sprite);
                    _loading = false;
                    Announce("RewardImage");
                    Announce("IsLoading");
                });
        }
    }
    // Until this is set CurrentQuantity answers 0, whatever the managers hold.
    _dataSet = true;
    RaiseAllPropertiesChanged();
}

void RewardItemViewModel::Release()
{
    // The list is emptied before its actions run, so each action runs once even if Release is
    // called again, as when destruction follows a rebind.
    for (auto& unregister : std::exchange(_unregister, {}))
        unregister();
    UnregisterTimer();
}

void RewardItemViewModel::OnDestroy()
{
    Release();
    EndClickOperation();
    ViewModel::OnDestroy();
}

// ---- shown values

std::string RewardItemViewModel::RewardName() const
{
    if (!_item)
        return {};
    if (_item->RewardType == RewardTypes::DazuPrizeClaw)
        return _item->RewardName;
    if (_item->RewardType == RewardTypes::MazeCurrency)
        return LocalizationManager::GetString(COINS_LOC_KEY, std::string("Coins")).value_or("");
    // A name without a translation is shown as it stands.
    return LocalizationManager::GetString(_item->RewardName).value_or(_item->RewardName);
}

engine::Value RewardItemViewModel::RewardImage() const
{
    return _item && _item->RewardSprite ? engine::Value::Boxed(_item->RewardSprite) : engine::Value {};
}

std::int32_t RewardItemViewModel::RewardQuantity() const
{
    if (!_item)
        return 0;
    if (_item->RewardType == RewardTypes::MazeCurrency)
        return _item->RewardQuantity;
    return std::min(_item->RewardQuantity, QUANTITY_CAP);
}

// Matches the cap in RewardQuantity but marks what was cut: 99 gives "99" and 150 gives "99+",
// while 150 maze coins give "150".
std::string RewardItemViewModel::RewardQuantityValue() const
{
    if (!_item)
        return "0";
    if (_item->RewardType == RewardTypes::MazeCurrency || _item->RewardQuantity <= QUANTITY_CAP)
        return std::to_string(_item->RewardQuantity);
    return std::to_string(QUANTITY_CAP) + "+";
}

// No value means no countdown: the entry has no end time, or the remaining time formats to an
// empty text. ShowTimer and RegisterTimer both rely on this.
std::optional<std::string> RewardItemViewModel::Timer() const
{
    if (!_item || !_item->EndTime)
        return std::nullopt;
    auto text = TimeSpanExtensions::FriendlyText(*_item->EndTime - Now(), 2);
    if (text.empty())
        return std::nullopt;
    return text;
}

engine::Value RewardItemViewModel::TimerValue() const
{
    const auto text = Timer();
    return text ? engine::Value(*text) : engine::Value {};
}

// ---- quantity

std::int32_t RewardItemViewModel::CurrentQuantity() const
{
    if (!_dataSet || !_item)
        return 0;
    if (IsScratcher(_item->RewardType)) {
        const auto* scratchers = Known<IScratchersV2Manager>();
        return scratchers
            ? scratchers->ScratchersCountOfType(static_cast<std::int32_t>(ScratcherTypeOf(_item->RewardType)))
            : 0;
    }
    if (_item->RewardType == RewardTypes::DazuPrizeClaw) {
        const auto* gacha = Known<IGachaManager>();
        if (!gacha || _item->CommodityKey.empty())
            return 0;
        GachaDto dto;
        // Whole exchanges, not tokens: 25 tokens at a cost of 10 give 2. The lower bound of 1
        // prevents a division by zero when the cost is 0.
        return gacha->NumCommodityTokensOwned(_item->CommodityKey) / std::max(1, gacha->GachaExchangeCost(dto));
    }
    return _item->RewardQuantity;
}

void RewardItemViewModel::RefreshRewardQuantity()
{
    CheckAndRefreshQuantity(CurrentQuantity());
}

void RewardItemViewModel::CheckAndRefreshQuantity(std::int32_t quantity)
{
    if (!_item || quantity == _item->RewardQuantity)
        return;
    // The two quantities differ at this point, so at most one of them is zero. Going from 0 to 3
    // or from 3 to 0 makes the entry appear or run out and needs an inventory refresh; going from
    // 3 to 2 only changes the text.
    const bool crossesZero = quantity == 0 || _item->RewardQuantity == 0;
    _item->RewardQuantity = quantity;
    if (crossesZero)
        DomainEvents::Raise(RefreshInventoryEvent {});
    Announce("RewardQuantity");
    Announce("RewardQuantityValue");
}

void RewardItemViewModel::EnableAnimatingIcon(bool animating)
{
    _animating = animating;
    Announce("IsAnimating");
}

// ---- countdown

void RewardItemViewModel::RegisterTimer()
{
    // Both Init and the transition in reach this method, so the flag keeps the cell from
    // subscribing to the tick twice.
    if (!Timer() || _timerRegistered)
        return;
    _warningActive = false;
    _timerColor = DefaultTimerColor;
    _timerRegistered = true;
    // An entry without a warning time of at least one second uses the default of 3600.
    _warningSeconds = _item->CountdownWarningSeconds >= 1 ? _item->CountdownWarningSeconds : DefaultWarningSeconds;
    // Updates at once so that the text and colour do not wait for the first tick.
    UpdateTimer();
    if (auto* timer = Known<CentralTimer>())
        timer->OnOneSecondTick.Subscribe(this, [this] { UpdateTimer(); });
}

void RewardItemViewModel::UnregisterTimer()
{
    if (!_timerRegistered)
        return;
    if (auto* timer = Known<CentralTimer>())
        timer->OnOneSecondTick.Unsubscribe(this);
    _timerRegistered = false;
}

void RewardItemViewModel::UpdateTimer()
{
    // A hidden or culled cell skips the whole update, expiry included; the first tick after it is
    // visible again catches up.
    if (!IsActiveAndEnabled() || !IsVisible() || IsCulled() || !_item)
        return;
    Announce("Timer");
    Announce("ShowTimer");
    if (!_item->EndTime)
        return;
    const auto now = Now();
    // With 3600 warning seconds the limit is now plus 3601, so 3600 seconds left turns the colour
    // and 3601 does not. The flag then keeps the colour from being announced on later ticks.
    if (!_warningActive && *_item->EndTime < now + TimeSpan::FromSeconds(_warningSeconds + 1)) {
        _timerColor = WarningTimerColor;
        Announce("TimerContainerColor");
        _warningActive = true;
    }
    if (*_item->EndTime < now) {
        // Unsubscribing first stops further ticks from raising the refresh again for the same
        // expired entry.
        UnregisterTimer();
        DomainEvents::Raise(RefreshInventoryEvent {});
    }
}

void RewardItemViewModel::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    if (Timer())
        RegisterTimer();
}

void RewardItemViewModel::OnParentWillTransitionOut()
{
    ViewModel::OnParentWillTransitionOut();
    if (Timer())
        UnregisterTimer();
    // The animating event only switches the icon on; leaving the page is what switches it off.
    EnableAnimatingIcon(false);
}

// ---- taps

bool RewardItemViewModel::IsBlockingInput() const
{
    return _clickOperation && _clickOperation->IsOpen();
}

void RewardItemViewModel::StartClickOperation()
{
    _clickOperation = std::make_unique<IndeterminateOperationPopup>(std::string(), true);
    // A wait left over from an earlier tap would end this block too soon. After taps at 0 and 5
    // seconds, the first wait would fire at 10 instead of 15.
    StopCoroutine(_clickTimeout);
    if (IsActiveAndEnabled())
        _clickTimeout = StartCoroutine(ReleaseClickAfterTimeout());
}

engine::Routine RewardItemViewModel::ReleaseClickAfterTimeout()
{
    co_await engine::WaitForSecondsRealtime {ClickBlockTimeoutSeconds};
    EndClickOperation();
}

// May be called repeatedly: the arrival event, the timeout, a failed opening and destruction all
// end here, and without an open operation nothing happens.
void RewardItemViewModel::EndClickOperation()
{
    if (_clickOperation)
        _clickOperation->ReleaseReservation();
    _clickOperation.reset();
}

// A missing item or a trophy ignores the tap, and only maze coins react while the cell is
// inactive. The block starts before any screen is requested, so a branch that finds no screen to
// open has to end it itself.
void RewardItemViewModel::OnRewardClick()
{
    if (!_item || _item->RewardType == RewardTypes::Trophy)
        return;
    const bool maze = _item->RewardType == RewardTypes::MazeCurrency;
    if (!maze && !IsActiveAndEnabled())
        return;
    StartClickOperation();
    if (_item->RewardType == RewardTypes::DazuPrizeClaw) {
        // The gacha screen is not built yet: no screen opens, so the block ends at once.
        LogManager::Instance().GetLogger("RewardItemViewModel")->Warn("The gacha screen is not built yet");
        EndClickOperation();
        return;
    }
    if (IsScratcher(_item->RewardType)) {
        // Asks the manager for the count instead of using the stored one, and with none left sends
        // the player to the store.
        if (CurrentQuantity() < 1) {
            if (auto* store = CommonServiceFactory::GetSeam<IStorefrontsManager>())
                store->ShowMainStorefront("ScratchersStore");
            else
                EndClickOperation();
            return;
        }
        OpenScratcher(ScratcherTypeOf(_item->RewardType));
        return;
    }
    if (maze) {
        auto* manager = Known<IMazeManager>();
        if (_item->RewardQuantity > 0 && manager) {
            manager->LoadMazeScreen([this](ViewModel* screen) {
                // A null screen means that nothing opened and no arrival will be reported;
                // otherwise the transition event ends the block.
                if (!screen)
                    EndClickOperation();
            });
        } else if (auto* store = CommonServiceFactory::GetSeam<IStorefrontsManager>()) {
            store->ShowMainStorefront(IStorefrontsManager::MazeStoreFrontName);
        } else {
            EndClickOperation();
        }
    }
}

void RewardItemViewModel::OpenScratcher(ScratcherV2Type type)
{
    auto* scratchers = Known<IScratchersV2Manager>();
    if (!scratchers || scratchers->RedeemingInProgress()) {
        // No screen will open, so nothing would ever release the block.
        EndClickOperation();
        return;
    }
    scratchers->SetInitialScratcherCount(_item->RewardQuantity);
    scratchers->PresentScratcherOrStore(false, static_cast<std::int32_t>(type), true);
}

} // namespace ruvo::ui
