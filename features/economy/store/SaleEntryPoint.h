#pragma once

// SaleEntryPoint: keeps one store-sale button up to date for the screen that hosts it: the sale's icon (downloaded
// from the entry's address), an optional tag text, a particle effect, a countdown while the sale is timed, and a tap
// that opens the sale's storefront as a popup. The host hands over, once (Init), the function that answers the
// current sale entry and the actions that announce its own properties; the entry point refreshes itself when the
// store listings are updated, after every credited purchase, and once a second while a timed sale runs (the
// one-second tick of CentralTimer, left when the sale ends, when a refresh finds no timed sale, or when the
// component is destroyed). An icon that arrives after its sale has gone is given back, not shown. Main thread.

#include "features/store/IStorefrontsManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Texture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
template<class T> class GenericHandler;
}

namespace ruvo::ui {

struct PurchaseCreditedEvent;

class SaleEntryPoint final : public engine::Component {
public:
    using GetSaleEntryFunc = std::function<std::shared_ptr<StoreSaleEntryDto>()>;
    using Announce = std::function<void()>;

    // The view's particle effects: one child per effect (none assigned: no effect).
    engine::Handle<engine::GameObject> particlesRoot;

    void Init(GetSaleEntryFunc getSaleEntry, Announce raiseAllProperties, Announce raiseSpriteProperty,
        Announce raiseTimeRemainingProperty, Announce raiseEnableEntryPointTag,
        std::optional<std::string> popupActionText, std::optional<std::string> popupTitleText);
    void UpdateSaleEntry();
    void OnSaleClick();
    void RaiseStoreSaleEntryProperties();

    // --- Properties for the host ---
    bool IsSaleActive() const { return _saleEntry != nullptr; }
    bool StoreSaleIsTimed() const;
    std::string StoreSaleTimeRemaining() const;
    const std::shared_ptr<uikit::Sprite>& StoreSaleEntrySprite() const { return _sprite; }
    void SetStoreSaleEntrySprite(std::shared_ptr<uikit::Sprite> sprite);
    const std::string& StoreSaleEntryPointTagText() const { return _tagText; }
    void SetStoreSaleEntryPointTagText(std::string text) { _tagText = std::move(text); }
    bool EnableStoreSaleEntryPointTag() const;
    std::int32_t ParticleAnimation() const;
    const std::shared_ptr<StoreSaleEntryDto>& SaleEntry() const { return _saleEntry; }
    bool IsAttachedToTick() const { return _attachedToTick; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Enable();
    void Disable();
    void UpdateTimer();
    void OnTick();
    void RequestIcon();
    void SetTagData();
    void ReleaseIcon();
    void Call(const Announce& announce) const
    {
        if (announce)
            announce();
    }

    std::shared_ptr<StoreSaleEntryDto> _saleEntry;
    bool _attachedToTick = false;
    std::shared_ptr<uikit::Sprite> _sprite;
    bool _spriteDownloaded = false;
    std::string _tagText;
    std::int32_t _maxParticleEffect = 0;
    GetSaleEntryFunc _getSaleEntry;
    Announce _raiseAll;
    Announce _raiseSprite;
    Announce _raiseTimeRemaining;
    Announce _raiseEnableTag;
    std::optional<std::string> _popupActionText;
    std::optional<std::string> _popupTitleText;
    std::shared_ptr<GenericHandler<StoreListingsUpdatedEvent>> _listingsUpdated;
    std::shared_ptr<GenericHandler<PurchaseCreditedEvent>> _purchaseCredited;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
