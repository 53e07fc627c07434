/*
 * Plays finished wager games through the end-of-game screen and checks what it shows: reward cards
 * and their timing, burst effects, the rematch button, tier art and the rivalry overlays. The
 * fixture registers a fake wagering service whose public fields are both the tests' inputs and
 * their call counters. A test builds a game with Wager or Finished, hands it to Show and then
 * reads Screen, advancing time or raising domain events where an effect depends on them. Where one
 * test shows several games, Dismiss and Settle close the previous screen before the next Show.
 */
#include "features/endofgame/EndOfGameTestSupport.h"

#include "core/competitive/PvPWageringTierDto.h"
#include "core/progression/ClaimRewardResponse.h"
#include "core/progression/RewardModel.h"
#include "core/social/Messaging.h"
#include "features/highrollers/IPVPWageringManager.h"
#include "features/profile/FirstTimeRivalryViewModel.h"
#include "features/profile/ProfileEvents.h"
#include "features/rewards/EOGHRRewardData.h"
#include "game/model/GameSummaryHelpers.h"

#include <gtest/gtest.h>

namespace ruvo::ui::endofgametest {
namespace {

using testing::ScriptedHttp;

// The wagering service as the end-of-game screen asks it: one tier's rewards and its vanity and expiry answers.
class Wagering final : public IPVPWageringManager {
public:
    bool IsPvpWageringReady() const override { return true; }
    void SetStartContext(ruvo::StartContext) override { }
    void StartRematchProcedure(const std::shared_ptr<PlayerDto>&, const std::shared_ptr<PvPWageringTierDto>&,
        std::function<void()>, std::function<void()>, bool useSuggestedTier, std::function<void()>) override
    {
        // Only the counters remain of a call. None of the callbacks is run, so a test can't rely
        // on anything that waits for the rematch procedure to report back.
        RematchesWithSuggestedTier += useSuggestedTier ? 1 : 0;
        ++Rematches;
    }
    std::int32_t WagerButtonRequiredRivalryLevel() const override { return 1; }
    std::int32_t XPLevelRequirementForWagering() const override { return 1; }
    bool IsPlayerSuspended() const override { return Suspended; }
    std::optional<PvpWageringTierRewards> GetTierRewards(const std::string& key) const override
    {
        // Only "gold", the key Wager writes into the game, has rewards. A lookup with another key
        // gets nothing, which would show up as missing cards. Rewards is copied at each call, so a
        // test may change it between screens.
        return key == "gold" ? std::optional(Rewards) : std::nullopt;
    }
    // The key is ignored here and in IsVanityTier: the flag answers for whichever tier is asked
    // about.
    bool CheckTierExpiredOrPlayerHasAllVanityItems(const std::string&) const override { return Expired; }
    bool IsVanityTier(const std::string&) const override { return Vanity; }
    void DisplayUnusualActivityPopup() override { ++UnusualActivityAlerts; }

    PvpWageringTierRewards Rewards;
    bool Suspended = false;
    bool Expired = false;
    bool Vanity = false;
    int Rematches = 0;
    int RematchesWithSuggestedTier = 0;
    int UnusualActivityAlerts = 0;
};

// The wagering art service: the tier's frame and banner download until the test hands them over.
class TierArt final : public IPvpWageringAssetsManager {
public:
    std::shared_ptr<uikit::Sprite> WagerDecline() const override { return nullptr; }
    std::shared_ptr<uikit::Sprite> WagerTie() const override { return nullptr; }
    std::shared_ptr<uikit::Sprite> WagerWinLose() const override { return nullptr; }
    engine::Color GetTierFrameColor(const std::string& key) const override
    {
        // Black for other keys makes a lookup with the wrong tier visible in the colour check.
        return key == "gold" ? engine::Color {1, 0.8f, 0.2f, 1} : engine::Color {0, 0, 0, 1};
    }
    std::shared_ptr<uikit::Sprite> GetTierFrame(
        const std::string& key, std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        // The default frame is returned at once and the callback is kept, so the test decides when
        // the download ends. A second request would replace the first callback, while FrameKeys
        // would still show both.
        FrameKeys.push_back(key);
        FrameLoaded = std::move(onLoaded);
        return DefaultFrame;
    }
    std::shared_ptr<uikit::Sprite> GetNewTierBanner(
        const std::string& key, std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        // Unlike the frame, a banner has no default, so the caller gets null until BannerLoaded is
        // run.
        BannerKeys.push_back(key);
        BannerLoaded = std::move(onLoaded);
        return nullptr;
    }

    std::shared_ptr<uikit::Sprite> DefaultFrame = std::make_shared<uikit::Sprite>();
    std::vector<std::string> FrameKeys;
    std::vector<std::string> BannerKeys;
    // Both callbacks are empty until the matching getter has been called; running an empty
    // std::function throws.
    std::function<void(std::shared_ptr<uikit::Sprite>)> FrameLoaded;
    std::function<void(std::shared_ptr<uikit::Sprite>)> BannerLoaded;
};

// Adds a registered wagering service with one tier's rewards to the common end-of-game set-up.
// Tests keep access to the fake through WageringService and may change its flags while a screen is
// showing.
class HighRollersRewardsTest : public EndOfGameFixture {
protected:
    void SetUp() override
    {
        EndOfGameFixture::SetUp();
        // The order matters. The first reward becomes the top card, and the others follow as
        // secondary cards in reverse. The diamonds sit in the middle so that a test sees them
        // being left out.
        WageringService->Rewards.WinnerRewards
            = {Item("BonusRoll", 100), Item("DiamondDazu", 50), Item("Scratcher.MegaScratcher", 1), Item("Stars", 20)};
        WageringService->Rewards.LoserRewards = {Item("Stars", 4)};
        WageringService->Rewards.TieRewards = {Item("BonusRoll", 10), Item("Stars", 8)};
        CommonServiceFactory::Register<IPVPWageringManager>(WageringService);
    }
    void TearDown() override
    {
        // The service is removed before the base fixture is taken down, the reverse of SetUp, so
        // that the fake doesn't stay registered for later tests.
        CommonServiceFactory::Unregister<IPVPWageringManager>();
        EndOfGameFixture::TearDown();
    }

    // Builds a finished game with a "gold" tier. Status and winner go to Finished while the
    // outcome is set separately, so a test can combine a device win with the outcome Lost and show
    // which of them the rewards follow.
    static std::shared_ptr<GameDto> Wager(GameStatus status, std::optional<std::int32_t> winner, GameOutcome outcome)
    {
        auto game = Finished(status, winner);
        game->Outcome = outcome;
        game->PvPWageringTier = std::make_shared<PvPWageringTierDto>();
        game->PvPWageringTier->TierKey = "gold";
        return game;
    }

    // Turns a reward into text such as "Stars 20" for readable failures. A null reward gives
    // "none", and a reward without a key shows "?" before its quantity.
    static std::string Describe(const std::shared_ptr<ICommodityReward>& reward)
    {
        return reward ? reward->GetCommodityKey().value_or("?") + " " + std::to_string(reward->GetQuantity()) : "none";
    }

    std::shared_ptr<Wagering> WageringService = std::make_shared<Wagering>();
};

// The winner list without its top and the diamonds is Scratcher, Stars. Reversed, Stars starts at
// 0 s and the Scratcher at 2.25 s, and the top card follows at 2 x 2.25 = 4.5 s with 3 s instead
// of 2 s of animation.
TEST_F(HighRollersRewardsTest, TheCardsRevealTheSecondaryRewardsInReverseEveryTwoAndAQuarterSecondsThenTheTop)
{
    Show(GameOver(Wager(GameStatus::Won, DeviceUserId, GameOutcome::Won)));
    ASSERT_TRUE(Screen->IsHighRollersGame());
    EXPECT_EQ(Describe(Screen->WageringTopReward()), "BonusRoll 100");

    struct Expected {
        const char* reward;
        double delay;
        double duration;
        bool top;
    };
    const Expected expected[] = {
        {"Stars 20", 0, 2, false},
        {"Scratcher.MegaScratcher 1", 2.25, 2, false},
        {"BonusRoll 100", 4.5, 3, true},
    };
    // Secondary cards are joined with the top card in playing order, so that one index walks both
    // the cards and the expected table.
    auto cards = Screen->SecondaryHRRewardCards();
    const auto top = Screen->TopHRRewardCards();
    cards.insert(cards.end(), top.begin(), top.end());
    // An assertion, not an expectation, because the loop below indexes the expected table by the
    // number of cards.
    ASSERT_EQ(cards.size(), std::size(expected)) << "diamonds are left out";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(expected[i].reward);
        EXPECT_EQ(Describe(cards[i].CommodityReward), expected[i].reward);
        EXPECT_DOUBLE_EQ(cards[i].RewardAnimationDelay, expected[i].delay);
        EXPECT_DOUBLE_EQ(cards[i].AnimationDuration, expected[i].duration);
        EXPECT_EQ(cards[i].IsTopReward, expected[i].top);
        EXPECT_FALSE(cards[i].WagerReturned);
    }
    EXPECT_EQ(Screen->WageringSecondaryRewards().size(), 2u) << "the last built cards, without a rebuild";
}

// Each row keeps the status Won and the device player as winner, so the differences come from the
// outcome alone. A resigned opponent counts as a win, and the player's own resignation as a loss.
TEST_F(HighRollersRewardsTest, TheOutcomePicksTheTierRewardsAndAnEmptyListLeavesATopCardWithoutReward)
{
    const struct {
        GameOutcome outcome;
        const char* top;
        // The secondary count is the list without its top and the diamonds: 4 - 2 = 2 for a win, 1
        // - 1 = 0 for a loss and 2 - 1 = 1 for a tie.
        std::size_t secondary;
    } cases[] = {
        {GameOutcome::OpponentResigned, "BonusRoll 100", 2},
        {GameOutcome::Lost, "Stars 4", 0},
        {GameOutcome::Resigned, "Stars 4", 0},
        {GameOutcome::Tied, "BonusRoll 10", 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.outcome));
        Show(GameOver(Wager(GameStatus::Won, DeviceUserId, test.outcome)));
        EXPECT_EQ(Describe(Screen->WageringTopReward()), test.top);
        EXPECT_EQ(Screen->SecondaryHRRewardCards().size(), test.secondary);
        Screen->Dismiss();
        Settle();
    }
    // With no loser rewards the top card still exists, with a null reward, so code that reads the
    // cards must accept one. No secondary cards come before it, hence its delay of 0.
    WageringService->Rewards.LoserRewards.clear();
    Show(GameOver(Wager(GameStatus::Won, OpponentId, GameOutcome::Lost)));
    EXPECT_EQ(Screen->WageringTopReward(), nullptr);
    EXPECT_TRUE(Screen->SecondaryHRRewardCards().empty());
    const auto top = Screen->TopHRRewardCards();
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].CommodityReward, nullptr);
    EXPECT_DOUBLE_EQ(top[0].RewardAnimationDelay, 0);
}

// Rewards claimed from the rivalry inbox are added to the tier's own before the cards are built:
// Stars 20 + 5 = 25, and Coins 7 go onto the top reward, 100 + 7 = 107.
TEST_F(HighRollersRewardsTest, GrantedRivalryRewardsMergeByKeyThenByTheTopRewardsRank)
{
    auto rivalry = std::make_shared<RivalryDto>();
    rivalry->Level = 2;
    rivalry->Track = std::vector<RivalryTrackDto> {{true, nullptr}, {false, nullptr}};
    auto rewards = std::make_shared<EndGameRewardsDto>();
    rewards->RivalryRewards = std::make_shared<RivalryEndGameRewardDto>();
    // This id is what the screen claims; the expected request path below contains it.
    rewards->RivalryRewards->RewardInboxId = "inbox-9";
    auto claim = std::make_shared<ClaimRewardResponse>();
    claim->RewardsReceived.emplace();
    for (auto [key, quantity] : {std::pair {"Stars", 5}, std::pair {"Coins", 7}, std::pair {"Maze.Currency", 3}}) {
        auto granted = std::make_shared<GrantedRewardDto>();
        granted->CommodityKey = key;
        granted->Quantity = quantity;
        claim->RewardsReceived->push_back(granted);
    }
    // The batch reply answers the claim first and the rivalry statistics second, the latter with
    // an empty response.
    Response<ClaimRewardResponse> claimReply;
    claimReply.Data = claim;
    Http->Set("$batchparallel",
        ScriptedHttp::Protobuf(
            nettest::BatchReply({nettest::Encode(claimReply), nettest::Encode(Response<RivalryStatsResponse> {})})));

    Show(GameOver(Wager(GameStatus::Won, DeviceUserId, GameOutcome::Won), rewards, nullptr, rivalry));
    // The claim must have been sent once before the merged amounts mean anything, so the test
    // stops here otherwise.
    ASSERT_EQ(CountOf("POST me/inbox/inbox-9/claim"), 1u);
    // "Stars" joins its namesake; "Coins" ranks like the top reward (both unknown) and joins it; the maze currency
    // ranks apart and is listed, sorted by rank.
    EXPECT_EQ(Describe(Screen->WageringTopReward()), "BonusRoll 107");
    std::vector<std::string> secondary;
    for (const auto& reward : Screen->WageringSecondaryRewardList())
        secondary.push_back(Describe(reward));
    EXPECT_EQ(secondary, (std::vector<std::string> {"Scratcher.MegaScratcher 1", "Maze.Currency 3", "Stars 25"}));
    const auto top = Screen->TopHRRewardCards();
    // Three secondary rewards now come before the top card: 3 x 2.25 = 6.75 s.
    EXPECT_DOUBLE_EQ(top.at(0).RewardAnimationDelay, 6.75);
}

// The event's first flag marks the top card, which gets the scrim and a 3 s run; the second picks
// the Dazu burst over the top-reward burst. The times advanced fall just before or after each
// switch, so changing a duration means changing these steps too.
TEST_F(HighRollersRewardsTest, EachCardsEffectsFollowItsDurationAndStopWhenTheScreenLeaves)
{
    Show(GameOver(Wager(GameStatus::Won, DeviceUserId, GameOutcome::Won)));
    ASSERT_EQ(Stack->Current(), Screen);

    DomainEvents::Raise(PlayHRRewardAnimation {false, false});
    Step(1);
    EXPECT_FALSE(Screen->ShowHRRewardScrim()) << "no scrim for a secondary card";
    AdvanceTime(0.2);
    EXPECT_TRUE(Screen->ShowHRRewardBurstAnim()) << "after 0.15 s";
    // About 2.1 s after the event, past the switch-off at 0.15 + 1.85 = 2 s.
    AdvanceTime(1.9);
    EXPECT_FALSE(Screen->ShowHRRewardBurstAnim()) << "off after a further 1.85 s";

    DomainEvents::Raise(PlayHRRewardAnimation {true, true});
    Step(1);
    EXPECT_TRUE(Screen->ShowHRRewardScrim());
    EXPECT_FALSE(Screen->ShowHRDazuBurstAnim());
    AdvanceTime(0.3);
    EXPECT_TRUE(Screen->ShowHRDazuBurstAnim()) << "after 0.225 s";
    EXPECT_FALSE(Screen->ShowHRTopRewardBurstAnim());
    // 0.3 + 2.6 = 2.9 s is still inside the top card's 3 s; the next 0.2 s pass its end.
    AdvanceTime(2.6);
    EXPECT_TRUE(Screen->ShowHRRewardScrim()) << "still on before 3 s";
    AdvanceTime(0.2);
    EXPECT_FALSE(Screen->ShowHRRewardScrim());
    EXPECT_FALSE(Screen->ShowHRDazuBurstAnim());

    DomainEvents::Raise(PlayHRRewardAnimation {true, false});
    AdvanceTime(0.3);
    EXPECT_TRUE(Screen->ShowHRTopRewardBurstAnim());
    // The screen leaves about 0.3 s into a 3 s effect, so the flags below can only be off because
    // of the dismissal, not because the time ran out.
    Screen->Dismiss();
    Step(1);
    EXPECT_FALSE(Screen->ShowHRRewardScrim()) << "the leaving screen switches every flag off";
    EXPECT_FALSE(Screen->ShowHRTopRewardBurstAnim());
}

// An expired tier, or one whose vanity items the player has, hides the button. A vanity tier hides
// it after a win but not after a loss.
TEST_F(HighRollersRewardsTest, TheRematchButtonAndTheWagerRematchFollowTheTierAndTheSuspension)
{
    const struct {
        bool expired;
        bool vanity;
        GameOutcome outcome;
        bool shown;
    } cases[] = {
        {false, false, GameOutcome::Won, true},
        {true, false, GameOutcome::Lost, false},
        {false, true, GameOutcome::Won, false},
        {false, true, GameOutcome::Lost, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.expired) + std::to_string(test.vanity));
        WageringService->Expired = test.expired;
        WageringService->Vanity = test.vanity;
        Show(GameOver(Wager(GameStatus::Won, DeviceUserId, test.outcome)));
        EXPECT_EQ(Screen->ShouldShowRematchButton(), test.shown);
        Screen->Dismiss();
        Settle();
    }
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId)));
    WageringService->Expired = true;
    EXPECT_TRUE(Screen->ShouldShowRematchButton()) << "outside High Rollers games always";
    Screen->Dismiss();
    Settle();

    // The previous check left the tier expired, so it is reset before the wager rematch is tried.
    WageringService->Expired = false;
    Show(GameOver(Wager(GameStatus::Won, DeviceUserId, GameOutcome::Won)));
    // Suspension is set after the screen is up, so it has to be read when the button is pressed. A
    // suspended player gets the alert and no rematch is started.
    WageringService->Suspended = true;
    Screen->WageringRematch();
    EXPECT_EQ(WageringService->UnusualActivityAlerts, 1);
    EXPECT_EQ(WageringService->Rematches, 0);
    WageringService->Suspended = false;
    Screen->WageringRematch();
    // The counter covers the whole test, so 1 also confirms that the suspended press added nothing
    // and that the wager rematch asks for the suggested tier.
    EXPECT_EQ(WageringService->RematchesWithSuggestedTier, 1);
}

} // namespace
} // namespace ruvo::ui::endofgametest

namespace ruvo::ui::endofgametest {
namespace {

// Covers the art from request to arrival: a default frame but no banner at first, one request
// however often the frame is read, and a change notice once each sprite is there.
TEST_F(HighRollersRewardsTest, TheTierArtShowsTheDefaultFrameWhileTheTiersDownloadsAndAnnouncesItsArrival)
{
    auto art = std::make_shared<TierArt>();
    CommonServiceFactory::Register<IPvpWageringAssetsManager>(art);
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId)));
    EXPECT_EQ(Screen->TierFrame(), nullptr) << "no tier art outside High Rollers";
    EXPECT_EQ(Screen->TierFrameColor(), (engine::Color {1, 1, 1, 1}));
    Screen->Dismiss();
    Settle();

    Show(GameOver(Wager(GameStatus::Won, DeviceUserId, GameOutcome::Won)));
    std::vector<std::string> announced;
    // Each listener notes only its property's name and ignores the value. It refers to the
    // announced list, so it must be removed before that list goes out of scope.
    const auto record = [&announced](const char* name) {
        return MakePropertyChangedListener(
            [&announced, name](bool, const engine::Value&) { announced.push_back(name); });
    };
    const auto frameListener = record("TierFrame");
    const auto colourListener = record("TierFrameColor");
    const auto bannerListener = record("TierBanner");
    Screen->AddOnPropertyChangedListener(frameListener, "TierFrame");
    Screen->AddOnPropertyChangedListener(colourListener, "TierFrameColor");
    Screen->AddOnPropertyChangedListener(bannerListener, "TierBanner");

    EXPECT_EQ(Screen->TierFrame(), art->DefaultFrame) << "the default frame while the tier's downloads";
    // Read a second time on purpose: FrameKeys must still hold a single request.
    EXPECT_EQ(Screen->TierFrame(), art->DefaultFrame);
    EXPECT_EQ(art->FrameKeys, (std::vector<std::string> {"gold"})) << "asked once";
    EXPECT_EQ(Screen->TierFrameColor(), (engine::Color {1, 0.8f, 0.2f, 1}));
    EXPECT_EQ(Screen->TierBanner(), nullptr) << "no banner until it arrives";
    // Drops whatever was announced so far, so that the list below holds only what the two arrivals
    // cause.
    announced.clear();

    const auto frame = std::make_shared<uikit::Sprite>();
    const auto banner = std::make_shared<uikit::Sprite>();
    // The frame's arrival announces the frame and its colour, the banner's only the banner. Both
    // getters have been read above, so both callbacks are set.
    art->FrameLoaded(frame);
    art->BannerLoaded(banner);
    EXPECT_EQ(announced, (std::vector<std::string> {"TierFrame", "TierFrameColor", "TierBanner"}));
    EXPECT_EQ(Screen->TierFrame(), frame);
    EXPECT_EQ(Screen->TierBanner(), banner);
    Screen->RemoveOnPropertyChangedListener(frameListener, "TierFrame");
    Screen->RemoveOnPropertyChangedListener(colourListener, "TierFrameColor");
    Screen->RemoveOnPropertyChangedListener(bannerListener, "TierBanner");
    // This service is registered by the test and not by SetUp, so TearDown doesn't remove it.
    CommonServiceFactory::Unregister<IPvpWageringAssetsManager>();
}

// The same rivalry rewards are shown twice. An ordinary game raises its badges when the screen's
// animation ends; a wager game holds them back until the reward cards have finished.
TEST_F(HighRollersRewardsTest, TheRivalryOverlaysRunAtTheAnimationsEndOrWhenTheWagerRewardsHaveAllShown)
{
    // The overlay is placed under the screen before Show, so it is already there when the screen
    // comes to push it.
    auto& firstTime = scenes::AddRect(World(), Screen->GetGameObject(), "FirstTimeRivalry", scenes::Stretch())
                          .AddComponent<FirstTimeRivalryViewModel>();
    std::vector<RivalryBadgeEarnedEvent> earned;
    auto handler = DomainEvents::RegisterDomainEventHandler<RivalryBadgeEarnedEvent>(
        std::function<void(const RivalryBadgeEarnedEvent&)>(
            [&earned](const RivalryBadgeEarnedEvent& event) { earned.push_back(event); }));
    // Builds a level 1 rivalry with one level 2 "Wins" badge. The last of the three track entries
    // is the only one that varies, and it decides whether the track is complete.
    const auto gameOver = [](std::shared_ptr<GameDto> game, bool trackComplete) {
        auto rivalry = std::make_shared<RivalryDto>();
        rivalry->Level = 1;
        rivalry->Track = std::vector<RivalryTrackDto> {{true, nullptr}, {true, nullptr}, {trackComplete, nullptr}};
        auto rewards = PvpRewards({Item("BonusRoll", 1)});
        rewards->RivalryRewards = std::make_shared<RivalryEndGameRewardDto>();
        rewards->RivalryRewards->BadgesEarned = std::map<std::string, std::int32_t> {{"Wins", 2}};
        return GameOver(std::move(game), rewards, nullptr, rivalry);
    };

    // An ordinary rivalry game: at the end of the screen's animation.
    Show(gameOver(Finished(GameStatus::Won, DeviceUserId), true));
    ASSERT_TRUE(Screen->IsRivalryGame());
    Screen->OnAnimationFinish();
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].RivalryBadgeType, RivalryBadge::RivalryBadgeType::Wins);
    EXPECT_EQ(earned[0].BadgeLevel, 2);
    EXPECT_TRUE(Screen->PendingBadgesEarned().empty());
    EXPECT_EQ(Stack->Current(), &firstTime) << "the completed track pushes the first-time overlay";
    // The badges were taken off the pending list when raised, so a repeated animation end raises
    // nothing more.
    Screen->OnAnimationFinish();
    EXPECT_EQ(earned.size(), 1u) << "each badge once";
    // The overlay is taken off the stack first, so that the screen below it is current again
    // before it is dismissed.
    Stack->Pop();
    Settle();
    Screen->Dismiss();
    Settle();

    // A High Rollers game: not at the animation's end, but when its reward cards have all shown.
    earned.clear();
    Show(gameOver(Wager(GameStatus::Won, DeviceUserId, GameOutcome::Won), false));
    Screen->OnAnimationFinish();
    EXPECT_TRUE(earned.empty());
    // Raised by hand in place of the cards' own sequence, which isn't played here.
    DomainEvents::Raise(EOGRewardSequenceFinishEvent {});
    EXPECT_EQ(earned.size(), 1u);
    EXPECT_NE(Stack->Current(), &firstTime) << "an incomplete track shows no first-time overlay";
    // The handler writes to the local earned list, so it is unregistered before the list is gone.
    DomainEvents::UnregisterDomainEventHandler<RivalryBadgeEarnedEvent>(*handler);
}

} // namespace
} // namespace ruvo::ui::endofgametest
