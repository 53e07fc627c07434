#pragma once

// A push notification as the game reads it, and the events that hand it to the features. The payload
// reader is PushMessageReader.h; the duplicate filter and the recipient check live with the remote
// notification manager.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

enum class PushMessageType : std::int32_t {
    Unknown = 0,
    Turn = 100,
    Invite = 101,
    Forfeit = 102,
    Nudge = 103,
    Expiring = 104,
    GiftGameChallengeForRecipient = 105,
    MessageNew = 200,
    SocialPush = 300,
    TournamentInvite = 501,
    PremiumTournamentInvite = 502,
    SitAndGoResults = 600,
    AdminBroadcast = 1000,
    AdminTest = 1001,
    AdminMaintenance = 1002,
    PalloCompletedWeeklyChallenge = 3003,
    PvPWageringYourTurn = 4000,
    PvPWageringInvite = 4001,
    PvPWageringAccepted = 4002,
    PvPWageringGameOver = 4003,
    NewsFeedArticle = 5000,
    DailyGiftingReady = 6000,
    LeagueEnding = 9001,
    LeaguePromotion = 9002,
    LeagueEndedWithNoPromotion = 9003,
    ClubHelpRequestSupported = 10001,
    ClubGiftPoolActivated = 10002,
    QuestCardRewardsUnlocked = 11000,
};

// The enumerator's name ("Turn"), or the number for a value outside the list.
std::string ToString(PushMessageType type);
// The value of a name, compared ignoring case; none for a name outside the list.
std::optional<PushMessageType> PushMessageTypeFromName(std::string_view name);

// The game's message of a push (the payload's "Message", read by ReadPushMessage).
// Every member has an initializer, so records built with designated initializers may leave any out.
struct PushMessage {
    using ParamMap = std::map<std::string, nlohmann::json>;

    // The game or other object the message is about.
    std::string GameId {};
    std::string Class {};
    PushMessageType Type = PushMessageType::Unknown;
    std::int32_t GameType = 0;
    // The user the message is meant for.
    std::int32_t RecipientId = 0;
    // The player who caused it, when one did.
    std::optional<std::int32_t> SenderUserId {};
    std::string Text {};
    std::string Timestamp {};
    std::int32_t PromoId = 0;
    std::int32_t PromoLaunchId = 0;
    std::string AndroidText {};
    std::string AndroidTitle {};
    std::string IOsText {};
    std::string PushId {};
    std::int32_t AndroidVariantId = 0;
    std::int32_t IOsVariantId = 0;
    // The push shows no notification.
    bool SilentNotification = false;
    std::optional<ParamMap> Params {};

    // The parameter "NotificationGuid" as text (a number as its digits); none without Params or that key.
    std::optional<std::string> Uuid() const;
    // "[PushMessage: GameId=..., ...]" for diagnostics. Params shows only its number of entries.
    std::string ToString() const;
};

// The compact list form of a game push: [type, notification id, recipient id, game id, sender id].
// A list of fewer than five items leaves every field at its default.
struct PushMessageiOSGameRemoteNotification : PushMessage {
    explicit PushMessageiOSGameRemoteNotification(const nlohmann::json& list);
};

struct PushMessageReceivedEvent {
    PushMessage Message;
    // The player tapped the notification (it opened the app or came from the tray).
    bool IsFromAppOpen = false;

    std::string ToString() const;
};

// Raised once per process when a tapped push started the game.
struct LaunchedAppFromRemoteNotificationEvent { };

// A new push token for the login flow, which hands a non-empty one to the platform bridge.
struct PushTokenUpdatedEvent {
    std::string PushToken;
};

struct LoudPushStatusUpdatedEvent {
    bool IsLoudPushEnabled = false;
};

} // namespace ruvo
