#pragma once

// The single error record of the system: what the server sends inside a failed reply's envelope,
// what the client makes for failures it meets itself, and what the two catalogues (Errors,
// DeraVodava) hold.
//
// Identity: Error has no value equality. An error from a reply is a new object and is recognised by
// its ErrorCode alone; only errors that the client took from a shared catalogue entry may be
// compared by pointer. That is why errors travel as shared pointers, and why they are const once
// handed out (ErrorPtr): a catalogue entry is one object for the life of the process and must never
// change. Code that needs a variant with more text makes a new Error with the copying constructor.
//
// Wire: a polymorphic root. A FacebookError travels nested in field 100, written before the root's
// own fields 1 to 4; a reader that meets field 100 after some of them turns what it has read so far
// into a FacebookError. StatusCode is a plain int32: any integer passes both ways.
//
// Plain data without locks; safe to read from any thread once built.

#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

class Error {
public:
    using WireRoot = Error;

    // Code 0, status 0, no message, no stack trace.
    Error() = default;
    // Any status integer is accepted and carried unchanged.
    Error(std::int32_t code, std::optional<std::string> errorMessage, std::int32_t statusCode,
        std::optional<std::string> stackTrace = std::nullopt);
    // Copies code, status and stack trace of `error`; the message becomes error's message followed by
    // " - " and the supplement, or stays error's message when the supplement is absent or empty.
    Error(const Error& error, std::optional<std::string_view> supplementaryMessage);

    Error(const Error&) = default;
    Error& operator=(const Error&) = default;
    virtual ~Error() = default;

    // "{code}: {message}" or, when a stack trace is present (even an empty one),
    // "{code}: {message}\n{stackTrace}". An absent message reads as empty text.
    std::string ToString() const;

    std::int32_t ErrorCode = 0;
    // The HTTP status that goes with the error (400, 403, 404, 409, 500 ...), as a plain integer.
    std::int32_t StatusCode = 0;
    std::optional<std::string> Message;
    std::optional<std::string> StackTrace;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &Error::ErrorCode), Field(2, &Error::StatusCode), Field(3, &Error::Message),
            Field(4, &Error::StackTrace));
    }
};
RUVO_WIRE_DECLARE(26, Error);

// An error of the social network's platform, which only the server sends; the client handles it as
// any Error (same text form) and never makes one of its own.
class FacebookError : public Error {
public:
    FacebookError() = default;

    std::int32_t FacebookErrorCode = 0;

    // The nested message holds the subtype's own field only.
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &FacebookError::FacebookErrorCode)); }
};
RUVO_WIRE_DECLARE_SUBTYPE(0, 100, FacebookError);

// How errors are held everywhere: shared, and read-only once handed out.
using ErrorPtr = std::shared_ptr<const Error>;

// A new mutable copy of any error, keeping its run-time type (plain or FacebookError).
std::shared_ptr<Error> CloneError(const Error& error);

} // namespace ruvo

namespace ruvo::wire {

// An ErrorPtr member: written through Error's root writer. Read into a copy of the error already
// held, never into the held object itself, which may be a shared catalogue entry.
template<> struct Codec<ErrorPtr> {
    static constexpr bool Packable = false;
    static bool ShouldWrite(const ErrorPtr& value) { return value != nullptr; }
    static void Write(ProtoWriter& writer, std::uint32_t field, const ErrorPtr& value, FieldOptions)
    {
        auto mark = writer.BeginMessage(field);
        if (writer.Ok()) {
            WriteRoot<Error>(writer, *value);
        }
        writer.EndMessage(mark);
    }
    static void Read(ProtoReader& reader, ErrorPtr& value, std::uint32_t field, FieldOptions)
    {
        if (reader.LastWireType() != WireType::LengthDelimited) {
            reader.FailWireType(field);
            return;
        }
        std::shared_ptr<Error> object = value ? CloneError(*value) : nullptr;
        ProtoReader::Scope scope;
        if (reader.EnterMessage(scope)) {
            ReadRoot<Error>(reader, object);
        }
        reader.ExitMessage(scope);
        if (reader.Ok()) {
            value = std::move(object);
        }
    }
};

} // namespace ruvo::wire

namespace ruvo {

// A map from text to Error (entries: key 1, value 2). An entry without a key, or with a key the map
// already holds, fails the read of the whole message.
using ErrorMap = std::map<std::string, ErrorPtr>;
RUVO_WIRE_DECLARE(1292, KeyValuePair<std::string, ErrorPtr>);

} // namespace ruvo
