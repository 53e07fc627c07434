#include "core/common/messages/local/DiskLRUCacheCollection.h"
#include "core/common/messages/local/TestDto.h"
#include "core/common/messages/local/UserAttributes.h"
#include "core/common/messages/local/XP.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(LocalRecords, UserAttributesSplitByExactValueType)
{
    UserAttributes::AnyMap given {{"a", std::int32_t {1}}, {"b", std::string("text")}, {"c", 2.5f},
        {"d", std::int64_t {3}}, {"e", std::any()}, {"f", 2.5}, {"g", true}};
    UserAttributes attributes(given);
    EXPECT_EQ(attributes.IntAttributes, (std::map<std::string, std::int32_t> {{"a", 1}}));
    EXPECT_EQ(attributes.StringAttributes, (std::map<std::string, std::optional<std::string>> {{"b", "text"}}));
    EXPECT_EQ(attributes.FloatAttributes, (std::map<std::string, float> {{"c", 2.5f}}));

    UserAttributes none(std::nullopt);
    EXPECT_FALSE(none.IntAttributes || none.FloatAttributes || none.StringAttributes);
    EXPECT_TRUE(none.Attributes().empty());
}

TEST(LocalRecords, MergedAttributesPreferFloatOverStringOverInt)
{
    UserAttributes attributes;
    attributes.IntAttributes = std::map<std::string, std::int32_t> {{"k", 1}, {"i", 4}};
    // An absent text is set like any other: it replaces the whole number under its key with null.
    attributes.StringAttributes
        = std::map<std::string, std::optional<std::string>> {{"k", "s"}, {"i", std::nullopt}, {"n", std::nullopt}};
    attributes.FloatAttributes = std::map<std::string, float> {{"k", 2.0f}};
    auto merged = attributes.Attributes();
    EXPECT_EQ(std::any_cast<float>(merged.at("k")), 2.0f);
    ASSERT_TRUE(merged.contains("i"));
    EXPECT_FALSE(merged.at("i").has_value());
    ASSERT_TRUE(merged.contains("n"));
    EXPECT_FALSE(merged.at("n").has_value());
}

TEST(LocalRecords, UserAttributesWithEmptyMapsReadBackAbsent)
{
    UserAttributes empty(UserAttributes::AnyMap {});
    EXPECT_EQ(BytesOf(empty), Bytes {});
    auto read = ValueOf<UserAttributes>({});
    EXPECT_FALSE(read.IntAttributes || read.FloatAttributes || read.StringAttributes);

    // 2 {1: "x", 2: 1.0f}: the float entry.
    auto floats = ValueOf<UserAttributes>({0x12, 0x08, 0x0A, 0x01, 'x', 0x15, 0x00, 0x00, 0x80, 0x3F});
    EXPECT_EQ(floats.FloatAttributes, (std::map<std::string, float> {{"x", 1.0f}}));
    // An entry without its key fails the read.
    EXPECT_EQ(ReadWire<UserAttributes>({0x0A, 0x02, 0x10, 0x01}).Error.Kind, wire::WireErrorKind::NullKey);
}

TEST(LocalRecords, CacheManifestEntries)
{
    DiskLRUCacheEntry zero;
    Bytes bytes = BytesOf(zero);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0x12); // LastAccessed, written although zero
    EXPECT_EQ(Bytes(bytes.end() - 2, bytes.end()), (Bytes {0x18, 0x00}));
    EXPECT_EQ(zero.ToString(), "[DiskLRUCacheEntry Filename=, LastAccessed=" + DateTime().ToString() + ", Size=0]");

    DiskLRUCacheCollection manifest;
    auto entry = std::make_shared<DiskLRUCacheEntry>();
    entry->Filename = "/cache/ab";
    entry->Size = 300;
    entry->LastAccessed = DateTime(2024, 1, 2);
    manifest.Entries = std::map<std::string, std::shared_ptr<DiskLRUCacheEntry>> {{"/cache/ab", entry}};
    auto read = ValueOf<DiskLRUCacheCollection>(BytesOf(manifest));
    ASSERT_TRUE(read.Entries);
    EXPECT_EQ(read.Entries->at("/cache/ab")->Size, 300u);
    EXPECT_EQ(read.Entries->at("/cache/ab")->LastAccessed, DateTime(2024, 1, 2));
    auto twice = ReadWire<DiskLRUCacheCollection>(Concat({BytesOf(manifest), BytesOf(manifest)}));
    EXPECT_EQ(twice.Error.Kind, wire::WireErrorKind::DuplicateKey);
}

TEST(LocalRecords, ExperienceAndTestRecords)
{
    XP xp(120);
    EXPECT_EQ(xp.LastFetched, DateTime());
    EXPECT_EQ(ValueOf<XP>(BytesOf(xp)).XpCount, 120);

    EXPECT_EQ(BytesOf(TestDto {}), (Bytes {0x10, 0x00}));
    EXPECT_EQ((TestDto {std::nullopt, 3}), (TestDto {std::nullopt, 3}));
    EXPECT_NE((TestDto {std::nullopt, 3}), (TestDto {"n", 3}));
    EXPECT_NE((TestDto {"n", 3}), (TestDto {std::nullopt, 3}));
}

} // namespace
} // namespace ruvo
