/*
 * Tests the reward cell and the screens around it: boosts, scratchers, card and maze artwork, the
 * single-item popup, the sprite cell and the curtains. The fixture loads the reward manifest and a
 * canvas; a test then registers the fake services it needs, builds a cell, binds a boxed reward
 * with SetData and reads the view model's properties. Late results are brought about by hand, by
 * stepping frames, calling a stored callback or raising a domain event, so the state before and
 * after can both be checked. Services and sprite sheets are global, which is why they are removed
 * again after each test.
 */
#include "features/rewards/EOGRewardViewModelVeo.h"

#include "core/progression/GrantedRewardDto.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "features/onboarding/FakeOnboardingManager.h"
#include "features/rewards/CurtainsViewModel.h"
#include "features/rewards/FalseCommodityReward.h"
#include "features/rewards/ItemRewardedViewModel.h"
#include "features/rewards/RewardCellScenes.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/rewards/RewardFlowScene.h"
#include "features/rewards/RewardItemSpriteViewModel.h"
#include "features/rewards/RewardsTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "features/vanity/VanityEvents.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace ruvo::ui {
namespace {

using namespace rewardstest;
using Meta = std::map<std::string, std::string>;

// Records what the cell asks of the scratcher manager. It keeps a single redeemed handler, so a
// later subscription would replace the earlier one, and the test plays the redemption by calling
// that handler.
class FakeScratchers final : public IScratchersV2Manager {
public:
    std::int32_t ScratchersCount() const override { return 1; }
    void PresentScratcherOrStore(bool, std::optional<std::int32_t>, bool) override { }
    void PresentScratcherByIds(const std::vector<std::string>& ids, bool) override { Presented.push_back(ids); }
    std::uint64_t SubscribeScratchersRedeemed(std::function<void()> handler) override
    {
        Redeemed = std::move(handler);
        // A fixed token, so the test can tell that the cell gives back exactly the one it
        // received.
        return 7;
    }
    void UnsubscribeScratchersRedeemed(std::uint64_t token) override { Unsubscribed.push_back(token); }

    std::vector<std::vector<std::string>> Presented;
    std::function<void()> Redeemed;
    std::vector<std::uint64_t> Unsubscribed;
};

// Gives each test a world with camera, canvas and loaded manifest. There is no navigation stack
// here; the popup tests add their own. Timed consumables stay off unless a test calls
// TurnOnConsumables.
class RewardCellsTest : public RewardsFixture {
protected:
    // Types are registered before the first component is created. The manifest is loaded here
    // because nearly every test binds a commodity at once; the test of the wait for it clears it
    // again.
    void SetUp() override
    {
        RewardsFixture::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        RewardFlowScene::RegisterTypes(registry);
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        CommoditySpriteSheets::Install();
        LoadRewardManifest();
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = scenes::Palette::Night;
        Canvas = &scenes::AddScreenCanvas(World(), "Canvas", 0).GetGameObject();
        StepFrames(1);
    }

    // Unregisters the services whether or not the test registered them, so a test that stops early
    // at an ASSERT leaves none behind. Resetting the device info to null also takes back the
    // client version set by TurnOnConsumables.
    void TearDown() override
    {
        CommonServiceFactory::Unregister<IScratchersV2Manager>();
        CommonServiceFactory::Unregister<IOnboardingManager>();
        CommonServiceFactory::Unregister<IREZCollectionManager>();
        CommonServiceFactory::Unregister<FeatureService>();
        DeviceInfo::SetInstance(nullptr);
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        RewardsFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    // Sets up what boosts depend on: a client at 6.0.0, which is above the 5.0.0 given for the
    // feature, and the feature itself switched on. The device comes first so the version is known
    // when the feature is set.
    static void TurnOnConsumables()
    {
        auto device = std::make_shared<DeviceInfo>();
        device->ClientVersion = {6, 0, 0};
        DeviceInfo::SetInstance(device);
        FeatureService::Instance().SetFeatureVersions({{"Consumables", {5, 0, 0}}});
        FeatureService::Instance().SetFeature("Consumables");
    }

    // A granted scratcher with two instance ids, which the cell must hand to the manager unchanged
    // and in this order when tapped.
    static std::shared_ptr<GrantedRewardDto> Scratcher()
    {
        auto granted = std::make_shared<GrantedRewardDto>();
        granted->CommodityKey = "Scratcher.MegaScratcher";
        granted->Quantity = 1;
        granted->CommodityInstanceIds = std::vector<std::string> {"s-1", "s-2"};
        return granted;
    }

    // Needs StartDrawing and at least one stepped frame before it, since it reads the backend's
    // last frame.
    void ExpectScreen(const std::string& name)
    {
        const std::filesystem::path file = name + ".png";
        ruvo::testing::ExpectMatchesReference(Backend->Frame(), std::filesystem::path(RUVO_REWARDS_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_REWARDS_TESTDATA) / file, name);
    }

    // The pictures are compared at this size, so changing it means new reference pictures.
    uikit::ScopedScreen ScreenSize {{540, 960, 320, {}, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Drawing every frame is slow under the sanitizers: only the screenshot tests draw.
    std::optional<uikit::UiSystem> Ui;
    void StartDrawing() { Ui.emplace(World(), Backend); }
    engine::GameObject* Canvas = nullptr;
};

// A boost needs two metadata entries: one under the reward's own key for the base and one under
// the boost's key for the extra, both whole numbers. If either is missing or unfit, the cell falls
// back to the reward's quantity and shows no boost.
TEST_F(RewardCellsTest, TheBoostComesFromTheRewardsMetadataWhenBothValuesAreWholeNumbers)
{
    TurnOnConsumables();
    struct Case {
        const char* Name;
        std::optional<Meta> Metadata;
        // The expected base quantity, the total with the boost, and the boost's own share; the
        // last two are 0 when there is no boost.
        std::int32_t Quantity, WithBoost, Boosted;
    };
    // The reward's quantity is 45, which is neither 40 nor 40 + 10, so the result shows its
    // source: 40 and 50 come from the metadata, 45 is the fallback.
    const std::vector<Case> cases {
        {"boosted", Meta {{"Stars", "40"}, {"TimedConsumables.XPBoost.1", "10"}}, 40, 50, 10},
        {"no own key", Meta {{"TimedConsumables.XPBoost.1", "10"}}, 45, 0, 0},
        {"no boost key", Meta {{"Stars", "40"}}, 45, 0, 0},
        {"not a number", Meta {{"Stars", "40"}, {"TimedConsumables.XPBoost.1", "ten"}}, 45, 0, 0},
        {"a fraction", Meta {{"Stars", "40.5"}, {"TimedConsumables.XPBoost.1", "10"}}, 45, 0, 0},
        {"no metadata", std::nullopt, 45, 0, 0},
        {"a negative boost", Meta {{"Stars", "40"}, {"TimedConsumables.XPBoost.1", "-5"}}, 45, 0, 0},
    };
    for (const auto& test : cases) {
        auto& cell = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
        // Boxed, because SetData takes a general value and the cell looks inside it for the
        // reward.
        cell.SetData(engine::Value::Boxed(Reward("Stars", 45, test.Metadata)));
        EXPECT_EQ(cell.Quantity(), test.Quantity) << test.Name;
        EXPECT_EQ(cell.QuantityWithBoost(), test.WithBoost) << test.Name;
        EXPECT_EQ(cell.QuantityBoosted(), test.Boosted) << test.Name;
        EXPECT_EQ(cell.IsBoostedReward(), test.Boosted > 0) << test.Name;
        // Put aside, so the cells of earlier cases do not stay active on the shared canvas.
        cell.GetGameObject().SetActive(false);
    }
    auto& cell = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    cell.SetData(
        engine::Value::Boxed(Reward("Stars", 50, Meta {{"Stars", "40"}, {"TimedConsumables.XPBoost.1", "10"}})));
    // The plain text is the base of 40 and the second text the total of 50, not the extra 10.
    EXPECT_EQ(cell.RewardText(), "40");
    EXPECT_EQ(cell.BoostRewardText(), "50");
    EXPECT_EQ(cell.Boost().BoostRewardImage, CommonServiceFactory::GetService<StaticImages>().XPGoldBannerSprite);
    // PlayAnimator hands the boost on to the animator, where Boost decides whether Reveal goes on
    // to Boosted.
    cell.PlayAnimator();
    EXPECT_TRUE(cell.GetGameObject().GetComponent<engine::Animator>()->GetBool("Boost"));
}

// The same reward as in the boosted case, but with the feature left off: the metadata is ignored
// and the full 50 is shown as a plain quantity.
TEST_F(RewardCellsTest, WithoutTimedConsumablesNothingIsBoosted)
{
    auto& cell = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    cell.SetData(
        engine::Value::Boxed(Reward("Stars", 50, Meta {{"Stars", "40"}, {"TimedConsumables.XPBoost.1", "10"}})));
    EXPECT_FALSE(cell.IsBoostedReward());
    EXPECT_EQ(cell.RewardText(), "50");
    cell.PlayAnimator();
    EXPECT_FALSE(cell.GetGameObject().GetComponent<engine::Animator>()->GetBool("Boost"));
}

// Follows one scratcher from binding to destruction: the wiggle after a delay, the tap that opens
// it, the redemption that ends it, and the subscription given back at the end.
TEST_F(RewardCellsTest, AScratcherWigglesOpensWhenTappedAndStopsOnceRedeemed)
{
    auto scratchers = std::make_shared<FakeScratchers>();
    CommonServiceFactory::Register<IScratchersV2Manager>(scratchers);
    auto onboarding = std::make_shared<ui::testing::FakeOnboardingManager>();
    CommonServiceFactory::Register<IOnboardingManager>(onboarding);
    std::vector<std::string> triggers;
    // Notes the tags of the triggers the cell raises and ignores the other messages. It holds a
    // reference to the vector above, so the vector has to be declared first.
    struct Triggers final : IViewModelListener {
        explicit Triggers(std::vector<std::string>& raised)
            : Raised(raised)
        { }
        void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
        void OnRaiseTrigger(const std::string& tag, const engine::Value&) override { Raised.push_back(tag); }
        void OnRaisePropertyChanged(std::optional<std::string_view>, const engine::Value&) override { }
        std::vector<std::string>& Raised;
    } listener(triggers);

    // Before the core-loop onboarding is complete the scratcher cannot be opened: no wiggle.
    auto& early = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    early.AddListener(listener);
    early.SetData(engine::Value::Boxed(Scratcher()));
    EXPECT_TRUE(early.IsScratcher());
    EXPECT_FALSE(early.CanOpenScratcher());
    // Longer than the delay measured below, so a wiggle would have come by now.
    AdvanceTime(3);
    EXPECT_TRUE(triggers.empty());
    // This cell lives on until TearDown while the listener is a local, so it must be taken off. It
    // also keeps this cell's later triggers out of the list for the next one.
    early.RemoveListener(listener);

    // Set before the second cell is bound, so that cell sees the onboarding as completed from the
    // start.
    onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    auto& cell = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    cell.AddListener(listener);
    cell.SetData(engine::Value::Boxed(Scratcher()));
    ASSERT_TRUE(cell.CanOpenScratcher());
    // Nothing at 2.4 s and one wiggle by 2.6 s: the two steps close in on the delay from both
    // sides.
    AdvanceTime(2.4);
    EXPECT_TRUE(triggers.empty());
    AdvanceTime(0.2);
    EXPECT_EQ(triggers, std::vector<std::string> {"Wiggle"});
    cell.SetData(engine::Value::Boxed(Scratcher())); // bound again: no second wiggle, no second subscription
    AdvanceTime(3);
    EXPECT_EQ(triggers.size(), 1U);

    // One tap makes one call with both ids, not a call for each id.
    cell.OnClick();
    ASSERT_EQ(scratchers->Presented.size(), 1U);
    EXPECT_EQ(scratchers->Presented[0], (std::vector<std::string> {"s-1", "s-2"}));
    ASSERT_TRUE(scratchers->Redeemed);
    // Plays the manager's report. The cell turns itself to claimed and raises Normal, which ends
    // the wiggle, without being bound again.
    scratchers->Redeemed();
    EXPECT_TRUE(cell.IsClaimed);
    EXPECT_EQ(triggers.back(), "Normal");
    cell.OnClick();
    EXPECT_EQ(scratchers->Presented.size(), 1U) << "a claimed scratcher opens nothing";
    // Off before the cell is destroyed, so nothing raised on the way out reaches the list.
    cell.RemoveListener(listener);
    World().Destroy(&cell.GetGameObject());
    // The destruction needs a frame to take effect; only then has the cell returned its token.
    StepFrames(1);
    EXPECT_EQ(scratchers->Unsubscribed, std::vector<std::uint64_t> {7});
}

// Goes through kinds of reward that differ in what the cell shows: a countable one, a vanity item,
// one with its own scale, a card, a gameboard and a display-only reward. Each gets a fresh cell,
// so no value is left from the one before.
TEST_F(RewardCellsTest, TheRewardCellShowsQuantitiesNamesScalesAndPreviewsGameboards)
{
    auto& rolls = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    rolls.SetData(engine::Value::Boxed(Reward("BonusRoll", 25)));
    EXPECT_TRUE(rolls.ShowRewardQuantity());
    EXPECT_EQ(rolls.RewardQuantity(), 25);
    EXPECT_EQ(rolls.RewardQuantityOrName(), "25");
    EXPECT_EQ(rolls.RewardName(), "Bonus Rolls");
    // The sprite does not have to be there right after SetData, so two frames pass before it is
    // read.
    StepFrames(2);
    EXPECT_NE(rolls.RewardSprite(), nullptr);

    auto& frame = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    frame.SetData(engine::Value::Boxed(Reward("VanityFrames.Gold", 1)));
    // A vanity item shows its name where a countable reward shows its number.
    EXPECT_FALSE(frame.ShowRewardQuantity());
    EXPECT_EQ(frame.RewardQuantityOrName(), "Gold Frame");
    EXPECT_EQ(frame.RewardText(), "Gold Frame");

    auto& core = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    core.SetData(engine::Value::Boxed(Reward("EmblemCore_Star", 1)));
    // The scale follows from the commodity: 1.5 for this one.
    EXPECT_FLOAT_EQ(core.RewardScale(), 1.5F);

    // The fake holds icon requests back in PendingIcons, so the loading state can be seen before
    // the test answers.
    auto cards = std::make_shared<FakeCardCollection>(std::set<std::string> {"Ace"});
    CommonServiceFactory::Register<IREZCollectionManager>(cards);
    auto& card = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    card.SetData(engine::Value::Boxed(Reward("DM.REZ.Card.Ace", 1)));
    EXPECT_TRUE(card.IsLoadingREZ());
    EXPECT_FALSE(card.ShowRewardQuantity());
    ASSERT_EQ(cards->PendingIcons.size(), 1U);
    // Answering with a sprite and 0.8 ends the loading, and the cell takes 0.8 as its scale.
    cards->PendingIcons[0](CommonServiceFactory::GetService<StaticImages>().VictoryRushIcon, 0.8F);
    EXPECT_FALSE(card.IsLoadingREZ());
    EXPECT_FLOAT_EQ(card.RewardScale(), 0.8F);

    Recorded<ShowVanityGameboardOverlayEvent> overlays;
    auto& board = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    board.SetData(engine::Value::Boxed(Reward("VanityGameboards.Beach", 1)));
    // Two taps but one event: the gameboard asks for a preview, the bonus rolls do nothing.
    board.OnClick();
    rolls.OnClick();
    ASSERT_EQ(overlays.Events.size(), 1U);
    EXPECT_EQ(overlays.Events[0].OverlayType, VanityGameboardOverlayType::Preview);

    // A display-only reward shows its own sprite and its quantity.
    auto& medal = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    const auto sprite = CommonServiceFactory::GetService<StaticImages>().DefaultTournamentIconSprite;
    // The sprite comes with the reward itself, so the cell must pass on that very object; the
    // pointers are compared for this reason.
    medal.SetData(engine::Value::Boxed(std::make_shared<FalseCommodityReward>("GameNightMedals", sprite, 12)));
    EXPECT_EQ(medal.RewardText(), "12");
    EXPECT_EQ(medal.RewardImage().TryGet<std::shared_ptr<uikit::Sprite>>()->get(), sprite.get());
}

// Two rewards are bound while there is nothing to look them up in. Once the manifest is there the
// cell must show the second, with 7, and not the first, with 5.
TEST_F(RewardCellsTest, BeforeTheManifestACellWaitsAndFillsWithTheLastBoundReward)
{
    // SetUp has loaded the manifest, so both it and the commodity service are taken away to get
    // back to the state before loading.
    BaseCommodityManifest::Clear();
    CommonServiceFactory::Unregister<economytest::GameCommodityService>();
    auto& cell = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    cell.SetData(engine::Value::Boxed(Reward("BonusRoll", 5)));
    cell.SetData(engine::Value::Boxed(Reward("DiamondDazu", 7)));
    EXPECT_EQ(cell.RewardQuantity(), 0);
    EXPECT_EQ(cell.RewardQuantityOrName(), "");
    LoadRewardManifest();
    // Loading alone is not relied on here; this event is what tells the waiting cell to fill
    // itself.
    DomainEvents::Raise(CommoditiesUpdatedEvent {});
    EXPECT_EQ(cell.RewardQuantity(), 7);
    EXPECT_EQ(cell.RewardQuantityOrName(), "7");
}

// Closes the popup first off the stack and then on it. Off the stack it reports a dismissal and
// nothing else; on it, the closed event goes out and the callback travels with that event if a
// card flow is running.
TEST_F(RewardCellsTest, TheSingleItemPopupClosesOnlyFromTheTopAndHandsItsCallbackOn)
{
    auto& navigation = World().CreateGameObject("Navigation");
    auto* stack = &navigation.AddComponent<RootViewStack>();
    navigation.AddComponent<TestViews>().TestMainMenu
        = engine::Handle<engine::Component>(&World().CreateGameObject("MainMenu").AddComponent<ViewModel>());
    auto& popup = RewardCellScenes::BuildItemRewardedPopup(World(), *Canvas);
    StepFrames(1);
    Recorded<RewardFlowPopupClosedEvent> closed;
    int dismissed = 0;
    popup.OnDismiss.Subscribe([&] { ++dismissed; });
    int claimed = 0;

    // This callback is dropped: claimed is still 0 when it is checked further down.
    popup.CloseScreen([&] { ++claimed; });
    EXPECT_EQ(dismissed, 1) << "not on top: only dismissed";
    EXPECT_TRUE(closed.Events.empty());

    stack->Push(&popup, true, true);
    // Init comes after the push here, so the popup has to take its reward and theme while it is
    // already on the stack.
    popup.Init(Reward("DiamondDazu", 250), ItemRewardedTheme::CompletedDMSTower, nullptr, "Tier 3");
    AdvanceTime(1);
    EXPECT_EQ(popup.ItemName(), "Diamonds");
    EXPECT_TRUE(popup.IsDMSComplete());

    auto cards = std::make_shared<FakeCardCollection>(std::set<std::string> {});
    // An active card flow changes who calls the callback: the popup no longer does so itself but
    // passes it along in the closed event.
    cards->RewardFlowActive = true;
    CommonServiceFactory::Register<IREZCollectionManager>(cards);
    popup.CloseScreen([&] { ++claimed; });
    EXPECT_EQ(claimed, 0) << "the running card flow calls it later";
    ASSERT_EQ(closed.Events.size(), 1U);
    EXPECT_TRUE(closed.Events[0].HasClosed);
    ASSERT_TRUE(closed.Events[0].OnRewardClaimed);
    // Calling it from the event plays the card flow's part; claimed goes from 0 to 1, so the
    // callback ran once in all.
    closed.Events[0].OnRewardClaimed();
    EXPECT_EQ(claimed, 1);
    // One for each CloseScreen: the call off the stack and the call on top both report a
    // dismissal.
    EXPECT_EQ(dismissed, 2);
    AdvanceTime(1);
    EXPECT_FALSE(popup.GetGameObject().ActiveInHierarchy());
    // Opened again without Init: the default theme.
    stack->Push(&popup, true, true);
    AdvanceTime(1);
    EXPECT_EQ(popup.CurrentTheme(), ItemRewardedTheme::Default);
}

// A maze whose assets are ready when the test says so. It counts the artwork requests and answers
// each one at once, within the call.
class FakeMaze final : public IMazeManager {
public:
    bool IsEventStarted() const override { return true; }
    bool IsEventFinished() const override { return false; }
    std::shared_ptr<uikit::Sprite> MazeCurrencySprite() const override { return nullptr; }
    bool AreMainMenuAssetsReady() const override { return Ready; }
    void GetMazeSkinTitleArtwork(std::function<void(std::shared_ptr<uikit::Sprite>)> handler) override
    {
        ++Asked;
        handler(Artwork);
    }
    bool Ready = false;
    int Asked = 0;
    // Read from the StaticImages service when the fake is made, so a FakeMaze can be created only
    // after the fixture's SetUp.
    std::shared_ptr<uikit::Sprite> Artwork = CommonServiceFactory::GetService<StaticImages>().VictoryRushIcon;
};

// The cell polls for the assets over frames and asks for the artwork once they are ready. Asked
// counts the requests: 0 while waiting, 1 after, and still 1 when the cell is bound again.
TEST_F(RewardCellsTest, AMazeRewardTakesTheSkinsArtworkOnceTheMazesAssetsAreReady)
{
    auto maze = std::make_shared<FakeMaze>();
    CommonServiceFactory::Register<IMazeManager>(maze);
    auto& cell = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas);
    cell.SetData(engine::Value::Boxed(Reward("Maze.Currency", 3)));
    cell.GetGameObject().SetActive(false); // the load outlives the cell's deactivation
    EXPECT_TRUE(cell.IsMazeCommodity());
    StepFrames(3);
    EXPECT_EQ(maze->Asked, 0);
    maze->Ready = true;
    StepFrames(2);
    EXPECT_EQ(maze->Asked, 1);
    EXPECT_EQ(cell.MazeBackground().TryGet<std::shared_ptr<uikit::Sprite>>()->get(), maze->Artwork.get());
    // A different quantity of the same commodity, so this is a real second binding and yet needs
    // no new artwork.
    cell.SetData(engine::Value::Boxed(Reward("Maze.Currency", 4)));
    StepFrames(2);
    EXPECT_EQ(maze->Asked, 1) << "a background already there is not asked again";
    // TearDown does not unregister this service, so the test does it before the next one starts.
    CommonServiceFactory::Unregister<IMazeManager>();
}

// Binds the cell first with a bare commodity key and then with an item. The amount stays blank
// until the icon is there, so a number does not appear without its picture.
TEST_F(RewardCellsTest, ASpriteCellShowsItsAmountOnceTheIconHasArrived)
{
    auto& object = World().CreateGameObject("SpriteCell");
    auto& cell = object.AddComponent<RewardItemSpriteViewModel>();
    cell.SetData(engine::Value(std::string("BonusRoll")));
    EXPECT_EQ(cell.RewardAmount(), "");
    StepFrames(2);
    EXPECT_NE(cell.Reward().TryGet<std::shared_ptr<uikit::Sprite>>()->get(), nullptr);
    // A bare key carries no quantity; the cell shows 1 for it.
    EXPECT_EQ(cell.RewardAmount(), "1");
    EXPECT_EQ(cell.Scaler(), (uikit::Vector2 {1, 1}));
    cell.SetData(engine::Value::Boxed(economytest::Item("EmblemCore_Star", 4)));
    // The scale applies to both axes and follows the new commodity at once, without a frame in
    // between.
    EXPECT_EQ(cell.Scaler(), (uikit::Vector2 {1.5F, 1.5F}));
}

// The curtains learn that a clip is done from an AnimationEndedEvent with a known name, not from
// the animation's clock, so the test raises these events itself and no time has to pass.
TEST_F(RewardCellsTest, TheCurtainsCallBackWhenTheirClipsReportAndOpenOnRequest)
{
    auto& object = World().CreateGameObject("Curtains");
    auto& animation = object.AddComponent<engine::Animation>();
    // Off, so that a clip seen playing later was started by the curtains.
    animation.PlayAutomatically = false;
    // Both clips are added under the names the view model plays them by, before the view model is
    // created.
    for (const char* clip : {CurtainsViewModel::MoveInClip, CurtainsViewModel::MoveOutClip})
        animation.AddClip(std::make_shared<engine::AnimationClip>(clip, 0.5F), clip);
    auto& curtains = object.AddComponent<CurtainsViewModel>();
    StepFrames(1);
    // No callback yet: the events do nothing.
    DomainEvents::Raise(AnimationEndedEvent(nullptr, "CurtainsFullyOn"));
    int on = 0;
    int off = 0;
    curtains.Show([&] { ++on; }, [&] { ++off; });
    curtains.HandleSegueInComplete();
    EXPECT_TRUE(animation.IsPlaying(CurtainsViewModel::MoveInClip));
    // Only the matching name counts: of these two events the first raises on to 1 and the second
    // changes nothing.
    DomainEvents::Raise(AnimationEndedEvent(nullptr, "CurtainsFullyOn"));
    DomainEvents::Raise(AnimationEndedEvent(nullptr, "SomethingElse"));
    EXPECT_EQ(on, 1);
    // The request to open starts the move-out clip; the second callback still waits for the event
    // that reports its end.
    DomainEvents::Raise(CurtainsRemoveEvent {});
    EXPECT_TRUE(animation.IsPlaying(CurtainsViewModel::MoveOutClip));
    DomainEvents::Raise(AnimationEndedEvent(nullptr, "CurtainsFullyOff"));
    EXPECT_EQ(off, 1);
}

// Renders the whole popup, cell included, against a reference picture.
TEST_F(RewardCellsTest, TheSingleItemPopupIsDrawnWithTheRewardsNameAndCell)
{
    auto& navigation = World().CreateGameObject("Navigation");
    auto* stack = &navigation.AddComponent<RootViewStack>();
    navigation.AddComponent<TestViews>().TestMainMenu
        = engine::Handle<engine::Component>(&World().CreateGameObject("MainMenu").AddComponent<ViewModel>());
    auto& popup = RewardCellScenes::BuildItemRewardedPopup(World(), *Canvas);
    StepFrames(1);
    stack->Push(&popup, true, true);
    popup.Init(Reward("DiamondDazu", 250), ItemRewardedTheme::CompletedDMSTower, nullptr, "Tier 3");
    // The opening runs before drawing starts, so the picture shows the popup at rest.
    AdvanceTime(0.6);
    StartDrawing();
    StepFrames(2);
    ExpectScreen("ItemRewardedPopup");
}

// Puts a plain and a boosted cell side by side in one picture. At offsets of -130 and 130 the 220
// wide cells leave a gap of 40 between them.
TEST_F(RewardCellsTest, ABoostedCellIsDrawnWithItsBannerAndBothQuantities)
{
    StartDrawing();
    TurnOnConsumables();
    auto& plain = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas, -130, 0);
    plain.SetData(engine::Value::Boxed(Reward("BonusRoll", 25)));
    auto& boosted = RewardCellScenes::BuildEOGRewardCell(World(), *Canvas, 130, 0);
    boosted.SetData(
        engine::Value::Boxed(Reward("Stars", 50, Meta {{"Stars", "40"}, {"TimedConsumables.XPBoost.1", "10"}})));
    // Icons and bound texts arrive over frames, so a few pass before the picture is taken.
    StepFrames(3);
    ExpectScreen("EOGRewardCellBoosted");
}

} // namespace
} // namespace ruvo::ui
