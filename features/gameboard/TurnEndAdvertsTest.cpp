/*
 * Runs the end-of-turn advert decision on a real DynamicGameboardViewModel with a fake ads manager
 * registered as the service. A test opens a game, sets what the fake will answer, then queues or
 * directly calls a decision. The fake records whether an advert was shown or skipped, and for
 * which reason. Counters on two domain events check what the decision raises besides. Frames are
 * stepped only where a wait may occur, so an assertion straight after queueing also proves that
 * the decision ran at once.
 */
#include "features/gameboard/TurnEndAdverts.h"

#include "features/ads/AdsManager.h"
#include "features/gameboard/BonusSectionViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "services/ads/AdPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// The game's ads manager as the screen sees it: what it would say, and what it was asked to show or skip.
class FakeAds final : public ads::AdsManager {
public:
    bool ShouldShowInterstitialAd(ads::InterstitialAdContext context, int turn, std::string& reason) const override
    {
        Asked.push_back({context, turn});
        // The reason is rewritten on every call. An empty one with a true answer leaves the choice
        // to the screen's own skip reasons.
        reason = Wanted ? "" : OwnReason;
        return Wanted;
    }
    // The callback is dropped, so nothing that depends on the advert being finished runs in these
    // tests.
    void ShowInterstitial(const Placement& placement, std::function<void()>) override
    {
        // Kept as formatted text so that a test can search it for a parameter such as the turn.
        Shown.push_back(ads::PlacementExtensions::ToFormattedString(placement));
    }
    void SkipShowInterstitial(const Placement& placement, const std::string& reason) override
    {
        Skipped.push_back(reason);
        SkippedPlacement = ads::PlacementExtensions::ToFormattedString(placement);
    }
    bool Wanted = true;
    std::string OwnReason;
    // Mutable because the manager is asked through a const method, which still has to record the
    // question.
    mutable std::vector<std::pair<ads::InterstitialAdContext, int>> Asked;
    std::vector<std::string> Shown;
    std::vector<std::string> Skipped;
    std::string SkippedPlacement;
};

class TurnEndAdvertsTest : public GameboardScreenFixture {
protected:
    TurnEndAdvertsTest()
    {
        // The fake is in place before the screen exists, so a lookup during its creation or
        // loading finds it too.
        CommonServiceFactory::Register<ads::AdsManager>(Ads);
        auto& object = World().CreateGameObject("DynamicGameboard");
        object.AddComponent<uikit::RectTransform>();
        Screen = &object.AddComponent<DynamicGameboardViewModel>();
        StepFrames(1);
        Screen->OnLoaded();
        _popups = DomainEvents::RegisterDomainEventHandler<ads::AdPopupEvent>(
            std::function<void(const ads::AdPopupEvent&)>([this](const ads::AdPopupEvent&) { ++Popups; }));
        _eoto = DomainEvents::RegisterDomainEventHandler<UpdateEotoVisibilityEvent>(
            std::function<void(const UpdateEotoVisibilityEvent&)>(
                [this](const UpdateEotoVisibilityEvent&) { ++Eoto; }));
    }
    ~TurnEndAdvertsTest() override
    {
        // Both handlers capture this fixture, so they must be gone before it is, or a later event
        // would write to a dead object.
        DomainEvents::UnregisterDomainEventHandler<ads::AdPopupEvent>(*_popups);
        DomainEvents::UnregisterDomainEventHandler<UpdateEotoVisibilityEvent>(*_eoto);
        CommonServiceFactory::Unregister<ads::AdsManager>();
        // The flag is static and outlives the test that sets it. Left true, it would lengthen the
        // wait measured by a later test.
        BonusSectionViewModel::DidLastScoreSubmitPlayThresholdAnimation = false;
    }

    // A head-to-head game after turnsPlayed turns of its first player; the device player is that first player or
    // the second one.
    std::shared_ptr<DynamicGameboard> HeadToHeadAfter(int turnsPlayed, bool deviceIsPlayer2, GameType type)
    {
        auto record = MakeGame(std::vector<std::int32_t>(15, 2));
        if (deviceIsPlayer2) {
            record->Player1 = MakePlayer(OpponentUserId);
            record->Player2 = MakePlayer(DeviceUserId);
        }
        // The count goes to whoever is the first player. With deviceIsPlayer2 that is the
        // opponent, not the device player.
        record->Player1->State->TurnCount = turnsPlayed;
        return Open(std::make_shared<HeadToHeadGame>(record, type), *Screen);
    }

    // The decision's time after queueing, in whole frames, or -1 when none came within three seconds.
    double DecisionDelay()
    {
        // Either outcome ends the wait, so both lists are counted. Comparing with the count before
        // queueing allows repeated calls without clearing the lists.
        const auto before = Ads->Shown.size() + Ads->Skipped.size();
        TurnEndAdverts::QueueDynamic(*Screen);
        double waited = 0;
        // A decision made inside QueueDynamic has already changed the sum, so the loop is not
        // entered and the result is 0.
        while (Ads->Shown.size() + Ads->Skipped.size() == before) {
            // The limit keeps a lost decision from hanging the test. The -1 then fails the lower
            // bounds of the timing checks.
            if (waited > 3)
                return -1;
            StepFrames(1);
            waited += 1.0 / 60;
        }
        return waited;
    }

    std::shared_ptr<FakeAds> Ads = std::make_shared<FakeAds>();
    DynamicGameboardViewModel* Screen = nullptr;
    int Popups = 0;
    int Eoto = 0;

private:
    std::shared_ptr<GenericHandler<ads::AdPopupEvent>> _popups;
    std::shared_ptr<GenericHandler<UpdateEotoVisibilityEvent>> _eoto;
};

TEST_F(TurnEndAdvertsTest, AnAdvertInProspectComesAfterTheSpinAndLaterAfterAThresholdMessage)
{
    HeadToHeadAfter(4, false, GameType::PvPWagering);
    const double plain = DecisionDelay();
    // The small tolerance absorbs the rounding of adding 1/60 about 72 times. The upper bound
    // allows up to two frames of lateness.
    EXPECT_GE(plain, 1.2 - 1e-9);
    EXPECT_LT(plain, 1.2 + 2.0 / 60);
    ASSERT_EQ(Ads->Shown.size(), 1U);
    EXPECT_NE(Ads->Shown[0].find("Key = turn, Value = 4"), std::string::npos) << Ads->Shown[0];
    // Four turns played give turn index 3 for the ads manager, while the placement text above
    // carries the count 4.
    EXPECT_EQ(Ads->Asked.back(), (std::pair {ads::InterstitialAdContext::Wagering, 3})) << "zero-indexed turn";
    EXPECT_EQ(Popups, 1);
    EXPECT_EQ(Eoto, 1);

    BonusSectionViewModel::DidLastScoreSubmitPlayThresholdAnimation = true;
    const double threshold = DecisionDelay();
    // The threshold message adds 0.3 to the 1.2 seconds of the spin, which makes 1.5.
    EXPECT_GE(threshold, 1.5 - 1e-9);
    EXPECT_LT(threshold, 1.5 + 2.0 / 60);
}

TEST_F(TurnEndAdvertsTest, WithoutAnAdvertInProspectOrAgainstTheComputerTheDecisionRunsAtOnce)
{
    HeadToHeadAfter(4, false, GameType::PvP);
    Ads->Wanted = false;
    Ads->OwnReason = "no_ad_loaded";
    TurnEndAdverts::QueueDynamic(*Screen);
    // No frame has been stepped since queueing, so a decision that waited even one frame would
    // fail here.
    EXPECT_EQ(Ads->Skipped, std::vector<std::string> {"no_ad_loaded"}) << "the ads manager's reason, same frame";

    Open(BingoGame(3), *Screen);
    // With an advert wanted again, only the game being against the computer can explain the
    // missing wait.
    Ads->Wanted = true;
    TurnEndAdverts::QueueDynamic(*Screen);
    EXPECT_EQ(Ads->Shown.size(), 1U) << "a bingo game is against the computer: no wait";
}

TEST_F(TurnEndAdvertsTest, SkipReasonsFollowTheirOrderAndTheAdsManagersOwnReasonWins)
{
    struct Case {
        const char* name;
        int turnsPlayed;
        bool deviceIsPlayer2;
        bool levelUp;
        std::string ownReason;
        std::string expected;
    };
    // Neighbouring rows differ in one input, so each shows what that input decides. At index 12
    // the second player is skipped and the first is not; a level up then replaces the end-game
    // reason, and the manager's own reason replaces both.
    const std::vector<Case> cases = {
        {"turn index 12 as the second player", 13, true, false, "", ads::AdPlacementSkipReasons::EndGameMoment},
        {"turn index 12 as the first player", 13, false, false, "", ""},
        {"level up beats the end-game moment", 13, true, true, "", ads::AdPlacementSkipReasons::LevelUp},
        {"the ads manager's reason wins", 13, true, true, "mute", "mute"},
    };
    for (const auto& c : cases) {
        // The lists are compared whole, so each row starts empty. Popups is not reset, because the
        // check after the loop covers all four rows.
        Ads->Shown.clear();
        Ads->Skipped.clear();
        HeadToHeadAfter(c.turnsPlayed, c.deviceIsPlayer2, GameType::PvP);
        if (c.levelUp)
            DomainEvents::Raise(PopupShownDuringTurnEvent {});
        // An empty own reason means the manager wants the advert; "mute" makes it refuse with that
        // reason.
        Ads->Wanted = c.ownReason.empty();
        Ads->OwnReason = c.ownReason;
        // Called for its stepping only, since the time of the decision does not matter here.
        DecisionDelay();
        if (c.expected.empty()) {
            EXPECT_EQ(Ads->Shown.size(), 1U) << c.name;
        } else {
            EXPECT_EQ(Ads->Skipped, std::vector<std::string> {c.expected}) << c.name;
            EXPECT_TRUE(Ads->Shown.empty()) << c.name;
        }
    }
    EXPECT_EQ(Popups, 1) << "raised only before the one advert shown";
}

TEST_F(TurnEndAdvertsTest, ABingoMomentAndTheLastTurnOfTheModeSkipOnTheDynamicScreen)
{
    // Row 0 of a 3 x 3 bingo complete: the turn into its cell 2 made a new bingo.
    auto game = BingoGame(3);
    for (int cell = 0; cell < 3; ++cell)
        game->Game()->Player->State->Gameboard->at(cell).Points = 5;
    auto board = Open(game, *Screen);
    // Checked first, so that a failure below cannot come from a board without a new bingo.
    ASSERT_TRUE(board->GetNewBingos(1, 0) && !board->GetNewBingos(1, 0)->empty());
    PlayedTurnEvent played;
    played.CellId = 2;
    DomainEvents::Raise(played);
    ASSERT_EQ(Screen->SubmittedCellId(), 2);
    TurnEndAdverts::QueueDynamic(*Screen);
    EXPECT_EQ(Ads->Skipped, std::vector<std::string> {ads::AdPlacementSkipReasons::GameModeAnimationInProgress});
    EXPECT_EQ(Screen->SubmittedCellId(), std::nullopt) << "every decision clears the cell";

    Ads->Skipped.clear();
    // The completed row is still on the board. Only the cleared cell differs from the first
    // decision, so the cell is what marks the moment.
    TurnEndAdverts::QueueDynamic(*Screen);
    EXPECT_EQ(Ads->Shown.size(), 1U) << "no cell kept: no game-mode moment";

    const int size = board->DevicePlayerState()->GameboardSize();
    // As many turns as the board's size are played, so the last zero-indexed turn is size - 1. The
    // game is opened again after the change, and the decision is called directly with that index.
    game->Game()->Player->State->TurnCount = size;
    Open(game, *Screen);
    TurnEndAdverts::DecideDynamic(*Screen, ads::InterstitialAdContext::Pvp, size - 1);
    EXPECT_EQ(Ads->Skipped, std::vector<std::string> {ads::AdPlacementSkipReasons::GameModeLastTurn});
}

TEST_F(TurnEndAdvertsTest, TheClassicDecisionKnowsOnlyLevelUpAndTheEndGameMoment)
{
    HeadToHeadAfter(13, true, GameType::PvP);
    TurnEndAdverts::DecideClassic(ads::InterstitialAdContext::Pvp, 12);
    EXPECT_EQ(Ads->Skipped, std::vector<std::string> {ads::AdPlacementSkipReasons::EndGameMoment});
    // DecideClassic is given no screen, so emptying the service is enough to take its board away.
    Service->Board.reset();
    TurnEndAdverts::DecideClassic(ads::InterstitialAdContext::Pvp, 12);
    EXPECT_EQ(Ads->Skipped.size(), 1U) << "no board: no advert and no report";
    EXPECT_EQ(Eoto, 2) << "the end-of-turn overlay is asked either way";
}

} // namespace
} // namespace ruvo::ui
