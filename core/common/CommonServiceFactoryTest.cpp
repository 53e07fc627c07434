/*
 * Exercises the service locator through its public calls: lazy creation, registration,
 * replacement, removal, shut-down, concurrent use and the reporting of unbound interfaces. The
 * small structs are service types, and each one owns a separate process-wide slot, so a test that
 * used another test's type would inherit its state. Markers, counters and addresses show which
 * instance a look-up returned and how often a constructor ran.
 */
#include "core/common/CommonServiceFactory.h"

#include "platform/engine/Seams.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <atomic>
#include <barrier>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ruvo {
namespace {

// Each test uses its own service types: slots are process-wide and live for the whole run. A test that
// counts constructions empties its slot and its counter first, so it passes again under --gtest_repeat.
struct Counted {
    static inline std::atomic<int> Constructed = 0;
    Counted() { ++Constructed; }
    int Value = 7;
};

struct IShape {
    virtual ~IShape() = default;
    virtual int Sides() const = 0;
};
struct Square : IShape {
    int Sides() const override { return 4; }
};

struct Lazy { };
struct Written { };
struct ForUnregister {
    int Marker = 0;
};

// Throws on the first construction only, so a second look-up can show that the slot was left empty
// and usable.
struct Throwing {
    static inline int Attempts = 0;
    Throwing()
    {
        if (++Attempts == 1)
            throw std::runtime_error("first construction fails");
    }
};

struct SingletonService : Singleton<SingletonService> { };

struct Replaced {
    explicit Replaced(int value = 0)
        : Value(value)
    { }
    int Value;
};

TEST(CommonServiceFactory, GetServiceCreatesOneInstanceAndKeepsIt)
{
    CommonServiceFactory::Unregister<Counted>();
    Counted::Constructed = 0;
    EXPECT_FALSE(CommonServiceFactory::ServiceExists<Counted>());
    Counted& first = CommonServiceFactory::GetService<Counted>();
    EXPECT_EQ(&first, &CommonServiceFactory::GetService<Counted>());
    EXPECT_TRUE(CommonServiceFactory::ServiceExists<Counted>());
    EXPECT_EQ(Counted::Constructed, 1);
    // Instance has no storage of its own; both sides reach the same slot, and whichever look-up
    // runs first creates the object.
    EXPECT_EQ(&SingletonService::Instance(), &CommonServiceFactory::GetService<SingletonService>());
}

TEST(CommonServiceFactory, GetServiceIfExistsNeverCreates)
{
    // A type local to the test cannot be named by other tests, so its slot is sure to be empty.
    struct NeverAsked { };
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<NeverAsked>(), nullptr);
    EXPECT_FALSE(CommonServiceFactory::ServiceExists<NeverAsked>());
}

TEST(CommonServiceFactory, RegisterReplacesAndKeepsEarlierReferencesValid)
{
    auto one = std::make_shared<Replaced>(1);
    CommonServiceFactory::Register<Replaced>(one);
    Replaced& held = CommonServiceFactory::GetService<Replaced>();
    // The weak pointer does not keep the object alive. After one.reset() the slot is the sole
    // owner, so the later expired() check shows whether replacement released it.
    std::weak_ptr<Replaced> watch = one;
    one.reset();
    CommonServiceFactory::Register<Replaced>(std::make_shared<Replaced>(2));
    EXPECT_EQ(CommonServiceFactory::GetService<Replaced>().Value, 2);
    // The replaced instance is retired, not destroyed: a reference taken before stays usable.
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(held.Value, 1);
}

TEST(CommonServiceFactory, RegisterOfNullIsRefusedAndKeepsTheEarlierInstance)
{
    struct Kept {
        int Value = 0;
    };
    auto kept = std::make_shared<Kept>();
    kept->Value = 5;
    CommonServiceFactory::Register<Kept>(kept);
    EXPECT_THROW(CommonServiceFactory::Register<Kept>(std::shared_ptr<Kept> {}), std::invalid_argument);
    EXPECT_EQ(CommonServiceFactory::GetService<Kept>().Value, 5);
}

TEST(CommonServiceFactory, InterfaceSlotsAreSeparateFromTheConcreteType)
{
    // IShape is abstract, so lazy creation is impossible and the look-up throws instead.
    EXPECT_THROW(CommonServiceFactory::GetService<IShape>(), std::logic_error);
    EXPECT_FALSE(CommonServiceFactory::ServiceExists<IShape>());
    auto square = std::make_shared<Square>();
    CommonServiceFactory::Register<IShape>(square);
    EXPECT_EQ(&CommonServiceFactory::GetService<IShape>(), square.get());
    EXPECT_NE(&CommonServiceFactory::GetService<Square>(), square.get()); // its own slot, lazily made
    // Leaves the slot empty again, as the first check of this test needs when it is repeated in
    // the same process.
    CommonServiceFactory::Unregister<IShape>();
    EXPECT_THROW(CommonServiceFactory::GetService<IShape>(), std::logic_error);
}

TEST(CommonServiceFactory, UnregisterThenGetServiceConstructsANewInstance)
{
    auto registered = std::make_shared<ForUnregister>();
    registered->Marker = 9;
    CommonServiceFactory::Register<ForUnregister>(registered);
    CommonServiceFactory::Unregister<ForUnregister>();
    EXPECT_FALSE(CommonServiceFactory::ServiceExists<ForUnregister>());
    // The default Marker 0, not the registered 9, proves that a new object was built and the
    // retired one was not handed out again.
    EXPECT_EQ(CommonServiceFactory::GetService<ForUnregister>().Marker, 0);
}

TEST(CommonServiceFactory, AFailingConstructorLeavesTheSlotEmptyForTheNextTry)
{
    CommonServiceFactory::Unregister<Throwing>();
    Throwing::Attempts = 0;
    EXPECT_THROW(CommonServiceFactory::GetService<Throwing>(), std::runtime_error);
    // ServiceExists never constructs, so it does not add to Attempts; the count of 2 comes from
    // the two GetService calls alone.
    EXPECT_FALSE(CommonServiceFactory::ServiceExists<Throwing>());
    EXPECT_NO_THROW(CommonServiceFactory::GetService<Throwing>());
    EXPECT_EQ(Throwing::Attempts, 2);
}

TEST(CommonServiceFactory, ShutDownAllEmptiesWrittenSlotsOnly)
{
    CommonServiceFactory::Register<Written>(std::make_shared<Written>());
    // Lazy creation fills the slot without listing it in the registry, so ShutDownAll passes it
    // by.
    CommonServiceFactory::GetService<Lazy>();
    // This empties every slot written so far in the process, including those of other tests, so no
    // test may count on a registration made by an earlier one.
    CommonServiceFactoryRegistry::ShutDownAll();
    EXPECT_FALSE(CommonServiceFactory::ServiceExists<Written>());
    EXPECT_TRUE(CommonServiceFactory::ServiceExists<Lazy>());
    CommonServiceFactory::Register<Written>(std::make_shared<Written>()); // can be filled again
    EXPECT_TRUE(CommonServiceFactory::ServiceExists<Written>());
}

struct Raced {
    static inline std::atomic<int> Constructed = 0;
    Raced()
    {
        ++Constructed;
        // Yielding inside the constructor makes it likelier that other threads ask while
        // construction is under way and must wait for the slot's mutex.
        std::this_thread::yield();
    }
};

TEST(CommonServiceFactory, ThreadsAskingAtOnceShareTheOneInstance)
{
    CommonServiceFactory::Unregister<Raced>();
    Raced::Constructed = 0;
    constexpr int threadCount = 8;
    // The barrier holds the threads until all eight have arrived, so that their look-ups overlap.
    std::barrier start(threadCount);
    std::vector<Raced*> seen(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            // Each thread writes its own element of a vector that is already full size, so the
            // writes need no lock. The index is captured by value because the loop goes on
            // changing it, and the joins come before the results are read.
            seen[static_cast<std::size_t>(i)] = &CommonServiceFactory::GetService<Raced>();
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(Raced::Constructed, 1);
    for (Raced* p : seen)
        EXPECT_EQ(p, seen[0]);
}

struct Swapped {
    explicit Swapped(int value = 0)
        : Value(value)
    { }
    int Value;
};

TEST(CommonServiceFactory, ReadersStaySafeWhileAnotherThreadReplacesTheService)
{
    // Registered before the writer starts, so the reader finds an instance from its first pass.
    CommonServiceFactory::Register<Swapped>(std::make_shared<Swapped>(0));
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int i = 1; i <= 200; ++i)
            CommonServiceFactory::Register<Swapped>(std::make_shared<Swapped>(i));
        done = true;
    });
    long long sum = 0;
    // The writer may finish before the first pass, which leaves sum at 0; the final check
    // therefore allows 0. Each replaced instance is retired into the slot, so memory grows with
    // the number of swaps.
    while (!done) {
        const Swapped& service = CommonServiceFactory::GetService<Swapped>();
        sum += service.Value; // a replaced instance is still alive, so this read is always valid
    }
    writer.join();
    EXPECT_EQ(CommonServiceFactory::GetService<Swapped>().Value, 200);
    EXPECT_GE(sum, 0);
}

} // namespace
} // namespace ruvo

namespace ruvo {
namespace {

struct ISeamProbe {
    virtual ~ISeamProbe() = default;
};
struct SeamProbe final : ISeamProbe { };
struct NotAnInterface {
    virtual ~NotAnInterface() = default;
};

// Returns a copy of the state, so a test must ask again after it changes a registration.
std::optional<engine::Seams::State> Seam(const std::string& name)
{
    for (const auto& state : engine::Seams::All())
        if (state.Name == name)
            return state;
    return std::nullopt;
}

TEST(CommonServiceFactory, EveryInterfaceItHoldsIsASeamAndAMissingOneWarnsOnce)
{
    testing::ConsoleCapture console;
    // Listed from the start, by the name without the root namespace; other types are not seams.
    ASSERT_TRUE(Seam("(anonymous namespace)::ISeamProbe"));
    EXPECT_EQ(Seam("(anonymous namespace)::ISeamProbe")->Kind, engine::SeamKind::Interface);
    EXPECT_FALSE(Seam("(anonymous namespace)::ISeamProbe")->Bound);
    EXPECT_FALSE(CommonServiceFactory::GetServiceIfExists<NotAnInterface>());
    EXPECT_FALSE(Seam("(anonymous namespace)::NotAnInterface"));

    EXPECT_EQ(CommonServiceFactory::GetSeam<ISeamProbe>(), nullptr);
    EXPECT_EQ(CommonServiceFactory::GetSeam<ISeamProbe>(), nullptr);
    // Both look-ups above count as unbound uses, but only the first writes a warning.
    EXPECT_EQ(
        console.Count(engine::ConsoleSeverity::Warning, "Seam (anonymous namespace)::ISeamProbe is not bound"), 1U);
    EXPECT_EQ(engine::Seams::UnboundUses("(anonymous namespace)::ISeamProbe"), 2U);

    auto probe = std::make_shared<SeamProbe>();
    CommonServiceFactory::Register<ISeamProbe>(probe);
    EXPECT_TRUE(Seam("(anonymous namespace)::ISeamProbe")->Bound);
    EXPECT_EQ(CommonServiceFactory::GetSeam<ISeamProbe>(), probe.get());
    CommonServiceFactory::Unregister<ISeamProbe>();
}

} // namespace
} // namespace ruvo
