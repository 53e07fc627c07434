/*
 * Converts push types to names and back, reads the compact list form of a push, and renders
 * messages as diagnostic text. TypeNames drives both directions of the name mapping, so a new
 * enumerator needs a row there to be printed and recognised by name. The list constructor stores
 * the notification id in Params under the key that Uuid() looks up, so callers get the id the same
 * way for either form of message.
 */
#include "services/notifications/PushMessage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

namespace ruvo {

namespace {

using enum PushMessageType;

// The declared size must equal the number of rows. A spare slot would hold a null name, and
// PushMessageTypeFromName would then build a string_view from a null pointer.
constexpr std::array<std::pair<PushMessageType, const char*>, 28> TypeNames {{
    {Unknown, "Unknown"},
    {Turn, "Turn"},
    {Invite, "Invite"},
    {Forfeit, "Forfeit"},
    {Nudge, "Nudge"},
    {Expiring, "Expiring"},
    {GiftGameChallengeForRecipient, "GiftGameChallengeForRecipient"},
    {MessageNew, "MessageNew"},
    {SocialPush, "SocialPush"},
    {TournamentInvite, "TournamentInvite"},
    {PremiumTournamentInvite, "PremiumTournamentInvite"},
    {SitAndGoResults, "SitAndGoResults"},
    {AdminBroadcast, "AdminBroadcast"},
    {AdminTest, "AdminTest"},
    {AdminMaintenance, "AdminMaintenance"},
    {PalloCompletedWeeklyChallenge, "PalloCompletedWeeklyChallenge"},
    {PvPWageringYourTurn, "PvPWageringYourTurn"},
    {PvPWageringInvite, "PvPWageringInvite"},
    {PvPWageringAccepted, "PvPWageringAccepted"},
    {PvPWageringGameOver, "PvPWageringGameOver"},
    {NewsFeedArticle, "NewsFeedArticle"},
    {DailyGiftingReady, "DailyGiftingReady"},
    {LeagueEnding, "LeagueEnding"},
    {LeaguePromotion, "LeaguePromotion"},
    {LeagueEndedWithNoPromotion, "LeagueEndedWithNoPromotion"},
    {ClubHelpRequestSupported, "ClubHelpRequestSupported"},
    {ClubGiftPoolActivated, "ClubGiftPoolActivated"},
    {QuestCardRewardsUnlocked, "QuestCardRewardsUnlocked"},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The cast to unsigned char is needed because tolower is undefined for negative char
    // values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A text as an int32, none unless it is all digits (an optional leading '-') within range.
std::optional<std::int32_t> ParseInt(std::string_view text)
{
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    // from_chars accepts neither a leading '+' nor spaces and stops at the first character that
    // does not fit, so the at != end test is what rejects "12a".
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

std::string AsText(const nlohmann::json& value)
{
    // dump() renders 7 as "7", but null as the text "null", which is why Uuid() tests for null
    // before calling this.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

std::string ToString(PushMessageType type)
{
    for (const auto& [value, name] : TypeNames)
        if (value == type)
            return name;
    // A value without a row, such as 7777, prints as "7777".
    return std::to_string(static_cast<std::int32_t>(type));
}

std::optional<PushMessageType> PushMessageTypeFromName(std::string_view name)
{
    for (const auto& [value, text] : TypeNames)
        if (EqualsIgnoringCase(name, text))
            return value;
    return std::nullopt;
}

std::optional<std::string> PushMessage::Uuid() const
{
    if (!Params)
        return std::nullopt;
    const auto found = Params->find("NotificationGuid");
    if (found == Params->end() || found->second.is_null())
        return std::nullopt;
    return AsText(found->second);
}

std::string PushMessage::ToString() const
{
    const auto uuid = Uuid();
    return "[PushMessage: GameId=" + GameId + ", Class=" + Class + ", Type=" + ruvo::ToString(Type)
        + ", GameType=" + std::to_string(GameType) + ", RecipientId=" + std::to_string(RecipientId) + ", SenderId="
        + (SenderUserId ? std::to_string(*SenderUserId) : std::string()) + ", Text=" + Text + ", Timestamp=" + Timestamp
        + ", PromoId=" + std::to_string(PromoId) + ", PromoLaunchId=" + std::to_string(PromoLaunchId) + ", AndroidText="
        + AndroidText + ", AndroidTitle=" + AndroidTitle + ", IOsText=" + IOsText + ", PushId=" + PushId
        + ", AndroidVariantId=" + std::to_string(AndroidVariantId) + ", IOsVariantId=" + std::to_string(IOsVariantId)
        + ", SilentNotification=" + (SilentNotification ? "True" : "False") + ", Params="
        + (Params ? std::to_string(Params->size()) + " entries" : std::string()) + ", Uuid=" + uuid.value_or("") + "]";
}

PushMessageiOSGameRemoteNotification::PushMessageiOSGameRemoteNotification(const nlohmann::json& list)
{
    if (!list.is_array() || list.size() < 5)
        return;
    if (list[0].is_number_integer()) {
        const auto type = list[0].get<std::int64_t>();
        // The enum's underlying type is int32, so a number without an enumerator is kept as it is.
        // An item that is not an integer leaves Unknown.
        if (type >= INT32_MIN && type <= INT32_MAX)
            Type = static_cast<PushMessageType>(type);
    }
    Params = ParamMap {{"NotificationGuid", list[1]}};
    // Ids may arrive as numbers or texts: 7 and "7" both end up as 7. An unreadable recipient
    // becomes 0, while an unreadable sender stays none.
    RecipientId = ParseInt(AsText(list[2])).value_or(0);
    GameId = AsText(list[3]);
    SenderUserId = ParseInt(AsText(list[4]));
}

std::string PushMessageReceivedEvent::ToString() const
{
    return "[PushMessageReceivedEvent: Message=" + Message.ToString()
        + ", IsFromAppOpen=" + (IsFromAppOpen ? "True" : "False") + "]";
}

} // namespace ruvo
