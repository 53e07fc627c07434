/*
 * Drives two full-screen notices about a missing commodity and exposes their text, flags and
 * actions to bindings by name. Show stores its arguments first, then raises all properties,
 * activates the object and pushes it on the root view stack, so bindings read the new state. The
 * text getters keep no cached sentence; they build it from the stored fields on each call. The
 * segue handlers flip a flag from which TransitionComplete is derived. Both screens share the
 * helpers for pushing, popping and the diamonds sentence.
 */
#include "features/economy/store/InsufficientInventoryViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/StoreScreenRules.h"
#include "features/economy/store/StorefrontsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"

#include <utility>

namespace ruvo::ui {

namespace {

void PushIsolated(ViewModel& screen)
{
    // With no stack registered the push is skipped without an error, though Show has already
    // activated the object by then.
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Push(&screen, true, true);
}

void PopOne()
{
    // Pop is not told which screen is leaving, so Dismiss relies on its own screen being the
    // current entry.
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Pop();
}

std::string DiamondsSentence(std::int32_t quantity)
{
    // The English text serves both as the default handed to the lookup and as the last fallback.
    // In that fallback the placeholders stay as written, since no formatting has taken place.
    const std::string english = "You need an additional {0:n0} {1}";
    return LocalizationManager::GetFormattedString("YouNeedAdditionalDiamonds", english,
        std::string("The shortfall screen's sentence when the player lacks diamonds: amount, the diamond icon"),
        quantity, CommodityStringHelper::GetSprite(InsufficientInventoryLegacyViewModel::DiamondKey).value_or(""))
        .value_or(english);
}

} // namespace

// ---- the shortfall screen with its store

void InsufficientInventoryLegacyViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = InsufficientInventoryLegacyViewModel;
    // Makes a repeated call harmless: a type already in the registry is not defined again.
    if (registry.Find(typeid(VM)))
        return;
    // The string names are the contract with the bindings. TransitionComplete must be spelled here
    // as in the segue handlers, which raise it by that name.
    registry.Define<VM, ViewModel>("InsufficientInventoryLegacyViewModel")
        .Creatable()
        .Property("YourNeedsText", &VM::YourNeedsText)
        .Property("BuyMoreText", &VM::BuyMoreText)
        .Property("ShowBuy", &VM::ShowBuy)
        .Property("ShowDiamondPrompt", &VM::ShowDiamondPrompt)
        .Property("Storefront", &VM::Storefront)
        .Property("TransitionComplete", &VM::TransitionComplete)
        .Method("Buy", &VM::Buy)
        .Method("Dismiss", &VM::Dismiss);
}

void InsufficientInventoryLegacyViewModel::Show(std::int32_t quantity)
{
    // The empty action text never reaches the player, because YourNeedsText takes the diamonds
    // branch for this key.
    Show(quantity, DiamondKey, "", StorefrontsManager::GetMainStoreFrontName());
}

void InsufficientInventoryLegacyViewModel::Show(std::int32_t quantityLacking, const std::string& commodityKeyLacking,
    const std::string& actionText, const std::string& storefront)
{
    _quantityLacking = quantityLacking;
    _commodityKeyLacking = commodityKeyLacking;
    _actionText = actionText;
    // The bonus-roll storefront is the main one by name.
    _storefront = storefront == IStorefrontsManager::MainStoreFrontName ? StorefrontsManager::GetMainStoreFrontName()
                                                                        : storefront;
    // After Show, ShowBuy and ShowDiamondPrompt are opposites. Before the first Show both are
    // false, as the key is still empty.
    _withBuy = commodityKeyLacking != DiamondKey;
    RaiseAllPropertiesChanged();
    GetGameObject().SetActive(true);
    PushIsolated(*this);
    if (_withBuy)
        StartCoroutine(PopulateStorefrontNextFrame(_storefront));
}

// The name is taken by value because the coroutine resumes after Show has returned; a reference
// could dangle, and another Show may have changed the field by then.
engine::Routine InsufficientInventoryLegacyViewModel::PopulateStorefrontNextFrame(std::string storefront)
{
    co_await engine::WaitForNextFrame {};
    // The embedded store fills itself from the message; components without the operation ignore it.
    engine::BroadcastMessage(GetGameObject(), PopulateStorefrontMessage, engine::Value(storefront));
}

void InsufficientInventoryLegacyViewModel::Buy()
{
    // Opens the popup for the name Show resolved. This screen is not popped here; that is left to
    // Dismiss.
    StorefrontsManager::ShowStorefrontPopup(_storefront, false, sdk::Placement::NonePlacement(), nullptr);
}

void InsufficientInventoryLegacyViewModel::Dismiss()
{
    PopOne();
}

std::string InsufficientInventoryLegacyViewModel::YourNeedsText() const
{
    if (_commodityKeyLacking == DiamondKey)
        return DiamondsSentence(_quantityLacking);
    return StoreScreenRules::ShortfallSentence(_quantityLacking, _commodityKeyLacking, _actionText);
}

std::string InsufficientInventoryLegacyViewModel::BuyMoreText() const
{
    // A commodity without a sprite puts an empty string in place of {0}, so the button keeps its
    // wording and only lacks the icon.
    const std::string english = "Buy more {0} in the store";
    return LocalizationManager::GetFormattedString("BuyMoreItemInStore", english,
        std::string("The shortfall screen's buy button: the commodity's icon"),
        CommodityStringHelper::GetSprite(_commodityKeyLacking).value_or(""))
        .value_or(english);
}

void InsufficientInventoryLegacyViewModel::HandleSegueBegin()
{
    ViewModel::HandleSegueBegin();
    // The flag changes before the property is raised, so a listener that calls TransitionComplete
    // gets the same false that the notification carries.
    _segueInProgress = true;
    RaisePropertyChanged("TransitionComplete", engine::Value(false));
}

void InsufficientInventoryLegacyViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    _segueInProgress = false;
    RaisePropertyChanged("TransitionComplete", engine::Value(true));
}

// ---- the diamonds screen

void InsufficientInventoryViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = InsufficientInventoryViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("InsufficientInventoryViewModel")
        .Creatable()
        .Property("YourNeedsText", &VM::YourNeedsText)
        .Property("TransitionComplete", &VM::TransitionComplete)
        .Method("Dismiss", &VM::Dismiss);
}

void InsufficientInventoryViewModel::Show(std::int32_t quantity)
{
    _quantity = quantity;
    RaiseAllPropertiesChanged();
    GetGameObject().SetActive(true);
    PushIsolated(*this);
}

void InsufficientInventoryViewModel::Show(
    std::int32_t quantityLacking, const std::string&, const std::string&, const std::string&)
{
    // Overload resolution picks the one-argument Show, so both entry points share one path and
    // there is no recursion.
    Show(quantityLacking);
}

void InsufficientInventoryViewModel::Dismiss()
{
    PopOne();
}

std::string InsufficientInventoryViewModel::YourNeedsText() const
{
    return DiamondsSentence(_quantity);
}

void InsufficientInventoryViewModel::HandleSegueBegin()
{
    ViewModel::HandleSegueBegin();
    _segueInProgress = true;
    RaisePropertyChanged("TransitionComplete", engine::Value(false));
}

void InsufficientInventoryViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    _segueInProgress = false;
    RaisePropertyChanged("TransitionComplete", engine::Value(true));
}

} // namespace ruvo::ui
