#include "core/common/messages/events/ServerEventEnvelope.h"

#include "platform/crypto/Base64.h"
#include "platform/engine/JsonLimits.h"

#include <nlohmann/json.hpp>

namespace ruvo {

namespace {

// The envelope is one flat object; anything nested deeper than this is not an envelope, and
// refusing it before parsing keeps a hostile text from building a deep tree.
constexpr int MaxDepth = 16;

std::optional<ServerEventEnvelope> Fail(std::string* error, std::string reason)
{
    if (error)
        *error = std::move(reason);
    return std::nullopt;
}

} // namespace

std::optional<ServerEventEnvelope> ServerEventEnvelope::Parse(std::string_view json, std::string* error)
{
    if (!engine::JsonNestingWithin(json, MaxDepth))
        return Fail(error, "server event nests too deep");
    nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded())
        return Fail(error, "server event is not valid JSON");
    if (!root.is_object())
        return Fail(error, "server event is not a JSON object");

    auto type = root.find("Type");
    if (type == root.end() || !type->is_string())
        return Fail(error, "server event has no string \"Type\"");
    auto data = root.find("Base64Data");
    if (data == root.end() || !data->is_string())
        return Fail(error, "server event has no string \"Base64Data\"");
    std::optional<std::string> uniqueId;
    // A null id reads as no id.
    if (auto id = root.find("UniqueId"); id != root.end() && !id->is_null()) {
        if (!id->is_string())
            return Fail(error, "server event \"UniqueId\" is not a string");
        uniqueId = id->get<std::string>();
    }
    auto body = crypto::Base64Decode(data->get_ref<const std::string&>());
    if (!body)
        return Fail(error, "server event \"Base64Data\" is not valid Base64");

    ServerEventEnvelope envelope;
    envelope.Type = type->get<std::string>();
    envelope.Body = std::move(*body);
    envelope.UniqueId = std::move(uniqueId);
    return envelope;
}

} // namespace ruvo
