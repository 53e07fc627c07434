#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ruvo::wire {

// What went wrong while writing or reading a message. Readers and writers never throw on bad data
// or bad values: they record the first error, stop, and the caller gets it as a value.
enum class WireErrorKind : std::uint8_t {
    None,
    Malformed, // truncated data, a length beyond the data, a wrong wire type, a bad tag
    DepthExceeded, // nesting deeper than the reader's limit
    Recursion, // a message that (through shared members) contains itself, or nests too deep to write
    UnknownEnumValue, // a strict enumeration holding or receiving an undeclared number
    Overflow, // a number that does not fit the member (8-bit enumerations, bytes)
    UnexpectedSubtype, // a value whose class is not exactly its writer's type
    CannotCreateInstance, // an abstract type with nothing to create it from
    DuplicateKey, // a map entry whose key is already present
    NullKey, // a string-keyed map entry without a key
    NullElement, // a null element in a list
    NullReference, // a null value where an object is required
    ArgumentNull, // a null object handed to the serializer
    InvalidCast, // a value of the wrong type for its key or for the requested type
    UnexpectedType, // a type that the model does not know
    NotBuilt, // a registered position whose record is not part of this program
    OutOfRange, // a length or position outside the data
    ScramblingUnavailable, // a value held scrambled in memory, with no mask or random source to (un)scramble it
};

std::string_view ToString(WireErrorKind kind);

struct WireError {
    WireErrorKind Kind = WireErrorKind::None;
    std::string Message;

    explicit operator bool() const { return Kind != WireErrorKind::None; }
};

// A value or the error that prevented it.
template<class T> class WireResult {
public:
    WireResult(T value)
        : _value(std::move(value))
    { }
    WireResult(WireError error)
        : _error(std::move(error))
    { }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }
    T& Value() & { return *_value; }
    const T& Value() const& { return *_value; }
    T&& Value() && { return std::move(*_value); }
    const WireError& Error() const { return _error; }

private:
    std::optional<T> _value;
    WireError _error;
};

// Success or the error, for operations without a value.
class WireStatus {
public:
    WireStatus() = default;
    WireStatus(WireError error)
        : _error(std::move(error))
    { }
    bool Ok() const { return !_error; }
    explicit operator bool() const { return Ok(); }
    const WireError& Error() const { return _error; }

private:
    WireError _error;
};

} // namespace ruvo::wire
