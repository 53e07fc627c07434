/*
 * Exercises the manager against scripted HTTP replies, a server clock set by hand and a one-second
 * tick raised by hand, so that expiry can be tested without waiting. Most tests start from a
 * helper that switches the feature on, loads three buff commodities, scripts the first reply and
 * steps frames until the manager is enabled. Later replies are placed on the same route and
 * fetched through an event or a direct call. Results are read from the active and expired lists,
 * from counters of raised events and from the number of requests made.
 */
#include "features/economy/consumables/ConsumablesManager.h"

#include "features/economy/EconomyTestSupport.h"
#include "services/economy/InventoryEvents.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "services/network/ServerDateTime.h"
#include "testing/CapturedLog.h"
#include "ui/widgets/CentralTimer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruvo::ui {
namespace {

using namespace economytest;
using testing::ScriptedHttp;

constexpr const char* BuffsRoute = "me/buffs/active";
const std::string Xp(DazuConsumableConstants::XpBoostType);
const std::string Rush(DazuConsumableConstants::TournamentRushType);
const std::string Master(DazuConsumableConstants::DaduVavuduVedaType);

// The common origin: buff expiries and clock settings are both offsets from it, so an expiry of 30
// is passed once the clock is set to 31 seconds.
DateTime Start()
{
    return DateTime(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
}

// The commodity key has to match the ones made in LoadBuffCommodities. Without a category each
// type gets one of its own, so a new buff then clears only expired entries of its own type. No
// expiry makes a buff that never runs out.
std::shared_ptr<UserBuffDto> Buff(
    std::string id, const std::string& type, std::optional<double> expiresInSeconds, std::string category = "")
{
    auto buff = std::make_shared<UserBuffDto>();
    buff->Id = std::move(id);
    buff->Type = type;
    buff->CommodityKey = "Buff." + type;
    buff->Category = category.empty() ? "Cat." + type : category;
    if (expiresInSeconds)
        buff->Expiry = Start() + TimeSpan::FromSeconds(*expiresInSeconds);
    return buff;
}

// The reply travels as encoded bytes, so the manager works on decoded copies and not on the
// objects built by the test.
ScriptedHttp::Answer Reply(std::vector<std::shared_ptr<UserBuffDto>> buffs)
{
    Response<std::vector<std::shared_ptr<UserBuffDto>>> reply;
    reply.Data = std::move(buffs);
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

class ConsumablesManagerTest : public EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        ServerClock::Reset(Start());
        auto device = std::make_shared<DeviceInfo>();
        // Client and feature versions are set equal, which leaves SetFeature as the one switch the
        // tests use to turn the feature on.
        device->ClientVersion = {6, 5, 0};
        DeviceInfo::SetInstance(device);
        FeatureService::Instance().SetFeatureVersions({{IConsumablesManager::FeatureName, {6, 5, 0}}});
        // Must exist before a manager is enabled, since Enable looks the timer up at that moment
        // to subscribe.
        Timer = &World().CreateGameObject("Timer").AddComponent<CentralTimer>();
        _events.push_back(DomainEvents::RegisterDomainEventHandler<ActiveTimedConsumablesUpdatedEvent>(
            [this](const ActiveTimedConsumablesUpdatedEvent&) { ++ActiveUpdates; }));
        _expiredEvents = DomainEvents::RegisterDomainEventHandler<ExpiredTimeConsumablesUpdatedEvent>(
            [this](const ExpiredTimeConsumablesUpdatedEvent&) { ++ExpiredUpdates; });
    }
    void TearDown() override
    {
        // These handlers capture the fixture, so they have to leave the bus before it is
        // destroyed.
        for (auto& handler : _events)
            DomainEvents::UnregisterDomainEventHandler<ActiveTimedConsumablesUpdatedEvent>(*handler);
        DomainEvents::UnregisterDomainEventHandler<ExpiredTimeConsumablesUpdatedEvent>(*_expiredEvents);
        CommonServiceFactory::Unregister<FeatureService>();
        DeviceInfo::SetInstance(nullptr);
        EconomyFixture::TearDown();
    }

    // The manager enabled with the feature on, its first fetch answered with these buffs.
    ConsumablesManager& Enabled(std::vector<std::shared_ptr<UserBuffDto>> first)
    {
        FeatureService::Instance().SetFeature(IConsumablesManager::FeatureName);
        LoadBuffCommodities();
        // Feature, commodities and reply are all in place before the component is added, because
        // it sends its first fetch on its own once enabled.
        Http->Set(BuffsRoute, Reply(std::move(first)));
        auto& manager = World().CreateGameObject("Singletons").AddComponent<ConsumablesManager>();
        Frames(4);
        EXPECT_TRUE(manager.IsEnabled());
        return manager;
    }
    static void LoadBuffCommodities()
    {
        Load({{"Buff." + Xp, "Buffs"}, {"Buff." + Rush, "Buffs"}, {"Buff." + Master, "Buffs"}});
        auto manifest = CommonServiceFactory::GetService<GameCommodityService>().CommodityManifest();
        // The third commodity is deliberately left out here: without a duration it ends up with
        // zero ticks, which the proportion check relies on.
        for (const auto& key : {Xp, Rush}) {
            auto commodity = manifest->GetCommodity("Buff." + key);
            commodity->DurationSeconds = 3600;
            commodity->Description = "Boost " + key;
        }
    }
    // Takes the event route, so it also covers the handler that Enable registers. The frames let
    // the reply arrive before the test goes on.
    void Refresh(std::vector<std::shared_ptr<UserBuffDto>> buffs)
    {
        Http->Set(BuffsRoute, Reply(std::move(buffs)));
        DomainEvents::Raise(RefreshActiveTimedConsumablesEvent::Instance());
        Frames(4);
    }
    // Raises the tick without moving the clock; a test that wants a buff to expire sets
    // ServerClock first.
    void Tick() { Timer->OnOneSecondTick.Raise("OnOneSecondTick"); }
    static std::vector<std::string> Ids(const IConsumablesManager::TimedConsumables& list)
    {
        std::vector<std::string> ids;
        for (const auto& consumable : list)
            ids.push_back(consumable->BuffData->Id.value_or("?"));
        return ids;
    }

    CentralTimer* Timer = nullptr;
    int ActiveUpdates = 0;
    int ExpiredUpdates = 0;

private:
    std::vector<std::shared_ptr<GenericHandler<ActiveTimedConsumablesUpdatedEvent>>> _events;
    std::shared_ptr<GenericHandler<ExpiredTimeConsumablesUpdatedEvent>> _expiredEvents;
};

TEST_F(ConsumablesManagerTest, WithTheFeatureOffItRegistersButFetchesNothingAndTicksNothing)
{
    LoadBuffCommodities();
    auto& manager = World().CreateGameObject("Singletons").AddComponent<ConsumablesManager>();
    Frames(4);
    // Registration happens in Awake, before the feature is asked about, so the manager can be
    // found even while disabled.
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IConsumablesManager>(), &manager);
    EXPECT_FALSE(manager.IsEnabled());
    EXPECT_FALSE(Timer->OnOneSecondTick.IsSubscribed(&manager));
    DomainEvents::Raise(InventoryUpdatedEvent {});
    Frames(2);
    // The inventory event reached no handler, because Enable never ran to register one.
    EXPECT_EQ(Http->CountFor(BuffsRoute), 0U);
    EXPECT_FALSE(IConsumablesManager::IsConsumablesActive());
}

TEST_F(ConsumablesManagerTest, BuffsMergeInExpiryOrderTheNeverExpiringFirstAndAnOmittedOneStaysActive)
{
    auto& manager = Enabled({Buff("rush", Rush, 600), Buff("xp", Xp, 120), Buff("master", Master, std::nullopt)});
    EXPECT_TRUE(Timer->OnOneSecondTick.IsSubscribed(&manager));
    // The reply came as rush at 600, xp at 120 and master without expiry; sorting puts the endless
    // one first, then 120, then 600.
    EXPECT_EQ(Ids(manager.ActiveTimedConsumables()), std::vector<std::string>({"master", "xp", "rush"}));
    // One event for the whole merged reply, not one for each of the three buffs.
    EXPECT_EQ(ActiveUpdates, 1);
    EXPECT_TRUE(manager.IsTournamentRushBuffActive());
    EXPECT_EQ(manager.GetTypeOfLastTimedConsumableToExpire(), BuffType::TournamentRush);
    EXPECT_EQ(manager.GetCommodityForBuff(BuffType::XpBoost), "Buff." + Xp);
    EXPECT_EQ(manager.GetCommodityForBuff(BuffType::None), std::nullopt);

    // The reply no longer lists the rush buff: it stays until its own expiry.
    Refresh({Buff("xp", Xp, 120)});
    EXPECT_EQ(Ids(manager.ActiveTimedConsumables()), std::vector<std::string>({"master", "xp", "rush"}));
    EXPECT_EQ(ActiveUpdates, 2);
}

TEST_F(ConsumablesManagerTest, ANewerRecordOfAnActiveTypeUpdatesTheSameObjectInPlace)
{
    auto& manager = Enabled({Buff("xp", Xp, 120), Buff("rush", Rush, 600)});
    // Held across the refresh to show that a renewed buff keeps its object while its TimeInfo is
    // replaced.
    const auto before = manager.GetXpBuff();
    const auto oldInfo = before->TimeInfo;
    ASSERT_TRUE(before);
    EXPECT_EQ(before->Description, "Boost " + Xp);
    EXPECT_EQ(before->DurationTicks, 3600 * TimeSpan::TicksPerSecond);

    // Renewed to a later expiry than the rush buff, and listed twice: the later record wins.
    Refresh({Buff("xp-old", Xp, 300), Buff("xp-new", Xp, 1800)});
    const auto after = manager.GetXpBuff();
    EXPECT_EQ(after, before);
    EXPECT_EQ(after->BuffData->Id, "xp-new");
    EXPECT_NE(after->TimeInfo, oldInfo);
    EXPECT_EQ(manager.ActiveTimedConsumables().size(), 2U);
    // The renewed expiry of 1800 seconds is later than rush's 600, so the entry moves to the back
    // even though the reply did not mention rush.
    EXPECT_EQ(Ids(manager.ActiveTimedConsumables()), std::vector<std::string>({"rush", "xp-new"}));
}

TEST_F(ConsumablesManagerTest, BuffsThatRunOutLeaveInOneTickInMapOrderWithTheExpiredText)
{
    auto& manager = Enabled({Buff("xp", Xp, 30), Buff("rush", Rush, 30), Buff("master", Master, 900)});
    // With the clock still at the start, this tick only updates the countdowns and must move
    // nothing.
    Tick();
    EXPECT_EQ(manager.ExpiredTimedConsumables().size(), 0U);
    const int updates = ActiveUpdates;
    // One second past the expiry of xp and rush, and well before master's 900.
    ServerClock::Reset(Start() + TimeSpan::FromSeconds(31));
    Tick();
    EXPECT_EQ(Ids(manager.ActiveTimedConsumables()), std::vector<std::string>({"master"}));
    const auto expired = manager.ExpiredTimedConsumables();
    // Both expire at the same instant, so this order is the one they had in the reply, kept by the
    // stable sort.
    EXPECT_EQ(Ids(expired), std::vector<std::string>({"xp", "rush"}));
    EXPECT_EQ(ActiveUpdates, updates + 1) << "one set event for the tick";
    EXPECT_EQ(expired[0]->TimeInfo->ReaminingTimeString, "Expired");
    // A remaining span of zero over a duration of 3600 seconds.
    EXPECT_EQ(expired[0]->TimeInfo->RemainingTimePropotion, 0.0F);
    EXPECT_FALSE(manager.IsXpBuffActive());
    // Master is the only active buff left, and it has a type the corner query does not skip.
    EXPECT_EQ(manager.GetTypeOfLastTimedConsumableToExpireCorners(), BuffType::DaduVavuduVeda);

    // A buff without a duration in the manifest: its proportion is not a finite number.
    EXPECT_FALSE(std::isfinite(manager.GetDaduVavuduVedaBuff()->TimeInfo->RemainingTimePropotion));
}

TEST_F(ConsumablesManagerTest, ExpiredBuffsAreMarkedSeenThenRemovedAndANewBuffOfTheirCategoryClearsThem)
{
    auto& manager = Enabled({Buff("a", Xp, 10, "Boosts"), Buff("b", Rush, 10, "Rushes"), Buff("c", Master, 20)});
    // Past the 10 seconds of "a" and "b" but short of the 20 of "c", which stays active for the
    // next step.
    ServerClock::Reset(Start() + TimeSpan::FromSeconds(11));
    Tick();
    ASSERT_EQ(Ids(manager.ExpiredTimedConsumables()), std::vector<std::string>({"a", "b"}));

    DomainEvents::Raise(MarkAndRemoveSeenExpiredBuffsEvent::MarkSeen());
    // The first event only marks the two entries as seen, so both stay and no list event is
    // raised.
    EXPECT_EQ(manager.ExpiredTimedConsumables().size(), 2U);
    EXPECT_EQ(ExpiredUpdates, 0);
    ServerClock::Reset(Start() + TimeSpan::FromSeconds(21));
    Tick(); // "c" expires, unseen
    DomainEvents::Raise(MarkAndRemoveSeenExpiredBuffsEvent::RemoveAndMarkSeen());
    // When the event arrives "a" and "b" are already seen and are removed, while "c" is only
    // marked by it.
    EXPECT_EQ(Ids(manager.ExpiredTimedConsumables()), std::vector<std::string>({"c"}))
        << "only the entries seen before leave";
    EXPECT_EQ(ExpiredUpdates, 1);

    ServerClock::Reset(Start());
    ServerClock::Reset(Start() + TimeSpan::FromSeconds(22));
    Tick();
    // Its category is the one "c" received by default, and that match is what clears the expired
    // entry.
    auto again = Buff("c2", Master, 600, "Cat." + Master);
    again->Expiry = Start() + TimeSpan::FromSeconds(600);
    Refresh({again});
    EXPECT_TRUE(manager.ExpiredTimedConsumables().empty()) << "a new buff of the category clears its expired entries";
    EXPECT_TRUE(manager.IsDazuMasterBuffActive());
}

TEST_F(ConsumablesManagerTest, RefreshesAreDroppedWhileOneIsInFlightAndAFailedReplyChangesNothing)
{
    auto& manager = Enabled({Buff("xp", Xp, 120)});
    // Set before the refresh so that the one request that gets through brings a different buff
    // from the first fetch.
    Http->Set(BuffsRoute, Reply({Buff("rush", Rush, 600)}));
    int callbacks = 0;
    manager.RefreshActiveTimedConsumables([&] { ++callbacks; });
    // Arrives while the request above is still unanswered, so neither this event nor the direct
    // call after it may queue another one.
    DomainEvents::Raise(InventoryUpdatedEvent {});
    manager.RefreshActiveTimedConsumables([&] { ++callbacks; });
    Frames(4);
    EXPECT_EQ(Http->CountFor(BuffsRoute), 2U) << "the first fetch and one refresh";
    // Only the accepted call runs its callback; the dropped one is not kept for later.
    EXPECT_EQ(callbacks, 1);

    const int updates = ActiveUpdates;
    Http->Set(BuffsRoute,
        ScriptedHttp::Protobuf(
            nettest::Encode(Response<>::Failure(std::make_shared<Error>(500, std::string("down"), 500)))));
    DomainEvents::Raise(InventoryUpdatedEvent {});
    Frames(4);
    // Xp from the first fetch and rush from the refresh, in expiry order, are untouched by the
    // failed reply.
    EXPECT_EQ(Ids(manager.ActiveTimedConsumables()), std::vector<std::string>({"xp", "rush"}));
    EXPECT_EQ(ActiveUpdates, updates);
    EXPECT_FALSE(manager.IsRefreshing()) << "the next trigger retries";
}

TEST_F(ConsumablesManagerTest, LeavingTheWorldTakesItsHandlersAndTickAlong)
{
    // An empty first reply is enough here: the manager is enabled and subscribed without holding a
    // buff.
    auto& manager = Enabled({});
    World().Destroy(&manager.GetGameObject());
    StepFrames(1);
    // The manager was the timer's subscriber, so the count falls to zero once OnDestroy has run.
    EXPECT_EQ(Timer->OnOneSecondTick.Count(), 0U);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IConsumablesManager>(), nullptr);
    DomainEvents::Raise(InventoryUpdatedEvent {});
    Frames(2);
    // Just the fetch made on enabling; the event raised after the destruction found no handler to
    // start another.
    EXPECT_EQ(Http->CountFor(BuffsRoute), 1U);
}

TEST_F(ConsumablesManagerTest, TypeKeysMapExactlyAndIconsOfUnknownOrInactiveBuffsAreNone)
{
    EXPECT_EQ(ConsumablesManager::ConvertStringToBuffType(Xp), BuffType::XpBoost);
    EXPECT_EQ(ConsumablesManager::ConvertStringToBuffType(Master), BuffType::DaduVavuduVeda);
    EXPECT_EQ(ConsumablesManager::ConvertStringToBuffType(Rush), BuffType::TournamentRush);
    // Not equal to any of the three constants, so it maps to None rather than to a near match.
    EXPECT_EQ(ConsumablesManager::ConvertStringToBuffType("timedconsumables.xpboost.1"), BuffType::None);
    EXPECT_EQ(ConsumablesManager::GetSuffix(BuffImageType::Corner), "corner");
    auto& manager = Enabled({Buff("xp", Xp, 120)});
    EXPECT_EQ(manager.GetTypeOfLastTimedConsumableToExpireCorners(), BuffType::None) << "the XP boost is left out";
    int answers = 0;
    // Rush is not active, so no commodity is found for it and the handler is answered inside the
    // call.
    manager.GetActiveBuffImage(BuffType::TournamentRush, BuffImageType::Small, [&](auto sprite) {
        EXPECT_EQ(sprite, nullptr);
        ++answers;
    });
    // This key is missing from the manifest, which takes the other early exit that answers with
    // null.
    manager.GetTimedConsumableCommodityImage("Buff.Unknown", BuffImageType::Large, [&](auto sprite) {
        EXPECT_EQ(sprite, nullptr);
        ++answers;
    });
    // No frames are stepped in between, so both answers must have come synchronously.
    EXPECT_EQ(answers, 2);
}

} // namespace
} // namespace ruvo::ui
