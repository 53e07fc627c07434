/*
 * Exercises the harvest art from name building to the seeded crop order. The fixture puts a fake
 * bundle manager into the service locator and then adds a real asset manager, which registers
 * itself there. The tests reach it directly, through a skin view model that looks it up, or
 * through raised domain events, and judge the outcome by returned names, delivered sprites,
 * captured warnings and recorded property changes.
 */
#include "features/boards/harvest/HarvestAssets.h"

#include "core/common/CommonServiceFactory.h"
#include "features/boards/harvest/HarvestScoreSheetViewModel.h"
#include "platform/engine/Asset.h"
#include "platform/ui/Png.h"
#include "services/core/DomainEvents.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/AssetBundleTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ruvo::ui {
namespace {

using Assets = HarvestAssetManager;

TEST(HarvestAssetManager, NamesCropYieldsAndBasketStages)
{
    // The pairs 10 and 11, and 21 and 22, stand on either side of the two size limits, so a
    // comparison changed from >= to > fails here.
    for (auto [points, name] : {std::pair {10, "C_Small_Yield"}, {11, "C_Medium_Yield"}, {21, "C_Medium_Yield"},
             {22, "C_Large_Yield"}, {0, "C_Small_Yield"}}) {
        EXPECT_EQ(Assets::GetCropSpriteName("C", points), name) << points;
    }
    // Each threshold is tried just below and exactly on it. The values -3 and 140 show that
    // percentages outside 0 to 100 still get the empty and the complete basket.
    for (auto [percent, name] : {std::pair {0.0, "Harvest_Crop_Basket_Empty"}, {-3.0, "Harvest_Crop_Basket_Empty"},
             {0.5, "C_Basket_1"}, {25.9, "C_Basket_1"}, {26.0, "C_Basket_2"}, {50.9, "C_Basket_2"},
             {51.0, "C_Basket_3"}, {99.98, "C_Basket_3"}, {99.99, "C_Basket_Complete"}, {140.0, "C_Basket_Complete"}}) {
        EXPECT_EQ(Assets::GetBasketSpriteName("C", percent), name) << percent;
    }
}

// Shared set-up with one asset manager that has no skin yet; a test equips its own.
class HarvestAssetsTest : public ruvo::testing::EngineFixture {
protected:
    HarvestAssetsTest()
    {
        Bundles->Host = &World().CreateGameObject("Host").AddComponent<testing::HostComponent>();
        // The fake is registered as the interface type, which is the type the asset manager asks
        // the locator for.
        CommonServiceFactory::Register<IAssetBundleManager>(Bundles);
        Manager = &World().CreateGameObject("Board").AddComponent<HarvestAssetManager>();
    }
    // Only the fake's entry is removed here; the asset manager takes its own entry out in
    // OnDestroy.
    ~HarvestAssetsTest() override { CommonServiceFactory::Unregister<IAssetBundleManager>(); }

    // Created by the member initializer, so it exists before the constructor body sets its Host.
    std::shared_ptr<testing::FakeBundles> Bundles = std::make_shared<testing::FakeBundles>();
    HarvestAssetManager* Manager = nullptr;
};

TEST_F(HarvestAssetsTest, CropsBySectionFromTheEquippedSkin)
{
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<HarvestAssetManager>(), Manager);
    // Before a skin arrives the answer is an empty name.
    EXPECT_EQ(Manager->GetCropBySectionId(0), "");
    auto skin = std::make_shared<HarvestGameboardSkinData>();
    skin->CropNames = std::vector<std::string> {"Carrot", "Corn"};
    Manager->SetHarvestSkinData(skin);
    EXPECT_EQ(Manager->GetCropBySectionId(-1), "Carrot");
    EXPECT_EQ(Manager->GetCropBySectionId(1), "Corn");
    // More sections than crops: the rest grows nothing rather than reading past the names.
    EXPECT_EQ(Manager->GetCropBySectionId(2), "");
    // The manager shares the skin object instead of copying it, so emptying the list here changes
    // what it sees. Section 0 must then give an empty name and not read the front of an empty
    // list.
    skin->CropNames->clear();
    EXPECT_EQ(Manager->GetCropBySectionId(0), "");
}

TEST_F(HarvestAssetsTest, SpritesComeFromPlainBundleNamesOnly)
{
    media::RgbaImage picture;
    picture.width = 3;
    picture.height = 2;
    // Three by two pixels with four bytes each, 24 bytes in all.
    picture.pixels.assign(3 * 2 * 4, 200);
    auto png = uikit::Png::Encode(picture);
    ASSERT_TRUE(png);
    // The fake finds an asset by the pair of bundle name and asset name.
    Bundles->Assets[{"harvest_autumn", "Corn_Basket_1"}]
        = std::make_shared<engine::TextAsset>("Corn_Basket_1", std::move(*png.value));
    std::vector<std::shared_ptr<uikit::Sprite>> delivered;
    Manager->LoadSprite("harvest_autumn", "Corn_Basket_1", [&](auto loaded) { delivered.push_back(loaded); });
    // This relies on the fake answering before LoadSprite returns; nothing here waits for a
    // delivery.
    ASSERT_EQ(delivered.size(), 1U);
    ASSERT_TRUE(delivered[0]);
    auto sprite = delivered[0];

    ruvo::testing::CapturedLog log;
    // A step out of the folder, a name with a slash and an empty name must all be refused.
    for (const char* bundle : {"../outside", "a/b", ""}) {
        Manager->LoadSprite(bundle, "Corn_Basket_1", [&](auto loaded) { delivered.push_back(loaded); });
        EXPECT_EQ(Manager->GetAssetBundleIfLoaded(bundle, "Corn_Basket_1"), nullptr);
    }
    // The sprites are compared as pointers. Each refused load still called its handler once, with
    // null.
    EXPECT_EQ(delivered, (std::vector<std::shared_ptr<uikit::Sprite>> {sprite, nullptr, nullptr, nullptr}));
    // The single entry shows that the refused names did not get as far as the bundle manager.
    EXPECT_EQ(Bundles->Loaded, (std::vector<std::string> {"harvest_autumn/Corn_Basket_1"}));
    // Three warnings for six refused calls, because GetAssetBundleIfLoaded refuses without
    // logging.
    EXPECT_EQ(log.Count(LogLevel::Warn, "not a bundle name"), 3U);
}

TEST_F(HarvestAssetsTest, OnlyAHarvestSkinReachesTheAssetManager)
{
    auto& vm = World().CreateGameObject("Skin").AddComponent<HarvestGameboardSkinViewModel>();
    std::vector<std::string> announced;
    // Records the names of changed properties in the order they arrive, with "*" for a change that
    // names no property. Names has no default and must be set before the listener is added.
    struct Listener final : IViewModelListener {
        std::vector<std::string>* Names;
        void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
        void OnRaiseTrigger(const std::string&, const engine::Value&) override { }
        void OnRaisePropertyChanged(std::optional<std::string_view> name, const engine::Value&) override
        {
            Names->push_back(name ? std::string(*name) : "*");
        }
    };
    auto listener = std::make_shared<Listener>();
    listener->Names = &announced;
    vm.AddListener(*listener);
    // A plain gameboard skin must neither reach the asset manager nor announce a watering can.
    // Only that name is counted, so other announcements by the base class do not disturb the test.
    vm.EquipSkin(std::make_shared<GameboardSkinData>());
    EXPECT_EQ(Manager->HarvestSkin(), nullptr);
    EXPECT_EQ(std::count(announced.begin(), announced.end(), "WateringCan"), 0);

    auto harvest = std::make_shared<HarvestGameboardSkinData>();
    harvest->WateringCan = uikit::Sprite::Create(uikit::Texture2D::WhiteTexture(), {0, 0, 4, 4});
    vm.EquipSkin(harvest);
    EXPECT_EQ(Manager->HarvestSkin(), harvest);
    EXPECT_EQ(vm.WateringCan(), harvest->WateringCan);
    EXPECT_EQ(std::count(announced.begin(), announced.end(), "WateringCan"), 1);
    // The view model was given a reference to the listener, which dies at the end of this test, so
    // it is taken off first.
    vm.RemoveListener(*listener);
}

// A board about to come in orders its game's crops: the same game id always gives the same order (a stable seed
// and the seeded generator), the asset manager names the sections from it, and a new skin forgets it. Without a
// harvest skin there is no order and a warning.
TEST_F(HarvestAssetsTest, EachGameOrdersTheSkinsCropsByItsOwnSeed)
{
    EXPECT_EQ(HarvestRandomizeCropsEvent::SeedOf("harvest-1"), HarvestRandomizeCropsEvent::SeedOf("harvest-1"));
    EXPECT_NE(HarvestRandomizeCropsEvent::SeedOf("harvest-1"), HarvestRandomizeCropsEvent::SeedOf("harvest-2"));
    // The number is larger than a 32-bit signed integer can hold, so the cast turns it into
    // -2128831035. Seeds may therefore be negative.
    EXPECT_EQ(HarvestRandomizeCropsEvent::SeedOf(""), static_cast<std::int32_t>(2166136261U));

    auto& vm = World().CreateGameObject("Skin").AddComponent<HarvestGameboardSkinViewModel>();
    ruvo::testing::CapturedLog log;
    // The event reaches the view model through the listener added in its Awake. No skin is
    // equipped yet, so the result is the warning and an empty order.
    DomainEvents::Raise(HarvestRandomizeCropsEvent {7});
    EXPECT_EQ(log.Count(LogLevel::Warn, "Harvest skin is null!"), 1U);
    EXPECT_TRUE(vm.RandomizedCropNames().empty());

    auto skin = std::make_shared<HarvestGameboardSkinData>();
    const std::vector<std::string> names {"Carrot", "Corn", "Pumpkin", "Wheat", "Beet"};
    skin->CropNames = names;
    vm.EquipSkin(skin);
    // The lambda returns a copy of the names. A reference would change with the next event and
    // make the comparisons below meaningless.
    const auto orderOf = [&](std::int32_t seed) {
        DomainEvents::Raise(HarvestRandomizeCropsEvent {seed});
        return vm.RandomizedCropNames();
    };
    const auto first = orderOf(HarvestRandomizeCropsEvent::SeedOf("harvest-1"));
    // The second shuffle matches only because it starts again from the skin's order and not from
    // the first result.
    EXPECT_EQ(orderOf(HarvestRandomizeCropsEvent::SeedOf("harvest-1")), first);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), names.begin(), names.end()));
    bool someOtherOrder = false;
    // One other seed could give the same order by chance, so up to 19 are tried until one differs.
    for (std::int32_t seed = 1; seed < 20 && !someOtherOrder; ++seed) {
        someOtherOrder = orderOf(seed) != first;
    }
    EXPECT_TRUE(someOtherOrder);
    // The order left by the last event raised, whichever seed ended the loop; the asset manager
    // must hold the same one.
    const auto last = vm.RandomizedCropNames();
    EXPECT_EQ(Manager->CropOrder(), last);
    for (int section = 0; section < 5; ++section) {
        EXPECT_EQ(Manager->GetCropBySectionId(section), last[static_cast<std::size_t>(section)]);
    }
    EXPECT_EQ(*skin->CropNames, names) << "the skin keeps its own order";
    // Equipping the very same skin object is enough to clear the order, and section 2 falls back
    // to the skin's third name.
    vm.EquipSkin(skin);
    EXPECT_TRUE(Manager->CropOrder().empty());
    EXPECT_EQ(Manager->GetCropBySectionId(2), "Pumpkin");
}

} // namespace
} // namespace ruvo::ui
