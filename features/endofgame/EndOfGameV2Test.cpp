/*
 * Plays finished games into the second end-of-game screen and checks its texts, reward order,
 * advert bonus, rivalry tray, reveals and navigation. Tests reach the screen in three ways: a
 * Probe takes game over events directly, a shown screen has its animator stopped so the test calls
 * the cues, or the scripted animation runs on the test's clock. The fixture registers the
 * commodities and portraits the screen looks up, while the reward reveal is registered only by
 * tests that ask for it. Most checks therefore depend on order: choose the reveal and hold the
 * animation, show the game, step some frames, then cue. The last tests draw the screen and compare
 * it with reference pictures.
 */
#include "features/endofgame/EndOfGameTestSupport.h"

#include "core/competitive/PvPWageringTierDto.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "core/progression/RewardedAdsConfig.h"
#include "features/endofgame/EndOfGameRewardCells.h"
#include "features/endofgame/EndOfGameSceneV2.h"
#include "features/endofgame/PVPGameConsequenceViewModelVeoV2.h"
#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/profile/RivalryProgressViewModelV2.h"
#include "features/rewards/EOGRewardViewModelVeo.h"
#include "features/rewards/IRewardFlowManager.h"
#include "game/manager/GameOverEvents.h"
#include "platform/sdk/Ads.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "services/ads/RewardedAdsBonusService.h"
#include "services/economy/CommodityService.h"
#include "services/settings/SettingsTestSupport.h"
#include "testing/ScreenReference.h"
#include "ui/framework/bindings/BindingsTestSupport.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

#include <gtest/gtest.h>

namespace ruvo::ui::endofgametest {
namespace {

using ruvo::testing::ScriptedHttp;
using ui::testing::RecordingTriggerBinding;
using GameCommodityService = CommodityService<VuroDurirozazOzo>;
using V2 = PVPGameConsequenceViewModelVeoV2;

// The reveal as the reward flow's manager shows it: it records what it was asked and closes when the test says.
class RecordingRewardFlow final : public IRewardFlowManager {
public:
    // The rivalry reward arrives through this overload as full items. The theme is ignored, and
    // onComplete is only stored, so the screen keeps waiting until CloseAll.
    void ShowRewardFlow(
        std::vector<RewardFlowItemData::Ptr> items, std::function<void()> onComplete, ItemRewardedTheme) override
    {
        Items.push_back(std::move(items));
        Pending.push_back(std::move(onComplete));
    }
    // The vanity rewards arrive through this overload, as commodity keys. Both overloads share
    // Pending, so CloseAll ends either kind.
    void ShowRewardFlow(
        std::vector<std::string> keys, std::function<void()> onComplete, ItemRewardedTheme, bool) override
    {
        Keys.push_back(std::move(keys));
        Pending.push_back(std::move(onComplete));
    }
    void CloseAll()
    {
        // The callbacks are moved out before they run, because a callback may open another reveal.
        // That one lands in the emptied Pending and stays open, instead of growing the vector
        // under the loop.
        auto pending = std::move(Pending);
        for (auto& close : pending)
            if (close)
                close();
    }
    // One entry per call, so the outer size counts the reveals and the inner vector holds what a
    // single reveal showed.
    std::vector<std::vector<RewardFlowItemData::Ptr>> Items;
    std::vector<std::vector<std::string>> Keys;
    std::vector<std::function<void()>> Pending;
};

// A screen of the second version outside any scene, whose game and handling the test drives; its animator plays the
// screen's controller.
struct Probe final : V2 {
    using V2::_game;
    using V2::HandleGameOverEvent;
    using V2::OnLoaded;
};

// Builds a track of five nodes whose first `completed` ones are done. Rivalry(4, 2) gives level 4
// with nodes 0 and 1 completed and three games left.
std::shared_ptr<RivalryDto> Rivalry(std::int32_t level, int completed)
{
    auto rivalry = std::make_shared<RivalryDto>();
    rivalry->Level = level;
    rivalry->Track.emplace();
    for (int node = 0; node < 5; ++node) {
        RivalryTrackDto entry;
        entry.Completed = node < completed;
        entry.Reward = std::make_shared<LineItemAdjustmentDto>();
        entry.Reward->CommodityKey = "Stars";
        // Each node has its own quantity, 10, 20, 30, 40 and 50, so a test can tell from the
        // quantity which node's reward was revealed.
        entry.Reward->Quantity = 10 * (node + 1);
        rivalry->Track->push_back(entry);
    }
    return rivalry;
}

// Runs the shared end-of-game fixture with the second version's scene, and adds the services and
// helpers that the tests below have in common.
class EndOfGameV2Test : public EndOfGameFixture {
protected:
    void SetUp() override
    {
        EndOfGameFixture::SetUp();
        auto table = std::make_shared<GameCommodityService::Manifest::Dictionary>();
        // The category decides how a reward is treated: of these three only Dice.Gold, in
        // VanityDazu, goes to the vanity reveal. Name and plural differ for BonusRoll so that a
        // test can see which one a cell picked.
        for (auto [key, name, plural, category] : {std::tuple {"BonusRoll", "Bonus Roll", "Bonus Rolls", "Boosts"},
                 std::tuple {"Stars", "Star", "Stars", "Currency"},
                 std::tuple {"Dice.Gold", "Gold Dice", "Gold Dice", "VanityDazu"}}) {
            auto commodity = std::make_shared<VuroDurirozazOzo>();
            commodity->Key = key;
            commodity->Name = name;
            commodity->PluralName = plural;
            commodity->CategoryKey = category;
            (*table)[key] = commodity;
        }
        auto commodities = std::make_shared<GameCommodityService>();
        commodities->SetCommodityManifest(std::make_shared<GameCommodityService::Manifest>(table));
        CommonServiceFactory::Register<GameCommodityService>(commodities);
        CommonServiceFactory::Register<ITextureManager>(std::make_shared<Portraits>());
    }

    // Removes the services before the base fixture is torn down. The reveal is unregistered here
    // even for tests that never called Reveals().
    void TearDown() override
    {
        CommonServiceFactory::Unregister<IRewardFlowManager>();
        CommonServiceFactory::Unregister<ITextureManager>();
        CommonServiceFactory::Unregister<GameCommodityService>();
        EndOfGameFixture::TearDown();
    }

    // Makes the base fixture build the second version's content. Second() relies on this, since
    // its cast is unchecked.
    PVPGameConsequenceViewModelVeo& BuildScreen(engine::GameObject& root) override
    {
        return EndOfGameSceneV2::BuildContent(World(), root);
    }

    V2& Second() { return static_cast<V2&>(*Screen); }
    engine::Animator& ScreenAnimator() { return *Screen->GetComponent<engine::Animator>(); }
    // Holds the scripted animation, so that the test calls the cues itself.
    void HoldAnimation() { ScreenAnimator().SetSpeed(0); }

    // Registers the recording reveal on first use. A test that never calls this runs without a
    // reveal manager, which is a case of its own below, so call it before the screen reaches its
    // rewards.
    RecordingRewardFlow& Reveals()
    {
        if (!_reveals) {
            _reveals = std::make_shared<RecordingRewardFlow>();
            CommonServiceFactory::Register<IRewardFlowManager>(_reveals);
        }
        return *_reveals;
    }

    // Looks the cells up again at each call, in the row's order. The tests step two frames after
    // showing a game before they rely on the result.
    std::vector<EOGRewardViewModelVeo*> ListedCells()
    {
        return Screen->GetGameObject()
            .Find("RewardPage/RewardRow")
            ->GetComponentsInChildren<EOGRewardViewModelVeo>(true);
    }

    // A probe screen with the scene's animator, the tray's track and the trigger recorders.
    Probe& MakeProbe()
    {
        auto& object = scenes::AddRect(World(), *Canvas, "Probe", scenes::Stretch());
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(EndOfGameSceneV2::AnimatorController());
        // At speed 0 the controller plays no cues of its own, yet the flags the screen sets on it,
        // such as Forfeit and RankUp, can still be read.
        animator.SetSpeed(0);
        scenes::AddRect(World(), object, "Track", scenes::Stretch()).AddComponent<RivalryProgressViewModelV2>();
        auto& probe = object.AddComponent<Probe>();
        probe.SetEndOfGameAnimator(&animator);
        // One recorder for each trigger tag. The tag list also fixes the order in which Fired()
        // reports.
        for (const char* tag : {"CountUp", "Bling", "QuintaraFanfare", "EndOfGameOverlay"}) {
            auto& recorder = object.AddComponent<RecordingTriggerBinding>();
            recorder.bindingTag = tag;
            _recorders.push_back(&recorder);
        }
        // No stack presents the probe, so the test lets one frame pass and then calls OnLoaded
        // itself.
        Step(1);
        probe.OnLoaded();
        return probe;
    }

    // Joins the recorders' lists in the order of the tags in MakeProbe, not in the order of
    // firing. Compare it as a whole only where a single trigger is expected or the order between
    // tags doesn't matter.
    std::vector<std::string> Fired() const
    {
        std::vector<std::string> fired;
        for (const auto* recorder : _recorders)
            fired.insert(fired.end(), recorder->Fired.begin(), recorder->Fired.end());
        return fired;
    }
    // Empties the recorders but keeps them attached, so that the next Fired() covers only what
    // happened since.
    void ClearFired()
    {
        for (auto* recorder : _recorders)
            recorder->Fired.clear();
    }

private:
    std::shared_ptr<RecordingRewardFlow> _reveals;
    // Not owned: the recorders are components of the probe's object and are valid only as long as
    // it lives.
    std::vector<RecordingTriggerBinding*> _recorders;
};

// One probe takes all the rows in turn, so each row also checks that the flags and texts of the
// row before were replaced.
TEST_F(EndOfGameV2Test, OutcomeTextsShortAnimationWagerReturnAndCountUpFollowTheStatus)
{
    struct Case {
        const char* Name;
        GameStatus Status;
        std::optional<std::int32_t> Winner;
        std::optional<std::int32_t> Resigner;
        // The player whose turn the game records. For a declined challenge it decides which side
        // carries the text: the device's side when the opponent is current, the opponent's side
        // when the device is.
        std::int32_t Current;
        std::int32_t PlayerScore;
        bool HighRollers;
        const char* PlayerText;
        const char* OpponentText;
        bool Short;
        bool WagerReturned;
        bool CountUp;
    };
    // A side with an outcome text hides its score. The count-up is left out in just the three rows
    // where the opponent carries the text and the player has 0 points; a device player who
    // resigned with 0 points still gets it.
    const Case cases[] = {
        {"won", GameStatus::Won, DeviceUserId, {}, OpponentId, 254, false, "", "", false, false, true},
        {"own turn expired", GameStatus::Expired, OpponentId, {}, DeviceUserId, 254, false, "Turn Expired", "", true,
            false, true},
        {"opponent's turn expired, no points", GameStatus::Expired, DeviceUserId, {}, OpponentId, 0, false, "",
            "Turn Expired", false, false, false},
        {"opponent resigned, no points", GameStatus::Resigned, DeviceUserId, OpponentId, OpponentId, 0, false, "",
            "Match Forfeited", false, false, false},
        {"device resigned", GameStatus::Resigned, OpponentId, DeviceUserId, DeviceUserId, 0, false, "Match Forfeited",
            "", true, false, true},
        {"declined, opponent current", GameStatus::Rejected, {}, {}, OpponentId, 0, false, "Challenge Declined", "",
            true, true, true},
        {"declined, device current, no points", GameStatus::Rejected, {}, {}, DeviceUserId, 0, false, "",
            "Challenge Declined", true, true, false},
        {"tied wager", GameStatus::Tied, {}, {}, OpponentId, 200, true, "", "", false, true, true},
    };
    auto& probe = MakeProbe();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto game = Finished(c.Status, c.Winner, c.PlayerScore);
        game->ResigningPlayerId = c.Resigner;
        game->CurrentPlayerId = c.Current;
        // An empty tier is enough to make this a wager game, as only its presence is set here.
        if (c.HighRollers)
            game->PvPWageringTier = std::make_shared<PvPWageringTierDto>();
        // The field and the event get the same game, because the probe is driven past the screen's
        // usual way in.
        probe._game = game;
        probe.HandleGameOverEvent(GameOver(game));
        Step(1);
        EXPECT_EQ(probe.PlayerGameOutcomeText(), c.PlayerText);
        EXPECT_EQ(probe.OpponentGameOutcomeText(), c.OpponentText);
        EXPECT_EQ(probe.PlayerShowScore(), std::string(c.PlayerText).empty());
        EXPECT_EQ(probe.OpponentShowScore(), std::string(c.OpponentText).empty());
        EXPECT_EQ(probe.IsUsingShortAnimation(), c.Short);
        // The animator's Forfeit flag has to agree with the property, since it is what the
        // controller sees of the short animation.
        EXPECT_EQ(probe.GetComponent<engine::Animator>()->GetBool("Forfeit"), c.Short);
        EXPECT_EQ(probe.HasWagerBeenReturned(), c.WagerReturned);
        // The declined rows return the wager too but show no text for it; the text needs both a
        // wagering tier and a tie.
        EXPECT_EQ(probe.ShowWagerReturnedText(), c.HighRollers && c.Status == GameStatus::Tied);
        // Drops whatever handling the event fired, so that the next check sees only the count-up
        // cue.
        ClearFired();
        probe.OnScoreReadyToCountUp();
        EXPECT_EQ(Fired(), c.CountUp ? std::vector<std::string> {"CountUp"} : std::vector<std::string> {});
    }

    auto pass = Finished(GameStatus::Won, DeviceUserId);
    // Status and winner are those of the first row, which takes the long animation, so the local
    // game id alone makes the difference here.
    pass->GameId = "-local-1";
    probe._game = pass;
    probe.HandleGameOverEvent(GameOver(pass));
    EXPECT_TRUE(probe.IsUsingShortAnimation()) << "a pass-and-play game takes the short animation";

    bool handled = false;
    auto event = GameOver(nullptr);
    // Whoever raised the event may be waiting for this callback, so it has to run even when there
    // is nothing to show.
    event.EventHandledCallback = [&handled] { handled = true; };
    probe.HandleGameOverEvent(event);
    EXPECT_TRUE(handled) << "the handled callback runs also without a game";
}

// Covers a track this game completed and one still under way, both at level 4.
TEST_F(EndOfGameV2Test, TheRivalryTrayRanksAndTextsFollowTheTrack)
{
    struct Case {
        int Completed;
        const char* OldRank;
        const char* NewRank;
        bool RankUp;
        const char* CompleteGames;
        const char* NextRank;
        const char* RankUpText;
        const char* OldRankAfterRankUp;
    };
    // With all 5 nodes done, level 4 was reached by this game, so the tray goes from 3 to 4. With
    // 2 done it shows 4 with 5 ahead, and 5 - 2 = 3 games are left.
    const Case cases[] = {
        {5, "3", "4", true, "", "", "Rivalry Rank Up!", "4"},
        {2, "4", "5", false, "Complete 3 more games to reach", "Rivalry Rank 5", "", "5"},
    };
    auto& probe = MakeProbe();
    // The probe has no score counters attached, which is reported once when it loads, not again
    // for each game.
    EXPECT_EQ(Logs->Count(LogLevel::Error,
                  "_playerScoreCount and _opponentScoreCount need to be set on PVPGameConsequenceViewModelVeoV2"),
        1u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Completed);
        auto game = Finished(GameStatus::Won, DeviceUserId);
        probe._game = game;
        // The rivalry travels in the event's last argument; the rewards and the other argument
        // stay null because the tray needs neither.
        probe.HandleGameOverEvent(GameOver(game, nullptr, nullptr, Rivalry(4, c.Completed)));
        Step(1);
        EXPECT_EQ(probe.RivalryTrayOldRank(), c.OldRank);
        EXPECT_EQ(probe.RivalryTrayNewRank(), c.NewRank);
        EXPECT_EQ(probe.IsRivalryRankUp(), c.RankUp);
        EXPECT_EQ(probe.GetComponent<engine::Animator>()->GetBool("RankUp"), c.RankUp);
        EXPECT_TRUE(probe.GetComponent<engine::Animator>()->GetBool("RivalryGame"));
        EXPECT_EQ(probe.RivalryTrackCompleteGamesText(), c.CompleteGames);
        EXPECT_EQ(probe.RivalryTrayNextRankText(), c.NextRank);
        EXPECT_EQ(probe.RivalryTrayRankUpText(), c.RankUpText);
        auto* track = probe.GetGameObject().GetComponentInChildren<RivalryProgressViewModelV2>();
        EXPECT_EQ(track->FilledNodes(), c.Completed - 1) << "the track shows the games before this one";
        // The test gives the tray's cue by hand, then allows half a second for the node to fill.
        probe.ExecuteTrayAction();
        AdvanceTime(0.5);
        EXPECT_EQ(track->FilledNodes(), c.Completed) << "the tray fills this game's node";
        // After the rank-up cue the old rank takes the new one's value, so both read the same: 4
        // in the first row, 5 in the second.
        probe.RankedUpRivalryLevel();
        EXPECT_EQ(probe.RivalryTrayOldRank(), c.OldRankAfterRankUp);
    }
}

// Follows the staggered reveal by the clock, then checks that a tap during it only finishes it.
TEST_F(EndOfGameV2Test, RewardsAppearInTurnAndTheFirstTapSkipsWhileTheSecondRematches)
{
    HoldAnimation();
    // Keys repeat on purpose: four items must give four cells, not two merged ones.
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId),
        PvpRewards({Item("BonusRoll", 1), Item("Stars", 2), Item("BonusRoll", 3), Item("Stars", 4)})));
    Step(2);
    auto cells = ListedCells();
    ASSERT_EQ(cells.size(), 4u);
    // The cue hides all the cells at once; the first one returns only on a later frame, hence the
    // step before counting.
    Second().OnShowRewards();
    for (auto* cell : cells)
        EXPECT_TRUE(cell->HideContents());
    Step(1);
    const auto shown = [&cells] {
        int count = 0;
        for (auto* cell : cells)
            count += cell->HideContents() ? 0 : 1;
        return count;
    };
    EXPECT_EQ(shown(), 1) << "the first a frame after all were hidden";
    // The waits bracket the 0.3 s interval: 0.28 s is still too early, 0.28 + 0.04 = 0.32 s is
    // past it, and another 0.28 s brings the total to 0.60 s for the third cell.
    AdvanceTime(0.28);
    EXPECT_EQ(shown(), 1);
    AdvanceTime(0.04);
    EXPECT_EQ(shown(), 2) << "the second 0.3 s after the first";
    AdvanceTime(0.28);
    EXPECT_EQ(shown(), 3) << "the third 0.6 s after the first";
    EXPECT_FALSE(Second().HasRewardFlowFinished());

    // Three of the four cells are visible at this point, so the skip has one left to show.
    Second().RematchOrContinue();
    EXPECT_EQ(shown(), 4) << "the first tap shows the rest at once";
    EXPECT_TRUE(Second().HasSkippedRewardFlow());
    EXPECT_TRUE(Second().HasRewardFlowFinished());
    Settle();
    EXPECT_TRUE(RoutesSent("games/pvp").empty()) << "and does not rematch";
    // The wait goes well past the time of the fourth cell, to show that nothing left over from the
    // sequence changes the cells after the skip.
    AdvanceTime(1);
    EXPECT_EQ(shown(), 4);

    Second().RematchOrContinue();
    Settle();
    EXPECT_EQ(RoutesSent("games/pvp").size(), 1u) << "the second tap rematches";
}

// Leaving is split in two here: the result is accepted at once, while the screen itself stays on
// the stack.
TEST_F(EndOfGameV2Test, DismissDuringATreeClimbRewardFlowIsAcceptedButTheScreenStays)
{
    std::vector<GameOverAcceptedEvent> accepted;
    auto handler = DomainEvents::RegisterDomainEventHandler<GameOverAcceptedEvent>(
        std::function<void(const GameOverAcceptedEvent&)>(
            [&accepted](const GameOverAcceptedEvent& event) { accepted.push_back(event); }));
    // With the animation held the rewards are never cued, so the reward flow is still unfinished
    // when Dismiss is called.
    HoldAnimation();
    auto game = Finished(GameStatus::Won, DeviceUserId);
    game->GameMode = GameMode::TreeClimb;
    Show(GameOver(game));
    ASSERT_EQ(Stack->Current(), Screen);
    Second().Dismiss();
    Settle();
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].GameType, GameType::TreeClimb);
    EXPECT_EQ(accepted[0].GameStatus, GameStatus::Won);
    EXPECT_EQ(accepted[0].WinningPlayerId, DeviceUserId);
    EXPECT_EQ(Stack->Current(), Screen) << "the climb's rewards finish appearing first";
    EXPECT_FALSE(Second().HasSkippedRewardFlow());
    DomainEvents::UnregisterDomainEventHandler<GameOverAcceptedEvent>(*handler);
}

// Follows the advert offer from its settings reply, through the extra reward cell, to the grant
// after watching.
TEST_F(EndOfGameV2Test, TheAdvertBonusIsTakenOnlyAfterItsSettingsAnsweredAndTheWatchedOneFillsItsCell)
{
    auto adverts = std::make_shared<sdk::HeadlessAdsManager>();
    // A rewarded advert has to be loaded as well as allowed by the settings for the bonus to be
    // offered.
    adverts->Loaded.insert(sdk::AdType::REWARDED);
    CommonServiceFactory::Register<sdk::IAdsManager>(adverts);
    CommonServiceFactory::Register<ads::RewardedAdsBonusService>(std::make_shared<ads::RewardedAdsBonusService>());
    auto configs = std::make_shared<RewardedAdsConfigResponse>();
    auto offer = std::make_shared<RewardedAdsConfigDto>();
    offer->Context = "PvPEndOfGame";
    offer->CanWatchAd = true;
    offer->Reward = std::make_shared<LineItemAdjustmentDto>();
    offer->Reward->CommodityKey = "BonusRoll";
    offer->Reward->Quantity = 3;
    configs->Configs.emplace();
    (*configs->Configs)["PvPEndOfGame"] = offer;
    // The settings travel with the rivalry statistics and the hiding of the game.
    Response<RewardedAdsConfigResponse> configsReply;
    configsReply.Data = configs;
    Http->Set("$batchparallel",
        ScriptedHttp::Protobuf(nettest::BatchReply({nettest::Encode(Response<RivalryStatsResponse> {}),
            nettest::Encode(configsReply), nettest::Encode(Response<> {})})));
    HoldAnimation();

    // Processed directly and without settling, so the first cue below comes while the batch is
    // still unanswered. That cue must offer nothing and must not use up the later one.
    Screen->ProcessGameOverEvent(GameOver(Finished(GameStatus::Won, DeviceUserId), PvpRewards({Item("Stars", 2)})));
    Second().UpdateRewardsForRewardedAds();
    EXPECT_FALSE(Second().HasOfferedRewardedAdsBonus()) << "the settings have not answered yet";
    Settle();
    ASSERT_TRUE(Second().IsRewardedAdsConfigReady());
    // Taking the offer also clears the ready flag, so a repeated cue can't add a second advert
    // cell for the same game.
    Second().UpdateRewardsForRewardedAds();
    EXPECT_TRUE(Second().HasOfferedRewardedAdsBonus());
    EXPECT_FALSE(Second().IsRewardedAdsConfigReady()) << "a second cue waits for the next game over";
    // The won Stars come first and the advert's reward is added at the back, which makes two.
    const auto rewards = Second().FirstFiveRewardList();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_NE(dynamic_cast<ads::RewardedAdsCommodityReward*>(rewards.back().get()), nullptr);
    Step(2);

    LineItemAdjustmentDto granted;
    granted.CommodityKey = "BonusRoll";
    granted.Quantity = 3;
    // Carries the same grant as the offer but from another context, so only the context can make
    // the screen ignore it.
    DomainEvents::Raise(ads::RewardedAdsBonusRewardedEvent(ads::IncentivizedVideoContext::Scratcher, {granted}));
    EOGRewardViewModelVeo* advertCell = nullptr;
    for (auto* cell : ListedCells())
        if (cell->IsRewardedAds())
            advertCell = cell;
    ASSERT_NE(advertCell, nullptr);
    EXPECT_TRUE(advertCell->IsRewardedAdsIncentiveClaimable()) << "another context's advert grants nothing here";
    DomainEvents::Raise(
        ads::RewardedAdsBonusRewardedEvent(ads::IncentivizedVideoContext::EndOfGameBonusRewardPvP, {granted}));
    EXPECT_FALSE(advertCell->IsRewardedAdsIncentiveClaimable());
    // The plural shows that the cell took the granted quantity of 3 along with the commodity.
    EXPECT_EQ(advertCell->RewardName(), "Bonus Rolls");
    // This test registered the two advert services itself, so it also removes them.
    CommonServiceFactory::Unregister<ads::RewardedAdsBonusService>();
    CommonServiceFactory::Unregister<sdk::IAdsManager>();
}

// The only test here that lets the controller run through to its last state, with every cue coming
// from the animation.
TEST_F(EndOfGameV2Test, TheScriptedAnimationCountsShowsTheRewardsFillsTheTrayAndRevealsTheRivalryReward)
{
    // Registered before the game is shown, so that the reveal is there when the tray's reward
    // comes due.
    auto& reveals = Reveals();
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId), PvpRewards({Item("BonusRoll", 5), Item("Stars", 2)}),
        nullptr, Rivalry(4, 2)));
    AdvanceTime(6);
    EXPECT_TRUE(Second().HasFinishedCountingUpScore());
    EXPECT_TRUE(Second().HasRewardFlowFinished());
    EXPECT_FALSE(Second().HasSkippedRewardFlow());
    for (auto* cell : ListedCells())
        EXPECT_FALSE(cell->HideContents());
    EXPECT_TRUE(Screen->GetGameObject().Find("Players/PlayerBlade/Banners/WinnerBanner")->ActiveInHierarchy());
    EXPECT_FALSE(Screen->GetGameObject().Find("Players/OpponentBlade/Banners/WinnerBanner")->ActiveSelf());
    EXPECT_EQ(Screen->GetGameObject().GetComponentInChildren<RivalryProgressViewModelV2>()->FilledNodes(), 2);
    ASSERT_EQ(reveals.Items.size(), 1u) << "the reward of the node this game completed";
    ASSERT_EQ(reveals.Items[0].size(), 1u);
    EXPECT_EQ(reveals.Items[0][0]->CommodityKey, "Stars");
    // Two nodes are completed, so this game finished the second one, whose reward is 10 * (1 + 1)
    // = 20 Stars. The first node's 10 must not be revealed again.
    EXPECT_EQ(reveals.Items[0][0]->Quantity, 20);
    EXPECT_TRUE(reveals.Keys.empty()) << "no vanity rewards";
    // The controller stays in this state as long as the reveal is open; closing it below lets the
    // animation reach Done.
    EXPECT_EQ(ScreenAnimator().GetCurrentAnimatorStateInfo(0).Name, "TrayWaiting");
    reveals.CloseAll();
    Step(2);
    EXPECT_EQ(ScreenAnimator().GetCurrentAnimatorStateInfo(0).Name, "Done");
}

// Reveals() is deliberately not called. The reward flow must still finish, otherwise a missing
// reveal would leave the screen waiting.
TEST_F(EndOfGameV2Test, WithoutTheRevealTheVanityRewardsAreSkippedWithAWarning)
{
    HoldAnimation();
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId), PvpRewards({Item("Dice.Gold", 1), Item("BonusRoll", 2)})));
    Step(2);
    Second().OnShowRewards();
    AdvanceTime(0.5);
    EXPECT_TRUE(Second().HasRewardFlowFinished());
    EXPECT_FALSE(Second().IsVanityRewardFlowActive());
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "No reward reveal: the vanity rewards are not revealed"), 1u);
}

TEST_F(EndOfGameV2Test, TheVanityRevealShowsTheVanityKeysAndEndsWhenItCloses)
{
    auto& reveals = Reveals();
    HoldAnimation();
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId), PvpRewards({Item("Dice.Gold", 1), Item("BonusRoll", 2)})));
    Step(2);
    Second().OnShowRewards();
    AdvanceTime(0.5);
    ASSERT_EQ(reveals.Keys.size(), 1u);
    // BonusRoll was won too, but it is no vanity item, so only the dice are handed to the reveal.
    EXPECT_EQ(reveals.Keys[0], std::vector<std::string> {"Dice.Gold"});
    EXPECT_TRUE(Second().IsVanityRewardFlowActive());
    // A tap while the reveal is open must not start another one, although it would otherwise move
    // the reward flow along.
    Second().RematchOrContinue();
    EXPECT_EQ(reveals.Keys.size(), 1u) << "one reveal at a time";
    // Runs the stored completion callback, which is what ends the vanity flow.
    reveals.CloseAll();
    EXPECT_FALSE(Second().IsVanityRewardFlowActive());
}

// The screen reacts to the kind of the new root view: a plain view model leaves it on the stack, a
// gameboard removes it.
TEST_F(EndOfGameV2Test, AGameboardOnTopTakesTheScreenOffTheStack)
{
    HoldAnimation();
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId)));
    ASSERT_TRUE(Stack->IsViewInStack(Screen));
    auto& board = World().CreateGameObject("Board").AddComponent<ViewModel>();
    RootViewChangedEvent other;
    other.NewView = &board;
    DomainEvents::Raise(other);
    EXPECT_TRUE(Stack->IsViewInStack(Screen)) << "another screen on top leaves it";
    auto& gameboard = World().CreateGameObject("Gameboard").AddComponent<CommonGameboardViewModel>();
    RootViewChangedEvent toBoard;
    toBoard.NewView = &gameboard;
    DomainEvents::Raise(toBoard);
    EXPECT_FALSE(Stack->IsViewInStack(Screen));
}

// The second screen drawn by the software back end at its main beats on a 375 x 667 portrait screen, compared with
// the committed references.
class EndOfGameV2ScreenshotTest : public EndOfGameV2Test {
protected:
    void SetUp() override
    {
        EndOfGameV2Test::SetUp();
        // The head-to-head look of ordinary games, as the game settings carry it.
        Http->Set("config", ScriptedHttp::Protobuf(nettest::SettingsReply({{"head-to-head-pvp", R"({
                "PlayerBlade": {"Colors": {"HexOne": "#1E6FD9", "HexTwo": "#0B2E6B"}},
                "OpponentBlade": {"Colors": {"HexOne": "#7A1030", "HexTwo": "#D93A5B"}},
                "UiTray": {"Colors": {"HexOne": "#2B3F8C", "HexTwo": "#0B1030"}}})"}})));
        // Created after the reply above is scripted, so that its request finds the look. The ten
        // steps give it time to load, and the assertion stops a test that would draw without
        // colours.
        Settings = &World().CreateGameObject("GameSettings").AddComponent<ConfigManagerV2>();
        OrvantaServices::IsInitialized = true;
        Step(10);
        ASSERT_TRUE(Settings->HasSettings());
    }

    void TearDown() override
    {
        // The settings object is destroyed while the world still runs, with one step for the
        // destruction to take effect before the base fixture goes.
        World().Destroy(&Settings->GetGameObject());
        Step(1);
        OrvantaServices::IsInitialized = false;
        EndOfGameV2Test::TearDown();
    }

    ConfigManagerV2* Settings = nullptr;

    // Sets the picture addresses on the given game itself and returns the same pointer, so the
    // call can be nested inside Show.
    static std::shared_ptr<GameDto> WithPictures(std::shared_ptr<GameDto> game)
    {
        game->Player1->PictureUrlMedium = "https://pictures.test/device.png";
        game->Player2->PictureUrlMedium = "https://pictures.test/mara.png";
        return game;
    }

    void Play(double seconds) { AdvanceTime(seconds); }

    // Drawing starts for the shot only: the software back end is slow, and the animation needs no pictures.
    void ExpectScreen(const std::string& name)
    {
        Ui.emplace(World(), Backend);
        // The UI was created just now and has drawn nothing yet; these frames draw the picture
        // before it is read back.
        Step(3);
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_ENDOFGAME_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_ENDOFGAME_TESTDATA) + "/" + name + ".png", name);
    }

    // Being a member, the screen size is in force before SetUp builds the scene and lasts until
    // the fixture is destroyed.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Empty until the first shot. Declared after Backend, so it is destroyed before the fixture
    // lets go of the back end.
    std::optional<uikit::UiSystem> Ui;
};

TEST_F(EndOfGameV2ScreenshotTest, AWinAfterTheCountUpWithItsRewardsShown)
{
    Show(GameOver(
        WithPictures(Finished(GameStatus::Won, DeviceUserId)), PvpRewards({Item("BonusRoll", 5), Item("Stars", 2)})));
    Play(5);
    ExpectScreen("EndOfGameV2Win");
}

TEST_F(EndOfGameV2ScreenshotTest, TheDevicePlayersTurnExpired)
{
    Show(GameOver(WithPictures(Finished(GameStatus::Expired, OpponentId, 120, 198))));
    Play(5);
    ExpectScreen("EndOfGameV2TurnExpired");
}

TEST_F(EndOfGameV2ScreenshotTest, ARivalryRankUpOnTheTray)
{
    // The reveal is registered but never closed, so the animation waits at the tray and the
    // picture doesn't depend on the exact second. All five nodes are done, so the tray shows the
    // step from 3 to 4.
    Reveals();
    Show(GameOver(WithPictures(Finished(GameStatus::Won, DeviceUserId)), PvpRewards({Item("BonusRoll", 1)}), nullptr,
        Rivalry(4, 5)));
    Play(6);
    ExpectScreen("EndOfGameV2RivalryRankUp");
}

} // namespace
} // namespace ruvo::ui::endofgametest
