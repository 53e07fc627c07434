/*
 * Checks key equality and the cache's expiry, slot and creation rules through its public calls.
 * The cache tests share one static table, so the fixture empties it before and after each of them.
 * Time moves when a test advances the fixture's clock, which makes the expiry results exact and
 * needs no waiting.
 */
#include "services/core/LocalCache.h"

#include "services/core/CacheKey.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ruvo {
namespace {

struct Entry {
    int Value = 0;
};

class LocalCacheTest : public testing::EngineFixture {
protected:
    // The table outlives a single test, so entries left by other code in the process are dropped
    // first.
    void SetUp() override { LocalCache::Flush(); }
    // Cached objects are released while the engine fixture is still up; its own teardown follows.
    void TearDown() override
    {
        LocalCache::ShutDown();
        EngineFixture::TearDown();
    }
};

// Adds nothing but a distinct type, so any difference from a CacheKey of the same text comes from
// the class alone.
struct DerivedKey : CacheKey {
    using CacheKey::CacheKey;
};

TEST(CacheKey, EqualsOnlyPlainKeysOfTheSameText)
{
    EXPECT_EQ(CacheKey("User", 1), CacheKey("User", 1));
    EXPECT_NE(CacheKey("User", 1), CacheKey("User", 2));
    // Both operand orders are checked, since a comparison that looked at one side's class could
    // pass in one order and fail in the other.
    EXPECT_NE(DerivedKey("User", 1), CacheKey("User", 1));
    EXPECT_NE(CacheKey("User", 1), DerivedKey("User", 1));
    EXPECT_EQ(std::hash<CacheKey>()(CacheKey("User", 1)), std::hash<CacheKey>()(CacheKey("User", 1)));

    EXPECT_EQ(CacheKey::UserKey.Key(), "Orvanta.Services.User.0");
    EXPECT_EQ(CacheKey::AppDataId.Key(), "Orvanta.Services.AppDataId.0");
    EXPECT_EQ(CacheKeys::UserKey.Key(), "User.1");
    EXPECT_EQ(CacheKeys::CommodityManifestVersionKey.Key(), "CommodityManifestVersion.2");
    // The text is the name, a dot and the number, so a name that contains dots itself is kept
    // whole.
    EXPECT_EQ(CacheKey("Orvanta.PersistentFeatureOverrides", 1).ToString(), "Orvanta.PersistentFeatureOverrides.1");
}

TEST_F(LocalCacheTest, EntriesExpireWhenTheDeviceClockPassesTheirValidity)
{
    const CacheKey zero("Zero", 1);
    const CacheKey tenSeconds("TenSeconds", 1);
    const CacheKey forever("Forever", 1);
    LocalCache::Set(zero, std::make_shared<Entry>(Entry {1}), TimeSpan::Zero());
    LocalCache::Set(tenSeconds, std::make_shared<Entry>(Entry {2}), TimeSpan::FromSeconds(10));
    LocalCache::Set(forever, std::make_shared<Entry>(Entry {3}));
    ASSERT_NE(LocalCache::Get<std::shared_ptr<Entry>>(zero), nullptr); // valid at its own instant

    Clock().Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(LocalCache::Exists(zero)); // still there until a read finds it expired
    EXPECT_EQ(LocalCache::Get<std::shared_ptr<Entry>>(zero), nullptr);
    EXPECT_FALSE(LocalCache::Exists(zero));

    Clock().Advance(std::chrono::seconds(9));
    // The clock stands at 9.001 s after the store, still inside the 10 s validity; one more second
    // makes it 10.001 s, just past the end.
    EXPECT_EQ(LocalCache::Get<std::shared_ptr<Entry>>(tenSeconds)->Value, 2);
    Clock().Advance(std::chrono::seconds(1));
    EXPECT_EQ(LocalCache::Get<std::shared_ptr<Entry>>(tenSeconds), nullptr);
    Clock().Advance(std::chrono::hours(24 * 365));
    EXPECT_EQ(LocalCache::Get<std::shared_ptr<Entry>>(forever)->Value, 3);
}

TEST_F(LocalCacheTest, KeysOfAnotherClassWithTheSameTextAreOtherEntries)
{
    const CacheKey plain("User", 1);
    const DerivedKey derived("User", 1);
    LocalCache::Set(plain, std::make_shared<Entry>(Entry {1}));
    LocalCache::Set(derived, std::make_shared<Entry>(Entry {2}));
    EXPECT_EQ(LocalCache::Get<std::shared_ptr<Entry>>(plain)->Value, 1);
    // A newly built key finds the entry because the lookup uses class and text, not the identity
    // of the key object.
    EXPECT_EQ(LocalCache::Get<std::shared_ptr<Entry>>(DerivedKey("User", 1))->Value, 2);

    LocalCache::Remove(derived);
    EXPECT_FALSE(LocalCache::Exists(derived));
    EXPECT_TRUE(LocalCache::Exists(CacheKey("User", 1)));
}

TEST_F(LocalCacheTest, GetOrCreateCreatesOnceAndNoneRemoves)
{
    const CacheKey key("Created", 1);
    int created = 0;
    auto creator = [&] {
        ++created;
        return std::make_shared<Entry>(Entry {7});
    };
    auto first = LocalCache::GetOrCreate<std::shared_ptr<Entry>>(key, creator);
    auto second = LocalCache::GetOrCreate<std::shared_ptr<Entry>>(key, creator);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(first, second); // the same object, not a copy
    // The slot holds a shared_ptr to Entry, and std::any_cast needs the exact stored type, so
    // asking for another pointer type throws instead of reading as none.
    EXPECT_THROW(LocalCache::Get<std::shared_ptr<int>>(key), std::bad_any_cast);
    // The creator is checked before the lookup, so an empty one throws even though a valid entry
    // exists.
    EXPECT_THROW(LocalCache::GetOrCreate<std::shared_ptr<Entry>>(key, {}), std::invalid_argument);

    // Storing a null pointer removes the existing entry instead of caching a null.
    LocalCache::Set(key, std::shared_ptr<Entry>());
    EXPECT_FALSE(LocalCache::Exists(key));
    LocalCache::Set(key, std::make_shared<Entry>());
    LocalCache::OnDidReceiveMemoryWarning();
    EXPECT_FALSE(LocalCache::Exists(key));
}

} // namespace
} // namespace ruvo
