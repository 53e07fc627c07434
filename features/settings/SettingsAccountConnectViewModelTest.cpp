/*
 * Checks the connection prompt from two sides. The first test builds the reward list through a
 * static call, so it needs no scene; the second loads the settings scene, opens the prompt as a
 * guest's press would, and reads the outcome from the screen's own properties. Frames are stepped
 * after each opening, before the prompt is searched for or used.
 */
#include "features/settings/SettingsTestSupport.h"

#include "core/economy/CommodityDto.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/settings/SettingsAccountConnectViewModel.h"

#include <gtest/gtest.h>

namespace ruvo::ui::settingstest {
namespace {

std::shared_ptr<CommodityDto> Commodity(const char* key, const char* category)
{
    auto commodity = std::make_shared<CommodityDto>();
    commodity->Key = key;
    commodity->CategoryKey = category;
    return commodity;
}

class SettingsAccountConnectTest : public SettingsFixture { };

TEST_F(SettingsAccountConnectTest, ShowsTheFirstThreeRewardsAndCosmeticsWithoutText)
{
    const std::vector<ISocialNetworkManager::ConnectIncentive> rewards {
        {Commodity("BonusRoll", "Consumable"), 5},
        {Commodity("Vanity.Dazu.Gold", "VanityDazu"), 1},
        {Commodity("DiamondDazu", "Currency"), 20},
        {Commodity("Stars", "Currency"), 3},
    };
    // All four rewards stay in the list, Stars included; the limit of three comes from the
    // prompt's accessors, which read indexes 0 to 2.
    const auto items = SettingsAccountConnectViewModel::MakeIncentives(rewards);
    ASSERT_EQ(items.size(), 4U);
    // When the helper has no sprite tag for the key, value_or leaves plain "5" as the expected
    // text.
    EXPECT_EQ(items[0].IncentiveString, CommodityStringHelper::GetSprite(std::string("BonusRoll")).value_or("") + "5");
    EXPECT_EQ(items[1].IncentiveCommodityKey, "Vanity.Dazu.Gold");
    EXPECT_EQ(items[1].IncentiveString, "") << "a cosmetic shows its picture instead";
    EXPECT_EQ(items[2].IncentiveString.substr(items[2].IncentiveString.size() - 2), "20");
}

TEST_F(SettingsAccountConnectTest, ThePromptTalksToTheScreenOnlyThroughMessagesUpTheHierarchy)
{
    auto& settings = Load();
    Stack->Push(&settings, false, true);
    StepFrames(10);
    settings.ClickAccountConnect();
    StepFrames(2);
    auto* prompt = settings.GetGameObject().GetComponentInChildren<SettingsAccountConnectViewModel>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(prompt->CommodityString(), "") << "no rewards without the social network";

    prompt->LoginWithEmail();
    EXPECT_FALSE(settings.ShowConnectAccountPrompt());
    EXPECT_TRUE(settings.ShowEmailAccountPrompt());
    settings.EmailLoginDismiss();
    settings.ClickAccountConnect();
    StepFrames(2);
    prompt->Dismiss();
    EXPECT_FALSE(settings.ShowConnectAccountPrompt());

    // A thumbnail fills the first item of its commodity; an empty one changes nothing.
    prompt->OnThumbnail("Missing", uikit::Sprite::Create(uikit::Texture2D::WhiteTexture(), {0, 0, 4, 4}));
    // The list is empty here, so no item has the key "Missing" and the picture stays null.
    EXPECT_EQ(prompt->CommodityImage(), nullptr);
}

} // namespace
} // namespace ruvo::ui::settingstest
