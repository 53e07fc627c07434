/*
 * Runs the client-action log against scripted HTTP replies and real files, checking what is sent,
 * what stays on disk and what is reported as failed. A test records actions, scripts the answer of
 * the "clientactions" route, then steps frames; waiting for the storage worker around each frame
 * puts file work at known points. Requests are decoded back into lists of ids, so order and batch
 * boundaries can be compared directly. The log, storage, executors and event handlers are static,
 * so each test sets them up in a fixed order and takes them down again.
 */
#include "services/actions/ClientActionLog.h"

#include "core/common/messages/actions/ClientActionsRequest.h"
#include "core/common/messages/actions/ClientActionsResponse.h"
#include "core/common/messages/actions/TransactionClientAction.h"
#include "services/account/UserLoggedOutEvent.h"
#include "services/actions/ClientActionManager.h"
#include "services/core/DomainEvents.h"
#include "services/core/LocalStorage.h"
#include "services/network/ConnectivitySwitches.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace ruvo {
namespace {

using namespace nettest;
using testing::ScriptedHttp;
namespace fs = std::filesystem;

// Assigning Id changes the owner in the middle of a test; an empty Id means that nobody is logged
// in.
class SwitchableUser final : public ILoggedInUser {
public:
    std::optional<std::int32_t> LoggedInUserId() const override { return Id; }
    std::optional<std::int32_t> Id;
};

class ClientActionLogTest : public NetworkServiceFixture {
protected:
    // Storage and the user service are in place before the log is initialized, and the log starts
    // with user 7 logged in.
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        // Starts from a copy of the current settings, so that only the mask differs.
        DeploymentSettings scrambling = DeploymentSettings::Current();
        scrambling.ScrambleMask = 0xA7; // a throwaway test mask
        DeploymentSettings::Install(scrambling);
        OrvantaServices::IsFilePersistenceEnabled = true;
        auto& object = World().CreateGameObject("ActionsHost");
        Host = &object.AddComponent<RoutineHost>();
        LocalStorage::Initialize(*Host);
        StepFrames(1); // the storage worker starts
        CommonServiceFactory::Register<ILoggedInUser>(User);
        User->Id = 7;
        ClientActionLog::Initialize(engine::Handle<engine::Component>(Host));
        // The handler captures this fixture, so the returned object is kept for TearDown to
        // unregister.
        _failures = DomainEvents::RegisterDomainEventHandler<FailedClientActionsDomainEvent>(
            [this](const FailedClientActionsDomainEvent& event) { Failures.push_back(event); });
        // The default answer names no action as processed or failed, so a batch without a scripted
        // reply stays pending.
        Http->SetDefault(ScriptedHttp::Protobuf(Reply({}, {})));
    }

    void TearDown() override
    {
        ClientActionLog::Shutdown();
        ClientActionManager::ClearExecutors();
        DomainEvents::UnregisterDomainEventHandler<FailedClientActionsDomainEvent>(*_failures);
        // Writes still queued by the log must end before the storage itself is shut down below.
        Settle();
        if (HasFailure())
            for (const auto& [level, text] : Logs->Entries())
                std::cerr << static_cast<int>(level) << " " << text << "\n";
        LocalStorage::ShutDown({});
        CommonServiceFactory::Unregister<ILoggedInUser>();
        NetworkServiceFixture::TearDown();
    }

    // On a timeout the assertion leaves only this function: the test is marked as failed, but its
    // caller carries on.
    void Settle()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (LocalStorage::IsWriting()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the storage worker never became idle";
            std::this_thread::yield();
        }
    }

    // Waiting before each frame lets that frame see the finished file work of the previous one;
    // the last wait leaves the final frame's files ready to be checked.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            Settle();
            Frames(1);
        }
        Settle();
    }

    // Frames for that many seconds, each after the workers' jobs of the last one.
    void Wait(double seconds) { Run(static_cast<int>(seconds * 60) + 1); }

    // What the services' shut-down and the next start do.
    void Restart()
    {
        // The wait after the event matters: the next start must find on disk everything the
        // previous run was still writing.
        DomainEvents::Raise(ShutDownEvent {});
        Settle();
        ClientActionLog::Initialize(engine::Handle<engine::Component>(Host));
    }

    static std::shared_ptr<ClientAction> NewAction() { return std::make_shared<TransactionClientAction>(); }

    std::shared_ptr<ClientAction> Recorded()
    {
        auto action = NewAction();
        EXPECT_TRUE(ClientActionLog::Record(action));
        return action;
    }

    // Builds the encoded server answer. A list without ids leaves its field unset instead of
    // sending an empty list, and every failed id gets the same code 42 and text.
    static std::vector<std::uint8_t> Reply(std::vector<std::string> processed, std::vector<std::string> failed,
        std::optional<double> retryAfterSeconds = std::nullopt)
    {
        Response<ClientActionsResponse> reply;
        reply.Data = std::make_shared<ClientActionsResponse>();
        if (!processed.empty())
            reply.Data->Processed = processed;
        if (!failed.empty()) {
            reply.Data->FailedDetails.emplace();
            for (const auto& id : failed) {
                auto info = std::make_shared<FailedClientActionInfo>();
                info->Id = id;
                info->ErrorCode = 42;
                info->Message = "refused";
                reply.Data->FailedDetails->push_back(info);
            }
        }
        // This field decides how failures are treated: the tests below see a failed id reported as
        // not retryable without it, and tried again when it is 2.0.
        if (retryAfterSeconds)
            reply.Data->RetryAfter = TimeSpan::FromSeconds(*retryAfterSeconds);
        return Encode(reply);
    }

    // The ids of every batch sent to the server, in order.
    std::vector<std::vector<std::string>> Batches() const
    {
        // A request that can't be decoded fails the test but still adds an empty list, so the
        // number of batches keeps matching the number of requests. An action without an id appears
        // as an empty text.
        std::vector<std::vector<std::string>> batches;
        for (const auto& sent : Http->Requests()) {
            if (sent.Route != "clientactions" || !sent.Request.Body)
                continue;
            auto request = Protobuf().Deserialize<ClientActionsRequest>(*sent.Request.Body);
            EXPECT_TRUE(request.Ok());
            std::vector<std::string> ids;
            if (request.Ok() && request.Value().ClientActions)
                for (const auto& action : *request.Value().ClientActions)
                    ids.push_back(action->Id.value_or(""));
            batches.push_back(ids);
        }
        return batches;
    }

    // Needs an action whose id gives a file name.
    fs::path FileOf(const std::shared_ptr<ClientAction>& action) const
    {
        return DataFolder() / *ClientActionFileName(action->Id);
    }

    RoutineHost* Host = nullptr;
    std::shared_ptr<SwitchableUser> User = std::make_shared<SwitchableUser>();
    std::vector<FailedClientActionsDomainEvent> Failures;

private:
    std::shared_ptr<GenericHandler<FailedClientActionsDomainEvent>> _failures;
};

// The stored actions must go ahead of the third although it reached memory before them, and all
// three must travel in one batch. The second restart then shows that no acknowledged file was left
// to reload.
TEST_F(ClientActionLogTest, ActionsSurviveARestartAndAreSentInOrderExactlyOnce)
{
    auto first = Recorded();
    auto second = Recorded();
    EXPECT_GT(second->Timestamp, first->Timestamp) << "timestamps of one run strictly increase";
    Restart(); // before anything was sent
    Settle();
    ASSERT_TRUE(fs::exists(FileOf(first)));
    ASSERT_TRUE(fs::exists(FileOf(second)));
    EXPECT_FALSE(ClientActionLog::HasPendingClientActionsToSend()) << "memory was forgotten; the files remain";

    auto third = Recorded(); // recorded before the stored ones were reloaded
    Http->Set("clientactions", ScriptedHttp::Protobuf(Reply({*first->Id, *second->Id, *third->Id}, {})));
    Run(8);

    ASSERT_EQ(Batches(), (std::vector<std::vector<std::string>> {{*first->Id, *second->Id, *third->Id}}));
    EXPECT_EQ(ClientActionLog::NumberOfSuccessfullySentActions(), 3);
    EXPECT_FALSE(ClientActionLog::HasPendingClientActionsToSend());
    EXPECT_FALSE(fs::exists(FileOf(first)));
    EXPECT_FALSE(fs::exists(FileOf(third)));

    Restart();
    Run(8);
    EXPECT_EQ(Batches().size(), 1U) << "acknowledged actions are never sent again";
}

// The stored actions are listed and read on the storage worker, not in the frame: the frame that starts the
// reload does not hold them yet, and they are queued once the worker is done.
TEST_F(ClientActionLogTest, StoredActionsAreReadOnTheStorageWorker)
{
    auto first = Recorded();
    auto second = Recorded();
    Restart();
    Settle();
    Http->Set("clientactions", ScriptedHttp::Protobuf(Reply({*first->Id, *second->Id}, {})));

    // A bare frame does not wait for the worker, so the check sees just what the frame itself left
    // in memory. The next frame, after the wait, picks up the result.
    Frames(1);
    EXPECT_FALSE(ClientActionLog::HasPendingClientActionsToSend()) << "the frame did not read the files itself";
    Settle();
    Frames(1);
    EXPECT_TRUE(ClientActionLog::HasPendingClientActionsToSend());
    Run(6);
    EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>> {{*first->Id, *second->Id}}));
}

// A purge forgets the batch on its way as well: its late reply changes nothing and none of it goes again.
TEST_F(ClientActionLogTest, APurgeDropsTheBatchInFlightAndIgnoresItsReply)
{
    // Lets the start-up load of the empty storage finish, so the action recorded next can be sent
    // within the following few frames.
    Run(1);
    auto purged = Recorded();
    ScriptedHttp::Answer late = ScriptedHttp::Protobuf(Reply({}, {})); // nothing processed
    // Thirty frames are half a second: after the three frames run below the batch has left but its
    // reply is still to come.
    late.DelayFrames = 30;
    Http->Set("clientactions", late);
    Run(3);
    ASSERT_TRUE(ClientActionLog::IsFlushing());
    ClientActionLog::PurgeStorage();
    EXPECT_FALSE(ClientActionLog::HasPendingClientActionsToSend());
    EXPECT_FALSE(fs::exists(FileOf(purged)));

    auto next = Recorded();
    Http->Set("clientactions", ScriptedHttp::Protobuf(Reply({*next->Id}, {})));
    // These 91 frames (1.5 * 60 + 1) take the test past the late reply. Had it been applied, or
    // had the purged action been kept, the batches or the count of one below would differ.
    Wait(1.5);
    EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>> {{*purged->Id}, {*next->Id}}));
    EXPECT_FALSE(ClientActionLog::HasPendingClientActionsToSend());
    EXPECT_EQ(ClientActionLog::NumberOfSuccessfullySentActions(), 1);
}

TEST_F(ClientActionLogTest, UnprocessedActionsAreSentAgainAndServerErrorsKeepTheBatch)
{
    auto a = Recorded();
    auto b = Recorded();
    // The three answers are used in turn: the first exchange fails, the second acknowledges only
    // a, the third only b. The expected batches are therefore {a, b}, {a, b}, {b}.
    Http->On("clientactions", ScriptedHttp::TransportFailure());
    Http->On("clientactions", ScriptedHttp::Protobuf(Reply({*a->Id}, {})));
    Http->On("clientactions", ScriptedHttp::Protobuf(Reply({*b->Id}, {})));
    Run(6);
    ASSERT_EQ(Batches().size(), 1U);
    Run(6);
    EXPECT_EQ(Batches().size(), 1U) << "after a failed exchange the batch waits a moment";
    Wait(ClientActionLog::RetryPeriodSeconds);
    Run(8);
    const std::vector<std::vector<std::string>> expected = {{*a->Id, *b->Id}, {*a->Id, *b->Id}, {*b->Id}};
    EXPECT_EQ(Batches(), expected) << "b, left unprocessed, goes again on its own";
    EXPECT_EQ(ClientActionLog::NumberOfSuccessfullySentActions(), 2);
    EXPECT_TRUE(Failures.empty());
}

TEST_F(ClientActionLogTest, TamperedOrDamagedFilesAreSetAsideAndNeverSent)
{
    auto forged = Recorded();
    auto damaged = Recorded();
    auto good = Recorded();
    // No frame runs between this restart and the edits below, so the log has not begun to read the
    // files when they change.
    Restart();
    Settle();

    // Someone with access to the folder rewrites a file completely (a valid digest beside it), claiming
    // another owner: only the key-based check can notice.
    std::optional<Bytes> stored;
    // The callback has run by the time this call returns, as the next line relies on.
    LocalStorage::GetData(FileOf(forged).string(), [&](std::optional<Bytes> bytes) { stored = std::move(bytes); });
    ASSERT_TRUE(stored);
    (*stored)[4] = 8;
    // Saving through the storage gives the altered bytes a matching digest, so the file can be
    // refused only by the log's own check. Byte 4 is where the owner starts, after the four-byte
    // mark, so owner 7 becomes 8.
    LocalStorage::SaveDataAsync(FileOf(forged).string(), *stored, nullptr);
    Settle();
    {
        // Writing directly to the file bypasses the storage, so the digest beside it still belongs
        // to the old content.
        std::fstream file(FileOf(damaged), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(10);
        file.put('\x55');
    }
    ClientActionLog::Shutdown();
    ClientActionLog::Initialize(engine::Handle<engine::Component>(Host));
    Http->Set("clientactions", ScriptedHttp::Protobuf(Reply({*good->Id}, {})));
    Run(6);

    EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>> {{*good->Id}}));
    // A refused file is renamed and not deleted: its content stays available under the added
    // suffix, while the plain name is free and is not loaded again.
    for (const auto& refused : {forged, damaged}) {
        EXPECT_FALSE(fs::exists(FileOf(refused)));
        EXPECT_TRUE(fs::exists(FileOf(refused).string() + ".rejected"));
    }
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Refusing the stored client action"), 2U);
}

TEST_F(ClientActionLogTest, ALogoutHoldsTheActionsUntilTheirOwnerIsBack)
{
    Run(1); // the stored actions (none) are loaded
    auto mine = Recorded();
    // The user is cleared before the event is raised, so a handler that asks for the current user
    // already finds none.
    User->Id.reset();
    DomainEvents::Raise(UserLoggedOutEvent {});
    Run(6);
    EXPECT_TRUE(Batches().empty()) << "nothing is sent without its owner's session";
    EXPECT_FALSE(ClientActionLog::Record(NewAction())) << "nobody to record for";

    User->Id = 8;
    auto theirs = Recorded();
    Http->Set("clientactions", ScriptedHttp::Protobuf(Reply({*theirs->Id}, {})));
    // Only the action of user 8 may go out. The one of user 7 stays in the log under its own
    // owner, with its file on disk.
    Run(6);
    EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>> {{*theirs->Id}}));
    EXPECT_EQ(ClientActionLog::OwnerOf(*mine->Id), 7);
    EXPECT_TRUE(fs::exists(FileOf(mine)));

    // Switching the user back is enough to release the held action; no event is raised here.
    User->Id = 7;
    Http->Set("clientactions", ScriptedHttp::Protobuf(Reply({*mine->Id}, {})));
    Run(6);
    EXPECT_EQ(Batches().size(), 2U);
    EXPECT_EQ(Batches().back(), (std::vector<std::string> {*mine->Id}));
}

TEST_F(ClientActionLogTest, RetryableFailuresAreRetriedWithABoundFatalOnesAreReportedAtOnce)
{
    Run(1);
    // Without a retry delay the failure is final: one batch, one event, and the file is removed at
    // once.
    auto fatal = Recorded();
    Http->Set("clientactions", ScriptedHttp::Protobuf(Reply({}, {*fatal->Id})));
    Run(6);
    ASSERT_EQ(Failures.size(), 1U);
    EXPECT_FALSE(Failures[0].IsRetryable);
    ASSERT_EQ(Failures[0].FailedActions.size(), 1U);
    EXPECT_EQ(Failures[0].FailedActions[0].Id, *fatal->Id);
    EXPECT_EQ(Failures[0].FailedActions[0].ErrorCode, 42);
    EXPECT_FALSE(fs::exists(FileOf(fatal)));
    EXPECT_FALSE(ClientActionLog::HasPendingClientActionsToSend());

    auto busy = Recorded();
    Http->Set("clientactions", ScriptedHttp::Protobuf(Reply({}, {*busy->Id}, 2.0)));
    Run(6);
    EXPECT_EQ(Batches().size(), 2U);
    EXPECT_EQ(Failures.size(), 1U) << "a retryable failure is kept, not reported";
    // One second is well inside the requested two, so the batch count must stand still.
    Wait(1.0);
    EXPECT_EQ(Batches().size(), 2U) << "the server's RetryAfter is respected";
    // Counting starts at 2 because the batch sent above was the first attempt. Each pass waits
    // slightly longer than the two seconds asked for, then gives the batch a few frames to go out
    // and be answered.
    for (int attempt = 2; attempt <= ClientActionLog::MaxRetryableAttempts; ++attempt) {
        Wait(2.1);
        Run(3);
    }
    // The extra one is the batch of the fatal action: a bound of 3, for example, would give 4
    // batches in all.
    EXPECT_EQ(Batches().size(), 1U + ClientActionLog::MaxRetryableAttempts);
    ASSERT_EQ(Failures.size(), 2U) << "given up after the bound";
    EXPECT_TRUE(Failures[1].IsRetryable);
    EXPECT_FALSE(fs::exists(FileOf(busy)));
    // Five seconds exceed the retry delay, so an action still queued would show up as another
    // batch.
    Wait(5);
    EXPECT_EQ(Batches().size(), 1U + ClientActionLog::MaxRetryableAttempts);
}

TEST_F(ClientActionLogTest, ADrainThatTimesOutGoesOfflineUntilTheActionsAreSent)
{
    auto action = Recorded();
    ScriptedHttp::Answer late = ScriptedHttp::Protobuf(Reply({*action->Id}, {}));
    late.DelayFrames = 240; // four seconds
    Http->Set("clientactions", late);
    int completions = 0;
    // The limit is two seconds and the reply takes 240 frames. After 61 frames nothing has
    // completed; after 152 the limit has passed and the callback has run; after 273 the reply is
    // in, the forced offline state ends and the callback is not called again.
    ClientActionLog::DrainPendingClientActions(2.0, [&] { ++completions; });
    Wait(1);
    EXPECT_EQ(completions, 0);
    Wait(1.5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(ConnectivitySwitches::ForceOffline);
    Wait(2);
    EXPECT_FALSE(ClientActionLog::HasPendingClientActionsToSend());
    EXPECT_FALSE(ConnectivitySwitches::ForceOffline) << "back online once the actions are sent";
    EXPECT_EQ(completions, 1);
}

// Kept outside the executors, since the test registers a new one for each case and needs a total
// over all of them.
struct Ledger {
    int Applied = 0;
};

// Plays each outcome an executor can have: throwing, returning false or succeeding. The counter
// moves only on success, in keeping with the rule that a failed execution leaves local state
// unchanged.
class LedgerExecutor final : public ClientActionExecutor<TransactionClientAction> {
public:
    explicit LedgerExecutor(Ledger& ledger, bool fail, bool throws)
        : _ledger(ledger)
        , _fail(fail)
        , _throws(throws)
    { }
    bool Execute(TransactionClientAction&) override
    {
        if (_throws)
            throw std::runtime_error("disk full");
        if (_fail)
            return false;
        ++_ledger.Applied;
        return true;
    }

private:
    Ledger& _ledger;
    bool _fail;
    bool _throws;
};

// Adds nothing to its base but has a type of its own, which the lookup of executors must tell
// apart.
class OtherAction final : public TransactionClientAction { };

TEST_F(ClientActionLogTest, AFailedExecutionIsNeverRecordedAsDone)
{
    Run(1);
    Ledger ledger;
    auto action = NewAction();
    EXPECT_FALSE(ClientActionManager::Execute(action)) << "no executor";
    EXPECT_FALSE(ClientActionLog::HasPendingClientActionsToSend());
    EXPECT_EQ(Logs->Count(LogLevel::Error,
                  "because no ClientActionExecutor is available for it - annotate an implementation of "
                  "IClientActionExecutor with the [ClientActionExecutor] attribute for this type of ClientAction"),
        1U);

    struct Case {
        bool Fail, Throws, Done;
    };
    // Each registration replaces the previous executor of the same type. Only the last case may
    // leave a pending action and a file, which shows that the first two were taken back.
    for (const Case& c : {Case {true, false, false}, Case {false, true, false}, Case {false, false, true}}) {
        ClientActionManager::Register(std::make_shared<LedgerExecutor>(ledger, c.Fail, c.Throws));
        auto next = NewAction();
        EXPECT_EQ(ClientActionManager::Execute(next), c.Done);
        Settle();
        EXPECT_EQ(ClientActionLog::HasPendingClientActionsToSend(), c.Done);
        EXPECT_EQ(fs::exists(FileOf(next)), c.Done);
        if (c.Done) {
            EXPECT_GT(next->Timestamp, 0) << "recorded before it was applied";
            Http->Set("clientactions", ScriptedHttp::Protobuf(Reply({*next->Id}, {})));
        }
    }
    EXPECT_EQ(ledger.Applied, 1);
    // Refused before anything is recorded, so the frames below still produce a single batch.
    EXPECT_FALSE(ClientActionManager::Execute(std::make_shared<OtherAction>())) << "executors go by exact type";
    Run(6);
    EXPECT_EQ(Batches().size(), 1U);
    EXPECT_EQ(ClientActionLog::NumberOfSuccessfullySentActions(), 1);
}

} // namespace
} // namespace ruvo
