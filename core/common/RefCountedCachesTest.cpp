#include "core/common/Lazy.h"
#include "core/common/MultipleCallbackCompletionHandler.h"
#include "core/common/RefCountedLRUCache.h"
#include "core/common/RefCountedObjectCache.h"
#include "testing/CapturedLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo {
namespace {

using Object = std::shared_ptr<int>;

struct ObjectCacheTest : ::testing::Test {
    RefCountedObjectCache<Object> Cache;
    std::vector<std::string> Destroyed;
    int First = 0, Second = 0;
    void SetUp() override
    {
        Cache.OnDestroyingObject = [this](const std::string& name, const Object&) { Destroyed.push_back(name); };
    }
};

TEST_F(ObjectCacheTest, AnObjectLivesUntilItsLastDistinctHolderReleasesIt)
{
    std::weak_ptr<int> watch;
    {
        auto object = std::make_shared<int>(7);
        watch = object;
        Cache.Set(&First, "a", std::move(object));
    }
    EXPECT_FALSE(Cache.Get(&Second, "missing").has_value());
    ASSERT_TRUE(Cache.Get(&Second, "a").has_value());
    ASSERT_TRUE(Cache.Get(&Second, "a").has_value()); // a holder holds once
    EXPECT_EQ(Cache.GetRefHolders("a")->size(), 2U);
    EXPECT_EQ(Cache.ToString(), "name: a\nrefCount: 2\n");

    Cache.Release(&First, "a");
    Cache.Release(&First, "a"); // no longer a holder: nothing changes
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(Destroyed.empty());

    Cache.Release(&Second, "a");
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Destroyed, std::vector<std::string> {"a"});
    EXPECT_EQ(Cache.GetRefHolders("a"), nullptr);
}

TEST_F(ObjectCacheTest, SettingAHeldNameKeepsTheFirstObjectAndReleasingAnUnknownNameWarns)
{
    Cache.Set(&First, "a", std::make_shared<int>(1));
    Cache.Set(&Second, "a", std::make_shared<int>(2));
    EXPECT_EQ(**Cache.Get(&First, "a"), 1);
    EXPECT_EQ(Cache.GetRefHolders("a")->size(), 2U);

    testing::CapturedLog log;
    Cache.Release(&First, "b");
    EXPECT_EQ(log.Count(LogLevel::Warn, "Ignoring attempt to release resource named b that wasn't cached"), 1U);
    EXPECT_EQ(Cache.Count(), 1U);
}

TEST(RefCountedLRUCache, EvictsOnlyReleasedItemsLeastRecentlyUsedFirst)
{
    enum class Op { Set, Release, Get };
    struct Step {
        Op Action;
        std::string Key;
        std::int32_t Size;
        std::vector<std::string> Evicted; // everything evicted so far
        std::int32_t Used;
    };
    const std::vector<Step> steps {
        {Op::Set, "a", 6, {}, 6}, {Op::Set, "b", 6, {}, 12}, // both referenced: over budget, nothing leaves
        {Op::Release, "a", 0, {}, 12}, // a release evicts nothing by itself
        {Op::Set, "b", 5, {"a"}, 5}, // a new size changes the total by the difference; over budget, a leaves
        {Op::Set, "c", 1, {"a"}, 6}, {Op::Release, "b", 0, {"a"}, 6},
        {Op::Get, "b", 0, {"a"}, 6}, // a read takes no reference but makes c the oldest
        {Op::Release, "c", 0, {"a"}, 6},
        {Op::Set, "d", 5, {"a", "c"}, 10}, // the walk starts at the oldest and stops once within budget
    };
    RefCountedLRUCache<std::string, std::string> cache(10);
    std::vector<std::string> evicted;
    cache.OnEvict = [&](const std::string& value) { evicted.push_back(value); };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        if (step.Action == Op::Set)
            cache.Set(step.Key, "value " + step.Key, step.Size);
        else if (step.Action == Op::Release)
            cache.Release(step.Key);
        else
            EXPECT_EQ(cache.Get(step.Key), "value " + step.Key);
        std::vector<std::string> expected;
        for (const auto& key : step.Evicted)
            expected.push_back("value " + key);
        EXPECT_EQ(evicted, expected) << "step " << i;
        EXPECT_EQ(cache.UsedSize(), step.Used) << "step " << i;
    }
    EXPECT_EQ(cache.Count(), 2U);
    EXPECT_FALSE(cache.Get("a").has_value());

    evicted.clear();
    cache.Clear();
    EXPECT_EQ(evicted, (std::vector<std::string> {"value b", "value d"}));
    EXPECT_EQ(cache.Count(), 0U);
    EXPECT_EQ(cache.UsedSize(), 0);
}

TEST(MultipleCallbackCompletionHandler, StartsOnceAndCompletesEachTimeTheCountReturnsToZero)
{
    int started = 0, completed = 0;
    std::vector<int> received;
    MultipleCallbackCompletionHandler handler([&] { ++started; }, [&] { ++completed; });
    auto first = handler.Add(std::function<void()>([&] { received.push_back(1); }));
    auto second = handler.Add(std::function<void(int)>([&](int value) { received.push_back(value); }));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(handler.Count(), 2);

    first();
    EXPECT_EQ(completed, 0);
    second(42);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(received, (std::vector<int> {1, 42}));

    // A new cycle: the started action does not run again; a wrapper run twice counts down twice.
    auto third = handler.Add(std::function<void()> {});
    handler.Add(std::function<void()> {});
    third();
    EXPECT_EQ(completed, 1);
    third();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(started, 1);

    MultipleCallbackCompletionHandler withoutActions(nullptr, nullptr);
    withoutActions.Add(std::function<void()> {})();
    EXPECT_EQ(withoutActions.Count(), 0);
}

struct LateService {
    int Id = 3;
};

TEST(Lazy, LooksTheServiceUpOnEveryReadUntilItIsRegisteredThenKeepsIt)
{
    Lazy<LateService> lazy;
    EXPECT_EQ(lazy.Value(), nullptr);
    auto service = std::make_shared<LateService>();
    CommonServiceFactory::Register<LateService>(service);
    EXPECT_EQ(lazy.Value(), service.get());
    CommonServiceFactory::Unregister<LateService>();
    EXPECT_EQ(lazy.Value(), service.get());

    int loads = 0;
    LateService own;
    Lazy<LateService> custom([&]() -> LateService* { return ++loads < 3 ? nullptr : &own; });
    EXPECT_EQ(custom.Value(), nullptr);
    EXPECT_EQ(custom.Value(), nullptr);
    EXPECT_EQ(custom.Value(), &own);
    EXPECT_EQ(custom.Value(), &own);
    EXPECT_EQ(loads, 3);
}

} // namespace
} // namespace ruvo
