#pragma once

#include "core/progression/RewardInboxItemType.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The current kind of a reward-inbox entry: a text (the only part that travels), and for the kinds
// that had one, the older kind it stands for. Two kinds are equal when their texts are, compared
// exactly (letter case counts); the older kind takes no part, so a kind read from the wire (which
// never has one) equals the catalogue value of the same text. The catalogue values are built once
// and shared. Polymorphic, so that a kind of a derived class is refused by the writer.
struct RewardInboxItemTypeV2 {
    RewardInboxItemTypeV2() = default;
    explicit RewardInboxItemTypeV2(
        std::optional<std::string> value, std::optional<RewardInboxItemType> legacyValue = {})
        : InternalValue(std::move(value))
        , LegacyValue(legacyValue)
    { }
    RewardInboxItemTypeV2(const RewardInboxItemTypeV2&) = default;
    RewardInboxItemTypeV2& operator=(const RewardInboxItemTypeV2&) = default;
    virtual ~RewardInboxItemTypeV2() = default;

    std::optional<std::string> InternalValue;
    std::optional<RewardInboxItemType> LegacyValue;

    bool Equals(const RewardInboxItemTypeV2& other) const { return InternalValue == other.InternalValue; }
    friend bool operator==(const RewardInboxItemTypeV2& a, const RewardInboxItemTypeV2& b) { return a.Equals(b); }
    // Two kinds that may be absent: equal when both are absent, or both present with equal texts.
    static bool Equal(const RewardInboxItemTypeV2* a, const RewardInboxItemTypeV2* b);
    // The hash of the text; -1 when there is none.
    std::int32_t GetHashCode() const;

    // The common catalogue, in the server's order.
    static const RewardInboxItemTypeV2& Unknown();
    static const RewardInboxItemTypeV2& RegularTournament();
    static const RewardInboxItemTypeV2& PremiumTournament();
    static const RewardInboxItemTypeV2& StatCompetition();
    static const RewardInboxItemTypeV2& CustomerService();
    static const RewardInboxItemTypeV2& SpecialEvent();
    static const RewardInboxItemTypeV2& SitAndGo();
    static const RewardInboxItemTypeV2& CommunityEvent();
    static const RewardInboxItemTypeV2& RankedPlay();
    static const RewardInboxItemTypeV2& DoOver();
    static const RewardInboxItemTypeV2& TeamPrizeLeaderboard();
    static const RewardInboxItemTypeV2& TournamentSeason();
    static const RewardInboxItemTypeV2& EndGameReward();
    static const RewardInboxItemTypeV2& Offerwall();
    static const RewardInboxItemTypeV2& DmsSeason();
    static const RewardInboxItemTypeV2& PvPWageringGameEndPayout();
    static const RewardInboxItemTypeV2& PvPWageringRefund();
    static const RewardInboxItemTypeV2& ClubLeveledUp();
    static const RewardInboxItemTypeV2& StorePurchaseTeamBonus();
    static const RewardInboxItemTypeV2& ClubTierCompleted();
    static const RewardInboxItemTypeV2& JoinRequestStatusChanged();
    static const RewardInboxItemTypeV2& UserRemovedFromClub();
    static const RewardInboxItemTypeV2& EndGameRewardV2();
    static const RewardInboxItemTypeV2& DtgChallengeCompleted();
    static const RewardInboxItemTypeV2& DtgCompleted();
    static const RewardInboxItemTypeV2& DtgContributorKickback();
    static const RewardInboxItemTypeV2& TalvernCreditCommodity();
    static const RewardInboxItemTypeV2& WelcomePack();
    static const RewardInboxItemTypeV2& MatchOfTheDayIncentive();
    static const RewardInboxItemTypeV2& FacebookConnectIncentive();
    static const RewardInboxItemTypeV2& PhantomGameIncentive();
    static const RewardInboxItemTypeV2& SocialInviteSenderReward();
    static const RewardInboxItemTypeV2& SocialInviteReceiverReward();

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &RewardInboxItemTypeV2::InternalValue)); }
};
RUVO_WIRE_DECLARE(260, RewardInboxItemTypeV2);

// The game's own kinds. The values are plain kinds (of the base class, without an older kind), so
// they travel like any kind; an object of this class itself is not a message and does not write.
struct VoveRizeriDirivAvodEvad : RewardInboxItemTypeV2 {
    VoveRizeriDirivAvodEvad() = default;
    explicit VoveRizeriDirivAvodEvad(std::optional<std::string> value)
        : RewardInboxItemTypeV2(std::move(value))
    { }

    static const RewardInboxItemTypeV2& LeaguePromotion();
    static const RewardInboxItemTypeV2& TournamentXEndReward();
    static const RewardInboxItemTypeV2& TournamentXGameEndReward();
    static const RewardInboxItemTypeV2& PrizeCalendarReward();
    static const RewardInboxItemTypeV2& SocialInviteProgressReward();
    static const RewardInboxItemTypeV2& FamilyFeastEndReward();
    static const RewardInboxItemTypeV2& FamilyFeastLevelUpReward();
    static const RewardInboxItemTypeV2& CollectionEventSeasonReward();
    static const RewardInboxItemTypeV2& VictoryRushReward();
    // Its text is "ZaveVirerLobbyReward", not its own name: that is what the server sends.
    static const RewardInboxItemTypeV2& ZaveVirerReward();
    static const RewardInboxItemTypeV2& ZaveVirerRaceReward();
    static const RewardInboxItemTypeV2& SurvivorRoundReward();
    static const RewardInboxItemTypeV2& SurvivorJackpotReward();
    static const RewardInboxItemTypeV2& FgMilestoneReward();
    static const RewardInboxItemTypeV2& FamilyGamesLevelUpReward();
};

} // namespace ruvo
