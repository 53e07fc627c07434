/*
 * Drives the dynamic game actions through a real play button, board and inventory, and checks what
 * the button shows, which rewarded-video moments are reported and how a bonus roll is paid and
 * refunded. The fixture wires the services, Open starts a PvP game with a chosen do-over status,
 * and Rolls advances the board directly. Results are read from the button's flags, from the calls
 * the headless ads mediation recorded and from the held "BonusRoll" quantity.
 */
#include "features/gameboard/GameActionsDynamicViewModel.h"
#include "core/common/IRandom.h"
#include "features/ads/AdsTestSupport.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/gameboard/PlayButtonScene.h"
#include "features/gameboard/PlayControlsTestSupport.h"
#include "features/gameboard/PlayerActionsViewModel.h"
#include "platform/sdk/Ads.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/OrvantaServices.h"
#include "services/economy/InventoryService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;
using sdk::RecordedCall;

// The generator is seeded with a constant, so shuffles that draw on it come out the same in every
// run.
class FixedRandom final : public IRandom {
public:
    RandomGenerator& Random() override { return _random; }

private:
    RandomGenerator _random {7};
};

// The triple replay a test game offers: its price in "BonusRoll" and whether one is available. The
// default offers none.
struct DoOver {
    int Cost = 3;
    bool Available = false;
};

// The game actions over the play button, with the device player's "BonusRoll" balance, an ads mediation that
// records what it is told and whether a rewarded video is loaded, and the shared random source.
class GameActionsDynamicViewModelTest : public PlayControlsFixture {
protected:
    // The order matters: the services exist before the view model looks them up, and the button
    // exists before it is attached.
    GameActionsDynamicViewModelTest()
    {
        CommonServiceFactory::Register<IRandom>(std::make_shared<FixedRandom>());
        // The balance is held in memory only.
        OrvantaServices::IsFilePersistenceEnabled = false;
        Held->Create("BonusRoll");
        Inventory->SetInventory(Held);
        CommonServiceFactory::Register<InventoryService>(Inventory);
        Ads = &ads::testing::AddAdsManager(World(), Mediation);
        Button = &scenes::BuildPlayButton(World(), *Canvas);
        Button->SetOverrideTransition(true);
        auto& holder = World().CreateGameObject("GameActions");
        // The holder stays inactive until _playerActionsViewModel is set, because Awake subscribes
        // to the button's actions and logs an error when there is none.
        holder.SetActive(false);
        Actions = &holder.AddComponent<GameActionsDynamicViewModel>();
        Actions->_playerActionsViewModel = Button;
        holder.SetActive(true);
        // Start must have run before the tests act, since the dynamic form looks up its ads
        // manager there and keeps it.
        StepFrames(2);
        ads::testing::SdkReady(*Mediation);
        Actions->OnLoaded();
    }
    ~GameActionsDynamicViewModelTest() override
    {
        // The scene goes first, while the services its components may still look up are
        // registered; the persistence flag is static and is put back for later tests.
        ShutDown();
        CommonServiceFactory::Unregister<InventoryService>();
        CommonServiceFactory::Unregister<IRandom>();
        DiskBasedCache::ShutDown();
        OrvantaServices::IsFilePersistenceEnabled = true;
    }

    // Opens a PvP game whose do-over status follows the argument; one replay is available and one
    // remains in the game, or none of either.
    std::shared_ptr<DynamicGameboard> Open(DoOver doOver = {})
    {
        return Board = OpenBoard(GameType::PvP, [&](GameDto& game) {
            game.Player1->DoOverStatus = std::make_shared<DoOverStatusModel>();
            auto& status = *game.Player1->DoOverStatus;
            status.CostCommodityKey = "BonusRoll";
            status.Cost = doOver.Cost;
            status.NumberAvailable = doOver.Available ? 1 : 0;
            status.NumberRemainingInGame = doOver.Available ? 1 : 0;
        });
    }
    void Hold(int bonusRolls) { Held->Get("BonusRoll")->Quantity = bonusRolls; }
    // Rolls on the board itself, so the view model's own Roll, with its payment and shuffle, is
    // not run. The event after each roll stands in for the dice coming to rest.
    void Rolls(int count)
    {
        for (int roll = 0; roll < count; ++roll) {
            Board->Roll();
            DomainEvents::Raise(DazuFinishedRollingEvent::Instance());
        }
    }

    // The roll side's variant and the layout asked for.
    std::string Shows() const
    {
        // For example "BuyFull BuyWatch 1" means that both buy variants are on and the state is 1,
        // roll and play; 0 is roll only and 2 is play only.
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
    std::vector<RecordedCall> Opportunities() const
    {
        // Keeps the reached, skipped and expired reports and leaves out loads and shows, whose
        // names lack "Opportunity".
        std::vector<RecordedCall> reported;
        for (const auto& call : Mediation->Calls)
            if (call.Name.find("Opportunity") != std::string::npos)
                reported.push_back(call);
        return reported;
    }
    static RecordedCall Reported(const char* what, int roll, const char* reason = nullptr)
    {
        // The turn is 1 because the placement uses the turn count plus one and no turn has been
        // played; only the roll number varies between the tests.
        RecordedCall call {what,
            {"gameboard.BonusRoll", "commodity=BonusRoll", "screen=gameboard", "game_mode=PvP", "turn=1",
                "roll=" + std::to_string(roll)}};
        if (reason)
            call.Arguments.push_back(reason);
        return call;
    }

    std::shared_ptr<sdk::HeadlessAdsManager> Mediation = std::make_shared<sdk::HeadlessAdsManager>();
    ads::testing::ScriptedAvailabilityAdsManager* Ads = nullptr;
    std::shared_ptr<ruvo::Inventory> Held = std::make_shared<ruvo::Inventory>();
    std::shared_ptr<InventoryService> Inventory
        = std::make_shared<InventoryService>(engine::Handle<engine::Component> {}, true);
    PlayerActionsViewModel* Button = nullptr;
    GameActionsDynamicViewModel* Actions = nullptr;
    std::shared_ptr<DynamicGameboard> Board;
};

TEST_F(GameActionsDynamicViewModelTest, ThePlayButtonOffersWhatTheTurnAllows)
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
    // The replay rows turn on cost against balance. At cost 3, holding 3 pays outright; holding 2
    // is enough after a video, as 2 + 1 = 3; holding 1 is not, as 1 + 1 = 2.
    const Case cases[] = {
        {"no roll yet", 0, 0, true, {}, "RollFull 0", false},
        {"rolls left", 1, 0, true, {}, "RollFull 1", false},
        {"bonus roll held", 3, 2, true, {}, "BonusRoll 1", false},
        {"bonus roll to buy, with a video", 3, 0, true, {}, "BuyFull BuyWatch 1", true},
        {"bonus roll to buy, no video", 3, 0, false, {}, "BuyFull 1", false},
        {"triple replay affordable", 4, 3, true, {3, true}, "TripleReplay 1", false},
        {"triple replay free", 4, 0, true, {0, true}, "TripleReplay 1", false},
        {"triple replay after a video", 4, 2, true, {3, true}, "BuyFull BuyWatch 1", true},
        {"triple replay out of reach", 4, 1, true, {3, true}, "BuyFull 1", false},
        {"play only (the ad flag stays as the bonus roll left it)", 4, 0, true, {3, false}, "2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Hold(c.Held);
        Open(c.Replay);
        Ads->VideoAvailable = c.Video;
        Actions->OnChangeState(true);
        Rolls(c.Rolls);
        // The balance is set again after the rolls, so the state checked next is computed from
        // exactly the row's number.
        Hold(c.Held);
        Actions->OnChangeState(true);
        AdvanceTime(1);
        EXPECT_EQ(Shows(), c.Shows);
        EXPECT_EQ(Actions->ShouldShowAdButton(), c.AdButton);
    }
}

TEST_F(GameActionsDynamicViewModelTest, RewardedVideoMomentsAreReachedOnceSkippedWithReasonsAndExpire)
{
    Open();
    Ads->VideoAvailable = true;
    Rolls(3);
    Actions->OnChangeState(false);
    Actions->OnChangeState(false);
    EXPECT_EQ(Opportunities(), (std::vector<RecordedCall> {Reported("ShowRewardedOpportunityReached", 3)}))
        << "the same turn and roll is the same placement";
    ASSERT_TRUE(Actions->PendingShowIncentivizedAdPlacement());

    // A fourth roll changes the placement from roll=3 to roll=4, which expires the pending one.
    // The expiry names the old roll and is the last report sent.
    Rolls(1);
    EXPECT_EQ(Opportunities().back(), Reported("ShowRewardedOpportunityExpired", 3));
    EXPECT_FALSE(Actions->PendingShowIncentivizedAdPlacement());

    struct Case {
        const char* Name;
        int Rolls;
        int Held;
        bool Video;
        DoOver Replay;
        const char* Reason;
    };
    const Case cases[] = {
        {"a free bonus roll", 3, 0, true, {}, "User has free Bonus Roll"},
        {"bonus rolls held", 3, 2, true, {}, "User has Bonus Rolls"},
        {"no video for the bonus roll", 3, 0, false, {}, "no_ad_loaded"},
        {"a free triple replay", 4, 0, true, {0, true}, "User has free Triple Replay"},
        {"an affordable triple replay", 4, 3, true, {3, true}, "User can afford Triple Replay"},
        {"out of reach after a video", 4, 1, true, {3, true},
            "Can't afford Triple Replay after watching rewarded video"},
        {"no video for the triple replay", 4, 1, false, {3, true}, "no_ad_loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Hold(c.Held);
        Open(c.Replay);
        // A bonus roll granted by the game itself makes the next roll cost nothing, which is
        // tested before the held balance.
        if (c.Rolls == 3 && std::string(c.Reason) == "User has free Bonus Roll")
            Board->DevicePlayer()->SetGameBonusRollCount(1);
        Ads->VideoAvailable = c.Video;
        Rolls(c.Rolls);
        Hold(c.Held);
        // The rolls have already caused reports of their own; clearing them leaves just those of
        // the two changes below.
        Mediation->Calls.clear();
        Actions->OnChangeState(false);
        Actions->OnChangeState(false);
        const auto skipped = Reported("SkipShowRewardedOpportunity", c.Rolls, c.Reason);
        EXPECT_EQ(Opportunities(), (std::vector<RecordedCall> {skipped, skipped}))
            << "a skipped moment is reported at every change while it lasts";
    }
}

TEST_F(GameActionsDynamicViewModelTest, AVideoIsShownForThePendingPlacementAndTheStoreOpensForMore)
{
    Open();
    Ads->VideoAvailable = true;
    Rolls(3);
    ASSERT_TRUE(Actions->PendingShowIncentivizedAdPlacement());
    Mediation->Calls.clear();
    Button->WatchVideo();
    // Showing a video passes the pending placement's arguments, unchanged, followed by the ad unit
    // id.
    auto shown = Reported("ShowRewarded", 3);
    shown.Arguments.push_back(Ads->IncentivizedAdUnitId());
    EXPECT_EQ(Mediation->Calls, (std::vector<RecordedCall> {shown}));
    Ads->VideoAvailable = false; // the video shown is no longer loaded
    Mediation->Raise(sdk::AdEvent::Rewarded, sdk::AdType::REWARDED);
    Mediation->Raise(sdk::AdEvent::Dismissed, sdk::AdType::REWARDED);
    EXPECT_FALSE(Actions->PendingShowIncentivizedAdPlacement()) << "the video used the moment";

    std::vector<std::string> stores;
    // The handler captures the local vector by reference, so it has to be unregistered before the
    // test ends.
    auto popups = DomainEvents::RegisterDomainEventHandler<PopupEvent>(
        std::function<void(const PopupEvent&)>([&](const PopupEvent& popup) {
            if (auto store = std::dynamic_pointer_cast<StorefrontPopupDto>(popup.Data))
                stores.push_back(store->Context);
        }));
    Button->BuyMoreRolls();
    DomainEvents::UnregisterDomainEventHandler<PopupEvent>(*popups);
    EXPECT_EQ(stores, std::vector<std::string> {"Gameboard"}) << "no piggy bank to offer: the store front opens";
}

TEST_F(GameActionsDynamicViewModelTest, APaidBonusRollIsTakenLocallyAndGivenBackWhenTheTurnIsRefused)
{
    Hold(2);
    Open();
    Rolls(3);
    AdvanceTime(1);
    ASSERT_EQ(Shows(), "BonusRoll 1");
    // This roll costs 1 and takes the balance from 2 to 1, leaving a debit recorded against the
    // game.
    Button->Roll();
    EXPECT_EQ(Held->GetQuantity("BonusRoll"), 1);
    DomainEvents::Raise(UnableToSubmitTurnEvent {"game-1"});
    EXPECT_EQ(Held->GetQuantity("BonusRoll"), 2) << "the refused turn's bonus roll is given back";
    // The first refusal consumed the debit, so a repeated event finds nothing to return and the
    // balance stays at 2.
    DomainEvents::Raise(UnableToSubmitTurnEvent {"game-1"});
    EXPECT_EQ(Held->GetQuantity("BonusRoll"), 2) << "once";

    Hold(0);
    Open();
    Rolls(3);
    DomainEvents::Raise(DazuFinishedRollingEvent::Instance());
    Button->Roll();
    EXPECT_EQ(Held->GetQuantity("BonusRoll"), 0) << "with none held nothing is taken";
}

TEST_F(GameActionsDynamicViewModelTest, EachRollShufflesTheVariantsAndBlocksTheNextUntilTheDiceHaveRolled)
{
    Open();
    for (int roll = 0; roll < 2; ++roll) {
        Button->Roll();
        ASSERT_EQ(Board->CurrentRollSequence(), roll + 1);
        auto variants = Actions->RollVariants();
        // The order is random, so sorting shows that the shuffle kept the five values 0 to 4
        // without loss or repetition.
        std::sort(variants.begin(), variants.end());
        EXPECT_EQ(variants, (std::vector<int> {0, 1, 2, 3, 4}));
        EXPECT_FALSE(Actions->CanRoll()) << "until the dice have rolled";
        // This tap comes before the dice have finished and must leave the roll sequence where it
        // was.
        Button->Roll();
        EXPECT_EQ(Board->CurrentRollSequence(), roll + 1);
        DomainEvents::Raise(DazuFinishedRollingEvent::Instance());
    }
}

} // namespace
} // namespace ruvo::ui
