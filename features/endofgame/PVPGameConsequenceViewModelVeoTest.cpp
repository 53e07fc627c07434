#include "features/endofgame/EndOfGameTestSupport.h"

#include "core/common/errors/Errors.h"
#include "core/progression/ClaimRewardResponse.h"
#include "core/progression/RewardedAdsConfig.h"
#include "core/social/DazuPvPStatisticsDocument.h"
#include "core/social/Messaging.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/rewards/RewardModelExtensions.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/treeclimb/ITreeClimbManager.h"
#include "features/treeclimb/TreeClimbRewardDoober.h"
#include "platform/engine/Seams.h"
#include "platform/sdk/Ads.h"
#include "services/ads/RewardedAdsBonusService.h"

#include "core/common/ObfuscatorUtility.h"

#include <gtest/gtest.h>

namespace ruvo::ui::endofgametest {
namespace {

using testing::ScriptedHttp;

template<class T> ScriptedHttp::Answer Data(std::shared_ptr<T> data)
{
    // The payload goes out as plain protobuf inside a Response envelope, which suits the
    // statistics route; a reply on a game route has to go through GameData instead.
    Response<T> reply;
    reply.Data = std::move(data);
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

// The game routes answer scrambled.
ScriptedHttp::Answer Scrambled(Bytes bytes)
{
    // Works in place over the whole buffer. The parameter is taken by value, so the caller's bytes
    // stay as they were.
    ObfuscatorUtility::Obfuscate(bytes, 0, static_cast<std::int32_t>(bytes.size()));
    return ScriptedHttp::Protobuf(bytes);
}

// Encodes first and scrambles second, so that the screen's client can undo the two steps in
// reverse. Used for both the rematch request and the download of the new game.
ScriptedHttp::Answer GameData(std::shared_ptr<GameGetResponse> data)
{
    Response<GameGetResponse> reply;
    reply.Data = std::move(data);
    return Scrambled(nettest::Encode(reply));
}

// The headline and result flags of the base, on a bare screen whose game the test sets.
struct Headline final : GameConsequenceViewModel {
    using GameConsequenceViewModel::_game;
};

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class EndOfGameScreenTest : public EndOfGameFixture { };

TEST_F(EndOfGameScreenTest, TheHeadlineFollowsTheStatusAndWhoseSideItIs)
{
    // The component sits on its own object and never receives a game-over event, so each row can
    // swap the game without claims, requests or navigation running.
    auto& headline = World().CreateGameObject("Headline").AddComponent<Headline>();
    // One row of input and expected output. An empty Text means that no headline is expected at
    // all, and an empty Winner or Resigning leaves that id unset on the game.
    struct Case {
        const char* Name;
        GameStatus Status;
        std::optional<std::int32_t> Winner;
        GameMode Mode;
        std::optional<std::int32_t> Resigning;
        std::int32_t CurrentPlayer;
        std::optional<std::string> Text;
        bool Won, Lost, Tied;
    };
    // Some rows pin less obvious rules. A won game with no winner id counts as lost, a lost tree
    // climb says "YOU LOST!" instead of naming the opponent, and a forfeit sets none of the three
    // flags, even where the text is "YOU WON!". The two declined rows differ only in the current
    // player: with the device user there it is Mara who declined, with the opponent there it is
    // the player.
    const Case cases[] = {
        {"won", GameStatus::Won, DeviceUserId, GameMode::PvP, {}, OpponentId, "YOU WON!", true, false, false},
        {"lost", GameStatus::Won, OpponentId, GameMode::PvP, {}, OpponentId, "Mara WON!", false, true, false},
        {"no winner", GameStatus::Won, std::nullopt, GameMode::PvP, {}, OpponentId, "Mara WON!", false, true, false},
        {"tree climb lost", GameStatus::Won, OpponentId, GameMode::TreeClimb, {}, OpponentId, "YOU LOST!", false, true,
            false},
        {"tied", GameStatus::Tied, std::nullopt, GameMode::PvP, {}, OpponentId, "YOU TIED", false, false, true},
        {"forfeited", GameStatus::Resigned, OpponentId, GameMode::PvP, DeviceUserId, OpponentId, "YOU FORFEITED", false,
            false, false},
        {"opponent forfeited", GameStatus::Resigned, DeviceUserId, GameMode::PvP, OpponentId, OpponentId, "YOU WON!",
            false, false, false},
        {"was declined", GameStatus::Rejected, std::nullopt, GameMode::PvP, {}, DeviceUserId, "Mara DECLINED", false,
            false, false},
        {"declined", GameStatus::Rejected, std::nullopt, GameMode::PvP, {}, OpponentId, "YOU DECLINED", false, false,
            false},
        {"still playing", GameStatus::Playing, std::nullopt, GameMode::PvP, {}, OpponentId, std::nullopt, false, false,
            false},
    };
    for (const auto& c : cases) {
        auto game = Finished(c.Status, c.Winner);
        game->GameMode = c.Mode;
        game->ResigningPlayerId = c.Resigning;
        game->CurrentPlayerId = c.CurrentPlayer;
        headline._game = game;
        EXPECT_EQ(headline.GameOutcomeText(), c.Text) << c.Name;
        EXPECT_EQ(headline.DevicePlayerWonGame(), c.Won) << c.Name;
        EXPECT_EQ(headline.DevicePlayerLostGame(), c.Lost) << c.Name;
        EXPECT_EQ(headline.IsTiedGame(), c.Tied) << c.Name;
    }
    // Only the Playing row has a status without a headline, so the table as a whole logs this
    // once. The message ends after the equals sign because that game has no winner id.
    EXPECT_EQ(Logs->Count(LogLevel::Debug, "Unknown game outcome status = Playing WinningPlayerId = "), 1u);
    // With no game set, the getters must answer empty and false rather than read through the null
    // pointer.
    headline._game = nullptr;
    EXPECT_EQ(headline.GameOutcomeText(), std::nullopt);
    EXPECT_FALSE(headline.DevicePlayerLostGame());
}

// The reward is RewardAmount times Multiplier for each whole threshold in the given player's
// score, plus the bonus if that player won.
TEST_F(EndOfGameScreenTest, TheCoinRewardCountsWholeThresholdsAndTheWinningBonus)
{
    EndGameRewardContext context;
    context.Threshold = 10;
    context.RewardAmount = 2;
    context.Multiplier = 3;
    context.WinningBonus = 5;
    const auto won = Finished(GameStatus::Won, OpponentId, 120, 254);
    // 254 points hold 25 whole thresholds of 10, the remaining 4 points count for nothing, and 2 *
    // 3 * 25 plus the bonus of 5 gives 155.
    EXPECT_EQ(PVPGameCompletedViewModel::CoinRewardOf(&context, *won, OpponentId), 5 + 2 * 3 * 25);
    const auto lost = Finished(GameStatus::Won, DeviceUserId, 260, 254);
    // The same 254 points without the win give 150. The device player's 260 must not be used: its
    // 26 thresholds would give 156.
    EXPECT_EQ(PVPGameCompletedViewModel::CoinRewardOf(&context, *lost, OpponentId), 150);
    // A threshold of zero must not be divided by. The score part drops out, which leaves 5 for the
    // winner and 0 for the loser.
    context.Threshold = 0;
    EXPECT_EQ(PVPGameCompletedViewModel::CoinRewardOf(&context, *won, OpponentId), 5);
    EXPECT_EQ(PVPGameCompletedViewModel::CoinRewardOf(&context, *lost, OpponentId), 0);
    // Without a reward context there is no reward, not even the winning bonus, although this
    // player won.
    EXPECT_EQ(PVPGameCompletedViewModel::CoinRewardOf(nullptr, *won, OpponentId), 0);
}

TEST_F(EndOfGameScreenTest, TheTrophyGrowsWithTheStreakOfEitherSide)
{
    using T = PVPGameCompletedViewModel::ChampTrophy;
    EXPECT_EQ(PVPGameCompletedViewModel::TrophyFor(1), T::Bronze);
    EXPECT_EQ(PVPGameCompletedViewModel::TrophyFor(2), T::Silver);
    EXPECT_EQ(PVPGameCompletedViewModel::TrophyFor(3), T::Gold);
    auto stats = std::make_shared<DazuPvPStatisticsDocument>();
    // The sign tells the side and the size tells the length: -4 makes the opponent the defending
    // champion with a streak of 4. That is past the 3 that earns gold, so it also shows that
    // longer streaks stay gold.
    stats->WinLossStreak = -4;
    Show(GameOver(Finished(GameStatus::Won, OpponentId)));
    Screen->SetPvpStats(stats);
    EXPECT_TRUE(Screen->OpponentDefendingChamp());
    EXPECT_FALSE(Screen->PlayerDefendingChamp());
    EXPECT_EQ(Screen->PlayerDefendingChampStreak(), 4);
    EXPECT_EQ(Screen->DefendingChampTrophy(), T::Gold);
    EXPECT_NE(Screen->DefendingChampTexture(), nullptr);
    // The statistics arrive after the screen is up: its trophy follows them on the defending side only.
    const auto* players = Screen->GetGameObject().Find("Players");
    EXPECT_TRUE(players->Find("Opponent/DefendingChamp")->ActiveSelf());
    EXPECT_FALSE(players->Find("Player/DefendingChamp")->ActiveSelf());
}

TEST_F(EndOfGameScreenTest, AGameOverPushesTheScreenClaimsFetchesRefreshesAndHides)
{
    auto rewards = PvpRewards({Item("BonusRoll", 5), Item("Stars", 2)});
    Http->Set("stats/pvp", Data(std::make_shared<DazuPvPStatisticsDocument>()));
    // No inbox is bound here, so each lookup of it is counted as an unbound use. The count is
    // taken before the game over so that only the lookups it causes are compared.
    const auto inboxAsks = engine::Seams::UnboundUses("IRewardInbox");
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId), rewards));
    EXPECT_EQ(Stack->Current(), Screen);
    EXPECT_EQ(Screen->GameOutcomeText(), "YOU WON!");
    EXPECT_TRUE(Screen->HasEndOfGameRewards());
    // The text lists the rewards in the order they were granted, each as a space, a plus sign, the
    // quantity and the commodity's sprite. A commodity without a sprite adds nothing after its
    // number.
    EXPECT_EQ(Screen->EndOfGameRewards(),
        " +5" + CommodityStringHelper::GetSprite(std::string("BonusRoll")).value_or("") + " +2"
            + CommodityStringHelper::GetSprite(std::string("Stars")).value_or(""));
    EXPECT_EQ(RoutesSent("stats/pvp").size(), 1u) << "the head-to-head statistics";
    EXPECT_FALSE(RoutesSent("games").empty()) << "the game list is refreshed";
    EXPECT_EQ(CountOf("DELETE games/g-1"), 1u) << "the finished game is hidden";
    EXPECT_GT(engine::Seams::UnboundUses("IRewardInbox"), inboxAsks) << "the inbox claim asks the reward inbox";
}

TEST_F(EndOfGameScreenTest, APassAndPlayGameIsHiddenWithoutServerWorkAndRematchesLocally)
{
    auto game = Finished(GameStatus::Won, DeviceUserId);
    // Negative ids for the game and the second player make this a pass and play game, with nobody
    // on the server to be a rival.
    game->GameId = "-3";
    game->Player2->UserId = -1;
    Show(GameOver(game));
    EXPECT_EQ(Stack->Current(), Screen);
    EXPECT_TRUE(RoutesSent("stats/pvp").empty());
    EXPECT_TRUE(Screen->IsLocalGame());
    EXPECT_FALSE(Screen->CanHaveRivalry());
    EXPECT_EQ(Screen->RematchOrContinueText(), "Continue");
    // Rematch is called directly because the button of a game without a rival reads "Continue".
    Screen->Rematch(false, false);
    Settle();
    EXPECT_FALSE(Screen->IsRequestingRematch()) << "a local rematch sends nothing";
    EXPECT_TRUE(RoutesSent("games/pvp").empty());
}

TEST_F(EndOfGameScreenTest, AHighRollersGameIsNotHiddenByTheScreen)
{
    auto game = Finished(GameStatus::Won, DeviceUserId);
    // The presence of a tier is what marks the game as High Rollers; an empty one is enough.
    game->PvPWageringTier = std::make_shared<PvPWageringTierDto>();
    Show(GameOver(game));
    EXPECT_TRUE(Screen->IsHighRollersGame());
    // The event carried no rewards, so this answer comes from the kind of game and not from a
    // list.
    EXPECT_TRUE(Screen->HasRewards()) << "a wager always has rewards";
    EXPECT_EQ(CountOf("DELETE games/g-1"), 0u);
}

TEST_F(EndOfGameScreenTest, AGameModeWithoutThisScreenIsIgnored)
{
    for (auto mode : {GameMode::Tournament, GameMode::SitAndGo}) {
        auto game = Finished(GameStatus::Won, DeviceUserId);
        game->GameMode = mode;
        // Both events go to the same screen. It must not come to the top of the stack for either
        // mode.
        Show(GameOver(game));
        EXPECT_NE(Stack->Current(), Screen);
    }
}

TEST_F(EndOfGameScreenTest, ASecondGameOverShowsAfterTheFirstScreenHasLeft)
{
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId)));
    ASSERT_EQ(Stack->Current(), Screen);
    // The second event arrives while the first result is up, so it has to wait in the queue
    // instead of replacing the game under the player's eyes.
    Show(GameOver(Finished(GameStatus::Won, OpponentId, 100, 200, "g-2")));
    EXPECT_EQ(Screen->PendingGameOvers(), 1u);
    EXPECT_EQ(Screen->Game()->GameId, "g-1") << "the first game stays on show";
    // Leaving is what releases the queue. Settle covers both the departure of g-1 and the arrival
    // of g-2.
    Screen->Dismiss();
    Settle();
    EXPECT_EQ(Screen->PendingGameOvers(), 0u);
    EXPECT_EQ(Screen->Game()->GameId, "g-2");
    EXPECT_EQ(Screen->GameOutcomeText(), "Mara WON!");
    EXPECT_EQ(Stack->Current(), Screen) << "the second result shows in its turn";
    EXPECT_EQ(CountOf("DELETE games/g-2"), 1u) << "the second game is hidden too";

    // Each game's follow-up work holds the screen weakly and lets go of it once: when the screen goes, every handle
    // to it reads as gone (a hold let go twice would free the screen's record under the handles still kept).
    const engine::Handle<engine::Component> kept(Screen);
    // Screen must not be used after this; only the handle can tell that the object is gone.
    World().Destroy(&Screen->GetGameObject());
    Step(1);
    EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(EndOfGameScreenTest, TheRewardRangesSortStablyAndLeaveOutDiamonds)
{
    // Ranked by the rewards' table: game boards first, bonus rolls later, keys the table lacks last.
    auto rewards = PvpRewards({Item("DiamondDazu", 10), Item("Tickets", 1), Item("BonusRolls", 3),
        Item("VanityGameboards", 2), Item("Coins", 4)});
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId), rewards));
    // A reward without a key shows as "?", so it would fail the comparison visibly instead of
    // being passed over.
    auto keys = [](const PVPGameConsequenceViewModelVeo::RewardList& list) {
        std::vector<std::string> out;
        for (const auto& reward : list)
            out.push_back(reward->GetCommodityKey().value_or("?"));
        return out;
    };
    EXPECT_TRUE(Screen->HasRewards());
    // Once the diamonds are left out, four rewards remain. Sorted, they read VanityGameboards,
    // BonusRolls, Tickets, Coins; the top range takes the first and the secondary range takes the
    // other three.
    EXPECT_EQ(keys(Screen->TopRewardList()), (std::vector<std::string> {"VanityGameboards"}));
    EXPECT_EQ(keys(Screen->SecondaryRewardList()), (std::vector<std::string> {"BonusRolls", "Tickets", "Coins"}))
        << "unranked keys keep their order behind the ranked ones";
    // This range asks for five and only four are there, so the order of granting is kept and
    // VanityGameboards stays third.
    EXPECT_EQ(keys(Screen->FirstFiveRewardList()),
        (std::vector<std::string> {"Tickets", "BonusRolls", "VanityGameboards", "Coins"}))
        << "fewer than five: unsorted and whole";

    // The g-3 result is queued behind the one on show, and the Dismiss that follows brings it up.
    // Until then HasRewards would still answer for the first game.
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId, 254, 198, "g-3"), PvpRewards({Item("DiamondDazu", 10)})));
    Screen->Dismiss();
    Settle();
    EXPECT_FALSE(Screen->HasRewards()) << "diamonds alone are no rewards here";
}

TEST_F(EndOfGameScreenTest, TheAdvertSlotTakesOneRangePlaceOnlyWhileAnAdvertCanShow)
{
    auto adverts = std::make_shared<sdk::HeadlessAdsManager>();
    CommonServiceFactory::Register<sdk::IAdsManager>(adverts);
    auto bonus = std::make_shared<RewardedAdsConfigDto>();
    bonus->Reward = std::make_shared<LineItemAdjustmentDto>();
    bonus->Reward->CommodityKey = "BonusRoll";
    bonus->Reward->Quantity = 2;
    // Six rewards are more than the range of five can hold, so the advert has to take a place from
    // one of them instead of filling a gap.
    std::vector<GrantedLineItemAdjustmentDto> six;
    for (const char* key : {"A", "B", "C", "D", "E", "F"})
        six.push_back(Item(key, 1));
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId), PvpRewards(six)));
    adverts->Loaded.insert(sdk::AdType::REWARDED);
    ASSERT_TRUE(adverts->IsAdLoaded(sdk::AdType::REWARDED));
    // Passing true marks the bonus as not yet claimed, which is what makes the advert reward
    // claimable below.
    Screen->OfferRewardedAdsBonus(bonus, true);
    // Room for the advert is kept inside the five: the first four rewards are taken and the advert
    // is put last.
    auto withAdvert = Screen->FirstFiveRewardList();
    ASSERT_EQ(withAdvert.size(), 5u) << "four rewards and the advert";
    EXPECT_NE(dynamic_cast<ads::RewardedAdsCommodityReward*>(withAdvert.back().get()), nullptr);
    EXPECT_TRUE(dynamic_cast<ads::RewardedAdsCommodityReward&>(*withAdvert.back()).IsClamable);

    // Replaces the manager under the same interface while the bonus is still on offer. The drop
    // happens during the next read of the range, so that read has to come before the check on
    // HasOfferedRewardedAdsBonus.
    CommonServiceFactory::Register<sdk::IAdsManager>(std::make_shared<sdk::DisabledAdsManager>());
    auto withoutAdvert = Screen->FirstFiveRewardList();
    EXPECT_EQ(withoutAdvert.size(), 5u) << "the bonus is dropped and the range counts five";
    EXPECT_EQ(dynamic_cast<ads::RewardedAdsCommodityReward*>(withoutAdvert.back().get()), nullptr);
    EXPECT_FALSE(Screen->HasOfferedRewardedAdsBonus());
    EXPECT_EQ(Logs->Count(LogLevel::Info, "Skipped rewarded video opportunity"), 1u);
    // Read only for its side effect: with the bonus already gone, another evaluation must not
    // report the skipped opportunity again.
    Screen->FirstFiveRewardList();
    EXPECT_EQ(Logs->Count(LogLevel::Info, "Skipped rewarded video opportunity"), 1u) << "reported once";
    CommonServiceFactory::Unregister<sdk::IAdsManager>();
}

TEST_F(EndOfGameScreenTest, ARematchOpensTheNewGameOrAlertsWhyNot)
{
    auto created = std::make_shared<GameGetResponse>();
    // The game the server hands back is still being played and has its own id, so its download can
    // be told apart from the finished g-1.
    created->Game = Finished(GameStatus::Playing, std::nullopt, 0, 0, "g-new");
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId)));
    EXPECT_EQ(Screen->RematchOrContinueText(), "Rematch") << "a person can be a rival: the button rematches";

    // The blocked code is the one refusal with its own wording, and that wording names the
    // opponent.
    Http->Set("games/pvp", Scrambled(nettest::ErrorReply(Errors::Games::UserHasBlockedYou()->ErrorCode, "blocked")));
    Screen->RematchOrContinue();
    EXPECT_TRUE(Screen->IsRequestingRematch());
    // Tapped before Settle, while the first request is still out. The requesting flag must turn
    // this tap away, or two games could be created.
    Screen->RematchOrContinue();
    Settle();
    EXPECT_EQ(RoutesSent("games/pvp").size(), 1u) << "a second tap while the first is in flight does nothing";
    ASSERT_EQ(Alerts.size(), 1u);
    EXPECT_EQ(Alerts[0].Title, "Blocked Request");
    EXPECT_EQ(Alerts[0].Message, "Mara has blocked game requests from you.");
    // The flag has to be cleared after a failure too, otherwise the retries below would be
    // ignored.
    EXPECT_FALSE(Screen->IsRequestingRematch());

    // A code other than the blocked one leads to the general alert, which is marked as an error.
    Http->Set("games/pvp", Scrambled(nettest::ErrorReply(5000, "no")));
    Screen->RematchOrContinue();
    Settle();
    ASSERT_EQ(Alerts.size(), 2u);
    EXPECT_EQ(Alerts[1].Title, "Game Not Found");
    EXPECT_TRUE(Alerts[1].IsError);

    // A successful rematch needs two answers: the reply that creates the game, and the download of
    // that game by its id.
    Http->Set("games/pvp", GameData(created));
    Http->Set("games/g-new", GameData(created));
    Screen->RematchOrContinue();
    Settle();
    EXPECT_EQ(Alerts.size(), 2u);
    EXPECT_FALSE(RoutesSent("games/g-new").empty()) << "the new game is downloaded";
    EXPECT_NE(Stack->Current(), Screen) << "the screen is popped for the new game";
    EXPECT_FALSE(Screen->IsRequestingRematch());
}

TEST_F(EndOfGameScreenTest, TheRivalryClaimIsWaitedForAndItsRewardsJoinTheRange)
{
    auto rivalry = std::make_shared<RivalryDto>();
    rivalry->Level = 2;
    // Three track entries with the first flag set leave two open, which matches the "2 more games"
    // expected below.
    rivalry->Track = std::vector<RivalryTrackDto> {{true, nullptr}, {false, nullptr}, {false, nullptr}};
    auto rewards = PvpRewards({Item("BonusRoll", 1)});
    rewards->RivalryRewards = std::make_shared<RivalryEndGameRewardDto>();
    // This id ends up in the claim route that is counted at the end of the test.
    rewards->RivalryRewards->RewardInboxId = "inbox-7";
    rewards->RivalryRewards->BadgesEarned = std::map<std::string, std::int32_t> {{"wins", 2}};
    auto claim = std::make_shared<ClaimRewardResponse>();
    auto granted = std::make_shared<GrantedRewardDto>();
    granted->CommodityKey = "Stars";
    granted->Quantity = 3;
    claim->RewardsReceived = std::vector<std::shared_ptr<GrantedRewardDto>> {granted};

    auto stats = std::make_shared<RivalryStatsResponse>();
    stats->PlayerStats = std::make_shared<RivalryStatsDto>();
    stats->PlayerStats->Wins = 6;
    stats->OpponentStats = std::make_shared<RivalryStatsDto>();
    stats->OpponentStats->Wins = 4;
    // The claim, the rivalry statistics and the hiding of the game travel together.
    Response<ClaimRewardResponse> claimReply;
    claimReply.Data = claim;
    Response<RivalryStatsResponse> statsReply;
    statsReply.Data = stats;
    // The replies in a batch are matched by position, so they must stand in the order the requests
    // are sent: claim, statistics, hiding the game. The empty Response answers the last one.
    Http->Set("$batchparallel",
        ScriptedHttp::Protobuf(nettest::BatchReply(
            {nettest::Encode(claimReply), nettest::Encode(statsReply), nettest::Encode(Response<> {})})));

    Show(GameOver(Finished(GameStatus::Won, DeviceUserId), rewards, nullptr, rivalry));
    EXPECT_TRUE(Screen->IsRivalryGame());
    EXPECT_EQ(Screen->RivalRank(), 2);
    EXPECT_EQ(Screen->CompleteMoreGamesText(), "Complete \n2 more games to earn:");
    EXPECT_EQ(Screen->NumPlayerWins(), 6);
    EXPECT_EQ(Screen->NumOpponentWins(), 4);
    EXPECT_EQ(Screen->PendingBadgesEarned().at("wins"), 2);
    // One reward comes from the event and one from the claim's answer, so a size of 2 proves that
    // the claimed rewards were merged in. Before the claim is answered there would be only the
    // bonus roll.
    EXPECT_EQ(Screen->FirstFiveRewardList().size(), 2u) << "the bonus roll and the claimed stars";
    EXPECT_EQ(CountOf("POST me/inbox/inbox-7/claim"), 1u);
}

TEST_F(EndOfGameScreenTest, AClaimThatNeverAnswersHoldsTheInboxClaimOnlyForItsLimit)
{
    auto rewards = PvpRewards({});
    rewards->RivalryRewards = std::make_shared<RivalryEndGameRewardDto>();
    rewards->RivalryRewards->RewardInboxId = "inbox-9";
    Http->Set("me/inbox/inbox-9/claim", ScriptedHttp::TransportFailure());
    // Records the ids it is asked to claim and does nothing else: its callbacks are never called,
    // so nothing after the request can affect the result.
    struct Inbox final : IRewardInbox {
        engine::CallbackList<const std::string&>& PropertyChanges() override { return Changes; }
        void UpdateRewards(std::function<void()>) override { }
        void ClaimRewardsForGameId(const std::string& id, std::function<void(bool)>) override { Claimed.push_back(id); }
        engine::CallbackList<const std::string&> Changes;
        std::vector<std::string> Claimed;
    };
    auto inbox = std::make_shared<Inbox>();
    CommonServiceFactory::Register<IRewardInbox>(inbox);
    // The event goes straight to the screen instead of through Show, and the test then moves time
    // itself, which lets it look at the inbox both before and after the limit.
    Screen->ProcessGameOverEvent(
        GameOver(Finished(GameStatus::Won, DeviceUserId), rewards, nullptr, std::make_shared<RivalryDto>()));
    Step(3);
    EXPECT_TRUE(inbox->Claimed.empty()) << "waits for the rivalry claim";
    // One second beyond the limit, so that the wait has certainly run out. The number is read from
    // the class, so the test follows a change of the limit.
    AdvanceTime(PVPGameConsequenceViewModel::RivalryClaimWaitLimitSeconds + 1);
    // Exactly one claim is expected, and it carries the game's id rather than the rivalry reward's
    // inbox id.
    EXPECT_EQ(inbox->Claimed, (std::vector<std::string> {"g-1"}));
    CommonServiceFactory::Unregister<IRewardInbox>();
}

// A climb manager that answers its callbacks at once, inside the call, and records what it was
// asked. The climb is held by a pointer the test can write through, so its scores can change while
// the screen is up.
struct TreeClimb final : ITreeClimbManager {
    bool IsUnfinalizedTreeClimbGame(const GameInfoDto&) const override { return false; }
    std::shared_ptr<const CurrentTreeClimbInfo> CurrentTreeClimb() const override { return Climb; }
    std::shared_ptr<uikit::Sprite> CurrencyIconImage() const override { return nullptr; }
    void GetHeaderImage(const void*, std::function<void(std::shared_ptr<uikit::Sprite>)> handler) override
    {
        HeaderAsked = true;
        // Answers without a picture, so the screen must also cope with a missing header.
        handler(nullptr);
    }
    void OpenTreeClimbLobby(std::function<void(bool)> pushed) override
    {
        ++LobbyOpened;
        pushed(LobbyPushes);
    }
    std::shared_ptr<CurrentTreeClimbInfo> Climb = std::make_shared<CurrentTreeClimbInfo>();
    bool HeaderAsked = false;
    int LobbyOpened = 0;
    bool LobbyPushes = true;
};

TEST_F(EndOfGameScreenTest, ATreeClimbGameAddsItsPointsAndLeavesToTheClimbLobby)
{
    auto climb = std::make_shared<TreeClimb>();
    // The same key is set on the game below. It ties the game to the running climb; without a
    // running climb there would be no points reward.
    climb->Climb->Key = "climb-1";
    climb->Climb->WinScore = 30;
    climb->Climb->LossScore = 10;
    // Has to be registered before Show, because the header is requested while the game over is
    // handled.
    CommonServiceFactory::Register<ITreeClimbManager>(climb);
    auto game = Finished(GameStatus::Won, DeviceUserId);
    game->GameMode = GameMode::TreeClimb;
    game->TreeClimbKey = "climb-1";
    Show(GameOver(game));
    EXPECT_TRUE(climb->HeaderAsked);
    EXPECT_EQ(Screen->RematchOrContinueText(), "Prize Climb Lobby");
    EXPECT_EQ(Screen->GetGameType(), GameType::TreeClimb);
    // The event brought no rewards, so the single entry can only be the points. The player won,
    // hence 30 and not the 10 for a loss.
    ASSERT_EQ(Screen->TopRewardList().size(), 1u);
    EXPECT_EQ(Screen->TopRewardList()[0]->GetCommodityKey(), "TreeClimbScore");
    EXPECT_EQ(Screen->TopRewardList()[0]->GetQuantity(), 30);
    // The points are worked out anew on each read, so changing the climb takes effect without
    // another game over.
    climb->Climb->WinScore = 0;
    EXPECT_EQ(Screen->TreeClimbScoreReward(), nullptr) << "no points, no reward";
    EXPECT_TRUE(Screen->HasRewards()) << "a tree-climb game always has rewards";
    // Puts the points back before leaving, since the check on the doober needs points to fly off.
    climb->Climb->WinScore = 30;

    Screen->RematchOrContinue();
    Settle();
    EXPECT_EQ(climb->LobbyOpened, 1);
    auto* doober = Screen->GetGameObject().GetComponentInChildren<TreeClimbRewardDoober>(true);
    ASSERT_NE(doober, nullptr);
    EXPECT_TRUE(doober->IsPoppingOff()) << "the points fly off to the lobby";
    CommonServiceFactory::Unregister<ITreeClimbManager>();
}

TEST_F(EndOfGameScreenTest, DismissingAnOrdinaryGameGoesBackToTheMainLobby)
{
    // The application root must exist before the game over, since leaving an ordinary game leads
    // through it to the main lobby. The two steps let it start up.
    auto& root = World().CreateGameObject("Root").AddComponent<ApplicationRootViewModelVeo>();
    Step(2);
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId)));
    ASSERT_EQ(Stack->Current(), Screen);
    // Leaves through the hardware back event instead of calling Dismiss, so the screen's handling
    // of that event is covered as well.
    DomainEvents::Raise(HardwareBackEvent {});
    Settle();
    EXPECT_NE(Stack->Current(), Screen);
    EXPECT_FALSE(Screen->CanDismiss());
    // A second press after the screen has left. Nothing is checked afterwards, so the test asks
    // only that the event is handled without a crash.
    DomainEvents::Raise(HardwareBackEvent {});
    (void)root;
}

} // namespace
} // namespace ruvo::ui::endofgametest
