/*
 * Turns a commodity key into at most one preview request, testing for a cosmetic first and for a
 * card only when that fails.
 */
#include "features/rewards/RewardPreviewUtility.h"

#include "features/collections/IREZCollectionManager.h"
#include "features/vanity/VanityEvents.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"

namespace ruvo::ui {

void RewardPreviewUtility::ShowPreviewForRezAndVanityItems(const std::string& commodityKey)
{
    // The last inner branch takes any remaining cosmetic as a frame, so a new kind of cosmetic
    // would open the frame preview until it has a branch of its own.
    if (CommodityDefinitions::IsVanityItem(commodityKey)) {
        if (CommodityDefinitions::IsVanityGameboard(commodityKey))
            DomainEvents::Raise(ShowVanityGameboardOverlayEvent(commodityKey, VanityGameboardOverlayType::Preview));
        else if (CommodityDefinitions::IsVanityDie(commodityKey))
            DomainEvents::Raise(ShowVanityItemPreviewEvent(commodityKey, VanityItemType::VanityDazu));
        else
            DomainEvents::Raise(ShowVanityItemPreviewEvent(commodityKey, VanityItemType::VanityFrames));
    } else if (IREZCollectionManager::IsCommodityREZCard(commodityKey)) {
        DomainEvents::Raise(ShowRezPreviewEvent(commodityKey));
    }
}

} // namespace ruvo::ui
