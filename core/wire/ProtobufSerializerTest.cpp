#include "core/wire/ClientProtobufSerializer.h"
#include "core/wire/LeanBitConverter.h"
#include "core/wire/ProtobufSurrogateExtensions.h"
#include "core/wire/ServerEventData.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using wire::WireErrorKind;

struct Score {
    std::int32_t Points = 0;
    std::optional<std::string> Who;
    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &Score::Points), wire::Field(2, &Score::Who));
    }
};

struct AbstractThing {
    static constexpr bool WireAbstract = true;
    std::int32_t X = 0;
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AbstractThing::X)); }
};

ClientProtobufSerializer MakeSerializer()
{
    return ClientProtobufSerializer(std::make_shared<Serializers>());
}

TEST(ProtobufSerializer, WritesAndReadsTypedValues)
{
    ClientProtobufSerializer serializer = MakeSerializer();
    EXPECT_EQ(serializer.MimeType(), "application/x-protobuf");
    auto bytes = serializer.Serialize(Score {3, "me"});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes.Value(), (Bytes {0x08, 0x03, 0x12, 0x02, 'm', 'e'}));
    auto read = serializer.Deserialize<Score>(bytes.Value());
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value().Who, "me");

    // Only the first `length` bytes are read.
    Bytes ten = {0x08, 0x05, 0x08, 0x06, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(serializer.Deserialize<Score>(ten, 2).Value().Points, 5);
    EXPECT_EQ(serializer.Deserialize<Score>(ten, 11).Error().Kind, WireErrorKind::OutOfRange);
    // No bytes: a default record, or the cannot-create error for an abstract one.
    EXPECT_EQ(serializer.Deserialize<Score>(Bytes {}).Value().Points, 0);
    EXPECT_EQ(serializer.Deserialize<std::shared_ptr<AbstractThing>>(Bytes {}).Error().Kind,
        WireErrorKind::CannotCreateInstance);
    EXPECT_EQ(serializer.Deserialize<Score>(Bytes {0x08}).Error().Kind, WireErrorKind::Malformed);
}

TEST(ProtobufSerializer, RefusesNullAndUnknownTypes)
{
    ClientProtobufSerializer serializer = MakeSerializer();
    EXPECT_EQ(serializer.Serialize(std::shared_ptr<Score>()).Error().Kind, WireErrorKind::ArgumentNull);
    EXPECT_EQ(serializer.SerializeObject(std::any()).Error().Kind, WireErrorKind::ArgumentNull);
    EXPECT_EQ(serializer.SerializeObject(Score {}).Error().Kind, WireErrorKind::UnexpectedType);
    EXPECT_EQ(serializer.Deserialize(Bytes {}, 0, typeid(Score)).Error().Kind, WireErrorKind::UnexpectedType);
    EXPECT_THROW(ClientProtobufSerializer(nullptr), std::invalid_argument);
}

TEST(ProtobufSerializer, PlainValuesTravelAsFieldOne)
{
    ClientProtobufSerializer serializer = MakeSerializer();
    DateTime when(1970, 1, 2);
    auto bytes = serializer.Serialize(when);
    EXPECT_EQ(bytes.Value(), (Bytes {0x0A, 0x02, 0x08, 0x02}));
    EXPECT_EQ(serializer.Deserialize<DateTime>(bytes.Value()).Value(), when);
    EXPECT_EQ(serializer.Deserialize<std::optional<DateTime>>(Bytes {}).Value(), std::nullopt);
    auto erased = serializer.Deserialize(bytes.Value(), 4, typeid(DateTime));
    EXPECT_EQ(std::any_cast<DateTime>(erased.Value()).Ticks(), when.Ticks());
    auto list = serializer.Serialize(std::vector<std::int32_t> {1, 2});
    EXPECT_EQ(list.Value(), (Bytes {0x08, 0x01, 0x08, 0x02}));
}

TEST(ProtobufSerializer, ErasedFormGoesThroughTheDispatchByKey)
{
    ClientProtobufSerializer serializer = MakeSerializer();
    const ISerializer& erased = serializer;
    auto bytes = erased.SerializeObject(StringInt32ListPair {"x", std::vector<std::int32_t> {7}});
    ASSERT_TRUE(bytes);
    auto read = erased.Deserialize(
        bytes.Value(), static_cast<std::int32_t>(bytes.Value().size()), typeid(StringInt32ListPair));
    ASSERT_TRUE(read);
    EXPECT_EQ(std::any_cast<StringInt32ListPair>(read.Value()).Key, "x");
    EXPECT_NE(serializer.ToString().find("ClientProtobufSerializer"), std::string::npos);
}

TEST(ProtobufSurrogateExtensions, ConvertsListsOfListsToPositionMapsAndBack)
{
    using Nested = std::optional<std::vector<std::optional<std::vector<int>>>>;
    Nested lists
        = std::vector<std::optional<std::vector<int>>> {std::vector<int> {1}, std::nullopt, std::vector<int> {}};
    auto map = ProtobufSurrogateExtensions::ToListDictionary(lists);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->size(), 3u);
    EXPECT_FALSE(map->at(1).has_value());
    EXPECT_EQ(ProtobufSurrogateExtensions::ToNestedList(map), lists);
    EXPECT_FALSE(
        ProtobufSurrogateExtensions::ToListDictionary(Nested(std::vector<std::optional<std::vector<int>>> {})));

    std::optional<std::map<std::int32_t, std::optional<std::vector<int>>>> swapped
        = std::map<std::int32_t, std::optional<std::vector<int>>> {
            {1, std::vector<int> {2}}, {0, std::vector<int> {1}}};
    EXPECT_EQ((*ProtobufSurrogateExtensions::ToNestedList(swapped))[0], std::vector<int> {1});
    swapped = std::map<std::int32_t, std::optional<std::vector<int>>> {{0, {}}, {2, {}}};
    EXPECT_THROW(ProtobufSurrogateExtensions::ToNestedList(swapped), std::out_of_range);
    EXPECT_FALSE(ProtobufSurrogateExtensions::ToNestedList(
        decltype(swapped)(std::map<std::int32_t, std::optional<std::vector<int>>> {})));
}

// A turn whose rolls are a list of lists exposed to the wire as a map from position to list.
struct Turn {
    std::optional<std::vector<std::optional<std::vector<int>>>> Rolls;
    std::optional<std::map<std::int32_t, std::optional<std::vector<int>>>> GetRollsContainer() const
    {
        return ProtobufSurrogateExtensions::ToListDictionary(Rolls);
    }
    void SetRollsContainer(std::optional<std::map<std::int32_t, std::optional<std::vector<int>>>> value)
    {
        Rolls = ProtobufSurrogateExtensions::ToNestedList(value);
    }
    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Property(1, &Turn::GetRollsContainer, &Turn::SetRollsContainer));
    }
};

TEST(ProtobufSurrogateExtensions, SurrogatePropertiesTravelAsMaps)
{
    ClientProtobufSerializer serializer = MakeSerializer();
    Turn turn;
    turn.Rolls = std::vector<std::optional<std::vector<int>>> {std::vector<int> {4, 5}};
    auto bytes = serializer.Serialize(turn);
    EXPECT_EQ(bytes.Value(), (Bytes {0x0A, 0x06, 0x08, 0x00, 0x10, 0x04, 0x10, 0x05}));
    EXPECT_EQ(serializer.Deserialize<Turn>(bytes.Value()).Value().Rolls, turn.Rolls);
    turn.Rolls = std::vector<std::optional<std::vector<int>>> {};
    EXPECT_TRUE(serializer.Serialize(turn).Value().empty());
    // Keys 0 and 2: not the positions 0..1, so the read fails.
    Bytes gap = {0x0A, 0x02, 0x08, 0x00, 0x0A, 0x02, 0x08, 0x02};
    EXPECT_EQ(serializer.Deserialize<Turn>(gap).Error().Kind, WireErrorKind::OutOfRange);
}

TEST(LeanBitConverter, AppendsUpperCaseHexWithHyphens)
{
    Bytes bytes = {0x0A, 0xFF, 0x00};
    std::string text = "x:";
    LeanBitConverter::ToString(bytes, 0, 2, text);
    EXPECT_EQ(text, "x:0A-FF");
    text.clear();
    LeanBitConverter::ToString(bytes, 2, 1, text);
    EXPECT_EQ(text, "00");
    text.clear();
    LeanBitConverter::ToString(bytes, 0, 0, text);
    EXPECT_EQ(text, "");
    EXPECT_THROW(LeanBitConverter::ToString(bytes, 2, 2, text), std::out_of_range);
    EXPECT_EQ(text, "00-");
}

struct ClubChatEvent { };
RUVO_SERVER_EVENT(ClubChatEvent);
struct NotAnEvent { };

TEST(ServerEventDataAttribute, MarksServerEventsByClassName)
{
    static_assert(MarkedServerEvent<ClubChatEvent>);
    static_assert(!MarkedServerEvent<NotAnEvent>);
    EXPECT_EQ(ServerEventDataOf<ClubChatEvent>().Name(), "ClubChatEvent");
}

} // namespace
} // namespace ruvo
