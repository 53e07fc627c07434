/*
 * Drives what the player sees of the piggy bank: the purchase popup, the counter shown after
 * spending, the lobby entry, the wallet icon and the reward sequence. Balance, limits and
 * remaining time are read from PiggyBankManager when needed; its replies arrive as callbacks or
 * events, and the view models answer by raising property changes and triggers. The names given in
 * Register must match the strings in the Raise calls. The manager may appear later than the views,
 * so the drop-down, lobby entry and wallet icon can wait for it in coroutines. Subscriptions are
 * keyed by the view model and removed in OnDestroy.
 */
#include "features/economy/piggybank/PiggyBankViewModels.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/StoreListingSkuDto.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/giftgrab/DailyGiftingScreenKind.h"
#include "features/lobby/MainLobbyViewModel.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/survivor/SurvivorGameScreenKind.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <cmath>

namespace ruvo::ui {

namespace {

// Null both when no service is registered and when the registered one is not a PiggyBankManager,
// so callers test the result or first wait until it is there.
PiggyBankManager* Manager()
{
    return dynamic_cast<PiggyBankManager*>(CommonServiceFactory::GetServiceIfExists<IPiggyBankManager>());
}

// The English text doubles as the fallback when the lookup yields nothing, so callers get a string
// in either case.
std::string Text(const char* key, const char* english, const char* comment)
{
    return LocalizationManager::GetString(key, std::string(english), std::string(comment)).value_or(english);
}

template<class... Args> std::string Formatted(const char* key, const char* english, const char* comment, Args... args)
{
    return LocalizationManager::GetFormattedString(key, std::string(english), std::string(comment), args...)
        .value_or(english);
}

// Empty once the end is reached or passed, so no zero or negative time is shown. The popup and the
// lobby entry share it and therefore show the same text.
std::string Countdown()
{
    const auto remaining = PiggyBankManager::TimeToEnd();
    return remaining <= TimeSpan() ? std::string() : TimeSpanExtensions::FriendlyText(remaining, 2, false, false);
}

// The button name is what tells a tap on the lobby entry from one on the wallet icon; the rest of
// the event is the same for both.
void RaiseTap(const char* button)
{
    UXV5AnalyticsEvent event;
    event.ScreenType = UXV5AnalyticsEvent::ScreenTypePiggyBank;
    event.ActionButton = button;
    event.ActionType = UXV5AnalyticsEvent::ActionTypeClick;
    DomainEvents::Raise(event);
}

// No value until a reply with a config is cached; Line1Numbers then treats the missing ratio as
// zero.
std::optional<double> FillRatio()
{
    const auto& cached = PiggyBankManager::GetPiggyBankCache();
    if (!cached || !cached->PiggyBankConfig)
        return std::nullopt;
    return cached->PiggyBankConfig->SpendFillRatio.ToDouble();
}

} // namespace

// ---- texts

std::string PiggyBankTexts::PurchaseExpired()
{
    return Text("PiggyBankPurchaseExpired", "The Piggy Bank is no longer available!",
        "Message shown when trying to purchase a Piggy Bank promo, but the promo has expired");
}

std::string PiggyBankTexts::InfoButton()
{
    return Text("PiggyIapInfoButtonText",
        "All Bonus Rolls spent contribute to the Piggy Bank except for High Rollers entry cost",
        "Message shown when info button is tapped in Piggy Bank iap prompt");
}

std::string PiggyBankTexts::Full()
{
    return Text("PiggyBankFull", "Full", "Shows text: Full, when piggy bank is full");
}

std::string PiggyBankTexts::Loading()
{
    return Text("Loading", "Loading", "Content loading in progress");
}

// Turns the ratio into "spend X to add Y" with small whole numbers where it can. 0.5 gives 2 and
// 1; 0.66 gives 3 and 2; 0.2 fits neither special case and gives 5 and 1.
std::pair<float, std::int32_t> PiggyBankTexts::Line1Numbers(std::optional<double> spendFillRatio)
{
    const float r = spendFillRatio ? static_cast<float>(*spendFillRatio) : 0.0F;
    // Written as a negated comparison so that NaN lands here too, along with zero, negative and
    // missing ratios, before anything divides by r.
    if (!(r > 0.0F))
        return {0.0F, 0};
    const double wide = static_cast<double>(r);
    constexpr double SmallestSingle = 1.401298464324817E-45;
    // Multiples of one eighth. 0.125 is exact in binary, so their remainder is exactly zero and
    // the tiny bound amounts to an equality test. 0.25 gives trunc(4) = 4 to add 1.
    if (std::fabs(std::fmod(wide, 0.125)) <= SmallestSingle)
        return {std::trunc(1.0F / r), 1};
    // Thirds are rarely sent exactly, hence the 0.01 tolerance: 0.33 leaves about 0 and 0.6667
    // about 0.0067. Spending is fixed at 3 and the gain rounded, so 0.6667 * 3 becomes 2, where 1
    // / r would give an awkward 1.5.
    if (std::fabs(std::fmod(wide, 0.33)) < 0.01)
        return {3.0F, static_cast<std::int32_t>(std::nearbyint(r * 3.0F))};
    return {1.0F / r, 1};
}

std::string PiggyBankTexts::Line1(std::optional<double> spendFillRatio)
{
    const auto [spend, add] = Line1Numbers(spendFillRatio);
    return Formatted("Line1NotFullPiggyBankPopUp", "Spend {0} Bonus Rolls to add {1} to your Piggy Bank.",
        "1st text on Full Piggy Bank Pop Up", spend, add);
}

std::string PiggyBankTexts::Line2NotFull(std::int32_t balance, std::int32_t minimum)
{
    // Zero is tested first, as it would otherwise fall under the minimum text. With a minimum of
    // 10, a balance of 0 invites the player to spend, 9 names the 10 still to be reached, and 10
    // already offers the purchase.
    if (balance == 0)
        return Text("Line2ZeroBrPiggyBankPopUp", "Fill your Piggy Bank by spending Bonus Rolls anywhere in the game!",
            "2nd text when having zero bonus rolls in piggy bank");
    if (balance < minimum)
        return Formatted("Line2NotReachedMinimumPiggyBankPopUp",
            "Your Piggy Bank unlocks for purchase when you fill it with at least {0} Bonus Rolls!",
            "2nd text on minimum balance not reached Piggy Bank Pop Up", minimum);
    return Formatted("Line2NotFullPiggyBankPopUp", "Buy now to open it and get {0} Bonus Rolls!",
        "2nd text on Not Full Piggy Bank Pop Up", balance);
}

std::string PiggyBankTexts::Line2Full(std::int32_t balance)
{
    return Formatted("Line2FullPiggyBankPopUp",
        "Buy now to open it and get {0} Bonus Rolls! Hurry before it disappears!", "2nd text on Full Piggy Bank Pop Up",
        balance);
}

// ---- the purchase popup

void PiggyBankIapPopUpViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = PiggyBankIapPopUpViewModel;
    // Makes a repeated call harmless: a type the registry already knows is not defined a second
    // time. The other Register methods here do the same.
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("PiggyBankIapPopUpViewModel")
        .Creatable()
        .Property("PiggyBankTimer", &VM::PiggyBankTimer)
        .Property("EnablePiggyBankTimer", &VM::EnablePiggyBankTimer)
        .Property("PiggyBankProgress", &VM::PiggyBankProgress)
        .Property("LocalizedPrice", &VM::LocalizedPrice)
        .Property("IsFull", &VM::IsFull)
        .Property("IsEmpty", &VM::IsEmpty)
        .Property("IsMinimumPurchaseBalanceMet", &VM::IsMinimumPurchaseBalanceMet)
        .Property("ShouldEnableBuyButton", &VM::ShouldEnableBuyButton)
        .Property("CanBuyPiggyBank", &VM::CanBuyPiggyBank)
        .Property("Line1NotFullPiggyBankPopUp", &VM::Line1NotFullPiggyBankPopUp)
        .Property("Line2NotFullPiggyBankPopUp", &VM::Line2NotFullPiggyBankPopUp)
        .Property("Line2FullPiggyBankPopUp", &VM::Line2FullPiggyBankPopUp)
        .Method("OnClickBuyPiggyBank", &VM::OnClickBuyPiggyBank)
        .Method("OnDismiss", &VM::OnDismiss)
        .Method("OnInfoTapped", &VM::OnInfoTapped);
}

std::string PiggyBankIapPopUpViewModel::PiggyBankTimer() const
{
    return Countdown();
}

std::string PiggyBankIapPopUpViewModel::PiggyBankProgress() const
{
    // Balance over capacity, for example "7/20".
    return std::to_string(PiggyBankManager::CurrentBalance()) + "/" + std::to_string(PiggyBankManager::MaxBR());
}

std::string PiggyBankIapPopUpViewModel::LocalizedPrice() const
{
    // Three outcomes: empty without a listing, the loading text while the store has no price or an
    // empty one, and otherwise the store's own price.
    if (!_listingDto)
        return {};
    const auto* purchases = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
    const auto price = purchases ? purchases->GetLocalizedPrice(_listingDto.get()) : std::nullopt;
    return price && !price->empty() ? *price : PiggyBankTexts::Loading();
}

bool PiggyBankIapPopUpViewModel::IsMinimumPurchaseBalanceMet() const
{
    return PiggyBankManager::CurrentBalance() >= PiggyBankManager::MinimumPiggyBankBalanceForPurchase();
}

std::string PiggyBankIapPopUpViewModel::Line1NotFullPiggyBankPopUp() const
{
    return PiggyBankTexts::Line1(FillRatio());
}

std::string PiggyBankIapPopUpViewModel::Line2NotFullPiggyBankPopUp() const
{
    return PiggyBankTexts::Line2NotFull(
        PiggyBankManager::CurrentBalance(), PiggyBankManager::MinimumPiggyBankBalanceForPurchase());
}

std::string PiggyBankIapPopUpViewModel::Line2FullPiggyBankPopUp() const
{
    return PiggyBankTexts::Line2Full(PiggyBankManager::CurrentBalance());
}

// Runs at each opening: picks up the current listing, then asks the manager for the bank. The
// countdown and the popup's trigger wait for that answer, so without a manager neither starts.
void PiggyBankIapPopUpViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // Cleared first, so a listing from an earlier opening cannot be bought when the store no
    // longer offers one.
    _listingDto.reset();
    _listing.reset();
    if (const auto* store = CommonServiceFactory::GetServiceIfExists<StorefrontsManager>())
        if (auto listing = store->GetPiggyBankStoreListing()) {
            // Both are set together, which is why OnClickBuyPiggyBank checks only _listingDto
            // before it uses _listing.
            _listingDto = listing;
            _listing = std::make_shared<StoreListing>(*listing);
        }
    auto* manager = Manager();
    if (!manager)
        return;
    // The answer may come after the view model is gone, so the callback looks at this before it
    // touches any member.
    std::weak_ptr<bool> alive = _alive;
    manager->GetPiggyBank(
        [this, alive](const PiggyBankManager::ResponsePtr&) {
            // A popup closed in the meantime has already run OnDisable; subscribing now would
            // leave the tick running behind a hidden view.
            if (alive.expired() || !IsActiveAndEnabled())
                return;
            if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>()) {
                timer->OnOneSecondTick.Subscribe(this, [this] { Tick(); });
                _ticking = true;
            }
            // Properties go out before the trigger, so the bound texts have the fresh values when
            // the popup is told to appear.
            RaiseAllPropertiesChanged();
            RaiseTrigger(PopUpTrigger);
        },
        false, false);
}

// Called once a second while the popup is enabled. When the event runs out under an open popup,
// the timer is switched off as well as emptied.
void PiggyBankIapPopUpViewModel::Tick()
{
    RaisePropertyChanged("PiggyBankTimer", PiggyBankTimer());
    if (!PiggyBankManager::HasValidEvent())
        RaisePropertyChanged("EnablePiggyBankTimer", false);
}

// Both OnDisable and OnDestroy come through here; the flag makes the second call do nothing. It is
// cleared even if the timer service has already gone.
void PiggyBankIapPopUpViewModel::LeaveTick()
{
    if (!_ticking)
        return;
    _ticking = false;
    if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>())
        timer->OnOneSecondTick.Unsubscribe(this);
}

// Can be called at any time: without a registered handler it does nothing. Resetting the handle
// keeps the same registration from being removed twice.
void PiggyBankIapPopUpViewModel::LeaveCredit()
{
    if (_purchaseCreditedEvent)
        DomainEvents::UnregisterDomainEventHandler<PurchaseCreditedEvent>(*_purchaseCreditedEvent);
    _purchaseCreditedEvent.reset();
}

// Only the tick ends here. The credit handler stays registered, so a purchase credited while the
// popup is disabled still leads to a new fetch.
void PiggyBankIapPopUpViewModel::OnDisable()
{
    LeaveTick();
    ViewModel::OnDisable();
}

void PiggyBankIapPopUpViewModel::OnDestroy()
{
    *_alive = false;
    LeaveTick();
    LeaveCredit();
    ViewModel::OnDestroy();
}

void PiggyBankIapPopUpViewModel::OnClickBuyPiggyBank()
{
    // Checked at the tap because the event can end while the popup is open; the player is told so,
    // whereas the conditions below end the tap silently.
    if (!PiggyBankManager::HasValidEvent()) {
        TactileFeedbackEvent feedback;
        feedback.Message = PiggyBankTexts::PurchaseExpired();
        feedback.GenerateTimeAutomatically = true;
        DomainEvents::Raise(feedback);
        return;
    }
    if (PiggyBankManager::CurrentBalance() <= 0 || !PiggyBankManager::Initialized() || !_listingDto)
        return;
    const std::string productId = _listingDto->IapSku.value_or("");
    // Kept before the purchase starts, since the fetch that follows a credit can change the
    // current balance.
    _balanceAtPurchase = PiggyBankManager::CurrentBalance();
    // A second tap replaces the handler of the first, so at most one is registered and a credit is
    // not handled twice.
    LeaveCredit();
    std::weak_ptr<bool> alive = _alive;
    // Registered before Purchase is called, so that a credit raised during that call is not
    // missed.
    _purchaseCreditedEvent = DomainEvents::RegisterDomainEventHandler<PurchaseCreditedEvent>(
        [this, alive, productId](const PurchaseCreditedEvent& credit) {
            // Credits for other products pass by and leave the handler waiting for its own.
            if (alive.expired() || credit.ProductId.value_or("") != productId)
                return;
            LeaveCredit();
            // Must precede OnDismiss, which hands this flag to the dismiss callback and then
            // resets it.
            _purchaseSuccessful = true;
            OnDismiss();
            if (auto* manager = Manager())
                manager->GetPiggyBank(PiggyBankManager::ResponseCallback {}, false, false);
        });
    auto* purchases = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
    // No purchase can start, so the handler registered just above is taken back.
    if (!purchases) {
        LeaveCredit();
        return;
    }
    // The last argument drops the credit handler when the purchase manager calls it, provided the
    // view model still exists.
    purchases->Purchase(
        _listingDto, PiggyBankManager::AnalyticsContext, _listing->StoreType.value_or(""), [this, alive] {
            if (!alive.expired())
                LeaveCredit();
        });
}

// Closes the popup and reports whether a purchase was credited. A call while it is inactive or in
// transition is ignored, which keeps a double tap from reporting twice.
void PiggyBankIapPopUpViewModel::OnDismiss()
{
    if (!IsActiveAndEnabled() || IsTransitioning())
        return;
    // The listeners are told first and cleared last, with the flag reset, so the next opening
    // starts without old listeners or an old success.
    OnDismissCallback.Invoke(_purchaseSuccessful);
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->RemoveIsolatedView(this);
    OnDismissCallback.Clear();
    _purchaseSuccessful = false;
}

void PiggyBankIapPopUpViewModel::OnInfoTapped()
{
    TactileFeedbackEvent feedback;
    feedback.Message = PiggyBankTexts::InfoButton();
    feedback.SetIdleTime(2.0F);
    DomainEvents::Raise(feedback);
}

// ---- the drop-down

void PiggyBankDropDownViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = PiggyBankDropDownViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("PiggyBankDropDownViewModel")
        .Creatable()
        .Property("PiggyBankCounter", &VM::PiggyBankCounter)
        .Property("PiggyBankFull", &VM::PiggyBankFull);
}

void PiggyBankDropDownViewModel::Start()
{
    ViewModel::Start();
    TandriApplication::StartApplicationCoroutine(WaitForManager(), "PiggyBankDropDown");
}

// Sets the first counter value and subscribes to spending, once the manager exists and is
// initialized.
engine::Routine PiggyBankDropDownViewModel::WaitForManager()
{
    std::weak_ptr<bool> alive = _alive;
    const auto ready = [] { return PiggyBankManager::Initialized() && Manager() != nullptr; };
    if (!ready()) {
        // Also ends when the view model is gone; otherwise the coroutine would go on waiting for a
        // manager nobody needs. The check after the wait tells the two cases apart.
        const auto readyOrGone = [alive, ready] { return alive.expired() || ready(); };
        co_await engine::WaitUntil(readyOrGone);
    }
    if (alive.expired())
        co_return;
    SetPiggyBankCounter(PiggyBankManager::CurrentBalance());
    // The tweener's current value is set to the balance too, so the first number has no distance
    // to count through; later changes do.
    if (_piggybankCounterTweener)
        _piggybankCounterTweener->SetCurrentValue(PiggyBankManager::CurrentBalance());
    // ready() has held by this point, so Manager() is not null.
    Manager()->OnSpentBonusRoll.Add(
        this, [this](const PiggyBankManager::ResponsePtr& reply, bool animate) { Show(reply, animate); });
}

void PiggyBankDropDownViewModel::SetPiggyBankCounter(std::int32_t value)
{
    // An unchanged value starts no tween and raises nothing.
    if (value == _piggyBankCounter)
        return;
    _piggyBankCounter = value;
    if (_piggybankCounterTweener) {
        _piggybankCounterTweener->SetTargetValue(value);
        _piggybankCounterTweener->StartTween();
    }
    RaisePropertyChanged("PiggyBankCounter", value);
}

// Reacts to a spend only if the icon may show, the screen on top allows it and the reply asks for
// animation. The trigger goes out at once, while the number follows after a delay.
void PiggyBankDropDownViewModel::Show(const PiggyBankManager::ResponsePtr& /*reply*/, bool animate)
{
    if (!PiggyBankManager::ShouldShowDropDownIcon() || !CanShow() || !animate)
        return;
    TandriApplication::StartApplicationCoroutine(CountLater(), "PiggyBankDropDownCount");
    RaisePropertyChanged("PiggyBankFull", PiggyBankFull());
    RaiseTrigger(PiggyBankManager::IsFull() ? FullTrigger : NotFullTrigger);
}

// Reads the balance after the delay, not before. If two spends take it from 5 to 7 and then 8
// within the delay, the first count goes straight to 8 and the second finds nothing to change.
engine::Routine PiggyBankDropDownViewModel::CountLater()
{
    std::weak_ptr<bool> alive = _alive;
    co_await engine::WaitForSeconds {CountDelaySeconds};
    if (!alive.expired())
        SetPiggyBankCounter(PiggyBankManager::CurrentBalance());
}

// Keeps the drop-down off the gameboard, daily gifting and survivor screens. Isolated views are
// skipped when looking for the top one, and with no stack or no view nothing stands in the way.
bool PiggyBankDropDownViewModel::CanShow()
{
    const auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    auto* top = stack ? stack->TopMostNonIsolatedView() : nullptr;
    if (!top)
        return true;
    return !dynamic_cast<DynamicGameboardViewModel*>(top) && !dynamic_cast<IDailyGiftingScreen*>(top)
        && !dynamic_cast<ISurvivorGameScreen*>(top);
}

void PiggyBankDropDownViewModel::OnDestroy()
{
    *_alive = false;
    // The handler captures the view model, so it must leave the manager's event before the object
    // goes.
    if (auto* manager = Manager())
        manager->OnSpentBonusRoll.Remove(this);
    ViewModel::OnDestroy();
}

// ---- the lobby entry

void PiggyBankSaleViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = PiggyBankSaleViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("PiggyBankSaleViewModel")
        .Creatable()
        .Property("PiggyBankBRCount", &VM::PiggyBankBRCount)
        .Property("IsFull", &VM::IsFull)
        .Property("PiggyBankTimeRemaining", &VM::PiggyBankTimeRemaining)
        .Property("EnablePiggyBankSaleEntryPoint", &VM::EnablePiggyBankSaleEntryPoint)
        .Method("TappedOnSalePiggyBankEntry", &VM::TappedOnSalePiggyBankEntry);
}

// Shows the word for full in place of the number once capacity is reached.
std::string PiggyBankSaleViewModel::PiggyBankBRCount() const
{
    return PiggyBankManager::IsFull() ? PiggyBankTexts::Full() : std::to_string(PiggyBankManager::CurrentBalance());
}

std::string PiggyBankSaleViewModel::PiggyBankTimeRemaining() const
{
    return Countdown();
}

void PiggyBankSaleViewModel::Awake()
{
    // Set ahead of the base call, so that the flag already holds when ViewModel::Awake runs.
    subscribeToParentTransitions = true;
    ViewModel::Awake();
}

// Subscribes to the manager's updates now or as soon as it appears. Unlike the drop-down and the
// wallet icon, it does not wait for the manager to be initialized.
void PiggyBankSaleViewModel::Start()
{
    ViewModel::Start();
    std::weak_ptr<bool> alive = _alive;
    const auto subscribe = [this] {
        if (auto* manager = Manager())
            manager->OnUpdatePiggyBankResponse.Add(this, [this](const PiggyBankManager::ResponsePtr&) { Refresh(); });
    };
    if (Manager())
        subscribe();
    else
        TandriApplication::StartApplicationCoroutine(
            [](std::weak_ptr<bool> alive, std::function<void()> subscribe) -> engine::Routine {
                // alive and subscribe are parameters because a coroutine copies those into its
                // frame; captures would vanish with the temporary lambda while the wait is still
                // suspended.
                const auto found = [alive] { return alive.expired() || Manager() != nullptr; };
                co_await engine::WaitUntil(found);
                if (!alive.expired())
                    subscribe();
            }(alive, subscribe),
            "PiggyBankSaleWait");
    // Covers an entry that is already visible at Start; one that is not gets its tick from
    // OnWillTransitionIn.
    if (GetGameObject().ActiveInHierarchy())
        SubscribeTick();
}

void PiggyBankSaleViewModel::OnWillTransitionIn()
{
    ViewModel::OnWillTransitionIn();
    const auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>();
    // Transitions to other pages bring no refresh and no tick.
    if (!root || root->ActivePage() != RootScreens::MainLobby)
        return;
    UpdatePiggyBank();
    SubscribeTick();
}

void PiggyBankSaleViewModel::OnWillTransitionOut()
{
    ViewModel::OnWillTransitionOut();
    const auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>();
    // The countdown goes on if the lobby is still the active page, or if there is no root to ask.
    if (root && root->ActivePage() != RootScreens::MainLobby)
        LeaveTick();
}

// Start and each transition into the lobby may call this, and the flag keeps it to one
// subscription. Without a timer service the flag stays false, so a later call tries again.
void PiggyBankSaleViewModel::SubscribeTick()
{
    if (_subscribedToCentralTimer)
        return;
    if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>()) {
        timer->OnOneSecondTick.Subscribe(this, [this] { RaisePropertyChanged("PiggyBankTimeRemaining", Countdown()); });
        _subscribedToCentralTimer = true;
    }
}

void PiggyBankSaleViewModel::LeaveTick()
{
    if (!_subscribedToCentralTimer)
        return;
    _subscribedToCentralTimer = false;
    if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>())
        timer->OnOneSecondTick.Unsubscribe(this);
}

// When the entry should not show by the cached state, it is hidden at once and a fetch is
// requested; an update event from the manager then brings it back through Refresh. The Refresh
// below runs in both cases.
void PiggyBankSaleViewModel::UpdatePiggyBank()
{
    if (!PiggyBankManager::ShouldShowSaleIconNow()) {
        RaisePropertyChanged("EnablePiggyBankSaleEntryPoint", false);
        if (auto* manager = Manager())
            manager->GetPiggyBank(PiggyBankManager::ResponseCallback {}, false, true);
    }
    Refresh();
}

void PiggyBankSaleViewModel::Refresh()
{
    RaisePropertyChanged("PiggyBankBRCount", PiggyBankBRCount());
    RaisePropertyChanged("IsFull", IsFull());
    RaisePropertyChanged("EnablePiggyBankSaleEntryPoint", EnablePiggyBankSaleEntryPoint());
    // The lobby has a store sale property of its own, which has to be raised again whenever this
    // entry changes. The remaining time is left out here because the tick raises it.
    if (auto* lobby = CommonServiceFactory::GetServiceIfExists<MainLobbyViewModel>())
        lobby->RaisePropertyOnStoreSaleEntryPoint();
}

void PiggyBankSaleViewModel::TappedOnSalePiggyBankEntry()
{
    RaiseTap(UXV5AnalyticsEvent::ActionButtonPiggyBankHomeEntry);
    PiggyBankManager::OpenPurchasePopup();
}

void PiggyBankSaleViewModel::OnDestroy()
{
    *_alive = false;
    LeaveTick();
    if (auto* manager = Manager())
        manager->OnUpdatePiggyBankResponse.Remove(this);
    ViewModel::OnDestroy();
}

// ---- the wallet icon

void PiggyBankWalletViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = PiggyBankWalletViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("PiggyBankWalletViewModel")
        .Creatable()
        .Property("IsFull", &VM::IsFull)
        .Property("ShouldShowPiggyBankWallet", &VM::ShouldShowPiggyBankWallet)
        .Method("OnClickPiggyBankWallet", &VM::OnClickPiggyBankWallet);
}

void PiggyBankWalletViewModel::Awake()
{
    subscribeToParentSegueComplete = true;
    ViewModel::Awake();
}

void PiggyBankWalletViewModel::Start()
{
    ViewModel::Start();
    TandriApplication::StartApplicationCoroutine(WaitForManager(), "PiggyBankWallet");
}

engine::Routine PiggyBankWalletViewModel::WaitForManager()
{
    std::weak_ptr<bool> alive = _alive;
    const auto ready = [] { return PiggyBankManager::Initialized() && Manager() != nullptr; };
    if (!ready()) {
        const auto readyOrGone = [alive, ready] { return alive.expired() || ready(); };
        co_await engine::WaitUntil(readyOrGone);
    }
    if (alive.expired())
        co_return;
    // Updates sent before this subscription were missed, hence the Refresh right after it.
    Manager()->OnUpdatePiggyBankResponse.Add(this, [this](const PiggyBankManager::ResponsePtr&) { Refresh(); });
    Refresh();
}

void PiggyBankWalletViewModel::OnEnable()
{
    ViewModel::OnEnable();
    Refresh();
}

void PiggyBankWalletViewModel::OnStartShow()
{
    ViewModel::OnStartShow();
    Refresh();
}

void PiggyBankWalletViewModel::HandleSegueInComplete()
{
    ViewModel::HandleSegueInComplete();
    Refresh();
}

void PiggyBankWalletViewModel::HandleParentSegueComplete()
{
    ViewModel::HandleParentSegueComplete();
    // The parent's segue can complete while this icon is disabled; OnEnable will then refresh it
    // later.
    if (IsActiveAndEnabled())
        Refresh();
}

// Runs on manager updates and whenever the icon may have come into view. Properties are raised
// each time, but the trigger only for an icon that should show and is active; it is repeated even
// if the full state has not changed.
void PiggyBankWalletViewModel::Refresh()
{
    RaiseAllPropertiesChanged();
    if (ShouldShowPiggyBankWallet() && GetGameObject().ActiveInHierarchy())
        RaiseTrigger(IsFull() ? FullTrigger : NotFullTrigger);
}

void PiggyBankWalletViewModel::OnClickPiggyBankWallet()
{
    RaiseTap(UXV5AnalyticsEvent::ActionButtonPiggyBankWallet);
    PiggyBankManager::OpenPurchasePopup();
}

void PiggyBankWalletViewModel::OnDestroy()
{
    *_alive = false;
    if (auto* manager = Manager())
        manager->OnUpdatePiggyBankResponse.Remove(this);
    ViewModel::OnDestroy();
}

// ---- the reward sequence

void PiggyBankIapRewardSequenceViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = PiggyBankIapRewardSequenceViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("PiggyBankIapRewardSequenceViewModel")
        .Creatable()
        .Property("BonusRollPurchased", &VM::BonusRollPurchased)
        .Method("OnDismiss", &VM::OnDismiss);
}

// Takes the count as a 32-bit or 64-bit integer, the latter narrowed to 32 bits. Data of another
// type gives 0, so a count from an earlier use does not linger.
void PiggyBankIapRewardSequenceViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    if (const auto* count = data.TryGet<std::int32_t>())
        _bonusRollPurchased = *count;
    else if (const auto* wide = data.TryGet<std::int64_t>())
        _bonusRollPurchased = static_cast<std::int32_t>(*wide);
    else
        _bonusRollPurchased = 0;
    RaisePropertyChanged("BonusRollPurchased", _bonusRollPurchased);
}

void PiggyBankIapRewardSequenceViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // Restarts the sequence each time the view is enabled.
    RaiseTrigger(SequenceTrigger);
}

void PiggyBankIapRewardSequenceViewModel::OnDismiss()
{
    // As in the popup, a tap during a transition or on an inactive view is ignored, so the view is
    // not removed twice.
    if (!IsActiveAndEnabled() || IsTransitioning())
        return;
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->RemoveIsolatedView(this);
}

} // namespace ruvo::ui
