/*
 * Checks the reward cards, their prize slots and the inventory counter of the end-of-game screen
 * against small stub services. The fixture registers the stubs with the service factory, builds
 * one card in the test world and takes the registrations away again before the base fixture shuts
 * down. The tests push boxed card or prize data into the view models and read their properties
 * back. Where a view model reacts over time, Step advances the world first, and raised domain
 * events or late service registrations stand in for the rest of the game.
 */
#include "features/endofgame/EndOfGameTestSupport.h"

#include "core/economy/Inventory.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/endofgame/EndOfGameRewardCards.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "game/manager/EndGameManager.h"
#include "platform/ui/RichText.h"
#include "services/economy/CommodityService.h"
#include "services/economy/InventoryService.h"

#include <gtest/gtest.h>

namespace ruvo::ui::endofgametest {
namespace {

using GameCommodityService = CommodityService<VuroDurirozazOzo>;

// A maze event that is always running. The currency name is returned from the field at the time of
// the call, so a test can change or clear it halfway through.
struct Maze final : IMazeManager {
    bool IsEventStarted() const override { return true; }
    bool IsEventFinished() const override { return false; }
    std::shared_ptr<uikit::Sprite> MazeCurrencySprite() const override { return nullptr; }
    std::optional<std::string> CurrentEventCurrencyName() const override { return Currency; }
    std::optional<std::string> Currency;
};

// One object plays both scratcher interfaces: Count is what the game believes the player owns, and
// Presented records how often the scratchers were opened.
struct Scratchers final : IScratchersV2Manager, IScratchersManager {
    std::int32_t ScratchersCount() const override { return Count; }
    void PresentScratcherOrStore(bool, std::optional<std::int32_t>, bool) override { ++Presented; }
    void UpdateScratchers() override { }
    std::int32_t Count = 0;
    int Presented = 0;
};

struct Awards final : IAwardsManager {
    void HandleNewCompletedAchievements(const std::vector<AchievementWithProgress>&,
        const std::optional<std::map<std::string, GameGetResponse::RewardList>>&, bool) override
    { }
    std::int32_t CountReadyForCompletion() const override { return Ready; }
    std::int32_t Ready = 0;
};

// googletest makes a new fixture object for each test, so the stubs start with zero counts and no
// currency name. The service registrations live outside the fixture and have to be undone by
// TearDown.
class EndOfGameRewardCardsTest : public EndOfGameFixture {
protected:
    // The base fixture goes first because the card needs its World() and Canvas. The services are
    // registered before the card is built, so they are there from its first step on.
    void SetUp() override
    {
        EndOfGameFixture::SetUp();
        auto table = std::make_shared<GameCommodityService::Manifest::Dictionary>();
        // Only these two keys get a name and a plural; prizes with other keys, such as xp, show
        // what happens without a manifest entry.
        for (auto [key, name, plural] : {std::tuple {"BonusRoll", "Bonus Roll", "Bonus Rolls"},
                 std::tuple {"Scratcher.MegaScratcher", "Mega Scratcher", "Mega Scratchers"}}) {
            auto commodity = std::make_shared<VuroDurirozazOzo>();
            commodity->Key = key;
            commodity->Name = name;
            commodity->PluralName = plural;
            (*table)[key] = commodity;
        }
        auto commodities = std::make_shared<GameCommodityService>();
        commodities->SetCommodityManifest(std::make_shared<GameCommodityService::Manifest>(table));
        CommonServiceFactory::Register<GameCommodityService>(commodities);
        CommonServiceFactory::Register<IMazeManager>(MazeService);
        // Both registrations share ownership of the same stub, so a request to open the scratchers
        // is counted whichever interface it comes through.
        CommonServiceFactory::Register<IScratchersV2Manager>(std::shared_ptr<IScratchersV2Manager>(ScratcherService));
        CommonServiceFactory::Register<IScratchersManager>(std::shared_ptr<IScratchersManager>(ScratcherService));
        Holder = &scenes::AddRect(World(), *Canvas, "Cards", scenes::Stretch());
        Card = &EndOfGameRewardCardTemplates::BuildRewardCard(World(), *Holder);
        Step(1);
    }
    // Unregisters in the reverse order of SetUp. The factory is reached through static calls, so a
    // stub left registered could still be found by the next test.
    void TearDown() override
    {
        CommonServiceFactory::Unregister<IScratchersManager>();
        CommonServiceFactory::Unregister<IScratchersV2Manager>();
        CommonServiceFactory::Unregister<IMazeManager>();
        CommonServiceFactory::Unregister<GameCommodityService>();
        EndOfGameFixture::TearDown();
    }

    static RewardCardData CardOf(RewardSource source, std::vector<RewardData> rewards,
        std::vector<RewardCardData::SpecialRewardData> special = {})
    {
        return RewardCardData(source, "inbox-1", std::move(rewards), std::move(special));
    }

    // The slot must name a child of the card that itself has a "Prize" child, such as
    // "FirstReward", because the lookups are dereferenced directly.
    EndOfGamePrizeViewModel& Prize(const char* slot)
    {
        return *Card->GetGameObject().Find(slot)->Find("Prize")->GetComponent<EndOfGamePrizeViewModel>();
    }

    std::shared_ptr<Maze> MazeService = std::make_shared<Maze>();
    std::shared_ptr<Scratchers> ScratcherService = std::make_shared<Scratchers>();
    engine::GameObject* Holder = nullptr;
    EndOfGameRewardsCardViewModel* Card = nullptr;
};

TEST_F(EndOfGameRewardCardsTest, ACardFillsThreeSlotsAndListsTheRestAsExcess)
{
    // The counts cover an empty card, one that just fills its slots and one that overflows. With 5
    // rewards, three go to the slots and 5 - 3 = 2 are excess; with 0 or 3 the excess is an empty
    // sequence, not a missing one.
    for (std::size_t count : {0u, 3u, 5u}) {
        SCOPED_TRACE(count);
        std::vector<RewardData> rewards;
        // The amounts run from 1 upwards so that each reward can be told apart: the second one has
        // amount 2 and must read "2 Bonus Rolls" in its slot.
        for (std::size_t i = 0; i < count; ++i)
            rewards.emplace_back("BonusRoll", static_cast<std::int64_t>(i + 1));
        Card->SetData(engine::Value::Boxed(CardOf(RewardSource::PvpEarnings, rewards)));
        Step(1);
        EXPECT_EQ(Card->RewardsCount(), static_cast<std::int32_t>(count));
        EXPECT_EQ(Card->FirstReward().TryGet<RewardData>() != nullptr, count >= 1);
        EXPECT_EQ(Card->ThirdReward().TryGet<RewardData>() != nullptr, count >= 3);
        // The value is kept in a local so that the sequence pointer taken from it stays usable for
        // the checks.
        const auto excessValue = Card->ExcessRewards();
        const auto* excess = excessValue.AsSequence();
        ASSERT_NE(excess, nullptr);
        EXPECT_EQ(excess->size(), count > 3 ? count - 3 : 0);
        EXPECT_EQ(Card->GetGameObject().Find("SecondReward")->ActiveSelf(), count >= 2);
        if (count >= 2) {
            EXPECT_EQ(Prize("SecondReward").CommodityNameAndAmount(), "2 Bonus Rolls") << "the slot got its reward";
        }
    }
    // The last card of the loop had 5 rewards, so a count of 5 shows that the string left that
    // card in place.
    Card->SetData(engine::Value(std::string("not a card")));
    EXPECT_EQ(Card->RewardsCount(), 5) << "other data is ignored";
}

TEST_F(EndOfGameRewardCardsTest, TheToasterShowsTheChosenSpecialRewardOrNothing)
{
    Card->SetData(engine::Value::Boxed(CardOf(RewardSource::PvpEarnings, {{"BonusRoll", 1}})));
    EXPECT_EQ(Card->TotalToasters(), 0);
    EXPECT_EQ(Card->ToasterText(), "");
    EXPECT_EQ(Card->ToasterRewardQuantity(), 0);

    Card->SetData(engine::Value::Boxed(CardOf(RewardSource::PvpEarnings, {{"BonusRoll", 1}},
        {{true, "Scratcher.MegaScratcher", "A mega scratcher!", 1}, {false, "Stars", "Stars for you", 4}})));
    EXPECT_EQ(Card->TotalToasters(), 2);
    // No toaster has been chosen yet, so the animation data has to come from the card's own
    // special rewards.
    EXPECT_EQ(Card->ScratcherAnimationData().Key, "Scratcher.MegaScratcher");
    EXPECT_EQ(Card->ScratcherAnimationData().Type, TweenTargetType::RewardShelf);
    EXPECT_FALSE(Card->ShowCardToaster());
    // The index counts from zero, so 1 picks the Stars entry with its quantity of 4. Setting the
    // data alone has not opened the toaster.
    Card->ShowToaster(1);
    EXPECT_TRUE(Card->ShowCardToaster());
    EXPECT_EQ(Card->ToasterText(), "Stars for you");
    EXPECT_EQ(Card->ToasterRewardQuantity(), 4);
    Card->HideToaster();
    EXPECT_FALSE(Card->ShowCardToaster());
}

TEST_F(EndOfGameRewardCardsTest, TheTitleAndBodyFollowTheSourceAndTheMazeCurrencyNameIsEscaped)
{
    // The name holds markup on purpose. The title is expected to carry it unchanged, while the
    // body has colour tags of its own and must escape the name so that it cannot open a bold run.
    MazeService->Currency = "Gems<b>";
    const struct {
        RewardSource source;
        const char* title;
        bool banner;
    } cases[] = {
        {RewardSource::Rivalries, "Rivalry", false},
        {RewardSource::PvpEarnings, "My Earnings", false},
        {RewardSource::MazeCurrency, "Gems<b>", false},
        {RewardSource::Summary, "", true},
        {RewardSource::GiftingGame, "", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.source));
        Card->SetData(engine::Value::Boxed(CardOf(test.source, {{"Maze.Currency", 12}})));
        EXPECT_EQ(Card->CardTitle(), test.title);
        EXPECT_EQ(Card->ShowSummaryBanner(), test.banner);
        if (test.source != RewardSource::MazeCurrency) {
            EXPECT_EQ(Card->CardBody(), "");
        }
    }
    Card->SetData(engine::Value::Boxed(CardOf(RewardSource::MazeCurrency, {{"Maze.Currency", 12}})));
    EXPECT_EQ(Card->CardBody(),
        "Congratulations! You earned\n<color=yellow>12 " + uikit::RichText::Escape("Gems<b>") + "</color>");
    // No new SetData follows, so the body has to ask the maze service for the name when it is read
    // instead of keeping an earlier one.
    MazeService->Currency.reset();
    EXPECT_EQ(Card->CardBody(), "") << "no maze event";
}

TEST_F(EndOfGameRewardCardsTest, APrizeIsNamedByItsAmountAndFliesToItsTarget)
{
    // Amount 1 takes the singular name, 0 and 3 take the plural. DiamondDazu and xp have no entry
    // in the fixture's table, so their text is the amount and the space before the missing name.
    const struct {
        const char* key;
        std::int64_t amount;
        const char* text;
        TweenTargetType target;
    } cases[] = {
        {"BonusRoll", 1, "1 Bonus Roll", TweenTargetType::BonusRoll},
        {"BonusRoll", 3, "3 Bonus Rolls", TweenTargetType::BonusRoll},
        {"BonusRoll", 0, "0 Bonus Rolls", TweenTargetType::BonusRoll},
        {"DiamondDazu", 5, "5 ", TweenTargetType::Diamond},
        {"xp", 20, "20 ", TweenTargetType::Xp},
        {"Scratcher.MegaScratcher", 1, "1 Mega Scratcher", TweenTargetType::RewardShelf},
    };
    // The same prize is refilled for each case, so values left over from the case before would
    // show up as failures.
    auto& prize = Prize("FirstReward");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        prize.SetData(engine::Value::Boxed(RewardData(test.key, test.amount)));
        EXPECT_EQ(prize.CommodityNameAndAmount(), test.text);
        EXPECT_EQ(prize.Amount(), std::to_string(test.amount));
        EXPECT_EQ(prize.TargetType(), test.target);
        ASSERT_TRUE(prize.CommodityAnimationData());
        EXPECT_EQ(prize.CommodityAnimationData()->Type, test.target);
        EXPECT_EQ(prize.CommodityAnimationData()->Quantity, test.amount);
        EXPECT_EQ(prize.CommodityAnimationData()->Context, TweenTargetContext::EndOfGame);
    }
    // Changing the key alone must refresh the animation data too, without another SetData.
    prize.SetCommodityKey("Stars");
    EXPECT_EQ(prize.CommodityAnimationData()->Key, "Stars");
}

TEST_F(EndOfGameRewardCardsTest, AScratcherPrizeBecomesTappableWhenOneIsObtainedAndOpensTheScratchersOnce)
{
    // The test does not register the manager itself: it has to be in the service factory after one
    // step, and the assert ends the test early otherwise.
    auto& manager = World().CreateGameObject("EndGame").AddComponent<EndGameManager>();
    Step(1);
    ASSERT_EQ(CommonServiceFactory::GetServiceIfExists<EndGameManager>(), &manager);
    Card->SetData(engine::Value::Boxed(CardOf(RewardSource::PvpEarnings, {{"Scratcher.MegaScratcher", 1}})));
    Step(2);
    auto& prize = Prize("FirstReward");
    ASSERT_EQ(prize.CommodityKey(), "Scratcher.MegaScratcher") << "the card fed its slot";
    EXPECT_FALSE(prize.IsTappable()) << "no scratcher owned";
    prize.OnRewardTap();
    EXPECT_EQ(ScratcherService->Presented, 0);

    // The stub's Count is still 0 here, so it is the event that makes the prize tappable.
    DomainEvents::Raise(ScratcherObtainedEvent {1});
    EXPECT_TRUE(prize.IsTappable());
    // Two taps give one presentation, because the first tap uses up the tappable state.
    prize.OnRewardTap();
    prize.OnRewardTap();
    EXPECT_EQ(ScratcherService->Presented, 1);
    EXPECT_FALSE(prize.IsTappable());

    // Owning scratchers is not enough: with 2 owned, a bonus roll prize stays untappable even
    // after another event. Once the prize holds a scratcher again, the owned count alone makes it
    // tappable.
    ScratcherService->Count = 2;
    prize.SetData(engine::Value::Boxed(RewardData("BonusRoll", 2)));
    EXPECT_FALSE(prize.IsTappable()) << "not a scratcher";
    DomainEvents::Raise(ScratcherObtainedEvent {1});
    EXPECT_FALSE(prize.IsTappable());
    prize.SetData(engine::Value::Boxed(RewardData("Scratcher.MegaScratcher", 1)));
    EXPECT_TRUE(prize.IsTappable()) << "scratchers owned";
}

TEST_F(EndOfGameRewardCardsTest, TheInventoryCounterWaitsForTheInventoryAndTheAwards)
{
    auto& counter
        = scenes::AddRect(World(), *Holder, "Inventory", scenes::Stretch()).AddComponent<EndGameInventoryViewModel>();
    Step(2);
    EXPECT_EQ(counter.BonusRolls(), 0);
    EXPECT_EQ(counter.Awards(), "");
    EXPECT_FALSE(counter.HasAwards());

    // The services arrive one at a time with steps in between. The 7 held rolls must read as 0
    // while only the inventory exists; once the awards are registered, rolls, diamonds and the
    // award count are all filled in.
    auto inventory = std::make_shared<InventoryService>(nullptr, true);
    auto held = std::make_shared<Inventory>();
    held->Create("BonusRoll")->Quantity = 7;
    held->Create("DiamondDazu")->Quantity = 3;
    inventory->SetInventory(held);
    CommonServiceFactory::Register<InventoryService>(inventory);
    Step(3);
    EXPECT_EQ(counter.BonusRolls(), 0) << "still waiting for the awards";
    auto awards = std::make_shared<Awards>();
    awards->Ready = 2;
    CommonServiceFactory::Register<IAwardsManager>(awards);
    Step(3);
    EXPECT_EQ(counter.BonusRolls(), 7);
    EXPECT_EQ(counter.Diamonds(), 3);
    EXPECT_EQ(counter.Awards(), "2");
    EXPECT_TRUE(counter.HasAwards());
    // This test registered these two itself, so the fixture's TearDown does not cover them.
    CommonServiceFactory::Unregister<IAwardsManager>();
    CommonServiceFactory::Unregister<InventoryService>();
}

} // namespace
} // namespace ruvo::ui::endofgametest
