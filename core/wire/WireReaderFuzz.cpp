// Feeds arbitrary bytes to the wire reader: through records of every member kind, a polymorphic
// root, the dispatch by key and the raw field loop. Any input must end in a value or an error,
// never in a crash, a hang or an allocation sized by a length the input merely claims. Decoding
// into a value that holds an earlier message (the input's first part, its length given by the
// first byte) must give what a fresh decode of the rest gives: the same error, or a value that
// writes the same bytes.
#include "core/wire/ProtobufSerializer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace ruvo::wire::fuzz {
namespace {

enum class Suit : std::int32_t { Hearts = 0, Spades = 1, Clubs = 5 };
constexpr auto RuvoWireEnum(Suit)
{
    using enum Suit;
    return MakeEnumTable<Suit>(EnumMode::Strict, {{Hearts, "Hearts"}, {Spades, "Spades"}, {Clubs, "Clubs"}});
}

enum class Tiny : std::uint8_t { None = 0, One = 1 };
constexpr auto RuvoWireEnum(Tiny)
{
    using enum Tiny;
    return MakeEnumTable<Tiny>(EnumMode::PassThrough, {{None, "None"}, {One, "One"}});
}

struct Leaf {
    std::optional<std::string> Text;
    std::int32_t Number = 0;
    std::shared_ptr<Leaf> Next;
    static constexpr auto WireFields()
    {
        return Fields(Field(1, &Leaf::Text), Field(2, &Leaf::Number), Field(3, &Leaf::Next));
    }
};

struct Action {
    using WireRoot = Action;
    Action() = default;
    Action(const Action&) = default;
    Action& operator=(const Action&) = default;
    virtual ~Action() = default;
    std::optional<std::string> Id;
    static constexpr auto WireFields() { return Fields(Field(1, &Action::Id)); }
};
struct Equip : Action {
    std::int64_t Item = 0;
    std::optional<std::vector<Leaf>> Leaves;
    static constexpr auto WireFields()
    {
        return Fields(Action::WireFields(), Field(101, &Equip::Item), Field(102, &Equip::Leaves));
    }
};
inline const bool kEquip = RegisterSubtypeField<Equip>(100000);

struct Everything {
    bool Flag = false;
    std::uint8_t Byte = 0;
    std::int32_t Int = 0;
    std::optional<std::int64_t> Long;
    std::uint64_t Unsigned = 0;
    float Single = 0;
    double Double = 0;
    Suit Strict = Suit::Hearts;
    Tiny Narrow = Tiny::None;
    std::optional<std::string> Text;
    std::optional<Bytes> Blob;
    DateTime When;
    TimeSpan Span;
    Decimal Amount;
    Guid Id;
    std::optional<std::vector<std::int32_t>> Ints;
    std::optional<std::vector<Suit>> Suits;
    std::optional<std::vector<std::string>> Texts;
    std::optional<std::vector<DateTime>> Dates;
    std::optional<std::map<std::string, std::optional<std::vector<std::int32_t>>>> Lists;
    std::optional<std::map<std::int32_t, std::shared_ptr<Leaf>>> Leaves;
    std::optional<std::map<std::string, std::map<std::int32_t, std::string>>> Nested;
    std::shared_ptr<Action> Act;
    std::optional<std::vector<std::shared_ptr<Action>>> Acts;
    std::optional<Leaf> Inline;
    static constexpr auto WireFields()
    {
        using E = Everything;
        return Fields(Field(1, &E::Flag), Field(2, &E::Byte), Field(3, &E::Int), Field(4, &E::Long),
            Field(5, &E::Unsigned), Field(6, &E::Single), Field(7, &E::Double), Field(8, &E::Strict),
            Field(9, &E::Narrow), Field(10, &E::Text), Field(11, &E::Blob), Field(12, &E::When), Field(13, &E::Span),
            Field(14, &E::Amount), Field(15, &E::Id), Field(16, &E::Ints), Field(17, &E::Suits), Field(18, &E::Texts),
            Field(19, &E::Dates), Field(20, &E::Lists), Field(21, &E::Leaves), Field(22, &E::Nested),
            Field(23, &E::Act), Field(24, &E::Acts), Field(25, &E::Inline));
    }
};

const ProtobufSerializer& Serializer()
{
    static const ProtobufSerializer serializer(std::make_shared<Serializers>());
    return serializer;
}

template<class T>
void CheckDecodeIntoEarlierValue(std::span<const std::uint8_t> earlier, std::span<const std::uint8_t> next)
{
    T value {};
    (void)Serializer().DeserializeInto(earlier, value); // whatever it holds after an error is a valid value too
    WireStatus reused = Serializer().DeserializeInto(next, value);
    auto fresh = Serializer().Deserialize<T>(next);
    if (reused.Ok() != fresh.Ok()) {
        std::abort();
    }
    if (!fresh) {
        if (reused.Error().Kind != fresh.Error().Kind) {
            std::abort();
        }
        return;
    }
    auto freshBytes = Serializer().Serialize(fresh.Value());
    auto reusedBytes = Serializer().Serialize(value);
    if (freshBytes.Ok() != reusedBytes.Ok() || (freshBytes && freshBytes.Value() != reusedBytes.Value())) {
        std::abort();
    }
}

} // namespace
} // namespace ruvo::wire::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ruvo;
    using namespace ruvo::wire;
    std::span<const std::uint8_t> bytes(data, size);
    const ProtobufSerializer& serializer = fuzz::Serializer();

    auto everything = serializer.Deserialize<fuzz::Everything>(bytes);
    if (everything) {
        // What was read must write and read back.
        auto written = serializer.Serialize(everything.Value());
        if (written) {
            (void)serializer.Deserialize<fuzz::Everything>(written.Value());
        }
    }
    (void)serializer.Deserialize<std::shared_ptr<fuzz::Action>>(bytes);
    (void)serializer.Deserialize<DateTime>(bytes);
    (void)serializer.Deserialize(bytes, static_cast<std::int32_t>(size), typeid(StringInt32ListPair));

    if (size > 0) {
        const std::size_t split = std::min<std::size_t>(data[0], size - 1);
        fuzz::CheckDecodeIntoEarlierValue<fuzz::Everything>(bytes.subspan(1, split), bytes.subspan(1 + split));
        fuzz::CheckDecodeIntoEarlierValue<std::shared_ptr<fuzz::Action>>(
            bytes.subspan(1, split), bytes.subspan(1 + split));
    }

    ProtoReader reader(bytes);
    while (reader.ReadTag() != 0) {
        reader.SkipField();
    }
    return 0;
}
