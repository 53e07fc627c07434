/*
 * Checks the skin view model and the default skin lookup behind it. The fixture helpers build a
 * skins component, a bare skin record and a view model in a test world; the tests then step a
 * frame where they need the start-up skin, equip records directly or by event, and compare
 * pointers to see which record is held. The number of change events is counted apart from that,
 * because storing a skin and announcing it are separate outcomes.
 */
#include "features/gameboard/GameboardSkinViewModel.h"

#include "features/gameboard/GameboardLookTestSupport.h"
#include "features/gameboard/GameboardStaticSkins.h"
#include "features/vanity/EquipGameboardSkinEvent.h"
#include "game/gameboard/GameboardEvents.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace testing_look;

class GameboardSkinTest : public LookFixture {
protected:
    // Passing nullopt builds the component without any holders, which differs from passing a list.
    GameboardStaticSkins& Skins(std::optional<std::vector<GameboardStaticSkins::GameboardSkinHolder>> holders)
    {
        auto& object = World().CreateGameObject("Skins");
        auto& skins = holders ? object.AddComponent<GameboardStaticSkins>(std::move(*holders))
                              : object.AddComponent<GameboardStaticSkins>();
        return skins;
    }
    // The grey is unlike the transparent fallback, so a getter that returns it must have read the
    // record. The icon list stays empty.
    static std::shared_ptr<GameboardSkinData> Skin(const std::string& key)
    {
        auto skin = std::make_shared<GameboardSkinData>();
        skin->commodityKey = key;
        skin->categoryTextColor = {0.5f, 0.5f, 0.5f, 1};
        return skin;
    }
    GameboardSkinViewModel& ViewModelOn(bool tutorial = false)
    {
        auto& object = World().CreateGameObject("Skin");
        object.AddComponent<uikit::RectTransform>();
        auto& skin = object.AddComponent<GameboardSkinViewModel>();
        // Set before any frame is stepped, because Start reads the flag to choose the first skin.
        skin._useTutorialSkin = tutorial;
        return skin;
    }
};

TEST_F(GameboardSkinTest, PropertiesFallBackToNoneTransparentSimpleAndWhiteGradientWithoutASkin)
{
    auto& skin = ViewModelOn();
    EXPECT_EQ(skin.CategoryTextColor(), (engine::Color {0, 0, 0, 0}));
    EXPECT_EQ(skin.BackgroundSprite(), nullptr);
    EXPECT_EQ(skin.BackgroundSpriteType(), uikit::Image::Type::Simple);
    EXPECT_FALSE(skin.ShowSpinningAnimation());
    // This tests whether the optional holds a value; an empty list would count as true.
    EXPECT_FALSE(skin.CategorySprites());
    EXPECT_FALSE(skin.BonusGradientColor());
    EXPECT_EQ(skin.FloatingTextGradient().size(), 4U);
    EXPECT_EQ(skin.FloatingTextGradient()[0], (engine::Color {1, 1, 1, 1}));
    EXPECT_EQ(skin.FiveOfAKindSprite(), nullptr);

    skin.EquipSkin(Skin("gold"));
    EXPECT_EQ(skin.CategoryTextColor(), (engine::Color {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(skin.BonusGradientColor()->size(), 4U);
    EXPECT_EQ(skin.FiveOfAKindSprite(), nullptr) << "a skin without twelve icons has no five-of-a-kind icon";
    EXPECT_TRUE(skin.EquippedSkin()->categorySprites.empty()) << "the list is never grown";
}

TEST_F(GameboardSkinTest, LookupsFallBackToThePvPSkinThenToTheFirstLiveSkin)
{
    auto pvp = Skin("pvp");
    auto stars = Skin("stars");
    auto& skins = Skins(
        std::vector<GameboardStaticSkins::GameboardSkinHolder> {{GameType::Stars, stars}, {GameType::PvP, pvp}});
    // Asks the component itself, so the result does not depend on which instance the service
    // factory would return.
    EXPECT_EQ(skins.GetDefaultSkinDataForType(GameType::Stars), stars);
    EXPECT_EQ(skins.GetDefaultSkinDataForType(GameType::Bingo), pvp) << "a type without a holder: the PvP skin";
    CommonServiceFactory::Unregister<GameboardStaticSkins>();
    auto& withoutPvp = Skins(std::vector<GameboardStaticSkins::GameboardSkinHolder> {{GameType::Stars, stars}});
    EXPECT_EQ(withoutPvp.GetDefaultSkinDataForType(GameType::Bingo), stars) << "logged, then the first live skin";
    auto& none = Skins(std::nullopt);
    EXPECT_EQ(none.GetDefaultSkinDataForType(GameType::PvP), nullptr);
}

TEST_F(GameboardSkinTest, EquippingTheSameKeyStoresQuietlyAndADifferentOneAnnouncesAndSwapsTheFiveOfAKindIcon)
{
    Skins(BuildDefaultGameboardSkins());
    auto& skin = ViewModelOn();
    int changed = 0;
    GameboardEventRegistrations listen;
    listen.Listen<GameboardSkinChangedEvent>([&](const GameboardSkinChangedEvent&) { ++changed; });
    // Lets Start run, which equips the PvP default skin.
    StepFrames(1);
    ASSERT_TRUE(skin.EquippedSkin()) << "the PvP skin at start";
    EXPECT_EQ(changed, 0) << "its key is empty, as the previous one";

    // A built default skin is used because the swap needs a list of at least twelve icons, which
    // Skin() does not provide.
    auto vanity = BuildDefaultGameboardSkins()[0].skinData;
    vanity->commodityKey = "Gameboard.Gold";
    // Borrowing icon 0 gives a known pointer to look for in entry 11. Only the Pem icon is set
    // here, so the check relies on Pem being the current theme.
    auto pem = vanity->categorySprites[0];
    vanity->fiveOfAKindSpritePem = pem;
    skin.EquipSkin(vanity);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(skin.FiveOfAKindSprite(), pem) << "the Pem theme's icon replaces entry 11";
    // A different record with the same key: the pointer shows that it was stored, the counter that
    // nothing was raised.
    auto again = Skin("Gameboard.Gold");
    skin.EquipSkin(again);
    EXPECT_EQ(skin.EquippedSkin(), again) << "stored";
    EXPECT_EQ(changed, 1) << "but the same key announces nothing";
}

TEST_F(GameboardSkinTest, TheTutorialBoardAlwaysShowsTheTutorialSkinAndTheFeatureGateDecidesEquipRequests)
{
    auto skins = BuildDefaultGameboardSkins();
    auto tutorialSkin = skins[1].skinData;
    tutorialSkin->commodityKey = "Tutorial";
    Skins(skins);
    auto& tutorial = ViewModelOn(true);
    StepFrames(1);
    // The argument is discarded in favour of the Tutorial skin, so the key stays "Tutorial".
    tutorial.EquipSkin(Skin("other"));
    EXPECT_EQ(tutorial.EquippedSkin(), tutorialSkin);

    auto& board = ViewModelOn();
    // Calls the gate's handler directly, which leaves the feature service out of the test.
    board.OnVanityGameboardsFeature(true);
    auto gold = Skin("gold");
    // No frame is stepped before the check, so the event has to be delivered within Raise.
    DomainEvents::Raise(EquipGameboardSkinEvent {gold});
    EXPECT_EQ(board.EquippedSkin(), gold);
    board.OnVanityGameboardsFeature(false);
    DomainEvents::Raise(EquipGameboardSkinEvent {Skin("silver")});
    EXPECT_EQ(board.EquippedSkin(), gold) << "off: the board keeps its skin";
}

} // namespace
} // namespace ruvo::ui
