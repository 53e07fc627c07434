#pragma once

// Commodity artwork from downloadable content. So far: dice skins, each a bundle named after the skin's commodity key
// holding the two face atlases ("unselectedAtlas", "selectedAtlas") as PNG text assets. Main thread only.

#include "features/economy/commodities/ICommodityAssetManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace ruvo::ui {

class CommodityAssetManager final : public engine::Component, public ICommodityAssetManager {
public:
    static constexpr const char* UnselectedAtlasName = "unselectedAtlas";
    static constexpr const char* SelectedAtlasName = "selectedAtlas";

    void GetDazuSkinTexture(const std::string& skin, bool opponentDazu, DazuSkinHandler handler) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadDazuSkin(std::string skin, DazuSkinHandler handler);

    std::set<std::string> _loadingSkins;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
