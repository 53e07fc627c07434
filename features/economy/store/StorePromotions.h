#pragma once

// The store's promotions: StorePromoMarqueeViewModel, the marquee at the top of the main store that shows the listings
// of the storefront "StoreBanner" (the store screen shows it only when that storefront has listings and the store is
// not a popup), and StorePromoBannerViewModel, one banner of it, whose tap buys its listing for real money. The
// marquee fills itself once, when purchasing has started, and does not follow later store updates. Main thread.

#include "features/economy/store/StoreListing.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

class StorePromoMarqueeViewModel final : public ViewModel {
public:
    static constexpr const char* StoreBannerStorefront = "StoreBanner";

    static void Register(engine::TypeRegistry& registry);

    ~StorePromoMarqueeViewModel() override;

    // The kept promotion listings in order (each a StoreListing, bound as its wire listing).
    engine::Value StorePromos() const;
    const std::vector<std::shared_ptr<StoreListing>>& Promos() const { return _promos; }
    bool IsPopulated() const { return _populated; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine Populate(engine::Handle<StorePromoMarqueeViewModel> self);

    std::vector<std::shared_ptr<StoreListing>> _promos;
    bool _populated = false;
    engine::Coroutine _populateRoutine;
};

class StorePromoBannerViewModel final : public ViewModel {
public:
    static constexpr const char* PromoContext = "StoreBanner";
    static constexpr const char* PromoStoreType = "legacy";

    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    // The listing's name.
    std::string Title() const;
    // Buys the listing for real money; a listing without a platform product id cannot be bought.
    void OnClickPromo();
    const std::shared_ptr<StoreListing>& Listing() const { return _listing; }

private:
    std::shared_ptr<StoreListing> _listing;
};

} // namespace ruvo::ui
