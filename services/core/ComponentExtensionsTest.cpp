#include "services/core/ComponentExtensions.h"

#include "services/core/WaitUntilWithTimeout.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo {

namespace {

engine::Routine Child(std::vector<std::string>& log)
{
    log.push_back("child");
    co_await engine::WaitForNextFrame {};
    log.push_back("child after frame");
}

engine::Routine Steps(std::vector<std::string>& log, int& counter)
{
    log.push_back("start");
    co_await engine::WaitForNextFrame {};
    log.push_back("after frame");
    co_await engine::WaitUntil([&] { return ++counter >= 3; });
    log.push_back("after condition");
    co_await Child(log);
    log.push_back("before timed wait");
    co_await engine::WaitForSecondsRealtime {1};
    log.push_back("never");
}

engine::Routine Throws()
{
    co_await engine::WaitForNextFrame {};
    throw std::runtime_error("routine failed");
}

struct Host final : engine::Component { };

} // namespace

TEST(ComponentExtensions, WithoutAHostRunsOnTheSpotUntilATimedWait)
{
    std::vector<std::string> log;
    int counter = 0;
    auto started = ComponentExtensions::StartOrRunCoroutine(nullptr, Steps(log, counter));
    EXPECT_FALSE(started.has_value());
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "start", "after frame", "after condition", "child", "child after frame", "before timed wait"}));
    EXPECT_THROW(ComponentExtensions::StartOrRunCoroutine(nullptr, Throws()), std::runtime_error);
}

using ComponentExtensionsHostTest = testing::EngineFixture;

TEST_F(ComponentExtensionsHostTest, WithALiveHostStartsTheRoutineThere)
{
    auto& host = World().CreateGameObject("Host").AddComponent<Host>();
    std::vector<std::string> log;
    int counter = 0;
    auto started
        = ComponentExtensions::StartOrRunCoroutine(engine::Handle<engine::Component>(host), Steps(log, counter));
    ASSERT_TRUE(started.has_value());
    EXPECT_TRUE(started->IsRunning());
    EXPECT_EQ(log, (std::vector<std::string> {"start"}));
    StepFrames(1);
    EXPECT_EQ(log.size(), 2U);
}

} // namespace ruvo
