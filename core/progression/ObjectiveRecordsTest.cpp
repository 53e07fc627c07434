/*
 * Pins the exact bytes of objectives and the rules for reading them back. Written output from
 * BytesOf is compared with messages built by hand; reading uses ValueOf where a value is wanted
 * and ReadWire where the error kind matters. Reads start from a root pointer, so the kind field
 * picks the class to build, and dynamic_cast or typeid shows which one it was. Some cases repeat a
 * rule on the prerequisite family.
 */
#include "core/progression/Objectives.h"
#include "core/progression/Prerequisites.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using wire::WireErrorKind;

// Tags of the length-delimited kind fields 100000 + order.
const Bytes KindTag0 = Hex("82 EA 30");
// A tag is the field number shifted left by 3 plus wire type 2, as a varint: 100001 << 3 | 2 is
// 800010, written 8A EA 30. Each next field adds 8, which changes only the first byte here.
const Bytes KindTag1 = Hex("8A EA 30");
const Bytes KindTag2 = Hex("92 EA 30");
const Bytes KindTag3 = Hex("9A EA 30");
const Bytes KindTag4 = Hex("A2 EA 30");

// The parameter turns a pointer to a kind into a root pointer, so BytesOf sees the polymorphic
// type and writes the kind field.
Bytes ObjectiveBytes(std::shared_ptr<Objective> objective)
{
    return BytesOf(objective);
}

TEST(ObjectiveRecords, TheKindFieldComesFirstAndTheRootFieldsFollowIt)
{
    // A RequiredValue of 0 is still written, inside the kind and after it, while the absent Id
    // leaves no bytes.
    EXPECT_EQ(ObjectiveBytes(std::make_shared<UnknownObjective>()),
        Concat({Delimited(KindTag0, Hex("08 00")), Hex("08 00")}));

    // AA 06 is the tag of the kind's own field 101: 101 << 3 | 2 is 810. The key stays inside the
    // kind form; only RequiredValue is repeated outside.
    auto commodity = std::make_shared<CommodityObjective>();
    commodity->RequiredValue = 3;
    commodity->CommodityKey = "BonusRoll";
    EXPECT_EQ(ObjectiveBytes(commodity),
        Concat(
            {Delimited(KindTag1, Concat({Hex("08 03"), Delimited({0xAA, 0x06}, Text("BonusRoll"))})), Hex("08 03")}));

    // RequiredValue is not set here, so 08 01 comes from the constructor.
    auto group = std::make_shared<QuestGroupCompletedObjective>();
    group->Id = "g";
    group->Group = "spring";
    const Bytes groupBytes = ObjectiveBytes(group);
    EXPECT_EQ(groupBytes,
        Concat({Delimited(KindTag3,
                    Concat({Hex("08 01"), Delimited({0x12}, Text("g")), Delimited({0xAA, 0x06}, Text("spring"))})),
            Hex("08 01"), Delimited({0x12}, Text("g"))}));
    auto back = ValueOf<std::shared_ptr<Objective>>(groupBytes);
    auto* read = dynamic_cast<QuestGroupCompletedObjective*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Group, "spring");
    EXPECT_EQ(read->Id, "g");
}

TEST(ObjectiveRecords, AnEmptyKindFormReadsAsThatKindWithItsConstructorDefaults)
{
    struct Case {
        Bytes Tag;
        // Held by reference because std::type_info cannot be copied; the object lives as long as
        // the program.
        const std::type_info& Kind;
        std::int32_t RequiredValue;
    };
    const Case cases[] = {
        {KindTag0, typeid(UnknownObjective), 0},
        {KindTag1, typeid(CommodityObjective), 0},
        {KindTag2, typeid(ActiveCommodityObjective), 0},
        {KindTag3, typeid(QuestGroupCompletedObjective), 1},
    };
    for (const auto& c : cases) {
        auto read = ValueOf<std::shared_ptr<Objective>>(Delimited(c.Tag, {}));
        // Stops the test before typeid would throw on a null pointer.
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(typeid(*read), c.Kind);
        EXPECT_EQ(read->RequiredValue, c.RequiredValue) << c.Kind.name();
        EXPECT_FALSE(read->Id.has_value());
    }
}

TEST(ObjectiveRecords, OuterRootFieldsWinAndARepeatedKindMergesIntoOneObject)
{
    // The nested form sets 5 and the later root field replaces it with 9.
    auto outer = ValueOf<std::shared_ptr<Objective>>(Concat({Delimited(KindTag1, Hex("08 05")), Hex("08 09")}));
    EXPECT_EQ(outer->RequiredValue, 9);

    // The first form brings only the key, the second only the value and the Id. All three survive
    // only if the second form is read into the object the first one created.
    auto merged
        = ValueOf<std::shared_ptr<Objective>>(Concat({Delimited(KindTag1, Delimited({0xAA, 0x06}, Text("gems"))),
            Delimited(KindTag1, Concat({Hex("08 04"), Delimited({0x12}, Text("x"))}))}));
    auto* commodity = dynamic_cast<CommodityObjective*>(merged.get());
    ASSERT_NE(commodity, nullptr);
    EXPECT_EQ(commodity->CommodityKey, "gems");
    EXPECT_EQ(commodity->RequiredValue, 4);
    EXPECT_EQ(commodity->Id, "x");
}

// The roots are abstract and one object is one kind.
TEST(ObjectiveRecords, MessagesThatNameNoKindFirstOrTwoKindsFailToRead)
{
    struct Case {
        const char* What;
        Bytes Data;
        WireErrorKind Kind;
    };
    // The first field must name a kind, since nothing can be created to hold a root field before
    // that; field 3 (18 01) is neither. Once an object exists, a second, different kind is
    // malformed instead.
    const Case objectives[] = {
        {"empty message", {}, WireErrorKind::CannotCreateInstance},
        {"root field first", Concat({Hex("08 03"), Delimited(KindTag1, Hex("08 03"))}),
            WireErrorKind::CannotCreateInstance},
        {"unknown field first", Concat({Hex("18 01"), Delimited(KindTag1, {})}), WireErrorKind::CannotCreateInstance},
        {"root fields only", Hex("08 03"), WireErrorKind::CannotCreateInstance},
        {"two kinds", Concat({Delimited(KindTag1, Hex("08 03")), Delimited(KindTag3, {})}), WireErrorKind::Malformed},
    };
    for (const auto& c : objectives) {
        EXPECT_EQ(ReadWire<std::shared_ptr<Objective>>(c.Data).Error.Kind, c.Kind) << c.What;
    }
    EXPECT_EQ(
        ReadWire<std::shared_ptr<Prerequisite>>(Concat({Delimited(KindTag1, {}), Delimited(KindTag2, {})})).Error.Kind,
        WireErrorKind::Malformed);
    // The Id alone is valid root data, but it comes before the kind field.
    EXPECT_EQ(ReadWire<std::shared_ptr<Prerequisite>>(Concat({Delimited({0x0A}, Text("p")), Delimited(KindTag2, {})}))
                  .Error.Kind,
        WireErrorKind::CannotCreateInstance);
}

TEST(ObjectiveRecords, ActiveOnReadsPackedOrUnpackedAndStaysAbsentWithoutField104)
{
    // EXPECT_NE rather than ASSERT_NE, which cannot be used in a lambda that returns a value; the
    // null check below then keeps a failed cast from being dereferenced.
    auto activeOn = [](const Bytes& form) {
        auto read = ValueOf<std::shared_ptr<Prerequisite>>(Delimited(KindTag4, form));
        auto* interval = dynamic_cast<RandomIntervalPrerequisite*>(read.get());
        EXPECT_NE(interval, nullptr);
        return interval ? interval->ActiveOn : std::nullopt;
    };
    const std::vector<std::int32_t> expected {0, 2, 5};
    // Packed: one length-delimited field 104 holds all three varints.
    EXPECT_EQ(activeOn(Delimited({0xC2, 0x06}, Hex("00 02 05"))), expected);
    // Unpacked: C0 06 is field 104 as a varint, repeated for each element.
    EXPECT_EQ(activeOn(Hex("C0 06 00 C0 06 02 C0 06 05")), expected);
    // Field 3 is not one of this kind's fields, so the list stays absent rather than empty.
    EXPECT_EQ(activeOn(Hex("18 04")), std::nullopt);
}

TEST(ObjectiveRecords, SerializedObjectivesTravelAsRawByteStrings)
{
    ObjectivesDto dto;
    // The empty second element must survive as 0A 00, a field of length zero.
    dto.SerializedObjectives = std::vector<Bytes> {Hex("01 02"), {}};
    const Bytes bytes = BytesOf(dto);
    EXPECT_EQ(bytes, Hex("0A 02 01 02 0A 00"));
    EXPECT_EQ(ValueOf<ObjectivesDto>(bytes).SerializedObjectives, dto.SerializedObjectives);
    EXPECT_FALSE(ValueOf<ObjectivesDto>({}).SerializedObjectives.has_value());
}

} // namespace
} // namespace ruvo
