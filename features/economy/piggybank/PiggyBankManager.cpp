/*
 * Keeps a cached server response and a set of toggles, and computes each answer from them at the
 * time of the call. Awake puts the manager in the service locator, which the log-in counter in
 * Start relies on; settings, once there, lead to HandleConfigVariables, which reads the toggles
 * and requests the piggy bank. A full fetch replaces the cache, notifies the subscribers and then
 * calls the requester, while a balance refresh edits the cached response in place. Spends of bonus
 * rolls start delayed routines that run on the application and so check _alive before they touch
 * the manager.
 */
#include "features/economy/piggybank/PiggyBankManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/economy/piggybank/PiggyBankViewModels.h"
#include "features/onboarding/IOnboardingManager.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/UriExtensions.h"
#include "services/economy/InventoryEvents.h"
#include "services/economy/PiggyBankConfigDtoExtension.h"
#include "services/features/FeatureService.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/notifications/DeeplinkUrlConstants.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"

#include <algorithm>
#include <cctype>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("PiggyBankManager");
}

DateTime Now()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

// Points into the cached response, so the result must not be kept across a fetch or ResetState,
// either of which can release it. Null when there is no response or it carries no configuration.
const PiggyBankConfigDto* Config()
{
    const auto& cached = PiggyBankManager::GetPiggyBankCache();
    return cached && cached->PiggyBankConfig ? cached->PiggyBankConfig.get() : nullptr;
}

// The preferences belong to a world, which static callers reach through the registered manager.
// The cast gives null when nothing is registered or the registered implementation is no component;
// the counter then reads 0 and saves do nothing.
engine::Preferences* Prefs()
{
    auto* manager = CommonServiceFactory::GetServiceIfExists<IPiggyBankManager>();
    auto* component = dynamic_cast<engine::Component*>(manager);
    return component ? &component->GetWorld().GetPreferences() : nullptr;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts are needed because std::tolower is undefined for negative char values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A null button or action is sent as an empty string; DeepLink passes no action.
void RaiseTap(const char* button, const char* action)
{
    UXV5AnalyticsEvent event;
    event.ScreenType = UXV5AnalyticsEvent::ScreenTypePiggyBank;
    event.ActionButton = button ? button : "";
    event.ActionType = action ? action : "";
    DomainEvents::Raise(event);
}

} // namespace

// ---- class-level queries

bool PiggyBankManager::HasFeatureOn()
{
    const auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
    return features && features->HasFeature(FeatureName);
}

bool PiggyBankManager::OnboardingCompleted()
{
    const auto* onboarding = CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
    return onboarding && onboarding->HasCompletedOnboarding(OnboardingPhase::CoreLoop);
}

// The common gate of the ShouldShow queries and of both spend handlers. It needs a configuration
// that is valid in time, the feature on, and both the toggles and a first answer in, so it is
// false during start-up.
bool PiggyBankManager::HasValidEvent()
{
    const auto* config = Config();
    return config && PiggyBankConfigDtoExtension::IsValidTime(*config) && HasFeatureOn() && Initialized();
}

// A missing response and a response without a balance both read as 0; IsFull and SpentBonusRoll
// look at the optional itself where the difference matters.
std::int32_t PiggyBankManager::CurrentBalance()
{
    return _cachedResponse ? _cachedResponse->CurrentBalance.value_or(0) : 0;
}

std::int32_t PiggyBankManager::MaxBR()
{
    const auto* config = Config();
    return config ? config->MaxQuantity : 0;
}

std::int32_t PiggyBankManager::MinimumPiggyBankBalanceForPurchase()
{
    const auto* config = Config();
    return config ? config->MinPurchaseBalance : 0;
}

TimeSpan PiggyBankManager::TimeToEnd()
{
    const auto* config = Config();
    const auto now = Now();
    // Does not go negative: 30 minutes before the end it gives 30 minutes, and from the end on, or
    // without a configuration, zero.
    return config && config->EndDate > now ? config->EndDate - now : TimeSpan();
}

std::optional<std::string> PiggyBankManager::PbId()
{
    const auto* config = Config();
    return config ? config->PiggyBankId : std::nullopt;
}

bool PiggyBankManager::IsFull()
{
    const auto* config = Config();
    // A configuration comes out of the cached response, so the check of config also covers the
    // dereference of _cachedResponse. Full means exactly equal: with a maximum of 100, a balance
    // of 99 is not full.
    return config && _cachedResponse->CurrentBalance && *_cachedResponse->CurrentBalance == config->MaxQuantity;
}

bool PiggyBankManager::ShouldShowSaleIconNow()
{
    return HasValidEvent() && OnboardingCompleted() && _piggyBankSaleIconIconToggle;
}

bool PiggyBankManager::ShouldShowWalletIcon()
{
    return HasValidEvent() && OnboardingCompleted() && _piggyBankBRWalletIconToggle;
}

bool PiggyBankManager::ShouldShowDropDownIcon()
{
    return HasValidEvent() && OnboardingCompleted() && _piggyBankDropdownIconToggle;
}

bool PiggyBankManager::ShouldShowGetMorePopUpNow()
{
    return HasValidEvent() && OnboardingCompleted() && _piggyBankPopupGetMoreToggle && CurrentBalance() > 0;
}

bool PiggyBankManager::ShouldShowAutoPopUpNow()
{
    // With a prompt of 3, a full piggy bank is offered from the third counted start on.
    // ResetPiggyBankLogInCounter puts the count back to 0, so three more starts must pass before
    // it is due again.
    return HasValidEvent() && OnboardingCompleted() && _piggyBankPopupAutoToggle && IsFull()
        && GetLogInCount() >= _piggyBankPopupPrompt;
}

int PiggyBankManager::GetLogInCount()
{
    auto* prefs = Prefs();
    return prefs ? prefs->GetInt(PiggyBankLoginCounterKey, 0) : 0;
}

void PiggyBankManager::SaveLogInCount(int count)
{
    if (auto* prefs = Prefs())
        prefs->SetInt(PiggyBankLoginCounterKey, count);
}

// Covers the static state only: the log-in counter stays in the preferences, and a live manager
// keeps its handlers and its time of the last throttled fetch.
void PiggyBankManager::ResetState()
{
    _cachedResponse.reset();
    _pbRespFetched = false;
    _lpFlagsSet = false;
    _piggyBankSaleIconIconToggle = false;
    _piggyBankBRWalletIconToggle = false;
    _piggyBankDropdownIconToggle = false;
    _piggyBankPopupGetMoreToggle = false;
    _piggyBankPopupAutoToggle = false;
    _piggyBankPopupPrompt = ConfigConstants::PiggyBank::PopupPrompt.Default;
}

void PiggyBankManager::OpenPurchasePopup(std::function<void(PiggyBankIapPopUpViewModel&)> pushed)
{
    auto* loader = CommonServiceFactory::GetSeam<IViewModelSceneLoader>();
    if (!loader) {
        Log()->Warn("No scene loader: the piggy bank popup cannot show");
        return;
    }
    loader->LoadSceneForViewModel<PiggyBankIapPopUpViewModel>(
        [pushed = std::move(pushed)](PiggyBankIapPopUpViewModel& popup) {
            // The stack is looked up when the scene has loaded, not when the popup was asked for,
            // as loading may finish later.
            auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
            if (!stack) {
                Log()->Warn("No navigation stack: the piggy bank popup cannot show");
                return;
            }
            stack->Push(&popup, true, true);
            // Runs after the push, and not at all when the loader, the scene or the stack is
            // missing; ShowGetMorePopUp's dismissal handler is then never attached.
            if (pushed)
                pushed(popup);
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [] { Log()->Warn("The piggy bank popup could not be loaded"); });
}

// ---- lifecycle

void PiggyBankManager::Awake()
{
    // The component owns itself; the locator only points at it.
    CommonServiceFactory::Register<IPiggyBankManager>(
        std::shared_ptr<IPiggyBankManager>(std::shared_ptr<void>(), this));
    // Registered here, ahead of the feature check in Start, so that a link raised between the two
    // is still caught.
    _deepLink
        = DomainEvents::RegisterDomainEventHandler<DeepLinkRequestedEvent>([this](const DeepLinkRequestedEvent& link) {
              const auto uri = UriExtensions::TryParseAbsoluteUri(link.Uri);
              if (uri && DeeplinkUrlConstants::IsPiggyBank(uri->Path))
                  StartCoroutine(DeepLink(uri->Path));
          });
}

void PiggyBankManager::Start()
{
    if (!HasFeatureOn())
        return;
    // Counts one start per manager, and only with the feature on. It works through Prefs, so Awake
    // must have registered the manager before.
    SaveLogInCount(GetLogInCount() + 1);
    if (auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>()) {
        // Settings that are already loaded may raise no further change, so they are applied at
        // once; the subscription takes care of later loads and refreshes.
        if (config->HasSettings())
            HandleConfigVariables();
        _configToken = config->OnPropertyChanged.Subscribe([this](const std::string& name) {
            if (name == ConfigManagerV2::HasCacheLoaded || name == ConfigManagerV2::HasRefreshedSettings)
                HandleConfigVariables();
        });
    }
    _inventoryItem = DomainEvents::RegisterDomainEventHandler<InventoryItemUpdatedEvent>(
        [this](const InventoryItemUpdatedEvent& event) { OnInventoryItemUpdated(event); });
    _playedTurn = DomainEvents::RegisterDomainEventHandler<PlayedTurnEvent>(
        [this](const PlayedTurnEvent& event) { OnPlayedTurn(event); });
}

void PiggyBankManager::OnDestroy()
{
    *_alive = false;
    // Each token is empty when its registration did not take place, as for the handlers of Start
    // when the feature was off.
    if (_deepLink)
        DomainEvents::UnregisterDomainEventHandler<DeepLinkRequestedEvent>(*_deepLink);
    if (_inventoryItem)
        DomainEvents::UnregisterDomainEventHandler<InventoryItemUpdatedEvent>(*_inventoryItem);
    if (_playedTurn)
        DomainEvents::UnregisterDomainEventHandler<PlayedTurnEvent>(*_playedTurn);
    if (auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>(); config && _configToken)
        config->OnPropertyChanged.Unsubscribe(*_configToken);
    // Another manager may have registered itself since; only this one's own entry is removed.
    if (CommonServiceFactory::GetServiceIfExists<IPiggyBankManager>() == this)
        CommonServiceFactory::Unregister<IPiggyBankManager>();
}

void PiggyBankManager::HandleConfigVariables()
{
    namespace Keys = ConfigConstants::PiggyBank;
    if (auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>()) {
        _piggyBankSaleIconIconToggle
            = config->GetBoolGameConfig(Keys::SaleIconToggle.Key, Keys::SaleIconToggle.Default);
        _piggyBankBRWalletIconToggle
            = config->GetBoolGameConfig(Keys::BRWalletIconToggle.Key, Keys::BRWalletIconToggle.Default);
        _piggyBankDropdownIconToggle
            = config->GetBoolGameConfig(Keys::DropdownIconToggle.Key, Keys::DropdownIconToggle.Default);
        _piggyBankPopupGetMoreToggle
            = config->GetBoolGameConfig(Keys::PopupGetMoreToggle.Key, Keys::PopupGetMoreToggle.Default);
        _piggyBankPopupAutoToggle = config->GetBoolGameConfig(Keys::PopupAutoToggle.Key, Keys::PopupAutoToggle.Default);
        _piggyBankPopupPrompt = config->GetIntGameConfig(Keys::PopupPrompt.Key, Keys::PopupPrompt.Default);
    }
    // The settings may arrive before the scene loader exists.
    StartCoroutine(LoadDropDown());
    // One half of Initialized(); the other is set by the callback below, even for a null response.
    // GetPiggyBank drops that callback while the player is not ready, so Initialized() then stays
    // false until a later run of this method gets an answer.
    _lpFlagsSet = true;
    GetPiggyBank([](const ResponsePtr&) { _pbRespFetched = true; }, false, false);
}

engine::Routine PiggyBankManager::LoadDropDown()
{
    // Checked once before waiting, so an existing loader is used without a wait, and again by the
    // wait itself; the lookup after it relies on this and tests for no null.
    const auto loaderExists = [] { return CommonServiceFactory::ServiceExists<IViewModelSceneLoader>(); };
    if (!loaderExists())
        co_await engine::WaitUntil(loaderExists);
    CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>()
        ->LoadSceneForViewModel<PiggyBankDropDownViewModel>(
            [](PiggyBankDropDownViewModel& dropDown) { dropDown.GetGameObject().SetActive(true); },
            IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
            [] { Log()->Warn("The piggy bank drop-down could not be loaded"); });
}

// ---- fetching

bool PiggyBankManager::IsReadyToPlay() const
{
    const auto* auth = AuthenticationManager::Instance();
    return auth && auth->IsReadyToPlay();
}

void PiggyBankManager::GetPiggyBank(ResponseCallback callback, bool useCache, bool requestOnlyWhenStale)
{
    if (!IsReadyToPlay())
        return;
    // The cache is tried before staleness, so with both flags set a cached response is returned
    // however old it is.
    if (useCache && _cachedResponse) {
        if (callback)
            callback(_cachedResponse);
        return;
    }
    if (requestOnlyWhenStale) {
        const auto now = Now();
        // Throttled calls 90 s after the last stamp get the cache, at 121 s they fetch. The stamp
        // is set when the request goes out, so throttled calls made while it is under way do not
        // send a second one. Unthrottled fetches leave the stamp alone.
        if ((now - _lastTrackedPiggyBankDateTime).TotalSeconds() <= PiggyBankStaleSeconds) {
            if (callback)
                callback(_cachedResponse);
            return;
        }
        _lastTrackedPiggyBankDateTime = now;
    }
    // The answer may arrive after the manager is gone; the weak pointer expires with the manager's
    // _alive and is tested before any member is used.
    std::weak_ptr<bool> alive = _alive;
    _network.GetCurrentPiggyBank([this, alive, callback = std::move(callback)](ResponsePtr response) {
        if (alive.expired())
            return;
        HandlePiggyBankResponse(std::move(response), callback);
    });
}

// Lets callers of the interface wait for the fetch without knowing the response type. The other
// overload's rules hold, so answered is not called when the player is not ready.
void PiggyBankManager::GetPiggyBank(bool fromCache, bool onlyIfStale, std::function<void()> answered)
{
    GetPiggyBank(
        [answered = std::move(answered)](const ResponsePtr&) {
            if (answered)
                answered();
        },
        fromCache, onlyIfStale);
}

void PiggyBankManager::HandlePiggyBankResponse(ResponsePtr response, const ResponseCallback& callback)
{
    // The cache is replaced before anyone is told, so subscribers and the callback that query the
    // class see the new state. Subscribers run first.
    _cachedResponse = std::move(response);
    OnUpdatePiggyBankResponse.Invoke(_cachedResponse);
    if (callback)
        callback(_cachedResponse);
}

void PiggyBankManager::UpdatePiggyBankBalance(
    std::function<void(std::shared_ptr<PiggyBankBalanceResponse>)> callback, bool canRetryIfNoPiggyBankInstance)
{
    if (const auto* config = Config()) {
        std::weak_ptr<bool> alive = _alive;
        _network.GetCurrentPiggyBankBalance(config->PiggyBankId.value_or(""),
            [this, alive, callback = std::move(callback)](std::shared_ptr<PiggyBankBalanceResponse> balance) {
                // Without a balance the cache stays as it was and the callback is not called.
                if (alive.expired() || !balance)
                    return;
                if (_cachedResponse) {
                    // Changes the shared response itself, so whoever holds the same pointer sees
                    // the new balance too.
                    _cachedResponse->CurrentBalance = balance->CurrentBalance;
                    OnUpdatePiggyBankResponse.Invoke(_cachedResponse);
                }
                if (callback)
                    callback(std::move(balance));
            });
        return;
    }
    if (!canRetryIfNoPiggyBankInstance)
        return;
    // The second attempt passes false, so if the fetched response still has no configuration the
    // method returns quietly instead of fetching in a loop.
    GetPiggyBank(
        [this, callback = std::move(callback)](const ResponsePtr&) { UpdatePiggyBankBalance(callback, false); }, false,
        false);
}

// ---- spends

void PiggyBankManager::OnInventoryItemUpdated(const InventoryItemUpdatedEvent& event)
{
    const auto& item = event.InventoryItem;
    // Only a drop counts as a spend: from 30 to 20 starts the routine, from 20 to 30 or an
    // unchanged quantity does not.
    if (!item || item->CommodityKey != "BonusRoll" || item->Quantity >= event.PreviousQuantity || !HasValidEvent())
        return;
    TandriApplication::StartApplicationCoroutine(SpentBonusRoll(), "PiggyBankSpentBonusRoll");
}

engine::Routine PiggyBankManager::SpentBonusRoll()
{
    std::weak_ptr<bool> alive = _alive;
    co_await engine::WaitForSeconds {PiggyBankUpdateDelay};
    if (alive.expired())
        co_return;
    // Copied before the fetch, because the cache already holds the new response when the callback
    // runs. Without a cache the earlier balance counts as 0.
    const std::optional<std::int32_t> previous
        = _cachedResponse ? _cachedResponse->CurrentBalance : std::optional<std::int32_t>(0);
    const auto maximum = MaxBR();
    GetPiggyBank(
        [this, alive, previous, maximum](const ResponsePtr& response) {
            if (alive.expired())
                return;
            const std::optional<std::int32_t> current
                = response ? response->CurrentBalance : std::optional<std::int32_t>(0);
            const bool rose = current && previous && *current > *previous;
            const bool wasFull = previous && *previous == maximum;
            // The flag is true when the balance rose or was already at the maximum. With a maximum
            // of 100, going from 40 to 43 gives true, 100 staying at 100 gives true, and 40
            // staying at 40 gives false.
            OnSpentBonusRoll.Invoke(response, rose || wasFull);
        },
        false, false);
}

void PiggyBankManager::OnPlayedTurn(const PlayedTurnEvent& event)
{
    if (!event.UsedBonusRoll || !HasValidEvent())
        return;
    TandriApplication::StartApplicationCoroutine(PlayedTurnWithBonusRoll(), "PiggyBankPlayedTurn");
}

engine::Routine PiggyBankManager::PlayedTurnWithBonusRoll()
{
    // Taken before the wait, since the routine belongs to the application and can resume after the
    // manager has been destroyed.
    std::weak_ptr<bool> alive = _alive;
    co_await engine::WaitForSeconds {PiggyBankUpdateDelay};
    if (!alive.expired())
        UpdatePiggyBankBalance(nullptr, true);
}

// ---- popups

engine::Routine PiggyBankManager::DeepLink(std::string path)
{
    // A link can arrive during start-up, before the toggles and the first response. The path is a
    // parameter by value, so it outlives the event across this wait.
    if (!Initialized()) {
        const auto initialized = [] { return Initialized(); };
        co_await engine::WaitUntil(initialized);
    }
    if (!EqualsIgnoringCase(path, DeeplinkUrlConstants::AbsoluteUrl::PiggyBank::Open))
        co_return;
    // The popup opens whether or not the piggy bank still runs: the popup itself refuses an ended one.
    RaiseTap(UXV5AnalyticsEvent::ActionButtonPiggyBankDeepLink, nullptr);
    OpenPurchasePopup();
}

void PiggyBankManager::ShowGetMorePopUp(std::function<void(bool purchased)> onDismissed)
{
    OpenPurchasePopup([onDismissed = std::move(onDismissed)](
                          PiggyBankIapPopUpViewModel& popup) { popup.OnDismissCallback.Add(&popup, onDismissed); });
}

// Hands the popup over without pushing it, which is left to the caller. A missing loader and a
// failed load both give null, so the caller can go on.
void PiggyBankManager::LoadIapPopUp(std::function<void(ViewModel* popup)> loaded)
{
    auto* loader = CommonServiceFactory::GetSeam<IViewModelSceneLoader>();
    if (!loader) {
        if (loaded)
            loaded(nullptr);
        return;
    }
    // Both handlers hold their own copy of loaded, as either outcome may need it.
    loader->LoadSceneForViewModel<PiggyBankIapPopUpViewModel>(
        [loaded](PiggyBankIapPopUpViewModel& popup) {
            if (loaded)
                loaded(&popup);
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [loaded] {
            if (loaded)
                loaded(nullptr);
        });
}

} // namespace ruvo::ui
