#pragma once

// Commodity artwork from downloadable content. So far: dice skins, each a bundle named after the skin's commodity key
// holding the two face atlases ("unselectedAtlas", "selectedAtlas") as PNG text assets. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace ruvo::ui {

class DazuSkin;

class ICommodityAssetManager {
public:
    using DazuSkinHandler = std::function<void(std::shared_ptr<DazuSkin>)>;
    virtual ~ICommodityAssetManager() = default;
    // Loads the dice skin of a vanity die and calls the handler once with it (the shared default skin for the classic
    // die or a key the content does not list; a skin whose atlas failed holds none in that slot).
    virtual void GetDazuSkinTexture(const std::string& skin, bool opponentDazu, DazuSkinHandler handler) = 0;
};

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
