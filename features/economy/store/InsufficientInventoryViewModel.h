#pragma once

// The first store generation's shortfall screens: a full screen saying how much of a commodity the player lacks.
//
// InsufficientInventoryLegacyViewModel names the missing commodity and the action, embeds a storefront of the missing
// commodity (the first-generation or legacy store in its scene, filled by the message "PopulateStorefront" a frame
// after the screen was pushed) and offers a button that opens the store popup; for diamonds it shows the diamond
// prompt instead. InsufficientInventoryViewModel is the diamonds-only form. Both push themselves as isolated views
// with back allowed and pop one entry when dismissed. Amounts are written with group separators.
//
// The storefronts manager names them by its legacy flag (StorefrontsManager::GetInsufficientInventoryViewModelClass);
// the show requests of the live store open the popup store with a shortfall message instead. Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <string>

namespace ruvo::ui {

class IInsufficientInventoryViewModel {
public:
    virtual ~IInsufficientInventoryViewModel() = default;
    virtual void Show(std::int32_t quantity) = 0;
    virtual void Show(std::int32_t quantityLacking, const std::string& commodityKeyLacking,
        const std::string& actionText, const std::string& storefront)
        = 0;
};

class InsufficientInventoryLegacyViewModel final : public ViewModel, public IInsufficientInventoryViewModel {
public:
    static constexpr const char* DiamondKey = "DiamondDazu";
    static constexpr const char* PopulateStorefrontMessage = "PopulateStorefront";

    static void Register(engine::TypeRegistry& registry);

    void Show(std::int32_t quantity) override;
    void Show(std::int32_t quantityLacking, const std::string& commodityKeyLacking, const std::string& actionText,
        const std::string& storefront) override;
    void Buy();
    void Dismiss();

    std::string YourNeedsText() const;
    std::string BuyMoreText() const;
    bool ShowBuy() const { return _withBuy; }
    bool ShowDiamondPrompt() const { return _commodityKeyLacking == DiamondKey; }
    const std::string& Storefront() const { return _storefront; }
    bool TransitionComplete() const { return !_segueInProgress; }

    void HandleSegueBegin() override;
    void HandleSegueComplete() override;

private:
    engine::Routine PopulateStorefrontNextFrame(std::string storefront);

    std::int32_t _quantityLacking = 0;
    std::string _commodityKeyLacking;
    std::string _actionText;
    std::string _storefront;
    bool _withBuy = false;
    bool _segueInProgress = false;
};

class InsufficientInventoryViewModel final : public ViewModel, public IInsufficientInventoryViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void Show(std::int32_t quantity) override;
    // Only the quantity counts: this screen is about diamonds.
    void Show(std::int32_t quantityLacking, const std::string& commodityKeyLacking, const std::string& actionText,
        const std::string& storefront) override;
    void Dismiss();

    std::string YourNeedsText() const;
    bool TransitionComplete() const { return !_segueInProgress; }

    void HandleSegueBegin() override;
    void HandleSegueComplete() override;

private:
    std::int32_t _quantity = 0;
    bool _segueInProgress = false;
};

} // namespace ruvo::ui
