/*
 * Declares the older inbox kind as a numbered enum, with the table that gives the wire code its
 * values and names. RewardInboxEntryModel carries the number itself, while RewardInboxItemTypeV2
 * keeps it only as a local link from a text kind to its older one. The numbers are therefore part
 * of the message format and must not be reassigned.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The older kind of a reward-inbox entry. Strict: 0 to 25 only are written or accepted.
enum class RewardInboxItemType : std::int32_t {
    // Zero is also what an entry's kind starts as, so an entry whose kind was never set is written
    // as Unknown.
    Unknown = 0,
    RegularTournament = 1,
    PremiumTournament = 2,
    StatCompetition = 3,
    CustomerService = 4,
    SpecialEvent = 5,
    SitAndGo = 6,
    CommunityEvent = 7,
    RankedPlay = 8,
    DoOver = 9,
    TeamPrizeLeaderboard = 10,
    TournamentSeason = 11,
    EndGameReward = 12,
    Offerwall = 13,
    DmsSeason = 14,
    // The kinds 15 to 17 have no counterpart in the RewardInboxItemTypeV2 catalogue.
    RankedPlaySeason = 15,
    RankedPlayGamePayout = 16,
    RankedPlayTierPrize = 17,
    PvPWageringGameEndPayout = 18,
    PvPWageringRefund = 19,
    ClubLeveledUp = 20,
    StorePurchaseTeamBonus = 21,
    ClubTierCompleted = 22,
    JoinRequestStatusChanged = 23,
    UserRemovedFromClub = 24,
    EndGameRewardV2 = 25,
};

constexpr auto RuvoWireEnum(RewardInboxItemType)
{
    using enum RewardInboxItemType;
    // A new enumerator needs a row here as well, since Strict mode accepts declared values only.
    // QuestState, by contrast, lets undeclared numbers through.
    return wire::MakeEnumTable<RewardInboxItemType>(wire::EnumMode::Strict,
        {{Unknown, "Unknown"}, {RegularTournament, "RegularTournament"}, {PremiumTournament, "PremiumTournament"},
            {StatCompetition, "StatCompetition"}, {CustomerService, "CustomerService"}, {SpecialEvent, "SpecialEvent"},
            {SitAndGo, "SitAndGo"}, {CommunityEvent, "CommunityEvent"}, {RankedPlay, "RankedPlay"}, {DoOver, "DoOver"},
            {TeamPrizeLeaderboard, "TeamPrizeLeaderboard"}, {TournamentSeason, "TournamentSeason"},
            {EndGameReward, "EndGameReward"}, {Offerwall, "Offerwall"}, {DmsSeason, "DmsSeason"},
            {RankedPlaySeason, "RankedPlaySeason"}, {RankedPlayGamePayout, "RankedPlayGamePayout"},
            {RankedPlayTierPrize, "RankedPlayTierPrize"}, {PvPWageringGameEndPayout, "PvPWageringGameEndPayout"},
            {PvPWageringRefund, "PvPWageringRefund"}, {ClubLeveledUp, "ClubLeveledUp"},
            {StorePurchaseTeamBonus, "StorePurchaseTeamBonus"}, {ClubTierCompleted, "ClubTierCompleted"},
            {JoinRequestStatusChanged, "JoinRequestStatusChanged"}, {UserRemovedFromClub, "UserRemovedFromClub"},
            {EndGameRewardV2, "EndGameRewardV2"}});
}
RUVO_WIRE_DECLARE(196, RewardInboxItemType);

} // namespace ruvo
