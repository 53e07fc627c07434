/*
 * Checks the piggy bank manager's rules with scripted HTTP replies and a clock that the tests move
 * by hand. A test sets the reply for a route, starts a manager, acts on it through a domain event
 * or a direct call, and steps frames until the reply has landed. It then compares the static state
 * and the number of requests sent. That state is shared between managers, so the tests that start
 * several of them call ResetState before each start.
 */
#include "features/economy/piggybank/PiggyBankManager.h"

#include "core/economy/InventoryItem.h"
#include "features/economy/piggybank/PiggyBankTestSupport.h"
#include "game/gameboard/GameboardEvents.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/economy/InventoryEvents.h"
#include "services/notifications/DeepLinkEvents.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace piggybanktest;

const nettest::SettingsTable AllOn {{"piggy_bank_sale_icon_toggle", "true"},
    {"piggy_bank_br_wallet_icon_toggle", "true"}, {"piggy_bank_dropdown_icon_toggle", "true"},
    {"piggy_bank_popup_get_more_toggle", "true"}, {"piggy_bank_popup_auto_toggle", "true"}};

class PiggyBankManagerTest : public PiggyBankFixture {
protected:
    void SpendBonusRoll(int from, int to)
    {
        InventoryItemUpdatedEvent event;
        event.InventoryItem = std::make_shared<InventoryItem>();
        event.InventoryItem->CommodityKey = "BonusRoll";
        event.InventoryItem->Quantity = to;
        event.PreviousQuantity = from;
        DomainEvents::Raise(event);
    }
    // Game time for the manager's half-second waits, with the replies that arrive meanwhile.
    void Run(double seconds)
    {
        // Time and frames advance together, because a wait must end before its request is sent and
        // the reply then needs frames to land. Run(0.6) makes six steps, which carries a spend
        // past the half second.
        for (double passed = 0; passed < seconds; passed += 0.1) {
            AdvanceTime(0.1);
            Frames(1);
        }
        Frames(3);
    }
};

TEST_F(PiggyBankManagerTest, WithTheFeatureOffItOnlyRegistersItselfAndItsDeepLinkAndNeverTouchesTheCounter)
{
    // SetFeature is not called here although every toggle is on, so the missing request and the
    // login count of zero come from the feature alone.
    LoadSettings(AllOn);
    auto& manager = World().CreateGameObject("Singletons").AddComponent<TestPiggyBankManager>();
    Frames(3);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IPiggyBankManager>(), &manager);
    EXPECT_EQ(Http->CountFor(PiggyRoute), 0U);
    EXPECT_EQ(PiggyBankManager::GetLogInCount(), 0);
    EXPECT_FALSE(PiggyBankManager::Initialized());
    EXPECT_FALSE(manager.HasFeature());
    EXPECT_FALSE(PiggyBankManager::ShouldShowSaleIconNow());
}

TEST_F(PiggyBankManagerTest, EachStartCountsOnceAndTheAutomaticPopupComesEveryPromptStartsWhileFull)
{
    struct Case {
        std::optional<std::string> Prompt;
        std::vector<bool> DueAtStart; // starts 1, 2, 3, 4 with the popup shown whenever due
    };
    // With "3" the count goes 1, 2, 3 and the popup is due at start 3. That start sets the counter
    // back, so start 4 counts 1 again and is not due. No prompt and "0" both make every start due.
    const std::vector<Case> cases {
        {std::nullopt, {true, true, true, true}},
        {"3", {false, false, true, false}},
        {"0", {true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Prompt.value_or("default"));
        auto settings = AllOn;
        settings["piggy_bank_popup_prompt"] = c.Prompt;
        // The counter is kept in the preferences and has to outlast the ResetState of each start,
        // so it is cleared once per case. Otherwise a case would begin with the count the last one
        // left.
        World().GetPreferences().DeleteKey(PiggyBankManager::PiggyBankLoginCounterKey);
        std::vector<bool> due;
        for (int start = 1; start <= 4; ++start) {
            PiggyBankManager::ResetState();
            FeatureService::Instance().SetFeature(PiggyBankManager::FeatureName);
            Http->Set(PiggyRoute, Reply(Piggy(20)));
            if (!Settings)
                LoadSettings(settings);
            else
                Http->Set("config", ScriptedHttp::Protobuf(nettest::SettingsReply(settings)));
            auto& manager = World().CreateGameObject("Singletons").AddComponent<TestPiggyBankManager>();
            Frames(4);
            // A further settings notice during the same start must not count again. If it did,
            // prompt "3" would be reached at start 2.
            if (start == 1)
                Settings->RaisePropertyChanged(ConfigManagerV2::HasRefreshedSettings);
            Frames(4);
            ASSERT_TRUE(PiggyBankManager::Initialized());
            due.push_back(manager.ShouldShowAutoPopUp());
            if (due.back())
                manager.ResetPiggyBankLogInCounter();
            World().Destroy(&manager.GetGameObject());
            Frames(1);
        }
        EXPECT_EQ(due, c.DueAtStart);
        World().Destroy(&Settings->GetGameObject());
        Settings = nullptr;
        Frames(1);
    }
}

TEST_F(PiggyBankManagerTest, FullIsTheBalanceAtTheCapacityExactlyAndNoBalanceIsNeverFull)
{
    struct Case {
        std::optional<std::int32_t> Balance;
        bool Full;
        std::int32_t Shown;
    };
    // The capacity is 20 here. A balance of 21 is not full because the rule is equality, and a
    // missing balance reads as 0.
    for (const auto& c :
        std::vector<Case> {{20, true, 20}, {19, false, 19}, {21, false, 21}, {std::nullopt, false, 0}}) {
        PiggyBankManager::ResetState();
        auto& manager = Started(AllOn, Piggy(c.Balance));
        EXPECT_EQ(PiggyBankManager::IsFull(), c.Full) << c.Shown;
        EXPECT_EQ(PiggyBankManager::CurrentBalance(), c.Shown);
        World().Destroy(&manager.GetGameObject());
        World().Destroy(&Settings->GetGameObject());
        Settings = nullptr;
        Frames(1);
    }
}

TEST_F(PiggyBankManagerTest, ASpendRefreshesHalfASecondLaterAndFlagsTheDropDownWhenTheBalanceRoseOrWasFull)
{
    auto& manager = Started(AllOn, Piggy(4));
    std::vector<bool> flags;
    manager.OnSpentBonusRoll.Add(
        this, [&](const PiggyBankManager::ResponsePtr&, bool animate) { flags.push_back(animate); });
    // This handler has the same owner as the one above and must not join it: it would add a false
    // of its own for each spend.
    manager.OnSpentBonusRoll.Add(this, [&](const PiggyBankManager::ResponsePtr&, bool) { flags.push_back(false); });
    const auto fetches = Http->CountFor(PiggyRoute);

    Http->Set(PiggyRoute, Reply(Piggy(5)));
    SpendBonusRoll(10, 9);
    Frames(2);
    EXPECT_EQ(Http->CountFor(PiggyRoute), fetches) << "the server records the spend first";
    Run(0.6);
    Http->Set(PiggyRoute, Reply(Piggy(20)));
    SpendBonusRoll(9, 8);
    Run(0.6);
    Http->Set(PiggyRoute, Reply(Piggy(20)));
    SpendBonusRoll(8, 7);
    Run(0.6);
    Http->Set(PiggyRoute, Reply(Piggy(12)));
    SpendBonusRoll(7, 6); // it was full before
    Run(0.6);
    Http->Set(PiggyRoute, Reply(Piggy(12)));
    SpendBonusRoll(6, 5);
    Run(0.6);
    SpendBonusRoll(5, 7); // a gain is no spend
    Run(0.6);
    // Over the five spends the balance goes 4, 5, 20, 20, 12, 12. The two rises give true, 20 to
    // 20 and 20 to 12 give true because the piggy bank was full before, and 12 to 12 gives false.
    // The gain adds neither a flag nor a request.
    EXPECT_EQ(flags, std::vector<bool>({true, true, true, true, false})) << "one handler per owner";
    EXPECT_EQ(Http->CountFor(PiggyRoute), fetches + 5);
}

TEST_F(PiggyBankManagerTest, ThrottledFetchesWithinTwoMinutesSendOneRequestAndAnswerTheCache)
{
    auto& manager = Started(AllOn, Piggy(4));
    const auto fetches = Http->CountFor(PiggyRoute);
    Http->Set(PiggyRoute, Reply(Piggy(6)));
    int answers = 0;
    // Started has already fetched, yet the first throttled call still sends its request: the 6
    // read below cannot come from the starting balance of 4.
    manager.GetPiggyBank([&](const PiggyBankManager::ResponsePtr&) { ++answers; }, false, true);
    Frames(4);
    // At 60 seconds the two minutes are still running, and the callback is answered inside the
    // call, before a frame has passed. At 125 seconds they are over and a second request goes out.
    ServerClock::Reset(Start() + TimeSpan::FromSeconds(60));
    std::optional<std::int32_t> second;
    manager.GetPiggyBank([&](const PiggyBankManager::ResponsePtr& r) { second = r->CurrentBalance; }, false, true);
    EXPECT_EQ(second, 6) << "the cached reply, at once";
    Frames(4);
    EXPECT_EQ(Http->CountFor(PiggyRoute), fetches + 1);
    ServerClock::Reset(Start() + TimeSpan::FromSeconds(125));
    manager.GetPiggyBank([&](const PiggyBankManager::ResponsePtr&) { ++answers; }, false, true);
    Frames(4);
    EXPECT_EQ(Http->CountFor(PiggyRoute), fetches + 2);
    EXPECT_EQ(answers, 2);

    // Before the player is ready to play nothing is sent and nobody is answered.
    TestPiggyBankManager::Ready = false;
    manager.GetPiggyBank([&](const PiggyBankManager::ResponsePtr&) { ++answers; }, true, false);
    EXPECT_EQ(answers, 2);
}

TEST_F(PiggyBankManagerTest, ABalanceRefreshWithoutAConfigurationFetchesTheWholePiggyBankOnceThenTheBalanceOnce)
{
    PiggyBankResponse none;
    auto& manager = Started(AllOn, none);
    const auto fetches = Http->CountFor(PiggyRoute);
    int answered = 0;
    // The loaded piggy bank has no configuration, so a balance refresh first asks for the whole of
    // it. When that brings none either, the refresh stops and the callback is not called.
    manager.UpdatePiggyBankBalance([&](auto) { ++answered; }, true);
    Frames(6);
    EXPECT_EQ(Http->CountFor(PiggyRoute), fetches + 1);
    EXPECT_EQ(Http->CountFor(BalanceRoute), 0U) << "still no configuration: nothing more";
    EXPECT_EQ(answered, 0);

    Http->Set(PiggyRoute, Reply(Piggy(3)));
    Http->Set(BalanceRoute, BalanceReply(9));
    int updates = 0;
    manager.OnUpdatePiggyBankResponse.Add(this, [&](const PiggyBankManager::ResponsePtr&) { ++updates; });
    // The count is used as a sum from here on, 0 + 9, so a callback that ran twice, or ran for the
    // failed fetch below, would move it away from 9.
    manager.UpdatePiggyBankBalance([&](auto balance) { answered += balance->CurrentBalance; }, true);
    Frames(8);
    EXPECT_EQ(Http->CountFor(BalanceRoute), 1U);
    EXPECT_EQ(answered, 9);
    EXPECT_EQ(PiggyBankManager::CurrentBalance(), 9);
    EXPECT_EQ(updates, 2) << "the whole fetch, then the balance";

    Http->Set(BalanceRoute, Failure());
    manager.UpdatePiggyBankBalance([&](auto) { ++answered; }, true);
    Frames(6);
    EXPECT_EQ(PiggyBankManager::CurrentBalance(), 9) << "a failed balance fetch changes nothing";
    EXPECT_EQ(answered, 9);

    // A played turn with a bonus roll refreshes the balance alone.
    Http->Set(BalanceRoute, BalanceReply(11));
    PlayedTurnEvent turn;
    turn.UsedBonusRoll = true;
    DomainEvents::Raise(turn);
    for (int i = 0; i < 8; ++i) {
        AdvanceTime(0.1);
        Frames(1);
    }
    Frames(3);
    EXPECT_EQ(PiggyBankManager::CurrentBalance(), 11);
}

TEST_F(PiggyBankManagerTest, TheDeepLinkInAnyCaseOpensThePopupOnceTheManagerIsInitialized)
{
    auto loader = std::make_shared<PiggyBankSceneLoader>(World(), nullptr);
    CommonServiceFactory::Register<IViewModelSceneLoader>(loader);
    std::vector<UXV5AnalyticsEvent> taps;
    auto listener = DomainEvents::RegisterDomainEventHandler<UXV5AnalyticsEvent>(
        [&](const UXV5AnalyticsEvent& tap) { taps.push_back(tap); });
    FeatureService::Instance().SetFeature(PiggyBankManager::FeatureName);
    TestPiggyBankManager::Ready = false; // the manager's own fetch is dropped: not initialized
    LoadSettings(AllOn);
    auto& manager = World().CreateGameObject("Singletons").AddComponent<TestPiggyBankManager>();
    Frames(3);
    // The link arrives before the manager is initialized and is not sent again, so the one popup
    // request counted at the end shows that it was kept. The store link is there to be ignored.
    DomainEvents::Raise(DeepLinkRequestedEvent {"veo://app/PIGGYBANK/OPEN"});
    DomainEvents::Raise(DeepLinkRequestedEvent {"veo://app/store/open"});
    Frames(3);
    EXPECT_EQ(
        std::count(loader->Requested.begin(), loader->Requested.end(), "PiggyBankIapPopUpViewModel without scrim"), 0);
    TestPiggyBankManager::Ready = true;
    Http->Set(PiggyRoute, Reply(Piggy(3)));
    manager.HandleConfigVariables();
    Frames(6);
    EXPECT_EQ(
        std::count(loader->Requested.begin(), loader->Requested.end(), "PiggyBankIapPopUpViewModel without scrim"), 1);
    ASSERT_FALSE(taps.empty());
    EXPECT_EQ(taps.back().ScreenType, "piggy_bank");
    EXPECT_EQ(taps.back().ActionButton, "deep_link");
    // The handler writes to the local list of taps, so it is removed before that list goes out of
    // scope.
    DomainEvents::UnregisterDomainEventHandler<UXV5AnalyticsEvent>(*listener);
}

} // namespace
} // namespace ruvo::ui
