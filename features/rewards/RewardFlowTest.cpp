/*
 * Runs reward requests from the manager to the closing of the screen, with the real manager,
 * screen and animator in a test world whose time the tests advance by hand. Fakes take the place
 * of the scene loader, the families service, the card-and-cosmetic flow and the stage screen; they
 * record what they are asked and finish only when a test says so, which makes the waiting between
 * the parts visible. Recorded events tell when an item enters and when a tap is accepted. The
 * timings in the tests rest on the clip lengths and event times of RewardFlowScene, so a change
 * there shifts them.
 */
#include "features/rewards/RewardFlowManager.h"

#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/families/IFamilyBundleRewards.h"
#include "features/giftgrab/DailyGiftingRewardData.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/rewards/RewardFlowItemViewModel.h"
#include "features/rewards/RewardFlowScene.h"
#include "features/rewards/RewardModelExtensions.h"
#include "features/rewards/RewardsTestSupport.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "features/vanity/VanityItemManager.h"
#include "features/world/DWStageCompletedScreen.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/SceneLoader.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace ruvo::ui {
namespace {

using namespace rewardstest;

// Hands the reveal screen that the test built, as the scene loader would once its scene has loaded.
class HandingSceneLoader final : public IViewModelSceneLoader {
public:
    // Set by the fixture once the screen is built; while it is null, each request fails.
    ViewModel* Screen = nullptr;
    // Counts failed requests too; a test uses it to show that a loaded screen is not asked for
    // again.
    int Requests = 0;
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }

protected:
    // Answers within the call itself, so the manager has its screen before ShowRewardFlow returns.
    // Any other class name takes the failure path.
    void RequestViewModel(
        std::string viewModelClass, ViewModelHandler handler, LoadingStyle, std::function<void()> onFailed) override
    {
        ++Requests;
        if (viewModelClass != "RewardFlowViewModel" || !Screen) {
            if (onFailed)
                onFailed();
            return;
        }
        handler(*Screen);
    }
};

// One object plays both family services, so a test registers it under both interfaces and can look
// at everything in one place.
class FakeFamilies final : public IFamiliesManager, public IFamilyBundleRewardScreens {
public:
    // Knows exactly one pool. The null for any other key is what makes the manager treat a gift
    // pool as unknown.
    std::shared_ptr<ClubGiftPoolDto> GetClubGiftPoolDto(const std::string& key) const override
    {
        if (key != KnownPool)
            return nullptr;
        auto pool = std::make_shared<ClubGiftPoolDto>();
        pool->CommodityKey = key;
        pool->GiftPoolId = "pool-1";
        return pool;
    }
    // Only records the request: the bundle's OnFlowComplete does not run until the test calls it.
    void ShowFamilyBundleRewardFlow(FamilyBundleRewardFlowData data) override { Bundles.push_back(std::move(data)); }
    void ShowFamilyBundleRewardMember(FamilyBundleRewardMemberData data) override
    {
        Members.push_back(std::move(data));
    }

    // May be changed in the middle of a test to turn the same commodity key into an unknown pool.
    std::string KnownPool = "ClubGiftPool.Winter";
    std::vector<FamilyBundleRewardFlowData> Bundles;
    std::vector<FamilyBundleRewardMemberData> Members;
};

// Brings up the world, the view stack, the hidden reveal screen and a manager for each test. The
// screen is handed to the loader and the services are registered before the manager is created.
class RewardFlowTest : public RewardsFixture {
protected:
    void SetUp() override
    {
        RewardsFixture::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        // The types are registered before the screen that uses them is built further down.
        RewardFlowScene::RegisterTypes(registry);
        // Reset here and again in TearDown, so that no application instance is carried from one
        // test into the next.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        CommoditySpriteSheets::Install();
        LoadRewardManifest();
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = scenes::Palette::Night;
        auto& navigation = World().CreateGameObject("Navigation");
        Stack = &navigation.AddComponent<RootViewStack>();
        // A bare view model plays the main menu, so the stack has something other than the reveal
        // to show before and after it.
        auto& views = navigation.AddComponent<TestViews>();
        views.TestMainMenu
            = engine::Handle<engine::Component>(&World().CreateGameObject("MainMenu").AddComponent<ViewModel>());
        auto& canvas = scenes::AddScreenCanvas(World(), "PopupsCanvas", 0);
        Screen = &RewardFlowScene::BuildRewardFlowScreen(World(), canvas.GetGameObject());
        // Found by the object name given in BuildRewardFlowScreen; renaming it there would leave a
        // null pointer to be followed here.
        Item = Screen->GetGameObject().Find("RewardItem")->GetComponent<RewardFlowItemViewModel>();
        Loader->Screen = Screen;
        CommonServiceFactory::Register<IViewModelSceneLoader>(Loader);
        CommonServiceFactory::Register<IRezAndVanityRewardFlow>(CardFlow);
        Manager = &World().CreateGameObject("Singletons").AddComponent<RewardFlowManager>();
        // Two frames let the new components go through their start-up before a test makes its
        // first request.
        StepFrames(2);
    }

    // Also removes services that only single tests register, such as the families ones. A failed
    // ASSERT leaves the test body early, so cleaning up there would not be enough.
    void TearDown() override
    {
        CommonServiceFactory::Unregister<IViewModelSceneLoader>();
        CommonServiceFactory::Unregister<IRezAndVanityRewardFlow>();
        CommonServiceFactory::Unregister<IREZCollectionManager>();
        CommonServiceFactory::Unregister<IFamiliesManager>();
        CommonServiceFactory::Unregister<IFamilyBundleRewardScreens>();
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        RewardsFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    // Keeps the order and the duplicates of the list, since several tests depend on both.
    static RewardFlowManager::Items Items(std::initializer_list<std::pair<const char*, std::int32_t>> rewards)
    {
        RewardFlowManager::Items items;
        for (const auto& [key, quantity] : rewards)
            items.push_back(RewardFlowItemData::Create(key, quantity));
        return items;
    }

    // Gives an empty string both when no item is on screen and when the item has no commodity key.
    std::string OnScreen() const
    {
        const auto* item = Screen->ItemOnScreen();
        return item ? item->CommodityKey.value_or("") : "";
    }

    // Taps until one is accepted; returns how many were refused first.
    int TapUntilAccepted()
    {
        // A tap counts as accepted when ShowNextRewardItemEvent is raised during the NextItem
        // call. Each refused tap steps one frame, so the result also measures the wait in frames;
        // the limit of 300 keeps a stuck reveal from looping for good.
        int refused = 0;
        for (int frame = 0; frame < 300; ++frame) {
            const auto before = Exits.Events.size();
            Screen->NextItem();
            if (Exits.Events.size() > before)
                return refused;
            ++refused;
            StepFrames(1);
        }
        // Not fatal: the test is marked as failed but goes on with its remaining checks.
        ADD_FAILURE() << "no tap was accepted";
        return refused;
    }

    // Compares the last frame drawn, so StartDrawing and at least one stepped frame must come
    // first.
    void ExpectScreen(const std::string& name)
    {
        const std::filesystem::path file = name + ".png";
        ruvo::testing::ExpectMatchesReference(Backend->Frame(), std::filesystem::path(RUVO_REWARDS_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_REWARDS_TESTDATA) / file, name);
    }

    // Declared before the backend and the UI system, so the fixed size is in force when they are
    // created and the screenshots keep their dimensions.
    uikit::ScopedScreen ScreenSize {{540, 960, 320, {}, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Drawing every frame is slow under the sanitizers: only the screenshot tests draw.
    std::optional<uikit::UiSystem> Ui;
    // Until this call Ui is empty and frames only advance the logic. It can be called late in a
    // test, once the state to be drawn has been reached.
    void StartDrawing() { Ui.emplace(World(), Backend); }
    std::shared_ptr<HandingSceneLoader> Loader = std::make_shared<HandingSceneLoader>();
    std::shared_ptr<FakeRezAndVanityFlow> CardFlow = std::make_shared<FakeRezAndVanityFlow>();
    Recorded<ShowRewardItemEvent> Shown;
    // Marks the accepted tap, not the moment the item has gone: the exit clip still has to play
    // before the next entry in Shown.
    Recorded<ShowNextRewardItemEvent> Exits;
    Recorded<RewardUnlockEvent> Unlocks;
    // Plain pointers to components that live in the test world; SetUp fills them anew for each
    // test.
    RootViewStack* Stack = nullptr;
    RewardFlowViewModel* Screen = nullptr;
    RewardFlowItemViewModel* Item = nullptr;
    RewardFlowManager* Manager = nullptr;
};

// Walks through a whole mixed reveal: five items are split into three standard ones and two for
// the card-and-cosmetic flow, and the completion runs once, after both parts.
TEST_F(RewardFlowTest, RevealsItemsOneTapAtATimeOnTheClipsEventsThenHandsOverCardsAndCosmetics)
{
    int completed = 0;
    Manager->ShowRewardFlow(Items({{"BonusRoll", 5}, {"VanityFrames.Gold", 1}, {"DiamondDazu", 2},
                                {"DM.REZ.Card.Ace", 1}, {"BonusRoll", 3}}),
        {}, [&] { ++completed; });
    StepFrames(1);
    EXPECT_EQ(Stack->Current(), Screen);
    // One unlock event covers the whole list, and it is raised as the reveal opens rather than
    // once per item.
    ASSERT_EQ(Unlocks.Events.size(), 1U);
    EXPECT_TRUE(Unlocks.Events[0].ShouldUpdateVanityItems);
    // Cards and cosmetics leave the standard items, in list order; the rest in the default (reverse) order.
    EXPECT_EQ(
        Screen->RezAndVanityRewardCommodityKeys(), (std::vector<std::string> {"VanityFrames.Gold", "DM.REZ.Card.Ace"}));
    ASSERT_EQ(Screen->RewardItems().size(), 3U);
    // The diamonds come third in the request but first on screen; the two bonus-roll items follow
    // and keep their own order, 5 before 3.
    EXPECT_EQ(Screen->RewardItems()[0]->CommodityKey, "DiamondDazu");
    // Only the first bonus-roll item takes the built-in picture for its quantity.
    const auto& images = CommonServiceFactory::GetService<StaticImages>();
    EXPECT_EQ(Screen->RewardItems()[1]->RewardSprite, images.GetBonusRollSprite(false, false, 5));
    EXPECT_NE(Screen->RewardItems()[2]->RewardSprite, images.GetBonusRollSprite(false, false, 3));

    // Checked on both sides of the one-second wait: nothing at 0.9 s, the item at 1.1 s.
    AdvanceTime(0.9);
    EXPECT_TRUE(Shown.Events.empty()) << "the first item waits a second";
    AdvanceTime(0.2);
    ASSERT_EQ(Shown.Events.size(), 1U);
    EXPECT_EQ(OnScreen(), "DiamondDazu");
    EXPECT_EQ(Item->QuantityOrVanityName(), "2");
    EXPECT_EQ(Screen->BannerText(), "Congratulations");
    EXPECT_TRUE(Screen->ShowCommodityText());

    // The entry clip lets taps count 0.5 s after its "CanClickNext" (at 0.5 s into it): the taps of the 0.9 s left
    // are refused.
    const int refused = TapUntilAccepted();
    // Taps count from 0.5 + 0.5 = 1.0 s after the entry, and about 0.1 s of that has passed. The
    // 0.9 s left are 54 frames at 60 frames a second; the bounds allow four either way.
    EXPECT_GE(refused, 50);
    EXPECT_LE(refused, 58);
    // The accepted tap ends the burst at once, while the next item still waits for the exit clip.
    EXPECT_FALSE(Screen->ShowStandardRewardBurstAnim());
    EXPECT_EQ(Shown.Events.size(), 1U);
    AdvanceTime(0.5); // the exit clip ends with "EndRewardItemFadeOut": the next item enters at once
    ASSERT_EQ(Shown.Events.size(), 2U);
    EXPECT_EQ(OnScreen(), "BonusRoll");
    // Later items do not get the one-second wait of the first: this one is already entering, and
    // only its own entry delays the tap.
    TapUntilAccepted();
    AdvanceTime(0.5);
    TapUntilAccepted();
    // The tap on the last standard item is not enough; its exit has to finish before the cards are
    // handed over.
    EXPECT_TRUE(CardFlow->Runs.empty());
    AdvanceTime(0.5);

    // After the last standard item the card-and-cosmetic flow takes the keys; the reveal closes when it completes.
    ASSERT_EQ(CardFlow->Runs.size(), 1U);
    EXPECT_EQ(CardFlow->Runs[0].Keys, Screen->RezAndVanityRewardCommodityKeys());
    EXPECT_TRUE(Screen->ShowRezAndVanityFlow());
    // The reveal is still open while the card flow runs, so the caller must not be told yet.
    EXPECT_EQ(completed, 0);
    CardFlow->CompleteLast();
    AdvanceTime(1.5);
    EXPECT_NE(Stack->Current(), Screen);
    EXPECT_FALSE(Screen->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(completed, 1);
    // Another second passes to show that the completion does not run again after the screen has
    // closed.
    AdvanceTime(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardFlowTest, CardsAndCosmeticsCanComeFirstAndTheStandardItemsFollow)
{
    int completed = 0;
    // The fifth argument, true, puts the card-and-cosmetic part in front. The empty comparison
    // leaves the list in the caller's order.
    Manager->ShowRewardFlow(
        Items({{"VanityDazu.Ruby", 1}, {"Stars", 40}}), {}, {}, [&] { ++completed; }, true, std::nullopt,
        ItemRewardedTheme::TreeClimb, false);
    StepFrames(2);
    ASSERT_EQ(CardFlow->Runs.size(), 1U);
    EXPECT_EQ(CardFlow->Runs[0].Keys, std::vector<std::string> {"VanityDazu.Ruby"});
    // The request's theme has to reach the card flow as well, not just the reveal screen.
    EXPECT_EQ(CardFlow->Runs[0].Theme, ItemRewardedTheme::TreeClimb);
    EXPECT_TRUE(Shown.Events.empty());
    CardFlow->CompleteLast();
    // The one-second wait does not apply here: after the card part the first standard item enters
    // within two frames.
    StepFrames(2);
    ASSERT_EQ(Shown.Events.size(), 1U);
    EXPECT_EQ(OnScreen(), "Stars");
    // 1.1 s is past the 1.0 s from which taps count, so the item can be left almost immediately.
    AdvanceTime(1.1);
    TapUntilAccepted();
    AdvanceTime(1.5);
    // The part shown first must be remembered, or the end of the standard items would start it a
    // second time.
    EXPECT_EQ(CardFlow->Runs.size(), 1U) << "the cosmetics are not shown twice";
    EXPECT_EQ(completed, 1);
}

// Separates two kinds of empty: a list that only the filter empties still opens the screen, while
// a list that arrives empty completes without it.
TEST_F(RewardFlowTest, AListTheFilterEmptiesOpensAndClosesOnceTheReloadHasFinished)
{
    int completed = 0;
    Manager->ShowRewardFlow(Items({{"NoAds", 1}}), {}, [&] { ++completed; });
    StepFrames(2);
    EXPECT_EQ(Stack->Current(), Screen);
    EXPECT_TRUE(Screen->RewardItems().empty());
    ASSERT_EQ(CardFlow->Runs.size(), 1U); // the empty card part waits for the reload the reveal started
    EXPECT_TRUE(CardFlow->Runs[0].Keys.empty());
    EXPECT_EQ(completed, 0);
    CardFlow->CompleteLast(); // the reload has finished
    AdvanceTime(1.5);
    EXPECT_NE(Stack->Current(), Screen);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Shown.Events.empty());

    // An empty list never opens the screen.
    Manager->ShowRewardFlow(RewardFlowManager::Items {}, {}, [&] { ++completed; });
    // No frame is stepped in between: the completion has already run when ShowRewardFlow returns.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(CardFlow->Runs.size(), 1U);
}

// Follows the caller's completion as it is handed from the reveal to the bundle screen, then
// repeats the request with a pool the service does not know.
TEST_F(RewardFlowTest, AKnownFamilyGiftPoolIsShownByTheBundleScreenAfterTheReveal)
{
    auto families = std::make_shared<FakeFamilies>();
    CommonServiceFactory::Register<IFamiliesManager>(families);
    CommonServiceFactory::Register<IFamilyBundleRewardScreens>(families);
    int completed = 0;
    auto items = Items({{"ClubGiftPool.Winter", 1}, {"DiamondDazu", 3}});
    const auto callers = items;
    Manager->ShowRewardFlow(items, {}, [&] { ++completed; });
    // The request works on its own copy of the list, so taking the pool out of the reveal must not
    // shrink this one.
    EXPECT_EQ(items.size(), 2U) << "the caller's list is left as it was";
    StepFrames(1);
    ASSERT_EQ(Screen->RewardItems().size(), 1U);
    EXPECT_EQ(Screen->RewardItems()[0]->CommodityKey, "DiamondDazu");
    AdvanceTime(1.1);
    TapUntilAccepted();
    // Leaves time for the item's exit and the closing of the screen, after which the bundle
    // request is due.
    AdvanceTime(2);
    // The bundle screen follows the reveal; the caller's completion waits for it.
    ASSERT_EQ(families->Bundles.size(), 1U);
    EXPECT_EQ(families->Bundles[0].GiftPoolDto->GiftPoolId, "pool-1");
    EXPECT_EQ(completed, 0);
    // The caller's completion now hangs on the bundle screen: ending that flow is what runs it.
    families->Bundles[0].OnFlowComplete();
    EXPECT_EQ(completed, 1);

    // An unknown pool is still never revealed, and the completion follows the reveal itself.
    families->KnownPool = "Other";
    Manager->ShowRewardFlow(Items({{"ClubGiftPool.Winter", 1}}), {}, [&] { ++completed; });
    // With its only entry filtered out, the list is empty and takes the same course as the
    // filtered list above: an empty card part, then the close.
    StepFrames(2);
    EXPECT_TRUE(Screen->RewardItems().empty());
    CardFlow->CompleteLast();
    AdvanceTime(1.5);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(families->Bundles.size(), 1U);
}

// The second request arrives while the first item is on screen, with one more item still to come.
TEST_F(RewardFlowTest, ANewRequestReplacesTheRevealAndEndsTheReplacedOneOnce)
{
    int first = 0;
    int second = 0;
    Manager->ShowRewardFlow(Items({{"DiamondDazu", 2}, {"Stars", 10}}), {}, [&] { ++first; });
    AdvanceTime(1.1);
    EXPECT_EQ(OnScreen(), "DiamondDazu");
    Manager->ShowRewardFlow(Items({{"BonusRoll", 4}}), {}, [&] { ++second; });
    // No frame has been stepped since the second request, so the replaced completion must have run
    // inside that call.
    EXPECT_EQ(first, 1) << "the replaced request ends at once";
    EXPECT_EQ(Loader->Requests, 1) << "the loaded screen is reused";
    // The replacement starts over, including the one-second wait before its first item.
    AdvanceTime(1.1);
    EXPECT_EQ(OnScreen(), "BonusRoll");
    TapUntilAccepted();
    AdvanceTime(2);
    // With a standard item and no card or cosmetic in the list, the card flow is not asked at all.
    EXPECT_TRUE(CardFlow->Runs.empty());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // The replaced request's second item must not leak into the new reveal.
    for (const auto& shown : Shown.Events)
        EXPECT_NE(shown.Data->CommodityKey, "Stars");
}

// Covers the item kinds that bring their own wording, and checks that the text goes away again
// when the next item takes over.
TEST_F(RewardFlowTest, GachaRewardRoadAndTimedConsumableItemsShowTheirTexts)
{
    Manager->ShowRewardFlow(
        Items({{"VanityDazu.Ruby", 3}}), {}, {}, {}, false, std::nullopt, ItemRewardedTheme::Gacha, true);
    AdvanceTime(1.1);
    // A gacha reveal keeps the cosmetic among the standard items and names the claw.
    EXPECT_TRUE(CardFlow->Runs.empty());
    EXPECT_EQ(OnScreen(), "VanityDazu.Ruby");
    // The 3 is the item's quantity, so the text says how many were added.
    EXPECT_EQ(Screen->GachaDazuText(), "3 Ruvo were added to your Family Ruvo Claw");
    EXPECT_FALSE(Screen->ShowCommodityText());
    EXPECT_FALSE(Screen->ShowRezAndVanityFlow());

    auto card = RewardFlowItemData::RewardRoadRewardCardItem(
        CommonServiceFactory::GetService<StaticImages>().DefaultTournamentIconSprite, 6);
    RewardFlowManager::Items road {
        card, RewardFlowItemData::Create("TimedConsumables.XPBoost.1", 1), RewardFlowItemData::Create("Stars", 5)};
    // Replaces the gacha reveal, which is still open. The empty comparison keeps the card first;
    // in the default order its place would depend on the sorting.
    Manager->ShowRewardFlow(road, nullptr, {}, {}, false, std::nullopt, ItemRewardedTheme::Default, false);
    AdvanceTime(1.1);
    EXPECT_EQ(Screen->BannerText(), "Reward Road Complete");
    // The 6 given to the card appears in the subtitle, which is why the quantity label is hidden
    // below.
    EXPECT_EQ(Screen->RewardRoadRewardCardSubtitle(), "Your Family collected 6 rewards");
    EXPECT_TRUE(Item->HideQuantity());
    TapUntilAccepted();
    // Half a second covers the 0.35 s exit clip, so the next item has entered when the texts are
    // read.
    AdvanceTime(0.5);
    EXPECT_EQ(Screen->BannerText(), "Congratulations");
    EXPECT_EQ(Screen->RewardNameText(), "XP Boost");
    // The card's subtitle must be cleared, or it would stay on screen beneath the following item.
    EXPECT_EQ(Screen->RewardRoadRewardCardSubtitle(), "");
    TapUntilAccepted();
    AdvanceTime(0.5);
    EXPECT_EQ(OnScreen(), "Stars");
    // Of the two items after the card only the timed consumable shows a name; the stars clear it.
    EXPECT_EQ(Screen->RewardNameText(), "");
}

// Contrasts the two ways of treating repeated keys: collating adds them up, the form that takes
// keys leaves them as separate reveals.
TEST_F(RewardFlowTest, CollateRewardsMergesByKeyAndTheKeysFormKeepsDuplicatesApart)
{
    // Only the first bonus-roll item has metadata, so the merged item shows which occurrence it
    // came from.
    auto first = RewardFlowItemData::Create("BonusRoll", 5);
    first->Metadata = std::map<std::string, std::string> {{"SubstitutionCommodityKey", "DM.REZ.Card.Ace"}};
    const auto collated = RewardFlowManager::CollateRewards(
        {first, RewardFlowItemData::Create("DiamondDazu", 2), RewardFlowItemData::Create("BonusRoll", 3)});
    ASSERT_EQ(collated.size(), 2U);
    EXPECT_EQ(collated[0]->CommodityKey, "BonusRoll");
    // 5 + 3 = 8; the merged item stands where its key first appeared, ahead of the diamonds.
    EXPECT_EQ(collated[0]->Quantity, 8);
    EXPECT_EQ(collated[0]->Metadata, first->Metadata);
    EXPECT_EQ(collated[0]->RewardName, "Bonus Rolls") << "named for the first occurrence's quantity";
    EXPECT_NE(collated[0], first) << "a fresh item";
    EXPECT_EQ(collated[1]->Quantity, 2);
    EXPECT_TRUE(RewardFlowManager::CollateRewards({}).empty());

    Manager->ShowRewardFlow(std::vector<std::string> {"BonusRoll", "BonusRoll"});
    StepFrames(1);
    ASSERT_EQ(Screen->RewardItems().size(), 2U);
    EXPECT_EQ(Screen->RewardItems()[0]->Quantity, 1);
    EXPECT_EQ(Screen->RewardItems()[1]->Quantity, 1);

    // Nothing is added to a reveal that was never loaded.
    auto* other = &World().CreateGameObject("OtherSingletons").AddComponent<RewardFlowManager>();
    int exited = 0;
    // This call goes to a second manager because the fixture's own has already loaded its screen.
    // The callback is dropped, so a caller must not wait for it.
    other->AddRewardToCurrentFlow(RewardFlowItemData::Create("Stars", 1), [&] { ++exited; });
    EXPECT_EQ(exited, 0);
}

// Checks what the different ways of making an item fill in from their source, and what arrives
// only later.
TEST_F(RewardFlowTest, ItemsResolveNameAndIconAndCarryTheSourcesMetadata)
{
    LineItemAdjustmentDto line;
    line.CommodityKey = "DiamondDazu";
    line.Quantity = 3;
    line.Metadata = std::map<std::string, std::string> {{"SubstitutionCommodityKey", "DM.REZ.Card.Ace"}};
    const auto item = RewardFlowItemData::From(line);
    EXPECT_EQ(item->RewardName, "Diamonds");
    EXPECT_EQ(item->Metadata, line.Metadata);
    // Read before any frame is stepped; whoever shows an item at once has to cope with a null
    // picture.
    EXPECT_EQ(item->RewardSprite, nullptr) << "the icon arrives on a later frame";
    StepFrames(2);
    EXPECT_NE(item->RewardSprite, nullptr);

    DailyGiftingRewardData gift;
    gift.CommodityKey = "BonusRoll";
    gift.Quantity = 12;
    gift.Identifier = "day-3";
    // The name comes from the commodity key and the quantity from the gift, just as with a line
    // item.
    const auto fromGift = RewardFlowItemData::From(gift);
    EXPECT_EQ(fromGift->RewardName, "Bonus Rolls");
    EXPECT_EQ(fromGift->Quantity, 12);
    EXPECT_EQ(fromGift->ItemType, RewardFlowItemType::Commodity);

    const auto badge = RewardFlowItemData::FromRivalryBadge("NoSuchBadge", 2);
    EXPECT_EQ(badge->ItemType, RewardFlowItemType::RivalryBadge);
    EXPECT_EQ(badge->CommodityKey, "RivalryBadge");
    // The 2 passed above selects the picture and is not a quantity; a badge counts as one.
    EXPECT_EQ(badge->Quantity, 1);
    // The badge name is unknown here, and the item ends up with the picture for index 0.
    EXPECT_EQ(badge->RewardSprite, CommonServiceFactory::GetService<StaticImages>().GetRivalBadge(0, 2));
    EXPECT_EQ(RewardFlowItemData::Create("Stars")->Quantity, 1);

    // Comes last because it takes away the name source for everything created afterwards. Creating
    // an item must still work and leave the name empty.
    BaseCommodityManifest::Clear();
    CommonServiceFactory::Unregister<economytest::GameCommodityService>();
    EXPECT_EQ(RewardFlowItemData::Create("Stars", 2)->RewardName, "") << "no manifest, no name";
}

// Sets data straight on the item view, without a reveal, so only the view's own choice of text is
// tested.
TEST_F(RewardFlowTest, TheItemViewNamesCosmeticDiceAndFramesAndHidesTheQuantityOfBadges)
{
    auto& vanity = World().CreateGameObject("Vanity").AddComponent<VanityItemManager>();
    // The catalogue holds the frame and the dice but not the gameboard used below.
    vanity.SetCatalogue(
        {{"VanityFrames.Gold", VanityItemType::VanityFrames, 1}, {"VanityDazu.Ruby", VanityItemType::VanityDazu, 1}});
    const std::vector<std::pair<RewardFlowItemData::Ptr, std::string>> cases {
        {RewardFlowItemData::Create("VanityFrames.Gold", 1), "Gold Frame"},
        {RewardFlowItemData::Create("VanityDazu.Ruby", 2), "Ruby Dice"},
        {RewardFlowItemData::Create("VanityGameboards.Beach", 3), "3"}, // a gameboard shows its quantity
        {RewardFlowItemData::Create("BonusRoll", 25), "25"},
    };
    // The same view takes one item after another, so each case also shows that the text of the one
    // before is replaced.
    for (const auto& [item, text] : cases) {
        Item->SetData(engine::Value::Boxed(item));
        EXPECT_EQ(Item->QuantityOrVanityName(), text) << *item->CommodityKey;
        EXPECT_FALSE(Item->HideQuantity());
    }
    Item->SetData(engine::Value::Boxed(RewardFlowItemData::FromRivalryBadge("Wins", 1)));
    EXPECT_TRUE(Item->HideQuantity());
    // A value of another type counts as no item: the text is emptied and the badge set just before
    // does not linger in Data.
    Item->SetData(engine::Value::Boxed(std::string("not an item")));
    EXPECT_EQ(Item->QuantityOrVanityName(), "");
    EXPECT_EQ(Item->Data(), nullptr);
}

// Holds on to the closing callback instead of running it, so the test decides when the stage
// screen closes.
class FakeStageScreen final : public IDWStageCompletedScreen {
public:
    void ShowStageCompleted(const DWStageCompletedData& data, std::function<void()> onClosed) override
    {
        Stages.push_back(data.StageCompleted);
        OnClosed = std::move(onClosed);
    }
    std::vector<std::int32_t> Stages;
    std::function<void()> OnClosed;
};

TEST_F(RewardFlowTest, AStageRevealOpensOnceTheStageScreenHasClosed)
{
    auto stage = std::make_shared<FakeStageScreen>();
    CommonServiceFactory::Register<IDWStageCompletedScreen>(stage);
    DWStageCompletedData data;
    data.StageCompleted = 4;
    Manager->ShowRewardFlow(Items({{"Stars", 10}}), nullptr, {}, {}, false, data, ItemRewardedTheme::Default, false);
    // Longer than the one-second wait of a first item, so an empty Shown means the reveal is held
    // back and not merely delayed.
    AdvanceTime(1.2);
    EXPECT_EQ(stage->Stages, std::vector<std::int32_t> {4});
    EXPECT_NE(Stack->Current(), Screen);
    EXPECT_TRUE(Shown.Events.empty());
    // Fatal on purpose: calling an empty function on the next line would throw.
    ASSERT_TRUE(stage->OnClosed);
    stage->OnClosed();
    StepFrames(1);
    EXPECT_EQ(Stack->Current(), Screen);
    // The one-second wait counts from the opening after the stage screen, not from the request.
    AdvanceTime(1.1);
    EXPECT_EQ(OnScreen(), "Stars");
    CommonServiceFactory::Unregister<IDWStageCompletedScreen>();
}

// The added item interrupts the running card part, and its exit runs the callback given with it
// instead of closing the reveal.
TEST_F(RewardFlowTest, AnItemAddedToARunningRevealShowsAndReportsItsExitInPlaceOfTheEnd)
{
    int completed = 0;
    Manager->ShowRewardFlow(Items({{"VanityGameboards.Beach", 1}}), {}, [&] { ++completed; });
    StepFrames(2);
    ASSERT_EQ(CardFlow->Runs.size(), 1U); // only a cosmetic: its part starts at once
    int exited = 0;
    Manager->AddRewardToCurrentFlow(RewardFlowItemData::Create("DiamondDazu", 30), [&] { ++exited; });
    // Two frames are enough: an added item enters without the wait of a first item.
    StepFrames(2);
    EXPECT_EQ(OnScreen(), "DiamondDazu");
    EXPECT_FALSE(Screen->ShowRezAndVanityFlow());
    AdvanceTime(0.2);
    // Taps on the added item obey the same entry delay as on any other, hence the retries.
    TapUntilAccepted();
    AdvanceTime(0.5);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(Stack->Current(), Screen) << "the card part goes on";
    // This ends the card run begun before the item was added; only then does the original
    // completion follow.
    CardFlow->CompleteLast();
    AdvanceTime(1.5);
    EXPECT_EQ(completed, 1);
}

// Needs no fixture, since it only reads the authored list. The scene must name exactly this
// view-model class, because the manager requests the screen by class and not by scene name.
TEST(RewardFlowScene, IsTheLazySceneTheManagerAsksForByTheRevealsClass)
{
    const auto scenes = scenes::GameScenes::AuthoredSceneList();
    const auto entry = std::find_if(
        scenes.begin(), scenes.end(), [](const auto& scene) { return scene->sceneName == RewardFlowScene::SceneName; });
    ASSERT_NE(entry, scenes.end());
    EXPECT_EQ((*entry)->lazyLoadViewModels,
        std::vector<std::string> {IViewModelSceneLoader::ViewModelName<RewardFlowViewModel>()});
}

TEST_F(RewardFlowTest, TheRevealWithAnItemIsDrawnWithItsBannerIconAndQuantity)
{
    Manager->ShowRewardFlow(Items({{"DiamondDazu", 250}}));
    // The item enters after 1 s, so this is 0.4 s into the entry clip: past the particle event at
    // 0.3 s, which is why the burst is on.
    AdvanceTime(1.4);
    EXPECT_TRUE(Screen->ShowStandardRewardBurstAnim());
    // Drawing starts only now, so the frames leading up to this state cost nothing; the two that
    // follow produce the picture.
    StartDrawing();
    StepFrames(2);
    ExpectScreen("RewardFlowItem");
}

} // namespace
} // namespace ruvo::ui
