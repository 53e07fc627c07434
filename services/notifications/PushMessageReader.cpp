/*
 * Reads a push payload into a PushMessageReceivedEvent, or into a problem text with a possible
 * deep link. ReadPushPayload takes the "Message" entry as text and hands it to ReadPushMessage,
 * which checks size and nesting, parses, and passes each known property to its reader in the
 * Properties() table. Those readers convert loosely typed JSON values and throw ReadError on one
 * they cannot accept. ReadPushMessage turns that into a Failed result, so a message is taken whole
 * or not at all.
 */
#include "services/notifications/PushMessageReader.h"

#include "platform/engine/JsonLimits.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>

namespace ruvo {

namespace {

using Json = nlohmann::json;

// Carries a problem from the Read helpers to ReadPushMessage. It does not derive from
// std::exception, so a handler for that type would let it through; call the helpers only where
// ReadError is caught.
struct ReadError {
    std::string Problem;
};

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lowered;
}

std::string ReadText(const Json& value, const std::string& name)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    // Numbers and booleans keep their JSON spelling: 42 becomes "42" and true becomes "true".
    // Arrays and objects are refused.
    if (value.is_number() || value.is_boolean())
        return value.dump();
    throw ReadError {name + " is not a text"};
}

std::optional<std::int32_t> ReadOptionalInt(const Json& value, const std::string& name)
{
    if (value.is_null())
        return std::nullopt;
    if (value.is_number_integer()) {
        // The parser stores non-negative literals as unsigned and negative ones as signed, so each
        // kind is compared in its own type. 2147483648 is thereby refused as out of range instead
        // of wrapping to a negative int32.
        const bool isUnsigned = value.is_number_unsigned();
        const auto number = isUnsigned ? 0 : value.get<std::int64_t>();
        if (isUnsigned && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX))
            return static_cast<std::int32_t>(value.get<std::uint64_t>());
        if (!isUnsigned && number >= INT32_MIN && number <= INT32_MAX)
            return static_cast<std::int32_t>(number);
        throw ReadError {name + " is out of range"};
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::int32_t number = 0;
        const auto* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, number);
        // The whole text must be the number: "12" gives 12, while "", "12a" and the overflowing
        // "3000000000" fall through to the error.
        if (!text.empty() && error == std::errc() && at == end)
            return number;
    }
    throw ReadError {name + " is not a whole number"};
}

std::int32_t ReadInt(const Json& value, const std::string& name)
{
    // Null counts as 0 here, whereas ReadOptionalInt keeps it apart as none.
    return ReadOptionalInt(value, name).value_or(0);
}

bool ReadBool(const Json& value, const std::string& name)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_null())
        return false;
    if (value.is_number_integer())
        return value.get<std::int64_t>() != 0 || (value.is_number_unsigned() && value.get<std::uint64_t>() != 0);
    // Only the two words are accepted, in any case; the text "1" is refused although the number 1
    // is true.
    if (value.is_string()) {
        const auto text = Lowered(value.get_ref<const std::string&>());
        if (text == "true")
            return true;
        if (text == "false")
            return false;
    }
    throw ReadError {name + " is not a truth value"};
}

PushMessageType ReadType(const Json& value)
{
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Names are tried before digits: "turn" and "100" both give Turn, and a text that is
        // neither fails in ReadInt below.
        if (auto named = PushMessageTypeFromName(text))
            return *named;
    }
    if (value.is_null())
        return PushMessageType::Unknown;
    return static_cast<PushMessageType>(ReadInt(value, "Type"));
}

std::optional<PushMessage::ParamMap> ReadParams(const Json& value)
{
    if (value.is_null())
        return std::nullopt;
    if (!value.is_object())
        throw ReadError {"Params is not a map"};
    // Checked before the copy is made; exactly MaxPushMessageParams entries still pass.
    if (value.size() > MaxPushMessageParams)
        throw ReadError {"Params has more than " + std::to_string(MaxPushMessageParams) + " entries"};
    PushMessage::ParamMap params;
    for (const auto& [name, item] : value.items())
        params.insert_or_assign(name, item);
    return params;
}

// The reader of each property, by lower-cased name.
using PropertyReader = std::function<void(PushMessage&, const Json&)>;
const std::map<std::string, PropertyReader>& Properties()
{
    // Built on the first call and shared afterwards. Keys must be lower case because
    // ReadPushMessage looks up the lowered name; a key with a capital would never match.
    static const std::map<std::string, PropertyReader> properties {
        {"gameid", [](PushMessage& m, const Json& v) { m.GameId = ReadText(v, "GameId"); }},
        {"class", [](PushMessage& m, const Json& v) { m.Class = ReadText(v, "Class"); }},
        {"type", [](PushMessage& m, const Json& v) { m.Type = ReadType(v); }},
        {"gametype", [](PushMessage& m, const Json& v) { m.GameType = ReadInt(v, "GameType"); }},
        {"recipientid", [](PushMessage& m, const Json& v) { m.RecipientId = ReadInt(v, "RecipientId"); }},
        {"senderuserid", [](PushMessage& m, const Json& v) { m.SenderUserId = ReadOptionalInt(v, "SenderUserId"); }},
        {"text", [](PushMessage& m, const Json& v) { m.Text = ReadText(v, "Text"); }},
        {"timestamp", [](PushMessage& m, const Json& v) { m.Timestamp = ReadText(v, "Timestamp"); }},
        {"promoid", [](PushMessage& m, const Json& v) { m.PromoId = ReadInt(v, "PromoId"); }},
        {"promolaunchid", [](PushMessage& m, const Json& v) { m.PromoLaunchId = ReadInt(v, "PromoLaunchId"); }},
        {"androidtext", [](PushMessage& m, const Json& v) { m.AndroidText = ReadText(v, "AndroidText"); }},
        {"androidtitle", [](PushMessage& m, const Json& v) { m.AndroidTitle = ReadText(v, "AndroidTitle"); }},
        {"iostext", [](PushMessage& m, const Json& v) { m.IOsText = ReadText(v, "IOsText"); }},
        {"pushid", [](PushMessage& m, const Json& v) { m.PushId = ReadText(v, "PushId"); }},
        {"androidvariantid",
            [](PushMessage& m, const Json& v) { m.AndroidVariantId = ReadInt(v, "AndroidVariantId"); }},
        {"iosvariantid", [](PushMessage& m, const Json& v) { m.IOsVariantId = ReadInt(v, "IOsVariantId"); }},
        {"silentnotification",
            [](PushMessage& m, const Json& v) { m.SilentNotification = ReadBool(v, "SilentNotification"); }},
        {"params", [](PushMessage& m, const Json& v) { m.Params = ReadParams(v); }},
    };
    return properties;
}

PushMessageReadResult Failure(std::string problem)
{
    // A fresh result, so fields read before the error do not reach the caller.
    PushMessageReadResult result;
    result.Result = PushMessageReadResult::Status::Failed;
    result.Problem = std::move(problem);
    return result;
}

// The payload's value under the key as a text, empty when missing, null or not a text.
std::string LinkUnder(const Json& payload, const char* key)
{
    const auto found = payload.find(key);
    return found != payload.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

PushMessageReadResult ReadPushMessage(std::string_view json)
{
    if (json.size() > MaxPushMessageBytes)
        return Failure("the message is longer than " + std::to_string(MaxPushMessageBytes) + " bytes");
    // Size and depth are tested on the raw text, before the parser builds anything from it.
    if (!engine::JsonNestingWithin(json, MaxPushMessageNestingDepth))
        return Failure("the message nests deeper than " + std::to_string(MaxPushMessageNestingDepth) + " levels");
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value instead.
    const auto parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded())
        return Failure("the message is not JSON");
    PushMessageReadResult result;
    if (parsed.is_null()) {
        result.Result = PushMessageReadResult::Status::Nothing;
        return result;
    }
    if (!parsed.is_object())
        return Failure("the message is not a JSON object");
    try {
        const auto& properties = Properties();
        for (const auto& [name, value] : parsed.items()) {
            // Unknown names are skipped, so a message may carry extra properties. Spellings that
            // differ only in case reach the same reader, and the last one visited wins.
            const auto reader = properties.find(Lowered(name));
            if (reader != properties.end())
                reader->second(result.Message, value);
        }
    } catch (const ReadError& error) {
        return Failure(error.Problem);
    }
    result.Result = PushMessageReadResult::Status::Read;
    return result;
}

PushPayloadReading ReadPushPayload(const nlohmann::json& payload, bool isFromAppOpen)
{
    PushPayloadReading reading;
    const auto message = payload.is_object() ? payload.find("Message") : payload.end();
    if (!payload.is_object() || message == payload.end()) {
        reading.Problem = "Ignoring remote notif data received without any Message object in it";
        return reading;
    }
    // Message may be a JSON text or a nested object; dump() turns the latter into text, so both
    // pass the same limits and readers. A null Message becomes "null" and ends in the Nothing
    // branch.
    const auto text = message->is_string() ? message->get<std::string>() : message->dump();
    auto read = ReadPushMessage(text);
    if (read.Result == PushMessageReadResult::Status::Nothing) {
        reading.Problem = "the message is null";
        return reading;
    }
    if (read.Result == PushMessageReadResult::Status::Failed) {
        // The link sits beside the message in the payload, so it can be recovered even when the
        // message cannot be read. The second key is tried only when the first gives nothing.
        reading.DeepLink = LinkUnder(payload, "deeplink");
        if (reading.DeepLink.empty())
            reading.DeepLink = LinkUnder(payload, "APP_EXTRA:deeplink");
        reading.Problem = read.Problem + " (" + std::to_string(text.size()) + " bytes)";
        return reading;
    }

    auto& pushMessage = read.Message;
    const char* gameIdParam = nullptr;
    switch (pushMessage.Type) {
    case PushMessageType::TournamentInvite:
    case PushMessageType::PremiumTournamentInvite:
        gameIdParam = "TournamentId";
        break;
    case PushMessageType::NewsFeedArticle:
        gameIdParam = "NewsFeedID";
        break;
    case PushMessageType::SitAndGoResults:
        gameIdParam = "roomId";
        break;
    default:
        break;
    }
    if (gameIdParam) {
        // For a TournamentInvite with GameId "42", Params["TournamentId"] becomes "42", replacing
        // a value sent under that key. Params is created first when absent, since dereferencing an
        // empty optional is undefined.
        if (!pushMessage.Params)
            pushMessage.Params.emplace();
        (*pushMessage.Params)[gameIdParam] = pushMessage.GameId;
    }
    // Moves the message out of read, so pushMessage must not be used after this. Event is assigned
    // only on this path.
    reading.Event = PushMessageReceivedEvent {std::move(pushMessage), isFromAppOpen};
    return reading;
}

} // namespace ruvo
