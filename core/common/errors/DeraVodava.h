#pragma once

// The game's own catalogue of fixed errors: 34 groups, one per feature, each in a block of negative
// codes (-11000 for leagues up to -73010 for the maze). The server answers failed feature calls with
// these errors; the client never makes one itself and recognises the few it cares about by ErrorCode
// alone. Identity never matches: an error from a reply is always a new object.
//
// Three kinds of member:
//   - shared entries (`const ErrorPtr&`): a group's entries are all built together, in table order,
//     on the first read of any of them; thread-safe, immutable afterwards;
//   - "properties" (no arguments, commented as such): a new error on every read;
//   - methods: a new error on every call, its text composed from the arguments. Code and status never
//     depend on the arguments, so a caller that only wants the code may pass anything.
// Texts of arguments: int32 in decimal, a GUID in its 36-character lower-case form, an enumeration by
// its name (a number without a name is written as the number in Survivor texts and left out in the
// Daily Gifting ones), an absent optional int32 as empty text.
//
// Irregular numbering kept as the server has it: Games and ScheduledEvents share the -36000 block,
// ZaveVirerRace::NotEnabled and ZaveVirerRace::PtrShardNotActive both carry -35005, and
// FamilyGames::FamilyQuestCardNotFound carries -400012 (no entry carries -40012).

#include "core/common/messages/Error.h"
#include "core/competitive/survivor/SurvivorGameStartMode.h"
#include "core/competitive/survivor/SurvivorPlayerStatus.h"
#include "core/live_events/DailyGiftingStageType.h"
#include "core/live_events/DailyGiftingTurnRequest.h"
#include "core/live_events/DailyGiftingTurnType.h"
#include "core/wire/Guid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace ruvo::DeraVodava {

namespace Leagues {
const ErrorPtr& PlayerNotFound();
} // namespace Leagues

namespace DailyGifting {
std::shared_ptr<Error> InvalidTurnType();
std::shared_ptr<Error> ConfigurationNotFound(const Guid& configId);
std::shared_ptr<Error> GameInstanceNotFound(std::int32_t user, const Guid& configId);
std::shared_ptr<Error> TurnStageIndexMismatch(std::int32_t user, const Guid& configId, std::int32_t stage);
std::shared_ptr<Error> StageInstanceNotFound(std::int32_t user, const Guid& configId);
std::shared_ptr<Error> StageHasNoBustCost(std::int32_t userId, const Guid& configId, std::int32_t stage);
std::shared_ptr<Error> BustSkipDetected(std::int32_t user, const Guid& configId, std::int32_t stage);
std::shared_ptr<Error> InvalidFinish(std::int32_t user, const Guid& configId);
std::shared_ptr<Error> OutOfRangeAttempt(std::int32_t user, const Guid& configId, std::int32_t stage);
std::shared_ptr<Error> InvalidMove(std::int32_t user, const Guid& configId, std::int32_t stage,
    DailyGiftingStageType stageType, DailyGiftingTurnType move);
std::shared_ptr<Error> BustcostInsufficient(
    std::int32_t user, const Guid& configId, std::int32_t stage, std::int32_t payment, std::int32_t cost);
std::shared_ptr<Error> InvalidConfig(std::string_view reason);
std::shared_ptr<Error> DuplicateDailyGiftingGameInstance(std::int32_t userId, const Guid& configId);
std::shared_ptr<Error> MultipleActiveConfigs();
std::shared_ptr<Error> DeletePublishedConfigAttempt(const Guid& configId);
std::shared_ptr<Error> NoActiveConfigsFound();
std::shared_ptr<Error> EditPublishedConfigAttempt(const Guid& configId);
std::shared_ptr<Error> BonusRollBalanceInsufficient(
    std::int32_t user, const Guid& configId, std::int32_t stage, std::int32_t balance, std::int32_t cost);
std::shared_ptr<Error> GameIsAlreadyCompleted(
    std::int32_t user, const Guid& config, const DailyGiftingTurnRequest& request);
std::shared_ptr<Error> InvalidSeedEpoch();
std::shared_ptr<Error> OutOfDateGameState(std::int32_t user, const Guid& configId,
    std::optional<std::int32_t> clientVersion, std::optional<std::int32_t> realVersion);
std::shared_ptr<Error> UserMigrated(std::int32_t userId);
} // namespace DailyGifting

namespace TournamentsX {
std::shared_ptr<Error> TournamentNotFound(std::string_view tournamentId);
const ErrorPtr& GameAlreadyInProgress();
const ErrorPtr& CannotPlayTurnWhenGameOver();
const ErrorPtr& CannotPlayTurnWhenGameNotStarted();
std::shared_ptr<Error> GameModeNotFound(std::string_view gameModeId);
const ErrorPtr& EntryCostMismatch();
const ErrorPtr& PlayerHasNotEnteredTournamentYet();
std::shared_ptr<Error> TournamentConfigNotFound(std::string_view tournamentConfigId);
std::shared_ptr<Error> TournamentHasEnded(std::string_view tournamentId);
std::shared_ptr<Error> TournamentConfigInUse(std::string_view configId);
std::shared_ptr<Error> InvalidTournamentConfig(std::string_view reason);
std::shared_ptr<Error> TournamentHasReachedLastCall(std::string_view tournamentId);
std::shared_ptr<Error> TournamentGameEntryFailed(std::string_view tournamentId);
std::shared_ptr<Error> ChampionshipTournamentGameEntryRejected(std::int32_t playerId, std::string_view tournamentId);
const ErrorPtr& CannotEndGameWhenGameNotStarted();
const ErrorPtr& CannotEndGameWhenGameOver();
const ErrorPtr& CannotDrawWhenGameNotStarted();
const ErrorPtr& CannotDrawWhenGameOver();
std::shared_ptr<Error> CannotAddOrRemoveLeaguePlusRewardsWhileTournamentIsRunning(std::string_view configId);
const ErrorPtr& CannotUseStarsNudge();
const ErrorPtr& CannotNudgeWhenGameNotStarted();
const ErrorPtr& CannotNudgeWhenGameOver();
const ErrorPtr& CannotBuyTurnsWhenGameNotStarted();
const ErrorPtr& CannotBuyTurnsWhenGameOver();
const ErrorPtr& CannotRespinWhenGameNotStarted();
const ErrorPtr& CannotRespinWhenGameOver();
const ErrorPtr& CannotBuyTurnsNoneAvailable();
const ErrorPtr& NudgeNotAvailable();
const ErrorPtr& UnexepectedGameboard();
const ErrorPtr& CannotBuyTurnsWithTurnsRemaining();
const ErrorPtr& CannotUseHarvestFertilizer();
const ErrorPtr& CannotUseHarvestFertilizerWhenGameNotStarted();
const ErrorPtr& CannotUseHarvestFertilizerWhenGameOver();
} // namespace TournamentsX

namespace VanityGameboards {
const ErrorPtr& InvalidTradeIn();
const ErrorPtr& InvalidTradeInNotDuplicate();
const ErrorPtr& InvalidReplacement();
const ErrorPtr& InvalidReplacementAlreadyOwned();
const ErrorPtr& InvalidReplacementValueToHigh();
} // namespace VanityGameboards

namespace PrizeCalendar {
std::shared_ptr<Error> PrizeCalendarConfigNotFound(std::string_view id);
const ErrorPtr& MisconfiguredSelectedPrizeCalendar();
} // namespace PrizeCalendar

namespace BlobStore {
const ErrorPtr& RequestTimeExpired();
const ErrorPtr& InvalidSignature();
} // namespace BlobStore

namespace GameModes {
const ErrorPtr& CannotReplaceCategory();
std::shared_ptr<Error> UnknownObjectiveType(std::string_view objectiveType);
std::shared_ptr<Error> WrongGameboardType(std::string_view expectedType, std::string_view actualType);
} // namespace GameModes

namespace Turns {
const ErrorPtr& NoRollsReceived();
} // namespace Turns

namespace GiftGrab {
std::shared_ptr<Error> TierInactive(std::string_view tier);
std::shared_ptr<Error> TierAlreadyHasGame(std::string_view tier);
std::shared_ptr<Error> TierLockedForUser(std::string_view tier);
std::shared_ptr<Error> GameNotFound(const Guid& gameId);
std::shared_ptr<Error> GameIncompatibleWithOldSystem(const Guid& gameId);
std::shared_ptr<Error> TierNotFound(std::string_view tier);
std::shared_ptr<Error> NoTiersAvailable();
std::shared_ptr<Error> TierNotUnlocked(std::string_view tier);
std::shared_ptr<Error> TierNotReady(std::string_view tier);
std::shared_ptr<Error> GameConfigNotFound(std::int32_t userId, const Guid& configurationId);
std::shared_ptr<Error> TierConfigNotFound(std::int32_t userId, const Guid& configurationId, std::string_view tierId);
} // namespace GiftGrab

namespace ChatIntegrations {
const ErrorPtr& StickerNotAvailable();
} // namespace ChatIntegrations

namespace UserSearch {
const ErrorPtr& NameSearchTermTooShort();
const ErrorPtr& NameSearchTermTooLong();
const ErrorPtr& NameSearchTermInvalid();
const ErrorPtr& NameSearchTermEmpty();
const ErrorPtr& PageSizeTooLarge();
const ErrorPtr& PageSizeTooSmall();
const ErrorPtr& NegativePageNumber();
} // namespace UserSearch

namespace ClubEmblems {
const ErrorPtr& EmblemCoreNotFound();
} // namespace ClubEmblems

namespace Clubs {
const ErrorPtr& UserNotInAnyClub();
std::shared_ptr<Error> ClubNotFound(std::string_view clubId);
std::shared_ptr<Error> UserNotInClub(std::int32_t userId, std::string_view clubId);
std::shared_ptr<Error> UserJoinCooldownActive(std::int32_t userId);
const ErrorPtr& OpenChallengeActive();
std::shared_ptr<Error> GetClubInfosExceededMax(std::int32_t max);
} // namespace Clubs

namespace UserInfos {
std::shared_ptr<Error> GetUserInfosExceededMax(std::int32_t max);
} // namespace UserInfos

namespace ClubGifting {
std::shared_ptr<Error> HelpRequestOptionNotFound(std::string_view optionId);
std::shared_ptr<Error> HelpRequestNotFound(std::string_view clubId, std::int32_t userId);
const ErrorPtr& HelpRequestNotFulfilled();
const ErrorPtr& HelpRequestAlreadySupported();
const ErrorPtr& HelpRequestNotOpen();
const ErrorPtr& FeatureNotCooledDown();
const ErrorPtr& OptionNotCooledDown();
const ErrorPtr& UsersCannotHelpThemselves();
const ErrorPtr& HelpPointsCannotBeNegative();
} // namespace ClubGifting

namespace FamilyFeast {
std::shared_ptr<Error> FamilyFeastNotFound(std::string_view feastId);
std::shared_ptr<Error> FamilyFeastHasEnded(std::string_view feastId);
std::shared_ptr<Error> FamilyFeastHasReachedLastCall(std::string_view feastId);
const ErrorPtr& GameAlreadyInProgress();
const ErrorPtr& CannotPlayTurnWhenGameOver();
const ErrorPtr& CannotPlayTurnWhenGameNotStarted();
const ErrorPtr& CannotEndGameWhenGameNotStarted();
const ErrorPtr& CannotEndGameWhenGameOver();
const ErrorPtr& CannotUseClearColumn();
const ErrorPtr& CannotClearColumnWhenGameNotStarted();
const ErrorPtr& CannotClearColumnWhenGameOver();
const ErrorPtr& ClearColumnNotAvailable();
const ErrorPtr& PlayerInDifferentClub();
const ErrorPtr& NotInClub();
const ErrorPtr& NotOnLeaderboardYet();
} // namespace FamilyFeast

namespace GameConsumable {
const ErrorPtr& GameConsumableAlreadyActive();
const ErrorPtr& GameConsumableInvalidState();
const ErrorPtr& GameConsumableNotFound();
const ErrorPtr& GameConsumableNotEnabledForBonusPoints();
} // namespace GameConsumable

namespace DailyTeamGoal {
std::shared_ptr<Error> InvalidChallenge(); // a new error on every read
} // namespace DailyTeamGoal

namespace VanityItemIncentivisedVideos {
std::shared_ptr<Error> MissingAchievementGroup(); // a new error on every read
std::shared_ptr<Error> InvalidAchievementGroup(); // a new error on every read
} // namespace VanityItemIncentivisedVideos

namespace CollectionEventSeasons {
std::shared_ptr<Error> SeasonNotFound(std::string_view seasonKey);
std::shared_ptr<Error> RewardNotFound(std::string_view seasonKey, std::string_view rewardTitle);
std::shared_ptr<Error> NotEnoughPointsToClaimReward(); // a new error on every read
std::shared_ptr<Error> RewardAlreadyClaimed(); // a new error on every read
} // namespace CollectionEventSeasons

namespace VictoryRush {
std::shared_ptr<Error> VictoryRushNotFound(std::string_view eventId);
std::shared_ptr<Error> EventAlreadyUnlocked(); // a new error on every read
std::shared_ptr<Error> CannotUnlockCompleted(); // a new error on every read
std::shared_ptr<Error> CannotUnlockEventCommodity(); // a new error on every read
std::shared_ptr<Error> NodeNotFoundForRank(std::int32_t nodeIndex, std::int32_t rankIndex);
std::shared_ptr<Error> RankNotFound(std::int32_t rankIndex);
std::shared_ptr<Error> RematchLimitExceeded(); // a new error on every read
std::shared_ptr<Error> UserNotInEvent(std::int32_t userId, std::string_view victoryRushId);
std::shared_ptr<Error> GameModeNotFound(std::string_view gameModeId);
std::shared_ptr<Error> VictoryRushHasEnded(std::string_view victoryRushId);
const ErrorPtr& GameAlreadyInProgress();
const ErrorPtr& CannotPlayTurnWhenGameNotStarted();
const ErrorPtr& CannotPlayTurnWhenGameOver();
std::shared_ptr<Error> VictoryRushIsLocked(std::int32_t userId, std::string_view victoryRushId);
std::shared_ptr<Error> VictoryRushIsCompleted(std::int32_t userId, std::string_view victoryRushId);
const ErrorPtr& CannotRespinWhenGameNotStarted();
const ErrorPtr& CannotRespinWhenGameOver();
const ErrorPtr& CannotUseStarsNudge();
const ErrorPtr& CannotNudgeWhenGameNotStarted();
const ErrorPtr& CannotNudgeWhenGameOver();
const ErrorPtr& NudgeNotAvailable();
const ErrorPtr& CannotBuyTurnsWhenGameNotStarted();
const ErrorPtr& CannotBuyTurnsWhenGameOver();
const ErrorPtr& CannotBuyTurnsWithTurnsRemaining();
const ErrorPtr& CannotBuyTurnsNoneAvailable();
const ErrorPtr& UnexepectedGameboard();
const ErrorPtr& CannotDrawWhenGameNotStarted();
const ErrorPtr& CannotDrawWhenGameOver();
const ErrorPtr& UserNotPlayingAGame();
const ErrorPtr& GameModeFromTournamentsXAlreadyExists();
const ErrorPtr& TournamentsXGameModeTypeNotFound();
std::shared_ptr<Error> RankReentryFeeCommodityKeyNotFound(std::string_view victoryRushId, std::int32_t rankIndex);
std::shared_ptr<Error> DebitCommodityUnexpected(std::string_view victoryRushId);
} // namespace VictoryRush

namespace PlayerGame {
const ErrorPtr& CannotPlayTurnWhenGameNotStarted();
const ErrorPtr& CannotPlayTurnWhenGameOver();
const ErrorPtr& CannotHandleGameOverForAGameNotInProgress();
} // namespace PlayerGame

namespace GameEvents {
const ErrorPtr& UserNotPlayingAGame();
const ErrorPtr& CannotPlayTurnWhenGameNotStarted();
const ErrorPtr& GameAlreadyInProgress();
std::shared_ptr<Error> EventHasEnded(std::string_view eventId);
std::shared_ptr<Error> EventNotFound(std::string_view eventId);
const ErrorPtr& PlayerHasNotEnteredEventYet();
const ErrorPtr& CannotEndGameWithSpecifiedOutcome();
std::shared_ptr<Error> EventConfigNotFound(std::string_view eventConfigId);
std::shared_ptr<Error> InvalidEventType(std::string_view eventType);
const ErrorPtr& CannotDrawWhenGameNotStarted();
const ErrorPtr& CannotDrawWhenGameOver();
const ErrorPtr& CannotUseStarsNudge();
const ErrorPtr& NudgeNotAvailable();
const ErrorPtr& CannotBuyTurnsWhenGameNotStarted();
const ErrorPtr& CannotBuyTurnsWhenGameOver();
const ErrorPtr& CannotBuyTurnsWithTurnsRemaining();
const ErrorPtr& CannotBuyTurnsNoneAvailable();
const ErrorPtr& UnexepectedGameboard();
const ErrorPtr& NoFreeEntriesAvailable();
const ErrorPtr& MissingStartRequestCommodity();
std::shared_ptr<Error> InvalidStartRequestCommodity(std::string_view requested, std::string_view valid);
const ErrorPtr& MissingStartRequestCommodityQuantity();
std::shared_ptr<Error> InvalidStartRequestCommodityQuantity(std::int32_t requested, std::int32_t valid);
const ErrorPtr& UserShouldUseFreeEntry();
const ErrorPtr& CannotUseHarvestFertilizer();
std::shared_ptr<Error> EventHasNotStarted(std::string_view eventId);
} // namespace GameEvents

namespace ZaveVirer {
std::shared_ptr<Error> EventNotFound(std::string_view eventId);
const ErrorPtr& CellBlockedByPuzzle();
const ErrorPtr& PuzzleElementAlreadyUsed();
const ErrorPtr& InvalidPuzzleType();
const ErrorPtr& InvalidStartGameRequest();
const ErrorPtr& InvalidCommodityFormatting();
const ErrorPtr& DazuRushNotActive();
const ErrorPtr& NoFreeEntriesAvailable();
const ErrorPtr& ActualEntryCostDiffersFromExpectedEntryCost();
const ErrorPtr& InvalidStage();
const ErrorPtr& InvalidLevel();
} // namespace ZaveVirer

namespace ZaveVirerRace {
const ErrorPtr& AlreadyUnlocked();
const ErrorPtr& NotUnlocked();
const ErrorPtr& UserNotParticipating();
const ErrorPtr& RewardsAlreadyClaimed();
const ErrorPtr& CompletedEventNotAvailable();
std::shared_ptr<Error> NotEnabled(std::string_view eventId);
const ErrorPtr& PtrShardNotActive();
std::shared_ptr<Error> EventHasReachedLastCall(std::string_view eventId);
} // namespace ZaveVirerRace

namespace Games {
const ErrorPtr& BotCannotPlayBot();
} // namespace Games

namespace ScheduledEvents {
const ErrorPtr& EventConfigsRepositoryNotRegistered();
const ErrorPtr& FeatureKeyNotRegistered();
const ErrorPtr& EventsRepositoryNotRegistered();
const ErrorPtr& EventsWithEndJobRepositoryNotRegistered();
std::shared_ptr<Error> EventIdNotSetForStepJob(std::string_view jobName);
std::shared_ptr<Error> DuplicatedScalingConfig(
    std::string_view eventType, std::string_view tableName, std::string_view scalingPurpose);
} // namespace ScheduledEvents

namespace PvpWagering {
const ErrorPtr& CannotAcceptGameThatIsOver();
} // namespace PvpWagering

namespace Survivor {
std::shared_ptr<Error> InvalidStartMode(SurvivorGameStartMode valid, SurvivorGameStartMode requested);
const ErrorPtr& MissingSurvivorRequestData();
std::shared_ptr<Error> InvalidPlayerStateToContinue(SurvivorPlayerStatus survivorPlayerStatus);
const ErrorPtr& SurvivorEntryNotApproved();
const ErrorPtr& PlayerAlreadyAddedToSurvivorEvent();
const ErrorPtr& CannotReEnterWhenNotEliminated();
const ErrorPtr& PlayerNotInTournament();
const ErrorPtr& BuyBackBrCostNotFound();
std::shared_ptr<Error> RoundNotActiveToPlay(std::int32_t number);
const ErrorPtr& RewardsAlreadProcessed();
const ErrorPtr& CannotClaimRewardWhenPlayerNotInEvent();
std::shared_ptr<Error> GameWinnerCannotBeDetermined(std::int32_t round);
const ErrorPtr& InvalidStartGameRequest();
std::shared_ptr<Error> ConfigEditingLockedForActiveEvents(); // a new error on every read
} // namespace Survivor

namespace PiggyBank {
const ErrorPtr& CannotCashOutMinBalanceNotReached();
} // namespace PiggyBank

namespace FamilyGames {
const ErrorPtr& PlayerNotCurrentlyInClub();
const ErrorPtr& ActiveQuestCardNotFound();
const ErrorPtr& NotOnLeaderboardYet();
const ErrorPtr& FamilyStateNotFound();
const ErrorPtr& PlayerStateNotFound();
const ErrorPtr& ActiveRewardRoadNotFound();
const ErrorPtr& InvalidStartGameRequest();
std::shared_ptr<Error> RewardRoadNotFound(std::string_view rewardRoadId);
const ErrorPtr& RewardRoadNotActive();
const ErrorPtr& InvalidRewardRoadClaimed();
const ErrorPtr& QuestCardGameStartedAfterCutoff();
const ErrorPtr& FamilyNotInRewardRoad();
const ErrorPtr& PlayerQuestCardNotFound();
const ErrorPtr& ProcessedQuestCardDoesNotMatchCurrentRewardRoad();
const ErrorPtr& CannotStartANewQuestCardYet();
const ErrorPtr& UnprocessedFamilySwitch();
std::shared_ptr<Error> RewardRoadDeleted(std::string_view rewardRoadEventId);
std::shared_ptr<Error> FamilyQuestCardNotFound(std::string_view eventId);
} // namespace FamilyGames

namespace Puzzle {
const ErrorPtr& CellBlockedByPuzzle();
const ErrorPtr& PuzzleElementAlreadyUsed();
const ErrorPtr& InvalidPuzzleType();
} // namespace Puzzle

namespace RewardedAds {
const ErrorPtr& AttemptToRedeemForInvalidContext();
} // namespace RewardedAds

namespace Maze {
const ErrorPtr& AdvertViewsNotEnabled();
} // namespace Maze

} // namespace ruvo::DeraVodava
