/*
 * Two view models turn service state and domain events into bindable properties. The corner badge
 * waits for the consumables manager; after that a buff event, an enable or a screen transition
 * runs UpdateCorners, which may request a picture that comes back through RefreshImage. The ticket
 * counter takes its key in SetData and looks up quantity, name and description at each read,
 * storing only the icon. Both give their sprite callbacks a weak reference to _alive, which
 * OnDestroy drops first, so a late answer is ignored. Event handlers are registered in Start and
 * released in OnDestroy or the destructor, whichever comes first.
 */
#include "features/economy/consumables/CurrencyCounters.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/tournaments/ITournamentsXManager.h"
#include "platform/engine/Reflection.h"
#include "services/economy/CommodityService.h"
#include "services/economy/InventoryEvents.h"
#include "services/economy/InventoryService.h"

namespace ruvo::ui {

namespace {

// The reset makes a second call do nothing, which matters because OnDestroy and the destructor
// both get here.
template<class T> void Unsubscribe(std::shared_ptr<GenericHandler<T>>& handler)
{
    if (handler)
        DomainEvents::UnregisterDomainEventHandler<T>(*handler);
    handler.reset();
}

// A missing service, key or manifest yields null, so the name and description getters need to test
// just the result.
std::shared_ptr<VuroDurirozazOzo> CommodityOf(const std::optional<std::string>& key)
{
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    const auto manifest = service && key ? service->CommodityManifest() : nullptr;
    return manifest ? manifest->GetCommodity(*key) : nullptr;
}

} // namespace

// ---- the corner badge

ConsumableCornerViewModel::ConsumableCornerViewModel()
{
    // Placed on a button or card of a screen: that screen's transition in refreshes it.
    subscribeToParentTransitions = true;
}

void ConsumableCornerViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = ConsumableCornerViewModel;
    // There are no setters: apart from the stored picture, the getters ask the services at each
    // read, so announcing a change is enough to refresh the bindings.
    registry.Define<VM, ViewModel>("ConsumableCornerViewModel")
        .Creatable()
        .Property("IsConsumableActive", &VM::IsConsumableActive)
        .Property("IsDazuMasterConsumableActive", &VM::IsDazuMasterConsumableActive)
        .Property("IsTournamentsRushConsumableActive", &VM::IsTournamentsRushConsumableActive)
        .Property("IsAnyConsumableActive", &VM::IsAnyConsumableActive)
        .Property("ShowTournamentConsumableCorner", &VM::ShowTournamentConsumableCorner)
        .Property("ShowConsumableCornerNewGameButton", &VM::ShowConsumableCornerNewGameButton)
        .Property("IsCoreOnboardingInProgress", &VM::IsCoreOnboardingInProgress)
        .Property("CornerImage", &VM::CornerImageValue);
}

bool ConsumableCornerViewModel::IsConsumableActive() const
{
    // A static call that does not go through _consumablesManager, so its result does not tell
    // whether that pointer is set. The two buff tests below therefore check both.
    return IConsumablesManager::IsConsumablesActive();
}

bool ConsumableCornerViewModel::IsDazuMasterConsumableActive() const
{
    return _consumablesManager && IsConsumableActive() && _consumablesManager->IsDazuMasterBuffActive();
}

bool ConsumableCornerViewModel::IsTournamentsRushConsumableActive() const
{
    return _consumablesManager && IsConsumableActive() && _consumablesManager->IsTournamentRushBuffActive();
}

// True implies that _consumablesManager is set, since both terms test it; UpdateCorners relies on
// this when it dereferences the pointer.
bool ConsumableCornerViewModel::IsAnyConsumableActive() const
{
    return IsDazuMasterConsumableActive() || IsTournamentsRushConsumableActive();
}

bool ConsumableCornerViewModel::ShowTournamentConsumableCorner() const
{
    const auto* tournaments = CommonServiceFactory::GetServiceIfExists<ITournamentsXManager>();
    return tournaments && tournaments->CanAccessTournaments() && IsTournamentsRushConsumableActive();
}

bool ConsumableCornerViewModel::ShowConsumableCornerNewGameButton() const
{
    return IsAnyConsumableActive() && !IsCoreOnboardingInProgress();
}

bool ConsumableCornerViewModel::IsCoreOnboardingInProgress() const
{
    const auto* onboarding = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
    // Without an onboarding service the answer is false, so its absence does not hide the new game
    // button's badge.
    return onboarding && onboarding->OnboardingIsInProgress(OnboardingPhase::CoreLoop, true);
}

void ConsumableCornerViewModel::Start()
{
    ViewModel::Start();
    StartCoroutine(WaitForConsumables());
    // Both handlers are registered and released together, so testing the first one is enough to
    // prevent a double registration.
    if (_activeUpdated)
        return;
    // The handlers hold a bare this, so they have to be unregistered before the object is gone.
    _activeUpdated = DomainEvents::RegisterDomainEventHandler<ActiveTimedConsumablesUpdatedEvent>(
        std::function<void(const ActiveTimedConsumablesUpdatedEvent&)>(
            [this](const ActiveTimedConsumablesUpdatedEvent&) { RefreshCorners(); }));
    _expiredUpdated = DomainEvents::RegisterDomainEventHandler<ExpiredTimeConsumablesUpdatedEvent>(
        std::function<void(const ExpiredTimeConsumablesUpdatedEvent&)>(
            [this](const ExpiredTimeConsumablesUpdatedEvent&) { RefreshCorners(); }));
}

// Lets a badge start before the manager is registered. Until it resumes, the pointer is null and
// an event merely re-announces the properties; the UpdateCorners call at the end catches up with
// buffs that were already active.
engine::Routine ConsumableCornerViewModel::WaitForConsumables()
{
    const auto exists = [] { return CommonServiceFactory::ServiceExists<IConsumablesManager>(); };
    co_await engine::WaitUntil(exists);
    _consumablesManager = CommonServiceFactory::GetServiceIfExists<IConsumablesManager>();
    RaiseAllPropertiesChanged();
    UpdateCorners();
}

void ConsumableCornerViewModel::OnEnable()
{
    ViewModel::OnEnable();
    RefreshCorners();
}

void ConsumableCornerViewModel::OnParentWillTransitionIn()
{
    RefreshCorners();
}

// Where a picture is requested, the announcement is left to RefreshImage; where the wanted buff is
// inactive, it is made at once. For Both with neither rush named as last to expire, nothing is
// requested or announced here, and the callers' own raise covers it.
void ConsumableCornerViewModel::UpdateCorners()
{
    if (!IsAnyConsumableActive()) {
        RaiseAllPropertiesChanged();
        return;
    }
    switch (_cornerType) {
    case CornerType::Both:
        // With both rushes running and TournamentRush as the answer, one request goes out, for the
        // tournament picture.
        switch (_consumablesManager->GetTypeOfLastTimedConsumableToExpireCorners()) {
        case BuffType::DaduVavuduVeda:
            RequestImage(BuffType::DaduVavuduVeda);
            break;
        case BuffType::TournamentRush:
            RequestImage(BuffType::TournamentRush);
            break;
        default:
            break;
        }
        break;
    case CornerType::DaduVavuduVeda:
        // The test at the top passes when either rush runs, so a badge for a single type must
        // still check its own: with just the tournament rush active, this one requests nothing.
        if (_consumablesManager->IsDazuMasterBuffActive())
            RequestImage(BuffType::DaduVavuduVeda);
        else
            RaiseAllPropertiesChanged();
        break;
    case CornerType::TournamentRush:
        if (_consumablesManager->IsTournamentRushBuffActive())
            RequestImage(BuffType::TournamentRush);
        else
            RaiseAllPropertiesChanged();
        break;
    }
}

void ConsumableCornerViewModel::RequestImage(BuffType type)
{
    // The manager may answer after this object is gone, so the callback checks the weak reference
    // before it touches this.
    const std::weak_ptr<bool> alive = _alive;
    _consumablesManager->GetActiveBuffImage(
        type, BuffImageType::Corner, [this, alive](std::shared_ptr<uikit::Sprite> sprite) {
            if (!alive.expired())
                RefreshImage(std::move(sprite));
        });
}

void ConsumableCornerViewModel::RefreshCorners()
{
    UpdateCorners();
    // Announced even when a picture was requested, because the activity flags may have changed
    // while the picture is still on its way.
    RaiseAllPropertiesChanged();
}

void ConsumableCornerViewModel::RefreshImage(std::shared_ptr<uikit::Sprite> sprite)
{
    // A null sprite is stored like any other and clears the picture.
    _image = std::move(sprite);
    RaiseAllPropertiesChanged();
}

void ConsumableCornerViewModel::Unsubscribe()
{
    // The qualified name is needed: inside the class, plain Unsubscribe finds the member, which
    // hides the free template.
    ruvo::ui::Unsubscribe(_activeUpdated);
    ruvo::ui::Unsubscribe(_expiredUpdated);
}

void ConsumableCornerViewModel::OnDestroy()
{
    // Dropped before anything else, so a picture arriving during the rest of the teardown is
    // already ignored.
    _alive.reset();
    Unsubscribe();
    ViewModel::OnDestroy();
}

// ---- the ticket counter

void TicketCommodityCounterViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TicketCommodityCounterViewModel;
    // The strings given to RaisePropertyChanged below have to stay equal to these names, or a
    // binding would miss the change.
    registry.Define<VM, ViewModel>("TicketCommodityCounterViewModel")
        .Creatable()
        .Property("TicketSprite", &VM::TicketSpriteValue)
        .Property("TicketQuantity", &VM::TicketQuantity)
        .Property("TicketName", &VM::TicketNameValue)
        .Property("TicketDescription", &VM::TicketDescriptionValue)
        .Property("IsToolTipVisible", &VM::IsToolTipVisible, &VM::SetIsToolTipVisible)
        .Method("ShowTicketTooltip", &VM::ShowTicketTooltip)
        .Method("DismissTicketTooltip", &VM::DismissTicketTooltip);
}

void TicketCommodityCounterViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* key = data.TryGet<std::string>();
    _ticketCommodityKey = key ? std::optional<std::string>(*key) : std::nullopt;
    if (auto* helper = CommonServiceFactory::GetServiceIfExists<CommoditySpriteHelper>()) {
        const std::weak_ptr<bool> alive = _alive;
        // The icon is announced in the callback, when it is there; the quantity is announced at
        // once after the request. Until the answer comes, the previous sprite stays.
        helper->GetCommoditySprite(
            this, _ticketCommodityKey,
            [this, alive](std::shared_ptr<uikit::Sprite> sprite) {
                if (alive.expired())
                    return;
                _ticketSprite = std::move(sprite);
                RaisePropertyChanged("TicketSprite", TicketSpriteValue());
            },
            false, EventCurrencyIconSize::XL, 0, false);
    }
    RaisePropertyChanged("TicketQuantity", engine::Value(TicketQuantity()));
}

std::int32_t TicketCommodityCounterViewModel::TicketQuantity() const
{
    const auto* service = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto inventory = service ? service->Inventory() : nullptr;
    // No inventory and no key both read as 0, so a view cannot tell them from an empty stock.
    return inventory && _ticketCommodityKey ? inventory->GetQuantity(*_ticketCommodityKey) : 0;
}

std::optional<std::string> TicketCommodityCounterViewModel::TicketName() const
{
    const auto commodity = CommodityOf(_ticketCommodityKey);
    return commodity ? commodity->Name : std::nullopt;
}

std::optional<std::string> TicketCommodityCounterViewModel::TicketDescription() const
{
    const auto commodity = CommodityOf(_ticketCommodityKey);
    return commodity ? commodity->Description : std::nullopt;
}

engine::Value TicketCommodityCounterViewModel::TicketNameValue() const
{
    const auto name = TicketName();
    // A missing name becomes an empty Value, which stays distinct from a name that is an empty
    // string.
    return name ? engine::Value(*name) : engine::Value();
}

engine::Value TicketCommodityCounterViewModel::TicketDescriptionValue() const
{
    const auto description = TicketDescription();
    return description ? engine::Value(*description) : engine::Value();
}

void TicketCommodityCounterViewModel::SetIsToolTipVisible(bool visible)
{
    // Showing a tooltip that is already visible announces nothing.
    if (_isTooltipVisible == visible)
        return;
    _isTooltipVisible = visible;
    RaisePropertyChanged("IsToolTipVisible", engine::Value(visible));
}

void TicketCommodityCounterViewModel::Start()
{
    ViewModel::Start();
    if (_itemUpdated)
        return;
    _itemUpdated = DomainEvents::RegisterDomainEventHandler<InventoryItemUpdatedEvent>(
        std::function<void(const InventoryItemUpdatedEvent&)>([this](const InventoryItemUpdatedEvent&) {
            // The event's item is not compared with the key, so a change to another item announces
            // the same number again.
            RaisePropertyChanged("TicketQuantity", engine::Value(TicketQuantity()));
        }));
}

void TicketCommodityCounterViewModel::Unsubscribe()
{
    ruvo::ui::Unsubscribe(_itemUpdated);
}

void TicketCommodityCounterViewModel::OnDestroy()
{
    _alive.reset();
    Unsubscribe();
    ViewModel::OnDestroy();
}

} // namespace ruvo::ui
