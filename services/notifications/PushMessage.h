#pragma once

// A push notification as the game reads it, and the event that hands it to the features. The payload
// reader and the duplicate filter live with the remote notification manager.

#include <cstdint>
#include <optional>
#include <string>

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

// The fields the features read so far; the remote notification manager fills the rest of the message.
struct PushMessage {
    std::string GameId;
    std::string Class;
    PushMessageType Type = PushMessageType::Unknown;
    std::int32_t GameType = 0;
    std::int32_t RecipientId = 0;
    std::optional<std::int32_t> SenderUserId;
    std::string Text;
};

struct PushMessageReceivedEvent {
    PushMessage Message;
    // The player tapped the notification (it opened the app or came from the tray).
    bool IsFromAppOpen = false;
};

} // namespace ruvo
