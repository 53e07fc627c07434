/*
 * Checks how records, enumerations and polymorphic roots are turned into protobuf wire bytes and
 * read back. The sample types describe their members through WireFields and RuvoWireEnum; the
 * tests encode values of them, compare the result with bytes spelled out by hand, and decode
 * either those bytes or deliberately bad input, for which they expect a particular error kind.
 * Subtypes become known through registrations that run while namespace-scope variables are
 * initialised, so they are in place before a test encodes a root. The later tests compare two
 * routes to one result: inline and out-of-line codecs, fresh decoding and decoding over an old
 * value, direct and checked writing. Two global counters are shared with the out-of-line
 * functions, and a test must reset them before it counts.
 */
#include "core/wire/Record.h"
#include "core/wire/ProtobufSerializer.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo::wire::test {
namespace {

using namespace ruvo::testing;

// Sample records in the shapes the message Parts use; none is registered at a position.
enum class Suit : std::int32_t { Hearts = 0, Spades = 1, Clubs = 5 };
// The unnamed parameter carries just the type, so the table is picked by overload. Strict makes a
// number outside the table an error in both directions: 0, 1 and 5 pass, while 3 falls in the gap
// and is refused.
constexpr auto RuvoWireEnum(Suit)
{
    using enum Suit;
    return MakeEnumTable<Suit>(EnumMode::Strict, {{Hearts, "Hearts"}, {Spades, "Spades"}, {Clubs, "Clubs"}});
}

enum class Mode : std::int32_t { A = 0, B = 1 };
// PassThrough lets undeclared numbers travel unchanged, so 42 or 77 survives a round trip although
// the table names just 0 and 1.
constexpr auto RuvoWireEnum(Mode)
{
    using enum Mode;
    return MakeEnumTable<Mode>(EnumMode::PassThrough, {{A, "A"}, {B, "B"}});
}

// With a null Url this encodes to no bytes at all, so as a nested member or list element it
// becomes a header with length 0.
struct Picture {
    std::optional<std::string> Url;
    static constexpr auto WireFields() { return Fields(Field(1, &Picture::Url)); }
};

struct PlayerBase {
    std::int32_t UserId = 0;
    std::optional<std::string> Name;
    static constexpr auto WireFields() { return Fields(Field(1, &PlayerBase::UserId), Field(2, &PlayerBase::Name)); }
};

// Optional and pointer members are left out while null, but the plain ones are written even at
// their defaults. A default Player therefore still produces fields 1, 102, 103, 108, 109 and 110.
struct Player : PlayerBase {
    std::optional<std::int64_t> Score;
    Suit Favourite = Suit::Hearts;
    Mode Play = Mode::A;
    std::optional<std::vector<std::int32_t>> Dice;
    std::optional<std::map<std::string, std::int32_t>> Counters;
    std::shared_ptr<Picture> Avatar;
    std::optional<std::vector<Picture>> Gallery;
    DateTime Created;
    Decimal Balance;
    Guid Id;
    // The base's fields are joined in front of the derived ones, so 1 and 2 go out before 101 to
    // 110. Derived numbers must not collide with base numbers, because both end up in one flat
    // message.
    static constexpr auto WireFields()
    {
        return Fields(PlayerBase::WireFields(), Field(101, &Player::Score), Field(102, &Player::Favourite),
            Field(103, &Player::Play), Field(104, &Player::Dice), Field(105, &Player::Counters),
            Field(106, &Player::Avatar), Field(107, &Player::Gallery), Field(108, &Player::Created),
            Field(109, &Player::Balance), Field(110, &Player::Id));
    }
};

TEST(Record, WritesBaseFieldsFirstThenOwnInAscendingOrder)
{
    Player player;
    player.UserId = 7;
    player.Name = "ab";
    player.Score = 300;
    // A header is the number shifted left by 3 plus the wire type, as a varint: 101 as a varint is
    // 808, giving A8 06, and 108 as a nested message is 866, giving E2 06. The value 300 becomes
    // AC 02. Members 104 to 107 are null and leave no trace.
    Bytes bytes = BytesOf(player);
    // 1: 7; 2: "ab"; 101: 300; 102: 0; 103: 0; 108: the default date-time, the smallest (count -1,
    // scale 15); 109 and 110: empty nested messages (zero decimal, empty GUID).
    Bytes expected = {0x08, 0x07, 0x12, 0x02, 'a', 'b', 0xA8, 0x06, 0xAC, 0x02, 0xB0, 0x06, 0x00, 0xB8, 0x06, 0x00,
        0xE2, 0x06, 0x04, 0x08, 0x01, 0x10, 0x0F, 0xEA, 0x06, 0x00, 0xF2, 0x06, 0x00};
    EXPECT_EQ(bytes, expected);
}

// Each member gets a value that a careless codec could lose: a negative number, an empty but
// present string, an undeclared enumeration number, a zero map value and an empty list element.
// Score stays null to show that absence survives too.
TEST(Record, RoundTripsEveryMemberKind)
{
    Player player;
    player.UserId = -1;
    player.Name = "";
    player.Favourite = Suit::Clubs;
    player.Play = static_cast<Mode>(42);
    player.Dice = std::vector<std::int32_t> {1, -2, 3};
    player.Counters = std::map<std::string, std::int32_t> {{"a", 1}, {"b", 0}};
    player.Avatar = std::make_shared<Picture>(Picture {"u"});
    // The first picture encodes to an empty message, yet its header must still be written, or the
    // list would come back with one element instead of two.
    player.Gallery = std::vector<Picture> {Picture {}, Picture {"x"}};
    player.Created = DateTime(2020, 5, 17, 10, 30, 0);
    // The arguments are the low 64 bits, the high 32 bits, the sign and the scale: 15 with one
    // decimal place, negated, is -1.5.
    player.Balance = Decimal(15, 0, true, 1);
    player.Id = *Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    Bytes bytes = BytesOf(player);

    ProtoReader reader(bytes);
    Player read;
    ReadTopLevel(reader, read);
    // Stops here on a failed read, since the checks below would otherwise report differences in a
    // half-filled object instead of the cause.
    ASSERT_TRUE(reader.Ok()) << reader.Error().Message;
    EXPECT_EQ(read.UserId, -1);
    EXPECT_EQ(read.Name, std::optional<std::string>(""));
    EXPECT_FALSE(read.Score.has_value());
    EXPECT_EQ(read.Favourite, Suit::Clubs);
    EXPECT_EQ(static_cast<int>(read.Play), 42);
    EXPECT_EQ(read.Dice, player.Dice);
    EXPECT_EQ(read.Counters, player.Counters);
    ASSERT_TRUE(read.Avatar);
    EXPECT_EQ(read.Avatar->Url, "u");
    ASSERT_TRUE(read.Gallery);
    ASSERT_EQ(read.Gallery->size(), 2u);
    EXPECT_FALSE((*read.Gallery)[0].Url.has_value());
    EXPECT_EQ(read.Created, player.Created);
    EXPECT_EQ(read.Balance.ToString(), "-1.5");
    EXPECT_EQ(read.Id, player.Id);
}

// A polymorphic root with two registered subtypes and one that is not registered.
struct Action {
    using WireRoot = Action;
    // Declaring the copy constructor suppresses the implicit default one, so it is spelled out as
    // well. Copying is needed where a test hands a finished BuyAction to make_shared.
    Action() = default;
    Action(const Action&) = default;
    Action& operator=(const Action&) = default;
    virtual ~Action() = default;
    std::optional<std::string> Id;
    std::int32_t Kind = 0;
    static constexpr auto WireFields() { return Fields(Field(1, &Action::Id), Field(2, &Action::Kind)); }
};
// The root's fields are listed again here, so they are sent twice: inside the nested subtype
// message and once more after it as the root's own.
struct EquipAction : Action {
    std::int32_t ItemId = 0;
    static constexpr auto WireFields() { return Fields(Action::WireFields(), Field(101, &EquipAction::ItemId)); }
};
struct BuyAction : Action {
    std::optional<std::string> Sku;
    static constexpr auto WireFields() { return Fields(Action::WireFields(), Field(101, &BuyAction::Sku)); }
};
// Inherits WireRoot and WireFields and so compiles like the others, but has no registered field
// number. Writing one through Action must fail instead of silently dropping down to a plain
// Action.
struct RogueAction : Action { };
// The variable exists for the side effect of its initialiser, which ties the subtype to the field
// number that will hold it inside the root. The number must differ from the root's own 1 and 2 and
// from the numbers of sibling subtypes.
inline const bool kEquipAction = RegisterSubtypeField<EquipAction>(100);
inline const bool kBuyAction = RegisterSubtypeField<BuyAction>(100000);

// An abstract root: every value is one of its subtypes.
struct Goal {
    using WireRoot = Goal;
    Goal() = default;
    Goal(const Goal&) = default;
    Goal& operator=(const Goal&) = default;
    virtual ~Goal() = default;
    // Being pure virtual, this keeps a reader from creating a bare Goal to hold fields that arrive
    // before the subtype is known.
    virtual int Points() const = 0;
    std::int32_t Target = 0;
    static constexpr auto WireFields() { return Fields(Field(1, &Goal::Target)); }
};
// Adds no members, so a CountGoal is told apart from other goals purely by the field number it is
// nested under.
struct CountGoal : Goal {
    int Points() const override { return 1; }
    static constexpr auto WireFields() { return Goal::WireFields(); }
};
inline const bool kCountGoal = RegisterSubtypeField<CountGoal>(100000);

struct Batch {
    std::optional<std::vector<std::shared_ptr<Action>>> Actions;
    std::shared_ptr<Action> Last;
    static constexpr auto WireFields() { return Fields(Field(1, &Batch::Actions), Field(2, &Batch::Last)); }
};

// Encoding starts from the root type even though the object is an EquipAction, so the codec has to
// look at the dynamic type to find the subtype's field number. The nested length of 8 covers Id (3
// bytes), Kind (2) and ItemId (3).
TEST(PolymorphicRoot, NestsTheSubtypeFirstThenWritesTheRootFields)
{
    EquipAction equip;
    equip.Id = "a";
    equip.Kind = 2;
    equip.ItemId = 9;
    Bytes bytes = BytesOf(static_cast<const Action&>(equip));
    // 100 { 1: "a", 2: 2, 101: 9 }, then 1: "a", 2: 2 again as the root's own fields.
    Bytes expected = {0xA2, 0x06, 0x08, 0x0A, 0x01, 'a', 0x10, 0x02, 0xA8, 0x06, 0x09, 0x0A, 0x01, 'a', 0x10, 0x02};
    EXPECT_EQ(bytes, expected);

    Action plain;
    plain.Id = "a";
    // An object of exactly the root type has no subtype field, and Kind is written although it is
    // 0.
    EXPECT_EQ(BytesOf(plain), (Bytes {0x0A, 0x01, 'a', 0x10, 0x00}));
    EXPECT_EQ(WriteWire(static_cast<const Action&>(RogueAction {})).Error.Kind, WireErrorKind::UnexpectedSubtype);
}

TEST(PolymorphicRoot, ReadsBackAsTheSubtypeWithTheFieldsAlreadyHeld)
{
    BuyAction buy;
    buy.Kind = 4;
    buy.Sku = "gem";
    // The pointer is converted to the root type before encoding. Given the record type BuyAction
    // itself, the codec would not be asked to start from the root.
    auto read = ValueOf<std::shared_ptr<Action>>(BytesOf(std::shared_ptr<Action>(std::make_shared<BuyAction>(buy))));
    auto* asBuy = dynamic_cast<BuyAction*>(read.get());
    ASSERT_NE(asBuy, nullptr);
    EXPECT_EQ(asBuy->Kind, 4);
    EXPECT_EQ(asBuy->Sku, "gem");

    // Root fields before the subtype field: the object read so far becomes the subtype.
    Bytes rootFirst = {0x0A, 0x01, 'z', 0xA2, 0x06, 0x03, 0xA8, 0x06, 0x05};
    auto existing = std::make_shared<Action>();
    // A second owner of the starting object. An Action cannot turn into an EquipAction in place,
    // so ReadRoot must point object at a new instance while existing keeps the old one.
    auto object = existing;
    ProtoReader reader(rootFirst);
    ReadRoot(reader, object);
    ASSERT_TRUE(reader.Ok());
    auto* equip = dynamic_cast<EquipAction*>(object.get());
    ASSERT_NE(equip, nullptr);
    EXPECT_NE(object, existing);
    EXPECT_EQ(equip->Id, "z");
    EXPECT_EQ(equip->ItemId, 5);
}

TEST(PolymorphicRoot, AnAbstractRootNeedsItsSubtypeFieldFirst)
{
    // Empty input is valid for a concrete record, but here it names no subtype, so there is
    // nothing to create and the value stays null.
    auto none = ReadWire<std::shared_ptr<Goal>>({});
    EXPECT_EQ(none.Error.Kind, WireErrorKind::CannotCreateInstance);
    EXPECT_EQ(none.Value, nullptr);
    // The input opens with the root's own field 1 and no object exists yet to store it in, so the
    // read fails whatever comes later.
    EXPECT_EQ(ReadWire<std::shared_ptr<Goal>>({0x08, 0x01, 0x82, 0xB5, 0x18, 0x00}).Error.Kind,
        WireErrorKind::CannotCreateInstance);
    EXPECT_EQ(ReadWire<std::shared_ptr<Goal>>({0x78, 0x01}).Error.Kind,
        WireErrorKind::CannotCreateInstance); // unknown field 15 first
    // The header 82 EA 30 is 800002, field 100000 as a nested message. Its length of 0 is enough
    // to create a CountGoal, and the root's field 1 that follows is then stored in that object.
    auto goal = ValueOf<std::shared_ptr<Goal>>({0x82, 0xEA, 0x30, 0x00, 0x08, 0x03});
    ASSERT_NE(dynamic_cast<CountGoal*>(goal.get()), nullptr);
    EXPECT_EQ(goal->Target, 3);
}

TEST(PolymorphicRoot, MembersAndListsOfARootGoThroughIt)
{
    Batch batch;
    batch.Actions = std::vector<std::shared_ptr<Action>> {std::make_shared<EquipAction>(), std::make_shared<Action>()};
    batch.Last = std::make_shared<BuyAction>();
    Batch read = ValueOf<Batch>(BytesOf(batch));
    ASSERT_TRUE(read.Actions);
    ASSERT_EQ(read.Actions->size(), 2u);
    EXPECT_NE(dynamic_cast<EquipAction*>((*read.Actions)[0].get()), nullptr);
    // A dynamic_cast to Action would succeed for a subtype too. typeid applied to a reference
    // gives the dynamic type, which proves that the element is exactly an Action.
    const Action& second = *(*read.Actions)[1];
    EXPECT_EQ(typeid(second), typeid(Action));
    EXPECT_NE(dynamic_cast<BuyAction*>(read.Last.get()), nullptr);

    // A repeated field has no way to express a null element, and leaving it out would shift the
    // ones after it, so the write is refused.
    batch.Actions->push_back(nullptr);
    EXPECT_EQ(WriteWire(batch).Error.Kind, WireErrorKind::NullElement);
    // A member of a subtype's type holding another subtype's bytes cannot be that member.
    EXPECT_EQ(ReadWire<std::shared_ptr<EquipAction>>(BytesOf(std::shared_ptr<Action>(std::make_shared<BuyAction>())))
                  .Error.Kind,
        WireErrorKind::InvalidCast);
}

// A self-referring record, whose Next lets a chain loop back on itself at run time.
struct Node {
    std::int32_t Value = 0;
    std::shared_ptr<Node> Next;
    static constexpr auto WireFields() { return Fields(Field(1, &Node::Value), Field(2, &Node::Next)); }
};

// Nested messages are written by descending into them, so a cycle would never end by itself. The
// writer must report Recursion instead of running out of stack.
TEST(Record, RefusesAMessageThatContainsItself)
{
    auto node = std::make_shared<Node>();
    node->Next = node;
    EXPECT_EQ(WriteWire(*node).Error.Kind, WireErrorKind::Recursion);
    // Breaks the cycle, since a shared_ptr that keeps its own object alive would never release it.
    node->Next = nullptr;
}

struct Flags {
    std::int32_t Count = 0;
    bool Seen = false;
    std::int64_t Rank = 0;
    static constexpr auto WireFields()
    {
        // Count and Seen are dropped at 0 and false, while Rank, without the mark, is written even
        // at 0. A default Flags is thus the two bytes 18 00.
        return Fields(
            Field(1, &Flags::Count, WhenNotZero), Field(2, &Flags::Seen, WhenNotZero), Field(3, &Flags::Rank));
    }
};

TEST(Record, WritesScalarsAlwaysUnlessMarkedWhenNotZero)
{
    EXPECT_EQ(BytesOf(Flags {}), (Bytes {0x18, 0x00}));
    EXPECT_EQ(BytesOf(Flags {3, true, 0}), (Bytes {0x08, 0x03, 0x10, 0x01, 0x18, 0x00}));
}

// Members that are null by default, in the kinds where null and empty may or may not differ on the
// wire: string, two lists and a nested record.
struct Texts {
    std::optional<std::string> Name;
    std::optional<std::vector<std::string>> Tags;
    std::optional<std::vector<std::int32_t>> Numbers;
    std::optional<Picture> Cover;
    static constexpr auto WireFields()
    {
        return Fields(
            Field(1, &Texts::Name), Field(2, &Texts::Tags), Field(3, &Texts::Numbers), Field(4, &Texts::Cover));
    }
};

TEST(Record, KeepsNullApartFromEmpty)
{
    EXPECT_EQ(BytesOf(Texts {}), Bytes {});
    Texts empty {std::string(), std::vector<std::string>(), std::vector<std::int32_t>(), Picture {}};
    // The empty string gives 0A 00 and the empty record 22 00: a header with length 0 marks them
    // as present. The two empty lists in between add nothing.
    EXPECT_EQ(BytesOf(empty), (Bytes {0x0A, 0x00, 0x22, 0x00}));
    Texts read = ValueOf<Texts>(BytesOf(empty));
    EXPECT_EQ(read.Name, std::optional<std::string>(""));
    EXPECT_FALSE(read.Tags.has_value()); // an empty list writes nothing, so it reads back as null
    EXPECT_TRUE(read.Cover.has_value());
    Texts none = ValueOf<Texts>({});
    EXPECT_FALSE(none.Name.has_value());
    EXPECT_FALSE(none.Cover.has_value());
}

// Readers must accept both layouts of a repeated number: a header for each element (18), or one
// length-delimited block (1A). Several occurrences of either kind add to the same list in the
// order they arrive.
TEST(Record, ReadsRepeatedScalarsPackedOrUnpackedAndAppends)
{
    Texts unpacked = ValueOf<Texts>({0x18, 0x01, 0x18, 0x02});
    Texts packed = ValueOf<Texts>({0x1A, 0x02, 0x01, 0x02});
    // The packed block is 11 bytes long: one for the 2 and ten for -1, because a negative int32 is
    // widened to 64 bits before it is written as a varint.
    Texts mixed
        = ValueOf<Texts>({0x18, 0x01, 0x1A, 0x0B, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    EXPECT_EQ(unpacked.Numbers, (std::vector<std::int32_t> {1, 2}));
    EXPECT_EQ(packed.Numbers, unpacked.Numbers);
    EXPECT_EQ(mixed.Numbers, (std::vector<std::int32_t> {1, 2, -1}));
    // A nested record that occurs twice is merged; unknown fields are skipped.
    Texts merged = ValueOf<Texts>({0x22, 0x03, 0x0A, 0x01, 'a', 0x7A, 0x01, 'q', 0x22, 0x00});
    EXPECT_EQ(merged.Cover->Url, "a");
    // The packed block announces 5 bytes and just one is left.
    EXPECT_EQ(ReadWire<Texts>({0x18, 0x01, 0x1A, 0x05, 0x01}).Error.Kind, WireErrorKind::Malformed);
    EXPECT_EQ(ReadWire<Texts>({0x0D, 0x01, 0x02, 0x03, 0x04}).Error.Kind,
        WireErrorKind::Malformed); // string field as fixed32
}

TEST(Record, ReadsRunsOfRepeatedElementsWhereverTheyStartAndStop)
{
    // Runs longer than the reader takes at once, interrupted by other fields, in two-byte headers.
    struct Wide {
        std::optional<std::vector<std::int64_t>> Numbers;
        std::optional<std::vector<std::string>> Tags;
        std::int32_t Other = 0;
        static constexpr auto WireFields()
        {
            return Fields(Field(20, &Wide::Numbers), Field(21, &Wide::Tags), Field(22, &Wide::Other));
        }
    };
    Wide value;
    // An optional list starts as null, so it must be given a value before elements can be pushed.
    value.Numbers.emplace();
    for (std::int64_t i = 0; i < 70; ++i) {
        // The first value is -35, which takes ten bytes; the others take three or four, for
        // example 999968 and 69000172. Element boundaries therefore never fall at a fixed stride.
        value.Numbers->push_back(i * 1'000'003 - 35);
    }
    // The empty string in the middle must keep its place, and 300 characters need a two-byte
    // length.
    value.Tags = std::vector<std::string> {"a", "", std::string(300, 'z')};
    Bytes bytes = BytesOf(value);
    Wide read = ValueOf<Wide>(bytes);
    EXPECT_EQ(read.Numbers, value.Numbers);
    EXPECT_EQ(read.Tags, value.Tags);

    // 20: 1, 2; 22: 7; 20: 3; 21: "x"; 20 packed: 4; 21: "y".
    Wide interrupted = ValueOf<Wide>({0xA0, 0x01, 0x01, 0xA0, 0x01, 0x02, 0xB0, 0x01, 0x07, 0xA0, 0x01, 0x03, 0xAA,
        0x01, 0x01, 'x', 0xA2, 0x01, 0x01, 0x04, 0xAA, 0x01, 0x01, 'y'});
    EXPECT_EQ(interrupted.Numbers, (std::vector<std::int64_t> {1, 2, 3, 4}));
    EXPECT_EQ(interrupted.Tags, (std::vector<std::string> {"x", "y"}));
    EXPECT_EQ(interrupted.Other, 7);

    // The same with one-byte headers: values of one to ten bytes, a run cut by another field.
    Texts texts;
    texts.Numbers.emplace();
    // The 70 values run from -1400020 to 3430049: ten bytes each below zero, one byte for 0
    // itself, then three or four.
    for (std::int32_t i = -20; i < 50; ++i) {
        texts.Numbers->push_back(i * 70'001);
    }
    EXPECT_EQ(ValueOf<Texts>(BytesOf(texts)).Numbers, texts.Numbers);
    // Decodes as 5, then 96 01 as 150, then an empty Name that cuts the run, then 7.
    EXPECT_EQ(ValueOf<Texts>({0x18, 0x05, 0x18, 0x96, 0x01, 0x0A, 0x00, 0x18, 0x07}).Numbers,
        (std::vector<std::int32_t> {5, 150, 7}));
    // 96 has its continuation bit set, so the number needs another byte that never comes.
    EXPECT_EQ(ReadWire<Texts>({0x18, 0x05, 0x18, 0x96}).Error.Kind, WireErrorKind::Malformed);
    // 1D is field 3 as a fixed32. The field number matches the run, but the wire type does not
    // fit, so the whole header has to be compared before an element is taken.
    EXPECT_EQ(ReadWire<Texts>({0x18, 0x05, 0x1D, 0x01, 0x02, 0x03, 0x04}).Error.Kind, WireErrorKind::Malformed);

    // A bad element in the middle of a run fails the read.
    EXPECT_EQ(ReadWire<Wide>({0xA0, 0x01, 0x01, 0xA0, 0x01, 0x80}).Error.Kind, WireErrorKind::Malformed);
    EXPECT_EQ(ReadWire<Wide>({0xAA, 0x01, 0x01, 'x', 0xAA, 0x01, 0x05, 'y'}).Error.Kind, WireErrorKind::Malformed);
}

// One map has values that may be null lists, the other has number keys and strict enumeration
// values.
struct Maps {
    std::optional<std::map<std::string, std::optional<std::vector<std::int32_t>>>> Lists;
    std::optional<std::map<std::int32_t, Suit>> Suits;
    static constexpr auto WireFields() { return Fields(Field(1, &Maps::Lists), Field(2, &Maps::Suits)); }
};

// An entry is a nested message with the key as field 1 and the value as field 2. A list value
// repeats field 2, so "k" becomes 0A 01 'k' 10 01 10 02, and the null list of "n" leaves an entry
// with just its key.
TEST(Record, WritesMapsAsEntriesAndRefusesBadEntries)
{
    Maps maps;
    maps.Lists = std::map<std::string, std::optional<std::vector<std::int32_t>>> {
        {"k", std::vector<std::int32_t> {1, 2}}, {"n", std::nullopt}};
    maps.Suits = std::map<std::int32_t, Suit> {{0, Suit::Spades}};
    Bytes bytes = BytesOf(maps);
    Bytes expected = {0x0A, 0x07, 0x0A, 0x01, 'k', 0x10, 0x01, 0x10, 0x02, 0x0A, 0x03, 0x0A, 0x01, 'n', 0x12, 0x04,
        0x08, 0x00, 0x10, 0x01};
    EXPECT_EQ(bytes, expected);
    Maps read = ValueOf<Maps>(bytes);
    EXPECT_EQ(read.Lists, maps.Lists);
    EXPECT_EQ(read.Suits, maps.Suits);

    // The entry holds a value and no key. A missing string key counts as null and is refused,
    // unlike a missing number key, which becomes 0.
    EXPECT_EQ(ReadWire<Maps>({0x0A, 0x02, 0x10, 0x01}).Error.Kind, WireErrorKind::NullKey);
    // Neither entry has a key, so both mean key 0, and the second collides with the first instead
    // of overwriting it.
    EXPECT_EQ(ReadWire<Maps>({0x12, 0x02, 0x10, 0x01, 0x12, 0x02, 0x10, 0x00}).Error.Kind, WireErrorKind::DuplicateKey);
    Maps defaultKey = ValueOf<Maps>({0x12, 0x02, 0x10, 0x01}); // an int key may be absent: 0
    EXPECT_EQ(defaultKey.Suits->at(0), Suit::Spades);
}

// The 8-bit underlying type narrows the accepted range even though the table passes undeclared
// numbers through: -1 is kept, 200 is an overflow.
enum class Tiny : std::int8_t { Human = 0, Bot = 1, Supernatural = 2, LoadTesting = 3 };
constexpr auto RuvoWireEnum(Tiny)
{
    using enum Tiny;
    return MakeEnumTable<Tiny>(EnumMode::PassThrough,
        {{Human, "Human"}, {Bot, "Bot"}, {Supernatural, "Supernatural"}, {LoadTesting, "LoadTesting"}});
}

struct Enums {
    Suit Strict = Suit::Hearts;
    Mode Loose = Mode::A;
    Tiny Small = Tiny::Human;
    Suit Unchecked = Suit::Hearts;
    static constexpr auto WireFields()
    {
        // PassThroughEnum applies to this one field and overrides the strict table of Suit, so
        // Unchecked may hold 9 while Strict with the same type may not hold 3.
        return Fields(Field(1, &Enums::Strict), Field(2, &Enums::Loose), Field(3, &Enums::Small),
            Field(4, &Enums::Unchecked, PassThroughEnum));
    }
};

TEST(Record, StrictEnumerationsRefuseUndeclaredNumbers)
{
    Enums value;
    value.Strict = static_cast<Suit>(3);
    // The write itself refuses the 3, so a bad number is caught at the sender and not left for the
    // reader to find.
    WireError error = WriteWire(value).Error;
    EXPECT_EQ(error.Kind, WireErrorKind::UnknownEnumValue);
    value.Strict = Suit::Spades;
    value.Loose = static_cast<Mode>(77);
    value.Small = static_cast<Tiny>(-1);
    value.Unchecked = static_cast<Suit>(9);
    Bytes bytes = BytesOf(value);
    // 77 is 4D. The -1 in Small takes ten bytes although its type is 8 bits wide, because it is
    // sign-extended to 64 bits like other negative numbers.
    EXPECT_EQ(bytes,
        (Bytes {0x08, 0x01, 0x10, 0x4D, 0x18, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x20, 0x09}));
    Enums read = ValueOf<Enums>(bytes);
    EXPECT_EQ(static_cast<int>(read.Loose), 77);
    EXPECT_EQ(static_cast<int>(read.Small), -1);
    EXPECT_EQ(static_cast<int>(read.Unchecked), 9);

    EXPECT_EQ(ReadWire<Enums>({0x08, 0x03}).Error.Kind, WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(
        ReadWire<Enums>({0x18, 0xC8, 0x01}).Error.Kind, WireErrorKind::Overflow); // 200 does not fit a signed byte
    EXPECT_EQ(EnumToString(Suit::Clubs), "Clubs");
    // With no name to return, the text is the number itself.
    EXPECT_EQ(EnumToString(static_cast<Suit>(3)), "3");
    EXPECT_EQ(EnumParse<Suit>("Spades"), Suit::Spades);
}

// WireFields refers to Envelope without arguments, which inside the template means the current
// instantiation, so each T gets its own field table from one definition.
template<class T> struct Envelope {
    std::shared_ptr<T> Data;
    std::int32_t Status = 0;
    static constexpr auto WireFields() { return Fields(Field(1, &Envelope::Data), Field(2, &Envelope::Status)); }
};

TEST(Record, GenericMessageClassesAreTemplates)
{
    Envelope<Picture> envelope {std::make_shared<Picture>(Picture {"p"}), 200};
    // The nested message is 3 bytes long, and the status 200 needs two bytes, C8 01.
    EXPECT_EQ(BytesOf(envelope), (Bytes {0x0A, 0x03, 0x0A, 0x01, 'p', 0x10, 0xC8, 0x01}));
    auto read = ValueOf<Envelope<Picture>>(BytesOf(envelope));
    EXPECT_EQ(read.Data->Url, "p");
    EXPECT_EQ(read.Status, 200);
}

// The declared form (RUVO_WIRE_DECLARE in the header, RUVO_WIRE_DEFINE in the record's .cpp) with
// spies in its out-of-line functions: records that nest a declared record or root, lists of them
// and top-level values must call the one codec, and write what the inline form writes.
struct DeclaredPicture {
    std::optional<std::string> Url;
    static constexpr auto WireFields() { return Fields(Field(1, &DeclaredPicture::Url)); }
};
struct DeclaredShape {
    using WireRoot = DeclaredShape;
    DeclaredShape() = default;
    DeclaredShape(const DeclaredShape&) = default;
    DeclaredShape& operator=(const DeclaredShape&) = default;
    virtual ~DeclaredShape() = default;
    std::int32_t Size = 0;
    static constexpr auto WireFields() { return Fields(Field(1, &DeclaredShape::Size)); }
};
// Lists its own field alone, without the root's. Size therefore travels once, after the nested
// part, and Radius may reuse number 1 because the nested message has its own numbering.
struct DeclaredCircle : DeclaredShape {
    std::int32_t Radius = 0;
    static constexpr auto WireFields() { return Fields(Field(1, &DeclaredCircle::Radius)); }
};
inline const bool kDeclaredCircle = RegisterSubtypeField<DeclaredCircle>(100);

// Counts calls of the out-of-line writers below. It accumulates over the whole program, so it must
// be set to 0 right before the action being measured.
int gOutOfLineWrites = 0;
int gOutOfLineReads = 0;
// The type_identity argument selects the overload by exact type. The function counts and then
// passes the work on, so the bytes stay those of the normal codec.
void RuvoWireWrite(std::type_identity<DeclaredPicture>, ProtoWriter& writer, const DeclaredPicture& value)
{
    ++gOutOfLineWrites;
    detail::WriteOutOfLine(writer, value);
}
void RuvoWireRead(std::type_identity<DeclaredPicture>, ProtoReader& reader, DeclaredPicture& value)
{
    ++gOutOfLineReads;
    detail::ReadOutOfLine(reader, value);
}
void RuvoWireWrite(std::type_identity<DeclaredShape>, ProtoWriter& writer, const DeclaredShape& value)
{
    ++gOutOfLineWrites;
    detail::WriteOutOfLine(writer, value);
}
// A root is read through a reference to the pointer, not to the object, because the subtype field
// may require a different object.
void RuvoWireReadRoot(std::type_identity<DeclaredShape>, ProtoReader& reader, std::shared_ptr<DeclaredShape>& value)
{
    ++gOutOfLineReads;
    detail::ReadRootOutOfLine(reader, value);
}

// Holds declared types in the three ways a record can reach them here: by value, through a list of
// pointers and as a polymorphic member.
struct DeclaredAlbum {
    DeclaredPicture Cover;
    std::optional<std::vector<std::shared_ptr<DeclaredPicture>>> Pages;
    std::shared_ptr<DeclaredShape> Frame;
    static constexpr auto WireFields()
    {
        return Fields(
            Field(1, &DeclaredAlbum::Cover), Field(2, &DeclaredAlbum::Pages), Field(3, &DeclaredAlbum::Frame));
    }
};
struct InlineAlbum {
    Picture Cover;
    std::optional<std::vector<std::shared_ptr<Picture>>> Pages;
    static constexpr auto WireFields() { return Fields(Field(1, &InlineAlbum::Cover), Field(2, &InlineAlbum::Pages)); }
};

TEST(Record, DeclaredRecordsAndRootsGoThroughTheirOneOutOfLineCodec)
{
    static_assert(DefinedOutOfLine<DeclaredPicture> && DefinedOutOfLine<DeclaredShape>);
    // DeclaredCircle has no codec function of its own: it is reached through its root, so its
    // nested part adds nothing to the counters.
    static_assert(!DefinedOutOfLine<Picture> && !DefinedOutOfLine<DeclaredCircle>);
    DeclaredAlbum album;
    album.Cover.Url = "c";
    album.Pages
        = std::vector {std::make_shared<DeclaredPicture>(DeclaredPicture {"p"}), std::make_shared<DeclaredPicture>()};
    InlineAlbum same;
    same.Cover.Url = "c";
    same.Pages = std::vector {std::make_shared<Picture>(Picture {"p"}), std::make_shared<Picture>()};
    gOutOfLineWrites = 0;
    EXPECT_EQ(BytesOf(album), BytesOf(same));
    // One call for Cover and one for each of the two pages. Frame is still null and makes no call,
    // and encoding the inline album does not touch the counter.
    EXPECT_EQ(gOutOfLineWrites, 3);

    auto circle = std::make_shared<DeclaredCircle>();
    circle->Size = 2;
    circle->Radius = 7;
    album.Frame = circle;
    Bytes bytes = BytesOf(album);
    // ... 3 { 100 { 1: 7 }, 1: 2 }: the subtype nested first, then the root's field.
    EXPECT_EQ(Bytes(bytes.end() - 9, bytes.end()), Hex("1A 07 A2 06 02 08 07 08 02"));
    gOutOfLineReads = 0;
    DeclaredAlbum read = ValueOf<DeclaredAlbum>(bytes);
    // Cover, two pages and the root pointer in Frame, each read once.
    EXPECT_EQ(gOutOfLineReads, 4);
    EXPECT_EQ(read.Cover.Url, "c");
    ASSERT_TRUE(read.Pages);
    ASSERT_EQ(read.Pages->size(), 2u);
    EXPECT_EQ((*read.Pages)[0]->Url, "p");
    auto* readCircle = dynamic_cast<DeclaredCircle*>(read.Frame.get());
    ASSERT_NE(readCircle, nullptr);
    EXPECT_EQ(readCircle->Radius, 7);
    EXPECT_EQ(readCircle->Size, 2);

    gOutOfLineReads = 0;
    EXPECT_EQ(ValueOf<DeclaredPicture>(Hex("0A 01 71")).Url, "q");
    EXPECT_EQ(gOutOfLineReads, 1);
}

// Decoding into a value that holds an earlier message gives what a fresh decode gives, for every
// pair of earlier and new message below (fields that go, lists that shrink or grow, map keys that
// change, runs split by other fields, a shared object held elsewhere, a polymorphic member that
// changes subtype), and reuses the value's allocations where the shapes match.
struct Roster {
    std::optional<std::vector<Player>> Players;
    std::shared_ptr<Player> Captain;
    std::optional<std::map<std::string, Picture>> Pictures;
    std::optional<std::vector<std::string>> Tags;
    std::int32_t Round = 3; // a default that is not 0
    std::shared_ptr<Action> Last;
    static constexpr auto WireFields()
    {
        return Fields(Field(1, &Roster::Players), Field(2, &Roster::Captain), Field(3, &Roster::Pictures),
            Field(4, &Roster::Tags), Field(5, &Roster::Round), Field(6, &Roster::Last));
    }
};

// Builds a player whose content depends on id, so leftovers from another player show up. Score is
// set for even ids and null for odd ones, and dice and pictures give the list lengths. A length of
// 0 writes nothing, which makes the list null after decoding.
Player SamplePlayer(std::int32_t id, std::size_t dice, std::size_t pictures)
{
    Player player;
    player.UserId = id;
    // Long enough to need heap storage in common string implementations. Comparing data pointers
    // later says something about reuse just when the text is not stored inside the string object.
    player.Name = "a name long enough to live on the heap " + std::to_string(id);
    if (id % 2 == 0) {
        player.Score = id * 10;
    }
    player.Dice = std::vector<std::int32_t>(dice, id);
    player.Counters = std::map<std::string, std::int32_t> {{"key " + std::to_string(id), id}};
    player.Avatar = std::make_shared<Picture>(Picture {"avatar " + std::to_string(id)});
    player.Gallery = std::vector<Picture>(pictures, Picture {"https://example.invalid/picture"});
    player.Created = DateTime(2024, 1, 1).AddSeconds(id);
    return player;
}

TEST(Record, DecodingIntoAnEarlierValueGivesWhatAFreshDecodeGives)
{
    Roster big;
    big.Players = std::vector<Player> {SamplePlayer(1, 5, 3), SamplePlayer(2, 13, 1), SamplePlayer(3, 0, 2)};
    big.Captain = std::make_shared<Player>(SamplePlayer(4, 5, 2));
    big.Pictures = std::map<std::string, Picture> {{"one", Picture {"1"}}, {"two", Picture {"2"}}};
    big.Tags = std::vector<std::string> {"first tag that is rather long", "b", "c"};
    big.Round = 9;
    auto equip = std::make_shared<EquipAction>();
    equip->ItemId = 5;
    big.Last = equip;

    // Differs from big in each member: fewer players, no Captain, another map key, no tags, the
    // default Round and a different subtype in Last. Old content must vanish in one direction and
    // reappear in the other.
    Roster small;
    small.Players = std::vector<Player> {SamplePlayer(6, 2, 0)};
    small.Pictures = std::map<std::string, Picture> {{"three", Picture {}}};
    small.Tags = std::vector<std::string> {};
    auto buy = std::make_shared<BuyAction>();
    buy->Sku = "sku";
    small.Last = buy;

    Roster longer = big;
    longer.Players->push_back(SamplePlayer(8, 1, 4));
    longer.Pictures->emplace("zero", Picture {"0"});
    // Copying a Roster copies its shared pointers, so big and longer share one Captain at first.
    // Assigning a new object leaves big's captain alone, where changing it through the pointer
    // would not.
    longer.Captain = std::make_shared<Player>(SamplePlayer(9, 0, 0));

    // 1: two players, 5: 7, 1: one more player (a second run of field 1 appends).
    Roster part;
    part.Players = std::vector<Player> {SamplePlayer(10, 1, 1), SamplePlayer(11, 2, 2)};
    Bytes split = BytesOf(part);
    // BytesOf already writes Round as 3 at the end of each part. The stream thus holds two
    // players, 3, this 7, the third player and 3 again, which breaks the players into two runs.
    Bytes round = {0x28, 0x07};
    split.insert(split.end(), round.begin(), round.end());
    part.Players = std::vector<Player> {SamplePlayer(12, 3, 3)};
    Bytes third = BytesOf(part);
    split.insert(split.end(), third.begin(), third.end());

    // Six messages make 36 ordered pairs, including each message decoded over itself.
    const std::vector<Bytes> messages
        = {BytesOf(big), BytesOf(small), BytesOf(longer), BytesOf(Roster {}), split, BytesOf(big)};
    const ProtobufSerializer serializer(std::make_shared<Serializers>());
    for (const Bytes& earlier : messages) {
        for (const Bytes& next : messages) {
            Roster value = ValueOf<Roster>(earlier);
            ASSERT_TRUE(serializer.DeserializeInto(next, value).Ok());
            // Roster has no equality operator, so both results are encoded again and the bytes
            // compared.
            EXPECT_EQ(BytesOf(value), BytesOf(ValueOf<Roster>(next)));
            EXPECT_EQ(value.Round, ValueOf<Roster>(next).Round);
        }
    }

    // The same shape again: strings, lists, elements, map nodes and an object held alone stay.
    Roster value = ValueOf<Roster>(BytesOf(big));
    // Takes addresses before the second decode. They are compared afterwards and not read through,
    // since a reallocation would leave them dangling.
    const char* name = (*value.Players)[1].Name->data();
    const std::int32_t* dice = (*value.Players)[1].Dice->data();
    const Picture* gallery = (*value.Players)[0].Gallery->data();
    const Player* captain = value.Captain.get();
    const Picture* picture = &value.Pictures->at("one");
    ASSERT_TRUE(serializer.DeserializeInto(BytesOf(big), value).Ok());
    EXPECT_EQ((*value.Players)[1].Name->data(), name);
    EXPECT_EQ((*value.Players)[1].Dice->data(), dice);
    EXPECT_EQ((*value.Players)[0].Gallery->data(), gallery);
    EXPECT_EQ(value.Captain.get(), captain);
    EXPECT_EQ(&value.Pictures->at("one"), picture);

    // An object that someone else holds too is not changed: the value gets a new one.
    std::shared_ptr<Player> kept = value.Captain;
    ASSERT_TRUE(serializer.DeserializeInto(BytesOf(longer), value).Ok());
    EXPECT_NE(value.Captain, kept);
    EXPECT_EQ(kept->UserId, 4);
    EXPECT_EQ(value.Captain->UserId, 9);

    // Bad input fails as a fresh decode does: a map key twice, a cut-off message.
    Roster entry;
    entry.Pictures = std::map<std::string, Picture> {{"k", Picture {}}};
    // Joining a message to itself is valid for protobuf in general, as lists append and records
    // merge, but here it repeats the map key "k". The value decoded over has the keys "one" and
    // "two", so the clash can come just from the message itself.
    Bytes twice = BytesOf(entry);
    Bytes again = twice;
    twice.insert(twice.end(), again.begin(), again.end());
    value = ValueOf<Roster>(BytesOf(big));
    EXPECT_EQ(serializer.DeserializeInto(twice, value).Error().Kind, WireErrorKind::DuplicateKey);
    Bytes cut = BytesOf(big);
    // The missing byte belongs to Last, the final field, whose announced length now reaches past
    // the end of the input.
    cut.pop_back();
    EXPECT_EQ(serializer.DeserializeInto(cut, value).Error().Kind, WireErrorKind::Malformed);
}

// Covers values that are not members of a record: a pointer to a record, a bare list and a pointer
// to a polymorphic root. With a single owner the Player object is reused, so its address stays the
// same.
TEST(Record, DecodingIntoAnEarlierValueWorksForEveryTopLevelShape)
{
    const ProtobufSerializer serializer(std::make_shared<Serializers>());
    auto shared = std::make_shared<Player>(SamplePlayer(1, 5, 1));
    const Player* object = shared.get();
    ASSERT_TRUE(serializer.DeserializeInto(BytesOf(SamplePlayer(2, 5, 1)), shared).Ok());
    EXPECT_EQ(shared.get(), object);
    EXPECT_EQ(shared->UserId, 2);

    // Starts longer than the new message to show that old elements are dropped. Repeated elements
    // append within one message, but not across two decodes. An empty message then leaves an empty
    // list.
    std::vector<std::int32_t> list {9, 9, 9, 9};
    ASSERT_TRUE(serializer.DeserializeInto(BytesOf(std::vector<std::int32_t> {1, 2}), list).Ok());
    EXPECT_EQ(list, (std::vector<std::int32_t> {1, 2}));
    ASSERT_TRUE(serializer.DeserializeInto(Bytes {}, list).Ok());
    EXPECT_TRUE(list.empty());

    // The old object has the wrong subtype and cannot be reused, so the pointer must end up at a
    // newly made BuyAction.
    std::shared_ptr<Action> action = std::make_shared<EquipAction>();
    auto buy = std::make_shared<BuyAction>();
    buy->Sku = "s";
    ASSERT_TRUE(serializer.DeserializeInto(BytesOf(std::shared_ptr<Action>(buy)), action).Ok());
    ASSERT_TRUE(std::dynamic_pointer_cast<BuyAction>(action));
    EXPECT_EQ(std::dynamic_pointer_cast<BuyAction>(action)->Sku, "s");
}

// The record writer writes runs of scalars, strings, nested values and lists of them straight
// through a pointer, after one check of room for the bound of the whole run. Every such member
// kind, at the values that take the most bytes and the fewest, and at field numbers with one- to
// five-byte headers: its bound holds what it writes, and it writes what the checked writer writes.
template<class M> void ExpectDirectWriteWithinBound(const M& value, const char* what)
{
    static_assert(DirectCodec<M>);
    // Picks the edges of the header size: 1 and 15 take one byte, 16 and 2047 take two, 2048 takes
    // three, and the largest number takes five.
    for (std::uint32_t field : {1u, 15u, 16u, 2047u, 2048u, MaxFieldNumber}) {
        Bytes checked;
        {
            ProtoWriter writer(checked);
            if (Codec<M>::ShouldWrite(value)) {
                Codec<M>::Write(writer, field, value, {});
            }
        }
        const std::size_t bound = Codec<M>::Bound(field, value);
        Bytes direct;
        {
            ProtoWriter writer(direct);
            // The order matters: claim room for the bound, let WriteDirect move the pointer, then
            // commit up to where it stopped. When the value is not to be written, the pointer is
            // committed unmoved and adds no bytes.
            std::uint8_t* end = writer.Claim(bound);
            if (Codec<M>::ShouldWrite(value)) {
                end = Codec<M>::WriteDirect(writer, end, field, value, {});
            }
            writer.Commit(end);
        }
        EXPECT_EQ(direct, checked) << what << ", field " << field;
        EXPECT_LE(checked.size(), bound) << what << ", field " << field;
    }
}

TEST(Record, EveryDirectlyWrittenKindStaysWithinItsBound)
{
    using Limits32 = std::numeric_limits<std::int32_t>;
    using Limits64 = std::numeric_limits<std::int64_t>;
    // Small negatives cost as much as the minimum: -1 takes ten bytes just like Limits32::min(),
    // while the maximum takes five.
    for (std::int32_t v : {0, 1, -1, Limits32::min(), Limits32::max()}) {
        ExpectDirectWriteWithinBound(v, "int32");
        ExpectDirectWriteWithinBound(std::optional<std::int32_t>(v), "optional int32");
    }
    for (std::int64_t v : {std::int64_t {0}, std::int64_t {-1}, Limits64::min(), Limits64::max()}) {
        ExpectDirectWriteWithinBound(v, "int64");
    }
    ExpectDirectWriteWithinBound(std::numeric_limits<std::uint32_t>::max(), "uint32");
    ExpectDirectWriteWithinBound(std::numeric_limits<std::uint64_t>::max(), "uint64");
    ExpectDirectWriteWithinBound(std::numeric_limits<std::int8_t>::min(), "int8");
    ExpectDirectWriteWithinBound(std::numeric_limits<std::int16_t>::min(), "int16");
    ExpectDirectWriteWithinBound(std::numeric_limits<std::uint8_t>::max(), "uint8");
    ExpectDirectWriteWithinBound(std::numeric_limits<std::uint16_t>::max(), "uint16");
    ExpectDirectWriteWithinBound(true, "bool");
    ExpectDirectWriteWithinBound(false, "bool");
    ExpectDirectWriteWithinBound(-1.5f, "float");
    ExpectDirectWriteWithinBound(std::numeric_limits<double>::max(), "double");
    ExpectDirectWriteWithinBound(Suit::Clubs, "strict enumeration");
    ExpectDirectWriteWithinBound(static_cast<Mode>(Limits32::min()), "pass-through enumeration");
    ExpectDirectWriteWithinBound(static_cast<Tiny>(-1), "8-bit enumeration");
    // Chosen around the size of the length prefix: 127 still fits one byte, 128 needs two and
    // 16384 needs three.
    for (std::size_t size : {0u, 1u, 127u, 128u, 16'384u, 70'000u}) {
        ExpectDirectWriteWithinBound(std::string(size, 'x'), "string");
        ExpectDirectWriteWithinBound(std::optional<std::string>(std::string(size, 'y')), "optional string");
        ExpectDirectWriteWithinBound(Bytes(size, 0xFF), "bytes");
    }
    ExpectDirectWriteWithinBound(std::optional<std::string>(), "null string");
    // The smallest date-time has a short special form, count -1 with scale 15. One tick further
    // in, that form no longer applies and a large tick count is needed, so both sides of the edge
    // are tried.
    for (const DateTime& v : {DateTime::MinValue(), DateTime::MaxValue(), DateTime(DateTime::MinTicks + 1),
             DateTime(DateTime::MaxTicks - 1), DateTime(DateTime::UnixEpochTicks), DateTime(2020, 5, 17, 10, 30, 0),
             DateTime(1969, 12, 31, 23, 59, 59).AddTicks(1)}) {
        ExpectDirectWriteWithinBound(v, "date-time");
        ExpectDirectWriteWithinBound(std::optional<DateTime>(v), "optional date-time");
    }
    for (const TimeSpan& v : {TimeSpan::MinValue(), TimeSpan::MaxValue(), TimeSpan(), TimeSpan(Limits64::min() + 1),
             TimeSpan(Limits64::max() - 1), TimeSpan::FromDays(-2), TimeSpan(-1)}) {
        ExpectDirectWriteWithinBound(v, "time span");
    }
    // All 96 magnitude bits set, negative and at the largest scale: each part of the nested
    // message is present and at its widest.
    for (const Decimal& v : {Decimal(), Decimal(~std::uint64_t {0}, ~std::uint32_t {0}, true, Decimal::MaxScale),
             Decimal(-1), Decimal(15, 0, false, 1)}) {
        ExpectDirectWriteWithinBound(v, "decimal");
    }
    ExpectDirectWriteWithinBound(Guid(), "empty GUID");
    ExpectDirectWriteWithinBound(*Guid::Parse("ffffffff-ffff-ffff-ffff-ffffffffffff"), "GUID");
    ExpectDirectWriteWithinBound(std::vector<std::int32_t>(), "empty list");
    // Elements carry a header each, so the bound has to grow with the count: at field 1 this is 40
    // times 11 bytes.
    ExpectDirectWriteWithinBound(std::vector<std::int32_t>(40, Limits32::min()), "list of int32");
    ExpectDirectWriteWithinBound(
        std::optional<std::vector<std::int64_t>>(std::vector<std::int64_t> {Limits64::min(), 0}), "list of int64");
    ExpectDirectWriteWithinBound(std::vector<std::string> {"", std::string(200, 'z')}, "list of strings");
    ExpectDirectWriteWithinBound(
        std::vector<DateTime> {DateTime::MaxValue(), DateTime(DateTime::MinTicks + 1)}, "list of date-times");
    ExpectDirectWriteWithinBound(std::vector<Suit> {Suit::Spades, Suit::Clubs}, "list of enumerations");

    // What has no bound of its own is written by its codec, field by field.
    static_assert(
        !DirectCodec<
            Picture> && !DirectCodec<std::shared_ptr<Picture>> && !DirectCodec<std::optional<std::vector<Picture>>> && !DirectCodec<std::map<std::string, std::int32_t>> && !DirectCodec<std::shared_ptr<Action>>);
}

// A record written by its runs gives the bytes of its fields written one by one with the checked
// writer, after bytes the output already holds, also when a run outgrows the writer's own buffer
// or comes after the message has moved to the output.
template<class R> Bytes FieldByField(const R& value, Bytes out)
{
    ProtoWriter writer(out);
    // The fold over the comma operator runs left to right, so the fields are written in the order
    // WireFields lists them.
    std::apply([&](const auto&... field) { (detail::WriteOne(writer, field, value), ...); }, FieldsOf<R>);
    // Needed before the return: the result is taken from out before the local writer is destroyed,
    // so bytes still in its buffer would be missing.
    writer.Finish();
    return out;
}

TEST(Record, WritesItsRunsAsItsFieldsOneByOne)
{
    Player player = SamplePlayer(3, 4, 2);
    player.Counters = std::map<std::string, std::int32_t> {{"k", 1}};
    player.Avatar = std::make_shared<Picture>(Picture {std::string(300, 'a')});
    // Seven extra ticks rule out a whole number of seconds, which forces a finer scale and a
    // longer count.
    player.Created = DateTime(2020, 5, 17, 10, 30, 0).AddTicks(7);
    player.Balance = Decimal(~std::uint64_t {0}, ~std::uint32_t {0}, true, Decimal::MaxScale);
    // A long name: the first run outgrows the buffer, and the later ones go to the output.
    for (const std::string& name : {std::string("short"), std::string(1500, 'n')}) {
        player.Name = name;
        // Runs once with an empty output and once with two bytes already in it, which must survive
        // in front of the message.
        for (const Bytes& before : {Bytes {}, Bytes {0xAA, 0xBB}}) {
            Bytes bytes = before;
            {
                ProtoWriter writer(bytes);
                WriteTopLevel(writer, player);
                ASSERT_TRUE(writer.Ok());
            }
            EXPECT_EQ(bytes, FieldByField(player, before)) << name.size() << " " << before.size();
        }
    }
    // The second tag has 2000 characters, so a list, and not just a single string, outgrows the
    // buffer in the middle of a record.
    Texts texts {std::string(), std::vector<std::string> {"a", std::string(2000, 'b')}, std::vector<std::int32_t> {-1},
        Picture {"c"}};
    EXPECT_EQ(BytesOf(texts), FieldByField(texts, {}));
    // Count is 0 and marked WhenNotZero, so a run has to skip its first field and still place the
    // following ones correctly.
    EXPECT_EQ(BytesOf(Flags {0, true, -5}), FieldByField(Flags {0, true, -5}, {}));
}

} // namespace
} // namespace ruvo::wire::test
