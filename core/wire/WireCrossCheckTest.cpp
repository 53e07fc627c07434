// Our encoding against the reference Protocol Buffers library: what we write, it reads with the
// same values (and the same bytes where the order is fixed), and what it writes, we read.
#include "core/wire/CrossCheck.pb.h"

#include "core/wire/ProtobufSerializer.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo::wire::crosscheck {
namespace {

using namespace testing;

enum class Suit : std::int32_t { Hearts = 0, Spades = 1, Clubs = 5 };
constexpr auto RuvoWireEnum(Suit)
{
    using enum Suit;
    return MakeEnumTable<Suit>(EnumMode::Strict, {{Hearts, "Hearts"}, {Spades, "Spades"}, {Clubs, "Clubs"}});
}

struct Picture {
    std::optional<std::string> Url;
    static constexpr auto WireFields() { return Fields(Field(1, &Picture::Url)); }
};

struct PlayerBase {
    std::int32_t UserId = 0;
    std::optional<std::string> Name;
    static constexpr auto WireFields() { return Fields(Field(1, &PlayerBase::UserId), Field(2, &PlayerBase::Name)); }
};

struct Player : PlayerBase {
    std::optional<std::int64_t> Score;
    Suit Favourite = Suit::Hearts;
    std::optional<std::vector<std::int32_t>> Dice;
    std::optional<std::map<std::string, std::int32_t>> Counters;
    std::shared_ptr<Picture> Avatar;
    DateTime Created = DateTime(1970, 1, 1);
    Decimal Balance;
    Guid Id;
    std::optional<std::vector<Picture>> Gallery;
    double Ratio = 0;
    float Speed = 0;
    bool Active = false;
    std::optional<Bytes> Blob;
    static constexpr auto WireFields()
    {
        return Fields(PlayerBase::WireFields(), Field(101, &Player::Score), Field(102, &Player::Favourite),
            Field(103, &Player::Dice), Field(104, &Player::Counters), Field(105, &Player::Avatar),
            Field(106, &Player::Created), Field(107, &Player::Balance), Field(108, &Player::Id),
            Field(109, &Player::Gallery), Field(110, &Player::Ratio), Field(111, &Player::Speed),
            Field(112, &Player::Active), Field(113, &Player::Blob));
    }
};

struct Action {
    using WireRoot = Action;
    Action() = default;
    Action(const Action&) = default;
    Action& operator=(const Action&) = default;
    virtual ~Action() = default;
    std::optional<std::string> Id;
    std::int32_t Kind = 0;
    static constexpr auto WireFields() { return Fields(Field(1, &Action::Id), Field(2, &Action::Kind)); }
};
struct EquipAction : Action {
    std::int32_t ItemId = 0;
    static constexpr auto WireFields() { return Fields(Action::WireFields(), Field(101, &EquipAction::ItemId)); }
};
inline const bool kEquipAction = RegisterSubtypeField<EquipAction>(100);

Player SamplePlayer()
{
    Player player;
    player.UserId = -7;
    player.Name = "Zoë";
    player.Score = 1234567890123;
    player.Favourite = Suit::Clubs;
    player.Dice = std::vector<std::int32_t> {6, -1, 0};
    player.Counters = std::map<std::string, std::int32_t> {{"wins", 3}};
    player.Avatar = std::make_shared<Picture>(Picture {"https://example.invalid/a.png"});
    player.Created = DateTime(2021, 3, 4, 5, 6, 7, 8);
    player.Balance = Decimal(123456, 0, true, 2);
    player.Id = *Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    player.Gallery = std::vector<Picture> {Picture {"x"}, Picture {}};
    player.Ratio = 0.25;
    player.Speed = -1.5f;
    player.Active = true;
    player.Blob = Bytes {0, 1, 255};
    return player;
}

TEST(WireCrossCheck, TheReferenceReadsWhatWeWrite)
{
    ProtobufSerializer serializer(std::make_shared<Serializers>());
    Player player = SamplePlayer();
    auto bytes = serializer.Serialize(player);
    ASSERT_TRUE(bytes) << bytes.Error().Message;

    ruvo::crosscheck::PlayerProto proto;
    ASSERT_TRUE(proto.ParseFromString(TextOf(bytes.Value())));
    EXPECT_EQ(proto.user_id(), -7);
    EXPECT_EQ(proto.name(), "Zoë");
    EXPECT_EQ(proto.score(), 1234567890123);
    EXPECT_EQ(proto.favourite(), ruvo::crosscheck::CLUBS);
    ASSERT_EQ(proto.dice_size(), 3);
    EXPECT_EQ(proto.dice(1), -1);
    EXPECT_EQ(proto.counters().at("wins"), 3);
    EXPECT_EQ(proto.avatar().url(), "https://example.invalid/a.png");
    std::int64_t millis = (player.Created.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    EXPECT_EQ(proto.created().value(), millis);
    EXPECT_EQ(proto.created().scale(), 4);
    EXPECT_FALSE(proto.created().has_kind());
    EXPECT_EQ(proto.balance().lo(), 123456u);
    EXPECT_EQ(proto.balance().sign_scale(), 5u);
    EXPECT_FALSE(proto.balance().has_hi());
    // Bytes 5b ad 8f 0f cb d9 9f 46 and a1 65 70 86 77 28 95 0e, each half little-endian.
    EXPECT_EQ(proto.id().lo(), 0x469fd9cb0f8fad5bULL);
    EXPECT_EQ(proto.id().hi(), 0x0e952877867065a1ULL);
    ASSERT_EQ(proto.gallery_size(), 2);
    EXPECT_FALSE(proto.gallery(1).has_url());
    EXPECT_EQ(proto.ratio(), 0.25);
    EXPECT_EQ(proto.speed(), -1.5f);
    EXPECT_TRUE(proto.active());
    EXPECT_EQ(proto.blob(), std::string("\0\1\xff", 3));
    EXPECT_TRUE(proto.unknown_fields().empty());

    // With one map entry the order of every field is fixed, so the bytes must be identical.
    EXPECT_EQ(proto.SerializeAsString(), TextOf(bytes.Value()));
}

TEST(WireCrossCheck, WeReadWhatTheReferenceWrites)
{
    ruvo::crosscheck::PlayerProto proto;
    proto.set_user_id(-2147483647 - 1);
    proto.set_name("");
    proto.set_favourite(ruvo::crosscheck::SPADES);
    for (int value : {1, 2, 3}) {
        proto.add_dice(value);
    }
    (*proto.mutable_counters())["a"] = -5;
    (*proto.mutable_counters())["b"] = 0;
    proto.mutable_avatar();
    proto.mutable_created()->set_value(-3);
    proto.mutable_created()->set_scale(1);
    proto.mutable_created()->set_kind(1);
    proto.mutable_balance()->set_lo(1);
    proto.mutable_balance()->set_hi(2);
    proto.mutable_balance()->set_sign_scale(57);
    proto.mutable_id();
    proto.add_gallery()->set_url("g");
    proto.set_speed(3.0f);

    ProtobufSerializer serializer(std::make_shared<Serializers>());
    auto read = serializer.Deserialize<Player>(Text(proto.SerializeAsString()));
    ASSERT_TRUE(read) << read.Error().Message;
    const Player& player = read.Value();
    EXPECT_EQ(player.UserId, -2147483647 - 1);
    EXPECT_EQ(player.Name, std::optional<std::string>(""));
    EXPECT_FALSE(player.Score.has_value());
    EXPECT_EQ(player.Favourite, Suit::Spades);
    EXPECT_EQ(player.Dice, (std::vector<std::int32_t> {1, 2, 3}));
    EXPECT_EQ(player.Counters, (std::map<std::string, std::int32_t> {{"a", -5}, {"b", 0}}));
    ASSERT_TRUE(player.Avatar);
    EXPECT_FALSE(player.Avatar->Url.has_value());
    EXPECT_EQ(player.Created, DateTime(1969, 12, 31, 21, 0, 0));
    EXPECT_EQ(player.Created.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(player.Balance.Low64(), 1u);
    EXPECT_EQ(player.Balance.High32(), 2u);
    EXPECT_TRUE(player.Balance.IsNegative());
    EXPECT_EQ(player.Balance.Scale(), 28);
    EXPECT_TRUE(player.Id.IsEmpty());
    EXPECT_EQ((*player.Gallery)[0].Url, "g");
    EXPECT_EQ(player.Speed, 3.0f);

    // A packed list, as a newer writer may send it, reads the same.
    std::string packedBytes = "\xBA\x06\x03\x01\x02\x03"; // field 103, length-delimited
    auto fromPacked = serializer.Deserialize<Player>(Text(packedBytes));
    ASSERT_TRUE(fromPacked);
    EXPECT_EQ(fromPacked.Value().Dice, (std::vector<std::int32_t> {1, 2, 3}));
}

TEST(WireCrossCheck, SubtypesNestAsTheReferenceSeesThem)
{
    ProtobufSerializer serializer(std::make_shared<Serializers>());
    auto equip = std::make_shared<EquipAction>();
    equip->Id = "act-1";
    equip->Kind = 3;
    equip->ItemId = 42;
    auto bytes = serializer.Serialize(std::shared_ptr<Action>(equip));
    ASSERT_TRUE(bytes);

    ruvo::crosscheck::ActionProto proto;
    ASSERT_TRUE(proto.ParseFromString(TextOf(bytes.Value())));
    EXPECT_EQ(proto.id(), "act-1");
    EXPECT_EQ(proto.kind(), 3);
    EXPECT_EQ(proto.equip().id(), "act-1");
    EXPECT_EQ(proto.equip().item_id(), 42);

    proto.mutable_equip()->set_item_id(7);
    auto read = serializer.Deserialize<std::shared_ptr<Action>>(Text(proto.SerializeAsString()));
    ASSERT_TRUE(read);
    auto* asEquip = dynamic_cast<EquipAction*>(read.Value().get());
    ASSERT_NE(asEquip, nullptr);
    EXPECT_EQ(asEquip->ItemId, 7);
    EXPECT_EQ(asEquip->Id, "act-1");
}

TEST(WireCrossCheck, AnUndeclaredNumberOfAStrictEnumerationIsRefused)
{
    // The reference keeps the number as an unknown field; our strict enumeration refuses it.
    std::string bytes = "\xB0\x06\x03"; // field 102 = 3, not a declared Suit
    ruvo::crosscheck::PlayerProto proto;
    ASSERT_TRUE(proto.ParseFromString(bytes));
    EXPECT_FALSE(proto.has_favourite());
    ProtobufSerializer serializer(std::make_shared<Serializers>());
    EXPECT_EQ(serializer.Deserialize<Player>(Text(bytes)).Error().Kind, WireErrorKind::UnknownEnumValue);
}

} // namespace
} // namespace ruvo::wire::crosscheck
