/*
 * Tests the reward overlay, the calendar popup and the reward-tier popup base as live objects in a
 * test world. The fixture registers the types, sets up a canvas and a view stack, and each test
 * builds its screen hidden, lets a frame pass and then pushes or shows it. Time moves only when a
 * test steps frames or advances the clock, so the checks made before and after such a step tell
 * apart what happens at once and what happens later. One test also renders the overlay and
 * compares it with a reference picture.
 */
#include "features/rewards/IncentiveOverlayViewModel.h"

#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/rewards/RewardCalendarPopupViewModel.h"
#include "features/rewards/RewardCalendarScenes.h"
#include "features/rewards/RewardTierPopupViewModel.h"
#include "features/rewards/RewardsTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui {
namespace {

using namespace rewardstest;
using economytest::Item;

// Gives each test a world with a camera, a canvas and a navigation stack on top of what
// RewardsFixture sets up. The reward manifest is left out, so a test decides when it appears by
// calling LoadRewardManifest.
class RewardCalendarScreensTest : public RewardsFixture {
protected:
    // The base fixture comes first because it provides the world. The types are registered before
    // the first component is added, and the application is reset before Instance is called, so
    // that nothing carries over from the preceding test.
    void SetUp() override
    {
        RewardsFixture::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        RewardCalendarScenes::RegisterTypes(registry);
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        CommoditySpriteSheets::Install();
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = scenes::Palette::Night;
        Canvas = &scenes::AddScreenCanvas(World(), "Canvas", 0).GetGameObject();
        auto& navigation = World().CreateGameObject("Navigation");
        Stack = &navigation.AddComponent<RootViewStack>();
        // The main menu known to TestViews is a bare ViewModel on its own object.
        navigation.AddComponent<TestViews>().TestMainMenu
            = engine::Handle<engine::Component>(&World().CreateGameObject("MainMenu").AddComponent<ViewModel>());
        StepFrames(1);
    }
    // Takes out the two sprite sheets by name, since they are registered globally and not in the
    // world. The application is reset last, after the base fixture has taken its own parts down.
    void TearDown() override
    {
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        RewardsFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    // Builds the overlay under an inactive root, so its components do not start before the tree is
    // complete. It is still hidden on return; the test fills it and calls Show.
    IncentiveOverlayViewModel& Overlay()
    {
        auto& root
            = scenes::AddRect(World(), *Canvas, RewardCalendarScenes::IncentiveOverlaySceneName, scenes::Stretch());
        root.SetActive(false);
        auto& overlay = RewardCalendarScenes::BuildIncentiveOverlay(World(), root);
        StepFrames(1);
        return overlay;
    }

    // The overlay's items in their current order, beyond the three that have slots. An item
    // without a key shows up as "-", so it still takes its place in the comparison.
    static std::vector<std::string> Keys(const IncentiveOverlayViewModel& overlay)
    {
        std::vector<std::string> keys;
        for (const auto& item : overlay.IncentiveItems())
            keys.push_back(item->CommodityKey.value_or("-"));
        return keys;
    }

    // Compares the last drawn frame with the reference picture of that name. There has to be a
    // UiSystem and at least one stepped frame before the call.
    void ExpectScreen(const std::string& name)
    {
        const std::filesystem::path file = name + ".png";
        ruvo::testing::ExpectMatchesReference(Backend->Frame(), std::filesystem::path(RUVO_REWARDS_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_REWARDS_TESTDATA) / file, name);
    }

    // Fixes the screen at 540 by 960 for the life of the fixture, so the layout and the pictures
    // do not depend on the machine.
    uikit::ScopedScreen ScreenSize {{540, 960, 320, {}, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Empty until a test draws; the other tests run without rendering.
    std::optional<uikit::UiSystem> Ui;
    engine::GameObject* Canvas = nullptr;
    RootViewStack* Stack = nullptr;
};

// The manifest arrives halfway through on purpose. The given order holds until then; afterwards
// the Dazu item moves from third to first, the frame stays second, and the other three follow in
// the order they were given.
TEST_F(RewardCalendarScreensTest, TheOverlayShowsVanityDiceThenFramesThenTheRestOnceTheManifestIsThere)
{
    auto& overlay = Overlay();
    overlay.SetIncentiveItems({Item("BonusRoll", 25), Item("VanityFrames.Gold", 1), Item("VanityDazu.Ruby", 1),
        Item("Stars", 40), Item("Unlisted.Thing", 2)});
    overlay.Show();
    EXPECT_EQ(Stack->Current(), &overlay);
    // Before the manifest: the given order, and nothing counts as a vanity item.
    EXPECT_EQ(Keys(overlay),
        (std::vector<std::string> {"BonusRoll", "VanityFrames.Gold", "VanityDazu.Ruby", "Stars", "Unlisted.Thing"}));
    EXPECT_FALSE(overlay.IsRewardCommodityVanityItem(1));
    // Frames alone must not sort the list: the wait is for the manifest, not for time.
    StepFrames(2);
    EXPECT_EQ(Keys(overlay).front(), "BonusRoll") << "still waiting for the manifest";

    LoadRewardManifest();
    // The sort shows up only after both the manifest and a sprite helper that reports its content
    // as ready are in place.
    World().CreateGameObject("SpriteHelper").AddComponent<economytest::TestSpriteHelper>().ContentReady = true;
    StepFrames(2);
    EXPECT_EQ(Keys(overlay),
        (std::vector<std::string> {"VanityDazu.Ruby", "VanityFrames.Gold", "BonusRoll", "Stars", "Unlisted.Thing"}));
    EXPECT_TRUE(overlay.HaveReward(2)) << "three slots, all filled; the rest is not shown";
    // Indexes count from 0 here, so 2 is the third slot; after the sort it holds the BonusRoll
    // that was given first.
    EXPECT_EQ(overlay.RewardCommodityKey(2).Get<std::string>(), "BonusRoll");
    EXPECT_EQ(overlay.RewardCommodityQuantity(2).Get<std::string>(), "25");
    EXPECT_TRUE(overlay.IsRewardCommodityVanityItem(0));
    EXPECT_TRUE(overlay.IsRewardCommodityVanityItem(1));
    EXPECT_FALSE(overlay.IsRewardCommodityVanityItem(2));
    EXPECT_EQ(overlay.ActionButtonText(), "Got It");

    // Let the opening run its course before drawing, so the picture does not catch the overlay
    // halfway.
    AdvanceTime(0.6);
    Ui.emplace(World(), Backend);
    StepFrames(2);
    ExpectScreen("IncentiveOverlay");
    // Stop drawing here; the dismissal below is checked on the stack and needs no picture.
    Ui.reset();

    overlay.Dismiss();
    AdvanceTime(0.6);
    EXPECT_NE(Stack->Current(), &overlay);
}

// A slot past the end of the list must answer with a none value and false, not read beyond the
// items.
TEST_F(RewardCalendarScreensTest, AnOverlayWithOneRewardFillsOneSlotAndAnEmptyListOpensNothing)
{
    LoadRewardManifest();
    auto& overlay = Overlay();
    overlay.SetIncentiveItems({Item("DiamondDazu", 10)});
    overlay.Show();
    StepFrames(2);
    EXPECT_TRUE(overlay.HaveReward(0));
    EXPECT_FALSE(overlay.HaveReward(1));
    EXPECT_TRUE(overlay.RewardCommodityKey(1).IsNone());
    EXPECT_TRUE(overlay.RewardCommodityQuantity(1).IsNone());
    EXPECT_FALSE(overlay.IsRewardCommodityVanityItem(1));

    // Without a scene loader nothing could load, but an empty list does not even ask.
    ruvo::testing::ConsoleCapture console;
    // Trying to open the overlay would leave a warning on the console, so a count of 0 shows that
    // the call returned before that.
    IncentiveOverlayViewModel::OpenForConnectAwards({});
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Warning), 0U);
}

// Covers both sides of ClosePopup: on the stack it pops and then runs the follow-up, off the stack
// it does neither.
TEST_F(RewardCalendarScreensTest, ThePopupClosesOnlyWhileShownAndItsFollowUpRunsAfterThePop)
{
    auto& root = scenes::AddRect(World(), *Canvas, RewardCalendarScenes::PopupSceneName, scenes::Stretch());
    root.SetActive(false);
    auto& popup = RewardCalendarScenes::BuildPopup(World(), root);
    StepFrames(1);

    // Data that is not a calendar entry leaves none: no link, and no content ever shows.
    popup.SetData(engine::Value(std::string("not an entry")));
    EXPECT_EQ(popup.InterstitialDeeplink(), "");
    EXPECT_EQ(popup.CalendarEntry(), nullptr);
    Stack->Push(&popup, true, true);
    AdvanceTime(0.6);
    EXPECT_FALSE(popup.ShowPopup());
    std::vector<std::string> order;
    // The lambda notes what is on top of the stack at the moment it runs. No frame is stepped
    // before the check, so the follow-up has to run within ClosePopup itself.
    popup.ClosePopup(
        [&] { order.push_back(Stack->Current() == &popup ? "follow-up before the pop" : "follow-up after the pop"); });
    EXPECT_EQ(order, std::vector<std::string> {"follow-up after the pop"});

    // Once off the stack (inactive) a close does nothing, and its follow-up does not run.
    AdvanceTime(0.6);
    popup.ClosePopup([&] { order.push_back("while inactive"); });
    EXPECT_EQ(order.size(), 1U);
}

// A reward-tier popup as a feature specialises it: rows that know whether they are the player's.
struct Tier {
    int Rank = 0;
    friend bool operator==(const Tier&, const Tier&) = default;
};
// The test sets Focus by hand to choose which rows report themselves as the player's.
class TierRow final : public RewardTierItemViewModel {
public:
    bool Focus = false;
    bool IsFocusItem() const override { return Focus; }
};
// The name returned here must equal the bindingTag of the trigger binding that listens for it.
class TierPopup final : public RewardTierPopupViewModel<Tier, TierRow> {
public:
    std::string FocusTrigger() const override { return "FocusOnTier"; }
};
// Keeps the data of each raise in order, so a test can count the scrolls and see their targets.
class RecordingTrigger final : public TriggerBinding {
public:
    std::vector<engine::Value> Raised;

protected:
    void OnTriggerRaised(const engine::Value& data) override { Raised.push_back(data); }
};

// The collection's modified event is invoked by hand to play the part of a rebuild. With no
// focused row nothing is raised; with the second and third focused there is one raise, and it
// carries the second row's object.
TEST_F(RewardCalendarScreensTest, TheTierPopupScrollsToTheFirstFocusedRowEachTimeTheRowsAreRebuilt)
{
    auto& root = scenes::AddRect(World(), *Canvas, "TierPopup", scenes::Stretch());
    root.SetActive(false);
    auto& list = scenes::AddRect(World(), root, "List", scenes::Stretch());
    auto& rows = list.AddComponent<CollectionBinding>();
    auto& popup = root.AddComponent<TierPopup>();
    auto& scroll = root.AddComponent<RecordingTrigger>();
    scroll.bindingTag = "FocusOnTier";
    std::vector<TierRow*> made;
    // The rows are children of the list in this order, which is the order the popup's search for
    // the first focused one goes by.
    for (const char* name : {"First", "Second", "Third"})
        made.push_back(&scenes::AddRect(World(), list, name, scenes::Centered(100, 40)).AddComponent<TierRow>());

    popup.SetupAndPush({Tier {1}, Tier {2}, Tier {3}});
    AdvanceTime(0.6);
    EXPECT_EQ(Stack->Current(), &popup);
    ASSERT_TRUE(popup.RewardTiers());
    EXPECT_EQ(popup.RewardTiers()->size(), 3U);

    rows.OnCollectionModified().Invoke();
    EXPECT_TRUE(scroll.Raised.empty()) << "no focused row: no scroll";
    made[1]->Focus = true;
    made[2]->Focus = true;
    rows.OnCollectionModified().Invoke();
    ASSERT_EQ(scroll.Raised.size(), 1U);
    EXPECT_EQ(scroll.Raised[0].AsObject<engine::GameObject>(), &made[1]->GetGameObject()) << "the first in order";

    // A value of the wrong type clears the three tiers set before and does not leave the old list
    // showing.
    popup.SetData(engine::Value(3));
    EXPECT_FALSE(popup.RewardTiers()) << "data that is not a tier list";

    popup.Close();
    AdvanceTime(0.6);
    EXPECT_NE(Stack->Current(), &popup);
}

} // namespace
} // namespace ruvo::ui
