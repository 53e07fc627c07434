/*
 * Gives client actions their identity, log text and file name. The constructor makes an id of 32
 * digits, one of the two forms that ClientActionFileName accepts, so a new action can be stored
 * without further checks.
 */
#include "core/common/messages/actions/ClientAction.h"

#include "core/wire/Guid.h"
#include "core/wire/TypeRegistry.h"

#include <sstream>
#include <typeinfo>

namespace ruvo {

ClientAction::ClientAction()
    : Id(Guid::NewGuid().ToString("N"))
{ }

std::string ClientAction::ToString() const
{
    // The class is polymorphic, so typeid yields the concrete subtype even when called through the
    // root.
    std::string type = wire::TypeDisplayName(typeid(*this));
    if (auto colon = type.rfind("::"); colon != std::string::npos)
        type.erase(0, colon + 2);
    // The timestamp is outside input once an action was read from a file; an impossible value must
    // not make a log line throw.
    std::string timestamp
        = DateTime::IsValidTicks(Timestamp) ? DateTime(Timestamp).ToString() : std::to_string(Timestamp);
    // A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
    std::ostringstream seconds;
    seconds << SecondsSinceSessionStart;
    return "Type: " + type + " | Id: " + Id.value_or("") + " | TimeStamp: " + timestamp
        + " | SecondsSinceStart: " + seconds.str();
}

std::optional<std::string> ClientActionFileName(std::optional<std::string_view> id)
{
    if (!id)
        return std::nullopt;
    auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    bool valid = false;
    if (id->size() == 32) {
        valid = true;
        for (char c : *id)
            valid = valid && isHex(c);
    } else if (id->size() == 36) {
        valid = true;
        for (std::size_t i = 0; i < id->size(); ++i) {
            // Groups of 8, 4, 4, 4 and 12 digits put the hyphens at indexes 8, 13, 18 and 23.
            bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
            valid = valid && (hyphenPlace ? (*id)[i] == '-' : isHex((*id)[i]));
        }
    }
    if (!valid)
        return std::nullopt;
    return std::string(*id) + ".ca";
}

RUVO_WIRE_DEFINE(249, ClientAction);

} // namespace ruvo
