#pragma once

// A vanity gameboard of the catalogue with the state of its skin: whether the catalogue's content lists it, whether
// its skin's bundle is on the device, and the skin asset while it is in the commodity asset manager's memory cache.
// Plain storage, set by the commodity asset manager. Main thread.

#include "platform/engine/Asset.h"
#include "ui/shell/VanityGameboard.h"

#include <memory>
#include <string>
#include <utility>

namespace ruvo::ui {

class VanityGameboardSkin final : public VanityGameboard {
public:
    explicit VanityGameboardSkin(std::string commodityKey) { CommodityKey = std::move(commodityKey); }
    bool IsSkinDownloaded() const override { return SkinDownloaded; }

    // The skin asset of the gameboard's bundle, held while cached.
    std::shared_ptr<engine::Asset> SkinData;
    bool SkinDownloaded = false;
    bool IsSkinCached = false;
    bool HasDownloadableContent = false;
};

} // namespace ruvo::ui
