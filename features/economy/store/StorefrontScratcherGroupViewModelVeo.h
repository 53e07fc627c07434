#pragma once

// StorefrontScratcherGroupViewModelVeo: one section of the first-generation scratcher store for one scratcher kind
// (Ruvo Master, super, mega, common): its banner, title, the enclosing store's listings of that kind in the store's
// order, and an alert with the kind's odds text (a game setting). Its data is one scratcher commodity key, an element
// of the store's CommodityListingOrder; a key of no known kind is the common kind. Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class StorefrontScratcherGroupViewModelVeo : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene data: the banner of each kind.
    std::shared_ptr<uikit::Sprite> _REZBanner, _superBanner, _megaBanner, _commonBanner;

    void SetData(const engine::Value& data) override;
    void ShowLootInfo();

    engine::Value Banner() const;
    const std::string& BannerText() const { return _bannerText; }
    bool REZBannerActive() const { return _REZBannerActive; }
    // The enclosing first-generation store's listings that credit the group's kind.
    engine::Value OrderedListings() const;

    const std::string& CommodityKey() const { return _commodityKey; }
    const std::string& LootBoxDescription() const { return _lootBoxDescription; }
    const std::shared_ptr<uikit::Sprite>& BannerSprite() const { return _banner; }

private:
    std::string _commodityKey;
    std::shared_ptr<uikit::Sprite> _banner;
    std::string _bannerText;
    bool _REZBannerActive = false;
    std::string _lootBoxDescription;
};

} // namespace ruvo::ui
