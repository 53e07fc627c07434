#pragma once

// The record pattern: how every wire message type of the client is declared.
//
// A record is a plain struct with a compile-time field table beside it; one generic writer and
// reader (below) are instantiated per type, with no run-time reflection. The member's C++ type
// decides its wire form and when it is written:
//
//   bool, std::int8_t .. std::int64_t, std::uint8_t .. std::uint64_t   varint, always
//   float / double                                                     fixed32 / fixed64, always
//   enumeration with a RuvoWireEnum trait                              varint, always
//   DateTime, TimeSpan, Decimal, Guid                                  nested encoding, always
//   std::string, Bytes, a record by value                              length-delimited, always
//   std::optional<any of the above>                                    only when set / not null
//   std::shared_ptr<Record>                                            when not null (polymorphic roots: required)
//   std::optional<std::vector<T>>, std::vector<T>                      one field per element, unpacked
//   std::optional<std::map<K, V>>, std::map, std::unordered_map        one entry per pair: key 1, value 2
//
// Null stays distinct from empty: a member that the platform can leave null is std::optional (or
// std::shared_ptr for nested records that are shared or polymorphic); a null and an empty list
// both write nothing, but only the empty one reads back as empty. Options per field: WhenNotZero
// (scalars written only when not 0 / false) and PassThroughEnum (a strict enumeration member whose
// contract passes any number).
//
//   struct UserPicture {
//       std::optional<std::string> Url;                          // 1, when not null
//       static constexpr auto WireFields() { return ruvo::wire::Fields(ruvo::wire::Field(1, &UserPicture::Url)); }
//   };
//   RUVO_WIRE_DECLARE(346, UserPicture);                         // its position in core/wire/TypeTable.cpp
//   // and in UserPicture.cpp, in the same namespace:  RUVO_WIRE_DEFINE(346, UserPicture);
//
//   enum class GameStatus : std::int32_t { Pending = 0, Active = 1, Finished = 2 };
//   constexpr auto RuvoWireEnum(GameStatus)                      // the enum trait, found by lookup on the type
//   {
//       using enum GameStatus;
//       return ruvo::wire::MakeEnumTable<GameStatus>(ruvo::wire::EnumMode::PassThrough,
//           {{Pending, "Pending"}, {Active, "Active"}, {Finished, "Finished"}});
//   }
//   RUVO_WIRE_DECLARE(213, GameStatus);                          // .cpp: RUVO_WIRE_DEFINE(213, GameStatus);
//
//   struct UserBaseDto {                                        // a base: its own fields from 1
//       std::int32_t UserId = 0;
//       static constexpr auto WireFields() { return ruvo::wire::Fields(ruvo::wire::Field(1, &UserBaseDto::UserId)); }
//   };
//   struct UserDto : UserBaseDto {                              // derived: base fields, then its own from 101
//       std::optional<std::vector<std::int64_t>> FriendIds;
//       std::optional<std::map<std::string, std::int32_t>> Counters;
//       std::shared_ptr<UserPicture> Picture;
//       static constexpr auto WireFields()
//       {
//           using namespace ruvo::wire;
//           return Fields(UserBaseDto::WireFields(), Field(101, &UserDto::FriendIds),
//                         Field(102, &UserDto::Counters), Field(103, &UserDto::Picture));
//       }
//   };
//   RUVO_WIRE_DECLARE(341, UserDto);                            // the base has no position of its own here
//
//   struct ClientAction {                                       // a polymorphic root
//       using WireRoot = ClientAction;                          // marks the family; subtypes inherit it
//       virtual ~ClientAction() = default;
//       ClientAction() = default;
//       ClientAction(const ClientAction&) = default;
//       ClientAction& operator=(const ClientAction&) = default;
//       std::optional<std::string> Id;
//       static constexpr auto WireFields() { return ruvo::wire::Fields(ruvo::wire::Field(1, &ClientAction::Id)); }
//   };
//   RUVO_WIRE_DECLARE(249, ClientAction);
//   struct EquipVanityItemClientAction : ClientAction {         // a subtype: its table as for any derived record
//       std::int32_t ItemId = 0;
//       static constexpr auto WireFields()
//       {
//           return ruvo::wire::Fields(ClientAction::WireFields(), ruvo::wire::Field(101,
//           &EquipVanityItemClientAction::ItemId));
//       }
//   };
//   RUVO_WIRE_DECLARE_SUBTYPE(6, 100, EquipVanityItemClientAction); // position 6, in the root's field 100
//   // .cpp: RUVO_WIRE_DEFINE_SUBTYPE(6, 100, EquipVanityItemClientAction);
//
//   template<class T> struct Response {                         // a generic message class: a template
//       std::shared_ptr<T> Data;
//       static constexpr auto WireFields() { return ruvo::wire::Fields(ruvo::wire::Field(1, &Response::Data)); }
//   };
//   RUVO_WIRE_DECLARE(71, Response<UserLoginResponse>);        // each instance the model holds
//
// Rules:
// - Fields are listed in ascending field number (checked at compile time); a derived record lists
//   its base's table first. A base that adds nothing to the wire (Request) has no table.
// - Every registered type has two lines with the same arguments: RUVO_WIRE_DECLARE (or
//   RUVO_WIRE_DECLARE_SUBTYPE) right after the type in its header, and RUVO_WIRE_DEFINE (or
//   RUVO_WIRE_DEFINE_SUBTYPE) in the header's own .cpp (create it, including the header, if there
//   is none), both in the type's namespace, with the position from core/wire/TypeTable.cpp. The
//   header gives the type its key (KeyOf<T>, GetKeyImpl) and declares its writer, reader and
//   registration; the .cpp compiles them once and installs them in the dispatch by key (details
//   at the macros, at the end of this file). A position can be taken only once and only by a type
//   of the right kind (record, enumeration of the right mode, dictionary entry); a mistake stops
//   the program at start-up with the reason. A .cpp line that disagrees with its header's does
//   not compile.
// - The inline form, RUVO_WIRE_KEY / RUVO_WIRE_SUBTYPE alone in the header, still works and mixes
//   with the declared form, but compiles the record's codec in every file that includes the
//   header. Converting a record: scripts/convert-records HEADER (renames the header's lines and
//   adds the RUVO_WIRE_DEFINE lines to its .cpp), or the same by hand.
// - Polymorphic roots are held by std::shared_ptr, never by value. Subtypes register their field
//   with the root at start-up, so a subtype may live in a later folder than its root; it takes
//   part in reading and writing once its .cpp is linked into the program (which including its
//   header from linked code ensures).
// - Abstract records (the platform cannot create them) are either abstract C++ classes or declare
//   `static constexpr bool WireAbstract = true;`.
// - A member that the wire sees through conversions (a surrogate) is a Property(number, getter,
//   setter) instead of a Field.

#include "core/wire/DateTime.h"
#include "core/wire/Decimal.h"
#include "core/wire/Guid.h"
#include "core/wire/KeyValuePair.h"
#include "core/wire/NestedEncodings.h"
#include "core/wire/ProtoReader.h"
#include "core/wire/ProtoWriter.h"
#include "core/wire/TimeSpan.h"
#include "core/wire/TypeRegistry.h"
#include "core/wire/WireEnum.h"

#include <algorithm>
#include <any>
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ruvo::wire {

// ---------------------------------------------------------------------------------------------
// Field tables

enum class When : std::uint8_t {
    Default, // as the member's type says: always, or when set / not null / not empty
    NotZero, // scalars: only when not 0 (not false)
};

struct FieldOptions {
    When Write = When::Default;
    bool PassThrough = false; // an enumeration member that carries any number
};

inline constexpr FieldOptions WhenNotZero {When::NotZero, false};
inline constexpr FieldOptions PassThroughEnum {When::Default, true};

template<class Owner, class M> struct MemberField {
    std::uint32_t Number;
    M Owner::*Member;
    FieldOptions Options;
};

template<class Owner, class V> struct PropertyField {
    std::uint32_t Number;
    V (Owner::*Getter)() const;
    void (Owner::*Setter)(V);
    FieldOptions Options;
};

template<class Owner, class M>
constexpr MemberField<Owner, M> Field(std::uint32_t number, M Owner::*member, FieldOptions options = {})
{
    return {number, member, options};
}

// A member seen by the wire through a getter and a setter. Reading calls the getter, reads the
// field into the value and hands it to the setter; an exception from the setter fails the read.
template<class Owner, class V>
constexpr PropertyField<Owner, V> Property(
    std::uint32_t number, V (Owner::*getter)() const, void (Owner::*setter)(V), FieldOptions options = {})
{
    return {number, getter, setter, options};
}

namespace detail {
template<class T> constexpr auto AsTuple(const T& part)
{
    return std::tuple<T>(part);
}
template<class... T> constexpr auto AsTuple(const std::tuple<T...>& part)
{
    return part;
}
} // namespace detail

// The field table: fields, and the tables of bases (a base's WireFields()), flattened in order.
template<class... Parts> constexpr auto Fields(const Parts&... parts)
{
    return std::tuple_cat(detail::AsTuple(parts)...);
}

template<class R>
concept WireRecord = requires
{
    R::WireFields();
};

template<WireRecord R> inline constexpr auto FieldsOf = R::WireFields();

template<class R>
concept PolymorphicFamily = WireRecord<R> && requires
{
    typename R::WireRoot;
};

template<PolymorphicFamily R> using RootOf = typename R::WireRoot;

template<class R>
concept PolymorphicRoot = PolymorphicFamily<R> && std::same_as<R, typename R::WireRoot>;

template<class R>
concept HasWireAbstract = requires
{
    {
        R::WireAbstract
        } -> std::convertible_to<bool>;
};

template<class R> constexpr bool IsAbstractRecord()
{
    if constexpr (std::is_abstract_v<R>) {
        return true;
    } else if constexpr (HasWireAbstract<R>) {
        return R::WireAbstract;
    } else {
        return false;
    }
}

template<class T> struct IsKeyValuePairT : std::false_type { };
template<class K, class V> struct IsKeyValuePairT<KeyValuePair<K, V>> : std::true_type { };
template<class T>
concept KeyValuePairType = IsKeyValuePairT<T>::value;

template<class T> struct IsSharedPtrT : std::false_type { };
template<class T> struct IsSharedPtrT<std::shared_ptr<T>> : std::true_type { };

template<class M>
concept MapType = requires(M m, typename M::key_type k, typename M::mapped_type v)
{
    m.try_emplace(std::move(k), std::move(v));
    m.begin()->first;
    m.begin()->second;
};

// ---------------------------------------------------------------------------------------------
// Keys

std::int32_t RuvoWireKeyOf() = delete; // names the key function for argument-dependent lookup

template<class T> constexpr std::int32_t KeyOfImpl()
{
    if constexpr (requires { RuvoWireKeyOf(std::type_identity<T> {}); }) {
        return RuvoWireKeyOf(std::type_identity<T> {});
    } else {
        return -1;
    }
}

// The key of exactly T, as GetKeyImpl gives it: the root's key for a subtype, -1 when T has none.
template<class T> inline constexpr std::int32_t KeyOf = KeyOfImpl<T>();

// ---------------------------------------------------------------------------------------------
// Error helpers (out of line: they build text and are never on the fast path)

[[gnu::cold]] void FailUnexpectedSubtype(
    ProtoWriter& writer, const std::type_info& expected, const std::type_info& actual);
[[gnu::cold]] void FailUnknownEnumWrite(ProtoWriter& writer, const std::type_info& type, std::int64_t value);
[[gnu::cold]] void FailUnknownEnumRead(ProtoReader& reader, const std::type_info& type, std::int64_t value);
[[gnu::cold]] void FailEnumOverflow(ProtoReader& reader, const std::type_info& type, std::int64_t value);
[[gnu::cold]] void FailOverflow(ProtoReader& reader, std::int64_t value);
[[gnu::cold]] void FailCannotCreate(ProtoReader& reader, const std::type_info& type);
[[gnu::cold]] void FailSecondKind(ProtoReader& reader, const std::type_info& held, std::uint32_t field);
[[gnu::cold]] void FailNullElement(ProtoWriter& writer, std::uint32_t field);
[[gnu::cold]] void FailNullKey(ProtoReader& reader);
[[gnu::cold]] void FailDuplicateKey(ProtoReader& reader);
[[gnu::cold]] void FailInvalidCast(ProtoReader& reader, const std::type_info& expected, const std::type_info& actual);
[[gnu::cold]] void FailInvalidCast(ProtoWriter& writer, const std::type_info& expected, const std::type_info& actual);

// ---------------------------------------------------------------------------------------------
// Records: declarations (the codecs below and the record functions call each other)

template<WireRecord R> void WriteRecord(ProtoWriter& writer, const R& value);
template<WireRecord R> void ReadRecord(ProtoReader& reader, R& value);
template<WireRecord R> void ReadRecordReusing(ProtoReader& reader, R& value);
template<PolymorphicRoot Root> void WriteRoot(ProtoWriter& writer, const Root& value);
template<PolymorphicRoot Root> void ReadRoot(ProtoReader& reader, std::shared_ptr<Root>& value);

// A type declared with RUVO_WIRE_DECLARE has one writer and reader, compiled in its own .cpp
// (RUVO_WIRE_DEFINE); these names are found by argument-dependent lookup on the type, and the
// record functions above call them instead of instantiating the codec in every includer.
void RuvoWireWrite() = delete;
void RuvoWireRead() = delete;
void RuvoWireReadRoot() = delete;
void RuvoWireReadReusing() = delete;

template<class T>
concept DefinedOutOfLine = requires(ProtoWriter& writer, const T& value)
{
    RuvoWireWrite(std::type_identity<T> {}, writer, value);
};

// ---------------------------------------------------------------------------------------------
// Codecs: one per member type. Each has ShouldWrite (the default write condition), Write (header
// and value of one member; for a list or map one per element) and Read (one occurrence of the
// field, whose header was just read: it checks the wire type, merges or appends). Scalars that can
// be packed also have WriteValue / ReadValue without the header.

template<class M> struct Codec {
    static_assert(sizeof(M) == 0, "This member type has no wire form (see the table in core/wire/Record.h)");
};

// Reading into a value that already holds an earlier message (DeserializeInto): the first
// occurrence of a field in a message is read by Assign, which leaves the member as a read into a
// fresh one would, but keeps what it already allocated (a string's or a list's room, the elements
// of a list of records, the nodes of a map, a nested record held alone); later occurrences merge
// as usual. A codec without an Assign replaces the value anyway (scalars, strings, dates).
template<class M>
concept AssignableCodec = requires(ProtoReader& reader, M& value, std::uint32_t field, FieldOptions options)
{
    Codec<M>::Assign(reader, value, field, options);
};

template<class M>
[[gnu::always_inline]] inline void AssignMember(
    ProtoReader& reader, M& value, std::uint32_t field, FieldOptions options)
{
    if constexpr (AssignableCodec<M>) {
        Codec<M>::Assign(reader, value, field, options);
    } else {
        Codec<M>::Read(reader, value, field, options);
    }
}

// A codec whose field has a size bound that is cheap to work out writes it straight through a
// pointer too (ProtoWriter::Claim): Bound(field, value) is at least what WriteDirect writes, header
// included, for any value (0 for one that is never written, such as an empty optional), and
// WriteDirect writes the bytes of Write, for a value that ShouldWrite accepts. The record writer
// writes a run of such fields with one check of room (see WriteFields).
template<class M>
concept DirectCodec
    = requires(ProtoWriter& writer, std::uint8_t* p, std::uint32_t field, const M& value, FieldOptions options)
{
    {
        Codec<M>::Bound(field, value)
        } -> std::same_as<std::size_t>;
    {
        Codec<M>::WriteDirect(writer, p, field, value, options)
        } -> std::same_as<std::uint8_t*>;
};

// Whether a record can be read into in place: a plain (not polymorphic) record that can be
// created and copied, whose members are all fields (a property is reached only through its
// setter). Others are replaced by a fresh object first.
template<class R>
constexpr bool ReusableRecord = WireRecord<R> && !std::is_polymorphic_v<R> && !IsAbstractRecord<R>()
    && std::is_default_constructible_v<R> && std::is_copy_assignable_v<R>;

// Empties a value for reuse: strings and byte lists keep their room.
template<class X> void ClearKeepingRoom(X& value)
{
    if constexpr (std::same_as<X, std::string> || std::same_as<X, Bytes>) {
        value.clear();
    } else {
        value = X {};
    }
}

template<class M>
requires(std::integral<M> && !std::same_as<M, char>) struct Codec<M> {
    static constexpr bool Packable = true;
    static bool ShouldWrite(M) { return true; }
    // The varint: sign-extended for signed types (a negative int32 takes ten bytes).
    [[gnu::always_inline]] static std::uint64_t Varint(M value)
    {
        if constexpr (std::same_as<M, bool>) {
            return value ? 1 : 0;
        } else if constexpr (std::is_signed_v<M>) {
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
        } else {
            return static_cast<std::uint64_t>(value);
        }
    }
    static void WriteValue(ProtoWriter& writer, M value, FieldOptions) { writer.WriteVarint(Varint(value)); }
    [[gnu::always_inline]] static void Write(ProtoWriter& writer, std::uint32_t field, M value, FieldOptions)
    {
        writer.WriteVarintField(field, Varint(value));
    }
    [[gnu::always_inline]] static std::size_t Bound(std::uint32_t field, M)
    {
        constexpr std::size_t most = std::same_as<M, bool> ? 1 : std::is_signed_v<M> || sizeof(M) > 4 ? 10 : 5;
        return ProtoWriter::TagSize(field) + most;
    }
    [[gnu::always_inline]] static std::uint8_t* WriteDirect(
        ProtoWriter&, std::uint8_t* p, std::uint32_t field, M value, FieldOptions)
    {
        return ProtoWriter::EncodeVarintField(p, field, Varint(value));
    }
    [[gnu::always_inline]] static void ReadValue(ProtoReader& reader, M& value, FieldOptions)
    {
        if constexpr (std::same_as<M, bool>) {
            value = reader.ReadBool();
        } else if constexpr (sizeof(M) >= 4) {
            value = static_cast<M>(reader.ReadVarint());
        } else if constexpr (std::is_signed_v<M>) {
            std::int32_t raw = reader.ReadInt32();
            if (raw < std::numeric_limits<M>::min() || raw > std::numeric_limits<M>::max()) {
                FailOverflow(reader, raw);
                return;
            }
            value = static_cast<M>(raw);
        } else {
            std::uint32_t raw = reader.ReadUInt32();
            if (raw > std::numeric_limits<M>::max()) {
                FailOverflow(reader, raw);
                return;
            }
            value = static_cast<M>(raw);
        }
    }
    [[gnu::always_inline]] static void Read(ProtoReader& reader, M& value, std::uint32_t field, FieldOptions options)
    {
        if (reader.LastWireType() != WireType::Varint) {
            reader.FailWireType(field);
            return;
        }
        ReadValue(reader, value, options);
    }
};

template<std::floating_point M> struct Codec<M> {
    static constexpr bool Packable = true;
    static constexpr WireType Type = sizeof(M) == 4 ? WireType::Fixed32 : WireType::Fixed64;
    static bool ShouldWrite(M) { return true; }
    static void WriteValue(ProtoWriter& writer, M value, FieldOptions)
    {
        if constexpr (sizeof(M) == 4) {
            writer.WriteFloat(value);
        } else {
            writer.WriteDouble(value);
        }
    }
    static void Write(ProtoWriter& writer, std::uint32_t field, M value, FieldOptions options)
    {
        writer.WriteTag(field, Type);
        WriteValue(writer, value, options);
    }
    [[gnu::always_inline]] static std::size_t Bound(std::uint32_t field, M)
    {
        return ProtoWriter::TagSize(field) + sizeof(M);
    }
    [[gnu::always_inline]] static std::uint8_t* WriteDirect(
        ProtoWriter&, std::uint8_t* p, std::uint32_t field, M value, FieldOptions)
    {
        p = ProtoWriter::EncodeTag(p, field, Type);
        if constexpr (sizeof(M) == 4) {
            return ProtoWriter::EncodeFixed32(p, std::bit_cast<std::uint32_t>(value));
        } else {
            return ProtoWriter::EncodeFixed64(p, std::bit_cast<std::uint64_t>(value));
        }
    }
    static void ReadValue(ProtoReader& reader, M& value, FieldOptions)
    {
        if constexpr (sizeof(M) == 4) {
            value = reader.ReadFloat();
        } else {
            value = reader.ReadDouble();
        }
    }
    static void Read(ProtoReader& reader, M& value, std::uint32_t field, FieldOptions options)
    {
        if (reader.LastWireType() != Type) {
            reader.FailWireType(field);
            return;
        }
        ReadValue(reader, value, options);
    }
};

template<WireEnumeration E> struct Codec<E> {
    using Underlying = std::underlying_type_t<E>;
    static constexpr bool Packable = true;
    static bool ShouldWrite(E) { return true; }
    static bool Checked(FieldOptions options)
    {
        return !options.PassThrough && EnumTraitsOf<E>.Mode == EnumMode::Strict;
    }
    // The number goes out as its own value widened to 64 bits: sign-extended for signed
    // underlying types, zero-extended for unsigned ones. A strict enumeration fails the write
    // for a value it does not declare (the number is written all the same).
    [[gnu::always_inline]] static std::uint64_t CheckedVarint(ProtoWriter& writer, E value, FieldOptions options)
    {
        auto number = static_cast<std::int64_t>(static_cast<Underlying>(value));
        if (Checked(options) && !EnumTraitsOf<E>.IsDefined(value)) {
            FailUnknownEnumWrite(writer, typeid(E), number);
        }
        return static_cast<std::uint64_t>(number);
    }
    static void WriteValue(ProtoWriter& writer, E value, FieldOptions options)
    {
        writer.WriteVarint(CheckedVarint(writer, value, options));
    }
    static void Write(ProtoWriter& writer, std::uint32_t field, E value, FieldOptions options)
    {
        writer.WriteVarintField(field, CheckedVarint(writer, value, options));
    }
    [[gnu::always_inline]] static std::size_t Bound(std::uint32_t field, E)
    {
        return ProtoWriter::TagSize(field) + ProtoWriter::MaxVarintSize;
    }
    [[gnu::always_inline]] static std::uint8_t* WriteDirect(
        ProtoWriter& writer, std::uint8_t* p, std::uint32_t field, E value, FieldOptions options)
    {
        return ProtoWriter::EncodeVarintField(p, field, CheckedVarint(writer, value, options));
    }
    static void ReadValue(ProtoReader& reader, E& value, FieldOptions options)
    {
        Underlying number {};
        if constexpr (sizeof(Underlying) == 8) {
            number = static_cast<Underlying>(reader.ReadVarint());
        } else if constexpr (sizeof(Underlying) == 4) {
            number = static_cast<Underlying>(reader.ReadUInt32());
        } else {
            // Narrow enumerations are read as an int32 and must fit their storage.
            std::int32_t raw = reader.ReadInt32();
            if (raw < std::numeric_limits<Underlying>::min() || raw > std::numeric_limits<Underlying>::max()) {
                FailEnumOverflow(reader, typeid(E), raw);
                return;
            }
            number = static_cast<Underlying>(raw);
        }
        if (!reader.Ok()) {
            return;
        }
        E read = static_cast<E>(number);
        if (Checked(options) && !EnumTraitsOf<E>.IsDefined(read)) {
            FailUnknownEnumRead(reader, typeid(E), static_cast<std::int64_t>(number));
            return;
        }
        value = read;
    }
    static void Read(ProtoReader& reader, E& value, std::uint32_t field, FieldOptions options)
    {
        if (reader.LastWireType() != WireType::Varint) {
            reader.FailWireType(field);
            return;
        }
        ReadValue(reader, value, options);
    }
};

template<> struct Codec<std::string> {
    static constexpr bool Packable = false;
    static bool ShouldWrite(const std::string&) { return true; }
    static void Write(ProtoWriter& writer, std::uint32_t field, const std::string& value, FieldOptions)
    {
        writer.WriteTag(field, WireType::LengthDelimited);
        writer.WriteString(value);
    }
    [[gnu::always_inline]] static std::size_t Bound(std::uint32_t field, const std::string& value)
    {
        return ProtoWriter::TagSize(field) + ProtoWriter::MaxVarintSize + value.size();
    }
    [[gnu::always_inline]] static std::uint8_t* WriteDirect(
        ProtoWriter&, std::uint8_t* p, std::uint32_t field, const std::string& value, FieldOptions)
    {
        p = ProtoWriter::EncodeTag(p, field, WireType::LengthDelimited);
        return ProtoWriter::EncodeLengthDelimited(p, value.data(), value.size());
    }
    static void Read(ProtoReader& reader, std::string& value, std::uint32_t field, FieldOptions)
    {
        if (reader.LastWireType() != WireType::LengthDelimited) {
            reader.FailWireType(field);
            return;
        }
        reader.ReadString(value);
    }
};

template<> struct Codec<Bytes> {
    static constexpr bool Packable = false;
    static bool ShouldWrite(const Bytes&) { return true; }
    static void Write(ProtoWriter& writer, std::uint32_t field, const Bytes& value, FieldOptions)
    {
        writer.WriteTag(field, WireType::LengthDelimited);
        writer.WriteBytes(value);
    }
    [[gnu::always_inline]] static std::size_t Bound(std::uint32_t field, const Bytes& value)
    {
        return ProtoWriter::TagSize(field) + ProtoWriter::MaxVarintSize + value.size();
    }
    [[gnu::always_inline]] static std::uint8_t* WriteDirect(
        ProtoWriter&, std::uint8_t* p, std::uint32_t field, const Bytes& value, FieldOptions)
    {
        p = ProtoWriter::EncodeTag(p, field, WireType::LengthDelimited);
        return ProtoWriter::EncodeLengthDelimited(p, value.data(), value.size());
    }
    static void Read(ProtoReader& reader, Bytes& value, std::uint32_t field, FieldOptions)
    {
        if (reader.LastWireType() != WireType::LengthDelimited) {
            reader.FailWireType(field);
            return;
        }
        reader.ReadBytes(value);
    }
};

// Date-time, time span, decimal and GUID: a length-delimited field with the nested encoding.
// The contents are at most MaxContents bytes, so their length takes one byte.
template<class T, void (*WriteContents)(ProtoWriter&, const T&), T (*ReadContents)(ProtoReader&),
    std::uint8_t* (*EncodeContents)(std::uint8_t*, const T&), std::size_t MaxContents>
struct NestedValueCodec {
    static_assert(MaxContents < 0x80);
    static constexpr bool Packable = false;
    static bool ShouldWrite(const T&) { return true; }
    static void Write(ProtoWriter& writer, std::uint32_t field, const T& value, FieldOptions)
    {
        auto mark = writer.BeginMessage(field);
        WriteContents(writer, value);
        writer.EndMessage(mark);
    }
    [[gnu::always_inline]] static std::size_t Bound(std::uint32_t field, const T&)
    {
        return ProtoWriter::TagSize(field) + 1 + MaxContents;
    }
    // As Write: one nesting level more (refused beyond the limit, as BeginMessage does).
    [[gnu::always_inline]] static std::uint8_t* WriteDirect(
        ProtoWriter& writer, std::uint8_t* p, std::uint32_t field, const T& value, FieldOptions)
    {
        writer.CheckNesting();
        p = ProtoWriter::EncodeTag(p, field, WireType::LengthDelimited);
        std::uint8_t* length = p;
        p = EncodeContents(p + 1, value);
        *length = static_cast<std::uint8_t>(p - length - 1);
        return p;
    }
    static void Read(ProtoReader& reader, T& value, std::uint32_t field, FieldOptions)
    {
        if (reader.LastWireType() != WireType::LengthDelimited) {
            reader.FailWireType(field);
            return;
        }
        ProtoReader::Scope scope;
        if (reader.EnterMessage(scope)) {
            T read = ReadContents(reader);
            if (reader.Ok()) {
                value = read;
            }
        }
        reader.ExitMessage(scope);
    }
};

namespace detail {
inline void WriteTimeSpanRef(ProtoWriter& writer, const TimeSpan& value)
{
    WriteTimeSpan(writer, value);
}
} // namespace detail

template<>
struct Codec<DateTime> : NestedValueCodec<DateTime, WriteDateTime, ReadDateTime, EncodeDateTime, MaxDateTimeSize> {
    // Records hold many date-times, nearly all in the short usual form: that is read without the
    // general field loop.
    static void Read(ProtoReader& reader, DateTime& value, std::uint32_t field, FieldOptions options)
    {
        std::uint64_t count = 0;
        std::uint64_t scale = 0;
        if (reader.LastWireType() == WireType::LengthDelimited && reader.TryReadTwoVarintMessage(count, scale)) {
            const DateTime read = detail::DateTimeFromScaled(
                reader, detail::ScaledValue {ZigZagDecode64(count), static_cast<std::uint32_t>(scale), 0});
            if (reader.Ok()) {
                value = read;
            }
            return;
        }
        NestedValueCodec::Read(reader, value, field, options);
    }
};
template<>
struct Codec<TimeSpan>
    : NestedValueCodec<TimeSpan, detail::WriteTimeSpanRef, ReadTimeSpan, EncodeTimeSpan, MaxTimeSpanSize> { };
template<>
struct Codec<Decimal> : NestedValueCodec<Decimal, WriteDecimal, ReadDecimal, EncodeDecimal, MaxDecimalSize> { };
template<> struct Codec<Guid> : NestedValueCodec<Guid, WriteGuid, ReadGuid, EncodeGuid, MaxGuidSize> { };

template<class X> struct Codec<std::optional<X>> {
    static constexpr bool Packable = false;
    static bool ShouldWrite(const std::optional<X>& value)
    {
        return value.has_value() && Codec<X>::ShouldWrite(*value);
    }
    static void Write(ProtoWriter& writer, std::uint32_t field, const std::optional<X>& value, FieldOptions options)
    {
        Codec<X>::Write(writer, field, *value, options);
    }
    [[gnu::always_inline]] static std::size_t Bound(
        std::uint32_t field, const std::optional<X>& value) requires DirectCodec<X>
    {
        return value ? Codec<X>::Bound(field, *value) : 0;
    }
    [[gnu::always_inline]] static std::uint8_t* WriteDirect(ProtoWriter& writer, std::uint8_t* p, std::uint32_t field,
        const std::optional<X>& value, FieldOptions options) requires DirectCodec<X>
    {
        return value ? Codec<X>::WriteDirect(writer, p, field, *value, options) : p;
    }
    static void Read(ProtoReader& reader, std::optional<X>& value, std::uint32_t field, FieldOptions options)
    {
        if (!value) {
            value.emplace();
        }
        Codec<X>::Read(reader, *value, field, options);
    }
    static void Assign(ProtoReader& reader, std::optional<X>& value, std::uint32_t field, FieldOptions options)
    {
        if (!value) {
            value.emplace();
        }
        AssignMember(reader, *value, field, options);
    }
};

// A nested record held by value: always present, written always.
template<WireRecord R> struct Codec<R> {
    static_assert(!PolymorphicFamily<R>, "Members of a polymorphic family are held by std::shared_ptr");
    static constexpr bool Packable = false;
    static bool ShouldWrite(const R&) { return true; }
    static void Write(ProtoWriter& writer, std::uint32_t field, const R& value, FieldOptions)
    {
        auto mark = writer.BeginMessage(field);
        if (writer.Ok()) {
            WriteRecord(writer, value);
        }
        writer.EndMessage(mark);
    }
    static void Read(ProtoReader& reader, R& value, std::uint32_t field, FieldOptions)
    {
        ReadNested<false>(reader, value, field);
    }
    static void Assign(ProtoReader& reader, R& value, std::uint32_t field, FieldOptions)
    {
        ReadNested<true>(reader, value, field);
    }

private:
    template<bool Reusing> static void ReadNested(ProtoReader& reader, R& value, std::uint32_t field)
    {
        if (reader.LastWireType() != WireType::LengthDelimited) {
            reader.FailWireType(field);
            return;
        }
        ProtoReader::Scope scope;
        if (reader.EnterMessage(scope)) {
            if constexpr (Reusing) {
                ReadRecordReusing(reader, value);
            } else {
                ReadRecord(reader, value);
            }
        }
        reader.ExitMessage(scope);
    }
};

// Reads a record into a shared pointer: into the object already held, or a new one; a member of
// a polymorphic family goes through its root, which may replace the object by a subtype.
template<WireRecord R> void ReadShared(ProtoReader& reader, std::shared_ptr<R>& value)
{
    if constexpr (PolymorphicFamily<R>) {
        using Root = RootOf<R>;
        std::shared_ptr<Root> object = value;
        ReadRoot<Root>(reader, object);
        if constexpr (std::same_as<R, Root>) {
            value = std::move(object);
        } else if (object) {
            auto cast = std::dynamic_pointer_cast<R>(object);
            if (!cast) {
                FailInvalidCast(reader, typeid(R), typeid(*object));
                return;
            }
            value = std::move(cast);
        }
    } else {
        if (!value) {
            if constexpr (IsAbstractRecord<R>()) {
                FailCannotCreate(reader, typeid(R));
                return;
            } else {
                value = std::make_shared<R>();
            }
        }
        ReadRecord(reader, *value);
    }
}

template<WireRecord R> struct Codec<std::shared_ptr<R>> {
    static constexpr bool Packable = false;
    static bool ShouldWrite(const std::shared_ptr<R>& value) { return value != nullptr; }
    static void Write(ProtoWriter& writer, std::uint32_t field, const std::shared_ptr<R>& value, FieldOptions)
    {
        auto mark = writer.BeginMessage(field);
        if (writer.Ok()) {
            if constexpr (PolymorphicFamily<R>) {
                WriteRoot<RootOf<R>>(writer, *value);
            } else {
                WriteRecord(writer, *value);
            }
        }
        writer.EndMessage(mark);
    }
    static void Read(ProtoReader& reader, std::shared_ptr<R>& value, std::uint32_t field, FieldOptions)
    {
        if (reader.LastWireType() != WireType::LengthDelimited) {
            reader.FailWireType(field);
            return;
        }
        ProtoReader::Scope scope;
        if (reader.EnterMessage(scope)) {
            ReadShared(reader, value);
        }
        reader.ExitMessage(scope);
    }
    // The object held is read into in place only when nothing else holds it (another owner must
    // not see it change) and it is exactly R; otherwise a new one is read, as a fresh read would.
    static void Assign(ProtoReader& reader, std::shared_ptr<R>& value, std::uint32_t field, FieldOptions options)
    {
        if constexpr (ReusableRecord<R>) {
            if (value && value.use_count() == 1) {
                R& object = *value;
                Codec<R>::Assign(reader, object, field, options);
                return;
            }
        }
        value = nullptr;
        Read(reader, value, field, options);
    }
};

template<class E> struct Codec<std::vector<E>> {
    static constexpr bool Packable = false;
    // An empty list (a fresh one, or a cleared one with room) takes the run whole.
    [[gnu::always_inline]] static void AppendRun(std::vector<E>& value, const E* run, std::size_t count)
    {
        if (value.empty()) {
            value.assign(run, run + count);
        } else {
            value.insert(value.end(), run, run + count);
        }
    }
    static bool ShouldWrite(const std::vector<E>& value) { return !value.empty(); }
    static void Write(ProtoWriter& writer, std::uint32_t field, const std::vector<E>& value, FieldOptions options)
    {
        for (const auto& element : value) {
            if constexpr (IsSharedPtrT<E>::value) {
                if (!element) {
                    FailNullElement(writer, field);
                    return;
                }
            }
            Codec<E>::Write(writer, field, element, options);
        }
    }
    [[gnu::always_inline]] static std::size_t Bound(
        std::uint32_t field, const std::vector<E>& value) requires DirectCodec<E>
    {
        std::size_t bound = 0;
        for (const auto& element : value) {
            bound += Codec<E>::Bound(field, element);
        }
        return bound;
    }
    [[gnu::always_inline]] static std::uint8_t* WriteDirect(ProtoWriter& writer, std::uint8_t* p, std::uint32_t field,
        const std::vector<E>& value, FieldOptions options) requires DirectCodec<E>
    {
        for (const auto& element : value) {
            p = Codec<E>::WriteDirect(writer, p, field, element, options);
        }
        return p;
    }
    static void Read(ProtoReader& reader, std::vector<E>& value, std::uint32_t field, FieldOptions options)
    {
        if constexpr (Codec<E>::Packable) {
            if (reader.LastWireType() == WireType::LengthDelimited) {
                ProtoReader::Scope scope;
                if (reader.EnterMessage(scope)) {
                    if constexpr (std::is_integral_v<E> || std::is_enum_v<E>) {
                        value.reserve(value.size() + reader.CountPackedVarints());
                    }
                    while (!reader.AtEnd()) {
                        E element {};
                        Codec<E>::ReadValue(reader, element, options);
                        value.push_back(element);
                    }
                }
                reader.ExitMessage(scope);
                return;
            }
        }
        // The elements that follow in a row are read here, without going back to the record's
        // field dispatch for each, and the list grows once per run, not once per element.
        if constexpr (std::integral<E> && sizeof(E) >= 4) {
            // Ints and longs take the low bits of their varint: no check per element.
            if (reader.LastWireType() != WireType::Varint) {
                reader.FailWireType(field);
                return;
            }
            E run[32];
            std::size_t count = 0;
            // Inlined by force: a call per element cost as much as reading the element.
            reader.ReadVarintRun(
                field, [&](std::uint64_t number) __attribute__((always_inline)) {
                    run[count] = static_cast<E>(number);
                    if (++count == std::size(run)) {
                        AppendRun(value, run, count);
                        count = 0;
                    }
                });
            AppendRun(value, run, count);
            return;
        } else if constexpr (Codec<E>::Packable) {
            E run[32];
            std::size_t count = 0;
            const WireType type = reader.LastWireType();
            do {
                run[count] = E {};
                Codec<E>::Read(reader, run[count], field, options);
                if (++count == std::size(run)) {
                    AppendRun(value, run, count);
                    count = 0;
                }
            } while (reader.Ok() && reader.NextTagIs(field, type));
            AppendRun(value, run, count);
            return;
        }
        if (value.empty()) {
            value.reserve(reader.CountOccurrences(field));
        }
        const WireType type = reader.LastWireType();
        do {
            if constexpr (WireRecord<E> || IsSharedPtrT<E>::value) {
                Codec<E>::Read(reader, value.emplace_back(), field, options);
            } else {
                E element {};
                Codec<E>::Read(reader, element, field, options);
                value.push_back(std::move(element));
            }
        } while (reader.Ok() && reader.NextTagIs(field, type));
    }
    // The first run of the field: scalars refill the list's room; other elements are read into
    // the ones already there (records keep their own allocations), and what is left over goes.
    static void Assign(ProtoReader& reader, std::vector<E>& value, std::uint32_t field, FieldOptions options)
    {
        if constexpr (Codec<E>::Packable) {
            value.clear();
            Read(reader, value, field, options);
        } else {
            std::size_t used = 0;
            const WireType type = reader.LastWireType();
            do {
                if (used < value.size()) {
                    AssignMember(reader, value[used], field, options);
                } else {
                    if (used == value.size()) {
                        value.reserve(used + reader.CountOccurrences(field));
                    }
                    Codec<E>::Read(reader, value.emplace_back(), field, options);
                }
                ++used;
            } while (reader.Ok() && reader.NextTagIs(field, type));
            while (value.size() > used) {
                value.pop_back();
            }
        }
    }
};

// Writes the fields of one dictionary entry (key 1, value 2), each by the member rules.
template<class K, class V> void WriteEntryFields(ProtoWriter& writer, const K& key, const V& value)
{
    if (Codec<K>::ShouldWrite(key)) {
        Codec<K>::Write(writer, 1, key, {});
    }
    if (Codec<V>::ShouldWrite(value)) {
        Codec<V>::Write(writer, 2, value, {});
    }
}

// Reads the fields of one entry until the end of its scope: field 1 replaces the key, field 2 is
// read into the value (a record merged, a list or bytes appended, a scalar replaced), others are
// skipped. Returns whether field 1 was seen.
template<class K, class V> bool ReadEntryFields(ProtoReader& reader, K& key, V& value)
{
    bool sawKey = false;
    while (std::uint32_t field = reader.ReadTag()) {
        if (field == 1) {
            Codec<K>::Read(reader, key, 1, {});
            sawKey = true;
        } else if (field == 2) {
            if constexpr (std::same_as<V, Bytes>) {
                // An entry's byte value joins every occurrence, where a record's bytes field keeps the last.
                Bytes more;
                Codec<Bytes>::Read(reader, more, 2, {});
                value.insert(value.end(), more.begin(), more.end());
            } else {
                Codec<V>::Read(reader, value, 2, {});
            }
        } else {
            reader.SkipField();
        }
    }
    return sawKey;
}

template<MapType M> struct Codec<M> {
    using Key = typename M::key_type;
    using Value = typename M::mapped_type;
    static constexpr bool Packable = false;
    static bool ShouldWrite(const M& value) { return !value.empty(); }
    static void Write(ProtoWriter& writer, std::uint32_t field, const M& value, FieldOptions)
    {
        for (const auto& [key, element] : value) {
            auto mark = writer.BeginMessage(field);
            WriteEntryFields(writer, key, element);
            writer.EndMessage(mark);
            if (!writer.Ok()) {
                return;
            }
        }
    }
    static void Read(ProtoReader& reader, M& value, std::uint32_t field, FieldOptions)
    {
        if (reader.LastWireType() != WireType::LengthDelimited) {
            reader.FailWireType(field);
            return;
        }
        Key key {};
        Value element {};
        // Entries are added as the platform's dictionary adds them: a key may occur only once.
        if (ReadEntry(reader, key, element) && !value.try_emplace(std::move(key), std::move(element)).second) {
            FailDuplicateKey(reader);
        }
    }
    // The first run of the field: the entries are read into the nodes of the entries already
    // held (their keys and values emptied first), so that a map of the same size allocates
    // nothing; new nodes only when the run is longer.
    static void Assign(ProtoReader& reader, M& value, std::uint32_t field, FieldOptions options)
    {
        if constexpr (requires(M & map) { map.insert(map.extract(map.begin())).inserted; }) {
            if (value.empty()) {
                Read(reader, value, field, options);
                return;
            }
            M held = std::move(value);
            value.clear();
            const WireType type = reader.LastWireType();
            do {
                if (held.empty()) {
                    Read(reader, value, field, options);
                } else {
                    auto node = held.extract(held.begin());
                    ReadIntoNode(reader, value, field, node);
                }
            } while (reader.Ok() && reader.NextTagIs(field, type));
        } else {
            value.clear();
            Read(reader, value, field, options);
        }
    }

private:
    // The entry message (its header just read) into a key and value; false after an error,
    // including a string key that is missing (it must be present).
    static bool ReadEntry(ProtoReader& reader, Key& key, Value& element)
    {
        bool sawKey = false;
        ProtoReader::Scope scope;
        if (reader.EnterMessage(scope)) {
            sawKey = ReadEntryFields(reader, key, element);
        }
        reader.ExitMessage(scope);
        if (!reader.Ok()) {
            return false;
        }
        if constexpr (std::same_as<Key, std::string>) {
            if (!sawKey) {
                FailNullKey(reader);
                return false;
            }
        }
        return true;
    }
    template<class Node> static void ReadIntoNode(ProtoReader& reader, M& value, std::uint32_t field, Node& node)
    {
        if (reader.LastWireType() != WireType::LengthDelimited) {
            reader.FailWireType(field);
            return;
        }
        ClearKeepingRoom(node.key());
        ClearKeepingRoom(node.mapped());
        if (ReadEntry(reader, node.key(), node.mapped()) && !value.insert(std::move(node)).inserted) {
            FailDuplicateKey(reader);
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Writing and reading the fields of a record

namespace detail {

template<class F> struct IsPropertyT : std::false_type { };
template<class Owner, class V> struct IsPropertyT<PropertyField<Owner, V>> : std::true_type { };

template<class V> bool ShouldWriteMember(const V& value, FieldOptions options)
{
    if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
        if (options.Write == When::NotZero) {
            return value != V {};
        }
    }
    return Codec<V>::ShouldWrite(value);
}

template<class F, class R>
[[gnu::always_inline]] inline void WriteOne(ProtoWriter& writer, const F& field, const R& object)
{
    if constexpr (IsPropertyT<F>::value) {
        auto value = (object.*field.Getter)();
        if (ShouldWriteMember(value, field.Options)) {
            Codec<decltype(value)>::Write(writer, field.Number, value, field.Options);
        }
    } else {
        const auto& value = object.*field.Member;
        using V = std::remove_cvref_t<decltype(value)>;
        if (ShouldWriteMember(value, field.Options)) {
            Codec<V>::Write(writer, field.Number, value, field.Options);
        }
    }
}

template<class F, class R> [[gnu::always_inline]] inline void ReadOne(ProtoReader& reader, const F& field, R& object)
{
    if constexpr (IsPropertyT<F>::value) {
        auto value = (object.*field.Getter)();
        Codec<decltype(value)>::Read(reader, value, field.Number, field.Options);
        if (!reader.Ok()) {
            return;
        }
        try {
            (object.*field.Setter)(std::move(value));
        } catch (const std::exception& error) {
            reader.Fail(WireErrorKind::OutOfRange, error.what());
        }
    } else {
        auto& value = object.*field.Member;
        Codec<std::remove_cvref_t<decltype(value)>>::Read(reader, value, field.Number, field.Options);
    }
}

template<class R> constexpr std::size_t FieldCount = std::tuple_size_v<std::remove_cvref_t<decltype(FieldsOf<R>)>>;

template<class F> struct FieldValueT;
template<class Owner, class M> struct FieldValueT<MemberField<Owner, M>> {
    using Type = M;
};
template<class Owner, class V> struct FieldValueT<PropertyField<Owner, V>> {
    using Type = V;
};
template<class R, std::size_t I> using FieldAt = std::remove_cvref_t<decltype(std::get<I>(FieldsOf<R>))>;

// Whether field I is written straight through the pointer: a member (not a property, whose
// getter would be called twice) with a bounded size.
template<class R, std::size_t I> constexpr bool IsDirectField()
{
    if constexpr (IsPropertyT<FieldAt<R, I>>::value) {
        return false;
    } else {
        return DirectCodec<typename FieldValueT<FieldAt<R, I>>::Type>;
    }
}

// The end of the run of direct fields that starts at I.
template<class R, std::size_t I> constexpr std::size_t DirectRunEnd()
{
    if constexpr (I < FieldCount<R>) {
        if constexpr (IsDirectField<R, I>()) {
            return DirectRunEnd<R, I + 1>();
        }
    }
    return I;
}

template<class R, std::size_t I> [[gnu::always_inline]] inline std::size_t DirectBound(const R& object)
{
    constexpr auto field = std::get<I>(FieldsOf<R>);
    using V = typename FieldValueT<FieldAt<R, I>>::Type;
    return Codec<V>::Bound(field.Number, object.*field.Member);
}

template<class R, std::size_t I>
[[gnu::always_inline]] inline std::uint8_t* WriteOneDirect(ProtoWriter& writer, std::uint8_t* p, const R& object)
{
    constexpr auto field = std::get<I>(FieldsOf<R>);
    using V = typename FieldValueT<FieldAt<R, I>>::Type;
    const V& value = object.*field.Member;
    if (ShouldWriteMember(value, field.Options)) {
        p = Codec<V>::WriteDirect(writer, p, field.Number, value, field.Options);
    }
    return p;
}

// Fields First + I...: room for all of them at once, then each written through the pointer.
template<class R, std::size_t First, std::size_t... I>
[[gnu::always_inline]] inline void WriteDirectRun(ProtoWriter& writer, const R& object, std::index_sequence<I...>)
{
    std::uint8_t* p = writer.Claim((DirectBound<R, First + I>(object) + ...));
    ((p = WriteOneDirect<R, First + I>(writer, p, object)), ...);
    writer.Commit(p);
}

// The fields from I on, in table order: each run of direct fields at once, the others one by one.
template<class R, std::size_t I>
[[gnu::always_inline]] inline void WriteFieldsFrom(
    [[maybe_unused]] ProtoWriter& writer, [[maybe_unused]] const R& object)
{
    if constexpr (I < FieldCount<R>) {
        if constexpr (IsDirectField<R, I>()) {
            constexpr std::size_t end = DirectRunEnd<R, I>();
            WriteDirectRun<R, I>(writer, object, std::make_index_sequence<end - I> {});
            WriteFieldsFrom<R, end>(writer, object);
        } else {
            WriteOne(writer, std::get<I>(FieldsOf<R>), object);
            WriteFieldsFrom<R, I + 1>(writer, object);
        }
    }
}

template<class R, std::size_t... I>
bool ReadFieldImpl([[maybe_unused]] ProtoReader& reader, [[maybe_unused]] std::uint32_t number,
    [[maybe_unused]] R& object, std::index_sequence<I...>)
{
    return (
        (number == std::get<I>(FieldsOf<R>).Number ? (ReadOne(reader, std::get<I>(FieldsOf<R>), object), true) : false)
        || ...);
}

template<class R, std::size_t... I> constexpr bool AscendingImpl(std::index_sequence<I...>)
{
    std::uint32_t numbers[] = {0u, std::get<I>(FieldsOf<R>).Number...};
    for (std::size_t i = 1; i < sizeof...(I) + 1; ++i) {
        if (numbers[i] <= numbers[i - 1] || numbers[i] > MaxFieldNumber) {
            return false;
        }
    }
    return true;
}

} // namespace detail

// Writes the fields of R's table in order (no exact-type check; see WriteRecord).
template<WireRecord R> void WriteFields(ProtoWriter& writer, const R& object)
{
    static_assert(detail::AscendingImpl<R>(std::make_index_sequence<detail::FieldCount<R>> {}),
        "Field numbers must be ascending, unique and at most 2^29 - 1");
    detail::WriteFieldsFrom<R, 0>(writer, object);
}

// Reads one field of R's table; false when the number is not in it.
template<WireRecord R> bool ReadField(ProtoReader& reader, std::uint32_t number, R& object)
{
    return detail::ReadFieldImpl(reader, number, object, std::make_index_sequence<detail::FieldCount<R>> {});
}

namespace detail {

template<WireRecord R> void WriteRecordBody(ProtoWriter& writer, const R& value)
{
    if constexpr (std::is_polymorphic_v<R>) {
        if (typeid(value) != typeid(R)) {
            FailUnexpectedSubtype(writer, typeid(R), typeid(value));
            return;
        }
    }
    WriteFields(writer, value);
}

template<class M> struct IsVectorT : std::false_type { };
template<class E> struct IsVectorT<std::vector<E>> : std::true_type { };
template<class M> struct IsOptionalT : std::false_type { };
template<class X> struct IsOptionalT<std::optional<X>> : std::true_type { };

// The wire type a member of type M is written with.
template<class M> constexpr WireType UsualWireType()
{
    if constexpr (IsOptionalT<M>::value) {
        return UsualWireType<typename M::value_type>();
    } else if constexpr (std::integral<M> || std::is_enum_v<M>) {
        return WireType::Varint;
    } else if constexpr (std::floating_point<M>) {
        return sizeof(M) == 4 ? WireType::Fixed32 : WireType::Fixed64;
    } else if constexpr (IsVectorT<M>::value && !std::same_as<M, Bytes>) {
        return UsualWireType<typename M::value_type>(); // one field per element
    } else {
        return WireType::LengthDelimited;
    }
}

template<class R, std::size_t I>
inline constexpr WireType UsualWireTypeOf
    = UsualWireType<typename FieldValueT<std::remove_cvref_t<decltype(std::get<I>(FieldsOf<R>))>>::Type>();

// Writers put the fields in table order, so a read first tries each field in turn with the header
// it is written with (a compare of one or two bytes instead of the dispatch on the number); the
// field loop then reads whatever came otherwise (other order, other wire type, unknown fields).
template<class R, std::size_t... I>
[[gnu::always_inline]] inline void ReadFieldsInOrder(
    [[maybe_unused]] ProtoReader& reader, [[maybe_unused]] R& object, std::index_sequence<I...>)
{
    ((reader.NextTagIs(std::get<I>(FieldsOf<R>).Number, UsualWireTypeOf<R, I>)
             ? ReadOne(reader, std::get<I>(FieldsOf<R>), object)
             : void()),
        ...);
}

template<WireRecord R> void ReadRecordBody(ProtoReader& reader, R& value)
{
    ReadFieldsInOrder(reader, value, std::make_index_sequence<FieldCount<R>> {});
    while (std::uint32_t number = reader.ReadTag()) {
        if (!ReadField(reader, number, value)) {
            reader.SkipField();
        }
    }
}

template<class R> constexpr bool AllMemberFields()
{
    return []<std::size_t... I>(std::index_sequence<I...>)
    {
        return (!IsPropertyT<std::remove_cvref_t<decltype(std::get<I>(FieldsOf<R>))>>::value && ...);
    }
    (std::make_index_sequence<FieldCount<R>> {});
}

// Which fields of the record being read in place have occurred (one bit per table entry).
template<class R> struct SeenFields {
    std::uint64_t Words[(FieldCount<R> + 63) / 64 + 1] = {};
    template<std::size_t I> bool TestAndSet()
    {
        constexpr std::uint64_t bit = std::uint64_t {1} << (I % 64);
        const bool seen = (Words[I / 64] & bit) != 0;
        Words[I / 64] |= bit;
        return seen;
    }
    template<std::size_t I> bool Test() const { return (Words[I / 64] & (std::uint64_t {1} << (I % 64))) != 0; }
};

template<std::size_t I, class R>
[[gnu::always_inline]] inline void AssignOne(ProtoReader& reader, R& object, SeenFields<R>& seen)
{
    constexpr auto field = std::get<I>(FieldsOf<R>);
    auto& value = object.*field.Member;
    if (seen.template TestAndSet<I>()) {
        Codec<std::remove_cvref_t<decltype(value)>>::Read(reader, value, field.Number, field.Options);
    } else {
        AssignMember(reader, value, field.Number, field.Options);
    }
}

template<class R, std::size_t... I>
bool AssignFieldImpl([[maybe_unused]] ProtoReader& reader, [[maybe_unused]] std::uint32_t number,
    [[maybe_unused]] R& object, [[maybe_unused]] SeenFields<R>& seen, std::index_sequence<I...>)
{
    return ((number == std::get<I>(FieldsOf<R>).Number ? (AssignOne<I>(reader, object, seen), true) : false) || ...);
}

template<class R, std::size_t... I>
[[gnu::always_inline]] inline void AssignFieldsInOrder([[maybe_unused]] ProtoReader& reader, [[maybe_unused]] R& object,
    [[maybe_unused]] SeenFields<R>& seen, std::index_sequence<I...>)
{
    ((reader.NextTagIs(std::get<I>(FieldsOf<R>).Number, UsualWireTypeOf<R, I>) ? AssignOne<I>(reader, object, seen)
                                                                               : void()),
        ...);
}

// A field that did not occur gets its value of a fresh record.
template<class R, std::size_t... I>
void ResetUnseen([[maybe_unused]] R& object, [[maybe_unused]] const SeenFields<R>& seen, std::index_sequence<I...>)
{
    if constexpr (sizeof...(I) > 0) {
        static const R fresh {};
        ((seen.template Test<I>()
                 ? void()
                 : void(object.*std::get<I>(FieldsOf<R>).Member = fresh.*std::get<I>(FieldsOf<R>).Member)),
            ...);
    }
}

template<WireRecord R> void ReadRecordReusingBody(ProtoReader& reader, R& value)
{
    if constexpr (ReusableRecord<R> && AllMemberFields<R>()) {
        SeenFields<R> seen;
        AssignFieldsInOrder(reader, value, seen, std::make_index_sequence<FieldCount<R>> {});
        while (std::uint32_t number = reader.ReadTag()) {
            if (!AssignFieldImpl(reader, number, value, seen, std::make_index_sequence<FieldCount<R>> {})) {
                reader.SkipField();
            }
        }
        if (reader.Ok()) {
            ResetUnseen(value, seen, std::make_index_sequence<FieldCount<R>> {});
        }
    } else if constexpr (std::is_default_constructible_v<R> && std::is_move_assignable_v<R> && !IsAbstractRecord<R>()) {
        value = R();
        ReadRecordBody(reader, value);
    } else {
        FailCannotCreate(reader, typeid(R));
    }
}

} // namespace detail

// The writer of one record type. A polymorphic class must be exactly R: a class derived from a
// registered one is refused rather than written as its base. A record declared with
// RUVO_WIRE_DECLARE is written by the one writer in its .cpp.
template<WireRecord R> void WriteRecord(ProtoWriter& writer, const R& value)
{
    if constexpr (PolymorphicRoot<R>) {
        WriteRoot<R>(writer, value);
    } else if constexpr (DefinedOutOfLine<R>) {
        RuvoWireWrite(std::type_identity<R> {}, writer, value);
    } else {
        detail::WriteRecordBody(writer, value);
    }
}

// The reader of one record type, into an existing object: fields until the end of the current
// message; unknown fields are skipped, a nested record that occurs again is merged.
template<WireRecord R> void ReadRecord(ProtoReader& reader, R& value)
{
    if constexpr (DefinedOutOfLine<R>) {
        RuvoWireRead(std::type_identity<R> {}, reader, value);
    } else {
        detail::ReadRecordBody(reader, value);
    }
}

// The reader of one record type into an object that may hold an earlier message: afterwards the
// object is what a read into a fresh one gives, but the allocations it held are reused where the
// new message has the same shape (see AssignMember).
template<WireRecord R> void ReadRecordReusing(ProtoReader& reader, R& value)
{
    if constexpr (DefinedOutOfLine<R>) {
        RuvoWireReadReusing(std::type_identity<R> {}, reader, value);
    } else {
        detail::ReadRecordReusingBody(reader, value);
    }
}

// ---------------------------------------------------------------------------------------------
// Polymorphic roots

template<class Root> struct SubtypeEntry {
    std::uint32_t Field;
    const std::type_info* Type;
    bool (*IsInstance)(const Root&);
    void (*WriteOwn)(ProtoWriter&, const Root&);
    std::shared_ptr<Root> (*Create)(const Root* copyFrom);
    void (*ReadOwn)(ProtoReader&, Root&);
    std::shared_ptr<Root> (*FromAny)(const std::any&);
};

// The subtypes of one root, in ascending field order; filled at start-up by RUVO_WIRE_SUBTYPE
// (or RegisterSubtypeField) and read-only afterwards.
template<class Root> class SubtypeRegistry {
public:
    static const std::vector<SubtypeEntry<Root>>& Entries() { return Storage(); }
    static const SubtypeEntry<Root>* FindField(std::uint32_t field)
    {
        for (const auto& entry : Storage()) {
            if (entry.Field == field) {
                return &entry;
            }
        }
        return nullptr;
    }
    static bool Add(const SubtypeEntry<Root>& entry)
    {
        auto& entries = Storage();
        for (const auto& existing : entries) {
            if (*existing.Type == *entry.Type) {
                return true;
            }
            if (existing.Field == entry.Field) {
                throw std::logic_error(
                    "Two subtypes of " + TypeDisplayName(typeid(Root)) + " in field " + std::to_string(entry.Field));
            }
        }
        auto at = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.Field > entry.Field; });
        entries.insert(at, entry);
        return true;
    }

private:
    static std::vector<SubtypeEntry<Root>>& Storage()
    {
        static std::vector<SubtypeEntry<Root>> entries;
        return entries;
    }
};

namespace detail {

template<class Sub> bool IsInstanceOf(const RootOf<Sub>& value)
{
    return dynamic_cast<const Sub*>(&value) != nullptr;
}

template<class Sub> void WriteOwnFields(ProtoWriter& writer, const RootOf<Sub>& value)
{
    if (typeid(value) != typeid(Sub)) {
        FailUnexpectedSubtype(writer, typeid(Sub), typeid(value));
        return;
    }
    WriteFields(writer, static_cast<const Sub&>(value));
}

template<class Sub> std::shared_ptr<RootOf<Sub>> CreateSubtype(const RootOf<Sub>* copyFrom)
{
    auto created = std::make_shared<Sub>();
    if (copyFrom != nullptr) {
        // The fields already read into the root's object carry over to the subtype.
        static_cast<RootOf<Sub>&>(*created) = *copyFrom;
    }
    return created;
}

template<class Sub> void ReadOwnFields(ProtoReader& reader, RootOf<Sub>& value)
{
    ReadRecord(reader, static_cast<Sub&>(value));
}

template<class Sub> std::shared_ptr<RootOf<Sub>> SubtypeFromAny(const std::any& value)
{
    if (const auto* shared = std::any_cast<std::shared_ptr<Sub>>(&value)) {
        return *shared;
    }
    return nullptr;
}

} // namespace detail

// Adds Sub to its root's subtypes, nested in the root's message in `field`.
template<PolymorphicFamily Sub> bool RegisterSubtypeField(std::uint32_t field)
{
    static_assert(!PolymorphicRoot<Sub>, "A root is not its own subtype");
    using Root = RootOf<Sub>;
    return SubtypeRegistry<Root>::Add(
        SubtypeEntry<Root> {field, &typeid(Sub), detail::IsInstanceOf<Sub>, detail::WriteOwnFields<Sub>,
            detail::CreateSubtype<Sub>, detail::ReadOwnFields<Sub>, detail::SubtypeFromAny<Sub>});
}

namespace detail {

// The root's writer: the first registered subtype (by field number) that the value is an instance
// of is written first, nested in its field with exactly what the subtype's own writer writes; then
// the root's own fields. A value of a class outside the table is refused.
template<PolymorphicRoot Root> void WriteRootBody(ProtoWriter& writer, const Root& value)
{
    bool matched = false;
    for (const auto& entry : SubtypeRegistry<Root>::Entries()) {
        if (entry.IsInstance(value)) {
            auto mark = writer.BeginMessage(entry.Field);
            if (writer.Ok()) {
                entry.WriteOwn(writer, value);
            }
            writer.EndMessage(mark);
            matched = true;
            break;
        }
    }
    if (!matched && typeid(value) != typeid(Root)) {
        FailUnexpectedSubtype(writer, typeid(Root), typeid(value));
        return;
    }
    WriteFields(writer, value);
}

template<class Root> bool CreateRoot(ProtoReader& reader, std::shared_ptr<Root>& value)
{
    if constexpr (IsAbstractRecord<Root>()) {
        FailCannotCreate(reader, typeid(Root));
        return false;
    } else {
        value = std::make_shared<Root>();
        return true;
    }
}

// The root's reader, into the object held (or none). A subtype field makes the object that
// subtype (a new one carrying the fields already read, unless it already is one) and reads the
// nested message into it; other fields are the root's. An abstract root cannot be created for a
// root or unknown field met before any subtype field, nor for a message without one. A field of a
// second, different subtype fails the read.
template<PolymorphicRoot Root> void ReadRootBody(ProtoReader& reader, std::shared_ptr<Root>& value)
{
    while (std::uint32_t number = reader.ReadTag()) {
        if (const auto* entry = SubtypeRegistry<Root>::FindField(number)) {
            if (reader.LastWireType() != WireType::LengthDelimited) {
                reader.FailWireType(number);
                return;
            }
            if (value && typeid(*value) != typeid(Root) && !entry->IsInstance(*value)) {
                // One object is one kind: a second kind's field would silently drop the first kind's fields.
                FailSecondKind(reader, typeid(*value), number);
                return;
            }
            if (!value || !entry->IsInstance(*value)) {
                value = entry->Create(value.get());
            }
            ProtoReader::Scope scope;
            if (reader.EnterMessage(scope)) {
                entry->ReadOwn(reader, *value);
            }
            reader.ExitMessage(scope);
            continue;
        }
        if (!value && !CreateRoot(reader, value)) {
            return;
        }
        if (!ReadField(reader, number, *value)) {
            reader.SkipField();
        }
    }
    if (!value && reader.Ok()) {
        CreateRoot(reader, value);
    }
}

} // namespace detail

template<PolymorphicRoot Root> void WriteRoot(ProtoWriter& writer, const Root& value)
{
    if constexpr (DefinedOutOfLine<Root>) {
        RuvoWireWrite(std::type_identity<Root> {}, writer, value);
    } else {
        detail::WriteRootBody(writer, value);
    }
}

template<PolymorphicRoot Root> void ReadRoot(ProtoReader& reader, std::shared_ptr<Root>& value)
{
    if constexpr (DefinedOutOfLine<Root>) {
        RuvoWireReadRoot(std::type_identity<Root> {}, reader, value);
    } else {
        detail::ReadRootBody(reader, value);
    }
}

// ---------------------------------------------------------------------------------------------
// Top-level values: a record is the message itself; a dictionary entry is the entry message; any
// other value (an enumeration, a date-time, a list or map without a record around it) is field 1
// of the message, a list one field 1 per element.

template<class T> void WriteTopLevel(ProtoWriter& writer, const T& value)
{
    if constexpr (IsSharedPtrT<T>::value) {
        if (!value) {
            writer.Fail(WireErrorKind::ArgumentNull, "Value cannot be null. (Parameter 'obj')");
            return;
        }
        WriteTopLevel(writer, *value);
    } else if constexpr (PolymorphicFamily<T>) {
        // A subtype is looked up under its root's key and so written through the root.
        WriteRoot<RootOf<T>>(writer, value);
    } else if constexpr (WireRecord<T>) {
        WriteRecord(writer, value);
    } else if constexpr (KeyValuePairType<T>) {
        WriteEntryFields(writer, value.Key, value.Value);
    } else {
        if (Codec<T>::ShouldWrite(value)) {
            Codec<T>::Write(writer, 1, value, {});
        }
    }
}

template<class T> void ReadTopLevel(ProtoReader& reader, T& value)
{
    if constexpr (IsSharedPtrT<T>::value) {
        using X = typename T::element_type;
        if constexpr (WireRecord<X>) {
            ReadShared(reader, value);
        } else {
            if (!value) {
                value = std::make_shared<X>();
            }
            ReadTopLevel(reader, *value);
        }
    } else if constexpr (PolymorphicFamily<T>) {
        static_assert(!PolymorphicFamily<T>, "Read members of a polymorphic family as std::shared_ptr");
    } else if constexpr (WireRecord<T>) {
        ReadRecord(reader, value);
    } else if constexpr (KeyValuePairType<T>) {
        ReadEntryFields(reader, value.Key, value.Value);
    } else {
        while (std::uint32_t number = reader.ReadTag()) {
            if (number == 1) {
                Codec<T>::Read(reader, value, 1, {});
            } else {
                reader.SkipField();
            }
        }
    }
}

// ReadTopLevel into a value that may hold an earlier message: the result is what ReadTopLevel
// into a fresh value gives, with the value's allocations reused (ReadRecordReusing). An object
// held by a shared pointer is read into only when nothing else holds it.
template<class T> void ReadTopLevelReusing(ProtoReader& reader, T& value)
{
    if constexpr (IsSharedPtrT<T>::value) {
        using X = typename T::element_type;
        if constexpr (ReusableRecord<X>) {
            if (value && value.use_count() == 1) {
                ReadRecordReusing(reader, *value);
                return;
            }
        }
        value = nullptr;
        ReadTopLevel(reader, value);
    } else if constexpr (PolymorphicFamily<T>) {
        static_assert(!PolymorphicFamily<T>, "Read members of a polymorphic family as std::shared_ptr");
    } else if constexpr (WireRecord<T>) {
        ReadRecordReusing(reader, value);
    } else if constexpr (KeyValuePairType<T>) {
        value = T {};
        ReadTopLevel(reader, value);
    } else {
        bool seen = false;
        while (std::uint32_t number = reader.ReadTag()) {
            if (number != 1) {
                reader.SkipField();
            } else if (seen) {
                Codec<T>::Read(reader, value, 1, {});
            } else {
                seen = true;
                AssignMember(reader, value, 1, {});
            }
        }
        if (!seen && reader.Ok()) {
            value = T {};
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Registration in the dispatch by key

namespace detail {

template<class T> void WriteObjectThunk(const std::any& value, ProtoWriter& writer)
{
    if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&value)) {
        if (!*shared) {
            writer.Fail(WireErrorKind::NullReference, "Object reference not set to an instance of an object.");
            return;
        }
        WriteTopLevel(writer, **shared);
        return;
    }
    if constexpr (!std::is_abstract_v<T>) {
        if (const auto* plain = std::any_cast<T>(&value)) {
            WriteTopLevel(writer, *plain);
            return;
        }
    }
    if constexpr (PolymorphicRoot<T>) {
        for (const auto& entry : SubtypeRegistry<T>::Entries()) {
            if (auto sub = entry.FromAny(value)) {
                WriteRoot<T>(writer, *sub);
                return;
            }
        }
    }
    FailInvalidCast(writer, typeid(T), value.type());
}

template<class T> std::any ReadObjectThunk(std::any&& existing, ProtoReader& reader)
{
    std::shared_ptr<T> object;
    if (existing.has_value()) {
        if (auto* shared = std::any_cast<std::shared_ptr<T>>(&existing)) {
            object = *shared;
        } else {
            if constexpr (!std::is_abstract_v<T>) {
                if (auto* plain = std::any_cast<T>(&existing)) {
                    object = std::make_shared<T>(std::move(*plain));
                }
            }
            if constexpr (PolymorphicRoot<T>) {
                for (const auto& entry : SubtypeRegistry<T>::Entries()) {
                    if (!object) {
                        object = entry.FromAny(existing);
                    }
                }
            }
            if (!object) {
                FailInvalidCast(reader, typeid(T), existing.type());
                return {};
            }
        }
    }
    ReadTopLevel(reader, object);
    return object;
}

// A subtype's own position: its own message, bare (no root around it).
template<class Sub> void WriteSubtypeThunk(const std::any& value, ProtoWriter& writer)
{
    const Sub* object = nullptr;
    if (const auto* shared = std::any_cast<std::shared_ptr<Sub>>(&value)) {
        object = shared->get();
    } else if (const auto* plain = std::any_cast<Sub>(&value)) {
        object = plain;
    } else {
        FailInvalidCast(writer, typeid(Sub), value.type());
        return;
    }
    if (object == nullptr) {
        writer.Fail(WireErrorKind::NullReference, "Object reference not set to an instance of an object.");
        return;
    }
    WriteOwnFields<Sub>(writer, *object);
}

template<class Sub> std::any ReadSubtypeThunk(std::any&& existing, ProtoReader& reader)
{
    std::shared_ptr<Sub> object;
    if (existing.has_value()) {
        if (auto* shared = std::any_cast<std::shared_ptr<Sub>>(&existing)) {
            object = *shared;
        } else if (auto* plain = std::any_cast<Sub>(&existing)) {
            object = std::make_shared<Sub>(std::move(*plain));
        } else {
            FailInvalidCast(reader, typeid(Sub), existing.type());
            return {};
        }
    }
    if (!object) {
        object = std::make_shared<Sub>();
    }
    ReadRecord(reader, *object);
    return object;
}

template<class T> void WriteValueThunk(const std::any& value, ProtoWriter& writer)
{
    if (const auto* plain = std::any_cast<T>(&value)) {
        WriteTopLevel(writer, *plain);
        return;
    }
    FailInvalidCast(writer, typeid(T), value.type());
}

template<class T> std::any ReadValueThunk(std::any&& existing, ProtoReader& reader)
{
    T value {};
    if (existing.has_value()) {
        auto* plain = std::any_cast<T>(&existing);
        if (plain == nullptr) {
            FailInvalidCast(reader, typeid(T), existing.type());
            return {};
        }
        // An enumeration's old value is not used; a dictionary entry starts from the pair given.
        if constexpr (KeyValuePairType<T>) {
            value = std::move(*plain);
        }
    }
    ReadTopLevel(reader, value);
    return value;
}

} // namespace detail

// Installs T's writer and reader at `position`; used by RUVO_WIRE_KEY.
template<class T> bool RegisterType(std::int32_t position)
{
    DispatchEntry entry;
    entry.Type = &typeid(T);
    if constexpr (WireEnumeration<T>) {
        entry.Write = detail::WriteValueThunk<T>;
        entry.Read = detail::ReadValueThunk<T>;
        return RegisterDispatch(position, TypeShape::Enum, EnumTraitsOf<T>.Mode, entry);
    } else if constexpr (KeyValuePairType<T>) {
        entry.Write = detail::WriteValueThunk<T>;
        entry.Read = detail::ReadValueThunk<T>;
        return RegisterDispatch(position, TypeShape::KeyValuePair, EnumMode::Strict, entry);
    } else {
        entry.SharedType = &typeid(std::shared_ptr<T>);
        entry.Write = detail::WriteObjectThunk<T>;
        entry.Read = detail::ReadObjectThunk<T>;
        return RegisterDispatch(
            position, WireRecord<T> ? TypeShape::Message : TypeShape::Collection, EnumMode::Strict, entry);
    }
}

// Installs a subtype at its own position and nests it in its root's `field`; used by
// RUVO_WIRE_SUBTYPE.
template<PolymorphicFamily Sub> bool RegisterSubtype(std::int32_t position, std::uint32_t field)
{
    RegisterSubtypeField<Sub>(field);
    DispatchEntry entry {
        &typeid(Sub), &typeid(std::shared_ptr<Sub>), detail::WriteSubtypeThunk<Sub>, detail::ReadSubtypeThunk<Sub>};
    return RegisterDispatch(position, TypeShape::Subtype, EnumMode::Strict, entry);
}

namespace detail {

// The bodies of the functions RUVO_WIRE_DEFINE compiles in a record's .cpp. A type that is not a
// record (an enumeration, a dictionary entry, a list) has its codec in the dispatch thunks alone;
// its functions do nothing and are never called.
template<class T> void WriteOutOfLine([[maybe_unused]] ProtoWriter& writer, [[maybe_unused]] const T& value)
{
    if constexpr (PolymorphicRoot<T>) {
        WriteRootBody(writer, value);
    } else if constexpr (WireRecord<T>) {
        WriteRecordBody(writer, value);
    }
}

template<class T> void ReadOutOfLine([[maybe_unused]] ProtoReader& reader, [[maybe_unused]] T& value)
{
    if constexpr (WireRecord<T>) {
        ReadRecordBody(reader, value);
    }
}

template<class T> void ReadReusingOutOfLine([[maybe_unused]] ProtoReader& reader, [[maybe_unused]] T& value)
{
    if constexpr (WireRecord<T>) {
        ReadRecordReusingBody(reader, value);
    }
}

template<class T>
void ReadRootOutOfLine([[maybe_unused]] ProtoReader& reader, [[maybe_unused]] std::shared_ptr<T>& value)
{
    if constexpr (PolymorphicRoot<T>) {
        ReadRootBody(reader, value);
    }
}

} // namespace detail

} // namespace ruvo::wire

// The inline form (records not yet converted to RUVO_WIRE_DECLARE / RUVO_WIRE_DEFINE): gives a type
// its position in the model (its key) and installs its writer and reader, compiled in every file
// that includes the header. Use right after the type, in its namespace: RUVO_WIRE_KEY(341, UserDto);
// RUVO_WIRE_KEY(1269, KeyValuePair<int, int>);
#define RUVO_WIRE_KEY(position, ...)                                                                                   \
    constexpr std::int32_t RuvoWireKeyOf(std::type_identity<__VA_ARGS__>)                                              \
    {                                                                                                                  \
        return position;                                                                                               \
    }                                                                                                                  \
    inline const bool RuvoWireRegistered##position = ::ruvo::wire::RegisterType<__VA_ARGS__>(position)

// A subtype of a polymorphic root: its own position (0 to 15), the root's field that carries it,
// the type. Its key is its root's.
#define RUVO_WIRE_SUBTYPE(position, field, ...)                                                                        \
    constexpr std::int32_t RuvoWireKeyOf(std::type_identity<__VA_ARGS__>)                                              \
    {                                                                                                                  \
        return ::ruvo::wire::KeyOf<::ruvo::wire::RootOf<__VA_ARGS__>>;                                                 \
    }                                                                                                                  \
    inline const bool RuvoWireRegistered##position = ::ruvo::wire::RegisterSubtype<__VA_ARGS__>(position, field)

// ---------------------------------------------------------------------------------------------
// One instantiation per record: the header declares, the record's .cpp defines.
//
//   header (right after the type, in its namespace):   RUVO_WIRE_DECLARE(341, UserDto);
//   the header's .cpp (in the same namespace):          RUVO_WIRE_DEFINE(341, UserDto);
//   subtypes: RUVO_WIRE_DECLARE_SUBTYPE / RUVO_WIRE_DEFINE_SUBTYPE(position, field, Type)
//
// The header gives the type its key and declares its writer, reader and registration: files that
// include it call them and generate none of its codec. The .cpp compiles the codec once (nested
// records declared this way are calls into their own .cpp) and the registration, and checks that
// its arguments agree with the header's. Every file that includes the header refers to the
// registration, so the .cpp is linked, and the type registered, in every program that includes
// the header (as with the inline form) or links the .cpp.

#define RUVO_WIRE_DETAIL_DECLARE(...)                                                                                  \
    void RuvoWireWrite(std::type_identity<__VA_ARGS__>, ::ruvo::wire::ProtoWriter&, const __VA_ARGS__&);               \
    void RuvoWireRead(std::type_identity<__VA_ARGS__>, ::ruvo::wire::ProtoReader&, __VA_ARGS__&);                      \
    void RuvoWireReadRoot(std::type_identity<__VA_ARGS__>, ::ruvo::wire::ProtoReader&, std::shared_ptr<__VA_ARGS__>&); \
    void RuvoWireReadReusing(std::type_identity<__VA_ARGS__>, ::ruvo::wire::ProtoReader&, __VA_ARGS__&);               \
    bool RuvoWireRegistration(std::type_identity<__VA_ARGS__>)

#define RUVO_WIRE_DETAIL_DEFINE(...)                                                                                   \
    void RuvoWireWrite(std::type_identity<__VA_ARGS__>, ::ruvo::wire::ProtoWriter& writer, const __VA_ARGS__& value)   \
    {                                                                                                                  \
        ::ruvo::wire::detail::WriteOutOfLine(writer, value);                                                           \
    }                                                                                                                  \
    void RuvoWireRead(std::type_identity<__VA_ARGS__>, ::ruvo::wire::ProtoReader& reader, __VA_ARGS__& value)          \
    {                                                                                                                  \
        ::ruvo::wire::detail::ReadOutOfLine(reader, value);                                                            \
    }                                                                                                                  \
    void RuvoWireReadRoot(                                                                                             \
        std::type_identity<__VA_ARGS__>, ::ruvo::wire::ProtoReader& reader, std::shared_ptr<__VA_ARGS__>& value)       \
    {                                                                                                                  \
        ::ruvo::wire::detail::ReadRootOutOfLine(reader, value);                                                        \
    }                                                                                                                  \
    void RuvoWireReadReusing(std::type_identity<__VA_ARGS__>, ::ruvo::wire::ProtoReader& reader, __VA_ARGS__& value)   \
    {                                                                                                                  \
        ::ruvo::wire::detail::ReadReusingOutOfLine(reader, value);                                                     \
    }

// The header side: the key, the position, the declarations, and the reference that links the .cpp.
#define RUVO_WIRE_DECLARE(position, ...)                                                                               \
    constexpr std::int32_t RuvoWireKeyOf(std::type_identity<__VA_ARGS__>)                                              \
    {                                                                                                                  \
        return position;                                                                                               \
    }                                                                                                                  \
    constexpr std::int32_t RuvoWirePositionOf(std::type_identity<__VA_ARGS__>)                                         \
    {                                                                                                                  \
        return position;                                                                                               \
    }                                                                                                                  \
    RUVO_WIRE_DETAIL_DECLARE(__VA_ARGS__);                                                                             \
    inline const bool RuvoWireLinked##position = RuvoWireRegistration(std::type_identity<__VA_ARGS__> {})

// The .cpp side: the codec and the registration, compiled here only.
#define RUVO_WIRE_DEFINE(position, ...)                                                                                \
    static_assert(RuvoWirePositionOf(std::type_identity<__VA_ARGS__> {}) == (position),                                \
        "RUVO_WIRE_DEFINE names another position than the header's RUVO_WIRE_DECLARE");                                \
    RUVO_WIRE_DETAIL_DEFINE(__VA_ARGS__)                                                                               \
    bool RuvoWireRegistration(std::type_identity<__VA_ARGS__>)                                                         \
    {                                                                                                                  \
        static const bool registered = ::ruvo::wire::RegisterType<__VA_ARGS__>(position);                              \
        return registered;                                                                                             \
    }                                                                                                                  \
    static_assert(true)

#define RUVO_WIRE_DECLARE_SUBTYPE(position, field, ...)                                                                \
    constexpr std::int32_t RuvoWireKeyOf(std::type_identity<__VA_ARGS__>)                                              \
    {                                                                                                                  \
        return ::ruvo::wire::KeyOf<::ruvo::wire::RootOf<__VA_ARGS__>>;                                                 \
    }                                                                                                                  \
    constexpr std::int32_t RuvoWirePositionOf(std::type_identity<__VA_ARGS__>)                                         \
    {                                                                                                                  \
        return position;                                                                                               \
    }                                                                                                                  \
    constexpr std::uint32_t RuvoWireSubtypeFieldOf(std::type_identity<__VA_ARGS__>)                                    \
    {                                                                                                                  \
        return field;                                                                                                  \
    }                                                                                                                  \
    RUVO_WIRE_DETAIL_DECLARE(__VA_ARGS__);                                                                             \
    inline const bool RuvoWireLinked##position = RuvoWireRegistration(std::type_identity<__VA_ARGS__> {})

#define RUVO_WIRE_DEFINE_SUBTYPE(position, field, ...)                                                                 \
    static_assert(RuvoWirePositionOf(std::type_identity<__VA_ARGS__> {}) == (position)                                 \
            && RuvoWireSubtypeFieldOf(std::type_identity<__VA_ARGS__> {}) == (field),                                  \
        "RUVO_WIRE_DEFINE_SUBTYPE names another position or field than the header's RUVO_WIRE_DECLARE_SUBTYPE");       \
    RUVO_WIRE_DETAIL_DEFINE(__VA_ARGS__)                                                                               \
    bool RuvoWireRegistration(std::type_identity<__VA_ARGS__>)                                                         \
    {                                                                                                                  \
        static const bool registered = ::ruvo::wire::RegisterSubtype<__VA_ARGS__>(position, field);                    \
        return registered;                                                                                             \
    }                                                                                                                  \
    static_assert(true)
