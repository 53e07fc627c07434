/*
 * Checks how the builder places icons in the sheet and what it records for them, then renders one
 * inside a line of text. The first fixture uses a tiny sheet with a known fill and icons whose
 * colours encode their own coordinates, so single pixels show both where an icon landed and what
 * was left alone. The second fixture adds a screen, a software backend and a UI system, and
 * compares the rendered line with a stored picture.
 */
#include "features/economy/commodities/CommoditySpritesheetBuilder.h"

#include "features/economy/EconomyTestSupport.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextSprites.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace ruvo::ui {
namespace {

using namespace economytest;
using Colour = engine::Color32;

constexpr Colour Clear {0, 0, 0, 0};

// An icon whose every pixel tells where it came from: red = x, green = y.
std::shared_ptr<uikit::Texture2D> Icon(int width, int height)
{
    auto icon = std::make_shared<uikit::Texture2D>(width, height, "icon");
    // Coordinates are stored in one byte each, so colours stay unique for icons up to 256 pixels a
    // side.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            icon->SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200, 255});
    return icon;
}

// The colour Icon gives its pixel at x, y, for use as the expected value.
Colour Pixel(int x, int y)
{
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200, 255};
}

class CommoditySpritesheetBuilderTest : public EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        // The slot keys are static and outlive a test, so they are cleared both before and after
        // each one; a leftover key would make AddSprite skip an icon.
        CommodityStringHelper::ClearDynamicCommodityContent();
        CommoditySpriteSheets::Install();
        Builder = &World().CreateGameObject("Builder").AddComponent<CommoditySpritesheetBuilder>();
        Builder->_spritesheet = std::make_shared<uikit::Texture2D>(32, 16, "sheet");
        // A fill that is neither transparent nor an icon colour, so an untouched pixel can be told
        // from one cleared by the builder.
        Builder->_spritesheet->Fill({9, 9, 9, 9});
        Builder->_spriteAsset = uikit::TextSprites::DefaultSheetName;
        // Two slots 8 pixels wide at x 0 and 16; the gap between them, and the rows below, would
        // show any spill.
        Builder->_spriteCoordinates = {{0, 0}, {16, 0}};
        Builder->_spriteSize = {8, 8};
    }
    void TearDown() override
    {
        CommodityStringHelper::ClearDynamicCommodityContent();
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        EconomyFixture::TearDown();
    }
    // Takes the slot number from 1, as it appears in the entry's name.
    const uikit::TextSprite& Entry(int slot) const
    {
        const auto* entry = uikit::TextSprites::Find({"", "DynamicCommodity_" + std::to_string(slot), std::nullopt});
        EXPECT_NE(entry, nullptr);
        return *entry;
    }
    Colour Sheet(int x, int y) const { return Builder->_spritesheet->GetPixel(x, y); }

    CommoditySpritesheetBuilder* Builder = nullptr;
};

TEST_F(CommoditySpritesheetBuilderTest, AnIconOfTheSlotsSizeFillsItAndTheEntryAndKeyFollow)
{
    // Adding the component in SetUp has already run Awake, so the locator must return this
    // builder.
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<CommoditySpritesheetBuilder>(), Builder);
    Builder->AddSprite(Icon(8, 8), "Event.Coin");
    EXPECT_EQ(Builder->DynamicSpritesAdded(), 1);
    EXPECT_EQ(Sheet(0, 0), Pixel(0, 0));
    EXPECT_EQ(Sheet(7, 7), Pixel(7, 7));
    EXPECT_EQ(Sheet(8, 0), (Colour {9, 9, 9, 9})) << "nothing outside the slot";
    const auto& entry = Entry(1);
    EXPECT_TRUE(entry.IsCutFromTexture());
    EXPECT_EQ(entry.Region.X, 0);
    EXPECT_EQ(entry.Region.Width, 8);
    // Width 8 plus the spacing of 10; the vertical offset below is 0.8 * 8.
    EXPECT_EQ(entry.XAdvance, 18);
    EXPECT_FLOAT_EQ(entry.YOffset, 6.4F);
    std::string dynamicKey;
    EXPECT_TRUE(CommodityStringHelper::TryGetDynamicKey("Event.Coin", dynamicKey));
    EXPECT_EQ(dynamicKey, "DynamicCommodity_1");
}

TEST_F(CommoditySpritesheetBuilderTest, ASmallerIconIsCentredWithTheOddPixelTowardsTheLargerCoordinates)
{
    // Occupies slot 1, so that the smaller icon goes to slot 2 and its offsets add to a start
    // other than zero.
    Builder->AddSprite(Icon(8, 8), "First");
    Builder->AddSprite(Icon(5, 4), "Second");
    // Slot 2 starts at x 16; offsets floor(3 / 2) = 1 and floor(4 / 2) = 2.
    EXPECT_EQ(Sheet(17, 2), Pixel(0, 0));
    // The icon's last pixel, 4, 3, lands at 17 + 4 and 2 + 3.
    EXPECT_EQ(Sheet(21, 5), Pixel(4, 3));
    // Columns 16 and 22 and row 6 border the icon inside the slot. They must be transparent, not
    // the original fill.
    EXPECT_EQ(Sheet(16, 2), Clear);
    EXPECT_EQ(Sheet(22, 2), Clear);
    EXPECT_EQ(Sheet(17, 6), Clear);
    EXPECT_EQ(Entry(2).Region.X, 17);
    EXPECT_EQ(Entry(2).Region.Y, 2);
    EXPECT_EQ(Entry(2).Region.Height, 4);
}

TEST_F(CommoditySpritesheetBuilderTest, ALargerIconWarnsAndKeepsItsSmallestCorner)
{
    ruvo::testing::CapturedLog log;
    // Both sides exceed the slot, so no centring applies and pixels are lost at the right and the
    // bottom alone.
    Builder->AddSprite(Icon(12, 10), "Big");
    EXPECT_EQ(log.Count(LogLevel::Warn,
                  "Sprite with commodityKey: Big is larger than the specified dynamic sprite size limit"),
        1U);
    EXPECT_EQ(Sheet(0, 0), Pixel(0, 0));
    EXPECT_EQ(Sheet(7, 7), Pixel(7, 7));
    EXPECT_EQ(Sheet(8, 8), (Colour {9, 9, 9, 9}));
    EXPECT_EQ(Entry(1).Region.Width, 12) << "the entry keeps the icon's own size";
}

TEST_F(CommoditySpritesheetBuilderTest, AFullSheetARepeatedKeyAndSlotsOutsideTheSheetChangeNothingOutsideIt)
{
    ruvo::testing::CapturedLog log;
    Builder->AddSprite(Icon(8, 8), "Coin");
    // A refused repeat returns before it writes or applies anything, so the texture's version must
    // stay the same.
    const auto version = Builder->_spritesheet->Version();
    Builder->AddSprite(Icon(8, 8), "Coin");
    EXPECT_EQ(Builder->DynamicSpritesAdded(), 1) << "a key owns one slot";
    EXPECT_EQ(Builder->_spritesheet->Version(), version);

    // The second slot hangs over the sheet's bottom-right corner: only its inside part is written.
    Builder->_spriteCoordinates[1] = {28, 12};
    Builder->AddSprite(Icon(8, 8), "Edge");
    // With the slot at 28, 12, just 4 x 4 of its pixels lie on the 32 x 16 sheet; the last of them
    // shows icon pixel 3, 3.
    EXPECT_EQ(Sheet(31, 15), Pixel(3, 3));
    EXPECT_EQ(Builder->DynamicSpritesAdded(), 2);

    // Both coordinates are used up by now, so this icon meets the check for a full sheet.
    Builder->AddSprite(Icon(8, 8), "Third");
    EXPECT_EQ(log.Count(LogLevel::Error,
                  "Trying to add a Sprite to the spritesheet when no empty dynamic sprite slots remain!"),
        1U);
    EXPECT_FALSE(CommodityStringHelper::HasDynamicCommodityKey("Third"));
}

TEST_F(CommoditySpritesheetBuilderTest, ASlotWithoutAUsablePlaceIsRefused)
{
    ruvo::testing::CapturedLog log;
    Builder->_spriteCoordinates[0] = {std::numeric_limits<float>::quiet_NaN(), 0};
    Builder->AddSprite(Icon(8, 8), "Coin");
    // The refusal does not use up the slot, so the next call tries the same index with its new
    // coordinates.
    EXPECT_EQ(Builder->DynamicSpritesAdded(), 0);
    EXPECT_FALSE(CommodityStringHelper::HasDynamicCommodityKey("Coin"));
    EXPECT_EQ(log.Count(LogLevel::Error, "has no usable place"), 1U);
    // Finite, so it passes the check for a usable place, but every column is negative and gets
    // skipped. The slot still counts as filled.
    Builder->_spriteCoordinates[0] = {-1e12F, 4};
    Builder->AddSprite(Icon(8, 8), "Coin");
    EXPECT_EQ(Builder->DynamicSpritesAdded(), 1) << "far outside: placed, nothing written";
    EXPECT_EQ(Sheet(0, 4), (Colour {9, 9, 9, 9}));
}

class CommodityInlineIconTest : public CommoditySpritesheetBuilderTest {
protected:
    // Members are built in this order and destroyed in reverse: the screen override is in place
    // before the UI system is created and outlasts it, and Backend must exist before Ui receives
    // it.
    uikit::ScopedScreen Screen {{400, 120, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 400, 120}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(CommodityInlineIconTest, ATextShowsTheDownloadedIconInline)
{
    auto& registry = engine::TypeRegistry::Shared();
    uikit::ToolkitTypes::Register(registry);
    FrameworkTypes::Register(registry);
    BindingLibraryTypes::Register(registry);
    // GetSprite gives no value without a commodity manifest, and the value() call below would then
    // throw.
    Load({{"EventCurrencyMoney.Gems", "EventCurrency"}});
    // Replaces the small sheet from SetUp while no slot is filled yet, so the icon goes to slot 1
    // of the full-size sheet.
    Builder->UseDefaultSheet();
    // A downloaded icon: a blue disc with an orange ring, smaller than the slot.
    auto icon = std::make_shared<uikit::Texture2D>(96, 96, "downloaded");
    for (int x = 0; x < 96; ++x)
        for (int y = 0; y < 96; ++y) {
            // The middle of 96 pixels numbered 0 to 95 is 47.5. The ring ends at radius 46, which
            // leaves a transparent margin at the edges and corners.
            const float dx = static_cast<float>(x) - 47.5F, dy = static_cast<float>(y) - 47.5F;
            const float r = std::sqrt(dx * dx + dy * dy);
            icon->SetPixel(x, y, r < 34 ? Colour {40, 110, 240, 255} : r < 46 ? Colour {250, 150, 30, 255} : Clear);
        }
    Builder->AddSprite(icon, "EventCurrencyMoney.Gems");
    World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = {0.1F, 0.1F, 0.1F, 1};
    auto& canvas = uikit::testing::AddCanvas(World(), "Canvas");
    scenes::AddLabel(World(), canvas, "Line", scenes::Stretch(),
        "Win 250" + CommodityStringHelper::GetSprite("EventCurrencyMoney.Gems").value() + " today", 40,
        scenes::Palette::White);
    StepFrames(2);
    auto screen = Backend->ReadScreen();
    ASSERT_TRUE(screen.has_value());
    ruvo::testing::ExpectMatchesReference(*screen,
        std::filesystem::path(RUVO_ECONOMY_SCREENSHOTS) / "CommodityDownloadedInlineIcon.png",
        std::filesystem::path(RUVO_ECONOMY_TESTDATA) / "CommodityDownloadedInlineIcon.png",
        "CommodityDownloadedInlineIcon");
}

} // namespace
} // namespace ruvo::ui
