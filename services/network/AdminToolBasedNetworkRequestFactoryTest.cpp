/*
 * Runs simulated requests from the call to the callback, against fake settings and a seeded random
 * source, with game time advanced by hand. Callbacks made by Record store each response with the
 * game time of its arrival, so a test can check both content and moment. The fixture registers the
 * fakes in the service locator before a test and removes them after it, because that registration
 * would otherwise outlive the test.
 */
#if RUVO_DEVELOPER

#include "services/network/AdminToolBasedNetworkRequestFactory.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace ruvo {
namespace {

// Declares no wire fields: the fake settings hand over ready values in a std::any, so no Prize is
// read from JSON here.
struct Prize {
    std::string Name;
    static constexpr auto WireFields() { return wire::Fields(); }
};
using Prizes = std::vector<Prize>;

// Ignores the requested type and returns the stored value as it is. A test can therefore provoke a
// conversion failure by storing an int under a key that is read as a Prize.
class FakeSettings final : public IObjectGameConfig {
public:
    std::any GetObjectGameConfig(std::string_view key, std::any defaultValue, const std::type_info&) override
    {
        // Thrown inside the try block of SimulateNetworkRequest, which answers with the fixed
        // grabbing message and drops this text.
        if (Unreadable)
            throw std::runtime_error("the setting is not valid JSON");
        const auto found = Values.find(std::string(key));
        return found == Values.end() ? defaultValue : found->second;
    }
    std::map<std::string, std::any> Values;
    bool Unreadable = false;
};

// The constant seed keeps the random delays from varying between runs.
struct SeededRandom final : IRandom {
    RandomGenerator Generator {7};
    RandomGenerator& Random() override { return Generator; }
};

class SimulatedFactory final : public AdminToolBasedNetworkRequestFactory { };

class AdminToolBasedNetworkRequestFactoryTest : public testing::EngineFixture {
protected:
    using Factory = AdminToolBasedNetworkRequestFactory;

    void SetUp() override
    {
        // Short frames keep a delivery close to its due time: the first test allows only 10 ms
        // beyond the delay.
        FrameInterval = std::chrono::milliseconds(1);
        CommonServiceFactory::Register<IObjectGameConfig>(Settings);
        CommonServiceFactory::Register<IRandom>(std::make_shared<SeededRandom>());
    }
    void TearDown() override
    {
        // The base teardown comes first, so both services stay registered until it is over.
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<IObjectGameConfig>();
        CommonServiceFactory::Unregister<IRandom>();
    }

    // Records every delivery with the game time at which it came.
    Factory::Callback<Prize> Record()
    {
        // The callback captures the fixture, so it must not run after the test object is gone.
        return [this](const Response<Prize>& response) {
            Deliveries.push_back(response);
            Times.push_back(World().GetTime().ScaledTime());
        };
    }

    // The test keeps its own pointer to the registered object, so it can change values between
    // requests.
    std::shared_ptr<FakeSettings> Settings = std::make_shared<FakeSettings>();
    std::vector<Response<Prize>> Deliveries;
    std::vector<double> Times;
};

TEST_F(AdminToolBasedNetworkRequestFactoryTest, AnswersWithTheSettingAfterTheDelay)
{
    Settings->Values["DEBUG-prize"] = Prize {"from settings"};
    struct Case {
        float Delay;
        double NotBefore;
        double By;
    };
    // The delay of 1.5 s is used as given, while 0 becomes a random delay from 0.05 s to 0.2 s;
    // that is why the second case has a range of arrival times.
    for (const Case c : {Case {1.5f, 1.5, 1.51}, Case {0.0f, 0.05, 0.21}}) {
        SCOPED_TRACE(c.Delay);
        Deliveries.clear();
        Times.clear();
        const double start = World().GetTime().ScaledTime();
        Factory::SimulateNetworkRequest<Prize>("DEBUG-prize", Prize {"default"}, Record(), {}, c.Delay);
        EXPECT_TRUE(Deliveries.empty()) << "nothing is delivered before the delay";
        AdvanceTime(c.By);
        ASSERT_EQ(Deliveries.size(), 1u);
        // The tolerance absorbs rounding in the summed frame times.
        EXPECT_GE(Times[0] - start, c.NotBefore - 1e-6);
        EXPECT_TRUE(Deliveries[0].Succeeded());
        ASSERT_TRUE(Deliveries[0].Data);
        EXPECT_EQ(Deliveries[0].Data->Name, "from settings");
    }
    // Draws repeatedly, since a single random delay would say little about the bounds.
    for (int i = 0; i < 50; ++i) {
        const float delay = Factory::EffectiveDelay(0);
        EXPECT_GE(delay, Factory::NetworkRequestMinDelay);
        EXPECT_LE(delay, Factory::NetworkRequestMaxDelay);
    }
}

TEST_F(AdminToolBasedNetworkRequestFactoryTest, ListSettingsDeliverTheFirstAcceptedElement)
{
    Settings->Values["DEBUG-list"] = Prizes {{"a"}, {"b"}, {"c"}};
    const auto notFirst = [](const Prize& prize) { return prize.Name != "a"; };
    // The delays of 0.1, 0.2 and 0.3 s fix the order of arrival, which the indices into Deliveries
    // below rely on.
    Factory::SimulateNetworkRequest<Prize>("DEBUG-list", Prizes {}, Record(), notFirst, 0.1f);
    Factory::SimulateNetworkRequest<Prize>(
        "DEBUG-list", Prizes {}, Record(), [](const Prize&) { return false; }, 0.2f);
    // The missing predicate is noticed only when the list is converted, so this failure arrives
    // after the delay and not during the call.
    Factory::SimulateNetworkRequest<Prize>("DEBUG-list", Prizes {}, Record(), {}, 0.3f);
    AdvanceTime(0.35);
    ASSERT_EQ(Deliveries.size(), 3u);
    ASSERT_TRUE(Deliveries[0].Succeeded() && Deliveries[0].Data);
    EXPECT_EQ(Deliveries[0].Data->Name, "b");
    EXPECT_TRUE(Deliveries[1].Succeeded()) << "no element accepted: a success without data";
    EXPECT_FALSE(Deliveries[1].Data);
    EXPECT_FALSE(Deliveries[2].Succeeded()) << "a list needs a predicate";
    ASSERT_TRUE(Deliveries[2].Error);
    EXPECT_NE(Deliveries[2].Error->Message->find("predicate"), std::string::npos);
}

TEST_F(AdminToolBasedNetworkRequestFactoryTest, FailuresReachTheCallbackOnce)
{
    // A setting that cannot be read fails at once, before the call returns.
    Settings->Unreadable = true;
    Factory::SimulateNetworkRequest<Prize>("DEBUG-prize", Prize {}, Record(), {}, 1.0f);
    // The requested delay of 1 s plays no part: the exception is caught before anything is
    // scheduled.
    ASSERT_EQ(Deliveries.size(), 1u);
    EXPECT_FALSE(Deliveries[0].IsSuccess);
    ASSERT_TRUE(Deliveries[0].Error);
    EXPECT_EQ(Deliveries[0].Error->ErrorCode, -1);
    EXPECT_EQ(Deliveries[0].Error->StatusCode, 400);
    EXPECT_EQ(Deliveries[0].Error->Message, "Error grabbing the game config");
    EXPECT_FALSE(Deliveries[0].Error->StackTrace);

    // A value of another type fails after the delay; settings that are missing give the default.
    Settings->Unreadable = false;
    // An int is neither a Prize, a shared pointer to one, nor a list of either, so Convert ends in
    // FailConversion.
    Settings->Values["DEBUG-number"] = 5;
    Factory::SimulateNetworkRequest<Prize>("DEBUG-number", Prize {}, Record(), {}, 0.1f);
    Factory::SimulateNetworkRequest<Prize>("DEBUG-missing", Prize {"default"}, Record(), {}, 0.1f);
    // Still only the earlier failure: neither the bad value nor the default is delivered during
    // the call.
    EXPECT_EQ(Deliveries.size(), 1u);
    AdvanceTime(0.15);
    ASSERT_EQ(Deliveries.size(), 3u);
    // Both requests have the same delay, so the indices assume that their routines finish in the
    // order they were started.
    EXPECT_FALSE(Deliveries[1].IsSuccess);
    EXPECT_EQ(Deliveries[1].Error->StatusCode, 400);
    ASSERT_TRUE(Deliveries[2].Data);
    EXPECT_EQ(Deliveries[2].Data->Name, "default");

    // No settings registered: the same immediate failure.
    CommonServiceFactory::Unregister<IObjectGameConfig>();
    // ConfigManager throws inside the same try block as an unreadable setting, hence the identical
    // message.
    Factory::SimulateNetworkRequest<Prize>("DEBUG-prize", Prize {}, Record(), {}, 0.1f);
    ASSERT_EQ(Deliveries.size(), 4u);
    EXPECT_EQ(Deliveries[3].Error->Message, "Error grabbing the game config");
}

TEST_F(AdminToolBasedNetworkRequestFactoryTest, AHandlerThatThrowsIsNotCalledAgain)
{
    testing::CapturedLog log;
    Settings->Values["DEBUG-prize"] = Prize {"p"};
    int calls = 0;
    Factory::SimulateNetworkRequest<Prize>(
        "DEBUG-prize", Prize {},
        [&calls](const Response<Prize>&) {
            ++calls;
            throw std::runtime_error("handler broke");
        },
        {}, 0.1f);
    // Runs far past the delay of 0.1 s so that a second call of the handler would show up.
    AdvanceTime(1.0);
    EXPECT_EQ(calls, 1) << "the success is not followed by a failure for the same request";
    EXPECT_EQ(log.Count(LogLevel::Error, "handler broke"), 1u);

    // No callback: nothing to deliver, nothing fails.
    Factory::SimulateNetworkRequest<Prize>("DEBUG-prize", Prize {}, {}, {}, 0.1f);
    // The routine is still scheduled, but the delivery step returns on the empty callback before
    // it converts anything.
    AdvanceTime(0.2);
}

TEST_F(AdminToolBasedNetworkRequestFactoryTest, TheRoutineFormWaitsAndDeliversOnce)
{
    auto routine = Factory::SimulateDeferredNetworkRequest<Prize>(std::any(Prize {"r"}), Record(), {}, 0.5f);
    // The routine has not been started yet, so the time is taken here, just before the world
    // begins to run it.
    const double start = World().GetTime().ScaledTime();
    World().StartCoroutine(std::move(routine));
    AdvanceTime(0.4);
    EXPECT_TRUE(Deliveries.empty());
    // The total is now 0.6 s, past the delay of 0.5 s.
    AdvanceTime(0.2);
    ASSERT_EQ(Deliveries.size(), 1u);
    EXPECT_GE(Times[0] - start, 0.5 - 1e-6);
    ASSERT_TRUE(Deliveries[0].Data);
    EXPECT_EQ(Deliveries[0].Data->Name, "r");
    // A value that cannot be converted still reaches the caller, as a failure.
    World().StartCoroutine(Factory::SimulateDeferredNetworkRequest<Prize>(std::any(3.5), Record(), {}, 0.1f));
    AdvanceTime(0.2);
    ASSERT_EQ(Deliveries.size(), 2u);
    EXPECT_FALSE(Deliveries[1].IsSuccess);
    // Gives a repeated delivery time to appear; the count must stay at two.
    AdvanceTime(1.0);
    EXPECT_EQ(Deliveries.size(), 2u);
}

} // namespace
} // namespace ruvo

#endif // RUVO_DEVELOPER
