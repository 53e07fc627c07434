#include "core/wire/Serializers.h"

#include <gtest/gtest.h>

#include <map>

namespace ruvo {
namespace {

using wire::TypeKind;
using wire::TypeRowAt;

TEST(Serializers, TypeTableHoldsTheModelsPositionsAndKinds)
{
    std::map<TypeKind, int> kinds;
    for (std::int32_t position = 0; position < Serializers::TypeCount; ++position) {
        ++kinds[TypeRowAt(position).Kind];
        if (position >= 16) {
            EXPECT_EQ(TypeRowAt(position).LookupKey, position) << position;
        }
    }
    EXPECT_EQ(kinds[TypeKind::Message] + kinds[TypeKind::Subtype], 884);
    EXPECT_EQ(kinds[TypeKind::Subtype], 16);
    EXPECT_EQ(kinds[TypeKind::Generic], 285);
    EXPECT_EQ(kinds[TypeKind::Collection], 2);
    EXPECT_EQ(kinds[TypeKind::StrictEnum], 86);
    EXPECT_EQ(kinds[TypeKind::PassThroughEnum], 22);
    EXPECT_EQ(kinds[TypeKind::KeyValuePair], 68);

    struct Fact {
        std::int32_t Position;
        std::string_view Name;
        std::int32_t Key;
    };
    const Fact facts[] = {
        {0, "FacebookError", 26},
        {6, "EquipVanityItemClientAction", 249},
        {11, "UnknownPrerequisite", 451},
        {15, "UnknownObjective", 461},
        {16, "BlobStorePutRequest", 16},
        {26, "Error", 26},
        {32, "List<AchievementDto>", 32},
        {119, "Dictionary<string,UserInventoryLineItemDto>", 119},
        {249, "ClientAction", 249},
        {356, "Orvanta.Common.TreeClimb.TreeClimbDto", 356},
        {925, "Orvanta.Ruvo.Common.TreeClimb.TreeClimbDto", 925},
        {580, "GameTurnDto", 580},
        {758, "Orvanta.Ruvo.Common.GameTurnDto", 758},
        {1266, "HttpStatusCode", 1266},
        {1286, "KeyValuePair<string,List<int>>", 1286},
        {1346, "KeyValuePair<int,RivalryBadgeDto>", 1346},
    };
    for (const auto& fact : facts) {
        EXPECT_EQ(Serializers::TypeName(fact.Position), fact.Name);
        EXPECT_EQ(TypeRowAt(fact.Position).LookupKey, fact.Key) << fact.Name;
    }
    for (std::int32_t position = 0; position < 16; ++position) {
        EXPECT_EQ(TypeRowAt(position).Kind, TypeKind::Subtype);
        EXPECT_NE(TypeRowAt(position).LookupKey, position);
    }
    EXPECT_EQ(TypeRowAt(211).Kind, TypeKind::PassThroughEnum); // GameMode
    EXPECT_EQ(TypeRowAt(335).Kind, TypeKind::PassThroughEnum); // PlayerType
    EXPECT_EQ(TypeRowAt(1124).Kind, TypeKind::StrictEnum); // GameType
}

TEST(Serializers, LooksKeysUpByExactType)
{
    Serializers model;
    EXPECT_FALSE(model.SerializeDateTimeKind());
    EXPECT_EQ(model.GetKeyImpl(typeid(StringInt32ListPair)), 1286);
    EXPECT_EQ(model.GetKeyImpl(typeid(std::shared_ptr<StringInt32ListPair>)), -1);
    EXPECT_EQ(model.GetKeyImpl(typeid(std::vector<std::int32_t>)), -1);
    EXPECT_EQ(Serializers::GetKey<StringInt32ListPair>(), 1286);
    using Unregistered = KeyValuePair<std::string, std::vector<std::int32_t>>;
    EXPECT_EQ(Serializers::GetKey<Unregistered>(), -1);
}

TEST(Serializers, KeysOutsideTheModelWriteAndReadNothing)
{
    Serializers model;
    for (std::int32_t key : {-1, 1347, 1408, 100000}) {
        Bytes out;
        wire::ProtoWriter writer(out);
        model.Serialize(key, StringInt32ListPair {"k", std::nullopt}, writer);
        writer.Finish();
        EXPECT_TRUE(out.empty()) << key;
        EXPECT_TRUE(writer.Ok());

        Bytes data = {0x0A, 0x01, 'k'};
        wire::ProtoReader reader(data);
        EXPECT_FALSE(model.Deserialize(key, {}, reader).has_value());
        EXPECT_TRUE(reader.Ok());
        EXPECT_EQ(reader.ReadTag(), 1u) << "nothing consumed";
    }
}

TEST(Serializers, WritesAndReadsTheTextToIntListEntry)
{
    Serializers model;
    auto write = [&](const std::any& value) {
        Bytes out;
        wire::ProtoWriter writer(out);
        model.Serialize(1286, value, writer);
        writer.Finish();
        EXPECT_TRUE(writer.Ok()) << writer.Error().Message;
        return out;
    };
    EXPECT_EQ(write(StringInt32ListPair {"a", std::vector<std::int32_t> {1, 2}}),
        (Bytes {0x0A, 0x01, 'a', 0x10, 0x01, 0x10, 0x02}));
    EXPECT_EQ(write(StringInt32ListPair {"a", std::nullopt}), (Bytes {0x0A, 0x01, 'a'}));

    auto read = [&](const Bytes& data) {
        wire::ProtoReader reader(data);
        std::any value = model.Deserialize(1286, {}, reader);
        EXPECT_TRUE(reader.Ok());
        return std::any_cast<StringInt32ListPair>(value);
    };
    auto unpacked = read({0x0A, 0x01, 'a', 0x10, 0x01, 0x10, 0x02});
    auto packed = read({0x0A, 0x01, 'a', 0x12, 0x02, 0x01, 0x02});
    EXPECT_EQ(unpacked, packed);
    EXPECT_EQ(packed.Value, (std::vector<std::int32_t> {1, 2}));
    auto keyless = read({0x10, 0x05});
    EXPECT_FALSE(keyless.Key.has_value());
    EXPECT_EQ(keyless.Value, std::vector<std::int32_t> {5});

    Bytes out;
    wire::ProtoWriter writer(out);
    model.Serialize(1286, std::string("wrong shape"), writer);
    EXPECT_EQ(writer.Error().Kind, wire::WireErrorKind::InvalidCast);
}

TEST(Serializers, APositionWithoutItsRecordReportsNotBuilt)
{
    Serializers model;
    std::int32_t unbuilt = -1;
    for (std::int32_t position = 0; position < Serializers::TypeCount && unbuilt < 0; ++position) {
        if (!Serializers::IsBuilt(position)) {
            unbuilt = position;
        }
    }
    if (unbuilt < 0) {
        GTEST_SKIP() << "every record is built";
    }
    Bytes out;
    wire::ProtoWriter writer(out);
    model.Serialize(unbuilt, std::any(1), writer);
    EXPECT_EQ(writer.Error().Kind, wire::WireErrorKind::NotBuilt);
}

enum class Stray : std::int32_t { A = 0 };
constexpr auto RuvoWireEnum(Stray)
{
    return wire::MakeEnumTable<Stray>(wire::EnumMode::Strict, {{Stray::A, "A"}});
}

TEST(Serializers, RefusesRegistrationsThatContradictTheTable)
{
    EXPECT_THROW(wire::RegisterType<Stray>(26), std::logic_error); // 26 is a record
    EXPECT_THROW(wire::RegisterType<Stray>(211), std::logic_error); // 211 is pass-through
    using IntPair = KeyValuePair<int, int>;
    EXPECT_THROW(wire::RegisterType<IntPair>(1286), std::logic_error); // taken
    EXPECT_THROW(wire::RegisterType<Stray>(1347), std::logic_error);
    EXPECT_EQ(Serializers::IsBuilt(211), wire::DispatchAt(211) != nullptr);
}

} // namespace
} // namespace ruvo
