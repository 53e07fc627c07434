/*
 * Implements comparison and hashing of text kinds and builds the catalogue of shared values. Three
 * short macros feed one general macro, which writes an accessor returning a reference to a
 * constant local static. They differ in the owning class, in where the text comes from and in
 * whether an older kind is attached. The macros are undefined again after the last value.
 */
#include "core/progression/RewardInboxItemTypeV2.h"

#include <functional>

namespace ruvo {

bool RewardInboxItemTypeV2::Equal(const RewardInboxItemTypeV2* a, const RewardInboxItemTypeV2* b)
{
    // Covers two absent kinds as well as one object compared with itself.
    if (a == b) {
        return true;
    }
    // Here at most one pointer is null, and the checks must come before the dereference.
    return a != nullptr && b != nullptr && a->Equals(*b);
}

// Uses the text alone, as Equals does, so equal kinds have equal hashes whether or not an older
// kind is attached.
std::int32_t RewardInboxItemTypeV2::GetHashCode() const
{
    if (!InternalValue) {
        return -1;
    }
    // The cast narrows the hash where std::size_t is wider than 32 bits, so the result may be
    // negative. The standard library chooses the hash function, so the number should not be stored
    // or sent.
    return static_cast<std::int32_t>(std::hash<std::string> {}(*InternalValue));
}

// Each value is built on first use and lives as long as the program (no order of static
// initialisation to get wrong).
#define RUVO_INBOX_KIND(Owner, Name, Text, Legacy)                                                                     \
    const RewardInboxItemTypeV2& Owner::Name()                                                                         \
    {                                                                                                                  \
        static const RewardInboxItemTypeV2 value(Text, Legacy);                                                        \
        return value;                                                                                                  \
    }
// The accessor's name becomes the wire text and also picks the enumerator: SitAndGo gives the text
// "SitAndGo" and older kind 6. Renaming an accessor would change what travels.
#define RUVO_COMMON_KIND(Name) RUVO_INBOX_KIND(RewardInboxItemTypeV2, Name, #Name, RewardInboxItemType::Name)
// Again the name is the text, but LegacyValue stays empty.
#define RUVO_NEW_KIND(Name) RUVO_INBOX_KIND(RewardInboxItemTypeV2, Name, #Name, std::nullopt)
// The text is given separately, so it can differ from the accessor's name. The accessor belongs to
// the derived class, yet the object it returns is a plain RewardInboxItemTypeV2, which the writer
// accepts.
#define RUVO_GAME_KIND(Name, Text) RUVO_INBOX_KIND(VoveRizeriDirivAvodEvad, Name, Text, std::nullopt)

// Each name in this group must exist in RewardInboxItemType, or the expansion does not compile.
RUVO_COMMON_KIND(Unknown)
RUVO_COMMON_KIND(RegularTournament)
RUVO_COMMON_KIND(PremiumTournament)
RUVO_COMMON_KIND(StatCompetition)
RUVO_COMMON_KIND(CustomerService)
RUVO_COMMON_KIND(SpecialEvent)
RUVO_COMMON_KIND(SitAndGo)
RUVO_COMMON_KIND(CommunityEvent)
RUVO_COMMON_KIND(RankedPlay)
RUVO_COMMON_KIND(DoOver)
RUVO_COMMON_KIND(TeamPrizeLeaderboard)
RUVO_COMMON_KIND(TournamentSeason)
RUVO_COMMON_KIND(EndGameReward)
RUVO_COMMON_KIND(Offerwall)
RUVO_COMMON_KIND(DmsSeason)
RUVO_COMMON_KIND(PvPWageringGameEndPayout)
RUVO_COMMON_KIND(PvPWageringRefund)
RUVO_COMMON_KIND(ClubLeveledUp)
RUVO_COMMON_KIND(StorePurchaseTeamBonus)
RUVO_COMMON_KIND(ClubTierCompleted)
RUVO_COMMON_KIND(JoinRequestStatusChanged)
RUVO_COMMON_KIND(UserRemovedFromClub)
RUVO_COMMON_KIND(EndGameRewardV2)
RUVO_NEW_KIND(DtgChallengeCompleted)
RUVO_NEW_KIND(DtgCompleted)
RUVO_NEW_KIND(DtgContributorKickback)
RUVO_NEW_KIND(TalvernCreditCommodity)
RUVO_NEW_KIND(WelcomePack)
RUVO_NEW_KIND(MatchOfTheDayIncentive)
RUVO_NEW_KIND(FacebookConnectIncentive)
RUVO_NEW_KIND(PhantomGameIncentive)
RUVO_NEW_KIND(SocialInviteSenderReward)
RUVO_NEW_KIND(SocialInviteReceiverReward)

RUVO_GAME_KIND(LeaguePromotion, "LeaguePromotion")
RUVO_GAME_KIND(TournamentXEndReward, "TournamentXEndReward")
RUVO_GAME_KIND(TournamentXGameEndReward, "TournamentXGameEndReward")
RUVO_GAME_KIND(PrizeCalendarReward, "PrizeCalendarReward")
RUVO_GAME_KIND(SocialInviteProgressReward, "SocialInviteProgressReward")
RUVO_GAME_KIND(FamilyFeastEndReward, "FamilyFeastEndReward")
RUVO_GAME_KIND(FamilyFeastLevelUpReward, "FamilyFeastLevelUpReward")
RUVO_GAME_KIND(CollectionEventSeasonReward, "CollectionEventSeasonReward")
RUVO_GAME_KIND(VictoryRushReward, "VictoryRushReward")
RUVO_GAME_KIND(ZaveVirerReward, "ZaveVirerLobbyReward")
RUVO_GAME_KIND(ZaveVirerRaceReward, "ZaveVirerRaceReward")
RUVO_GAME_KIND(SurvivorRoundReward, "SurvivorRoundReward")
RUVO_GAME_KIND(SurvivorJackpotReward, "SurvivorJackpotReward")
RUVO_GAME_KIND(FgMilestoneReward, "FgMilestoneReward")
RUVO_GAME_KIND(FamilyGamesLevelUpReward, "FamilyGamesLevelUpReward")

#undef RUVO_GAME_KIND
#undef RUVO_NEW_KIND
#undef RUVO_COMMON_KIND
#undef RUVO_INBOX_KIND

RUVO_WIRE_DEFINE(260, RewardInboxItemTypeV2);

} // namespace ruvo
