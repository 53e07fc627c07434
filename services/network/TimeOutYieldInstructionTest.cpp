/*
 * Steps a fake clock in half-second frames and asks KeepWaiting by hand, so each test knows the
 * exact moment at which a wait must warn, end or go on. A scripted exchange stands in for the
 * network, and a handler on the event bus records each slow-network signal. The warning flag, the
 * set of live waits, the threshold and the shutdown flag are static, so the fixture sets them up
 * and puts them back around each test.
 */
#include "services/network/TimeOutYieldInstruction.h"

#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/network/SlowNetworkStatusChangedEvent.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// An exchange whose state the test sets directly. Abort only leaves a mark and does not set Done,
// so a test can tell an aborted exchange from a completed one.
struct FakeCall final : net::IHttpCall {
    void Abort() override { Aborted = true; }
    bool IsDone() const override { return Done; }
    std::int64_t BytesSent() const override { return Sent; }
    std::int64_t BytesReceived() const override { return Received; }
    bool Done = false;
    bool Aborted = false;
    std::int64_t Sent = 0;
    std::int64_t Received = 0;
};

class TimeOutYieldInstructionTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // Half seconds are exact in binary floating point, which lets the tests check limits at
        // equality.
        FrameInterval = std::chrono::milliseconds(500);
        // A warning left in force by an earlier test would suppress the one expected here.
        TimeOutYieldInstruction::RestoreInitialState();
        OrvantaServices::SlowNetworkWarningThresholdSeconds = 1.0F;
        _handler = DomainEvents::RegisterDomainEventHandler<SlowNetworkStatusChangedEvent>(
            std::function<void(const SlowNetworkStatusChangedEvent&)>(
                [this](const SlowNetworkStatusChangedEvent& event) {
                    // Copies the fields out at once, because the same event record is reused for
                    // the next raise. The bare pointer serves only for comparison.
                    Signals.emplace_back(event.IsNetworkSlow, event.NetworkRequest.get());
                }));
        StepFrames(1); // t = 0.5
    }
    void TearDown() override
    {
        DomainEvents::UnregisterDomainEventHandler<SlowNetworkStatusChangedEvent>(*_handler);
        OrvantaServices::SlowNetworkWarningThresholdSeconds = 5;
        OrvantaServices::IsShuttingDown = false;
        TimeOutYieldInstruction::RestoreInitialState();
        EngineFixture::TearDown();
    }

    std::vector<std::pair<bool, const net::IHttpCall*>> Signals;

private:
    // Kept because unregistering needs the very handler that registration returned.
    std::shared_ptr<GenericHandler<SlowNetworkStatusChangedEvent>> _handler;
};

// The wait starts at 0.5. The byte seen at 1.5 moves the limit from 2.5 to 3.5, so the wait lasts
// 3 s in all with a time-out of 2 s.
TEST_F(TimeOutYieldInstructionTest, EndsAfterExactlyTheTimeoutOfSilenceCountedFromTheLastByte)
{
    auto call = std::make_shared<FakeCall>();
    TimeOutYieldInstruction wait(call, 2.0F, false);
    StepFrames(2); // t = 1.5
    EXPECT_TRUE(wait.KeepWaiting());
    // The time of the last byte is when KeepWaiting notices the new count, so it must be asked
    // again before the clock moves on.
    call->Received = 10; // progress at 1.5
    EXPECT_TRUE(wait.KeepWaiting());
    StepFrames(3); // t = 3.0: silent for 1.5 s
    EXPECT_TRUE(wait.KeepWaiting());
    StepFrames(1); // t = 3.5: silent for exactly 2 s
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_TRUE(wait.TimedOut());
    EXPECT_FALSE(call->Aborted) << "the owner disposes a timed-out exchange";
    EXPECT_FLOAT_EQ(wait.TotalTime(), 3.0F);
    EXPECT_EQ(TimeOutYieldInstruction::ActiveCount(), 0U);
}

// Both waits are silent equally long, but the first one asked raises the warning and the second
// finds it already in force.
TEST_F(TimeOutYieldInstructionTest, WarnsOnceOfASlowNetworkAndClearsWhenAnyExchangeCompletes)
{
    auto silent = std::make_shared<FakeCall>();
    auto other = std::make_shared<FakeCall>();
    TimeOutYieldInstruction first(silent, 40.0F, false);
    TimeOutYieldInstruction second(other, 40.0F, false);
    StepFrames(2); // silent for exactly the threshold: not yet
    EXPECT_TRUE(first.KeepWaiting());
    EXPECT_TRUE(Signals.empty());
    // t = 2.0: silent for 1.5 s, which is past the threshold of 1 s.
    StepFrames(1);
    EXPECT_TRUE(first.KeepWaiting());
    EXPECT_TRUE(second.KeepWaiting());
    ASSERT_EQ(Signals.size(), 1U) << "one warning for the process";
    EXPECT_EQ(Signals[0], std::make_pair(true, static_cast<const net::IHttpCall*>(silent.get())));

    // The all-clear names the exchange that completed, not the silent one that caused the warning.
    // The first wait is still running at this point.
    other->Done = true;
    EXPECT_FALSE(second.KeepWaiting());
    ASSERT_EQ(Signals.size(), 2U);
    EXPECT_EQ(Signals[1], std::make_pair(false, static_cast<const net::IHttpCall*>(other.get())));
    EXPECT_FALSE(second.TimedOut());
}

// One wait refuses cancelling and the other allows it, so the same calls must affect only the
// second.
TEST_F(TimeOutYieldInstructionTest, CancelsOnlyCancellableWaitsAndEndsAllAtShutDown)
{
    auto api = std::make_shared<FakeCall>();
    auto download = std::make_shared<FakeCall>();
    TimeOutYieldInstruction request(api, 40.0F, false);
    TimeOutYieldInstruction raw(download, 40.0F, true);
    // Has no effect, whether called directly or through CancelAll, because this wait was built
    // with canCancel false.
    request.Cancel();
    TimeOutYieldInstruction::CancelAll();
    EXPECT_TRUE(request.KeepWaiting());
    // The abort happens inside this call, not in CancelAll.
    EXPECT_FALSE(raw.KeepWaiting());
    EXPECT_TRUE(raw.IsCanceled());
    EXPECT_TRUE(download->Aborted);
    EXPECT_FALSE(api->Aborted);

    OrvantaServices::IsShuttingDown = true;
    EXPECT_FALSE(request.KeepWaiting());
    // A shutdown ends the wait without counting as a time-out, so an owner must not read every
    // ending as one of the two flags.
    EXPECT_FALSE(request.TimedOut());
    EXPECT_EQ(TimeOutYieldInstruction::ActiveCount(), 0U);
}

// Three frames bring bytes with progress 0.1, 0.1 and 0.3. The repeated value is not announced,
// which leaves 0.1 and 0.3.
TEST_F(TimeOutYieldInstructionTest, AnnouncesDownloadProgressOnlyWhenBytesArriveAndItGrew)
{
    auto call = std::make_shared<FakeCall>();
    float progress = 0;
    TimeOutYieldInstruction wait(call, 40.0F, true, [&progress] { return progress; });
    std::vector<float> announced;
    wait.DownloadProgressMonitor = [&announced](float value) { announced.push_back(value); };
    for (float next : {0.1F, 0.1F, 0.3F}) {
        progress = next;
        call->Received += 100;
        StepFrames(1);
        EXPECT_TRUE(wait.KeepWaiting());
    }
    // Progress is looked at only when the received count changes, so this rise stays unannounced.
    progress = 0.9F; // grew, but no bytes came this frame
    StepFrames(1);
    EXPECT_TRUE(wait.KeepWaiting());
    EXPECT_EQ(announced, (std::vector<float> {0.1F, 0.3F}));
}

} // namespace
} // namespace ruvo
