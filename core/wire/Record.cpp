/*
 * Turns each failure that the codecs in Record.h detect into an error kind and a message on the
 * reader or writer in use. Control returns to the codec afterwards, so the caller itself must stop
 * or go on, and later steps look at Ok().
 */
#include "core/wire/Record.h"

namespace ruvo::wire {

void FailUnexpectedSubtype(ProtoWriter& writer, const std::type_info& expected, const std::type_info& actual)
{
    writer.Fail(WireErrorKind::UnexpectedSubtype,
        "Unexpected sub-type: " + TypeDisplayName(actual) + " (expected " + TypeDisplayName(expected) + ")");
}

// The number is signed here, so an undeclared 64-bit unsigned value of 2^64 - 1 is reported as -1.
void FailUnknownEnumWrite(ProtoWriter& writer, const std::type_info& type, std::int64_t value)
{
    writer.Fail(WireErrorKind::UnknownEnumValue,
        "No wire-value is mapped to the enum " + TypeDisplayName(type) + "." + std::to_string(value));
}

// The member keeps its earlier value, since the codec returns before assigning.
void FailUnknownEnumRead(ProtoReader& reader, const std::type_info& type, std::int64_t value)
{
    reader.Fail(WireErrorKind::UnknownEnumValue,
        "No " + TypeDisplayName(type) + " enum is mapped to the wire-value " + std::to_string(value));
}

// Reached only for storage under four bytes: 300 read for a std::uint8_t enumeration exceeds 255.
void FailEnumOverflow(ProtoReader& reader, const std::type_info& type, std::int64_t value)
{
    reader.Fail(WireErrorKind::Overflow,
        "Arithmetic operation resulted in an overflow: " + std::to_string(value) + " does not fit "
            + TypeDisplayName(type));
}

// Wider integers never come here, as they keep the varint's low bits unchecked.
void FailOverflow(ProtoReader& reader, std::int64_t value)
{
    reader.Fail(WireErrorKind::Overflow,
        "Arithmetic operation resulted in an overflow: " + std::to_string(value) + " does not fit the member");
}

void FailCannotCreate(ProtoReader& reader, const std::type_info& type)
{
    reader.Fail(WireErrorKind::CannotCreateInstance, "Cannot create an instance of " + TypeDisplayName(type));
}

void FailSecondKind(ProtoReader& reader, const std::type_info& held, std::uint32_t field)
{
    reader.Fail(WireErrorKind::Malformed,
        "A second sub-type in field " + std::to_string(field) + " of a message already read as "
            + TypeDisplayName(held));
}

// Elements before the null one are already written by then.
void FailNullElement(ProtoWriter& writer, std::uint32_t field)
{
    writer.Fail(WireErrorKind::NullElement, "A null element in the list of field " + std::to_string(field));
}

// Only string keys need to be present; a missing integer key reads as 0.
void FailNullKey(ProtoReader& reader)
{
    reader.Fail(WireErrorKind::NullKey, "Value cannot be null. (Parameter 'key')");
}

// The map keeps the entry that was added first.
void FailDuplicateKey(ProtoReader& reader)
{
    reader.Fail(WireErrorKind::DuplicateKey, "An item with the same key has already been added.");
}

void FailInvalidCast(ProtoReader& reader, const std::type_info& expected, const std::type_info& actual)
{
    reader.Fail(WireErrorKind::InvalidCast,
        "Unable to cast object of type '" + TypeDisplayName(actual) + "' to type '" + TypeDisplayName(expected) + "'.");
}

void FailInvalidCast(ProtoWriter& writer, const std::type_info& expected, const std::type_info& actual)
{
    writer.Fail(WireErrorKind::InvalidCast,
        "Unable to cast object of type '" + TypeDisplayName(actual) + "' to type '" + TypeDisplayName(expected) + "'.");
}

} // namespace ruvo::wire
