/*
 * Checks how prerequisites are written and read through a root pointer. One kind is compared byte
 * for byte and read back, and others make a round trip or show that a message without a kind is
 * refused. The casts to shared_ptr<Prerequisite> matter: they make the writer treat the object as
 * a member of the family.
 */
#include "core/progression/Prerequisites.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

// Field 100002, length-delimited: tag (100002 << 3 | 2) as a varint.
const Bytes CommodityOwnedTag = Hex("92 EA 30");

TEST(PrerequisiteRecords, AKindTravelsInItsFieldFollowedByTheRootId)
{
    // Field 101 has tag AA 06 and field 102, a varint, has B0 06 (102 << 3 is 816). Only the Id is
    // repeated after the kind form.
    auto owned = std::make_shared<CommodityOwnedPrerequisite>();
    owned->Id = "p";
    owned->CommodityKey = "gems";
    const Bytes expected
        = Concat({Delimited(CommodityOwnedTag,
                      Concat({Delimited({0x0A}, Text("p")), Delimited({0xAA, 0x06}, Text("gems")), Hex("B0 06 00")})),
            Delimited({0x0A}, Text("p"))});
    EXPECT_EQ(BytesOf(std::shared_ptr<Prerequisite>(owned)), expected) << "Quantity 0 still written";

    auto back = ValueOf<std::shared_ptr<Prerequisite>>(expected);
    auto* read = dynamic_cast<CommodityOwnedPrerequisite*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->CommodityKey, "gems");
    EXPECT_EQ(read->Id, "p");

    // The unknown kind is field 100000 with the root's fields only.
    auto unknown = ValueOf<std::shared_ptr<Prerequisite>>(
        BytesOf(std::shared_ptr<Prerequisite>(std::make_shared<UnknownPrerequisite>())));
    // An unset Id writes nothing, yet the kind field itself is enough to rebuild the object.
    EXPECT_NE(dynamic_cast<UnknownPrerequisite*>(unknown.get()), nullptr);

    // The root is abstract: a message without a kind field cannot be read.
    EXPECT_FALSE(ReadWire<std::shared_ptr<Prerequisite>>(Delimited({0x0A}, Text("p"))).Ok());

    // StartDate keeps its default, so the round trip covers a partly filled record.
    auto interval = std::make_shared<RandomIntervalPrerequisite>();
    interval->Period = TimeSpan(1, 0, 0);
    interval->Combinations = 3;
    interval->ActiveOn = std::vector<std::int32_t> {0, 2};
    auto intervalBack = ValueOf<std::shared_ptr<Prerequisite>>(BytesOf(std::shared_ptr<Prerequisite>(interval)));
    auto* readInterval = dynamic_cast<RandomIntervalPrerequisite*>(intervalBack.get());
    ASSERT_NE(readInterval, nullptr);
    EXPECT_EQ(readInterval->Period, TimeSpan(1, 0, 0));
    EXPECT_EQ(readInterval->ActiveOn, (std::vector<std::int32_t> {0, 2}));
}

} // namespace
} // namespace ruvo
