// The catalogue manager's show requests and store deep links: the main store page inside the root screen, the popup
// store (plain, with a shortage message, with a custom title), the store scene's one load, the store-shown event that
// follows each request, and the links of host "store".

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/StoreResponseDto.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/StoreMessage.h"
#include "features/economy/store/StoreScreenScene.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/store/StoreAnalyticsEvents.h"
#include "services/core/DomainEvents.h"
#include "services/core/UriExtensions.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/notifications/DeeplinkUrlConstants.h"
#include "services/sdk/PellidorPlatform.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/BusySpinner.h"
#include "ui/shell/SceneDocking.h"

#include <memory>
#include <utility>

namespace ruvo::ui {

namespace {

// Opens the store in its main page or popup form and turns store deep links into those same
// requests. ShowMainStorefront and the popup methods remember the context, ask the root, an event
// or the scene loader to show the screen, then start a coroutine that reports the store as shown.
// LoadStoreScene separately brings in the main store scene once the root can hold it.
// HandleDeeplink waits for the store page, then picks an action by path. Several steps finish
// after the caller has returned, so their data is copied or held by shared ownership.
std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StorefrontsManager");
}

std::string Text(const std::string& key, const std::string& english, const std::string& comment)
{
    return LocalizationManager::GetString(key, english, comment).value_or(english);
}

// Builds equality from an ordering: two texts match when neither sorts before the other.
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    const UriExtensions::IgnoreCaseLess less;
    return !less(a, b) && !less(b, a);
}

// The decoded value of the first query parameter of that name (any case); none without one.
std::optional<std::string> QueryValue(const DeepLinkRequestedEvent& evt, std::string_view name)
{
    for (const auto& [key, value] : UriExtensions::GetQueryParameters(evt.Uri))
        if (SameIgnoringCase(key, name))
            return value;
    return std::nullopt;
}

void Answer(const DeepLinkRequestedEvent& evt)
{
    DomainEvents::Raise(DeepLinkAnsweredEvent {evt, true});
}

} // namespace

// Null when no manager is registered, so callers have to check it.
StorefrontsManager* StorefrontsManager::Instance()
{
    return CommonServiceFactory::GetServiceIfExists<StorefrontsManager>();
}

// Contexts starting with "Scratchers" all lead to the one scratcher storefront; the match is
// case-sensitive and other contexts pass through unchanged.
std::string StorefrontsManager::GetContextForDeepLink(const std::string& context)
{
    return context.starts_with("Scratchers") ? GetScratcherStoreFrontName() : context;
}

// evt is null when the request does not come from a link. A link is answered even if there is no
// root screen and nothing was shown.
void StorefrontsManager::ShowMainStorefront(const std::string& context, const DeepLinkRequestedEvent* evt)
{
    if (auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>()) {
        const auto shown = IsStoreV2Enabled() ? TabbedMainStoreContext(context) : GetContextForDeepLink(context);
        _context = shown;
        auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
        // Screens stacked above the root are popped first, since the store page lives inside the
        // root and would otherwise stay covered.
        if (stack && stack->GetViewModelOnTop() != root)
            stack->Pop(root);
        DomainEvents::Raise(StorefrontContextChangedEvent {shown, evt != nullptr});
        root->SetActivePage(RootScreens::Store);
        // Waits on the context as requested, not on the one actually shown, which may have been
        // mapped to a tab or to the scratcher storefront.
        StartCoroutine(RaiseStoreShownEventOnceStorefrontIsReady(context));
    }
    if (evt)
        Answer(*evt);
}

// Also works without a manager: the popup is still requested, but no context is remembered and no
// store-shown event follows. With the tabbed store enabled, only the context and the dismiss
// handler are passed on.
void StorefrontsManager::ShowStorefrontPopup(const std::string& context, bool showIncentivizedAdButton,
    const sdk::Placement& adPlacement, std::function<void()> onDismiss)
{
    auto* manager = Instance();
    if (manager && manager->IsStoreV2Enabled()) {
        manager->ShowTabbedStorefrontPopup(context, std::move(onDismiss));
        return;
    }
    if (manager)
        manager->_context = context;
    auto payload = std::make_shared<StorefrontPopupDto>();
    payload->StoreFrontType = PopupStoreViewModelClass;
    payload->Context = context;
    payload->ShowIncentivizedAdButton = showIncentivizedAdButton;
    payload->AdPlacement = adPlacement;
    payload->OnDismiss = std::move(onDismiss);
    DomainEvents::Raise(PopupEvent {PopupType::StoreFront, std::move(payload)});
    if (manager)
        manager->StartCoroutine(manager->RaiseStoreShownEventOnceStorefrontIsReady(context));
}

void StorefrontsManager::ShowStorefrontWithMessage(std::int32_t quantityLacking, const std::string& commodityKeyLacking,
    const std::string& actionText, const std::string& context)
{
    auto message = std::make_shared<InsufficientInventoryMessage>();
    message->actionText = actionText;
    message->quantity = quantityLacking;
    message->commodityKey = commodityKeyLacking;
    ShowPopupStoreWithMessage(std::move(message), context);
}

void StorefrontsManager::ShowStorefrontWithCustomTitleAndMessage(
    const std::string& actionText, const std::string& titleText, const std::string& context)
{
    auto* manager = Instance();
    if (!manager) {
        Log()->Warn("No store catalogue manager: the store " + context + " is not opened");
        return;
    }
    auto message = std::make_shared<CustomDescriptionAndTitleMessage>();
    message->actionText = actionText;
    message->title = titleText;
    manager->ShowPopupStoreWithMessage(std::move(message), context);
}

// The third store version takes precedence: the tabbed store is used only when version 2 is on and
// version 3 is off.
void StorefrontsManager::ShowPopupStoreWithMessage(std::shared_ptr<StoreMessage> message, const std::string& context)
{
    if (!IsStoreV3Enabled() && IsStoreV2Enabled()) {
        ShowTabbedStorefrontWithMessage(std::move(message), context);
        return;
    }
    _context = context;
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        Log()->Warn("No scene loader: the store " + context + " is not opened");
        return;
    }
    // The scene may finish loading after this manager is gone, and the callback holds a bare this.
    // The weak pointer is tested before any member is touched.
    std::weak_ptr<bool> alive = _alive;
    loader->LoadSceneForViewModelNamed(
        PopupStoreViewModelClass,
        [this, alive, message, context](ViewModel& viewModel) {
            if (alive.expired())
                return;
            // A view model that is not a storefront screen gets no message, but the store-shown
            // event still follows.
            if (auto* screen = dynamic_cast<IStorefrontScreen*>(&viewModel))
                screen->Show(context, message);
            StartCoroutine(RaiseStoreShownEventOnceStorefrontIsReady(context));
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
}

void StorefrontsManager::LoadStoreScene(std::function<void()> loadSceneHandler)
{
    if (_isStoreSceneLoaded)
        return;
    // Set before the coroutine starts, so a second call made while the first is still waiting
    // cannot load the scene twice. The handler of such a later call is dropped without being run.
    _isStoreSceneLoaded = true;
    PellidorPlatform::Instance().SetProfileCustomProperty("is_storev3_enabled", engine::Value(true));
    StartCoroutine(LoadStoreSceneWhenReady(std::move(loadSceneHandler)));
}

engine::Routine StorefrontsManager::LoadStoreSceneWhenReady(std::function<void()> loadSceneHandler)
{
    // The main store docks into the root's Store page, so the root has to be there first.
    const auto ready = [] {
        return CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>()
            && shell::LoadDestination::GetParent(StoreScreenScene::StorePagePlacement);
    };
    // Both conditions are tested again on every check, as the loader and the root page can appear
    // in either order. The loader is used right after the wait without a null check because the
    // wait has just confirmed it.
    co_await engine::WaitUntil(ready);
    CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>()->LoadSceneForViewModelNamed(
        IsStoreV2Enabled() ? TabbedStoreViewModelClass : StoreViewModelClass,
        [handler = std::move(loadSceneHandler)](ViewModel&) {
            if (handler)
                handler();
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
}

// The context is taken by value because the coroutine outlives the call that started it; the
// condition below refers to the coroutine's own copy.
engine::Routine StorefrontsManager::RaiseStoreShownEventOnceStorefrontIsReady(std::string context)
{
    const DateTime start = ServerClock::ApproximateServerTime().UtcNow();
    // Ends on whichever comes first, the mapping or the timeout in seconds. After a timeout the
    // event is still raised, with StorefrontLoadFailedName as the storefront name if there is
    // still no mapping.
    const auto ready = [this, &context, start] {
        return GetStorefrontMapping(context) != nullptr
            || (ServerClock::ApproximateServerTime().UtcNow() - start).TotalSeconds() > StorefrontShownEventTimeOut;
    };
    co_await engine::WaitUntil(ready);
    StoreShownEvent shown;
    shown.Storefront = context;
    shown.StorefrontName = GetStorefrontNameByContext(context);
    // The main page reports itself as a popup too: the analytics have always counted it so.
    shown.StoreType = StoreShownEvent::StoreTypeEnum::Popup;
    DomainEvents::Raise(shown);
}

// ---- store deep links

engine::Routine StorefrontsManager::HandleDeeplink(DeepLinkRequestedEvent evt)
{
    // Links outside the store group leave here, before any waiting. They are not answered by this
    // method.
    const auto uri = UriExtensions::TryParseAbsoluteUri(evt.Uri);
    if (!uri || !DeeplinkUrlConstants::IsStoreGroup(uri->Path))
        co_return;
    // When the IsStorePageReady hook is set, it alone decides; the root's own state is asked only
    // without it.
    const auto storeLoaded = [] {
        if (IsStorePageReady)
            return IsStorePageReady();
        const auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>();
        return root && root->IsContentViewModelLoaded(RootScreens::Store);
    };
    co_await engine::WaitUntil(storeLoaded);
    if (uri->Host != DeeplinkUrlConstants::Host::Store)
        co_return;
    namespace Store = DeeplinkUrlConstants::AbsoluteUrl::Store;
    const auto& path = uri->Path;
    if (SameIgnoringCase(path, Store::DefaultOpen)) {
        ShowMainStorefront(MainStoreFrontName, &evt);
    } else if (SameIgnoringCase(path, Store::ScratcherOpen)) {
        ShowMainStorefront(GetScratcherStoreFrontName(), &evt);
    } else if (SameIgnoringCase(path, Store::MazeCoinStoreOpen)) {
        if (IsMazeActive(true))
            ShowMainStorefront(MazeStoreFrontName, &evt);
        else
            // Nothing to show; answered all the same so that the link does not hold the links behind it.
            Answer(evt);
    } else if (SameIgnoringCase(path, Store::OpenTab)) {
        // Without a contextname the main storefront opens. A given one goes through the same
        // context mapping as any other main store request.
        const auto context = QueryValue(evt, "contextname");
        ShowMainStorefront(context ? *context : std::string(MainStoreFrontName), &evt);
    } else if (SameIgnoringCase(path, Store::OpenListing)) {
        const auto name = QueryValue(evt, "storelistingname");
        if (!name) {
            Log()->Error(
                "Unable to find \"storelistingname\" in query parameters from deeplink - loading default store");
            ShowMainStorefront(MainStoreFrontName, &evt);
            co_return;
        }
        // Looks up the listing by its exact id, then the storefront that offers it; the empty
        // second argument excludes no context. Either step may fail, and both failures lead to the
        // default store, so the link still opens something.
        const auto listing = GetListingById(*name);
        const auto key = listing ? GetStorefrontMappingKeyFromListing(*listing, {}) : std::nullopt;
        if (key) {
            ShowMainStorefront(*key, &evt);
        } else {
            Log()->Error("Failed to open store listing \"" + *name + "\" from deeplink - loading default store");
            ShowMainStorefront(MainStoreFrontName, &evt);
        }
    } else if (SameIgnoringCase(path, Store::DirectPurchase)) {
        // The purchase shows its own confirmation and result; the link itself is done once the purchase starts.
        Answer(evt);
        // A missing name or one that is not among the direct sale offers ends quietly, the link
        // having been answered already.
        const auto name = QueryValue(evt, "storelistingname");
        const auto listing = name ? SaleStoreListingByName(*name) : nullptr;
        if (!listing)
            co_return;
        if (IsFreePurchase(listing.get()) || IsInGameCurrencyPurchase(listing.get())) {
            // Both callbacks need the same loading box, which does not exist until the purchase
            // starts, and they may run after this coroutine has ended. The shared holder keeps it
            // alive for them.
            auto busy = std::make_shared<std::unique_ptr<IndeterminateOperationPopup>>();
            auto start = [busy] {
                *busy = std::make_unique<IndeterminateOperationPopup>(
                    Text("Purchasing", "Completing your purchase...", "The loading box while a user buys an item"));
            };
            // Closes the box whether the purchase succeeded or not, as the result is ignored. The
            // check covers a purchase that finishes without ever having started the box.
            auto done = [busy](bool) {
                if (*busy)
                    (*busy)->ReleaseReservation();
                busy->reset();
            };
            if (IsFreePurchase(listing.get()))
                BuyFree(listing, DeepLinkContext, std::move(start), std::move(done));
            else
                BuyWithInGameCommodity(listing, DeepLinkContext, std::move(start), std::move(done));
        } else if (listing->PurchaseLimitPerCustomer
            && GetNumPurchasedOfListing(*listing) >= *listing->PurchaseLimitPerCustomer) {
            // Reached only for real-money listings: with a limit of 1 and one purchase made, the
            // user gets this alert and the purchase manager is not called.
            AlertEvent alert;
            alert.Title = Text("PurchaseLimitExceededIapTitle", "Sorry!", "");
            alert.Message = Text(
                "PurchaseLimitExceededIapMessage", "You have purchased this item the maximum number of times.", "");
            DomainEvents::Raise(alert);
        } else if (auto* purchases = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>()) {
            purchases->Purchase(listing, DeepLinkContext, DeepLinkContext);
        } else {
            Log()->Warn("No real-money purchase manager: the listing of the link is not bought");
        }
    }
}

} // namespace ruvo::ui
