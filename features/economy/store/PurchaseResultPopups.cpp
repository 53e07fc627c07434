/*
 * Turns the outcome of a purchase into what the player sees. A credited purchase arrives as a
 * domain event, is stored with its adjustments and pushed on the root view stack, and leaves it by
 * being dismissed or collected. The queued variant holds purchases back with an application
 * coroutine and a redeeming flag, so that one is finished before the next is shown. The failure
 * popup instead remembers that a retry was asked for, closes, and starts the purchase again after
 * its closing transition. Scene bindings reach the view models through the strings given in the
 * Register functions, so both sides must change together.
 */
#include "features/economy/store/PurchaseResultPopups.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringFormat.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/giftgrab/IGiftGrabManager.h"
#include "features/rewards/IRewardFlowManager.h"
#include "features/rewards/RewardFlowEvents.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityService.h"
#include "services/sdk/HelpshiftManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("PurchaseThanksViewModel");
}

// The full commodity key, compared with credited line items. IsRezScratcherTypeId also accepts the
// form without the "Scratcher." prefix.
constexpr const char* RezScratcherKey = "Scratcher.REZ-Scratcher";

// The n0 format groups the digits and drops decimals: 12500 becomes "12,500" where the comma is
// the group separator.
std::string GroupedNumber(std::int32_t value)
{
    const FormatArg args[] = {FormatArg(value)};
    return TryFormat("{0:n0}", args).Text;
}

} // namespace

// ---- the thanks popup

void PurchaseThanksViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = PurchaseThanksViewModel;
    // Register can run more than once, since the V2 form calls it too; a type already defined is
    // left as it is.
    if (registry.Find(typeid(VM)))
        return;
    // Not marked creatable: this type serves as the base, and V2 is the form that can be created
    // by the registry.
    registry.Define<VM, ViewModel>("PurchaseThanksViewModel")
        .Property("IsREZScratcher", &VM::IsREZScratcher)
        .Property("IsREZRedeemable", &VM::IsREZRedeemable)
        .Property("Rewards", &VM::RewardsValue)
        .Property("ItemsAddedText", &VM::ItemsAddedTextValue)
        .Method("Dismiss", &VM::Dismiss)
        .Method("Redeem", &VM::Redeem);
}

void PurchaseThanksViewModelV2::Register(engine::TypeRegistry& registry)
{
    // The base has to be registered first because the definition below names it as parent. V2 adds
    // no properties or methods of its own there.
    PurchaseThanksViewModel::Register(registry);
    if (registry.Find(typeid(PurchaseThanksViewModelV2)))
        return;
    registry.Define<PurchaseThanksViewModelV2, PurchaseThanksViewModel>("PurchaseThanksViewModelV2").Creatable();
}

bool PurchaseThanksViewModel::IsRezScratcherTypeId(const std::string& typeId)
{
    return typeId == "REZ-Scratcher" || typeId == RezScratcherKey;
}

RootViewStack* PurchaseThanksViewModel::Stack() const
{
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

void PurchaseThanksViewModel::Start()
{
    ViewModel::Start();
    // The lambda calls the virtual handler, so under V2 an event goes into the queue instead of
    // straight to ShowSequence. It captures this, which is why OnDestroy must unregister it.
    _purchaseCredited = DomainEvents::RegisterDomainEventHandler<PurchaseCreditedEvent>(
        [this](const PurchaseCreditedEvent& evt) { PurchaseCreditedEventHandler(evt); });
    // Hidden until a purchase is credited.
    GetGameObject().SetActive(false);
}

void PurchaseThanksViewModel::OnEnable()
{
    ViewModel::OnEnable();
    StartCoroutine(DelayedOnEnable());
}

// Raises the trigger one frame after enabling, so that reactions to it start once the frame of
// activation is over.
engine::Routine PurchaseThanksViewModel::DelayedOnEnable()
{
    co_await engine::WaitForNextFrame {};
    RaiseTrigger(DelayedOnEnableTrigger);
}

void PurchaseThanksViewModel::OnDestroy()
{
    *_alive = false;
    // The exchange empties the member before unregistering, so a second call would find no handle
    // and unregister nothing.
    if (auto handle = std::exchange(_purchaseCredited, nullptr))
        DomainEvents::UnregisterDomainEventHandler<PurchaseCreditedEvent>(*handle);
    ViewModel::OnDestroy();
}

void PurchaseThanksViewModel::AnnounceAll()
{
    RaiseAllPropertiesChanged();
}

// Returns an empty list when no purchase has been stored yet or it carries no adjustments. An item
// without a key is kept, since an empty optional differs from "NoAds".
std::vector<std::shared_ptr<LineItemAdjustmentDto>> PurchaseThanksViewModel::Rewards() const
{
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> rewards;
    if (!_adjustments || !_adjustments->Adjustments)
        return rewards;
    for (const auto& item : *_adjustments->Adjustments)
        if (item && item->CommodityKey != "NoAds")
            rewards.push_back(item);
    return rewards;
}

engine::Value PurchaseThanksViewModel::RewardsValue() const
{
    engine::Sequence elements;
    for (const auto& item : Rewards())
        elements.push_back(engine::Value::Boxed(item));
    return engine::Value(std::move(elements));
}

// Adds up quantities per icon tag rather than per commodity. Two items with the same tag and
// quantities 500 and 250 give a single line for 750. Lines keep the order in which their tags
// first appear, because totals is a vector searched from the front.
std::optional<std::string> PurchaseThanksViewModel::ItemsAddedText() const
{
    if (!_adjustments || !_adjustments->Adjustments)
        return std::nullopt;
    std::vector<std::pair<std::string, std::int64_t>> totals;
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    const auto manifest = service ? service->CommodityManifest() : nullptr;
    for (const auto& item : *_adjustments->Adjustments) {
        // Credits of zero or less are left out, as they added nothing the player should be told
        // about.
        if (!item || item->Quantity.Value() < 1)
            continue;
        const auto key = item->CommodityKey.value_or("");
        auto tag = CommodityStringHelper::GetSprite(key).value_or("");
        // Without an icon for the key itself, the manifest is asked for the commodity. An item
        // unknown there is logged and skipped, which is also the result when the service or its
        // manifest is absent.
        if (tag.empty()) {
            const auto commodity = manifest ? manifest->GetCommodity(key) : nullptr;
            if (!commodity) {
                Log()->Warn("Commodity not found for [" + key + "]");
                continue;
            }
            // An unknown scratcher takes the generic "Scratcher" icon; other commodities are
            // looked up again under the key stored in the manifest.
            tag = CommodityStringHelper::GetSprite(
                commodity->UnknownScratcher.value_or(false) ? std::string("Scratcher") : commodity->Key.value_or(""))
                      .value_or("");
        }
        auto found
            = std::find_if(totals.begin(), totals.end(), [&tag](const auto& total) { return total.first == tag; });
        if (found == totals.end())
            totals.emplace_back(tag, item->Quantity.Value());
        else
            found->second += item->Quantity.Value();
    }
    if (totals.empty())
        return std::nullopt;
    std::string text;
    for (const auto& [tag, total] : totals) {
        if (!text.empty())
            text += '\n';
        // Totals are summed in 64 bits and capped at INT32_MAX before narrowing, because
        // GroupedNumber takes 32 bits and a larger total would change its value in the cast.
        text += GroupedNumber(static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX))) + " <size=-10>" + tag
            + "</size>";
    }
    return text;
}

void PurchaseThanksViewModel::PurchaseCreditedEventHandler(const PurchaseCreditedEvent& evt)
{
    ShowSequence(evt);
}

// Stores the purchase, works out the scratcher state, then opens the popup. Any of the early
// returns leaves the popup unopened, although the event and adjustments have already been
// replaced.
void PurchaseThanksViewModel::ShowSequence(const PurchaseCreditedEvent& evt)
{
    _purchaseCreditedEvent = evt;
    _adjustments = evt.Adjustments;
    _isDismissing = false;
    _isRezScratcher = false;
    // Announced before the early returns, so the scratcher line of a previous purchase does not
    // stay visible.
    RaisePropertyChanged("IsREZScratcher", engine::Value(false));
    if (!_adjustments || !_adjustments->Adjustments)
        return;
    const auto& items = *_adjustments->Adjustments;
    // The key must match in full here and at least one must have been credited.
    const bool rez = std::any_of(items.begin(), items.end(),
        [](const auto& item) { return item && item->Quantity.Value() >= 1 && item->CommodityKey == RezScratcherKey; });
    if (rez) {
        _isRezScratcher = true;
        _isRezRedeemable = false;
        RaisePropertyChanged("IsREZScratcher", engine::Value(true));
        RaisePropertyChanged("IsREZRedeemable", engine::Value(false));
        // The answer may arrive after this object is gone. The weak pointer expires together with
        // the view model, so the callback checks it before touching this.
        std::weak_ptr<bool> alive = _alive;
        auto answer = [this, alive](std::optional<std::vector<std::string>> typeIds) {
            if (alive.expired())
                return;
            _isRezRedeemable = typeIds
                && std::any_of(typeIds->begin(), typeIds->end(), &PurchaseThanksViewModel::IsRezScratcherTypeId);
            RaisePropertyChanged("IsREZRedeemable", engine::Value(_isRezRedeemable));
        };
        // Without a scratchers manager the callback runs at once with no list, which takes the
        // same path as a list without the card scratcher: not redeemable.
        if (auto* scratchers = CommonServiceFactory::GetSeam<IScratchersV2Manager>())
            scratchers->GetCurrentScratchers(std::move(answer));
        else
            answer(std::nullopt);
    }
    if (items.empty()) {
        Log()->Warn("PurchaseCreditedEvent had no adjustments to show");
        return;
    }
    const auto* giftGrab = CommonServiceFactory::GetServiceIfExists<IGiftGrabManager>();
    // The gift grab gold listing gets no thanks popup. Both sides are optionals and two empty ones
    // compare equal, so an event without a SKU also stops here when there is no listing name to
    // compare with.
    if (evt.StoreSkuId == (giftGrab ? giftGrab->GiftGrabGoldListingName() : std::nullopt))
        return;
    DomainEvents::Raise(
        PurchaseThanksPromptTransitionEvent {_adjustments, PurchaseThanksPromptTransitionEvent::TransitionType::Open});
    // The bound texts are refreshed from the new adjustments before the popup becomes visible.
    AnnounceAll();
    GetGameObject().SetActive(true);
    if (auto* stack = Stack())
        stack->Push(this, true, true);
    DomainEvents::Raise(ModalActiveEvent {true});
}

// Closes the popup if it is on top of the stack; otherwise it logs and changes nothing, so that
// another view is not popped by mistake. The dismissing flag turns repeated taps into no-ops until
// ShowSequence clears it.
void PurchaseThanksViewModel::Dismiss()
{
    if (_isDismissing)
        return;
    auto* stack = Stack();
    auto* top = stack ? stack->GetViewModelOnTop() : nullptr;
    // Passing this check also proves that stack is not null, since top can equal this only if it
    // came from a stack.
    if (top != this) {
        Log()->Error("View on stack top is not PurchaseThanksViewModel but " + (top ? top->TypeName() : std::string()));
        return;
    }
    _isDismissing = true;
    stack->Pop();
    DomainEvents::Raise(PurchaseThanksPromptTransitionEvent {
        _adjustments, PurchaseThanksPromptTransitionEvent::TransitionType::Dismiss});
    DomainEvents::Raise(ModalActiveEvent {false});
}

void PurchaseThanksViewModel::Redeem()
{
    // Ignores taps that arrive while the popup is hidden or disabled.
    if (!IsVisible() || !IsActiveAndEnabled())
        return;
    Dismiss();
    if (auto* scratchers = CommonServiceFactory::GetSeam<IScratchersV2Manager>())
        scratchers->PresentScratcherOrStore(false, RezScratcherType, true);
}

// ---- the second form: queued, and collected through the reward reveal

void PurchaseThanksViewModelV2::OnEnable()
{
    PurchaseThanksViewModel::OnEnable();
    // Each time the popup is enabled it starts out collectable, whatever state the last collection
    // left behind.
    _isRedeeming = false;
}

void PurchaseThanksViewModelV2::OnDestroy()
{
    PurchaseThanksViewModel::OnDestroy();
    // The routine runs on the application host, not on this object, so it does not end with the
    // object and has to be stopped here.
    if (_waitRoutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_waitRoutine);
    _waitRoutine = {};
}

void PurchaseThanksViewModelV2::PurchaseCreditedEventHandler(const PurchaseCreditedEvent& evt)
{
    // Each purchase waits in its own routine on the application host; the handle kept is the latest.
    _waitRoutine = TandriApplication::StartApplicationCoroutine(WaitThenShow(evt), "PurchaseThanks");
}

// Takes the event by value: the coroutine outlives the handler call, so a reference to the
// handler's argument could dangle while it waits.
engine::Routine PurchaseThanksViewModelV2::WaitThenShow(PurchaseCreditedEvent evt)
{
    std::weak_ptr<bool> alive = _alive;
    // Reports not busy once the view model is gone, which ends the wait; the check after it then
    // skips showing. Otherwise a purchase waits while items are being collected or a thanks popup
    // is on the stack.
    const auto busy = [this, alive] {
        if (alive.expired())
            return false;
        const auto* stack = Stack();
        return _isRedeeming || (stack && stack->IsViewModelTypeInStack<PurchaseThanksViewModel>());
    };
    co_await engine::WaitWhile(busy);
    if (!alive.expired())
        ShowSequence(evt);
}

void PurchaseThanksViewModelV2::Redeem()
{
    if (!IsVisible() || !IsActiveAndEnabled() || _isRedeeming)
        return;
    // Set before the popup leaves the stack. Otherwise a waiting purchase could find neither a
    // popup nor a collection in progress and open over the reward reveal.
    _isRedeeming = true;
    // Pop takes whatever is on top, so it is used when that is this popup; in other cases PopV2 is
    // told which view model to take.
    if (auto* stack = Stack()) {
        if (stack->GetViewModelOnTop() == this)
            stack->Pop();
        else
            stack->PopV2(this);
    }
    ShowRewardFlow();
}

void PurchaseThanksViewModelV2::ShowRewardFlow()
{
    std::vector<RewardFlowItemData::Ptr> items;
    if (_purchaseCreditedEvent)
        for (const auto& item : _purchaseCreditedEvent->GetCombinedCommoditiesList())
            if (item)
                items.push_back(RewardFlowItemData::From(*item));
    // Hands the items over in the opposite order to the combined list: A, B, C becomes C, B, A.
    std::reverse(items.begin(), items.end());
    const auto sku = _purchaseCreditedEvent ? _purchaseCreditedEvent->StoreSkuId.value_or("") : std::string();
    std::weak_ptr<bool> alive = _alive;
    // Clearing the flag lets the next queued purchase through. The event is raised even if the
    // view model has gone, which works because the SKU is captured by value.
    auto complete = [this, alive, sku] {
        if (!alive.expired())
            _isRedeeming = false;
        DomainEvents::Raise(RewardFlowDismissedEvent {RewardFlowDismissedEvent::Context::StorePurchaseComplete, sku});
    };
    // With no reward flow the completion runs directly, so the redeeming flag does not stay set
    // and block the queue.
    if (auto* flow = CommonServiceFactory::GetSeam<IRewardFlowManager>())
        flow->ShowRewardFlow(std::move(items), std::move(complete), ItemRewardedTheme::Default);
    else
        complete();
}

// ---- the failed and cancelled purchase popups

void TransactionFailedPopupViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TransactionFailedPopupViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("TransactionFailedPopupViewModel")
        .Creatable()
        .Property("HelpMessage", &VM::HelpMessage)
        .Method("RetryTransaction", &VM::RetryTransaction)
        .Method("Close", &VM::Close)
        .Method("PopScreen", &VM::PopScreen)
        .Method("ShowTransactionHelpLink", &VM::ShowTransactionHelpLink);
}

void TransactionFailedPopupViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // The payload may be missing, so later uses of _data check it first.
    _data = PopupPayloadAs<TransactionFailedPopupDto>(data);
    RaisePropertyChanged("HelpMessage", engine::Value(HelpMessage()));
    // A popup given new data must not inherit a retry request from an earlier showing.
    _retryAfterClosing = false;
}

std::string TransactionFailedPopupViewModel::HelpMessage() const
{
    const std::string english = "Please check that your Internet connection is active. If you are still experiencing "
                                "issues, <color=\"blue\"><u><link=\"id_1\">Contact Support</link></u></color> for "
                                "assistance.";
    // The English text is passed as the default and used again if the lookup returns nothing, so
    // the popup has a message either way.
    return LocalizationManager::GetString(
        "RetryTransactionMessageDefault", english, "Default message displayed on the retry transaction popup.")
        .value_or(english);
}

void TransactionFailedPopupViewModel::ShowTransactionHelpLink()
{
    HelpshiftManager::ShowSingleFAQ(HelpArticle);
}

void TransactionFailedPopupViewModel::PopScreen()
{
    // A view already on its way out is not removed a second time.
    if (IsTransitioningOut())
        return;
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->RemoveIsolatedView(this);
}

void TransactionFailedPopupViewModel::RetryTransaction()
{
    // The purchase is not started here. The flag is set before closing so that it is already in
    // place whenever HandleSegueComplete runs.
    _retryAfterClosing = true;
    PopScreen();
}

void TransactionFailedPopupViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    // The closing transition has ended once the popup is off the navigation stack (or hidden).
    const auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // Without a navigation stack the popup counts as gone. A transition that ends with the popup
    // visible and on the stack, such as its opening, does not start a retry.
    const bool left = !IsVisible() || !stack || !stack->IsViewInStack(this);
    if (!left || !_retryAfterClosing)
        return;
    // Cleared before the purchase starts, so a further completed transition cannot buy the listing
    // twice.
    _retryAfterClosing = false;
    auto* purchases = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
    if (purchases && _data)
        purchases->ReattemptPurchase(
            _data->ListingPurchaseToReattempt, _data->ContextToReattempt, _data->StoreTypeToReattempt);
}

void TransactionFailedPopupViewModel::Close()
{
    if (IsTransitioningOut())
        return;
    // The failure is reported before the popup closes, and the guard above keeps a second tap
    // during the transition from reporting it again. Without data it is reported with a null
    // listing.
    if (auto* purchases = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>())
        purchases->RaisePurchaseFailedEvent(_data ? _data->ListingPurchaseToReattempt : nullptr);
    PopScreen();
}

void TransactionCancelledPopupViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TransactionCancelledPopupViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("TransactionCancelledPopupViewModel").Creatable().Method("Close", &VM::Close);
}

void TransactionCancelledPopupViewModel::Close()
{
    if (IsTransitioningOut())
        return;
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->RemoveIsolatedView(this);
}

} // namespace ruvo::ui
