#pragma once

// A player action that the client applies to its own state at once and records, so that the server
// applies it later. Actions are stored one file each (named by Id) and sent in batches.
//
// Wire: a polymorphic root. An action of a subtype writes the subtype's complete message (the
// root's fields 1 to 3 and its own) nested in the subtype's field first, then the root's fields 1
// to 3 again. Subtypes live with their subsystems and register their field at start-up.
//
// Plain data. After the log has recorded an action, neither thread changes it.

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

class ClientAction {
public:
    using WireRoot = ClientAction;

    // A fresh Id (a new GUID as 32 lower-case hexadecimal digits), Timestamp 0, seconds 0. Readers
    // make actions through it too, so every action starts with an Id of its own.
    ClientAction();
    ClientAction(const ClientAction&) = default;
    ClientAction& operator=(const ClientAction&) = default;
    virtual ~ClientAction() = default;

    std::optional<std::string> Id;
    // UTC ticks of 100 ns since 0001-01-01 when the log recorded the action; 0 until then.
    std::int64_t Timestamp = 0;
    // Seconds from the start of the client-action log in this process to the recording.
    float SecondsSinceSessionStart = 0;

    // "Type: {type} | Id: {id} | TimeStamp: {timestamp as a date-time} | SecondsSinceStart: {seconds}".
    // A Timestamp outside the date-time range is shown as its number of ticks.
    virtual std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ClientAction::Id), Field(2, &ClientAction::Timestamp),
            Field(3, &ClientAction::SecondsSinceSessionStart));
    }
};
RUVO_WIRE_DECLARE(249, ClientAction);

// The name of the file that stores the action with this id: the id followed by ".ca". Only ids of
// the form the client makes (a GUID as 32 hexadecimal digits, or 36 with hyphens) name a file, so
// that an id from a file listing or from the server can never reach outside the actions' folder;
// any other id gives nullopt.
std::optional<std::string> ClientActionFileName(std::optional<std::string_view> id);

} // namespace ruvo
