/*
 * Runs the analytics service against a headless collector that can withhold the device token or
 * refuse a batch, then checks the batch encoding, its duplicate removal and the MessagePack writer
 * by themselves. The service is one static instance, so the fixture replaces it around each test
 * and pending events, sequence and token cannot leak between them. Assertions read the collector
 * and the counters straight after a flush, without waiting, so they need the worker's part
 * finished by the time the call returns.
 */
#include "services/analytics/AnalyticsService.h"

#include "core/common/CommonServiceFactory.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::analytics {
namespace {

class AnalyticsServiceTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        AnalyticsService::ResetInstance();
        // Must exist before Configured() passes it on. The test keeps its own share of it and can
        // therefore change the collector's answers while the service is using it.
        Collector = std::make_shared<sdk::HeadlessAnalyticsCollector>();
    }
    void TearDown() override
    {
        // The service goes before the base fixture takes down the engine parts it was used with.
        AnalyticsService::ResetInstance();
        EngineFixture::TearDown();
    }
    // Configures whichever instance is current. After a ResetInstance a test has to call it again
    // and use the new reference.
    AnalyticsService& Configured(AnalyticsBuildType build = AnalyticsBuildType::Debug)
    {
        auto& service = AnalyticsService::Instance();
        service.Configure("app-key", build, Collector);
        return service;
    }
    void Track(AnalyticsService& service, int count)
    {
        // All these events are named "tick" and may share a time, so the running number is what
        // keeps duplicate removal from merging them. It continues across calls: Track(29) then
        // Track(1) gives 0 to 28, then 29.
        for (int i = 0; i < count; ++i)
            service.TrackEvent(AnalyticsEventType::Game, "tick", AnalyticsEventPriority::Low, {{"i", _ticks++}});
    }
    std::shared_ptr<sdk::HeadlessAnalyticsCollector> Collector;

private:
    int _ticks = 0;
};

TEST_F(AnalyticsServiceTest, RecordsEventsInOrderWithTheirFields)
{
    auto& service = Configured();
    // A fixed clock makes the event's time exact: milliseconds since 1970, with the 123 ms kept.
    Clock().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(1'700'000'000'123)));
    service.TrackEvent(AnalyticsEventType::Game, "Game_Over", AnalyticsEventPriority::Medium,
        {{"Score", 250}, {"Mode", std::string("pvp")}});
    service.TrackLevelUp("3", "4");
    service.TrackRegistration("player@example.org", "email", std::nullopt, true);
    service.TrackViral("SMS");
    service.TrackPromo("click", "banner", "promo-7");
    service.TrackLat(52.5);
    service.RemoveLng();

    // Seven events stay below the batch size of 30, so nothing has been flushed and they can all
    // still be read here.
    const auto events = service.PendingEvents();
    ASSERT_EQ(events.size(), 7U);
    const std::vector<std::string> names
        = {"game_over", "sys.level_up", "sys.registration", "sys.viral", "sys.promo", "sys.lat", "sys.lng"};
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].Name, names[i]);

    const auto& first = events[0];
    EXPECT_EQ(first.Time, 1'700'000'000'123);
    EXPECT_EQ(first.EventType, AnalyticsEventType::Game);
    EXPECT_EQ(first.Priority, AnalyticsEventPriority::Medium);
    // -1 is the value before duplicate removal has run; numbering belongs to the flush, not to
    // tracking.
    EXPECT_EQ(first.DupeIndex, -1);
    EXPECT_EQ(*first.Parameters, (AnalyticsParameters {{"score", 250}, {"mode", std::string("pvp")}}));

    EXPECT_EQ(*events[1].Parameters,
        (AnalyticsParameters {{"previous_level", std::string("3")}, {"level", std::string("4")}}));
    EXPECT_EQ(events[1].Priority, AnalyticsEventPriority::High);
    // A registration without an error still sends the field, as the text "0".
    EXPECT_EQ(*events[2].Parameters,
        (AnalyticsParameters {{"email", std::string("player@example.org")}, {"registration_type", std::string("email")},
            {"error", std::string("0")}, {"is_new", true}}));
    EXPECT_EQ(*events[3].Parameters, (AnalyticsParameters {{"viral_type", std::string("SMS")}}));
    EXPECT_EQ(*events[4].Parameters,
        (AnalyticsParameters {
            {"promo_id", std::string("promo-7")}, {"action", std::string("click")}, {"type", std::string("banner")}}));
    // A device property's name becomes the event's name, and its value travels under the fixed key
    // "value".
    EXPECT_EQ(events[5].EventType, AnalyticsEventType::DeviceProperty);
    EXPECT_EQ(*events[5].Parameters, (AnalyticsParameters {{"value", 52.5}}));
    EXPECT_EQ(events[6].EventType, AnalyticsEventType::UnregisterDeviceProperty);
    // Compares the pointers, not the contents: an event without parameters must share the one
    // empty map.
    EXPECT_EQ(events[6].Parameters, Event::EmptyParameters());
}

TEST_F(AnalyticsServiceTest, LowerCasedNamesCollideAndTheLaterValueWins)
{
    auto& service = Configured();
    // 'A' (65) sorts before 'a' (97), so 2 is stored under "ab" first and 1 then replaces it. The
    // order inside the braces plays no part.
    service.TrackEvent(AnalyticsEventType::Custom, "X", AnalyticsEventPriority::Low, {{"ab", 1}, {"AB", 2}});
    // Map order is "AB" before "ab": the later name in that order replaces the earlier.
    EXPECT_EQ(*service.PendingEvents().at(0).Parameters, (AnalyticsParameters {{"ab", 1}}));
}

TEST_F(AnalyticsServiceTest, TimeOverrideSetsTheTimeAndIsNotSent)
{
    auto& service = Configured();
    // 2020-01-01 00:00 UTC as a Windows file time.
    const std::int64_t fileTime = 132'223'104'000'000'000;
    service.TrackEvent(
        AnalyticsEventType::Game, "e", AnalyticsEventPriority::Low, {{"time_override", fileTime}, {"kept", true}});
    const auto event = service.PendingEvents().at(0);
    // 132'223'104'000'000'000 ticks / 10'000 = 13'222'310'400'000 ms since 1601; less the
    // 11'644'473'600'000 ms from 1601 to 1970, that leaves 1'577'836'800'000.
    EXPECT_EQ(event.Time, 1'577'836'800'000);
    EXPECT_EQ(*event.Parameters, (AnalyticsParameters {{"kept", true}}));
}

TEST_F(AnalyticsServiceTest, TheThirtiethEventFlushesTheBatch)
{
    auto& service = Configured();
    Track(service, 29);
    EXPECT_TRUE(Collector->Posted().empty());
    EXPECT_EQ(service.PendingEvents().size(), 29U);
    // Track never calls Flush, so the post seen below comes from TrackEvent itself on reaching 30.
    Track(service, 1);
    EXPECT_EQ(Collector->Posted().size(), 1U);
    EXPECT_TRUE(service.PendingEvents().empty());
    EXPECT_EQ(service.NextSequence(), 1);
    EXPECT_EQ(service.FlushedEventCount(), 30);
    EXPECT_EQ(service.PostedBatchCount(), 1);
}

TEST_F(AnalyticsServiceTest, EventsWaitForTheDeviceTokenBeyondABatch)
{
    // Cleared before Configured(), because Configure is what asks the collector for a token.
    Collector->DeviceTokenToGive.clear();
    auto& service = Configured();
    Track(service, 45);
    service.Flush();
    EXPECT_TRUE(Collector->Posted().empty());
    EXPECT_EQ(service.PendingEvents().size(), 45U);

    Collector->GiveDeviceToken("token-1");
    EXPECT_EQ(Preferences().GetString(AnalyticsService::DeviceTokenKey), "token-1");
    service.Flush();
    ASSERT_EQ(Collector->Posted().size(), 1U);
    EXPECT_TRUE(service.PendingEvents().empty());
    // All 45 leave in a single post: the batch size is the point that triggers a flush, not an
    // upper limit on what one carries.
    EXPECT_EQ(service.FlushedEventCount(), 45);
}

TEST_F(AnalyticsServiceTest, SwitchedOffItKeepsNoEventAndConfigureSwitchesItOnAgain)
{
    // No collector is configured: events would wait for a device token that never comes.
    auto& service = AnalyticsService::Instance();
    // An unconfigured service that is not switched off does keep events, so there are three here
    // for SwitchOff to drop.
    Track(service, 3);
    service.SwitchOff();
    EXPECT_TRUE(service.IsSwitchedOff());
    EXPECT_TRUE(service.PendingEvents().empty());
    Track(service, 45);
    EXPECT_TRUE(service.PendingEvents().empty());

    Configured();
    EXPECT_FALSE(service.IsSwitchedOff());
    Track(service, 2);
    // The sum holds whether the two events are still pending or already flushed, and shows that
    // none of the 48 earlier ones came back.
    EXPECT_EQ(service.PendingEvents().size() + static_cast<std::size_t>(service.FlushedEventCount()), 2U);

    // Once it has a collector, switching off keeps what waits for it.
    Collector->DeviceTokenToGive.clear();
    AnalyticsService::ResetInstance();
    auto& waiting = Configured();
    Track(waiting, 3);
    waiting.SwitchOff();
    EXPECT_FALSE(waiting.IsSwitchedOff());
    EXPECT_EQ(waiting.PendingEvents().size(), 3U);
}

TEST_F(AnalyticsServiceTest, EventsWaitForConsentBeyondABatchAndGoWhenItIsGiven)
{
    auto& service = Configured();
    service.AwaitConsent();
    // 31 events cross the automatic threshold, and the explicit Flush follows, so both ways of
    // sending are shown to be held back.
    Track(service, 31);
    service.Flush();
    EXPECT_TRUE(Collector->Posted().empty());
    EXPECT_EQ(service.PendingEvents().size(), 31U);

    // No Flush follows: giving consent has to send the kept events by itself.
    service.GiveConsent();
    EXPECT_FALSE(service.IsAwaitingConsent());
    ASSERT_EQ(Collector->Posted().size(), 1U);
    EXPECT_EQ(service.FlushedEventCount(), 31);
}

TEST_F(AnalyticsServiceTest, AStoredDeviceTokenNeedsNoRegistration)
{
    // Stored before Configured(), since Configure reads the preferences first and asks the
    // collector only when they hold no token.
    Preferences().SetString(AnalyticsService::DeviceTokenKey, "stored");
    auto& service = Configured();
    EXPECT_EQ(service.DeviceToken(), "stored");
    EXPECT_TRUE(Collector->Registrations().empty());
}

TEST_F(AnalyticsServiceTest, RefusedBatchesAreKeptAndPostedFirstNextTime)
{
    auto& service = Configured();
    Collector->Refuse = true;
    Track(service, 1);
    service.Flush();
    EXPECT_EQ(service.UnsentBatchCount(), 1U);
    Collector->Refuse = false;
    service.TrackEvent(AnalyticsEventType::Game, "second", AnalyticsEventPriority::Low);
    service.Flush();
    EXPECT_EQ(service.UnsentBatchCount(), 0U);
    const auto posted = Collector->Posted();
    // Three posts were attempted, but the refused one is not recorded: the two here are the
    // retried batch and the new one.
    ASSERT_EQ(posted.size(), 2U);
    const auto contains = [](const std::vector<std::uint8_t>& bytes, std::string_view text) {
        // Searching the raw bytes works because MessagePack stores a string's characters unchanged
        // after its length header.
        return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
    };
    EXPECT_TRUE(contains(posted[0], "tick"));
    EXPECT_TRUE(contains(posted[1], "second"));
}

TEST_F(AnalyticsServiceTest, DebugBuildsRefuseParametersWithoutAnEncoding)
{
    const AnalyticsParameters bad = {{"where", engine::Value(engine::Vector2 {1, 2})}};
    auto& service = Configured(AnalyticsBuildType::Debug);
    try {
        service.TrackEvent(AnalyticsEventType::Game, "e", AnalyticsEventPriority::Low, bad);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Parameters for event e are not valid. (Parameter 'parameters')");
    }
    // The check comes before the event is added, so a refused event leaves nothing behind in the
    // batch.
    EXPECT_TRUE(service.PendingEvents().empty());

    AnalyticsService::ResetInstance();
    auto& production = Configured(AnalyticsBuildType::Production);
    production.TrackEvent(AnalyticsEventType::Game, "e", AnalyticsEventPriority::Low, bad);
    EXPECT_EQ(production.PendingEvents().size(), 1U);
    // A debug build also refuses registrations without an address or a type.
    production.TrackRegistration("", "", std::nullopt, false);
    EXPECT_EQ(production.PendingEvents().size(), 2U);
    AnalyticsService::ResetInstance();
    auto& debug = Configured(AnalyticsBuildType::Debug);
    // Unlike the unsupported parameter above, these two are dropped without an exception; one
    // thrown here would fail the test.
    debug.TrackRegistration("", "email", std::nullopt, false);
    debug.TrackViral("");
    EXPECT_TRUE(debug.PendingEvents().empty());
}

TEST(EventBatch, MessagePackBytes)
{
    EventBatch batch;
    batch.DeviceToken = "d";
    batch.Session = "s";
    batch.Sequence = 1;
    batch.BuildType = AnalyticsBuildType::Production;
    Event event;
    event.Time = 1000;
    event.Priority = AnalyticsEventPriority::High;
    event.EventType = AnalyticsEventType::Game;
    event.Name = "go";
    event.Parameters = std::make_shared<const AnalyticsParameters>(AnalyticsParameters {{"n", 5}});
    batch.Events.push_back(event);

    std::vector<std::uint8_t> expected;
    auto bytes = [&](std::initializer_list<int> values) {
        for (int value : values)
            expected.push_back(static_cast<std::uint8_t>(value));
    };
    auto text = [&](std::string_view value) {
        // The one-byte string header holds the length in its low five bits, so this helper suits
        // texts up to 31 bytes: "duplicateIndex" has 14 and gives 0xae.
        expected.push_back(static_cast<std::uint8_t>(0xa0 | value.size()));
        expected.insert(expected.end(), value.begin(), value.end());
    };
    // 0x86 is a map of six entries. The comparison is byte for byte, so the order of the keys is
    // part of what is checked.
    bytes({0x86});
    text("deviceToken"), text("d");
    text("session"), text("s");
    text("sequence"), bytes({0x01});
    // Enum values are written as their numbers, here and for priority and eventType, so
    // renumbering an enum changes what the collector receives.
    text("buildType"), bytes({0x01});
    text("eventSource"), text("client");
    text("events"), bytes({0x91, 0x86});
    // 1000 is 0x03e8, too large for one byte, so it takes the 16-bit form 0xcd, high byte first.
    text("time"), bytes({0xcd, 0x03, 0xe8});
    text("priority"), bytes({0x02});
    text("eventType"), bytes({0x00});
    text("name"), text("go");
    // The untouched index of -1 fits the single-byte negative form, 0xff.
    text("duplicateIndex"), bytes({0xff});
    text("properties"), bytes({0x81}), text("n"), bytes({0x05});
    EXPECT_EQ(batch.Serialize(), expected);
}

TEST(EventBatch, RemovesRepeatsAndNumbersEventsSharingANameAndTime)
{
    auto make = [](std::string name, std::int64_t time, int value) {
        Event event;
        event.Name = std::move(name);
        event.Time = time;
        event.Parameters = std::make_shared<const AnalyticsParameters>(AnalyticsParameters {{"v", value}});
        return event;
    };
    EventBatch batch;
    // The second event equals the first and is dropped. The two left with name "a" and time 1
    // differ in "v" and are numbered 0 and 1; "b" and the "a" at time 2 share with no other and
    // keep -1.
    batch.Events = {make("a", 1, 1), make("a", 1, 1), make("a", 1, 2), make("b", 1, 1), make("a", 2, 1)};
    batch.RemoveDuplicates();
    ASSERT_EQ(batch.Events.size(), 4U);
    EXPECT_EQ(batch.Events[0].DupeIndex, 0);
    EXPECT_EQ(batch.Events[1].DupeIndex, 1);
    EXPECT_EQ(batch.Events[2].DupeIndex, -1);
    EXPECT_EQ(batch.Events[3].DupeIndex, -1);
}

TEST(MsgPackWriter, IntegersTakeTheirShortestForm)
{
    struct Case {
        std::int64_t Value;
        std::vector<std::uint8_t> Bytes;
    };
    // The values sit at the edges of the forms: 127 and -32 are the last to fit one byte, while
    // 128 and -33 need a type byte in front. 65536 no longer fits 16 bits and takes four bytes.
    const std::vector<Case> cases = {
        {0, {0x00}},
        {127, {0x7f}},
        {128, {0xcc, 0x80}},
        {65536, {0xce, 0x00, 0x01, 0x00, 0x00}},
        {-1, {0xff}},
        {-32, {0xe0}},
        {-33, {0xd0, 0xdf}},
        {-129, {0xd1, 0xff, 0x7f}},
        {INT64_MIN, {0xd3, 0x80, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // A writer appends to what it already holds, so each case needs a new one.
        sdk::MsgPackWriter writer;
        writer.Int(c.Value);
        EXPECT_EQ(writer.Bytes(), c.Bytes) << c.Value;
    }
    sdk::MsgPackWriter writer;
    writer.Write(engine::Value(1.5F));
    writer.Write(engine::Value(std::string(32, 'x')));
    // 1.5F is 0x3fc00000 after the float marker 0xca. A string of 32 characters is one too long
    // for the short header, so it takes 0xd9 and a length byte, 0x20.
    const std::vector<std::uint8_t> head = {0xca, 0x3f, 0xc0, 0x00, 0x00, 0xd9, 0x20};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), writer.Bytes().begin()));
    EXPECT_EQ(writer.Bytes().size(), head.size() + 32);
}

} // namespace
} // namespace ruvo::analytics
