/*
 * Checks the two commodity cells and the inline icons of commodity texts, both by reading the view
 * models and by comparing rendered screens with reference pictures. The fixture registers the
 * reflected types, installs the sprite sheets, loads three commodities and creates a camera and a
 * canvas. A test then builds its content, steps frames so that bindings and drawing can take
 * effect, and only after that looks at the result.
 */
#include "features/economy/commodities/CommodityCells.h"

#include "features/economy/EconomyTestSupport.h"
#include "features/economy/EconomyTypes.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui {
namespace {

using namespace economytest;

class CommodityCellsTest : public EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        EconomyTypes::Register(registry);
        TandriApplication::ResetAfterShutdown();
        CommoditySpriteSheets::Install();
        // The third entry gives no display names, so the "Mega Scratchers" expected by the name
        // test cannot be copied from a plural given here.
        Load({{"DiamondDazu", "Diamonds", "Diamond", "Diamonds"},
            {"BonusRoll", "BonusRolls", "Bonus Roll", "Bonus Rolls"}, {"Scratcher.MegaScratcher", "ScratchersV2"}});
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = {0.1F, 0.1F, 0.1F, 1};
        Canvas = &uikit::testing::AddCanvas(World(), "Canvas");
    }
    void TearDown() override
    {
        // The sheets sit in a static registry that outlives the fixture, so they are removed by
        // name to keep them out of later tests.
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        EconomyFixture::TearDown();
    }

    void ExpectScreen(const std::string& name)
    {
        auto screen = Backend->ReadScreen();
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(screen.has_value());
        // The same file name is used in the screenshot and the reference folder, so each test
        // needs a name of its own.
        const std::filesystem::path file = name + ".png";
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_ECONOMY_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_ECONOMY_TESTDATA) / file, name);
    }

    // Members are built in the order they are declared: the backend must exist before Ui, which
    // takes it. The references depend on this 400 by 300 screen, so another size would need new
    // pictures.
    uikit::ScopedScreen Screen {{400, 300, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 400, 300}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    engine::GameObject* Canvas = nullptr;
};

TEST_F(CommodityCellsTest, APrizeCellShowsItsTextQuantityAndTheCommoditysIcon)
{
    auto& diamonds = CommodityCellTemplates::BuildCommodityTextCell(World(), *Canvas);
    diamonds.SetData(engine::Value::Boxed(CommodityText("Diamonds won", 1500, "DiamondDazu", "")));
    // Centres at 60 and -60 are 120 apart; with cells 96 high this leaves a gap of 24.
    diamonds.GetComponent<uikit::RectTransform>()->SetAnchoredPosition({0, 60});
    auto& rolls = CommodityCellTemplates::BuildCommodityTextCell(World(), *Canvas);
    // Boxed as a shared pointer, while the first cell got a plain record, so both forms that
    // SetData accepts are exercised.
    rolls.SetData(engine::Value::Boxed(std::make_shared<CommodityText>("Bonus rolls", 25, "BonusRoll", "")));
    rolls.GetComponent<uikit::RectTransform>()->SetAnchoredPosition({0, -60});
    StepFrames(3);

    EXPECT_EQ(diamonds.PrizeText(), "Diamonds won");
    EXPECT_EQ(diamonds.PrizeQuantity(), "1.5K");
    EXPECT_EQ(rolls.PrizeQuantity(), "25");
    ASSERT_NE(diamonds.PrizeImage(), nullptr);
    // The sprite carries its name from the sheet, not the commodity key, which shows that the key
    // was resolved through the sprite map.
    EXPECT_EQ(diamonds.PrizeImage()->Name(), "Diamonds_Reward");
    ExpectScreen("CommodityTextCells");
}

TEST_F(CommodityCellsTest, NameCellsListPluralNamesWithASeparatorUnderAllButTheLast)
{
    const auto names = CommodityNamesOf({"DiamondDazu", "BonusRoll", "Scratcher.MegaScratcher"});
    ASSERT_EQ(names.size(), 3U);
    EXPECT_EQ(names[0].Name, "Diamonds");
    EXPECT_EQ(names[2].Name, "Mega Scratchers");
    EXPECT_FALSE(names[1].IsLastInList);
    EXPECT_TRUE(names[2].IsLastInList);

    std::vector<CommodityNameViewModel*> cells;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto& cell = CommodityCellTemplates::BuildCommodityNameCell(World(), *Canvas);
        // The rows sit at 70, 0 and -70; with cells 56 high, 14 remain between neighbours.
        cell.GetComponent<uikit::RectTransform>()->SetAnchoredPosition({0, 70 - 70 * static_cast<float>(i)});
        cells.push_back(&cell);
    }
    // A frame passes before the data arrives, so the bindings have already run on empty models and
    // the names show only if SetData announces the change.
    StepFrames(1);
    for (std::size_t i = 0; i < names.size(); ++i)
        cells[i]->SetData(engine::Value::Boxed(names[i]));
    StepFrames(3);
    // The middle row's separator has no check of its own here; the screen comparison covers it.
    EXPECT_TRUE(cells[0]->GetGameObject().Find("Separator")->ActiveSelf());
    EXPECT_FALSE(cells[2]->GetGameObject().Find("Separator")->ActiveSelf());
    ExpectScreen("CommodityNameCells");
}

TEST_F(CommodityCellsTest, CommodityTextsShowTheirIconsInline)
{
    using Helper = CommodityStringHelper;
    // One label mixes plain, coloured and sized icons over three lines, so a single picture covers
    // how they sit together. A key without a sprite makes value() throw, which fails the test
    // before anything is drawn.
    const std::string text = "Win 50" + Helper::GetSprite("BonusRoll").value() + " and "
        + Helper::FormatString("3", true, false, true)
        + Helper::GetColoredSprite("Scratcher.MegaScratcher", {1, 0.3F, 0.3F, 1}).value() + "\n"
        + Helper::ColorString("Friends online", {0.5F, 1, 0.5F, 1}) + Helper::GetPresenceSprite(PresenceStatus::Green)
        + Helper::GetFacebookSprite() + "\n" + Helper::GetSprite("DiamondDazu", std::nullopt, 48).value() + "1,200";
    scenes::AddLabel(World(), *Canvas, "Line", scenes::Stretch(), text, 30, scenes::Palette::White);
    StepFrames(2);
    ExpectScreen("CommodityInlineIcons");
}

} // namespace
} // namespace ruvo::ui
