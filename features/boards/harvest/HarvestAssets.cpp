/*
 * Chooses the crop name of each board section, composes the sprite names of yields and baskets,
 * and turns PNG text assets from bundles into sprites. The asset manager puts itself in the
 * service locator when it wakes, and the skin view model looks it up there to hand over first the
 * equipped harvest skin and later the shuffled crop order. That sequence matters, because setting
 * a skin clears the order. A sprite request passes the bundle name check, then the bundle manager,
 * then the PNG decoding, and a failure at any of these stages ends in a null sprite.
 */
#include "features/boards/harvest/HarvestAssets.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/RandomGenerator.h"
#include "features/boards/harvest/HarvestScoreSheetViewModel.h"
#include "platform/engine/Asset.h"
#include "platform/engine/AssetBundle.h"
#include "platform/ui/Png.h"
#include "services/content/AssetBundleManager.h"

#include <utility>

namespace ruvo::ui {

namespace {

// Used by LoadSprite, where a refusal leaves a warning in the log. GetAssetBundleIfLoaded asks the
// engine's check directly and so refuses the same names silently.
bool IsBundleName(const std::string& name)
{
    if (engine::IsValidBundleName(name)) {
        return true;
    }
    LogManager::Instance().GetLogger()->Warn("Harvest art refused from a bundle that is not a bundle name: " + name);
    return false;
}

// The sprite of a PNG text asset, over the whole picture; none for a missing or undecodable asset.
std::shared_ptr<uikit::Sprite> SpriteOf(const std::shared_ptr<engine::TextAsset>& asset, const std::string& name)
{
    // A missing asset gives no sprite without a log entry; only bytes that fail to decode are
    // reported below.
    if (!asset) {
        return nullptr;
    }
    auto image = uikit::Png::Decode(asset->Bytes());
    if (!image) {
        LogManager::Instance().GetLogger()->Warn("Harvest art is not a picture: " + name);
        return nullptr;
    }
    auto texture = std::make_shared<uikit::Texture2D>(std::move(*image.value), name);
    // The size is read before the texture is moved into the sprite. Reading it inside the Create
    // call could meet an already emptied pointer, since C++ does not fix the order in which
    // arguments are evaluated.
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    return uikit::Sprite::Create(std::move(texture), {0, 0, width, height});
}

} // namespace

void HarvestAssetManager::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(HarvestAssetManager))) {
        return;
    }
    registry.Define<HarvestAssetManager, engine::Reflectable>("HarvestAssetManager").Creatable();
}

void HarvestAssetManager::Awake()
{
    // The shared pointer is built on an empty owner, so it points at this component without owning
    // it and the locator cannot delete it. The entry would therefore dangle after the component's
    // death if OnDestroy did not remove it.
    CommonServiceFactory::Register<HarvestAssetManager>(
        std::shared_ptr<HarvestAssetManager>(std::shared_ptr<void>(), this));
}

void HarvestAssetManager::OnDestroy()
{
    // The entry is removed only while it still points at this object, so the end of one manager
    // leaves another manager's registration in place.
    if (CommonServiceFactory::GetServiceIfExists<HarvestAssetManager>() == this) {
        CommonServiceFactory::Unregister<HarvestAssetManager>();
    }
}

IAssetBundleManager* HarvestAssetManager::Bundles()
{
    return CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>();
}

std::string HarvestAssetManager::GetCropBySectionId(int sectionId) const
{
    // The skin's own names are checked even when a game order is set. After this check the list
    // chosen below has at least one entry, which front() relies on.
    if (!_skin || !_skin->CropNames || _skin->CropNames->empty()) {
        return {};
    }
    const auto& names = _cropOrder.empty() ? *_skin->CropNames : _cropOrder;
    // Negative indexes are handled before the cast to size_t, which would turn -1 into a huge
    // number and yield the empty name instead of the first crop.
    if (sectionId < 0) {
        return names.front();
    }
    // A layout with more sections than the skin has crops names no crop for the rest.
    return static_cast<std::size_t>(sectionId) < names.size() ? names[static_cast<std::size_t>(sectionId)]
                                                              : std::string();
}

std::string HarvestAssetManager::GetCropSpriteName(const std::string& cropName, int points)
{
    // Tested from the largest size down, with both limits belonging to the larger size: 10 points
    // give Small, 11 to 21 Medium, 22 and more Large. "Corn" with 15 points becomes
    // "Corn_Medium_Yield".
    const char* size = points >= MediumCropYieldMaxScore ? "_Large_"
        : points >= SmallCropYieldMaxScore               ? "_Medium_"
                                                         : "_Small_";
    return cropName + size + "Yield";
}

std::string HarvestAssetManager::GetBasketSpriteName(const std::string& cropName, double bonusPercent)
{
    // Zero and negative percentages share one empty basket whose name does not depend on the crop.
    if (bonusPercent <= 0.0) {
        return EmptyBasketSpriteName;
    }
    // Each threshold belongs to the stage it opens, so the highest must be tested first. "Corn" at
    // 60 percent fails 99.99, passes 51 and becomes "Corn_Basket_3".
    const char* stage = bonusPercent >= BonusThreshold3 ? "_Complete"
        : bonusPercent >= BonusThreshold2               ? "_3"
        : bonusPercent >= BonusThreshold1               ? "_2"
                                                        : "_1";
    return cropName + "_Basket" + stage;
}

void HarvestAssetManager::LoadSprite(
    const std::string& dlcKey, const std::string& assetName, SpriteHandler onAssetLoaded)
{
    auto* bundles = Bundles();
    // The name is checked only when there is a bundle manager, so a refused request logs one
    // warning, for one cause. The handler is still answered, with null and before LoadSprite
    // returns.
    if (!bundles || !IsBundleName(dlcKey)) {
        if (!bundles) {
            LogManager::Instance().GetLogger()->Warn("Harvest art cannot load without the asset bundle manager");
        }
        if (onAssetLoaded) {
            onAssetLoaded(nullptr);
        }
        return;
    }
    // The callback holds its own copies of the handler and the asset name and does not capture
    // this, so it depends neither on the caller's strings nor on the manager still existing.
    bundles->LoadAsset<engine::TextAsset>(dlcKey, assetName,
        std::function<void(std::shared_ptr<engine::TextAsset>)>(
            [onAssetLoaded = std::move(onAssetLoaded), assetName](std::shared_ptr<engine::TextAsset> asset) {
                if (onAssetLoaded) {
                    onAssetLoaded(SpriteOf(asset, assetName));
                }
            }),
        AssetBundleLoadStrategy::LoadWithSubAssets, false, false);
}

std::shared_ptr<uikit::Sprite> HarvestAssetManager::GetAssetBundleIfLoaded(
    const std::string& bundleName, const std::string& assetName)
{
    auto* bundles = Bundles();
    if (!bundles || !engine::IsValidBundleName(bundleName)) {
        return nullptr;
    }
    auto asset = bundles->GetAssetBundleIfLoaded<engine::TextAsset>(bundleName, assetName);
    // Decoding reads the asset's bytes, so it has to come before the release below. An asset that
    // does not decode is released as well.
    auto sprite = SpriteOf(asset, assetName);
    if (asset) {
        // The sprite holds its own texture; the bundle's reference goes back at once.
        bundles->ReleaseLoadedAsset(asset);
    }
    return sprite;
}

void HarvestGameboardSkinViewModel::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(GameboardSkinViewModel))) {
        GameboardSkinViewModel::Register(registry);
    }
    if (registry.Find(typeid(HarvestGameboardSkinViewModel))) {
        return;
    }
    using VM = HarvestGameboardSkinViewModel;
    registry.Define<VM, GameboardSkinViewModel>("HarvestGameboardSkinViewModel")
        .Creatable()
        .Property("WateringCan", &VM::WateringCan);
}

std::shared_ptr<HarvestGameboardSkinData> HarvestGameboardSkinViewModel::HarvestSkin() const
{
    // Null when no skin is equipped or when the equipped one is not a harvest skin.
    return std::dynamic_pointer_cast<HarvestGameboardSkinData>(EquippedSkin());
}

std::shared_ptr<uikit::Sprite> HarvestGameboardSkinViewModel::WateringCan() const
{
    auto skin = HarvestSkin();
    return skin ? skin->WateringCan : nullptr;
}

HarvestAssetManager* HarvestGameboardSkinViewModel::AssetManager() const
{
    return CommonServiceFactory::GetServiceIfExists<HarvestAssetManager>();
}

void HarvestGameboardSkinViewModel::EquipSkin(std::shared_ptr<GameboardSkinData> skin)
{
    // The base class goes first because WateringCan(), read for the notification below, gets the
    // skin back through EquippedSkin().
    GameboardSkinViewModel::EquipSkin(skin);
    auto harvest = std::dynamic_pointer_cast<HarvestGameboardSkinData>(skin);
    // Another kind of skin stops here: the asset manager keeps the harvest skin it had, and no
    // change of the watering can is announced.
    if (!harvest) {
        return;
    }
    if (auto* assets = AssetManager()) {
        // This also drops the crop order, even when the same skin is equipped again. Sections then
        // follow the skin's own order until the next RandomizeCrops.
        assets->SetHarvestSkinData(harvest);
    }
    RaisePropertyChanged("WateringCan", engine::Value::Boxed(WateringCan()));
}

void HarvestGameboardSkinViewModel::Awake()
{
    GameboardSkinViewModel::Awake();
    // Once, for the life of the view model: every board of the scene orders its crops through it.
    _events.Listen<HarvestRandomizeCropsEvent>(
        [this](const HarvestRandomizeCropsEvent& event) { RandomizeCrops(event.Seed); });
}

void HarvestGameboardSkinViewModel::OnDestroy()
{
    // The listener captures this, so it is removed before the view model goes away.
    _events.Clear();
    GameboardSkinViewModel::OnDestroy();
}

void HarvestGameboardSkinViewModel::RandomizeCrops(std::int32_t seed)
{
    const auto skin = HarvestSkin();
    if (!skin || !skin->CropNames) {
        LogManager::Instance().GetLogger()->Warn("Harvest skin is null!");
        _randomizedCropNames.clear();
        return;
    }
    // Each shuffle starts from a copy of the skin's own order, not from the previous result. That
    // makes the order depend on the seed and the names alone, and leaves the skin unchanged.
    _randomizedCropNames = *skin->CropNames;
    RandomGenerator random(seed);
    // With five names i runs 4, 3, 2, 1 and the generator gets the bounds 5, 4, 3, 2. The signed
    // count makes i start at -1 for an empty list, so the loop is skipped. Changing the direction
    // or the number of draws would give games a different order for the same seed.
    for (auto i = static_cast<std::int32_t>(_randomizedCropNames.size()) - 1; i > 0; --i) {
        const auto j = random.Next(i + 1);
        std::swap(_randomizedCropNames[static_cast<std::size_t>(i)], _randomizedCropNames[static_cast<std::size_t>(j)]);
    }
    if (auto* assets = AssetManager()) {
        assets->SetCropOrder(_randomizedCropNames);
    }
}

} // namespace ruvo::ui
