#pragma once

// InterstitialPopupViewModel: a popup that shows one downloaded picture (InterstitialPopupDto's ImgUrl), and its
// store form StoreInterstitialPopupViewModel, which also offers one listing for sale (StoreInterstitialPopupDto).
// The popup manager answers a PopupEvent of type InterstitialPopup with the store form when the payload carries a
// listing and with the plain one otherwise (InterstitialPopupPresenter); their scenes are loaded on demand.
//
// The offer never buys twice at once with an in-game currency (a pending purchase ignores further taps); a
// real-money purchase is the purchase manager's to refuse. The back key dismisses the popup while it is on top. Main
// thread.

#include "core/economy/StoreListingSkuDto.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPayloads.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

struct HardwareBackEvent;
struct IndeterminateOperation;

class InterstitialPopupViewModel : public ViewModel {
public:
    static constexpr const char* SceneName = "InterstitialPopup";

    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    virtual void Dismiss();

    bool IsLoaded() const { return _isLoaded; }
    engine::Value InsterstitialImage() const { return engine::Value::Boxed(_image); }
    const std::shared_ptr<InterstitialPopupDto>& Model() const { return _model; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadImage();
    void SetIsLoaded(bool loaded);

    std::shared_ptr<InterstitialPopupDto> _model;
    std::shared_ptr<uikit::Sprite> _image;
    bool _isLoaded = false;
    std::shared_ptr<GenericHandler<HardwareBackEvent>> _onBack;
};

class StoreInterstitialPopupViewModel final : public InterstitialPopupViewModel {
public:
    static constexpr const char* SceneName = "StoreInterstitialPopup";
    static constexpr const char* StoreTypeStoreInterstitial = "StoreInterstitial";

    // Buys a listing with an in-game commodity through the storefronts manager: the start handler runs when the
    // purchase begins, the completion with its outcome. False when the purchase was refused without either (the
    // manager has shown its failure). The host binds it to the storefronts manager's in-game purchase.
    static inline engine::Hook<bool(std::shared_ptr<StoreListingSkuDto> listing, std::string context,
        std::function<void()> onPurchaseStart, std::function<void(bool)> onPurchaseComplete)>
        BuyWithInGameCommodity {"StoreInterstitialPopupViewModel::BuyWithInGameCommodity"};

    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    void BuyListing();
    void OnWillTransitionIn() override;

    std::string LocalizedPrice() const;
    std::optional<std::string> OriginalPrice() const;
    // The bound form: none or the text.
    engine::Value OriginalPriceValue() const;
    bool IsPendingPurchase() const { return _pendingPurchase; }
    const std::shared_ptr<StoreListingSkuDto>& Listing() const { return _storeListing; }

private:
    std::shared_ptr<StoreListingSkuDto> _storeListing;
    bool _pendingPurchase = false;
    std::shared_ptr<IndeterminateOperation> _purchasing;
};

// Presents a PopupEvent of type InterstitialPopup: the store offer for a StoreInterstitialPopupDto, the plain
// picture for any other payload. Registered with the popup manager by Register (idempotent).
class InterstitialPopupPresenter final : public IPopupPresenter {
public:
    static void Register();
    void Present(PopupManager& manager, const PopupEvent& request) override;
};

} // namespace ruvo::ui
