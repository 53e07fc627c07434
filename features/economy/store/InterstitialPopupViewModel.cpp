/*
 * Shows a single picture fetched by URL and, in the derived store form, a price with a buy action
 * for one listing. InterstitialPopupPresenter picks the view model from the payload's type;
 * SetData then unpacks that payload, and the base class starts the image request while the store
 * form takes the listing and announces its prices. Image and in-game purchase answers come back
 * through callbacks that hold a Handle to the popup and do nothing once it is gone. Dismissing
 * gives up the payload, which also makes any image answer still under way irrelevant.
 */
#include "features/economy/store/InterstitialPopupViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/StoreCreditItems.h"
#include "features/economy/store/StorefrontsManager.h"
#include "platform/engine/Handle.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityService.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/theming/ITextureManager.h"

#include <utility>

namespace ruvo::ui {

namespace {

// Accepts a payload boxed either as the common PopupDtoBase pointer or as a pointer to T itself. A
// base pointer to some other kind of payload gives null, so callers must check the result.
template<class T> std::shared_ptr<T> PayloadOf(const engine::Value& data)
{
    if (const auto* base = data.TryGet<std::shared_ptr<PopupDtoBase>>())
        return std::dynamic_pointer_cast<T>(*base);
    if (const auto* shared = data.TryGet<std::shared_ptr<T>>())
        return *shared;
    return nullptr;
}

// The null checks cover the path to the list, not its first element, so the result can be null
// even for a list that is not empty.
std::shared_ptr<LineItemAdjustmentDto> FirstDebit(const StoreListingSkuDto& listing)
{
    if (!listing.Debit || !listing.Debit->Adjustments || listing.Debit->Adjustments->empty())
        return nullptr;
    return listing.Debit->Adjustments->front();
}

} // namespace

// ---- the picture

void InterstitialPopupViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = InterstitialPopupViewModel;
    // The property names are repeated as strings in the RaisePropertyChanged calls below; change
    // both places together.
    registry.Define<VM, ViewModel>("InterstitialPopupViewModel")
        .Creatable()
        .Property("IsLoaded", &VM::IsLoaded)
        .Property("InsterstitialImage", &VM::InsterstitialImage)
        .Method("Dismiss", &VM::Dismiss);
}

// The handler captures a raw this, so it must not outlive the popup; OnDestroy removes it through
// the registration kept in _onBack.
void InterstitialPopupViewModel::Awake()
{
    ViewModel::Awake();
    _onBack = DomainEvents::RegisterDomainEventHandler<HardwareBackEvent>([this](const HardwareBackEvent&) {
        if (IsActiveAndOnTopOfViewStack())
            Dismiss();
    });
}

void InterstitialPopupViewModel::OnDestroy()
{
    if (_onBack)
        DomainEvents::UnregisterDomainEventHandler<HardwareBackEvent>(*_onBack);
    _onBack.reset();
    ViewModel::OnDestroy();
}

void InterstitialPopupViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    _model = PayloadOf<InterstitialPopupDto>(data);
    LoadImage();
}

void InterstitialPopupViewModel::LoadImage()
{
    // Cleared before any early return, so a payload without a picture, or a missing texture
    // manager, leaves the popup marked as not loaded even if an earlier picture had arrived.
    SetIsLoaded(false);
    if (!_model || _model->ImgUrl.empty())
        return;
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (!textures)
        return;
    const engine::Handle<InterstitialPopupViewModel> self(this);
    // Copied so that the callback can compare the address it asked for with the one the popup
    // wants by then. If payload A is replaced by B before A's sprite arrives, the two differ and
    // A's sprite is dropped. After Dismiss there is no model, and the sprite is dropped as well.
    const auto url = _model->ImgUrl;
    textures->GetSprite(url, this, false, [self, url](std::shared_ptr<uikit::Sprite> sprite) {
        auto* popup = self.Get();
        // A later payload's picture replaces this one.
        if (!popup || !popup->_model || popup->_model->ImgUrl != url || !sprite)
            return;
        // The picture is stored and announced before IsLoaded turns true, so whoever reacts to
        // IsLoaded already finds the new image.
        popup->_image = std::move(sprite);
        popup->RaisePropertyChanged("InsterstitialImage", popup->InsterstitialImage());
        popup->SetIsLoaded(true);
    });
}

void InterstitialPopupViewModel::SetIsLoaded(bool loaded)
{
    _isLoaded = loaded;
    RaisePropertyChanged("IsLoaded", engine::Value(_isLoaded));
}

// Takes the popup off the view stack, then tells the payload's owner. The pop is skipped while the
// popup is already transitioning out, so a repeated dismiss does not pop twice.
void InterstitialPopupViewModel::Dismiss()
{
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    if (stack && stack->IsViewModelTypeInStack<InterstitialPopupViewModel>() && !IsTransitioningOut())
        stack->Pop();
    // Emptying _model before the callback makes OnDismiss run at most once per payload, even if it
    // calls Dismiss again, and the local pointer keeps the payload alive while its own callback
    // runs.
    auto model = std::exchange(_model, nullptr);
    if (model && model->OnDismiss)
        model->OnDismiss();
}

// ---- the store offer

void StoreInterstitialPopupViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = StoreInterstitialPopupViewModel;
    registry.Define<VM, InterstitialPopupViewModel>("StoreInterstitialPopupViewModel")
        .Creatable()
        .Property("LocalizedPrice", &VM::LocalizedPrice)
        .Property("OriginalPrice", &VM::OriginalPriceValue)
        .Method("BuyListing", &VM::BuyListing);
}

void StoreInterstitialPopupViewModel::SetData(const engine::Value& data)
{
    // The base class goes first to set the model and request the picture. The listing must be
    // assigned before the two notifications below, because both prices are computed from it.
    InterstitialPopupViewModel::SetData(data);
    const auto payload = PayloadOf<StoreInterstitialPopupDto>(data);
    _storeListing = payload ? payload->StoreListing : nullptr;
    RaisePropertyChanged("LocalizedPrice", engine::Value(LocalizedPrice()));
    RaisePropertyChanged("OriginalPrice", OriginalPriceValue());
}

// An absent purchase manager, no price and an empty price all end in the localized "Loading" text,
// so the bound label is never blank for lack of a price.
std::string StoreInterstitialPopupViewModel::LocalizedPrice() const
{
    const auto* purchasing = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
    const auto price = purchasing ? purchasing->GetLocalizedPrice(_storeListing.get()) : std::nullopt;
    if (price && !price->empty())
        return *price;
    return LocalizationManager::GetString(
        "Loading", std::string("Loading"), std::string("A store price that has not arrived yet"))
        .value_or("Loading");
}

// Gives a price to compare with only when both listings have a first debit and the quantities
// differ: 499 against 999 yields the price of OriginalListing, 499 against 499 yields none.
std::optional<std::string> StoreInterstitialPopupViewModel::OriginalPrice() const
{
    if (!_storeListing || !_storeListing->OriginalListing)
        return std::nullopt;
    const auto debit = FirstDebit(*_storeListing);
    const auto originalDebit = FirstDebit(*_storeListing->OriginalListing);
    if (!debit || !originalDebit || debit->Quantity.Value() == originalDebit->Quantity.Value())
        return std::nullopt;
    const auto* purchasing = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
    return purchasing ? purchasing->GetLocalizedPrice(_storeListing->OriginalListing.get()) : std::nullopt;
}

engine::Value StoreInterstitialPopupViewModel::OriginalPriceValue() const
{
    const auto original = OriginalPrice();
    return original ? engine::Value(*original) : engine::Value();
}

// Splits by currency. Real money is handed to the purchase manager and leaves _pendingPurchase
// untouched; in-game currency goes through the hook, guarded by that flag until completion.
void StoreInterstitialPopupViewModel::BuyListing()
{
    if (_pendingPurchase || !_storeListing)
        return;
    if (!StorefrontsManager::IsInGameCurrencyPurchase(_storeListing.get())) {
        // The context of the store the offer was shown over; the main storefront before any store was opened.
        const auto* storefronts = StorefrontsManager::Instance();
        const auto context = storefronts && storefronts->GetContext() ? *storefronts->GetContext()
                                                                      : StorefrontsManager::GetMainStoreFrontName();
        if (auto* purchasing = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>())
            purchasing->Purchase(_storeListing, context, StoreTypeStoreInterstitial);
        return;
    }
    // Set before the hook is called, because a completion that runs inside the call clears it;
    // setting it afterwards would leave the offer locked.
    _pendingPurchase = true;
    const engine::Handle<StoreInterstitialPopupViewModel> self(this);
    auto onStart = [self] {
        if (auto* popup = self.Get())
            IndeterminateOperation::Start(popup->_purchasing,
                LocalizationManager::GetString("Purchasing", std::string("Completing your purchase..."),
                    std::string("Shown while a purchase completes"))
                    .value_or(""),
                false);
    };
    // The outcome is ignored on purpose of release alone: success and failure both unlock the
    // offer and end the progress indicator.
    auto onComplete = [self](bool) {
        if (auto* popup = self.Get()) {
            popup->_pendingPurchase = false;
            IndeterminateOperation::End(popup->_purchasing);
        }
    };
    // A refusal that reports nothing (or no manager at all) must not leave the offer pending for ever.
    if (!BuyWithInGameCommodity(_storeListing, StorefrontsManager::GetMainStoreFrontName(), onStart, onComplete))
        onComplete(false);
}

void StoreInterstitialPopupViewModel::OnWillTransitionIn()
{
    InterstitialPopupViewModel::OnWillTransitionIn();
    DomainEvents::Raise(PopupAudioEvent::Instance());
}

// ---- the popup request

void InterstitialPopupPresenter::Register()
{
    // A repeated call keeps the presenter that is already registered.
    if (!PopupManager::PresenterFor(PopupType::InterstitialPopup))
        PopupManager::RegisterPopup(PopupType::InterstitialPopup, std::make_shared<InterstitialPopupPresenter>());
}

void InterstitialPopupPresenter::Present(PopupManager& manager, const PopupEvent& request)
{
    // The cast also fails for an absent payload, which therefore opens the plain popup.
    if (std::dynamic_pointer_cast<StoreInterstitialPopupDto>(request.Data))
        manager.PushView<StoreInterstitialPopupViewModel>(request.Data, true, true);
    else
        manager.PushView<InterstitialPopupViewModel>(request.Data, true, true);
}

} // namespace ruvo::ui
