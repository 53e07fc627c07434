/*
 * Drives the classic board's game actions through a small scene and checks what the play button
 * shows, which rewarded-video moments reach the ads mediation, and when a roll is refused. The
 * fixture wires button, actions, inventory and ads once; a test then sets a bonus roll balance,
 * opens a game, sets the video's availability and rolls. Rolls reach the actions as domain events,
 * and results are read back as short strings built from the button's flags and from the recorded
 * mediation calls. Balance, board and recorded calls are shared by the cases of a table, so a case
 * sets up its own before it rolls.
 */
#include "features/gameboard/GameActionsViewModel.h"
#include "core/common/IRandom.h"
#include "features/ads/AdsTestSupport.h"
#include "features/gameboard/PlayButtonScene.h"
#include "features/gameboard/PlayControlsTestSupport.h"
#include "features/gameboard/PlayerActionsViewModel.h"
#include "game/gameboard/StaticGameboard.h"
#include "game/model/RollData.h"
#include "game/rules/AbstractRollService.h"
#include "platform/sdk/Ads.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEventListeners.h"
#include "services/core/OrvantaServices.h"
#include "services/economy/InventoryService.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;
using sdk::RecordedCall;

// One generator with a constant seed, handed out by reference so that draws advance it and a run's
// shuffles can be repeated.
class FixedRandom final : public IRandom {
public:
    RandomGenerator& Random() override { return _random; }

private:
    RandomGenerator _random {7};
};

// The triple replay terms written into a game record. The defaults price it at 3 bonus rolls but
// leave it unavailable, so a plain {} means a game without a replay on offer.
struct DoOver {
    int Cost = 3;
    bool Available = false;
};

// The classic board's game actions in a scene of their own: a canvas with the play button and the actions beside
// it, over a classic (fixed-layout) board, the device player's "BonusRoll" balance and an ads mediation that records
// what it is told. The ads manager is registered after the actions have started: the classic form looks it up at
// each use.
class GameActionsViewModelTest : public PlayControlsFixture {
protected:
    // The order matters: the random source and inventory are registered before the actions exist,
    // and the holder stays inactive until its play button is set, so the component does not become
    // active without it. The "BonusRoll" entry is created here because Hold() dereferences it
    // without a check.
    GameActionsViewModelTest()
    {
        CommonServiceFactory::Register<IRandom>(std::make_shared<FixedRandom>());
        OrvantaServices::IsFilePersistenceEnabled = false;
        Held->Create("BonusRoll");
        Inventory->SetInventory(Held);
        CommonServiceFactory::Register<InventoryService>(Inventory);
        Button = &scenes::BuildPlayButton(World(), *Canvas);
        Button->SetOverrideTransition(true);
        Holder = &World().CreateGameObject("GameActions", Canvas);
        Holder->SetActive(false);
        Actions = &Holder->AddComponent<GameActionsViewModel>();
        Actions->_playerActionsViewModel = Button;
        Holder->SetActive(true);
        StepFrames(1);
        Actions->OnLoaded();
        Ads = &ads::testing::AddAdsManager(World(), Mediation);
        StepFrames(2);
        ads::testing::SdkReady(*Mediation);
    }
    // The scene is shut down first, while the services its components may still use are
    // registered. File persistence is a static switch, so it is turned back on for the tests that
    // follow.
    ~GameActionsViewModelTest() override
    {
        ShutDown();
        CommonServiceFactory::Unregister<InventoryService>();
        CommonServiceFactory::Unregister<IRandom>();
        DiskBasedCache::ShutDown();
        OrvantaServices::IsFilePersistenceEnabled = true;
    }

    // Replaces the board with a fresh game whose replay costs bonus rolls. Availability is written
    // as 1 or 0 into both counters. The balance is not touched, so Hold() may come before or after
    // it.
    void Open(DoOver doOver = {}, bool serverDice = false)
    {
        auto record = MakeGame(std::vector<std::int32_t>(40, 3));
        record->Player1->DoOverStatus = std::make_shared<DoOverStatusModel>();
        auto& status = *record->Player1->DoOverStatus;
        status.CostCommodityKey = "BonusRoll";
        status.Cost = doOver.Cost;
        status.NumberAvailable = doOver.Available ? 1 : 0;
        status.NumberRemainingInGame = doOver.Available ? 1 : 0;
        std::shared_ptr<IRollService> dice = std::make_shared<LocalRollService>();
        if (serverDice) {
            // The server's queue gives the five dice that a hold needs.
            auto online = std::make_shared<OnlineGameRollService>();
            online->NumberOfDazuToRoll(5);
            dice = online;
        }
        Board = std::make_shared<StaticGameboard>(std::make_shared<HeadToHeadGame>(record, GameType::PvP),
            std::make_shared<DefaultRulesService>(), Submitter, dice);
        Service->Board = Board;
    }
    // Writes the balance straight into the inventory entry; it has nothing to do with holding
    // dice.
    void Hold(int bonusRolls) { Held->Get("BonusRoll")->Quantity = bonusRolls; }
    // Changes just the scripted answer. A test that wants the actions to look again must cause a
    // state change itself.
    void Video(bool loaded) { Ads->VideoAvailable = loaded; }
    // Rolls on the board itself, past the play button. The finished event follows each roll
    // because the actions count as rolling until they hear it.
    void Rolls(int count)
    {
        for (int roll = 0; roll < count; ++roll) {
            Board->Roll();
            DomainEvents::Raise(DazuFinishedRollingEvent::Instance());
        }
    }
    // Joins the names of the flags that are on and ends with the button state as a number, so one
    // comparison also catches a flag that should be off. Buying with a video on offer gives
    // "BuyFull BuyWatch 1"; no flags in state 2 gives just "2".
    std::string Shows() const
    {
        std::string shown;
        if (Button->ShowRollFull())
            shown += "RollFull ";
        if (Button->ShowBonusRoll())
            shown += "BonusRoll ";
        if (Button->ShowTripleReplay())
            shown += "TripleReplay ";
        if (Button->ShowBuyFull())
            shown += "BuyFull ";
        if (Button->ShowBuyWatch())
            shown += "BuyWatch ";
        return shown + std::to_string(static_cast<int>(Button->CurrentButtonState()));
    }
    // "<call> roll=<n>[ <reason>]" for each opportunity reported.
    std::vector<std::string> Opportunities() const
    {
        std::vector<std::string> reported;
        for (const auto& call : Mediation->Calls) {
            if (call.Name.find("Opportunity") == std::string::npos)
                continue;
            std::string line = call.Name;
            for (const auto& argument : call.Arguments)
                if (argument.rfind("roll=", 0) == 0)
                    line += " " + argument;
            // A last argument that does not start with "roll=" is taken as the skip reason. A call
            // ending in the roll itself, as a reached placement does, gets nothing added.
            if (!call.Arguments.empty() && call.Arguments.back().rfind("roll=", 0) != 0)
                line += " " + call.Arguments.back();
            reported.push_back(line);
        }
        return reported;
    }

    std::shared_ptr<sdk::HeadlessAdsManager> Mediation = std::make_shared<sdk::HeadlessAdsManager>();
    // Not owned here: the manager is added to the world in the constructor, so it is null until
    // then.
    ads::testing::ScriptedAvailabilityAdsManager* Ads = nullptr;
    std::shared_ptr<ruvo::Inventory> Held = std::make_shared<ruvo::Inventory>();
    std::shared_ptr<InventoryService> Inventory
        = std::make_shared<InventoryService>(engine::Handle<engine::Component> {}, true);
    PlayerActionsViewModel* Button = nullptr;
    engine::GameObject* Holder = nullptr;
    GameActionsViewModel* Actions = nullptr;
    std::shared_ptr<StaticGameboard> Board;
};

TEST_F(GameActionsViewModelTest, TheClassicPlayButtonOffersTheVideoOnlyWhenOneIsAvailableAtTheChange)
{
    struct Case {
        const char* Name;
        int Rolls;
        int Held;
        bool Video;
        DoOver Replay;
        const char* Shows;
        bool AdButton;
    };
    // At three rolls the next one takes a bonus roll; at four the replay is decided. With a cost
    // of 3 and 2 held, one more from a video makes 3, so the video is offered; with 1 held it
    // would make 2, so it is not.
    const Case cases[] = {
        {"no roll yet", 0, 0, true, {}, "RollFull 0", false},
        {"rolls left", 1, 0, true, {}, "RollFull 1", false},
        {"bonus roll held", 3, 2, true, {}, "BonusRoll 1", false},
        {"bonus roll to buy, with a video", 3, 0, true, {}, "BuyFull BuyWatch 1", true},
        {"bonus roll to buy, no video", 3, 0, false, {}, "BuyFull 1", false},
        {"triple replay affordable", 4, 3, true, {3, true}, "TripleReplay 1", false},
        {"triple replay free", 4, 0, true, {0, true}, "TripleReplay 1", false},
        {"triple replay after a video", 4, 2, true, {3, true}, "BuyFull BuyWatch 1", true},
        {"triple replay after a video, none loaded", 4, 2, false, {3, true}, "BuyFull 1", false},
        {"triple replay out of reach", 4, 1, true, {3, true}, "BuyFull 1", false},
        {"play only", 4, 0, false, {3, false}, "2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Hold(c.Held);
        Open(c.Replay);
        Video(c.Video);
        // Shows the new board at roll 0 first, so a case does not start from what the previous one
        // left on the button.
        Actions->OnChangeState(true);
        Rolls(c.Rolls);
        // Sets the balance again so that the change being checked sees the case's number, whatever
        // the rolls did to it.
        Hold(c.Held);
        Actions->OnChangeState(true);
        // Lets the animated change finish before the button is read.
        AdvanceTime(1);
        EXPECT_EQ(Shows(), c.Shows);
        EXPECT_EQ(Actions->ShouldShowAdButton(), c.AdButton);
    }

    // The flag stands as the change set it: the video going away does not take the button back until the next change.
    Hold(0);
    Open();
    Video(true);
    Rolls(3);
    ASSERT_TRUE(Actions->ShouldShowAdButton());
    Video(false);
    EXPECT_TRUE(Actions->ShouldShowAdButton());
    EXPECT_EQ(Actions->GetMoreLabel().rfind("Get Free", 0), 0u) << "the label follows the flag";
    Actions->OnChangeState(false);
    EXPECT_FALSE(Actions->ShouldShowAdButton());
}

TEST_F(GameActionsViewModelTest, ClassicMomentsAreReachedOnceSkippedOnceAtAnAnimatedChangeAndExpire)
{
    Hold(0);
    Open();
    Video(true);
    Rolls(3);
    // A second change at the same roll must not report the placement again; the exact list below
    // would show a duplicate.
    Actions->OnChangeState(false);
    DomainEvents::Raise(ads::AdsAvailabilityChangedEvent {});
    EXPECT_EQ(Opportunities(), std::vector<std::string> {"ShowRewardedOpportunityReached roll=3"})
        << "reached once; the availability's changes are not heard";
    // The fourth roll ends the moment that began at the third, so the expiry carries roll=3 and
    // nothing stays pending.
    Rolls(1);
    EXPECT_EQ(Opportunities().back(), "ShowRewardedOpportunityExpired roll=3");
    EXPECT_FALSE(Actions->PendingShowIncentivizedAdPlacement());

    struct Case {
        const char* Name;
        int Rolls;
        int Held;
        bool Video;
        DoOver Replay;
        std::vector<std::string> Reported;
    };
    const std::string skipped = "SkipShowRewardedOpportunity ";
    // The four-roll cases pass through roll 3 on the way, so they report two placements: there the
    // held bonus rolls are the reason, and at roll 4 the replay's cost against the balance
    // decides.
    const Case cases[] = {
        {"bonus rolls held", 3, 2, true, {}, {skipped + "roll=3 User has Bonus Rolls"}},
        {"no video for the bonus roll", 3, 0, false, {}, {skipped + "roll=3 no_ad_loaded"}},
        {"an affordable triple replay", 4, 3, true, {3, true},
            {skipped + "roll=3 User has Bonus Rolls", skipped + "roll=4 User can afford Triple Replay"}},
        {"out of reach after a video", 4, 1, true, {3, true},
            {skipped + "roll=3 User has Bonus Rolls",
                skipped + "roll=4 Can't afford Triple Replay after watching rewarded video"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Hold(c.Held);
        Open(c.Replay);
        Video(c.Video);
        // The mediation records across cases, so earlier calls are dropped before this case rolls.
        Mediation->Calls.clear();
        Rolls(c.Rolls);
        // Two more changes at the same roll, one animated and one not, must add nothing to the
        // list.
        Actions->OnChangeState(true);
        Actions->OnChangeState(false);
        EXPECT_EQ(Opportunities(), c.Reported) << "each skipped placement once, when the roll brought it";
    }
}

TEST_F(GameActionsViewModelTest, TheClassicHandlersDoNotWaitForTheActionsToBeActive)
{
    Open();
    // Goes through the play button, unlike Rolls(), so the actions start the roll and wait for the
    // finished event.
    Button->Roll();
    ASSERT_EQ(Board->CurrentRollSequence(), 1);
    EXPECT_FALSE(Actions->CanRoll()) << "until the dice have rolled";
    Holder->SetActive(false);
    DomainEvents::Raise(DazuFinishedRollingEvent::Instance());
    EXPECT_FALSE(Actions->IsRolling()) << "heard while inactive";
    Holder->SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(Actions->CanRoll());

    // An inactive component's state change is owed and shown at the next transition in.
    Holder->SetActive(false);
    // Brings the board to three rolls, where the next must be bought, while the button still shows
    // the roll.
    Rolls(2);
    EXPECT_EQ(Button->CurrentButtonState(), ButtonState::RollButton) << "not shown while inactive";
    Holder->SetActive(true);
    // The transition in is called by hand here; it is the point at which the owed change is
    // played.
    Actions->OnParentWillTransitionIn();
    AdvanceTime(1);
    EXPECT_EQ(Shows(), "BuyFull 1");
}

TEST_F(GameActionsViewModelTest, ARollWithEveryDieHeldIsRefusedAndChangesNothing)
{
    Open({}, true);
    Button->Roll();
    DomainEvents::Raise(DazuFinishedRollingEvent::Instance());
    ASSERT_EQ(Board->CurrentRollSequence(), 1);
    ASSERT_EQ(Board->CurrentRoll()->Ruvo.size(), 5u);
    for (int die = 0; die < 5; ++die)
        Board->ToggleDieHeld(die);
    // Takes a copy, since the accessor returns a reference to the live list and a reshuffle would
    // otherwise change both sides of the comparison.
    const auto variants = Actions->RollVariants();
    std::vector<std::string> feedback;
    DomainEventListeners listening;
    listening.Listen<TactileFeedbackEvent>([&](const TactileFeedbackEvent& e) { feedback.push_back(e.Message); });
    Button->Roll();
    EXPECT_EQ(feedback, std::vector<std::string> {"You cannot roll with all dice selected!"});
    EXPECT_EQ(Board->CurrentRollSequence(), 1) << "not rolled";
    EXPECT_EQ(Actions->RollVariants(), variants) << "not even the roll animation variants";

    // Toggling a held die frees it, leaving four held. The message count staying at 1 shows that
    // this roll was not refused.
    Board->ToggleDieHeld(2);
    Button->Roll();
    EXPECT_EQ(Board->CurrentRollSequence(), 2) << "with one die free it rolls";
    EXPECT_EQ(feedback.size(), 1u);
}

} // namespace
} // namespace ruvo::ui
