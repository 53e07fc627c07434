/*
 * Tests how the Stars board picks its skin and how its tip rows show combo bonuses. The first two
 * tests build bare objects in the fixture's world, add the view models and static skins by hand
 * and step frames before reading values. The last one drives the whole board from a tap on the
 * logo to the texts of the rows.
 */
#include "features/boards/stars/StarsBoardScene.h"
#include "features/boards/stars/StarsBoardTestSupport.h"
#include "features/boards/stars/StarsGameboardSkinViewModel.h"
#include "features/gameboard/GameboardTipOverlayViewModel.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace testing_stars;

class StarsSkinAndTipRowsTest : public StarsBoardFixture {
protected:
    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr)
    {
        auto& object = parent ? World().CreateGameObject(name, parent) : World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        return object;
    }
};

// One view model goes through three states in turn: no static skins, a skin of another board, then
// a Stars skin. The order matters, because the empty and white answers can only be checked before
// GameboardStaticSkins exists.
TEST_F(StarsSkinAndTipRowsTest, ASkinOfAnotherBoardFallsBackToTheDefaultStarsSkinAndWithoutOneAllIsEmptyAndWhite)
{
    auto& root = Object("Skin");
    auto& skin = root.AddComponent<StarsGameboardSkinViewModel>();
    StepFrames(1);
    // No static skins: no pictures, white colours.
    EXPECT_EQ(skin.StarsSkin(), nullptr);
    EXPECT_EQ(skin.StarsCellBackground(), nullptr);
    EXPECT_EQ(skin.StarsTipBackgound(), nullptr);
    EXPECT_EQ(skin.StarsZeroSCoreBGColor(), (engine::Color {1, 1, 1, 1}));
    EXPECT_EQ(skin.StarTipBottomHalColor(), (engine::Color {1, 1, 1, 1}));

    auto holders = BuildDefaultGameboardSkins();
    holders.push_back(BuildDefaultStarsSkin());
    Object("StaticSkins").AddComponent<GameboardStaticSkins>(std::move(holders));
    StepFrames(1);
    // The equipped skin is the PvP one (made for another board): the Stars default answers.
    skin.EquipSkin(CommonServiceFactory::GetService<GameboardStaticSkins>().GetDefaultSkinDataForType(GameType::PvP));
    const auto stars = skin.StarsSkin();
    // Stops the test here on null, since the lines below dereference the skin.
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->commodityKey, "StarsDefaultGameboard");
    EXPECT_EQ(skin.StarsCellBackground(), stars->StarsCellBackground);
    // Without this check the comparison above would also pass if both pictures were null.
    EXPECT_NE(skin.StarsCellBackground(), nullptr);
    EXPECT_EQ(skin.TurnComboCountTextColor(), stars->TurnComboCountTextColor);

    // A skin made for Stars is used as equipped.
    auto own = std::make_shared<StarsGameboardSkinData>();
    // Only this skin holds this picture, so the last check shows that StarsX is read from the
    // equipped skin and not from the default.
    own->StarsX = scenes::GradientSprite({1, 0, 0, 1}, {1, 0, 0, 1}, "OwnX");
    skin.EquipSkin(own);
    EXPECT_EQ(skin.StarsSkin(), own);
    EXPECT_EQ(skin.StarsX(), own->StarsX);
}

TEST_F(StarsSkinAndTipRowsTest, TipRowsNameTheirLinesAndBonusAndAlternateTheSkinsColours)
{
    auto holders = BuildDefaultGameboardSkins();
    // The holder is kept so that the expected colours come from the same skin data the row reads,
    // not from numbers repeated here.
    const auto starsHolder = BuildDefaultStarsSkin();
    holders.push_back(starsHolder);
    Object("StaticSkins").AddComponent<GameboardStaticSkins>(std::move(holders));
    auto& root = Object("Tips");
    root.AddComponent<StarsGameboardSkinViewModel>();
    auto& row = BuildStarsTipRow(World(), root, "Row", scenes::Centered(560, 44));
    StepFrames(1);
    // A row that has not been given data shows empty texts, not a zero count.
    EXPECT_EQ(row.RowCountText(), "");
    EXPECT_EQ(row.BonusPointsText(), "");
    const auto& stars = static_cast<const StarsGameboardSkinData&>(*starsHolder.skinData);
    struct Case {
        int RowCount;
        int Points;
        std::string Count;
        std::string Bonus;
        engine::Color Colour;
    };
    // Row counts 1 and 3 take the odd colour and 2 the even one; only a count of 1 uses the
    // singular "Row".
    const std::vector<Case> cases {
        {1, 50, "1 Row", "50pts", stars.OddRowBgColor},
        {2, 150, "2 Rows", "150pts", stars.EvenRowBgColor},
        {3, 300, "3 Rows", "300pts", stars.OddRowBgColor},
    };
    for (const Case& c : cases) {
        // The same row object is filled again for each case, so this also checks that new data
        // replaces the old texts and colour.
        row.SetData(engine::Value::Boxed(StarsTipOverlayRow {c.RowCount, c.Points}));
        EXPECT_EQ(row.RowCountText(), c.Count);
        EXPECT_EQ(row.BonusPointsText(), c.Bonus);
        EXPECT_EQ(row.BgColor(), c.Colour) << c.RowCount;
    }
}

TEST_F(StarsSkinAndTipRowsTest, TheLogoTapOpensTheTipsWithOneRowPerComboBonus)
{
    ShowStars(0, {});
    Sheet->TapStarsLogoArea();
    StepFrames(2);
    EXPECT_TRUE(Screen->ShowGameboardTipOverlayStars());
    auto* panel = Screen->GetGameObject().GetComponentInChildren<GameboardTipOverlayStarsViewModel>(true);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->StarsTipRowCount(), 3);
    // Comparing the whole list checks the number and order of the rows as well as their texts.
    std::vector<std::string> texts;
    for (auto* row : panel->GetGameObject().GetComponentsInChildren<StarsTipOverlayRowViewModel>(false))
        texts.push_back(row->RowCountText() + " " + row->BonusPointsText());
    EXPECT_EQ(texts, (std::vector<std::string> {"1 Row 50pts", "2 Rows 150pts", "3 Rows 300pts"}));
}

} // namespace
} // namespace ruvo::ui
