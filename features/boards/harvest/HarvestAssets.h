#pragma once

// The harvest board's art: which crop grows in which section (the equipped harvest skin's crop names), the sprite
// names of crop yields and basket stages, and the sprites themselves, loaded from the bundle a crop's DlcKey names.
// HarvestAssetManager sits on the board scene and registers itself in the service locator while it lives;
// HarvestGameboardSkinViewModel hands it each harvest skin it equips and publishes the skin's watering can.
// Main thread only.

#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/gameboard/GameboardSkinData.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class IAssetBundleManager;
} // namespace ruvo

namespace ruvo::ui {

// The harvest kind of gameboard skin: one crop name per section (index = section index) and the watering can.
struct HarvestGameboardSkinData : GameboardSkinData {
    std::optional<std::vector<std::string>> CropNames;
    std::shared_ptr<uikit::Sprite> WateringCan;
};

class HarvestAssetManager final : public engine::Component, public engine::Reflectable {
public:
    static constexpr const char* EmptyBasketSpriteName = "Harvest_Crop_Basket_Empty";
    static constexpr double BonusThreshold1 = 26.0;
    static constexpr double BonusThreshold2 = 51.0;
    // Not 100: a basket a hair short of full in floating point shows complete.
    static constexpr double BonusThreshold3 = 99.99;
    static constexpr int SmallCropYieldMaxScore = 11;
    static constexpr int MediumCropYieldMaxScore = 22;

    using SpriteHandler = std::function<void(std::shared_ptr<uikit::Sprite>)>;

    static void Register(engine::TypeRegistry& registry);

    // A new skin forgets the crop order of the game, which was drawn from the old skin's names.
    void SetHarvestSkinData(std::shared_ptr<HarvestGameboardSkinData> skinData)
    {
        _skin = std::move(skinData);
        _cropOrder.clear();
    }
    const std::shared_ptr<HarvestGameboardSkinData>& HarvestSkin() const { return _skin; }
    // The open game's order of the skin's crop names (empty: the skin's own order).
    void SetCropOrder(std::vector<std::string> cropNames) { _cropOrder = std::move(cropNames); }
    const std::vector<std::string>& CropOrder() const { return _cropOrder; }

    // The crop for the section (a negative index gives the first), from the game's crop order when there is one,
    // else the skin's names; empty without a skin or names, and past the end of the names.
    std::string GetCropBySectionId(int sectionId) const;
    static std::string GetCropSpriteName(const std::string& cropName, int points);
    static std::string GetBasketSpriteName(const std::string& cropName, double bonusPercent);

    // Loads the sprite from the bundle (a PNG text asset of that name, drawn whole); the handler gets it, or none. A
    // bundle name that is not a plain bundle name (a path, say) is refused with a warning and answered none: it
    // comes from the server and the skin.
    void LoadSprite(const std::string& dlcKey, const std::string& assetName, SpriteHandler onAssetLoaded);
    // The sprite when its bundle is already loaded; none otherwise (and for a name that is not a bundle name).
    std::shared_ptr<uikit::Sprite> GetAssetBundleIfLoaded(const std::string& bundleName, const std::string& assetName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IAssetBundleManager* Bundles();

    std::shared_ptr<HarvestGameboardSkinData> _skin;
    std::vector<std::string> _cropOrder;
};

class HarvestGameboardSkinViewModel final : public GameboardSkinViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    std::shared_ptr<HarvestGameboardSkinData> HarvestSkin() const;
    std::shared_ptr<uikit::Sprite> WateringCan() const;

    void EquipSkin(std::shared_ptr<GameboardSkinData> skin) override;
    // The skin's crop names shuffled by a generator seeded with seed (Fisher-Yates from the last name down), handed
    // to the asset manager as the game's crop order; without a harvest skin or names, a warning and no order.
    void RandomizeCrops(std::int32_t seed);
    const std::vector<std::string>& RandomizedCropNames() const { return _randomizedCropNames; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    HarvestAssetManager* AssetManager() const;

    std::vector<std::string> _randomizedCropNames;
    GameboardEventRegistrations _events;
};

} // namespace ruvo::ui
