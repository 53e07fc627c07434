/*
 * Asks the manager for dice skins, thumbnails, currency icons, gacha textures and particle
 * pictures, and checks both the picture found and the fallback when there is none. The texture
 * fake records requested addresses and names a sprite after its address, so names show where a
 * picture came from. Requests for whole skins and whole gacha sets finish over several frames, so
 * those tests mark the content ready and step frames before looking. Single pictures mostly answer
 * inside the call and are checked straight after it.
 */
#include "features/economy/commodities/CommodityAssetManager.h"

#include "features/economy/commodities/CommodityAssetTestSupport.h"
#include "features/presentation/DazuSkin.h"
#include "platform/ui/Png.h"
#include "testing/CapturedLog.h"
#include "ui/theming/StaticImages.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace commodityassettest;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class CommodityAssetManagerTest : public AssetManagerFixture { };

TEST_F(CommodityAssetManagerTest, TheClassicSkinAnswersTheBuiltInSetOnceContentIsReadyWithoutAskingTheContent)
{
    // Left empty until the callback runs, so "not answered yet" cannot be mistaken for one of the
    // sources.
    std::optional<SkinSource> source;
    std::vector<std::shared_ptr<uikit::Sprite>> set;
    Assets->GetDazuSkinSprite(CommodityAssetManager::ClassicDazuKey, false,
        [&](std::vector<std::shared_ptr<uikit::Sprite>> sprites, SkinSource from) {
            set = std::move(sprites);
            source = from;
        });
    StepFrames(3);
    EXPECT_FALSE(source) << "nothing answers before content is ready";
    // The request made earlier is still waiting and completes by itself once content is ready;
    // nobody has to ask again.
    Assets->Ready = true;
    StepFrames(2);
    ASSERT_TRUE(source);
    EXPECT_EQ(*source, SkinSource::StaticImages);
    // Compares pointers, so the built-in sprites themselves must come back, not look-alikes.
    EXPECT_EQ(set, CommonServiceFactory::GetService<StaticImages>().DefaultDazuSkinSprite);
    EXPECT_EQ(set.size(), 12U);
    // The classic skin needs neither a content lookup nor a texture request, so it works without
    // any item having been added.
    EXPECT_TRUE(Assets->Lookups.empty());
    EXPECT_TRUE(Textures->Requests.empty());
}

TEST_F(CommodityAssetManagerTest, ASkinsTwelveFacesLoadInArrayOrderAndASecondLoadOfItWaitsForTheFirst)
{
    Assets->Ready = true;
    Assets->AddItem("VanityDazu.Gold");
    // Keeps the first load open, which makes it visible whether the second one starts too early.
    Textures->Deferred = true;
    std::vector<int> answers;
    std::vector<std::shared_ptr<uikit::Sprite>> first;
    Assets->GetDazuSkinSprite("VanityDazu.Gold", false, [&](auto sprites, SkinSource source) {
        EXPECT_EQ(source, SkinSource::TextureManager);
        first = std::move(sprites);
        answers.push_back(1);
    });
    Assets->GetDazuSkinSprite("VanityDazu.Gold", true, [&](auto, SkinSource) { answers.push_back(2); });
    StepFrames(3);
    // Six faces in two states make 12 requests; 24 at this point would mean both loads were
    // running together.
    ASSERT_EQ(Textures->Requests.size(), 12U) << "the second load has not started";
    EXPECT_EQ(Textures->Requests[0], "file://VanityDazu.Gold/die_unselected_1.png");
    EXPECT_EQ(Textures->Requests[5], "file://VanityDazu.Gold/die_unselected_6.png");
    EXPECT_EQ(Textures->Requests[6], "file://VanityDazu.Gold/die_selected_1.png");
    EXPECT_EQ(Textures->Requests[11], "file://VanityDazu.Gold/die_selected_6.png");
    // Selected face 3 is entry 6 + 3 - 1 = 8, the one found empty below. The address is set after
    // the requests went out but before delivery, so the failure takes effect on delivery.
    Textures->FailUrl = "file://VanityDazu.Gold/die_selected_3.png";
    Textures->DeliverPending();
    StepFrames(3);
    // The second load has by now sent its own requests, but these are still held back, so it
    // cannot have answered.
    ASSERT_EQ(answers, std::vector<int>({1}));
    ASSERT_EQ(first.size(), 12U);
    EXPECT_EQ(first[0]->Name(), "file://VanityDazu.Gold/die_unselected_1.png");
    EXPECT_EQ(first[8], nullptr) << "a face that failed leaves its entry empty and the set still answers";
    // The second load asks for all twelve faces again, taking the count from 12 to 24.
    EXPECT_EQ(Textures->Requests.size(), 24U) << "the second load runs after the first answered";
    Textures->DeliverPending();
    StepFrames(2);
    EXPECT_EQ(answers, std::vector<int>({1, 2}));
}

TEST_F(CommodityAssetManagerTest, OneFaceIsTheBuiltInEntryOfItsIndexAndNoneOutsideOneToSix)
{
    Assets->AddItem("VanityDazu.Gold");
    const auto& builtIn = CommonServiceFactory::GetService<StaticImages>().DefaultDazuSkinSprite;
    // Answers is kept apart from Expected because a null sprite can be a real answer, whereas a
    // skin without content never calls back at all.
    struct Case {
        std::string Skin;
        int Face;
        bool Selected;
        bool Answers;
        std::shared_ptr<uikit::Sprite> Expected;
        std::string Url;
    };
    // The built-in entry is face - 1, plus 6 when selected: face 1 unselected is entry 0 and face
    // 6 selected is entry 11. Face 0 unselected and face 7 selected would land at -1 and 12,
    // outside the twelve, so they answer null.
    const std::vector<Case> cases {
        {CommodityAssetManager::ClassicDazuKey, 1, false, true, builtIn[0], ""},
        {CommodityAssetManager::ClassicDazuKey, 6, true, true, builtIn[11], ""},
        {CommodityAssetManager::ClassicDazuKey, 0, false, true, nullptr, ""},
        {CommodityAssetManager::ClassicDazuKey, 7, true, true, nullptr, ""},
        {"VanityDazu.Gold", 4, true, true, nullptr, "file://VanityDazu.Gold/die_selected_4.png"},
        {"VanityDazu.Gold", 9, false, true, nullptr, ""},
        {"VanityDazu.Missing", 1, false, false, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skin + " face " + std::to_string(c.Face));
        // Clears what the previous case requested, so the emptiness check speaks for this case
        // alone.
        Textures->Requests.clear();
        bool answered = false;
        std::shared_ptr<uikit::Sprite> sprite;
        Assets->GetDazuSkinSpriteAtIndex(c.Skin, c.Face, c.Selected, [&](std::shared_ptr<uikit::Sprite> s) {
            answered = true;
            sprite = std::move(s);
        });
        // No frame is stepped in between: the callback runs during the call or not at all.
        EXPECT_EQ(answered, c.Answers);
        // A case with an address expects a loaded sprite and is checked by name; the others
        // compare the pointer and demand that nothing was requested.
        if (c.Url.empty()) {
            EXPECT_EQ(sprite, c.Expected);
            EXPECT_TRUE(Textures->Requests.empty());
        } else {
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->Name(), c.Url);
        }
    }
}

TEST_F(CommodityAssetManagerTest, ASkinWhoseBundleLacksTheSelectedAtlasAnswersWithoutItAfterLogging)
{
    ::ruvo::testing::CapturedLog log;
    Assets->Ready = true;
    Assets->AddItem("VanityDazu.Gold");
    // Two by two pixels at four bytes each make 16 bytes. The picture is really encoded because
    // the atlas has to be decoded from the bundle's bytes.
    media::RgbaImage image {2, 2, std::vector<std::uint8_t>(16, 255)};
    auto png = uikit::Png::Encode(image);
    ASSERT_TRUE(png);
    // Just the unselected atlas is placed in the bundle, so the lookup of the selected one comes
    // back without an asset.
    Bundles->Assets[{"VanityDazu.Gold", CommodityAssetManager::UnselectedAtlasName}]
        = std::make_shared<engine::TextAsset>("unselectedAtlas", std::move(*png.value));
    std::shared_ptr<DazuSkin> skin;
    Assets->GetDazuSkinTexture("VanityDazu.Gold", false, [&](std::shared_ptr<DazuSkin> s) { skin = std::move(s); });
    StepFrames(3);
    ASSERT_TRUE(skin);
    // Half a skin is still handed over as it is; the missing atlas does not make the manager swap
    // in the default skin.
    EXPECT_NE(skin, DazuSkin::GetDefault());
    EXPECT_TRUE(skin->UnselectedAtlas);
    EXPECT_FALSE(skin->SelectedAtlas);
    // The error must name the half that failed, and the half that loaded must not be reported.
    EXPECT_EQ(log.Count(LogLevel::Error, "Error loading selected dice skin for: VanityDazu.Gold"), 1U);
    EXPECT_EQ(log.Count(LogLevel::Error, "Error loading unselected dice skin"), 0U);
}

TEST_F(CommodityAssetManagerTest, ThumbnailsTakeTheLargestAddressThereIsAndThePlaceholderWithoutOne)
{
    // The item gains its addresses from small to large, so each step shows the larger one taking
    // over from the smaller.
    ContentItem item;
    EXPECT_EQ(CommodityAssetManager::GetValidThumbnailUrl(nullptr), "");
    EXPECT_EQ(CommodityAssetManager::GetValidThumbnailUrl(&item), "");
    item.ThumbnailSmallUrl = "https://cdn/small.png";
    item.ThumbnailMediumUrl = "";
    EXPECT_EQ(CommodityAssetManager::GetValidThumbnailUrl(&item), "https://cdn/small.png");
    item.ThumbnailMediumUrl = "https://cdn/medium.png";
    EXPECT_EQ(CommodityAssetManager::GetValidThumbnailUrl(&item), "https://cdn/medium.png");
    item.ThumbnailLargeUrl = "https://cdn/large.png";
    EXPECT_EQ(CommodityAssetManager::GetValidThumbnailUrl(&item), "https://cdn/large.png");

    // One frame has an address to load and the other has none, which covers the texture request
    // and the direct way to the placeholder.
    Assets->AddItem("VanityFrame.Small")->ThumbnailSmallUrl = "https://cdn/frame-small.png";
    Assets->AddItem("VanityFrame.Bare");
    const auto placeholder = CommonServiceFactory::GetService<StaticImages>().DefaultVanityFrameSprite;
    std::shared_ptr<uikit::Sprite> small;
    std::shared_ptr<uikit::Sprite> bare;
    Assets->StartGetVanityFrameThumbnailSprite("VanityFrame.Small", [&](auto s) { small = std::move(s); });
    Assets->StartGetVanityFrameThumbnailSprite("VanityFrame.Bare", [&](auto s) { bare = std::move(s); });
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Name(), "https://cdn/frame-small.png");
    EXPECT_EQ(bare, placeholder);
    // Fails the same address that has just worked. The variable still holds the loaded sprite, so
    // finding the placeholder in it proves that the callback ran again.
    Textures->FailUrl = "https://cdn/frame-small.png";
    Assets->StartGetVanityFrameThumbnailSprite("VanityFrame.Small", [&](auto s) { small = std::move(s); });
    EXPECT_EQ(small, placeholder) << "a thumbnail that fails to load shows the placeholder";
}

TEST_F(CommodityAssetManagerTest, AnEventCurrencyWithoutItsOwnItemTakesTheCrownsIconOfTheSameSize)
{
    EXPECT_EQ(CommodityAssetManager::GetEventCurrencyFileName(EventCurrencyIconSize::M), "flat_icon_m.png");
    EXPECT_EQ(CommodityAssetManager::GetEventCurrencyFileName(EventCurrencyIconSize::XL), "flat_icon_xl.png");
    Assets->AddItem("InlineIcons>Shells");
    std::vector<std::string> names;
    // A null sprite is noted as "none", so one list shows both the order of the answers and those
    // without a picture.
    const auto collect = [&](std::shared_ptr<uikit::Sprite> s) { names.push_back(s ? s->Name() : "none"); };
    Assets->GetEventCurrencyIcon("Shells", EventCurrencyIconSize::S, collect);
    // Neither Pearls nor the crown has an item yet, so there is nothing to fall back to. Once the
    // crown's item is added, Pearls takes its icon in the requested size, here flat_icon_l.png.
    Assets->GetEventCurrencyIcon("Pearls", EventCurrencyIconSize::S, collect);
    Assets->AddItem("InlineIcons>EventCurrencyCrown");
    Assets->GetEventCurrencyIcon("Pearls", EventCurrencyIconSize::L, collect);
    EXPECT_EQ(names,
        std::vector<std::string>({"file://InlineIcons>Shells/flat_icon_s.png", "none",
            "file://InlineIcons>EventCurrencyCrown/flat_icon_l.png"}));
}

TEST_F(CommodityAssetManagerTest, GachaTexturesLoadOnceIntoTheItemsSetAndAMissingMachineFallsBack)
{
    Assets->Ready = true;
    const auto item = Assets->AddItem("Gacha.Spring");
    int done = 0;
    // Loading for a given item answers within the call and stores the texture in that item's set,
    // where the second request finds it.
    Assets->GetGachaTexture(this, item, GachaTextureIndex::RewardIcon, [&] { ++done; });
    Assets->GetGachaTexture(this, item, GachaTextureIndex::RewardIcon, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Textures->Requests, std::vector<std::string>({"file://Gacha.Spring/rewardIcon.png"}))
        << "a texture already in the set calls back at once without a load";

    // The flag tells a callback without a set from no callback at all, since both would leave the
    // optional empty.
    std::optional<std::vector<std::shared_ptr<uikit::Sprite>>> set;
    bool answered = false;
    Assets->GetGachaTexture(this, "Gacha.Spring", [&](auto s) {
        set = std::move(s);
        answered = true;
    });
    std::shared_ptr<uikit::Sprite> single;
    // With no such item, a single texture falls back to the first built-in dice sprite, while the
    // whole set requested further down answers with no value.
    Assets->GetGachaTextureSingle("Gacha.Gone", GachaTextureIndex::Title, [&](auto s) { single = std::move(s); });
    StepFrames(4);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(set);
    // Checked before indexing, because the lines below read the first entry and the last, 0 and
    // 16.
    ASSERT_EQ(set->size(), 17U);
    EXPECT_EQ((*set)[0]->Name(), "file://Gacha.Spring/title.png");
    EXPECT_EQ((*set)[16]->Name(), "file://Gacha.Spring/capsuleTextureOpen.png");
    EXPECT_EQ(single, CommonServiceFactory::GetService<StaticImages>().DefaultDazuSkinSprite.front());

    // Turns true solely when the callback runs and carries no set, so one flag covers both
    // conditions.
    bool missing = false;
    Assets->GetGachaTexture(this, "Gacha.Gone", [&](auto s) { missing = !s.has_value(); });
    StepFrames(2);
    EXPECT_TRUE(missing);
}

TEST_F(CommodityAssetManagerTest, AShinyParticleIsTheBuiltInPictureOfItsNameAndNoneForAnythingElse)
{
    // Three by two pixels at four bytes each make 24 bytes. Width and height differ, so mixing
    // them up would show in the width check.
    media::RgbaImage image {3, 2, std::vector<std::uint8_t>(24, 200)};
    auto png = uikit::Png::Encode(image);
    ASSERT_TRUE(png);
    World().GetResources().Add("ShinySparkle", std::make_shared<engine::TextAsset>("ShinySparkle", *png.value));
    // This resource exists, but its two bytes are no picture. A failed decode must end in null
    // just as an unknown name does.
    World().GetResources().Add(
        "NotAPicture", std::make_shared<engine::TextAsset>("NotAPicture", std::vector<std::uint8_t> {1, 2}));
    const auto texture = Assets->GetShinyParticleTexture("ShinySparkle");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(Assets->GetShinyParticleTexture("NotAPicture"), nullptr);
    EXPECT_EQ(Assets->GetShinyParticleTexture("Missing"), nullptr);
}

} // namespace
} // namespace ruvo::ui
