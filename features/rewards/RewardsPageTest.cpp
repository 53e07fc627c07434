/*
 * Tests the rewards tab from its plain rules up to rendered screens. Most page tests fill the
 * fakes, call Page() to build and show the tab once, then step frames, advance time or raise
 * domain events, and compare the page's state with what the fakes recorded. The fakes reach the
 * page through CommonServiceFactory, so they have to be registered and filled before Page(), or
 * the matching set-up must be run again by hand. Their callbacks answer within the call, unless a
 * flag withholds them to imitate a failure.
 */
#include "features/rewards/RewardsPageViewModel.h"

#include "core/competitive/LeaguesAndTournaments.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/events/IInboxManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/giftgrab/IDailyGiftingManager.h"
#include "features/goals/AwardsEvents.h"
#include "features/rewards/IRewardFlowManager.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/rewards/RewardItemViewModel.h"
#include "features/rewards/RewardsPageScene.h"
#include "features/rewards/RewardsTabRules.h"
#include "features/rewards/RewardsTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "features/tournaments/ITournamentsXManager.h"
#include "features/vanity/IVanityGameboardTradeIns.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/rewards/RewardCardData.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "services/network/ServerDateTime.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/CentralTimer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace ruvo::ui {
namespace {

using namespace rewardstest;

std::shared_ptr<LineItemAdjustmentDto> Line(const std::string& key, std::int32_t quantity)
{
    auto line = std::make_shared<LineItemAdjustmentDto>();
    line->CommodityKey = key;
    line->Quantity = quantity;
    return line;
}

// The time is counted back from the instant to which SetUp resets the server clock, so a larger
// secondsAgo makes an older award: 60 is older than 5.
InboxItem Award(const std::string& id, std::vector<std::shared_ptr<LineItemAdjustmentDto>> lines, int secondsAgo = 0)
{
    InboxItem item;
    item.Type = InboxItem::ItemType::Award;
    item.RewardId = id;
    item.Rewards = std::move(lines);
    item.RewardTimestamp = DateTime(2026, 1, 1) - TimeSpan::FromSeconds(secondsAgo);
    return item;
}

AchievementWithProgress Achievement(std::int32_t id, AchievementStatus status)
{
    AchievementWithProgress achievement;
    achievement.Id = id;
    achievement.Title = "Achievement " + std::to_string(id);
    achievement.Status = status;
    return achievement;
}

// An inbox whose contents the test writes straight into Items. Claims keeps the ids of each
// request, and Answer decides whether a claim succeeds.
class FakeInbox final : public IInboxManager {
public:
    std::optional<std::string> GetWelcomePack() const override { return std::nullopt; }
    std::vector<InboxItem> RewardItems() const override { return Items; }
    void ClaimAllAwards(
        const std::vector<std::string>& ids, std::function<void(std::optional<GrantedRewards>)> callback) override
    {
        // Recorded before the outcome is decided, so a refused claim can be counted too.
        Claims.push_back(ids);
        // An empty optional stands for a failed claim, as distinct from a successful one that
        // granted nothing.
        if (!Answer)
            return callback(std::nullopt);
        GrantedRewards granted;
        // Grants the lines of everything in Items, whatever ids were asked for. That fits tests
        // that claim the whole inbox, but not one that claims a part of it.
        for (const auto& item : Items)
            for (const auto& line : item.Rewards) {
                auto reward = std::make_shared<GrantedRewardDto>();
                reward->CommodityKey = line->CommodityKey;
                reward->Quantity = line->Quantity;
                granted.push_back(reward);
            }
        callback(std::move(granted));
    }
    // Counts the call and changes nothing. A test that needs the refresh to have an effect edits
    // Items and calls Changed itself.
    void UpdateMessagesAndInventory(double) override { ++Updates; }
    std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> handler) override
    {
        // Keeps one handler: a second subscriber would replace the first, and the returned id is
        // the same for both.
        Changed = std::move(handler);
        return 1;
    }

    std::vector<InboxItem> Items;
    bool Answer = true;
    std::vector<std::vector<std::string>> Claims;
    int Updates = 0;
    std::function<void(const std::string&)> Changed;
};

// Achievements whose completion is answered with a fixed grant of two Stars. Completed notes how
// many achievements each request carried, not which ones.
class FakeAwards final : public IAwardsManager {
public:
    void HandleNewCompletedAchievements(const std::vector<AchievementWithProgress>&,
        const std::optional<std::map<std::string, GameGetResponse::RewardList>>&, bool) override
    { }
    std::vector<AchievementWithProgress> ShowableAwards() const override { return Awards; }
    void RecordQueuedAchievementCompletion(const std::vector<AchievementWithProgress>& achievements,
        std::function<void(std::optional<std::vector<std::shared_ptr<GrantedLineItemAdjustmentDto>>>)> callback)
        override
    {
        Completed.push_back(achievements.size());
        if (Silent)
            return; // a failed request calls nothing back
        std::vector<std::shared_ptr<GrantedLineItemAdjustmentDto>> granted;
        auto line = std::make_shared<GrantedLineItemAdjustmentDto>();
        line->CommodityKey = "Stars";
        line->Quantity = 2;
        granted.push_back(line);
        callback(std::move(granted));
    }
    std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> handler) override
    {
        Changed = std::move(handler);
        return 1;
    }

    std::vector<AchievementWithProgress> Awards;
    bool Silent = false;
    std::vector<std::size_t> Completed;
    std::function<void(const std::string&)> Changed;
};

// Duplicate gameboards and their trade-in, with one replaceable board at a time. Loading counts as
// finished from the start, so the page need not wait for the items.
class FakeTradeIns final : public IVanityGameboardTradeIns {
public:
    bool HasFinishedLoadingItems() const override { return true; }
    std::vector<VanityItem> GetUnlockedVanityGameboards() const override { return Boards; }
    bool HasReplacementForDuplicatedVG(const std::string& key) const override { return key == Replaceable; }
    void SaveVanityGameboardCacheBeforeRedeem() override { ++Saved; }
    void GetConsolationPrize(const std::string& key, bool, std::function<void()> done) override
    {
        Consolations.push_back(key);
        if (!SilentConsolation)
            done();
    }
    // Opens nothing. A test plays the closing of the overlay by raising
    // RewardFlowPopupClosedEvent, which lets it hold a claim between two trade-ins.
    void PushDuplicatedOverlay(const std::string& key, bool) override { Overlays.push_back(key); }

    std::vector<VanityItem> Boards;
    std::string Replaceable;
    bool SilentConsolation = false;
    int Saved = 0;
    std::vector<std::string> Consolations;
    std::vector<std::string> Overlays;
};

// Reveals finish at once, so a claim runs on without an animation. The two overloads that take
// items record them; the one that takes keys only reports that it is done.
class FakeRewardFlow final : public IRewardFlowManager {
public:
    void ShowRewardFlow(
        std::vector<RewardFlowItemData::Ptr> items, std::function<void()> done, ItemRewardedTheme) override
    {
        Reveals.push_back(std::move(items));
        done();
    }
    void ShowRewardFlow(std::vector<std::string>, std::function<void()> done, ItemRewardedTheme, bool) override
    {
        done();
    }
    void ShowRewardFlowInOrder(std::vector<RewardFlowItemData::Ptr> items, std::vector<RezReplacementReward>,
        std::function<void()> done) override
    {
        Reveals.push_back(std::move(items));
        done();
    }
    std::vector<std::vector<RewardFlowItemData::Ptr>> Reveals;
};

class FakeScratchers final : public IScratchersV2Manager {
public:
    std::int32_t ScratchersCount() const override { return Counts[0]; }
    // The type is used directly as an index into Counts, so it has to lie between 0 and 5.
    std::int32_t ScratchersCountOfType(std::int32_t type) const override { return Counts[type]; }
    bool RedeemingInProgress() const override { return Redeeming; }
    // The type is optional in the interface but read here without a check, so callers in these
    // tests have to pass one.
    void PresentScratcherOrStore(bool, std::optional<std::int32_t> type, bool) override { Presented.push_back(*type); }
    std::int32_t Counts[6] {};
    bool Redeeming = false;
    std::vector<std::int32_t> Presented;
};

// Gift Grab enabled and, at first, not yet playable. The time left is 4 * 60 + 30 = 270 seconds,
// which the page shows as " 4m 30s".
class FakeGifting final : public IDailyGiftingManager {
public:
    bool CheckIfShouldStartOnboardingAndStart(RootScreens) override { return false; }
    bool IsDailyGiftingEnabled() const override { return true; }
    bool IsReadyToPlay() const override { return Ready; }
    TimeSpan GetTimeLeftToPlay() const override { return Left; }
    void LoadAndShowScene(std::int32_t source) override { Opened.push_back(source); }
    bool Ready = false;
    TimeSpan Left = TimeSpan::FromSeconds(4 * 60 + 30);
    std::vector<std::int32_t> Opened;
};

// A league with one playable tournament and one top prize, enough for exactly one of today's
// cards. Setting Ended takes effect on the page once Changed is called.
class FakeTournaments final : public ITournamentsXManager {
public:
    std::int32_t GetFreeEntriesCount(bool) const override { return 0; }
    bool IsLeagueUnavailable() const override { return false; }
    bool IsLeagueEnded() const override { return Ended; }
    std::vector<std::shared_ptr<TournamentXDto>> OrderedPlayableTournaments() const override
    {
        auto tournament = std::make_shared<TournamentXDto>();
        tournament->TournamentId = "t1";
        tournament->GameMode = std::make_shared<TournamentXGameModeDto>();
        tournament->GameMode->Name = "Speed Dice";
        return {tournament};
    }
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> GetTournamentTopLeaderboardRewards(
        const std::string&) const override
    {
        return {Line("VanityFrames.Gold", 1)};
    }
    std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> handler) override
    {
        Changed = std::move(handler);
        return 1;
    }
    bool Ended = false;
    std::function<void(const std::string&)> Changed;
};

// Reduces the items to key and quantity pairs, which compare by value; the items themselves are
// shared pointers and would compare by address.
std::vector<std::pair<std::string, std::int32_t>> Contents(const std::vector<RewardFlowItemData::Ptr>& items)
{
    std::vector<std::pair<std::string, std::int32_t>> contents;
    for (const auto& item : items)
        contents.emplace_back(item->GetCommodityKey().value_or(""), item->GetQuantity());
    return contents;
}

// Registers the types, manifest, clock and services that the page needs, and leaves building the
// page to the first call of Page().
class RewardsPageTest : public RewardsFixture {
protected:
    void SetUp() override
    {
        RewardsFixture::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        // The scene is tied together by registered names, so the toolkit, framework, binding and
        // page types all go into the registry before a page is built.
        RewardsPageScene::RegisterTypes(registry);
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        CommoditySpriteSheets::Install();
        LoadRewardManifest();
        // Stops the tests from depending on the real date. Awards and card end times are written
        // relative to this instant.
        ServerClock::Reset(DateTime(2026, 1, 1));
        // The four services that every test gets. Scratchers, gifting and tournaments are left out
        // here, so a page without them shows neither their items nor their cards until a test
        // registers them.
        CommonServiceFactory::Register<IInboxManager>(Inbox);
        CommonServiceFactory::Register<IAwardsManager>(Awards);
        CommonServiceFactory::Register<IVanityGameboardTradeIns>(TradeIns);
        CommonServiceFactory::Register<IRewardFlowManager>(Flow);
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = scenes::Palette::Night;
        Canvas = &scenes::AddScreenCanvas(World(), "Canvas", 0).GetGameObject();
    }

    void TearDown() override
    {
        // The canvas, and the page with it, goes first and gets a frame to finish while its
        // services are still registered.
        World().Destroy(Canvas);
        StepFrames(1);
        CommonServiceFactory::Unregister<IInboxManager>();
        CommonServiceFactory::Unregister<IAwardsManager>();
        CommonServiceFactory::Unregister<IVanityGameboardTradeIns>();
        CommonServiceFactory::Unregister<IRewardFlowManager>();
        // The scratcher, gifting and tournament fakes come from individual tests. Removing them
        // here for every test keeps one test's fakes from reaching the next.
        CommonServiceFactory::Unregister<IScratchersV2Manager>();
        CommonServiceFactory::Unregister<IDailyGiftingManager>();
        CommonServiceFactory::Unregister<ITournamentsXManager>();
        CommonServiceFactory::Unregister<CentralTimer>();
        // The sprite sheets installed in SetUp are registered by name outside the fixture, so they
        // too have to be taken out by hand.
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        RewardsFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    // The page loaded and shown once, as the scene loader and the root screen do.
    RewardsPageViewModel& Page()
    {
        // Built on the first call, not in SetUp, so that a test can fill the fakes beforehand.
        // Later calls return the same page without loading or showing it again.
        if (!_page) {
            _page = &RewardsPageScene::BuildRewardsPage(World(), *Canvas, false);
            StepFrames(1);
            _page->OnLoaded();
            _page->OnParentWillTransitionIn();
            // The frames give the set-up that showing the page starts time to run, so the lists
            // are ready when the caller reads them.
            StepFrames(2);
        }
        return *_page;
    }

    // The rendered picture and its reference share one file name in two directories. Backend has a
    // frame to compare only after the test has created Ui, as the screenshot test does.
    void ExpectScreen(const std::string& name)
    {
        const std::filesystem::path file = name + ".png";
        ruvo::testing::ExpectMatchesReference(Backend->Frame(), std::filesystem::path(RUVO_REWARDS_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_REWARDS_TESTDATA) / file, name);
    }

    std::shared_ptr<FakeInbox> Inbox = std::make_shared<FakeInbox>();
    std::shared_ptr<FakeAwards> Awards = std::make_shared<FakeAwards>();
    std::shared_ptr<FakeTradeIns> TradeIns = std::make_shared<FakeTradeIns>();
    std::shared_ptr<FakeRewardFlow> Flow = std::make_shared<FakeRewardFlow>();
    engine::GameObject* Canvas = nullptr;
    uikit::ScopedScreen ScreenSize {{540, 960, 320, {}, {0, 0, 540, 960}}};
    // Declared before Ui so that it is destroyed after it; members are destroyed in reverse order.
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Left empty by the tests that check state alone; creating it is what makes the stepped frames
    // render.
    std::optional<uikit::UiSystem> Ui;

private:
    RewardsPageViewModel* _page = nullptr;
};

// ---- rules

TEST_F(RewardsPageTest, InboxCardsAreBigForSeveralItemsOrOneCosmeticOrCard)
{
    // Two lines make a big card whatever they hold. With a single line the key decides: a frame or
    // a card is big, a scratcher is small, and so is the token, although its key starts like that
    // of a die.
    const struct {
        std::vector<std::shared_ptr<LineItemAdjustmentDto>> Lines;
        bool Big;
    } cases[] = {
        {{Line("DiamondDazu", 5), Line("Stars", 3)}, true},
        {{Line("Scratcher.MegaScratcher", 1)}, false},
        {{Line("VanityFrames.Gold", 1)}, true},
        {{Line("DM.REZ.Card.Ace", 1)}, true},
        {{Line("VanityDazu.GachaTokn", 1)}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardsTabRules::ShouldInboxItemRewardUseBigCard(c.Lines), c.Big) << *c.Lines[0]->CommodityKey;
    // Without the commodity service the rule answers false, even for two lines, which would
    // otherwise be enough for a big card.
    CommonServiceFactory::Unregister<economytest::GameCommodityService>();
    EXPECT_FALSE(RewardsTabRules::ShouldInboxItemRewardUseBigCard({Line("A", 1), Line("B", 1)}));
}

// Nine items go in with Stars first. The two DiamondDazu entries, 5 and 10, become one of 15 in
// the place of the first, and Stars moves behind BonusRolls at the end of the common items.
TEST_F(RewardsPageTest, ClaimAllRevealMergesCommonItemsAndPutsStarsAndBonusRollsLast)
{
    const auto plan = RewardsTabRules::PlanClaimAllReveal({RewardFlowItemData::Create("Stars", 3),
        RewardFlowItemData::Create("DiamondDazu", 5), RewardFlowItemData::Create("VanityFrames.Gold", 1),
        RewardFlowItemData::Create("BonusRolls", 4), RewardFlowItemData::Create("VanityGameboards.Beach", 1),
        RewardFlowItemData::Create("DiamondDazu", 10), RewardFlowItemData::Create("VanityDazu.Ruby", 1),
        RewardFlowItemData::Create("DM.REZ.Card.Ace", 1), RewardFlowItemData::Create("EventCurrency", 2)});
    // The gameboard gets a list of its own because it is revealed in a separate step before the
    // rest.
    EXPECT_EQ(
        Contents(plan.Gameboards), (std::vector<std::pair<std::string, std::int32_t>> {{"VanityGameboards.Beach", 1}}));
    // The common items come first, then the card, the die and the frame, the reverse of the order
    // in which those three were given.
    EXPECT_EQ(Contents(plan.CommonAndSpecial),
        (std::vector<std::pair<std::string, std::int32_t>> {{"DiamondDazu", 15}, {"EventCurrency", 2},
            {"BonusRolls", 4}, {"Stars", 3}, {"DM.REZ.Card.Ace", 1}, {"VanityDazu.Ruby", 1},
            {"VanityFrames.Gold", 1}}));
}

TEST_F(RewardsPageTest, TodaysCardsSortByEndTimeUntimedLastAndShowAtMostNine)
{
    std::vector<RewardCardModel> cards;
    for (int card = 0; card < 12; ++card) {
        RewardCardModel model;
        model.Title = std::to_string(card);
        // Cards 0, 4 and 8 get no end time. The others end 100 minus their number of seconds into
        // the next day, so a higher number ends sooner: card 11 after 89 seconds, card 1 after 99.
        if (card % 4 != 0)
            model.EndTime = DateTime(2026, 1, 2) + TimeSpan::FromSeconds(100 - card);
        cards.push_back(model);
    }
    RewardsTabRules::SortRewardCards(cards);
    // Takes the first nine of a list that is already sorted. Nine of the twelve cards are timed,
    // so they fill the places exactly, from 11 down to 1, and the untimed ones are cut off.
    const auto shown = RewardsTabRules::FirstTodaysRewardsCards(cards);
    ASSERT_EQ(shown.size(), 9U);
    EXPECT_EQ(shown.front().Title, "11");
    EXPECT_EQ(shown.back().Title, "1");
    // The three cards without an end time stay in the list, after every timed card, in their order.
    EXPECT_EQ(cards[9].Title, "0");
    EXPECT_EQ(cards[10].Title, "4");
    EXPECT_EQ(cards[11].Title, "8");
}

TEST_F(RewardsPageTest, ATowerYieldsOneCardPerCategoryItsCompletionRewardsFirst)
{
    TowerModel tower;
    // The id contains an ampersand and an equals sign, which would start a new parameter if they
    // went into a link as they are.
    tower.Id = "tower&x=1";
    tower.Name = "Ruby Tower";
    tower.EndDate = DateTime(2026, 1, 3);
    auto completion = std::make_shared<TowerRewardModel>();
    // Two of the three completion rewards are the same scratcher, and Stars is a reward that gets
    // no card.
    completion->Rewards.emplace(
        {Reward("Scratcher.MegaScratcher", 1), Reward("Scratcher.MegaScratcher", 2), Reward("Stars", 5)});
    tower.TowerRewards.emplace({completion});
    auto tier = std::make_shared<TierModel>();
    tier->TierRewards.emplace({Reward("Scratcher.MegaScratcher", 3), Reward("VanityDazu.Ruby", 1)});
    // The first tier has no rewards set and must be passed over, not end the walk through the
    // tiers.
    tower.Tiers.emplace({std::make_shared<TierModel>(), tier});
    const auto cards = RewardsTabRules::TowerCards(tower);
    // Five rewards make two cards: the three scratcher entries fall together into the one from the
    // completion rewards, and the die from the second tier follows.
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(cards[0].CommodityKey, "Scratcher.MegaScratcher");
    EXPECT_EQ(cards[0].Title, "Mega Scratcher");
    EXPECT_EQ(cards[0].Description, "Ruby Tower");
    EXPECT_EQ(cards[1].CommodityKey, "VanityDazu.Ruby");
    EXPECT_EQ(cards[1].EndTime, DateTime(2026, 1, 3));
    EXPECT_EQ(cards[1].GameMode, RewardCardModel::GameModeType::DMS);
    // The server's tower id cannot add a parameter of its own to the link.
    EXPECT_EQ(cards[0].DeepLink, "veo://game/dazuMaster/open?towerid=tower%26x%3D1");
}

// The text shows the two largest units that apply: 3900 seconds are one hour and 300 seconds, so "
// 1h 5m". Below a minute the seconds stand alone, and zero gives the waiting text. The leading
// blank belongs to the expected text.
TEST_F(RewardsPageTest, GiftGrabTimeTextsPickTheirFormatByTheRemainingTime)
{
    const struct {
        double Seconds;
        const char* Text;
    } cases[] = {{3900, " 1h 5m"}, {270, " 4m 30s"}, {45, " 45s"}, {0, "Please Wait..."}};
    for (const auto& c : cases)
        EXPECT_EQ(RewardsTabRules::TimeToPlayText(TimeSpan::FromSeconds(c.Seconds)), c.Text) << c.Seconds;
}

// Setting a reward that the card already has adds to it, so 2 and 3 Stars become 5 in the same
// place. A key the card lacks is appended by SetReward, and reported as index -1 and amount 0 by
// the getters.
TEST_F(RewardsPageTest, RewardCardDataAddsToAnExistingRewardOrAppends)
{
    RewardCardData card(RewardSource::Summary, "inbox-1", {{"Stars", 2}}, {});
    card.SetReward("Stars", 3);
    card.SetReward("DiamondDazu", 4);
    EXPECT_EQ(card.Rewards, (std::vector<RewardData> {{"Stars", 5}, {"DiamondDazu", 4}}));
    EXPECT_EQ(card.GetRewardIndex("DiamondDazu"), 1);
    EXPECT_EQ(card.GetRewardIndex("BonusRoll"), -1);
    EXPECT_EQ(card.GetRewardAmount("BonusRoll"), 0);
}

// ---- claimable lists

TEST_F(RewardsPageTest, ClaimableListsSplitInboxCardsByKindOfferDuplicatesAndReadyAchievements)
{
    // One small card and two big ones, with the older big card listed first, so the result shows
    // that big cards are sorted newest first and not kept in inbox order.
    Inbox->Items = {Award("small", {Line("DiamondDazu", 5)}), Award("old-big", {Line("VanityFrames.Gold", 1)}, 60),
        Award("new-big", {Line("Stars", 1), Line("DiamondDazu", 1)}, 5)};
    // Not marked as an award, so it must appear in neither card list.
    InboxItem message;
    message.RewardId = "message";
    Inbox->Items.push_back(message);
    // Owned three times, twice and once: two boards have duplicates, and the last has none to
    // trade in.
    TradeIns->Boards = {{"VanityGameboards.Beach", VanityItemType::VanityGameboards, 3},
        {"VanityGameboards.Snow", VanityItemType::VanityGameboards, 2},
        {"VanityGameboards.Sand", VanityItemType::VanityGameboards, 1}};
    TradeIns->Replaceable = "VanityGameboards.Beach";
    // Two of the three statuses count as claimable; the achievement that is already complete has
    // to be left out.
    Awards->Awards = {Achievement(1, AchievementStatus::ReadyForCompletion),
        Achievement(2, AchievementStatus::Complete), Achievement(3, AchievementStatus::ClientMarkedReadyForCompletion)};

    auto& page = Page();
    ASSERT_EQ(page.ClaimableBigCardRewards().size(), 2U);
    EXPECT_EQ(page.ClaimableBigCardRewards()[0].RewardId, "new-big");
    EXPECT_EQ(page.ClaimableBigCardRewards()[1].RewardId, "old-big");
    ASSERT_EQ(page.ClaimableSmallCardRewards().size(), 1U);
    EXPECT_EQ(page.ClaimableSmallCardRewards()[0].RewardId, "small");
    // The board owned three times has a replacement; the one owned twice has none and no fallback is set up.
    ASSERT_EQ(page.ClaimableDuplicatedVGCardRewards().size(), 1U);
    EXPECT_TRUE(page.ClaimableDuplicatedVGCardRewards()[0].IsVanityGameboard);
    // The error belongs to the board owned twice, and is expected once, not on each pass over the
    // boards.
    EXPECT_EQ(Logs->Count(
                  LogLevel::Error, "\"vanity-gameboard-trade-in-fallback\" admin tool config is not set up correctly"),
        1U);
    ASSERT_EQ(page.ClaimableAchievementRewards().size(), 2U);
    EXPECT_EQ(page.ClaimableAchievementRewards()[1].Id, 3);
    EXPECT_TRUE(page.HasClaimableAllRewards());
    EXPECT_TRUE(page.HasClaimableRewards());
}

TEST_F(RewardsPageTest, ClaimAllTradesInOneAtATimeClaimsOnceAndRevealsTheMergedRewards)
{
    // Two awards share a commodity so that merging shows in the reveal, and the die in the last
    // one makes it the only big card.
    Inbox->Items = {Award("a", {Line("DiamondDazu", 5)}), Award("b", {Line("DiamondDazu", 10)}),
        Award("c", {Line("Stars", 3)}), Award("d", {Line("VanityDazu.Ruby", 1)})};
    // One copy is kept, so three copies mean two trade-ins, enough to see that they run one after
    // the other.
    TradeIns->Boards = {{"VanityGameboards.Beach", VanityItemType::VanityGameboards, 3}};
    TradeIns->Replaceable = "VanityGameboards.Beach";
    Recorded<AwardClaimedEvent> claimed;
    Recorded<AchievementClaimedEvent> achievements;
    auto& page = Page();
    ASSERT_TRUE(page.HasClaimableAllRewards());

    page.ClaimAllRewards();
    // The flag lives in the inbox and not in the page, so others can see that a claim is running;
    // the button's condition goes false at the same time.
    EXPECT_TRUE(Inbox->IsClaimingAllRewards());
    EXPECT_FALSE(page.HasClaimableAllRewards());
    EXPECT_EQ(TradeIns->Saved, 1);
    // The second trade-in waits for the first overlay to close.
    StepFrames(3);
    EXPECT_EQ(TradeIns->Overlays.size(), 1U);
    // Plays the player closing the first overlay, which is what the claim waits for before it
    // opens the second.
    DomainEvents::Raise(RewardFlowPopupClosedEvent(true, {}));
    StepFrames(2);
    EXPECT_EQ(TradeIns->Overlays.size(), 2U);
    // Awards are not requested until the last trade-in is over.
    EXPECT_TRUE(Inbox->Claims.empty());
    DomainEvents::Raise(RewardFlowPopupClosedEvent(true, {}));
    StepFrames(3);

    ASSERT_EQ(Inbox->Claims.size(), 1U);
    // One request carries all four ids, the big card's first and then the small ones in their
    // order.
    EXPECT_EQ(Inbox->Claims[0], (std::vector<std::string> {"d", "a", "b", "c"}));
    EXPECT_EQ(claimed.Events.size(), 4U);
    // A first, empty reveal of gameboards, then the merged common items and the die.
    ASSERT_EQ(Flow->Reveals.size(), 2U);
    EXPECT_TRUE(Flow->Reveals[0].empty());
    EXPECT_EQ(Contents(Flow->Reveals[1]),
        (std::vector<std::pair<std::string, std::int32_t>> {
            {"DiamondDazu", 15}, {"Stars", 3}, {"VanityDazu.Ruby", 1}}));
    // Raised once at the end to mark a claim of everything, even though this test has no
    // achievements.
    ASSERT_EQ(achievements.Events.size(), 1U);
    EXPECT_TRUE(achievements.Events[0].IsClaimAll);
    EXPECT_EQ(Inbox->Updates, 1);
    EXPECT_FALSE(Inbox->IsClaimingAllRewards());
    EXPECT_FALSE(page.IsClaimAllRunning());
    // The button comes back with the set-up that the inbox refresh starts.
    EXPECT_FALSE(page.HasClaimableAllRewards());
    // The fake's refresh only counts, so the test empties the sources and reports the change
    // itself. With nothing left to claim, the rebuilt page keeps the button off.
    Inbox->Items.clear();
    TradeIns->Boards.clear();
    Inbox->Changed("InboxContents");
    StepFrames(2);
    EXPECT_FALSE(page.HasClaimableAllRewards());
    EXPECT_TRUE(page.ClaimableBigCardRewards().empty());
}

// Two failures in one run: the inbox refuses the claim, and the achievement request is never
// answered. The claim has to end all the same.
TEST_F(RewardsPageTest, AFailedClaimRevealsNothingAndASilentCompletionTimesOut)
{
    Inbox->Items = {Award("a", {Line("DiamondDazu", 5)})};
    Inbox->Answer = false;
    Awards->Awards = {Achievement(1, AchievementStatus::ReadyForCompletion)};
    Awards->Silent = true;
    Recorded<AwardClaimedEvent> claimed;
    auto& page = Page();
    page.ClaimAllRewards();
    StepFrames(3);
    EXPECT_EQ(Awards->Completed.size(), 1U);
    // The request went out but its callback never came, so only the time-out can end this step.
    EXPECT_TRUE(page.IsClaimAllRunning());
    AdvanceTime(RewardsPageViewModel::ClaimStepTimeoutSeconds + 1);
    EXPECT_FALSE(page.IsClaimAllRunning());
    // A refused claim announces no award and reveals nothing, yet the inbox is still refreshed
    // once so that the page shows its true contents.
    EXPECT_TRUE(claimed.Events.empty());
    EXPECT_TRUE(Flow->Reveals.empty());
    EXPECT_FALSE(Inbox->IsClaimingAllRewards());
    EXPECT_EQ(Inbox->Updates, 1);
}

// Two copies give one trade-in, and the test never raises the closing event, so the claim is
// surely still waiting when the page is switched off.
TEST_F(RewardsPageTest, LeavingThePageMidClaimClearsTheClaimingFlagsAndRebuildsTheLists)
{
    TradeIns->Boards = {{"VanityGameboards.Snow", VanityItemType::VanityGameboards, 2}};
    TradeIns->Replaceable = "VanityGameboards.Snow";
    auto& page = Page();
    page.ClaimAllRewards();
    StepFrames(2);
    ASSERT_TRUE(Inbox->IsClaimingAllRewards());
    // Switching the object off is how leaving the page is played. Nothing would resume the waiting
    // claim, so its flags have to be cleared here.
    page.GetGameObject().SetActive(false);
    StepFrames(2);
    EXPECT_FALSE(page.IsClaimAllRunning());
    EXPECT_FALSE(Inbox->IsClaimingAllRewards());
    // The duplicate was never traded in and the fake still lists it, so the rebuilt lists offer it
    // again.
    EXPECT_TRUE(page.HasClaimableAllRewards());
}

TEST_F(RewardsPageTest, PressingClaimAllWithNothingToClaimOrWhileItRunsShowsTheToast)
{
    Recorded<TactileFeedbackEvent> toasts;
    auto& page = Page();
    // The first press finds empty lists and gives the first toast.
    page.ClaimAllRewards();
    ASSERT_EQ(toasts.Events.size(), 1U);
    EXPECT_EQ(toasts.Events[0].Message, "You currently have no rewards to collect");
    TradeIns->Boards = {{"VanityGameboards.Snow", VanityItemType::VanityGameboards, 2}};
    TradeIns->Replaceable = "VanityGameboards.Snow";
    // The page was set up before the board was added, so the lists are rebuilt by hand.
    page.CheckSetupClaimableRewards();
    StepFrames(2);
    // The first of these presses starts the claim and the second only gives a toast. That makes
    // two toasts in all but a single overlay, so no second claim was started.
    page.ClaimAllRewards();
    page.ClaimAllRewards();
    EXPECT_EQ(toasts.Events.size(), 2U);
    EXPECT_EQ(TradeIns->Overlays.size(), 1U);
}

TEST_F(RewardsPageTest, AchievementCardsWaitForTheRecheckAfterASingleClaim)
{
    Awards->Awards = {
        Achievement(1, AchievementStatus::ReadyForCompletion), Achievement(2, AchievementStatus::ReadyForCompletion)};
    auto& page = Page();
    ASSERT_EQ(page.VisualAchievements().size(), 2U);
    // The claimed card leaves at once, without waiting for the awards service to report.
    DomainEvents::Raise(RewardAchievementClaimedEvent {Achievement(1, AchievementStatus::Complete)});
    EXPECT_EQ(page.VisualAchievements().size(), 1U);
    // The service now offers a new achievement as well, which would show immediately if the page
    // took over every change.
    Awards->Awards = {
        Achievement(2, AchievementStatus::ReadyForCompletion), Achievement(3, AchievementStatus::ReadyForCompletion)};
    AdvanceTime(1);
    Awards->Changed("Awards");
    StepFrames(2);
    // Within three seconds the shown cards stay as they are.
    ASSERT_EQ(page.VisualAchievements().size(), 1U);
    EXPECT_EQ(page.VisualAchievements()[0].Id, 2);
    EXPECT_TRUE(page.IsRefreshRoutineRunning());
    // Adds up to 3.1 seconds since the claim, just past the delay of three, so the recheck runs
    // and the new card appears.
    AdvanceTime(2.1);
    StepFrames(2);
    ASSERT_EQ(page.VisualAchievements().size(), 2U);
    EXPECT_EQ(page.VisualAchievements()[1].Id, 3);
    EXPECT_FALSE(page.IsRefreshRoutineRunning());
}

// ---- today's rewards

TEST_F(RewardsPageTest, TodaysCardsExpireOnlyWhenThePlayerTurnsToGoalsAndFollowTheLeague)
{
    // Registered before Page() so that the league's card is made while the page is set up.
    auto tournaments = std::make_shared<FakeTournaments>();
    CommonServiceFactory::Register<ITournamentsXManager>(tournaments);
    auto& page = Page();
    ASSERT_EQ(page.RewardCards().size(), 1U);
    EXPECT_EQ(page.RewardCards()[0].GameMode, RewardCardModel::GameModeType::TournamentX);
    EXPECT_EQ(page.RewardCards()[0].Title, "Gold Frame");
    EXPECT_EQ(page.RewardCards()[0].Description, "Speed Dice");
    EXPECT_EQ(page.RewardCards()[0].DeepLink, "veo://game/tournament/lobby/open");

    RewardCardModel soon;
    soon.Title = "soon";
    // Ends 30 seconds after the fixed start time, early enough to be sorted to the front.
    soon.EndTime = DateTime(2026, 1, 1) + TimeSpan::FromSeconds(30);
    page.AddRewardCard(soon);
    EXPECT_EQ(page.TodaysRewardsCards()[0].Title, "soon");
    // The clock is now 30 seconds past the card's end, yet the card stays: time alone removes
    // nothing, so a card does not vanish under the player's finger.
    ServerClock::Reset(DateTime(2026, 1, 1) + TimeSpan::FromSeconds(60));
    StepFrames(1);
    EXPECT_EQ(page.RewardCards().size(), 2U);
    // The first value is the page being turned to. Leaving Goals keeps the expired card, and
    // turning to Goals in the next event removes it.
    DomainEvents::Raise(RootViewActivePageWillChangeEvent {RootScreens::Lobbies, RootScreens::Goals});
    EXPECT_EQ(page.RewardCards().size(), 2U);
    DomainEvents::Raise(RootViewActivePageWillChangeEvent {RootScreens::Goals, RootScreens::MainLobby});
    ASSERT_EQ(page.RewardCards().size(), 1U);

    // The flag by itself changes nothing on the page; the property change that follows makes it
    // look again and drop the league's card.
    tournaments->Ended = true;
    tournaments->Changed("PlayerTournamentsInfo");
    EXPECT_TRUE(page.RewardCards().empty());
    EXPECT_FALSE(page.HasTodaysRewards());
}

// ---- inventory and Gift Grab

TEST_F(RewardsPageTest, InventoryListsOwnedScratchersFirstAndTheCountdownTicksUntilGiftGrabCanBePlayed)
{
    auto scratchers = std::make_shared<FakeScratchers>();
    // One kind of scratcher is owned and the others stay at zero. All four are listed, and the
    // owned one must come first.
    scratchers->Counts[static_cast<int>(ScratcherV2Type::Common)] = 3;
    CommonServiceFactory::Register<IScratchersV2Manager>(scratchers);
    auto gifting = std::make_shared<FakeGifting>();
    CommonServiceFactory::Register<IDailyGiftingManager>(gifting);
    // The timer has to exist before the page is built, because the page subscribes to its tick
    // while setting up the countdown.
    auto& timer = World().CreateGameObject("Timer").AddComponent<CentralTimer>();
    auto& page = Page();
    const auto inventory = page.RewardsInventory();
    ASSERT_EQ(inventory.size(), 4U);
    EXPECT_EQ(inventory[0].RewardType, RewardTypes::CommonScratcher);
    EXPECT_EQ(inventory[0].RewardQuantity, 3);
    EXPECT_EQ(inventory[1].RewardType, RewardTypes::REZScratcher);
    EXPECT_EQ(inventory[2].RewardType, RewardTypes::MegaScratcher);
    EXPECT_EQ(inventory[3].RewardType, RewardTypes::SuperScratcher);

    EXPECT_TRUE(RewardsPageViewModel::DailyGiftingEnabled);
    EXPECT_EQ(page.TimeToPlayDailyGifting(), " 4m 30s");
    EXPECT_TRUE(page.IsCheckingDailyGiftingTime());
    EXPECT_TRUE(timer.OnFiveSecondTick.IsSubscribed(&page));
    gifting->Ready = true;
    // Long enough for one five-second tick. At that tick the page finds Gift Grab playable, clears
    // the text and ends its subscription.
    AdvanceTime(5.5);
    EXPECT_FALSE(page.IsCheckingDailyGiftingTime());
    EXPECT_FALSE(timer.OnFiveSecondTick.IsSubscribed(&page));
    EXPECT_EQ(page.TimeToPlayDailyGifting(), "");
    page.OpenDailyGifting();
    EXPECT_EQ(gifting->Opened, (std::vector<std::int32_t> {1}));
}

TEST_F(RewardsPageTest, InventoryItemsCapTheirQuantityAndAskForARebuildOnlyWhenCrossingZero)
{
    // The item is tested by itself, without the page or its template.
    auto& item = World().CreateGameObject("Item").AddComponent<RewardItemViewModel>();
    Recorded<RefreshInventoryEvent> rebuilds;
    const struct {
        RewardTypes Type;
        std::int32_t Quantity;
        std::int32_t Shown;
        // Scratchers are capped at 99 and get a plus sign above it, while the maze currency is
        // shown in full. Exactly 99 is within the cap, so it has no plus.
        const char* Text;
    } cases[] = {{RewardTypes::CommonScratcher, 150, 99, "99+"}, {RewardTypes::MazeCurrency, 150, 150, "150"},
        {RewardTypes::MegaScratcher, 99, 99, "99"}};
    for (const auto& c : cases) {
        RewardItem data;
        data.RewardType = c.Type;
        data.RewardName = "MegaScratchers";
        data.RewardQuantity = c.Quantity;
        item.SetData(engine::Value::Boxed(std::make_shared<const RewardItem>(data)));
        EXPECT_EQ(item.RewardQuantity(), c.Shown);
        EXPECT_EQ(item.RewardQuantityValue(), c.Text);
    }
    // From 99 to 5 the item stays owned, so the list keeps its order and no rebuild is asked for.
    // From 5 to 0 it stops being owned, which changes its place, and one rebuild follows.
    item.CheckAndRefreshQuantity(5);
    EXPECT_TRUE(rebuilds.Events.empty());
    item.CheckAndRefreshQuantity(0);
    EXPECT_EQ(rebuilds.Events.size(), 1U);
    EXPECT_EQ(item.RewardQuantity(), 0);
}

TEST_F(RewardsPageTest, ATappedInventoryItemReleasesItsInputBlockWhenNoScreenOpensOrAfterTheTimeOut)
{
    auto scratchers = std::make_shared<FakeScratchers>();
    // The player owns two, so it is the redeem in progress that stops the first tap, not an empty
    // stock.
    scratchers->Counts[static_cast<int>(ScratcherV2Type::Super)] = 2;
    scratchers->Redeeming = true;
    CommonServiceFactory::Register<IScratchersV2Manager>(scratchers);
    auto& item = World().CreateGameObject("Item").AddComponent<RewardItemViewModel>();
    StepFrames(1);
    RewardItem data;
    data.RewardType = RewardTypes::SuperScratcher;
    data.RewardName = "SuperScratchers";
    data.RewardQuantity = 2;
    item.SetData(engine::Value::Boxed(std::make_shared<const RewardItem>(data)));
    // A redeem is under way: nothing opens, and the block goes at once.
    item.OnRewardClick();
    EXPECT_FALSE(item.IsBlockingInput());
    EXPECT_TRUE(scratchers->Presented.empty());

    // Now the screen opens, and input stays blocked until the transition is reported complete, so
    // a second tap cannot open it twice.
    scratchers->Redeeming = false;
    item.OnRewardClick();
    EXPECT_EQ(scratchers->Presented, (std::vector<std::int32_t> {static_cast<int>(ScratcherV2Type::Super)}));
    EXPECT_TRUE(item.IsBlockingInput());
    DomainEvents::Raise(RewardItemTransitionCompleteEvent {});
    EXPECT_FALSE(item.IsBlockingInput());

    // This time no transition event follows. The time-out has to lift the block, or the player
    // could not tap anything again; the extra half second puts the clock clearly past it.
    item.OnRewardClick();
    ASSERT_TRUE(item.IsBlockingInput());
    AdvanceTime(RewardItemViewModel::ClickBlockTimeoutSeconds + 0.5);
    EXPECT_FALSE(item.IsBlockingInput());
}

// ---- screens

TEST_F(RewardsPageTest, ScreenshotsOfTheTabWithClaimablesAndInventoryAndWithTheGiftGrabCountdown)
{
    CommonServiceFactory::GetService<StaticImages>();
    auto scratchers = std::make_shared<FakeScratchers>();
    // Above the cap, so the picture also shows how "99+" fits into the quantity badge.
    scratchers->Counts[static_cast<int>(ScratcherV2Type::Common)] = 150;
    scratchers->Counts[static_cast<int>(ScratcherV2Type::Mega)] = 2;
    CommonServiceFactory::Register<IScratchersV2Manager>(scratchers);
    Inbox->Items = {Award("a", {Line("DiamondDazu", 5), Line("Stars", 3)}), Award("b", {Line("BonusRoll", 2)})};
    Awards->Awards = {Achievement(1, AchievementStatus::ReadyForCompletion)};
    // Created before the page so that the frames stepped from here on are rendered into Backend.
    Ui.emplace(World(), Backend);
    auto& page = Page();
    StepFrames(3);
    ExpectScreen("RewardsTabClaimables");

    // The second picture reuses the same page, emptied of claimables, because today's prizes
    // appear only when nothing waits to be claimed.
    Inbox->Items.clear();
    Awards->Awards.clear();
    auto gifting = std::make_shared<FakeGifting>();
    CommonServiceFactory::Register<IDailyGiftingManager>(gifting);
    auto tournaments = std::make_shared<FakeTournaments>();
    CommonServiceFactory::Register<ITournamentsXManager>(tournaments);
    // The gifting and tournament services were registered after the page had been shown, so the
    // set-up steps that read them are called by hand, followed by a rebuild of the emptied lists.
    page.SetupDailyGifting();
    page.ProcessTournamentsX();
    page.CheckSetupClaimableRewards();
    StepFrames(3);
    EXPECT_TRUE(page.ShowTodaysRewards());
    ExpectScreen("RewardsTabGiftGrabCountdown");
}

} // namespace
} // namespace ruvo::ui
