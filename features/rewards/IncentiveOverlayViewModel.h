#pragma once

// IncentiveOverlayViewModel: the overlay that shows what connecting the account to Facebook granted: up to three of
// the rewards, vanity dice first, then vanity frames, then everything else (each group in the order given), with a
// "Got It" button. The social connection's manager hears UserReceivedFacebookConnectAwardsEvent and, for a
// non-empty list, calls OpenForConnectAwards, which loads the overlay's scene, hands it the adjustments and shows it.
//
// Until the commodity manifest is there the slots show the adjustments in their given order and none counts as a
// vanity item. Main thread.

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "services/economy/CommodityService.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class IncentiveOverlayViewModel : public ViewModel {
public:
    using Items = std::vector<std::shared_ptr<LineItemAdjustmentDto>>;
    static constexpr std::size_t SlotCount = 3;

    static void Register(engine::TypeRegistry& registry);
    // Loads the overlay's scene without blocking input, hands it the adjustments and shows it; an empty list loads
    // nothing.
    static void OpenForConnectAwards(Items adjustments);

    const Items& IncentiveItems() const { return _items; }
    void SetIncentiveItems(Items items) { _items = std::move(items); }

    // Pushes the overlay isolated with back allowed, then orders the items on the framework's host.
    void Show();
    // Removes the overlay's entry wherever it stands on the navigation stack.
    void Dismiss();

    // Slot n (0 to 2) of the bindable properties.
    bool HaveReward(std::size_t slot) const { return slot < _items.size(); }
    engine::Value RewardCommodityKey(std::size_t slot) const;
    engine::Value RewardCommodityQuantity(std::size_t slot) const;
    bool IsRewardCommodityVanityItem(std::size_t slot) const;
    std::string ActionButtonText() const;
    template<std::size_t N> bool HaveRewardN() const { return HaveReward(N); }
    template<std::size_t N> engine::Value RewardCommodityKeyN() const { return RewardCommodityKey(N); }
    template<std::size_t N> engine::Value RewardCommodityQuantityN() const { return RewardCommodityQuantity(N); }
    template<std::size_t N> bool IsRewardCommodityVanityItemN() const { return IsRewardCommodityVanityItem(N); }

    // Vanity dice, then vanity frames, then the rest, each group in the given order; a key the manifest lacks goes
    // with the rest.
    template<class CategoryOf> static Items Ordered(const Items& items, const CategoryOf& categoryOf)
    {
        Items ordered;
        for (const char* category : {"VanityDazu", "VanityFrames"})
            for (const auto& item : items)
                if (item && categoryOf(item->CommodityKey) == category)
                    ordered.push_back(item);
        for (const auto& item : items)
            if (!item
                || (categoryOf(item->CommodityKey) != "VanityDazu" && categoryOf(item->CommodityKey) != "VanityFrames"))
                ordered.push_back(item);
        return ordered;
    }

private:
    engine::Routine ProcessIncentiveItems();
    std::optional<std::string> CategoryOf(const std::optional<std::string>& key) const;

    Items _items;
    // The game's commodity manifest, once it has loaded.
    std::shared_ptr<CommodityManifest<VuroDurirozazOzo>> _manifest;
};

} // namespace ruvo::ui
