#pragma once

// The reference types that client and server share, as one reviewed table: X(Name, platform
// reference class, legacy value) in declaration order; the internal value is the name, a class of
// nullptr and a legacy value of std::nullopt are absent.

#define RUVO_REFERENCE_TYPES(X)                                                                                        \
    X(Game, "pvp", 0)                                                                                                  \
    X(Invite, nullptr, 1)                                                                                              \
    X(Offer, nullptr, 2)                                                                                               \
    X(AchievementSet, nullptr, 3)                                                                                      \
    X(OfferwallConversion, nullptr, 4)                                                                                 \
    X(User, nullptr, 5)                                                                                                \
    X(PromoLaunch, nullptr, 6)                                                                                         \
    X(Tournament, "tournament", 7)                                                                                     \
    X(AchievementV4, nullptr, 8)                                                                                       \
    X(SinglePlayerLevel, nullptr, 9)                                                                                   \
    X(Gift, nullptr, 10)                                                                                               \
    X(CommoditySetExchange, nullptr, 11)                                                                               \
    X(StatSeason, nullptr, 12)                                                                                         \
    X(SitAndGo, "fast_play", 13)                                                                                       \
    X(CommunityEvent, nullptr, 14)                                                                                     \
    X(Tower, "dms", 15)                                                                                                \
    X(RankedPlaySeason, "ranked_match", 16)                                                                            \
    X(Team, nullptr, 17)                                                                                               \
    X(TeamPrizeLeaderboard, nullptr, 18)                                                                               \
    X(GiftBox, nullptr, 19)                                                                                            \
    X(TournamentSeason, nullptr, 20)                                                                                   \
    X(DmsSeason, nullptr, std::nullopt)                                                                                \
    X(RankedPlaySeasonV2, nullptr, std::nullopt)                                                                       \
    X(StoreListingName, "store", std::nullopt)                                                                         \
    X(PvPWageringTier, "wager", std::nullopt)                                                                          \
    X(PrizeBox, nullptr, std::nullopt)                                                                                 \
    X(BossChallenge, nullptr, std::nullopt)                                                                            \
    X(TreeClimb, "tree_climb", std::nullopt)                                                                           \
    X(Maze, "maze", std::nullopt)                                                                                      \
    X(SubscriptionId, nullptr, std::nullopt)                                                                           \
    X(BuffId, nullptr, std::nullopt)                                                                                   \
    X(ClubId, "clubs", std::nullopt)                                                                                   \
    X(Scratcher, nullptr, std::nullopt)                                                                                \
    X(Talvern, nullptr, std::nullopt)                                                                                  \
    X(Progression, nullptr, std::nullopt)                                                                              \
    X(InboxMessage, nullptr, std::nullopt)                                                                             \
    X(SocialInviteCampaign, nullptr, std::nullopt)                                                                     \
    X(Campaigns, nullptr, std::nullopt)                                                                                \
    X(DailyLoginBonus, nullptr, std::nullopt)                                                                          \
    X(PurchaseId, "store", std::nullopt)                                                                               \
    X(LevelUp, nullptr, std::nullopt)
