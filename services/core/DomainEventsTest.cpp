/*
 * Tests the domain-event bus, the path that lets server events onto it, and the scope that undoes
 * registrations in one go. A typical test registers handlers that write to a local list or
 * counter, raises an event and compares the result, which checks order and count together. The bus
 * and the server-event names are static state shared between tests, so the fixture resets both
 * before and after each one. Handlers and the locals they capture by reference live in the test
 * body, so raises must happen there too.
 */
#include "services/core/DomainEvents.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/wire/ISerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo {

struct PingEvent {
    int Value = 0;
};
struct PongEvent { };
struct BaseEvent {
    int Value = 0;
};
// Inherits from BaseEvent to show that delivery goes by the class named at the raise, not by
// inheritance.
struct DerivedEvent : BaseEvent { };

struct RemoteEvent {
    int Value = 0;
};
struct NamedRemoteEvent { };
struct LocalOnlyEvent { };

RUVO_SERVER_EVENT(RemoteEvent);
// The std::type_identity parameter names the class without needing an object of it. The first
// string is the name the server path lists, so this event appears as remote-named rather than
// under its class name.
constexpr ServerEventDataAttribute RuvoServerEventData(std::type_identity<NamedRemoteEvent>)
{
    return {"remote-named", "NamedRemoteEvent"};
}
// Carries no mark of its own; a static_assert further down pins that the mark on RemoteEvent is
// not inherited.
struct DerivedRemoteEvent : RemoteEvent { };

namespace {

// Acts as factory and logger at once, so each logger it hands out writes to the same Entries. It
// must be owned by a shared_ptr, because shared_from_this throws std::bad_weak_ptr otherwise.
struct CapturingLogger final : ILogger, ILoggerFactory, std::enable_shared_from_this<CapturingLogger> {
    using ILogger::Log;
    std::vector<std::string> Entries;
    std::vector<std::string> Names;
    bool IsEnabled(LogLevel) const override { return true; }
    void Log(LogLevel level, std::string_view message) override
    {
        // Lower levels are dropped, so the number of entries equals the number of errors reported.
        if (level == LogLevel::Error) {
            Entries.emplace_back(message);
        }
    }
    std::shared_ptr<ILogger> GetLogger(std::string_view name) override
    {
        Names.emplace_back(name);
        return shared_from_this();
    }
};

class DomainEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset here as well as in TearDown, since a test outside this fixture could leave
        // handlers behind.
        DomainEvents::ShutDown();
        ServerEvents::Clear();
    }
    void TearDown() override
    {
        DomainEvents::ShutDown();
        ServerEvents::Clear();
    }
};

// The order of the bases matters: each base records its event class during construction, so
// PingEvent precedes PongEvent in HandledEvents, and a test below expects that.
struct Recorder final : IDomainEventHandler<PingEvent>, IDomainEventHandler<PongEvent> {
    // Not owned; the list must outlive the recorder.
    std::vector<std::string>* Log = nullptr;
    std::string Name;
    Recorder(std::vector<std::string>& log, std::string name)
        : Log(&log)
        , Name(std::move(name))
    { }
    void Handle(const PingEvent&) override { Log->push_back(Name + ":ping"); }
    void Handle(const PongEvent&) override { Log->push_back(Name + ":pong"); }
};

struct AutoPing final : IDomainEventAutoHandler<PingEvent> {
    // The counters are static because the bus builds the instance itself and the test gets no
    // pointer to it.
    static inline int Made = 0;
    static inline int Handled = 0;
    AutoPing() { ++Made; }
    void Handle(const PingEvent&) override { ++Handled; }
};

} // namespace

TEST_F(DomainEventsTest, DeliversToExactClassInRegistrationOrderAndSurvivesThrowingHandlers)
{
    auto logger = std::make_shared<CapturingLogger>();
    auto previous = LogManager::Instance().GetFactory();
    LogManager::Instance().SetFactory(logger);
    std::vector<int> calls;
    auto first
        = DomainEvents::RegisterDomainEventHandler<PingEvent>([&](const PingEvent& e) { calls.push_back(e.Value); });
    // Sits between two well-behaved handlers, so the test sees both that the earlier one ran and
    // that the later one still gets its turn after the throw.
    auto second = DomainEvents::RegisterDomainEventHandler<PingEvent>([&](const PingEvent&) {
        calls.push_back(-1);
        throw std::runtime_error("boom");
    });
    auto third = DomainEvents::RegisterDomainEventHandler<PingEvent>(
        [&](const PingEvent& e) { calls.push_back(e.Value * 10); });
    auto derived
        = DomainEvents::RegisterDomainEventHandler<DerivedEvent>([&](const DerivedEvent&) { calls.push_back(99); });

    EXPECT_NO_THROW(DomainEvents::Raise(PingEvent {7}));
    // With the value 7 the first handler adds 7, the second adds -1 before it throws, and the
    // third adds 7 * 10 = 70.
    EXPECT_EQ(calls, (std::vector<int> {7, -1, 70}));
    // Put back before the ASSERT below, which leaves the test on failure and would otherwise keep
    // the capturing factory installed.
    LogManager::Instance().SetFactory(previous);
    ASSERT_EQ(logger->Entries.size(), 1U);
    // Only the two ends of the message are pinned; the text between them may change freely.
    EXPECT_TRUE(logger->Entries[0].starts_with("Error handler Handle - "));
    EXPECT_TRUE(logger->Entries[0].ends_with("boom"));
    EXPECT_EQ(logger->Names, (std::vector<std::string> {"DomainEvents"}));

    // A derived object raised as its base class reaches only the base class's handlers (none here).
    calls.clear();
    DerivedEvent asBase;
    // The explicit template argument does the work here: left to deduction, the call would take
    // DerivedEvent and the handler above would add 99.
    DomainEvents::Raise<BaseEvent>(asBase);
    DomainEvents::Raise(PongEvent {});
    EXPECT_TRUE(calls.empty());
}

TEST_F(DomainEventsTest, HandlerRemovedDuringRaiseIsNotCalledAfterwardsAndAddedOneWaits)
{
    std::vector<std::string> calls;
    // Declared ahead of the first handler because its lambda captures both pointers by reference;
    // they are still null when it is registered.
    std::shared_ptr<GenericHandler<PingEvent>> second;
    std::shared_ptr<GenericHandler<PingEvent>> late;
    auto first = DomainEvents::RegisterDomainEventHandler<PingEvent>([&](const PingEvent&) {
        calls.push_back("first");
        // Non-null only on the first raise; on the second one the pointer is already reset and the
        // removal is skipped.
        if (second) {
            DomainEvents::UnregisterDomainEventHandler(*second);
            second.reset(); // the owner lets go: calling it now would reach a dead object
        }
        // Keeps the second raise from registering another late handler.
        if (!late) {
            late = DomainEvents::RegisterDomainEventHandler<PingEvent>(
                [&](const PingEvent&) { calls.push_back("late"); });
        }
    });
    // Registered after the first handler, so the first one runs while this one is still waiting
    // its turn.
    second = DomainEvents::RegisterDomainEventHandler<PingEvent>([&](const PingEvent&) { calls.push_back("second"); });

    DomainEvents::Raise(PingEvent {});
    // The removed handler is skipped although the raise had already begun, and the one added
    // during the raise is not yet called.
    EXPECT_EQ(calls, (std::vector<std::string> {"first"}));
    calls.clear();
    DomainEvents::Raise(PingEvent {});
    // On the second raise nothing is removed or added, so the late handler simply follows the
    // first.
    EXPECT_EQ(calls, (std::vector<std::string> {"first", "late"}));
}

TEST_F(DomainEventsTest, NestedRaiseCompletesBeforeOuterMovesOn)
{
    std::vector<std::string> calls;
    auto a = DomainEvents::RegisterDomainEventHandler<PingEvent>([&](const PingEvent&) {
        calls.push_back("ping1");
        // Raised in the middle of the outer delivery: pong must be in the list before control
        // comes back here and the outer raise goes on to ping2.
        DomainEvents::Raise(PongEvent {});
    });
    auto b = DomainEvents::RegisterDomainEventHandler<PingEvent>([&](const PingEvent&) { calls.push_back("ping2"); });
    auto c = DomainEvents::RegisterDomainEventHandler<PongEvent>([&](const PongEvent&) { calls.push_back("pong"); });
    DomainEvents::Raise(PingEvent {});
    EXPECT_EQ(calls, (std::vector<std::string> {"ping1", "pong", "ping2"}));
}

TEST_F(DomainEventsTest, SameObjectTwiceIsCalledTwiceAndOneUnregisterRemovesOneEntry)
{
    std::vector<std::string> calls;
    Recorder recorder(calls, "r");
    DomainEvents::RegisterDomainEventHandler<PingEvent>(recorder);
    DomainEvents::RegisterDomainEventHandler<PingEvent>(recorder);
    DomainEvents::Raise(PingEvent {});
    EXPECT_EQ(calls.size(), 2U);

    calls.clear();
    // Two entries minus one leaves one, hence a single call on the next raise.
    DomainEvents::UnregisterDomainEventHandler<PingEvent>(recorder);
    DomainEvents::Raise(PingEvent {});
    EXPECT_EQ(calls.size(), 1U);

    // Unregistering what is not registered is harmless.
    DomainEvents::UnregisterDomainEventHandler<PingEvent>(recorder);
    // The call above took the last PingEvent entry, so this one finds nothing; the recorder was
    // never registered for PongEvent either.
    DomainEvents::UnregisterDomainEventHandler<PingEvent>(recorder);
    DomainEvents::UnregisterDomainEventHandler<PongEvent>(recorder);
}

TEST_F(DomainEventsTest, NonGenericFormsCoverEveryHandledClassInBaseOrder)
{
    std::vector<std::string> calls;
    Recorder recorder(calls, "r");
    auto types = DomainEvents::GetIDomainEventTypes(recorder);
    ASSERT_EQ(types.size(), 2U);
    EXPECT_EQ(types[0], DomainEventType::Of<PingEvent>());
    EXPECT_EQ(types[1], DomainEventType::Of<PongEvent>());

    // Through the marker base the static type no longer says which events are handled, so the bus
    // has to go by what the object recorded in HandledEvents.
    IDomainEventHandler<>& asMarker = recorder;
    DomainEvents::RegisterDomainEventHandler(asMarker);
    DomainEvents::Raise(PingEvent {});
    DomainEvents::Raise(PongEvent {});
    EXPECT_EQ(calls, (std::vector<std::string> {"r:ping", "r:pong"}));

    calls.clear();
    DomainEvents::UnregisterDomainEventHandler(asMarker);
    DomainEvents::Raise(PingEvent {});
    DomainEvents::Raise(PongEvent {});
    EXPECT_TRUE(calls.empty());
}

TEST_F(DomainEventsTest, TwoArgumentFormIntoForeignClassFailsTheRaiseBeforeAnyHandler)
{
    int pings = 0;
    auto ping = DomainEvents::RegisterDomainEventHandler<PingEvent>([&](const PingEvent&) { ++pings; });
    GenericHandler<PongEvent> pongOnly([](const PongEvent&) {});
    const DomainEventType classes[] = {DomainEventType::Of<PingEvent>()};
    // The class list puts a PongEvent handler among the PingEvent handlers. Registration accepts
    // this; the mismatch shows only when PingEvent is raised.
    DomainEvents::RegisterDomainEventHandler(pongOnly, classes);

    EXPECT_THROW(DomainEvents::Raise(PingEvent {}), std::logic_error);
    // The good handler was registered first and still was not called, so the mismatch has to be
    // found before delivery starts, not when its turn comes.
    EXPECT_EQ(pings, 0);

    // Removed with the same class list, because the handler itself records only PongEvent and not
    // the class it was filed under.
    DomainEvents::UnregisterDomainEventHandler(pongOnly, classes);
    DomainEvents::Raise(PingEvent {});
    EXPECT_EQ(pings, 1);
}

TEST_F(DomainEventsTest, FirstRaiseHookCanHoldBackDeliveryOncePerClassUntilShutDown)
{
    std::vector<int> calls;
    // Keeps the delivery that the hook held back, so that the test decides when it happens.
    std::function<void()> held;
    int consulted = 0;
    auto handler
        = DomainEvents::RegisterDomainEventHandler<PingEvent>([&](const PingEvent& e) { calls.push_back(e.Value); });
    DomainEvents::SetOnFirstRaise([&](const DomainEventType& type, std::function<void()> reRaise) {
        EXPECT_EQ(type, DomainEventType::Of<PingEvent>());
        ++consulted;
        held = std::move(reRaise);
        // False stops this raise; the event then arrives only if the stored function is called.
        return false;
    });

    DomainEvents::Raise(PingEvent {1});
    EXPECT_TRUE(calls.empty());
    // The temporary with value 1 is gone by now, so the stored function needs its own copy of the
    // event to deliver it.
    held();
    DomainEvents::Raise(PingEvent {2});
    EXPECT_EQ(calls, (std::vector<int> {1, 2}));
    // The hook ran for value 1 only; neither the held delivery nor the raise of 2 asked it again.
    EXPECT_EQ(consulted, 1);

    // Shut-down forgets handlers, hook and the raised classes; a new hook is consulted again.
    DomainEvents::ShutDown();
    calls.clear();
    DomainEvents::Raise(PingEvent {3});
    EXPECT_TRUE(calls.empty());
    DomainEvents::SetOnFirstRaise([&](const DomainEventType&, std::function<void()>) {
        ++consulted;
        return true;
    });
    DomainEvents::Raise(PingEvent {4});
    // The raise of 3 had no hook to ask and did not use up the first turn, so 4 still consults the
    // new one: 1 + 1 = 2.
    EXPECT_EQ(consulted, 2);
}

TEST_F(DomainEventsTest, ObserverFailuresAreContained)
{
    // Counts before throwing, so the test can tell a contained failure from a callback that never
    // ran.
    struct ThrowingObserver final : IDomainEventObserver {
        int Raises = 0;
        int Handles = 0;
        void OnRaise(const ObservedDomainEvent& args) override
        {
            ++Raises;
            EXPECT_EQ(args.Get<PingEvent>()->Value, 5);
            throw std::runtime_error("observer");
        }
        void OnHandle(IDomainEventHandler<>&, const ObservedDomainEvent&) override
        {
            ++Handles;
            throw std::runtime_error("observer");
        }
    } observer;
    int handled = 0;
    auto handler = DomainEvents::RegisterDomainEventHandler<PingEvent>([&](const PingEvent&) { ++handled; });
    DomainEvents::SetEventObserver(&observer);
    EXPECT_NO_THROW(DomainEvents::Raise(PingEvent {5}));
    EXPECT_EQ(observer.Raises, 1);
    EXPECT_EQ(observer.Handles, 1);
    // Neither the throw from OnRaise nor the one from OnHandle may cost the handler its call.
    EXPECT_EQ(handled, 1);
}

TEST_F(DomainEventsTest, AutomaticHandlersComeOnlyFromLibraries)
{
    AutoPing byHand;
    EXPECT_THROW(DomainEvents::RegisterDomainEventHandler<PingEvent>(byHand), std::invalid_argument);
    // The marker form is tried as well, since there the auto flag can be found only at run time,
    // from the object's recorded events.
    IDomainEventHandler<>& asMarker = byHand;
    EXPECT_THROW(DomainEvents::RegisterDomainEventHandler(asMarker), std::invalid_argument);

    // Holds for a concrete auto handler, but not for a class with plain handler bases nor for the
    // auto-handler interface itself.
    static_assert(DomainEvents::IsHandler<AutoPing>());
    static_assert(!DomainEvents::IsHandler<Recorder>());
    static_assert(!DomainEvents::IsHandler<IDomainEventAutoHandler<PingEvent>>());

    DomainEventHandlerLibrary library;
    library.Add<AutoPing>();
    const DomainEventHandlerLibrary* libraries[] = {&library};
    // The object made by hand above has already raised this counter, so it is reset before the
    // library makes its own.
    AutoPing::Made = 0;
    AutoPing::Handled = 0;
    DomainEvents::RegisterDomainEventHandlers(libraries);
    EXPECT_EQ(AutoPing::Made, 1);
    DomainEvents::Raise(PingEvent {});
    EXPECT_EQ(AutoPing::Handled, 1);
    DomainEvents::RemoveAllHandlers();
    DomainEvents::Raise(PingEvent {});
    // Still 1 after another raise, which shows that RemoveAllHandlers also drops handlers the bus
    // made itself.
    EXPECT_EQ(AutoPing::Handled, 1);
}

namespace {
// Reads a one-byte payload; anything else fails like a bad message, 0xFF like a reader that throws.
struct FakeEventsSerializer final : IServerEventsSerializer {
    wire::WireResult<std::any> Deserialize(
        std::span<const std::uint8_t> data, std::int32_t, const std::type_info& type) const override
    {
        if (data.size() != 1) {
            return wire::WireError {wire::WireErrorKind::OutOfRange, "bad payload"};
        }
        // Comes after the size check, because an empty payload has no first byte to look at.
        if (data[0] == 0xFF) {
            throw std::runtime_error("reader bug");
        }
        // RemoteEvent is returned in a shared_ptr and the other class by value, so the forwarding
        // side meets both shapes of result.
        if (type == typeid(RemoteEvent)) {
            return std::any(std::make_shared<RemoteEvent>(RemoteEvent {data[0]}));
        }
        return std::any(NamedRemoteEvent {});
    }
    wire::WireResult<Bytes> SerializeObject(const std::any&) const override { return Bytes {}; }
    std::string_view MimeType() const override { return "test"; }
};
} // namespace

TEST_F(DomainEventsTest, OnlyMarkedClassesWithGenericHandlersArriveFromTheServer)
{
    static_assert(DomainEvents::IsServerEvent<RemoteEvent>());
    static_assert(!DomainEvents::IsServerEvent<LocalOnlyEvent>());
    static_assert(!DomainEvents::IsServerEvent<DerivedRemoteEvent>());
    const std::uint8_t payload[] = {42};

    // Not yet registered: nothing is forwarded.
    CommonServiceFactory::Register<IServerEventsSerializer>(std::make_shared<FakeEventsSerializer>());
    // The serializer is in place here, so the refusal comes from the missing registration alone.
    EXPECT_FALSE(ServerEvents::Forward("RemoteEvent", payload));

    std::vector<int> remote;
    int local = 0;
    auto r = DomainEvents::RegisterDomainEventHandler<RemoteEvent>(
        [&](const RemoteEvent& e) { remote.push_back(e.Value); });
    auto n = DomainEvents::RegisterDomainEventHandler<NamedRemoteEvent>([](const NamedRemoteEvent&) {});
    auto l = DomainEvents::RegisterDomainEventHandler<LocalOnlyEvent>([&](const LocalOnlyEvent&) { ++local; });

    // LocalOnlyEvent has a handler too but no mark, so its name is absent.
    EXPECT_EQ(ServerEvents::RegisteredEventNames(), (std::vector<std::string> {"RemoteEvent", "remote-named"}));
    EXPECT_TRUE(ServerEvents::Forward("RemoteEvent", payload));
    EXPECT_EQ(remote, (std::vector<int> {42}));
    EXPECT_FALSE(ServerEvents::Forward("LocalOnlyEvent", payload));
    EXPECT_EQ(local, 0);

    // Payloads that do not read raise nothing.
    const std::uint8_t broken[] = {0xFF};
    // The two refusals differ: 0xFF makes the reader throw, while the empty payload gives an error
    // result. Neither may escape or reach the handler.
    EXPECT_FALSE(ServerEvents::Forward("RemoteEvent", broken));
    EXPECT_FALSE(ServerEvents::Forward("RemoteEvent", {}));
    EXPECT_EQ(remote.size(), 1U);

    // A class derived from a server event is not one; without a serializer nothing is read at all.
    auto d = DomainEvents::RegisterDomainEventHandler<DerivedRemoteEvent>([](const DerivedRemoteEvent&) {});
    EXPECT_FALSE(ServerEvents::IsRegistered("DerivedRemoteEvent"));
    // Also takes the fake out of the shared service locator, so later tests do not find it.
    CommonServiceFactory::Unregister<IServerEventsSerializer>();
    EXPECT_FALSE(ServerEvents::Forward("RemoteEvent", payload));
}

TEST_F(DomainEventsTest, NonGenericRegistrationDoesNotOpenTheServerPath)
{
    struct RemoteHandler final : IDomainEventHandler<RemoteEvent> {
        void Handle(const RemoteEvent&) override { }
    } handler;
    IDomainEventHandler<>& asMarker = handler;
    DomainEvents::RegisterDomainEventHandler(asMarker);
    // The handler is on the bus for local raises, yet the server name stays closed because only
    // the generic forms open it.
    EXPECT_FALSE(ServerEvents::IsRegistered("RemoteEvent"));
    // The handler is a local object, so it is taken off the bus before it goes out of scope.
    DomainEvents::UnregisterDomainEventHandler(asMarker);
}

} // namespace ruvo

#include "services/core/IsolatedScope.h"

namespace ruvo {

namespace {
struct ScopedService {
    int Value = 3;
};
} // namespace

TEST_F(DomainEventsTest, IsolatedScopeUndoesItsRegistrationsTogether)
{
    std::vector<std::string> calls;
    Recorder recorder(calls, "r");
    auto scope = IsolatedScope::Open();
    scope.RegisterDomainEventHandler<PingEvent>(recorder);
    // Bypasses the scope, which therefore remembers only the recorder's address from the line
    // above and not this PongEvent registration.
    DomainEvents::RegisterDomainEventHandler<PongEvent>(recorder);
    scope.RegisterSingleton<ScopedService>();
    EXPECT_TRUE(CommonServiceFactory::ServiceExists<ScopedService>());

    scope.Dispose();
    DomainEvents::Raise(PingEvent {});
    DomainEvents::Raise(PongEvent {});
    // The non-generic removal takes the handler off every class it handles.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(CommonServiceFactory::ServiceExists<ScopedService>());
}

} // namespace ruvo
