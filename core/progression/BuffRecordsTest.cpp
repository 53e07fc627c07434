#include "core/progression/Buffs.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(BuffRecords, ManifestAndActiveBuffsRoundTrip)
{
    auto buff = std::make_shared<BuffDto>();
    buff->Id = "b1";
    buff->Duration = TimeSpan(1, 0, 0);
    buff->Level = 2;
    buff->Signature = "sig";
    EXPECT_FALSE(buff->IsPermanent());
    BuffsManifest manifest;
    manifest.Buffs = std::map<std::string, std::shared_ptr<BuffDto>> {{"b1", buff}};
    manifest.Version = "4";
    auto back = ValueOf<BuffsManifest>(BytesOf(manifest));
    const auto& read = back.Buffs->at("b1");
    EXPECT_EQ(read->Duration, TimeSpan(1, 0, 0));
    EXPECT_EQ(read->Level, 2);
    EXPECT_EQ(read->Signature, "sig");
    EXPECT_EQ(FieldNumbers(BytesOf(*buff)), (std::vector<std::uint32_t> {1, 7, 12, 13}));

    UserBuffDto active;
    active.Id = "b1";
    EXPECT_TRUE(active.IsPermanent());
    active.Expiry = DateTime::MaxValue();
    EXPECT_TRUE(active.IsPermanent());
    active.Expiry = DateTime(2030, 1, 1);
    active.LedgerEntryType = std::make_shared<LedgerEntryTypeDto>();
    active.LedgerEntryType->LegacyValue = 3;
    auto activeBack = ValueOf<UserBuffDto>(BytesOf(active));
    EXPECT_FALSE(activeBack.IsPermanent());
    EXPECT_EQ(activeBack.LedgerEntryType->LegacyValue, 3);
    EXPECT_EQ(wire::KeyOf<BuffsManifest>, 549);
    EXPECT_EQ(wire::KeyOf<UserBuffDto>, 551);
}

} // namespace
} // namespace ruvo
